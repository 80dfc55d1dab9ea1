// The pictures of a colour perspective without their window: the finished render copied out of the
// program-wide render image buffer (colour and alpha, so that later renders cannot change what the
// picture is blended from), the picture made of it, a photograph blended under it by the render's
// alpha, the picture with its scenery items and text frames over it, and the fit of a picture into a
// window.
#pragma once

#include "AfxTypes.h"
#include "DibInfo.h"
#include "ImageBitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

class CSceneryBitmap;
class CTextFrame;

struct RenderCopy {
    int width = 0;
    int height = 0;
    std::vector<BYTE> colour;   // blue, green, red as the picture holds them; rows bottom-up, 3 × width bytes each
    std::vector<BYTE> alpha;    // rows bottom-up, width bytes each

    BOOL IsEmpty() const { return width <= 0 || height <= 0; }
};

// The buffer's rows at the buffer's own size; empty without a buffer.
RenderCopy CopyRenderBuffer();
// The render as a 24-bit picture (blue, green, red); FALSE when the copy is empty.
BOOL PictureOfRender(const RenderCopy& render, CImageBitmap& picture);
// Each channel (1 − a) × photo + a × render with a = alpha / 255, truncated; the photo must have the
// render's size. FALSE, leaving picture alone, for an empty render or a photo of another size.
BOOL BlendRenderOverPhoto(const RenderCopy& render, const CImageBitmap& photo, CImageBitmap& picture);

// The picture with the shown scenery items and then the shown text frames drawn over it, at the
// picture's size; the picture itself when nothing is shown.
CImageBitmap ComposeOverPicture(const CImageBitmap& picture, const std::vector<std::unique_ptr<CSceneryBitmap>>& scenery,
                                const std::vector<std::unique_ptr<CTextFrame>>& frames);

// The composed picture kept between paints and made again only when the picture or what is shown of
// the items changes. Items are never edited in place (an edit hides the item and shows a changed
// copy), so the items shown, their order and how each is drawn tell whether the kept picture still
// holds. Forget() when items are freed or the picture is replaced: a new one may take a freed address.
class CComposedPicture {
public:
    const CImageBitmap& Of(const CImageBitmap& picture, const std::vector<std::unique_ptr<CSceneryBitmap>>& scenery,
                           const std::vector<std::unique_ptr<CTextFrame>>& frames);
    void Forget();

private:
    std::vector<std::uintptr_t> m_key;
    std::vector<std::uintptr_t> m_gathered;
    CImageBitmap m_composed;
    bool m_bOwnPicture = false;   // FALSE: nothing was shown, Of answers the picture itself
};

// The header that draws the picture's rows (24 bits, bottom-up, 2925 pixels a metre).
BITMAPINFO PictureInfo(const CImageBitmap& picture);

