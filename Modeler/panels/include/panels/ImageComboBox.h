// CImageComboBox: an owner-drawn combo box of fixed item height (CBS_OWNERDRAWFIXED) showing a picture before
// each entry's text. The pictures come from an image list of one size, made by SetImageSize; each item's
// height is the picture's height and 4.
#pragma once

#include "Controls.h"
#include "ImageList.h"

class CBitmap;

class CImageComboBox : public CComboBox {
    DECLARE_DYNAMIC(CImageComboBox)
public:
    // Makes the image list for pictures of this size, drawn over the background colour.
    BOOL SetImageSize(int width, int height, COLORREF background);
    // Appends the entry and, once it is in, its picture with the mask colour; the entry's index or CB_ERR.
    int AddItem(const char* text, CBitmap* bitmap, COLORREF mask);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

private:
    CImageList m_images;
    int m_imageWidth = 16;
    int m_imageHeight = 16;
};
