#include "PerspectivePicture.h"

#include "BitmapPictures.h"
#include "ImageFiles.h"
#include "RenderImageBuffer.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"

#include <algorithm>
#include <cstdint>

#include <cstring>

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
    copy.colour.resize(std::size_t(width) * height * 3);
    copy.alpha.resize(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        std::memcpy(copy.colour.data() + std::size_t(row) * width * 3, GetRenderImageRow(row), std::size_t(width) * 3);
        std::memcpy(copy.alpha.data() + std::size_t(row) * width, GetRenderAlphaRow(row), std::size_t(width));
    }
    return copy;
}

BOOL PictureOfRender(const RenderCopy& render, CImageBitmap& picture)
{
    if (render.IsEmpty()) return FALSE;
    const std::size_t stride = DibStride(render.width);
    std::vector<BYTE> bits(stride * render.height, 0);
    for (int row = 0; row < render.height; ++row) {
        const BYTE* source = render.colour.data() + std::size_t(row) * render.width * 3;
        BYTE* target = bits.data() + std::size_t(row) * stride;
        for (int x = 0; x < render.width; ++x) {
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    return picture.SetDib(render.width, render.height, std::move(bits));
}

BOOL BlendRenderOverPhoto(const RenderCopy& render, const CImageBitmap& photo, CImageBitmap& picture)
{
    if (render.IsEmpty() || photo.GetWidth() != render.width || photo.GetHeight() != render.height) return FALSE;
    const std::size_t stride = DibStride(render.width);
    const std::vector<BYTE>& under = photo.DibBits();
    if (under.size() < stride * render.height) return FALSE;
    std::vector<BYTE> bits(stride * render.height, 0);
    // A row of the render in the picture's channel order, and its alpha for every channel, so that
    // the blend runs over plain byte rows.
    const std::size_t rowBytes = std::size_t(render.width) * 3;
    std::vector<BYTE> over(rowBytes);
    std::vector<BYTE> weight(rowBytes);
    for (int row = 0; row < render.height; ++row) {
        const BYTE* colour = render.colour.data() + std::size_t(row) * rowBytes;
        const BYTE* alpha = render.alpha.data() + std::size_t(row) * render.width;
        for (int x = 0; x < render.width; ++x) {
            over[x * 3] = colour[x * 3 + 2];
            over[x * 3 + 1] = colour[x * 3 + 1];
            over[x * 3 + 2] = colour[x * 3];
            weight[x * 3] = weight[x * 3 + 1] = weight[x * 3 + 2] = alpha[x];
        }
        const BYTE* back = under.data() + std::size_t(row) * stride;
        BYTE* target = bits.data() + std::size_t(row) * stride;
        // ((255 − a) × photo + a × render) / 255, the exact quotient truncated: for t up to 255 × 255,
        // t / 255 = (t + 1 + t / 256) / 256.
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const std::uint16_t a = weight[i];
            const std::uint16_t t = std::uint16_t((255 - a) * back[i] + a * over[i]);
            target[i] = BYTE((t + 1 + (t >> 8)) >> 8);
        }
    }
    return picture.SetDib(render.width, render.height, std::move(bits));
}

CImageBitmap ComposeOverPicture(const CImageBitmap& picture, const std::vector<std::unique_ptr<CSceneryBitmap>>& scenery,
                                const std::vector<std::unique_ptr<CTextFrame>>& frames)
{
    if (picture.IsEmpty()) return {};
    const bool anyShown =
        std::any_of(scenery.begin(), scenery.end(), [](const auto& item) { return item->m_bValid; }) ||
        std::any_of(frames.begin(), frames.end(), [](const auto& frame) { return frame->IsValidate(); });
    if (!anyShown) return picture;
    CBitmap work;
    if (!BitmapOfPicture(picture, work)) return picture;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* previous = dc.SelectObject(&work);
        for (const auto& item : scenery) {
            if (!item->m_bValid) continue;
            if (item->m_bTransparent)
                item->DrawTransparent(&dc);
            else
                item->Draw(&dc);
        }
        for (const auto& frame : frames) {
            if (!frame->IsValidate()) continue;
            if (frame->IsVisible()) frame->DrawFrame(&dc, 0);
            frame->UpdateChipsRect(&dc);
            frame->DrawTextA(&dc, 0);
        }
        dc.SelectObject(previous);
    }
    return PictureOfBitmap(work);
}

BITMAPINFO PictureInfo(const CImageBitmap& picture)
{
    BITMAPINFO info = picture.DibInfo();
    info.bmiHeader.biSizeImage = DWORD(picture.DibBits().size());
    info.bmiHeader.biXPelsPerMeter = 2925;
    info.bmiHeader.biYPelsPerMeter = 2925;
    return info;
}
