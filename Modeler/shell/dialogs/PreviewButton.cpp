/*
 * Holds one bitmap and paints it as an owner-drawn button, optionally inside a raised frame. Every
 * setter, whether from a file, a resource or a memory block, turns its source into a CBitmap or
 * null and hands it to SetBitmapHandle, which replaces the old picture. m_bStretch decides where
 * scaling happens: at paint time when set, otherwise once on loading, to the window's size at that
 * moment.
 */
#include "shell/PreviewButton.h"

#include "shell/FilePreviews.h"
#include "ImageBitmap.h"
#include "shell/PackedImage.h"

#include <utility>

namespace {

// Assembled byte by byte, low byte first, so the address needs no alignment: 36 00 00 00 gives 54.
DWORD ReadDword(const BYTE* at)
{
    return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
}

WORD ReadWord(const BYTE* at) { return WORD(at[0] | at[1] << 8); }

SIZE SizeOf(const CBitmap& bitmap)
{
    BITMAP info{};
    bitmap.GetBitmap(&info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// The picture at width × height, averaged where it shrinks.
std::unique_ptr<CBitmap> Scaled(CBitmap& source, int width, int height)
{
    const SIZE size = SizeOf(source);
    auto result = std::make_unique<CBitmap>();
    if (!result->CreateBitmap(width, height, 1, 32, nullptr)) return nullptr;
    CDC from;
    CDC to;
    from.CreateCompatibleDC(nullptr);
    to.CreateCompatibleDC(nullptr);
    CBitmap* oldFrom = from.SelectObject(&source);
    CBitmap* oldTo = to.SelectObject(result.get());
    to.SetStretchBltMode(HALFTONE);
    to.StretchBlt(0, 0, width, height, &from, 0, 0, size.cx, size.cy, SRCCOPY);
    // Both bitmaps are selected out again before the contexts go, since a bitmap still selected in
    // one context cannot be used in another.
    to.SelectObject(oldTo);
    from.SelectObject(oldFrom);
    return result;
}

// The frame of a raised button face: black outside, then two edges light at the top left and dark at the
// bottom right; rect shrinks to what lies inside it.
void DrawRaisedFrame(CDC* dc, CRect& rect)
{
    const auto edges = [&](COLORREF topLeft, COLORREF bottomRight) {
        dc->FillSolidRect(rect.left, rect.top, rect.Width(), 1, topLeft);
        dc->FillSolidRect(rect.left, rect.top, 1, rect.Height(), topLeft);
        dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, bottomRight);
        dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), bottomRight);
        rect.DeflateRect(1, 1);
    };
    edges(RGB(0, 0, 0), RGB(0, 0, 0));
    edges(RGB(255, 255, 255), RGB(105, 105, 105));
    edges(RGB(227, 227, 227), RGB(160, 160, 160));
}

}  // namespace

// Takes ownership; null or an uncreated bitmap clears the picture. In stretch mode the answer is 1
// even without a picture, so a failed load shows in the result only when m_bStretch is off.
BOOL CPreviewButton::SetBitmapHandle(std::unique_ptr<CBitmap> bitmap)
{
    m_bitmap.reset();
    if (bitmap && !bitmap->IsCreated()) bitmap.reset();
    // Needs the window for its size: a bitmap set before the window exists keeps its own size and
    // is centred or clipped in DrawItem.
    if (!m_bStretch && bitmap && m_hWnd) {
        CRect window;
        GetWindowRect(&window);
        const SIZE size = SizeOf(*bitmap);
        if (window.Width() > 0 && window.Height() > 0 && (size.cx != window.Width() || size.cy != window.Height()))
            bitmap = Scaled(*bitmap, int(window.Width()), int(window.Height()));
    }
    m_bitmap = std::move(bitmap);
    if (m_hWnd) Invalidate(FALSE);
    return m_bStretch || m_bitmap ? 1 : 0;
}

BOOL CPreviewButton::SetBitmapFile(const char* path)
{
    CImageBitmap image;
    auto bitmap = std::make_unique<CBitmap>();
    if (!path || !image.LoadBitmapFile(path, 0, 0) ||
        !BitmapFromDibRows(*bitmap, image.GetWidth(), image.GetHeight(), image.DibBits().data()))
        bitmap.reset();
    return SetBitmapHandle(std::move(bitmap));
}

BOOL CPreviewButton::SetBitmap(UINT nIDResource)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadBitmap(nIDResource & 0xFFFF)) bitmap.reset();
    return SetBitmapHandle(std::move(bitmap));
}

namespace {

// The picture of a block with BMP headers whose rows start at the offset: none unless the headers name a
// 24-bit picture whose rows lie inside the block.
std::unique_ptr<CBitmap> PictureOfBlock(const BYTE* block, std::size_t bytes, std::size_t offset)
{
    // Keeps the size product below within 32 bits: 32768 * 3 = 98304 bytes a row, times 32768 rows
    // is 3221225472, under 4294967296.
    constexpr LONG kMaxSide = 32768;
    if (!block || bytes < kBmpHeadersSize || block[0] != 'B' || block[1] != 'M') return nullptr;
    const BYTE* info = block + kBmpFileHeaderSize;
    const LONG width = LONG(ReadDword(info + 4));
    const LONG height = LONG(ReadDword(info + 8));
    // Negative heights, which mark top-down BMP rows, fail here, as do compressed pictures. The
    // offset is checked against bytes before the subtraction, which would otherwise wrap round.
    if (ReadDword(info) < kBmpInfoHeaderSize || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        ReadWord(info + 12) != 1 || ReadWord(info + 14) != 24 || ReadDword(info + 16) != 0 ||
        offset < kBmpHeadersSize || offset > bytes || PackedRowBytes(int(width)) * std::size_t(height) > bytes - offset)
        return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (!BitmapFromDibRows(*bitmap, int(width), int(height), block + offset)) return nullptr;
    return bitmap;
}

}  // namespace

BOOL CPreviewButton::SetPackedBmp(const BYTE* block, std::size_t bytes)
{
    // Bytes 10 to 13 of a BMP file header hold the offset of the pixels. A block too short for
    // headers gets 0, and PictureOfBlock then refuses it.
    const std::size_t offset = block && bytes >= kBmpHeadersSize ? ReadDword(block + 10) : 0;
    return SetBitmapHandle(PictureOfBlock(block, bytes, offset));
}

BOOL CPreviewButton::SetPackedImage(const PackedImage& image)
{
    // The pixel offset is the fixed one of a packed image; the offset field in the block's header
    // is not consulted.
    return SetBitmapHandle(PictureOfBlock(image.data(), image.size(), kPackedPixelOffset));
}

void CPreviewButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    if (m_bDrawFrame) DrawRaisedFrame(dc, rect);
    if (!m_bitmap || rect.Width() <= 0 || rect.Height() <= 0) return;
    const SIZE size = SizeOf(*m_bitmap);
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(m_bitmap.get());
    if (m_bStretch) {
        const int oldMode = dc->SetStretchBltMode(HALFTONE);
        dc->StretchBlt(int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height()), &source, 0, 0,
                       int(size.cx), int(size.cy), SRCCOPY);
        dc->SetStretchBltMode(oldMode);
    } else {
        // A smaller picture is centred: 60 pixels in a width of 100 start 20 from the left. A
        // larger one starts at the top left and is cut by the clip rectangle.
        const LONG x = size.cx < rect.Width() ? rect.left + (rect.Width() - size.cx) / 2 : rect.left;
        const LONG y = size.cy < rect.Height() ? rect.top + (rect.Height() - size.cy) / 2 : rect.top;
        dc->IntersectClipRect(rect);
        dc->BitBlt(int(x), int(y), int(size.cx), int(size.cy), &source, 0, 0, SRCCOPY);
    }
    source.SelectObject(old);
}
