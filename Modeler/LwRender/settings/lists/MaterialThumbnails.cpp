/*
 * Supplies the material lists with thumbnails and draws their rows. CMaterialThumbnails hands out
 * shared images: a catalogue bitmap or the material's own picture where there is one, otherwise a
 * copy of the default picture queued for rendering. RenderNext later overwrites that image in
 * place, so rows already holding the pointer show the result at their next repaint.
 */
#include "LwRender/settings/MaterialThumbnails.h"

#include "Controls.h"
#include "Gdi.h"
#include "ImageFiles.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "LwRender/RenderPreviewRenderer.h"

#include <cstdint>

namespace {

constexpr UINT kDefaultThumbnail = 12006;

CImageBitmap DecodedDefaultThumbnail()
{
    CImageBitmap image;
    CBitmap bitmap;
    BITMAP info{};
    // A resource that fails to load gives an empty image, not an error.
    if (!bitmap.LoadBitmap(kDefaultThumbnail) || !bitmap.GetBitmap(&info) || info.bmWidth <= 0) return image;
    std::vector<std::uint32_t> pixels(std::size_t(info.bmWidth) * std::size_t(info.bmHeight));
    bitmap.GetBitmapBits(DWORD(pixels.size() * 4), pixels.data());
    const int stride = int(DibStride(info.bmWidth));
    std::vector<BYTE> bits(std::size_t(stride) * std::size_t(info.bmHeight));
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x) {
            const std::uint32_t pixel = pixels[std::size_t(y) * std::size_t(info.bmWidth) + std::size_t(x)];
            // The rows are stored bottom up, three bytes a pixel in blue, green, red order: in a
            // picture 32 high, row 0 goes to row 31.
            BYTE* out = &bits[std::size_t(info.bmHeight - 1 - y) * std::size_t(stride) + std::size_t(x) * 3];
            out[0] = BYTE(pixel & 0xFF);
            out[1] = BYTE((pixel >> 8) & 0xFF);
            out[2] = BYTE((pixel >> 16) & 0xFF);
        }
    image.SetDib(info.bmWidth, info.bmHeight, std::move(bits));
    return image;
}

}  // namespace

CImageBitmap DefaultMaterialThumbnail()
{
    // Decoded once: every list asks for it.
    static const CImageBitmap decoded = DecodedDefaultThumbnail();
    return decoded;
}

CImageBitmap CatalogueThumbnail(const CString& itemPath)
{
    CImageBitmap image;
    // Swaps the extension, whatever its case: "oak.mat" looks for "oak.bmp". A bare ".mat", any
    // other path or a failed load falls through to the default.
    if (itemPath.GetLength() > 4 && itemPath.Right(4).CompareNoCase(".mat") == 0 &&
        image.LoadBitmapFile((itemPath.Left(itemPath.GetLength() - 4) + ".bmp").c_str(), 0, 0))
        return image;
    return DefaultMaterialThumbnail();
}

std::shared_ptr<CImageBitmap> CMaterialThumbnails::Of(const CRenderMaterialProperty* material)
{
    if (!material) return Default();
    // A material equal in values and path to an earlier one gets the same image, so it is loaded
    // or rendered once.
    for (auto& [made, thumbnail] : m_made)
        if (!made.IsDifferent(*material) && made.itemPath == material->itemPath) return thumbnail;
    std::shared_ptr<CImageBitmap> thumbnail;
    const CRenderMaterialPropertyColor* colour = material->GetColorProperty();
    if (!material->itemPath.IsEmpty()) {
        thumbnail = std::make_shared<CImageBitmap>(CatalogueThumbnail(material->itemPath));
    } else if (colour && colour->IsWrappedImage()) {
        thumbnail = std::make_shared<CImageBitmap>();
        const CString& image = colour->imagePath.GetFullPath();
        if (image.IsEmpty() || !thumbnail->LoadPictureFile(image.c_str(), 0, 0)) *thumbnail = DefaultMaterialThumbnail();
    } else {
        // Its own copy, because RenderNext writes into the image; the shared default would change
        // for every row showing it.
        thumbnail = std::make_shared<CImageBitmap>(*Default());
        // The index of the entry added below: with two entries made, 2 is queued. The push must
        // therefore come before the emplace_back.
        m_waiting.push_back(m_made.size());
    }
    m_made.emplace_back(*material, thumbnail);
    return thumbnail;
}

const std::shared_ptr<CImageBitmap>& CMaterialThumbnails::Default()
{
    if (!m_default) m_default = std::make_shared<CImageBitmap>(DefaultMaterialThumbnail());
    return m_default;
}

bool CMaterialThumbnails::RenderNext()
{
    if (m_waiting.empty()) return false;
    auto& [material, thumbnail] = m_made[m_waiting.front()];
    // Taken off the queue before the render, so a failed one is not tried again; it shows the
    // default picture.
    m_waiting.erase(m_waiting.begin());
    *thumbnail = Rendered(material);
    return true;
}

CImageBitmap CMaterialThumbnails::Rendered(const CRenderMaterialProperty& material)
{
    CRenderMaterialProperty copy(material);
    CRenderPreviewRenderer renderer;
    renderer.owner = m_pOwner;
    // The renderer holds a pointer to the copy, which is declared first and so outlives it.
    renderer.currentMaterial = &copy;
    renderer.CreateBridge(nullptr);
    ++m_nRenders;
    // The copy is rendered as it is: the owner's working copies have nothing to store into it.
    CImageBitmap image;
    if (!renderer.RenderPicture(image)) image = DefaultMaterialThumbnail();
    renderer.DestroyBridge();
    // The shader belongs to this copy and is released after the bridge that rendered with it is
    // gone.
    copy.DestroyShader();
    return image;
}

void DrawThumbnailRow(CDC& dc, CListCtrl& list, int row, const RECT& bounds, int thumbnailSize,
                      const std::vector<ThumbnailRowCell>& cells)
{
    const bool selected = (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    dc.FillSolidRect(bounds, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF previous = dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    for (int column = 0; column < int(cells.size()); ++column) {
        RECT cell;
        if (!list.GetCellRect(row, column, &cell)) continue;
        cell.top = bounds.top;
        cell.bottom = bounds.bottom;
        if (const CImageBitmap* thumbnail = cells[std::size_t(column)].thumbnail) {
            // A column narrower than the thumbnail cuts the width: left 100, size 64 and right 140
            // give a right edge of 139 instead of 163.
            const RECT square = {cell.left, cell.top, std::min(LONG(cell.left + thumbnailSize - 1), cell.right - 1),
                                 cell.top + thumbnailSize - 1};
            thumbnail->Draw(&dc, &square, nullptr);
            continue;
        }
        // One line in the middle of the row's height.
        RECT text = cell;
        text.left += 2;
        // A row 64 high with text 16 high starts the text 24 down; text taller than the row starts
        // at the top.
        text.top += std::max(0, int(cell.bottom - cell.top - dc.GetTextExtent("X").cy) / 2);
        dc.DrawText(cells[std::size_t(column)].text, &text, DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SetTextColor(previous);
}

// Steps 32, 64, 96, 128 and back to 32.
int NextThumbnailSize(int size)
{
    return size < 128 ? size + 32 : 32;
}
