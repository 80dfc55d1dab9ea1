// The view's picture written as a BMP or PNG file, at the view's size or at twice its width and height,
// after the image options panel.
#pragma once

#include "ModelCommand.h"

// The options the panel shows, kept for the program's run and never saved.
struct ImageCaptureOptions {
    int style = 0;      // the capture style, 0 to 3
    int option1 = 0;
    int option2 = 0;
    int twiceSize = 0;  // 1: drawn at twice the view's width and height
};
ImageCaptureOptions& SharedImageCaptureOptions();

// "Last ext" (the extension of the last file written, which picks the dialog's filter) and "Zoom" (the
// panel's unfolding check) are the command's settings.
class CSaveImageCommand : public CModelCommand {
public:
    explicit CSaveImageCommand(int id);
    ~CSaveImageCommand() override;
    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;

private:
    CString m_strLastExt = "bmp";
    int m_bZoom = 0;
};
