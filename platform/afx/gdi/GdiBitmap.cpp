// Bitmaps and the memory DCs that draw from and into them.
#include "GdiDevice.h"
#include "Resources.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

// Keeps a bitmap's pixels in a QImage and lends that image to a device context while the bitmap is
// selected. Selecting swaps the two images instead of copying, so drawing lands directly in the
// bitmap's pixels, and the bitmap holds the DC's former image until the next selection swaps them
// back. Created and loaded pictures are RGB32 with the fourth byte at 255, which lets the pixel
// loops read rows as QRgb. BitBlt goes through StretchBlt, which cuts out the source part, scales
// it by the stretch mode and paints it with the raster operation.
struct CBitmap::Picture {
    QImage image;
    const AfxBitmapResource* source = nullptr;   // the resource it was loaded from
};

namespace {

constexpr int kMaxBitmapSide = 32768;

// StretchBlt has already refused other operations, so the default case stands for SRCCOPY.
QPainter::CompositionMode CompositionOf(DWORD rop)
{
    switch (rop) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

}  // namespace

// Each result pixel combines the block of source pixels it covers, by OR when keepLight is set and
// by AND otherwise. Shrinking 5 columns to 2 gives the blocks 0 to 1 and 2 to 4, so no source
// pixel is dropped.
QImage CombineScaled(const QImage& source, int width, int height, bool keepLight)
{
    QImage result(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int rowFirst = int(qint64(y) * source.height() / height);
        // When enlarging, the division can give an empty range; at least one row is taken. From 2
        // rows to 4, result rows 0 and 1 both read source row 0.
        const int rowEnd = std::max(rowFirst + 1, int(qint64(y + 1) * source.height() / height));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int columnFirst = int(qint64(x) * source.width() / width);
            const int columnEnd = std::max(columnFirst + 1, int(qint64(x + 1) * source.width() / width));
            // The start value is neutral for the operation: no colour bits for OR, all bits for
            // AND.
            QRgb combined = keepLight ? 0xFF000000u : 0xFFFFFFFFu;
            for (int row = rowFirst; row < rowEnd; ++row) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
                for (int column = columnFirst; column < columnEnd; ++column)
                    combined = keepLight ? (combined | in[column]) : (combined & in[column]);
            }
            out[x] = combined | 0xFF000000u;
        }
    }
    return result;
}

// Constructor and destructor are defined here because the unique_ptr needs the complete Picture to
// delete it.
CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (m_created || width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide || planes != 1 ||
        bitsPerPixel != 32)
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return FALSE;
    if (!bits) image.fill(Qt::black);
    m_picture = std::make_unique<Picture>(Picture{std::move(image)});
    // Must be set before SetBitmapBits, which takes nothing for a bitmap not yet created.
    m_created = true;
    if (bits) SetBitmapBits(DWORD(width) * DWORD(height) * 4, bits);
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    return CreateBitmap(width, height, 1, 32, nullptr);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    const AfxBitmapResource* resource = AfxFindBitmapResource(nIDResource);
    if (m_created || !resource) return FALSE;
    QImage image;
    if (!image.loadFromData(resource->encoded.data(), int(resource->encoded.size()))) return FALSE;
    // Decoded pictures come in various formats; the conversion gives the 4 bytes a pixel that the
    // byte copies rely on.
    m_picture = std::make_unique<Picture>(Picture{image.convertToFormat(QImage::Format_RGB32), resource});
    m_created = true;
    return TRUE;
}

// Null for a bitmap not made or made by CreateBitmap. SetBitmapBits leaves the source set, so it
// tells where the picture came from, not that its pixels are unchanged.
const AfxBitmapResource* AfxBitmapSource(const CBitmap& bitmap)
{
    return bitmap.m_picture ? bitmap.m_picture->source : nullptr;
}

BOOL CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_created || !info) return FALSE;
    *info = BITMAP{};
    info->bmWidth = m_picture->image.width();
    info->bmHeight = m_picture->image.height();
    info->bmWidthBytes = LONG(m_picture->image.width()) * 4;
    return TRUE;
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const
{
    if (!m_created || !bits) return 0;
    const QImage& image = m_picture->image;
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    const std::size_t total = std::min<std::size_t>(count, rowBytes * std::size_t(image.height()));
    auto* out = static_cast<BYTE*>(bits);
    for (std::size_t done = 0; done < total;) {
        const int row = int(done / rowBytes);
        const std::size_t offset = done % rowBytes;
        // Copies to the end of the row or of the request, whichever is nearer: with rows of 8
        // bytes and a count of 12, it takes 8, then 4.
        const std::size_t take = std::min(total - done, rowBytes - offset);
        std::memcpy(out + done, image.constScanLine(row) + offset, take);
        done += take;
    }
    // The fourth byte of a pixel is unused: 0.
    for (std::size_t i = 3; i < total; i += 4) out[i] = 0;
    return DWORD(total);
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    if (!m_created || !bits) return 0;
    QImage& image = m_picture->image;
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    const std::size_t total = std::min<std::size_t>(count, rowBytes * std::size_t(image.height()));
    const auto* in = static_cast<const BYTE*>(bits);
    for (std::size_t done = 0; done < total;) {
        const int row = int(done / rowBytes);
        const std::size_t offset = done % rowBytes;
        const std::size_t take = std::min(total - done, rowBytes - offset);
        std::memcpy(image.scanLine(row) + offset, in + done, take);
        done += take;
    }
    // A picture of RGB32 keeps its fourth byte at 255.
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] |= 0xFF000000u;
    }
    return DWORD(total);
}

// Nothing is allocated, as SelectObject supplies the image later.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    return m_device->image.isNull();
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (bitmap && !bitmap->IsCreated()) return nullptr;
    // The picture moves into the DC while the bitmap is selected and back when it is not.
    if (m_bitmap) std::swap(m_device->image, m_bitmap->m_picture->image);
    if (bitmap) std::swap(m_device->image, bitmap->m_picture->image);
    return std::exchange(m_bitmap, bitmap);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    if (!source || !m_device->CanDraw() || source->m_device->image.isNull() || width <= 0 || height <= 0 ||
        srcWidth <= 0 || srcHeight <= 0 || (rop != SRCCOPY && rop != SRCAND && rop != SRCPAINT))
        return FALSE;
    // Taking a copy first lets a DC be its own source. Parts of the rectangle outside the source
    // image come out black.
    const QImage part = source->m_device->image.copy(xSrc, ySrc, srcWidth, srcHeight);
    QImage scaled;
    if (width == srcWidth && height == srcHeight) {
        scaled = part;
    } else {
        switch (m_device->stretchMode) {
        case BLACKONWHITE: scaled = CombineScaled(part, width, height, false); break;
        case WHITEONBLACK: scaled = CombineScaled(part, width, height, true); break;
        case HALFTONE: scaled = part.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); break;
        default: scaled = part.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation); break;
        }
    }
    DevicePainter painter(*m_device, false);
    // A printer's page takes no raster operations: the picture is laid over it.
    if (!m_device->page) painter->setCompositionMode(CompositionOf(rop));
    painter->drawImage(x, y, scaled);
    return TRUE;
}
