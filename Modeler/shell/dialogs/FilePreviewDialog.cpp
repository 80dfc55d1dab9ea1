#include "shell/FilePreviewDialog.h"

#include "MessageService.h"
#include "Cp932.h"
#include "DocTemplate.h"
#include "Document.h"
#include "shell/ModelerDoc.h"
#include "shell/FilePreviewOpenDialog.h"
#include "shell/FilePreviews.h"
#include "WinApp.h"

#include <filesystem>

IMPLEMENT_DYNAMIC(CFilePreviewDialog, CFileDialogEx)

namespace {

constexpr int kAreaHeight = 101;
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 15;

}  // namespace

const CDocument* OtherOpenDocumentWithPath(const char* path, const CDocument* self)
{
    CWinApp* app = AfxGetApp();
    if (!app) return nullptr;
    for (POSITION templates = app->GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(templates);
        for (POSITION documents = docTemplate->GetFirstDocPosition(); documents;) {
            const CDocument* document = docTemplate->GetNextDoc(documents);
            if (document != self && Cp932CompareNoCase(document->GetPathName(), path) == 0) return document;
        }
    }
    return nullptr;
}

BOOL RefuseNameOfOpenDocument(const char* path, const CDocument* self)
{
    if (!OtherOpenDocumentWithPath(path, self)) return FALSE;
    AfxMessageBox(FormatString("開いているモデルデータと同じ名前を指定することはできません。\n保存するモデルデータに異なる名前を"
                               "つけてください。\n(%s)",
                               path)
                      .c_str(),
                  MB_OK);
    return TRUE;
}

BOOL CFilePreviewDialog::OnInitDialog()
{
    CFileDialogEx::OnInitDialog();
    m_view.SetTarget(m_pDocument);
    return PlaceUnderBrowser(*this, kPreviewSide, kPreviewSide, kAreaHeight, [&](const RECT& place) {
        if (!m_view.Create(this, place, IDC_PREVIEW_PICTURE)) return FALSE;
        if (m_bShowHistoryBox) {
            RECT types{};
            if (CWnd* typeBox = GetDlgItem(IDC_FILE_TYPE)) {
                typeBox->GetWindowRect(&types);
                ScreenToClient(&types);
            }
            AfxCreateControl(m_noHistory, "BUTTON", "履歴を保存しない",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                             RECT{types.left, place.top, types.left + kBoxWidth, place.top + kBoxHeight}, this,
                             IDC_NO_HISTORY);
            m_noHistory.SetCheck(m_bNoHistory ? 1 : 0);
            m_noHistory.EnableWindow(m_bEnableHistoryBox);
        }
        return TRUE;
    });
}

void CFilePreviewDialog::OnTypeChange()
{
    if (m_bOpenFileDialog) return;
    CString name;
    GetDlgItemText(IDC_FILE_NAME, name);
    SetDlgItemText(IDC_FILE_NAME, std::filesystem::path(name.c_str()).replace_extension().string().c_str());
}

BOOL CFilePreviewDialog::OnFileNameOK()
{
    if (RefuseNameOfOpenDocument(GetPathName().c_str(), m_pDocument)) return TRUE;
    if (m_noHistory.m_hWnd) m_bNoHistory = m_noHistory.GetCheck() == 1;
    m_previewImage = m_view.RenderToDib();
    return FALSE;
}
