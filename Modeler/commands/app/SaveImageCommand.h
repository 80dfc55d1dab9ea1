// The view's picture written as a BMP or PNG file, at the view's size or at twice its width and height,
// after the image options panel.
#pragma once

#include "framework/ModelCommand.h"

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
