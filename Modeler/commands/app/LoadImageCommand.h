// An image file opened as a new picture window of the colour perspective.
#pragma once

#include "framework/ModelCommand.h"

// Whether a picture of this size is one of the A5 to A3 or B5 and B4 sheets at 300 dots per inch, in
// either orientation.
BOOL IsStandardSheetSize(int width, int height);

// The open dialog of the image kinds (BMP, PNG, JPEG, TIFF) starting on the kind of the last picture
// opened ("Last ext", a setting of the command), then the picture read by the rendering kit and shown in
// a new picture window titled with its file name. A picture that does not open or read is told with
// its path and opens nothing.
class CLoadImageCommand : public CModelCommand {
public:
    explicit CLoadImageCommand(int id);
    ~CLoadImageCommand() override;
    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;

private:
    CString m_strLastExt;
};
