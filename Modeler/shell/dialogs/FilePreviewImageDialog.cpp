#include "FilePreviewImageDialog.h"

#include "FilePreviewOpenDialog.h"
#include "FilePreviews.h"
#include "ResourceIds.h"

IMPLEMENT_DYNAMIC(CFilePreviewImageDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 121;

}  // namespace

BOOL CFilePreviewImageDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    RECT client{};
    GetClientRect(&client);
    RECT window{};
    GetWindowRect(&window);
    const int left = client.right - 10 - kPreviewSide;
    if (!AfxCreateControl(m_preview, "STATIC", "Image Preview", WS_CHILD | WS_VISIBLE | SS_BITMAP,
                          RECT{left, client.bottom, left + kPreviewSide, client.bottom + kPreviewSide}, this,
                          IDC_PREVIEW_PICTURE))
        return FALSE;
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + kAreaHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    CBitmap none;
    none.LoadBitmap(IDB_NO_PREVIEW);
    ShowPicture(none);
    return TRUE;
}

void CFilePreviewImageDialog::OnFileNameChange()
{
    if (!m_bOpenFileDialog) return;
    CBitmap picture;
    if (!LoadImageFilePreview(m_strSelected.c_str(), picture)) picture.LoadBitmap(IDB_NO_PREVIEW);
    ShowPicture(picture);
}

void CFilePreviewImageDialog::ShowPicture(CBitmap& picture)
{
    m_preview.SetBitmap(&picture);
    m_preview.Invalidate();
}
