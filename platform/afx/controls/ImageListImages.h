// Inside the layer: the pictures of an image list, for widgets that show them. Not part of the
// layer's interface.
#pragma once

#include "ImageList.h"

#include <QIcon>
#include <QImage>
#include <vector>

// Where an image came from: the bitmap resource and the image's place in it; no resource for an
// image of a picture made otherwise. Resources live while their library is loaded.
struct AfxImageSource {
    const AfxBitmapResource* resource = nullptr;
    int place = 0;
    QIcon icon;   // made on the first request
};

struct AfxImageList {
    int cx = 0;
    int cy = 0;
    COLORREF background = CLR_NONE;
    std::vector<QImage> images;   // ARGB, masked pixels transparent
    std::vector<AfxImageSource> sources;   // one for each image
    int overlays[5] = {-1, -1, -1, -1, -1};
};

// The image at the index, a null image outside the list.
QImage AfxImageOfList(HIMAGELIST list, int index);
// The image at the index as an icon for the screen: the image, the resource's picture at twice the
// size where it has one, and in their place the icon theme's icon of the resource's theme name where
// the theme has it; a null icon outside the list.
QIcon AfxIconOfList(HIMAGELIST list, int index);
// The pixels of a bitmap, opaque.
QImage AfxBitmapPixels(CBitmap& bitmap);
// The resource a bitmap was loaded from, null for a bitmap made otherwise.
const AfxBitmapResource* AfxBitmapSource(const CBitmap& bitmap);
// Cuts a picture into images of the width, the mask colour made transparent, and appends them, each
// remembering its place in the source.
int AfxAddImagesToList(AfxImageList& list, const QImage& picture, COLORREF mask, const AfxBitmapResource* source = nullptr);
