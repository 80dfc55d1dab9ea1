// CImageList: pictures of one size, kept in order and drawn by index -- the images of tabs, list
// rows and buttons. Bitmaps are cut into images of the list's width from the left; the mask colour
// marks the pixels left transparent.
#pragma once

#include "AfxTypes.h"

#include <memory>

class CBitmap;
class CDC;
struct AfxImageList;
using HIMAGELIST = AfxImageList*;

// Creation flags.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
// Drawing styles: the image over what is there (its masked pixels leave it as it is), half blended
// with the blend colour, with an overlay image (INDEXTOOVERLAYMASK of its number 1 to 4).
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr UINT ILD_BLEND50 = 0x0004;
constexpr UINT ILD_SELECTED = ILD_BLEND50;
constexpr UINT ILD_OVERLAYMASK = 0x0F00;
constexpr UINT INDEXTOOVERLAYMASK(UINT overlay) { return overlay << 8; }
// No colour: draws no background, blends with no colour.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
// The blend colour that is the system highlight.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of cx × cy images; FALSE when this object holds a list or the size is empty.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A list of cx-wide images cut from the bitmap resource, masked by crMask.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_list.get(); }

    // Appends the bitmap's images; the index of the first, -1 when nothing was added.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    // Appends one opaque image of the list's size from 24-bit device-independent rows (blue, green, red,
    // bottom-up, each padded to four bytes), as Add of such a bitmap without mask does, at one copy; its
    // index, -1 when the size differs or there is no list.
    int AddDib(int width, int height, const BYTE* rows);
    int GetImageCount() const;
    // The size of each image; FALSE for a list not made.
    BOOL GetImageSize(int& cx, int& cy) const;
    // Image nImage stands for the overlay number nOverlay (1 to 4).
    BOOL SetOverlayImage(int nImage, int nOverlay);
    // The colour drawn behind the images; CLR_NONE draws them over what is there.
    COLORREF SetBkColor(COLORREF cr);

    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const;
    // Draws cx × cy of the image (0: the image's size) with the background rgbBk (CLR_NONE: none)
    // and, for ILD_BLEND50, half blended with rgbFg (CLR_DEFAULT: the highlight colour).
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF rgbBk, COLORREF rgbFg, UINT nStyle) const;

private:
    std::unique_ptr<AfxImageList> m_list;
};
