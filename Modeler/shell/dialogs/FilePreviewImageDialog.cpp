#include "shell/FilePreviewImageDialog.h"

#include "shell/FilePreviews.h"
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
    m_preview.SetBitmap(IDB_NO_PREVIEW);
    return TRUE;
}

void CFilePreviewImageDialog::OnFileNameChange()
{
    if (!m_bOpenFileDialog) return;
    auto picture = std::make_unique<CBitmap>();
    if (!LoadImageFilePreview(m_strSelected.c_str(), *picture) || !m_preview.SetBitmapHandle(std::move(picture)))
        m_preview.SetBitmap(IDB_NO_PREVIEW);
}
