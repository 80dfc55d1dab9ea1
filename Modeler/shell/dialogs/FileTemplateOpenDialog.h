// CFileTemplateOpenDialog: the open dialog of stone templates (".str"). Under the file browser the
// template's picture (its ".BMP" beside it, else the no-preview bitmap) and its description (the lines
// of its ".TXT"; a template without one leaves the last description shown).
#pragma once

#include "shell/PreviewButton.h"

#include "Controls.h"
#include "FileDialog.h"

constexpr UINT IDC_TEMPLATE_DESCRIPTION = 4101;

class CFileTemplateOpenDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFileTemplateOpenDialog)
public:
    using CFileDialog::CFileDialog;

protected:
    BOOL OnInitDialog() override;
    void OnFileNameChange() override;

private:
    CPreviewButton m_preview;
    CEdit m_description;
};
