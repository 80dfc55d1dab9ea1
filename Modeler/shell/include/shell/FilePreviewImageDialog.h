// CFilePreviewImageDialog: the file dialog of pictures (BMP, PNG, JPEG, TIFF) with a 96 × 96 picture
// of the picked file under the file browser, the no-preview bitmap for anything else.
#pragma once

#include "Controls.h"
#include "FileDialog.h"
#include "Gdi.h"
#include "shell/PreviewButton.h"

class CFilePreviewImageDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFilePreviewImageDialog)
public:
    using CFileDialog::CFileDialog;

protected:
    BOOL OnInitDialog() override;
    void OnFileNameChange() override;

private:
    CPreviewButton m_preview;
};
