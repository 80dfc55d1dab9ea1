/*
 * Shows the picture behind m_pPicture, if there is one, in a strip under the browser of a file
 * dialog.
 */
#include "shell/FileTemplateSaveDialog.h"

#include "shell/FilePreviews.h"

IMPLEMENT_DYNAMIC(CFileTemplateSaveDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 121;

}  // namespace

BOOL CFileTemplateSaveDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // Set before the image arrives, because an unstretched button resamples its picture to the
    // window size on loading.
    m_preview.m_bStretch = TRUE;
    if (!CreatePreviewUnderBrowser(*this, m_preview, "BitmapButton", kPreviewSide, kPreviewSide, kAreaHeight))
        return FALSE;
    if (m_pPicture) m_preview.SetPackedImage(*m_pPicture);
    return TRUE;
}
