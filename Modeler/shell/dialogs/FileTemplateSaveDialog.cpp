#include "FileTemplateSaveDialog.h"

#include "FilePreviews.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFileTemplateSaveDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 121;

}  // namespace

BOOL CFileTemplateSaveDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    m_preview.m_bStretch = TRUE;
    if (!CreatePreviewUnderBrowser(*this, m_preview, "BitmapButton", kPreviewSide, kPreviewSide, kAreaHeight))
        return FALSE;
    const PackedImage* picture = m_pPicture;
    if (picture && picture->size() >= kPackedPixelOffset &&
        picture->size() - kPackedPixelOffset >=
            PackedRowBytes(PackedImageWidth(*picture)) * std::size_t(PackedImageHeight(*picture))) {
        auto bitmap = std::make_unique<CBitmap>();
        if (BitmapFromDibRows(*bitmap, PackedImageWidth(*picture), PackedImageHeight(*picture),
                              PackedImagePixels(*picture)))
            m_preview.SetBitmapHandle(std::move(bitmap));
    }
    return TRUE;
}
