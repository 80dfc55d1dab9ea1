// CFilePreviewOpenDialog: the open dialog of 3D documents and part files. Under the file browser a
// 96 × 96 picture of the picked file (a document's stored preview, a part's ".BMP" beside it, else the
// no-preview bitmap), optionally the boxes "do not read the design history" (5748) and "do not read the
// project information" (4301), and the table of the picked project's information (4601).
#pragma once

#include "Controls.h"
#include "shell/FileDialogEx.h"
#include "Gdi.h"
#include "shell/PreviewButton.h"

constexpr UINT IDC_PREVIEW_PICTURE = 1000;
constexpr UINT IDC_NO_HISTORY = 5748;
constexpr UINT IDC_NO_PROJECT_INFO = 4301;
constexpr UINT IDC_PROJECT_INFO = 4601;

class CFilePreviewOpenDialog : public CFileDialogEx {
    DECLARE_DYNAMIC(CFilePreviewOpenDialog)
public:
    CFilePreviewOpenDialog(BOOL bOpenFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                           DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                           CWnd* pParentWnd = nullptr);

    // In and out: the boxes' check states.
    BOOL m_bNoHistory = FALSE;
    BOOL m_bNoProjectInfo = FALSE;
    // Which parts the dialog shows.
    BOOL m_bShowHistoryBox = FALSE;
    BOOL m_bShowProjectInfoBox = FALSE;
    BOOL m_bShowProjectInfo = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnTypeChange() override;
    void OnFileNameChange() override;

    void OnNoHistory();
    void OnNoProjectInfo();

    DECLARE_MESSAGE_MAP()

private:
    void ShowPreview(const char* path);
    void ShowProjectInfo(const char* path);

    CPreviewButton m_preview;
    CButton m_noHistory;
    CButton m_noProjectInfo;
    CListCtrl m_projectInfo;
};
