#include "2D/FilePreview2DDialog.h"

#include "AfxException.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Parts.h"
#include "Cp932.h"
#include "Helper.h"
#include "DrawingPreview.h"
#include "shell/FilePreviewOpenDialog.h"
#include "shell/FilePreviews.h"
#include "shell/PackedImage.h"
#include "ResourceIds.h"

#include <filesystem>

IMPLEMENT_DYNAMIC(CFilePreview2DDialog, CFileDialog)

namespace {

constexpr int kAreaHeight = 125;
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

}  // namespace

std::unique_ptr<CBitmap> ReadDrawingFilePreview(const char* path, int width, int height)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    const std::string extension = std::filesystem::path(path).extension().string();
    try {
        if (Cp932CompareNoCase(extension, ".qdw") == 0) {
            CDR2D_Kernel drawing;
            drawing.SetPathName(path);
            return ReadQdwPreview(drawing, width, height);
        }
        if (Cp932CompareNoCase(extension, ".qdp") == 0) {
            CDR2D_Parts parts;
            parts.SetPathName(path);
            return parts.ReadPreview(width, height);
        }
    } catch (CException* e) {
        e->Delete();
    }
    return nullptr;
}

BOOL CFilePreview2DDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    if (!CreatePreviewUnderBrowser(*this, m_preview, "BitmapButton", kPreviewWidth, kPreviewHeight, kAreaHeight))
        return FALSE;
    PlaceWindowNearCursor(this, -1);
    if (!m_bOpenFileDialog) m_preview.SetPackedImage(m_drawingPicture);
    return TRUE;
}

void CFilePreview2DDialog::OnFileNameChange()
{
    if (!m_bOpenFileDialog) return;
    std::unique_ptr<CBitmap> picture = ReadDrawingFilePreview(m_strSelected.c_str(), kPreviewWidth, kPreviewHeight);
    if (!m_preview.SetBitmapHandle(std::move(picture))) m_preview.SetBitmap(IDB_NO_PREVIEW);
}
