// CPreviewButton: the owner-drawn picture of the file dialogs. Each setter drops the picture held; unless the
// stretch flag is on, the new picture is then scaled once to the button's window size. At paint, with
// stretch on, the picture is stretched (halftone) over the button; off, it is copied unscaled, centred
// where it is smaller than the button. With the frame flag on a raised frame is drawn around it.
#pragma once

#include "Controls.h"
#include "Gdi.h"
#include "shell/PackedImage.h"

#include <cstddef>
#include <memory>

class CPreviewButton : public CButton {
public:
    BOOL m_bDrawFrame = TRUE;
    BOOL m_bStretch = FALSE;

    // Each returns nonzero when a picture is held afterwards (always 1 with the stretch flag on).
    // A BMP file at its own size.
    BOOL SetBitmapFile(const char* path);
    // A bitmap of the resource sets by id (its low 16 bits).
    BOOL SetBitmap(UINT nIDResource);
    // A packed BMP block: file header, information header, 24-bit rows at the offset the file header
    // names. A block whose headers name pixels beyond its bytes gives no picture.
    BOOL SetPackedBmp(const BYTE* block, std::size_t bytes);
    // A packed image (PackedImage.h): its rows after the unused slot, whatever pixel offset its header names.
    BOOL SetPackedImage(const PackedImage& image);
    // Takes the bitmap (null: none).
    BOOL SetBitmapHandle(std::unique_ptr<CBitmap> bitmap);
    // The picture held, null when none.
    const CBitmap* GetBitmap() const { return m_bitmap.get(); }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    std::unique_ptr<CBitmap> m_bitmap;
};
