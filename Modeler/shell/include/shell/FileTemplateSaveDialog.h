// CFileTemplateSaveDialog: the save dialog of stone templates, showing under the file browser the picture
// the template will be saved with, stretched to the preview's square.
#pragma once

#include "shell/PreviewButton.h"

#include "FileDialog.h"
#include "shell/PackedImage.h"

class CFileTemplateSaveDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFileTemplateSaveDialog)
public:
    using CFileDialog::CFileDialog;

    // The picture shown, set before DoModal; null shows none. Not owned.
    const PackedImage* m_pPicture = nullptr;

protected:
    BOOL OnInitDialog() override;

private:
    CPreviewButton m_preview;
};
