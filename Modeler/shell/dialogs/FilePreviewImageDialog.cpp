#include "FilePreviewImageDialog.h"

#include "FilePreviews.h"
#include "ResourceIds.h"

IMPLEMENT_DYNAMIC(CFilePreviewImageDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 121;

}  // namespace

BOOL CFilePreviewImageDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    if (!CreatePreviewUnderBrowser(*this, m_preview, "Image Preview", kPreviewSide, kPreviewSide, kAreaHeight))
        return FALSE;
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
