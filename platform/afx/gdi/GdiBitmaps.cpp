// Device-independent bitmaps on the device context: their conversion into images, StretchDIBits
// with its stretch modes, and pattern brushes.
#include "GdiDevice.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The widest and highest DIB drawn; larger ones are refused rather than allocated.
constexpr long long kLargestDibSide = 65536;
// The widest and highest bitmap a handle holds.
constexpr long long kLargestBitmapSide = 32768;

// Pins a 64-bit sum to the int range, so a far corner such as 2147483647 + 10 becomes 2147483647
// instead of wrapping round to a negative number.
int Saturated(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// BI_RGB pixels of 16 bits are left out, so ImageOfDib answers a null image for them.
bool DrawableDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// A pixel can hold an index past a short colour table: with biClrUsed 20, an 8-bit pixel of 200
// has no entry. It turns black here rather than reading beyond the table.
QRgb TableColour(const RGBQUAD* table, DWORD entries, unsigned index)
{
    if (index >= entries) return qRgb(0, 0, 0);
    return qRgb(table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue);
}

// The source made no larger than the destination along each axis by the stretch mode's way of
// dropping pixels; what is left to enlarge the painter does, within the clip, so that a large
// destination costs no image of its size.
QImage Shrunk(const QImage& source, int width, int height, int mode)
{
    // Each axis is limited by itself. A 100 × 50 source for a 200 × 20 target becomes 100 × 20,
    // and the painter then doubles its width. Both sizes must be positive, which StretchDIBits
    // ensures by turning negative ones round first.
    const int w = std::min(width, source.width()), h = std::min(height, source.height());
    if (w == source.width() && h == source.height()) return source;
    switch (mode) {
    case HALFTONE: return source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case COLORONCOLOR: return source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The remaining modes merge the dropped pixels instead of skipping them: WHITEONBLACK keeps
    // the lightest, any other value the darkest.
    default: return CombineScaled(source, w, h, mode == WHITEONBLACK);
    }
}

}  // namespace

// An explicit biClrUsed wins over the depth. Without it a 4-bit DIB has 1 << 4 = 16 entries and a
// 24-bit one none. The offset of the pixels in a packed DIB rests on this count, so the code that
// checks, stores and reads a pattern must all use it.
DWORD DibColorCount(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0) return header.biClrUsed;
    return header.biBitCount >= 1 && header.biBitCount <= 8 ? DWORD(1) << header.biBitCount : 0;
}

QImage ImageOfDib(const BITMAPINFO& info, const void* bits)
{
    const BITMAPINFOHEADER& header = info.bmiHeader;
    // The sign of biHeight tells only the row order. The absolute value is taken in 64 bits
    // because the lowest 32-bit value has no positive counterpart.
    const long long width = header.biWidth, height = std::llabs(header.biHeight);
    // These checks must precede the allocation and the pixel loop, which rely on positive, bounded
    // sides and on a depth the switch knows.
    if (!bits || header.biSize < sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB ||
        !DrawableDepth(header.biBitCount) || width <= 0 || height <= 0 || width > kLargestDibSide ||
        height > kLargestDibSide)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const int depth = header.biBitCount;
    // The table starts biSize bytes in, not at a fixed offset, so headers longer than
    // BITMAPINFOHEADER work too.
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(&info) + header.biSize);
    // Deeper pixels carry their colour themselves, so a table given with a 24-bit or 32-bit DIB is
    // not looked up.
    const DWORD entries = depth <= 8 ? DibColorCount(header) : 0;
    const long long rowBytes = DibRowBytes(width, depth);
    const bool bottomUp = header.biHeight > 0;
    for (long long y = 0; y < height; ++y) {
        const BYTE* row = static_cast<const BYTE*>(bits) + (bottomUp ? height - 1 - y : y) * rowBytes;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (long long x = 0; x < width; ++x) {
            switch (depth) {
            // The highest bit is the leftmost pixel: x = 10 takes byte 1 shifted right by 5.
            case 1: line[x] = TableColour(table, entries, (row[x / 8] >> (7 - x % 8)) & 1); break;
            // The high half of a byte is the left pixel: x = 2 takes the high half of byte 1, x =
            // 3 its low half.
            case 4: line[x] = TableColour(table, entries, x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4); break;
            case 8: line[x] = TableColour(table, entries, row[x]); break;
            case 24: line[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
            // Bytes are stored blue, green, red. The fourth is ignored, and qRgb makes the pixel
            // opaque.
            default: line[x] = qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]); break;
            }
        }
    }
    return image;
}

// The result has the size given by header, while the pixels come from the DIB in info, which may
// have another size. The device context plays no part, and the bitmap is built from 24-bit rows
// whatever depth either header names.
HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage)
{
    if (!header || header->biWidth < 1 || header->biHeight == 0) return nullptr;
    const long long width = header->biWidth, height = std::llabs(header->biHeight);
    if (width > kLargestBitmapSide || height > kLargestBitmapSide) return nullptr;
    const long long rowBytes = DibRowBytes(width, 24);
    // Zeroed rows make black the colour of whatever the DIB does not cover, and of the whole
    // bitmap when CBM_INIT is absent.
    std::vector<BYTE> rows(std::size_t(rowBytes * height), 0);
    if (init & CBM_INIT) {
        if (!info || usage != DIB_RGB_COLORS) return nullptr;
        const QImage image = ImageOfDib(*info, bits);
        if (image.isNull()) return nullptr;
        const long long shared = std::min<long long>(width, image.width());
        for (long long y = 0; y < std::min<long long>(height, image.height()); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(image.height() - 1 - y)));
            BYTE* row = rows.data() + y * rowBytes;
            for (long long x = 0; x < shared; ++x) {
                row[x * 3] = BYTE(qBlue(line[x]));
                row[x * 3 + 1] = BYTE(qGreen(line[x]));
                row[x * 3 + 2] = BYTE(qRed(line[x]));
            }
        }
    }
    return AfxCreateDibBitmap(int(width), int(height), rows.data());
}

QBrush QBrushOf(const CBrush& brush)
{
    switch (brush.m_style) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_DIBPATTERNPT: {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(brush.m_pattern.data());
        // The pixels follow the header and its table, at the same offset CreateDIBPatternBrushPt
        // used when it checked the DIB.
        const BYTE* bits = brush.m_pattern.data() + info->bmiHeader.biSize + 4 * DibColorCount(info->bmiHeader);
        return QBrush(ImageOfDib(*info, bits));
    }
    default: return QBrush(QColor(GetRValue(brush.m_color), GetGValue(brush.m_color), GetBValue(brush.m_color)));
    }
}

// A brush can be created only once, and a refused call leaves it unchanged because the members are
// set after the last check.
BOOL CBrush::CreateDIBPatternBrushPt(const void* packedDib, UINT usage)
{
    if (m_created || !packedDib || usage != DIB_RGB_COLORS) return FALSE;
    BITMAPINFOHEADER header;
    std::memcpy(&header, packedDib, sizeof header);
    // The count is limited before it enters the offset of the pixels, so a huge biClrUsed cannot
    // carry that offset far beyond the header.
    if (header.biSize < sizeof header || DibColorCount(header) > 256) return FALSE;
    const std::size_t headerBytes = header.biSize + 4 * std::size_t(DibColorCount(header));
    const auto* packed = static_cast<const BYTE*>(packedDib);
    // The pixels are checked by converting them once; only then is the DIB kept.
    if (ImageOfDib(*static_cast<const BITMAPINFO*>(packedDib), packed + headerBytes).isNull()) return FALSE;
    // The size is worked out only after the conversion has succeeded, since that proves the width
    // positive and both sides bounded.
    const std::size_t size =
        headerBytes + std::size_t(DibRowBytes(header.biWidth, header.biBitCount)) * std::size_t(std::llabs(header.biHeight));
    // The brush keeps its own copy of the bytes, so the caller may release the packed DIB after
    // the call.
    m_pattern.assign(packed, packed + size);
    m_style = BS_DIBPATTERNPT;
    m_created = true;
    return TRUE;
}

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                       int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    // Logged before any check, so refused calls appear too, with the corners as given, even for
    // negative sizes.
    Log(CDrawCall::stretchDIBits, {CPoint(xDest, yDest), CPoint(Saturated((long long)xDest + destWidth),
                                                                 Saturated((long long)yDest + destHeight))});
    // INT_MIN is refused because the sign changes below would overflow on it.
    if (!m_device->CanDraw() || !info || usage != DIB_RGB_COLORS || rop != SRCCOPY || destWidth == 0 ||
        destHeight == 0 || srcWidth == 0 || srcHeight == 0 || destWidth == INT_MIN || destHeight == INT_MIN ||
        srcWidth == INT_MIN || srcHeight == INT_MIN)
        return 0;
    const QImage dib = ImageOfDib(*info, bits);
    if (dib.isNull()) return 0;
    // Must be read before the signs are removed. Two negative widths cancel out, and the picture
    // is then not mirrored.
    const bool mirrorX = (destWidth < 0) != (srcWidth < 0), mirrorY = (destHeight < 0) != (srcHeight < 0);
    // Rectangles given by their far corner start there; in 64 bits, so that no corner overflows.
    long long x = xDest, y = yDest, sx = xSrc, sy = ySrc;
    if (srcWidth < 0) sx += srcWidth, srcWidth = -srcWidth;
    if (srcHeight < 0) sy += srcHeight, srcHeight = -srcHeight;
    // With xDest 100 and a width of -30, the rectangle becomes x = 70 with a width of 30.
    if (destWidth < 0) x += destWidth, destWidth = -destWidth;
    if (destHeight < 0) y += destHeight, destHeight = -destHeight;
    // For a bottom-up DIB ySrc counts from the bottom, while the image has its top row first. With
    // 100 rows, ySrc 10 and 20 rows wanted, top is 100 - 10 - 20 = 70.
    const long long top = info->bmiHeader.biHeight > 0 ? dib.height() - sy - srcHeight : sy;
    // A source rectangle reaching outside the DIB is refused, not cut down.
    if (sx < 0 || top < 0 || sx + srcWidth > dib.width() || top + srcHeight > dib.height()) return 0;
    // The whole DIB is used as it is: a copy of a page-sized picture on every paint costs as much again.
    const bool whole = sx == 0 && top == 0 && srcWidth == dib.width() && srcHeight == dib.height();
    QImage source = whole ? dib : dib.copy(int(sx), int(top), srcWidth, srcHeight);
    if (mirrorX || mirrorY) source = source.mirrored(mirrorX, mirrorY);
    const QImage shrunk = Shrunk(source, destWidth, destHeight, m_device->stretchMode);
    DevicePainter painter(*m_device, false);
    // A printer's page takes no composition modes; the picture covers what is under it all the same.
    if (!m_device->page) painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_device->stretchMode == HALFTONE);
    painter->drawImage(QRectF(double(x), double(y), destWidth, destHeight), shrunk);
    return srcHeight;
}

int CDC::GetStretchBltMode() const { return m_device->stretchMode; }
