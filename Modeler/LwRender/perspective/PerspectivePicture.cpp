/*
 * Makes the picture of a render and lays other things over it. CopyRenderBuffer takes colour and
 * alpha out of the render buffer; PictureOfRender turns that copy into a picture by itself, while
 * BlendRenderOverPhoto mixes it with a photo by alpha. ComposeOverPicture then paints scenery
 * bitmaps and text frames on a copy, and CComposedPicture keeps that result, so that it is rebuilt
 * only when its key changes. Colour is held as three bytes a pixel, tightly packed in RenderCopy
 * but padded by row in the pictures.
 */
#include "LwRender/perspective/PerspectivePicture.h"

#include "BitmapPictures.h"
#include "ImageFiles.h"
#include "LwRender/RenderImageBuffer.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Answers an empty copy when there is no buffer or it has no size; PictureOfRender and
// BlendRenderOverPhoto refuse such a copy.
RenderCopy CopyRenderBuffer()
{
    RenderCopy copy;
    if (!HasRenderBuffer()) return copy;
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    if (width <= 0 || height <= 0) return copy;
    copy.width = width;
    copy.height = height;
    // The cast comes first so that the whole product is worked out in size_t: 40000 × 20000 × 3
    // would not fit an int.
    copy.colour.resize(std::size_t(width) * height * 3);
    copy.alpha.resize(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        const BYTE* source = GetRenderImageRow(row);
        BYTE* target = copy.colour.data() + std::size_t(row) * width * 3;
        for (int x = 0; x < width; ++x) {
            // The first and third channels change places, since a 24-bit DIB stores blue first.
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
        std::memcpy(copy.alpha.data() + std::size_t(row) * width, GetRenderAlphaRow(row), std::size_t(width));
    }
    return copy;
}

BOOL PictureOfRender(const RenderCopy& render, CImageBitmap& picture)
{
    if (render.IsEmpty()) return FALSE;
    // DIB rows are padded to a multiple of four bytes: a width of 5 has 15 bytes of colour in a
    // row of 16. The packed rows are therefore copied one by one, and the padding stays 0.
    const std::size_t stride = DibStride(render.width);
    const std::size_t rowBytes = std::size_t(render.width) * 3;
    std::vector<BYTE> bits(stride * render.height, 0);
    for (int row = 0; row < render.height; ++row)
        std::memcpy(bits.data() + std::size_t(row) * stride, render.colour.data() + std::size_t(row) * rowBytes, rowBytes);
    return picture.SetDib(render.width, render.height, std::move(bits));
}

namespace {

// ((255 − a) × photo + a × render) / 255 for the pixels from x on, the exact quotient truncated: for t
// up to 255 × 255, t / 255 = (t + 1 + t / 256) / 256.
void BlendPixels(const BYTE* over, const BYTE* alpha, const BYTE* back, BYTE* target, int x, int width)
{
    for (; x < width; ++x) {
        const std::uint16_t a = alpha[x];
        for (int k = x * 3; k < x * 3 + 3; ++k) {
            // With alpha 128, photo 100 and render 200, t = 12700 + 25600 = 38300, and (38300 + 1
            // + 149) >> 8 = 150. The largest t, 65025, still fits 16 bits.
            const std::uint16_t t = std::uint16_t((255 - a) * back[k] + a * over[k]);
            target[k] = BYTE((t + 1 + (t >> 8)) >> 8);
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
// Sixteen pixels at a time: their alphas spread over the 48 channel bytes by byte shuffles, the blend
// in 16-bit lanes, the quotient by 255 as (t × 0x8081) >> 23, exact for t up to 65535. Answers the
// first pixel left over.
__attribute__((target("ssse3"))) int BlendSixteens(const BYTE* over, const BYTE* alpha, const BYTE* back, BYTE* target,
                                                   int width)
{
    // Sixteen pixels fill three registers, so some pixels are split between two: pixel 5 has its
    // first byte at the end of the first table and its other two at the start of the second.
    const __m128i spread[3] = {_mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5),
                               _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10),
                               _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15)};
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // The cast to short keeps the bit pattern, which the unsigned high multiply reads as 0x8081.
    const __m128i reciprocal = _mm_set1_epi16(short(0x8081));
    auto blend = [&](__m128i a, __m128i b, __m128i o) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, a), b), _mm_mullo_epi16(a, o));
        // The high half of the product is already a shift by 16; 7 more make the 23.
        return _mm_srli_epi16(_mm_mulhi_epu16(t, reciprocal), 7);
    };
    int x = 0;
    // Stops before a group that would run past the row: a width of 35 does pixels 0 to 31 and
    // answers 32, leaving three to BlendPixels.
    for (; x + 16 <= width; x += 16) {
        const __m128i alphas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + x));
        for (int part = 0; part < 3; ++part) {
            const std::size_t at = std::size_t(x) * 3 + std::size_t(part) * 16;
            const __m128i a = _mm_shuffle_epi8(alphas, spread[part]);
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + at));
            const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + at));
            const __m128i low = blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(o, zero));
            const __m128i high = blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(o, zero));
            // Quotients are at most 255, so the saturating pack changes none of them, and low
            // before high restores the byte order.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at), _mm_packus_epi16(low, high));
        }
    }
    return x;
}
#endif

void BlendRow(const BYTE* over, const BYTE* alpha, const BYTE* back, BYTE* target, int width)
{
    int x = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Asked once for the whole run. BlendSixteens is built for SSSE3 and must not be reached on a
    // processor without it; there x stays 0 and BlendPixels does the whole row with the same
    // results.
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) x = BlendSixteens(over, alpha, back, target, width);
#endif
    BlendPixels(over, alpha, back, target, x, width);
}

}  // namespace

BOOL BlendRenderOverPhoto(const RenderCopy& render, const CImageBitmap& photo, CImageBitmap& picture)
{
    if (render.IsEmpty() || photo.GetWidth() != render.width || photo.GetHeight() != render.height) return FALSE;
    const std::size_t stride = DibStride(render.width);
    const std::vector<BYTE>& under = photo.DibBits();
    // The loop reads a full stride for each row position, so a photo with fewer bytes than that is
    // refused.
    if (under.size() < stride * render.height) return FALSE;
    std::vector<BYTE> bits(stride * render.height, 0);
    const std::size_t rowBytes = std::size_t(render.width) * 3;
    for (int row = 0; row < render.height; ++row)
        BlendRow(render.colour.data() + std::size_t(row) * rowBytes, render.alpha.data() + std::size_t(row) * render.width,
                 under.data() + std::size_t(row) * stride, bits.data() + std::size_t(row) * stride, render.width);
    return picture.SetDib(render.width, render.height, std::move(bits));
}

CImageBitmap ComposeOverPicture(const CImageBitmap& picture, const std::vector<std::unique_ptr<CSceneryBitmap>>& scenery,
                                const std::vector<std::unique_ptr<CTextFrame>>& frames)
{
    if (picture.IsEmpty()) return {};
    const bool anyShown =
        std::any_of(scenery.begin(), scenery.end(), [](const auto& item) { return item->m_bValid; }) ||
        std::any_of(frames.begin(), frames.end(), [](const auto& frame) { return frame->IsValidate(); });
    // With nothing to draw, or when no work bitmap can be made, the answer is the plain picture.
    if (!anyShown) return picture;
    CBitmap work;
    if (!BitmapOfPicture(picture, work)) return picture;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* previous = dc.SelectObject(&work);
        // Scenery goes first and the text frames over it; within each list a later item covers an
        // earlier one.
        for (const auto& item : scenery) {
            if (!item->m_bValid) continue;
            if (item->m_bTransparent)
                item->DrawTransparent(&dc);
            else
                item->Draw(&dc);
        }
        for (const auto& frame : frames) {
            if (!frame->IsValidate()) continue;
            // IsVisible decides only whether DrawFrame is called; the text of a valid frame is
            // drawn either way.
            if (frame->IsVisible()) frame->DrawFrame(&dc, 0);
            frame->UpdateChipsRect(&dc);
            frame->DrawTextA(&dc, 0);
        }
        // The bitmap must be out of the DC before its bits are read, as GDI does not allow reading
        // a bitmap that is still selected. The block also ends the DC first.
        dc.SelectObject(previous);
    }
    return PictureOfBitmap(work);
}

// Answers either the kept composition or the caller's own picture, so the reference lasts only as
// long as that picture, and until the next call of Of or Forget. The key holds addresses, sizes
// and flags, not contents: an item moved or edited in place leaves it equal, and Forget is what
// forces a new composition.
const CImageBitmap& CComposedPicture::Of(const CImageBitmap& picture,
                                         const std::vector<std::unique_ptr<CSceneryBitmap>>& scenery,
                                         const std::vector<std::unique_ptr<CTextFrame>>& frames)
{
    // The key is gathered into a kept vector: a paint allocates nothing of its own.
    std::vector<std::uintptr_t>& key = m_gathered;
    key.assign({std::uintptr_t(picture.DibBits().data()), std::uintptr_t(picture.GetWidth()),
                std::uintptr_t(picture.GetHeight())});
    bool anyShown = false;
    for (const auto& item : scenery)
        if (item->m_bValid) {
            key.insert(key.end(), {std::uintptr_t(item.get()), std::uintptr_t(item->m_bTransparent)});
            anyShown = true;
        }
    // Ends the scenery part. Each entry starts with an address that is not null, so a 0 there
    // keeps a scenery list apart from a frame list.
    key.push_back(0);
    for (const auto& frame : frames)
        if (frame->IsValidate()) {
            key.insert(key.end(), {std::uintptr_t(frame.get()), std::uintptr_t(frame->IsVisible())});
            anyShown = true;
        }
    if (key != m_key) {
        // The swap hands the old key's storage to m_gathered for the next call.
        m_key.swap(key);
        m_bOwnPicture = anyShown;
        m_composed = anyShown ? ComposeOverPicture(picture, scenery, frames) : CImageBitmap();
    }
    return m_bOwnPicture ? m_composed : picture;
}

void CComposedPicture::Forget()
{
    // A gathered key has at least four values and so never equals an empty one: the next Of
    // composes again.
    m_key.clear();
    m_composed = CImageBitmap();
    m_bOwnPicture = false;
}

BITMAPINFO PictureInfo(const CImageBitmap& picture)
{
    BITMAPINFO info = picture.DibInfo();
    info.bmiHeader.biSizeImage = DWORD(picture.DibBits().size());
    info.bmiHeader.biXPelsPerMeter = 2925;
    info.bmiHeader.biYPelsPerMeter = 2925;
    return info;
}
