/*
 * Extends a file dialog with a strip under the browser that holds a picture button and a read-only
 * text box. OnInitDialog builds both once; after that, each change of the selected file name loads
 * the files beside it into them.
 */
#include "FileTemplateOpenDialog.h"

#include "shell/FilePreviewOpenDialog.h"
#include "shell/FilePreviews.h"
#include "Gdi.h"
#include "ResourceIds.h"

IMPLEMENT_DYNAMIC(CFileTemplateOpenDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 121;
constexpr int kMargin = 10;

}  // namespace

BOOL CFileTemplateOpenDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    RECT client{};
    GetClientRect(&client);
    RECT window{};
    GetWindowRect(&window);
    // Taken before the window grows: the old client bottom is where the added strip begins, so
    // both controls start there and come into view with the resize below.
    const int top = client.bottom;
    const int previewLeft = client.right - kMargin - kPreviewSide;
    if (!CreatePreviewAt(*this, m_preview, "BitmapButton", top, kPreviewSide, kPreviewSide)) return FALSE;
    if (!AfxCreateControl(m_description, "EDIT", "",
                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY,
                          RECT{kMargin, top, previewLeft - kMargin, top + kPreviewSide}, this,
                          IDC_TEMPLATE_DESCRIPTION))
        return FALSE;
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + kAreaHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

void CFileTemplateOpenDialog::OnFileNameChange()
{
    const char* path = m_strSelected.c_str();
    // SetBitmapFile answers 0 for a missing or unreadable picture unless the button stretches.
    if (!m_preview.SetBitmapFile(FindCompanionFile(path, ".BMP").c_str())) m_preview.SetBitmap(IDB_NO_PREVIEW);
    if (CString text; ReadTemplateDescription(path, text)) m_description.SetWindowText(text.c_str());
}
