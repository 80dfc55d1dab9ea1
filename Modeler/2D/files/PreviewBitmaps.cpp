/*
 * Loads device-independent bitmaps out of a file and scales, draws and rotates them as 32-bit
 * bitmaps. LoadScaledDib goes from header to colour table to pixels, reading through ReadAt, and
 * may shrink the decoded pixels with BoxShrinkDib. DrawBitmapFitted shares that step and the
 * proportions of FittedSize, and MakeFittedBitmap runs it on a memory device context. Pixels take
 * four bytes: blue, green, red, unused. The key colour stands for the background.
 */
#include "2D/PreviewBitmaps.h"

#include "Dib.h"
#include "File.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr UINT kFileHeaderSize = 14;
// Longest side of a preview's bitmap.
constexpr int kMaxPreviewSide = 16384;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

DWORD Le32(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

// Reads count bytes at the position; false when the file ends before them.
bool ReadAt(CFile& file, ULONGLONG position, ULONGLONG length, std::vector<BYTE>& bytes, std::size_t count)
{
    // position is checked first because length - position is unsigned and would wrap to a huge
    // value for a position past the end.
    if (position > length || count > length - position) return false;
    bytes.resize(count);
    file.Seek(static_cast<long long>(position), CFile::begin);
    return count == 0 || file.Read(bytes.data(), UINT(count)) == UINT(count);
}

// Bytes are compared as blue, green, red and the fourth is ignored, so CLR_INVALID, whose low
// three bytes are 255, matches white.
bool IsColour(const BYTE* entry, COLORREF colour)
{
    return entry[0] == GetBValue(colour) && entry[1] == GetGValue(colour) && entry[2] == GetRValue(colour);
}

void SetColour(BYTE* entry, COLORREF colour)
{
    entry[0] = GetBValue(colour);
    entry[1] = GetGValue(colour);
    entry[2] = GetRValue(colour);
}

// White table entries become the key colour; a black key swaps black and white.
void KeyColourTable(std::vector<BYTE>& colours, std::size_t count, COLORREF key)
{
    if (key == kWhite) return;
    for (std::size_t i = 0; i < count; ++i) {
        BYTE* entry = &colours[i * 4];
        // The else keeps the swap to one change per entry: with a black key, a white entry just
        // turned black is not turned back.
        if (IsColour(entry, kWhite))
            SetColour(entry, key == kBlack ? kBlack : key);
        else if (key == kBlack && IsColour(entry, kBlack))
            SetColour(entry, kWhite);
    }
}

std::unique_ptr<CBitmap> MakeBitmap(int width, int height, const BYTE* bgrx)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(width, height, 1, 32, bgrx)) return nullptr;
    return bitmap;
}

// The buffer is sized at 32 bits a pixel without looking at info.bmBitsPixel, so the bitmap must
// be 32-bit, like those MakeBitmap makes.
std::vector<BYTE> PixelsOf(CBitmap& bitmap, const BITMAP& info)
{
    std::vector<BYTE> pixels(std::size_t(DibImageSize(info.bmWidth, info.bmHeight, 32)));
    bitmap.GetBitmapBits(DWORD(pixels.size()), pixels.data());
    return pixels;
}

// The size within the bounds that keeps the proportions of width × height, the smaller ratio winning.
CSize FittedSize(int width, int height, LONG boundWidth, LONG boundHeight)
{
    // Cross-multiplying in 64 bits compares the ratios without rounding. A 200 × 100 picture in 50
    // × 50 compares 5000 with 10000, so the width decides and the result is 50 × 25. The division
    // truncates: 1000 × 1 gives 50 × 0, so callers test for a zero side.
    if (static_cast<long long>(boundWidth) * height < static_cast<long long>(boundHeight) * width)
        return CSize(boundWidth, LONG(static_cast<long long>(height) * boundWidth / width));
    return CSize(LONG(static_cast<long long>(width) * boundHeight / height), boundHeight);
}

}  // namespace

// Takes a DIB with or without a 14-byte file header at the position. A failed read, parse or
// decode gives a null pointer, as does a side over kMaxPreviewSide.
std::unique_ptr<CBitmap> LoadScaledDib(CFile& file, ULONGLONG position, const CSize* pSize, COLORREF key)
{
    const ULONGLONG length = file.GetLength();
    std::vector<BYTE> fileHeader;
    const bool bFileHeader = ReadAt(file, position, length, fileHeader, kFileHeaderSize) && fileHeader[0] == 'B' &&
                             fileHeader[1] == 'M';
    const ULONGLONG infoAt = bFileHeader ? position + kFileHeaderSize : position;
    std::vector<BYTE> info;
    // The inner min keeps the unsigned subtraction from wrapping when infoAt lies past the end.
    // With too few bytes left, ParseDibHeader gets just those and their count.
    const std::size_t infoBytes = std::size_t(std::min<ULONGLONG>(kDibInfoHeaderSize, length - std::min(infoAt, length)));
    DibHeader header;
    if (!ReadAt(file, infoAt, length, info, infoBytes) || !ParseDibHeader(info.data(), info.size(), header)) return nullptr;
    if (header.width > kMaxPreviewSide || header.height > kMaxPreviewSide) return nullptr;

    const ULONGLONG tableAt = infoAt + header.headerSize;
    std::vector<BYTE> table;
    if (!ReadAt(file, tableAt, length, table, header.TableBytes())) return nullptr;
    std::vector<BYTE> colours = DibColourTable(header, table.data(), table.size());
    KeyColourTable(colours, std::min<std::size_t>(header.ColourCount(), 256), key);
    // The offset in the file header counts from that header's start: position 100 with a stored
    // 1078 gives 1178. A bare DIB has its pixels right after the table.
    const ULONGLONG pixelsAt = bFileHeader ? position + Le32(&fileHeader[10]) : tableAt + table.size();
    std::vector<BYTE> pixels;
    std::vector<BYTE> bgrx;
    if (!ReadAt(file, pixelsAt, length, pixels, header.PixelBytes()) ||
        !DecodeDibPixels(header, colours, pixels.data(), pixels.size(), bgrx))
        return nullptr;

    if (pSize && pSize->cx > 0 && pSize->cy > 0 && header.compression == kDibUncompressed) {
        const CSize fitted = FittedSize(header.width, header.height, pSize->cx, pSize->cy);
        // Shrinks but does not enlarge: 800 × 600 for bounds of 100 × 100 becomes 100 × 75, while
        // a 50 × 50 picture keeps its size.
        if (fitted.cx > 0 && fitted.cy > 0 && fitted.cx < header.width && fitted.cy < header.height) {
            std::vector<BYTE> shrunk(std::size_t(fitted.cx) * std::size_t(fitted.cy) * 4);
            BoxShrinkDib(header.width, header.height, bgrx.data(), fitted.cx, fitted.cy, shrunk.data(), key);
            return MakeBitmap(fitted.cx, fitted.cy, shrunk.data());
        }
    }
    return MakeBitmap(header.width, header.height, bgrx.data());
}

// An output pixel is the mean of its box of source pixels without those of the key colour, so a
// thin line keeps its own colour instead of fading into the background. A box with nothing else in
// it becomes the key.
void BoxShrinkDib(int srcWidth, int srcHeight, const BYTE* src, int dstWidth, int dstHeight, BYTE* dst,
                  COLORREF key)
{
    // A box ends where the next begins, so no source pixel is skipped or counted twice: 10 pixels
    // into 4 gives the limits 0, 3, 5, 8 and 10.
    const auto first = [](int i, int from, int to) { return int(std::lround(double(i) * from / to)); };
    for (int row = 0; row < dstHeight; ++row) {
        const int rowFirst = first(row, srcHeight, dstHeight);
        const int rowEnd = std::min(srcHeight, first(row + 1, srcHeight, dstHeight));
        for (int column = 0; column < dstWidth; ++column) {
            const int columnFirst = first(column, srcWidth, dstWidth);
            const int columnEnd = std::min(srcWidth, first(column + 1, srcWidth, dstWidth));
            unsigned sum[3] = {0, 0, 0};
            unsigned count = 0;
            for (int y = rowFirst; y < rowEnd; ++y) {
                const BYTE* pixel = src + (std::size_t(y) * srcWidth + columnFirst) * 4;
                for (int x = columnFirst; x < columnEnd; ++x, pixel += 4) {
                    if (IsColour(pixel, key)) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += pixel[c];
                    ++count;
                }
            }
            BYTE* out = dst + (std::size_t(row) * dstWidth + column) * 4;
            if (count == 0)
                SetColour(out, key);
            else
                for (int c = 0; c < 3; ++c) out[c] = BYTE(sum[c] / count);
            out[3] = 0;
        }
    }
}

BOOL DrawBitmapFitted(CDC* pDC, const RECT& rect, DWORD rop, CBitmap* pBitmap, BOOL bFit, BOOL bSmooth, COLORREF key)
{
    BITMAP info;
    if (!pDC || !pBitmap || !pBitmap->GetBitmap(&info)) return FALSE;
    RECT target = rect;
    if (bFit) {
        const CSize fitted = FittedSize(info.bmWidth, info.bmHeight, rect.right - rect.left, rect.bottom - rect.top);
        target.left = rect.left + (rect.right - rect.left - fitted.cx) / 2;
        target.top = rect.top + (rect.bottom - rect.top - fitted.cy) / 2;
        target.right = target.left + fitted.cx;
        target.bottom = target.top + fitted.cy;
    }
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (width <= 0 || height <= 0) return FALSE;

    CDC source;
    source.CreateCompatibleDC(pDC);
    // Averaging needs both sides to shrink; a picture that shrinks on one side alone goes to
    // StretchBlt below.
    if (bSmooth && width < info.bmWidth && height < info.bmHeight) {
        const std::vector<BYTE> pixels = PixelsOf(*pBitmap, info);
        std::vector<BYTE> shrunk(std::size_t(width) * std::size_t(height) * 4);
        BoxShrinkDib(info.bmWidth, info.bmHeight, pixels.data(), width, height, shrunk.data(), key);
        CBitmap smaller;
        if (!smaller.CreateBitmap(width, height, 1, 32, shrunk.data())) return FALSE;
        source.SelectObject(&smaller);
        const BOOL bDrawn = pDC->BitBlt(target.left, target.top, width, height, &source, 0, 0, rop);
        source.SelectObject(static_cast<CBitmap*>(nullptr));
        return bDrawn;
    }
    source.SelectObject(pBitmap);
    BOOL bDrawn = FALSE;
    if (width == info.bmWidth && height == info.bmHeight) {
        bDrawn = pDC->BitBlt(target.left, target.top, width, height, &source, 0, 0, rop);
    } else {
        // WHITEONBLACK combines dropped pixels with OR, so light lines on a dark ground survive;
        // it is chosen when there is no key colour, and the earlier mode is put back.
        const int nOldMode = key == CLR_INVALID ? pDC->SetStretchBltMode(WHITEONBLACK) : 0;
        bDrawn = pDC->StretchBlt(target.left, target.top, width, height, &source, 0, 0, info.bmWidth, info.bmHeight,
                                 rop);
        if (nOldMode) pDC->SetStretchBltMode(nOldMode);
    }
    source.SelectObject(static_cast<CBitmap*>(nullptr));
    return bDrawn;
}

// The background fills the margins left by bFit and also serves as the key for smoothing. When
// drawing fails, pOut has already been created, so the result has to be tested.
BOOL MakeFittedBitmap(CBitmap* pSource, CBitmap* pOut, CSize size, BOOL bFit, BOOL bSmooth, COLORREF background)
{
    if (!pOut->CreateBitmap(size.cx, size.cy, 1, 32, nullptr)) return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(pOut);
    dc.FillSolidRect(0, 0, size.cx, size.cy, background);
    const BOOL bDrawn = DrawBitmapFitted(&dc, RECT {0, 0, size.cx, size.cy}, SRCCOPY, pSource, bFit, bSmooth, background);
    dc.SelectObject(static_cast<CBitmap*>(nullptr));
    return bDrawn;
}

// Turns the picture a quarter counter-clockwise: in a 3 × 2 picture the top right pixel, column 2,
// row 0, lands at column 0, row 0 of a 2 × 3 one.
BOOL RotateBitmap90(CBitmap* pSource, CBitmap* pOut)
{
    BITMAP info;
    if (!pSource->GetBitmap(&info)) return FALSE;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    const std::vector<BYTE> pixels = PixelsOf(*pSource, info);
    std::vector<BYTE> turned(pixels.size());
    // Column x, row y goes to column y, row width - 1 - x of a picture height pixels wide.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy(&turned[(std::size_t(width - 1 - x) * height + y) * 4], &pixels[(std::size_t(y) * width + x) * 4],
                        4);
    return pOut->CreateBitmap(height, width, 1, 32, turned.data());
}
