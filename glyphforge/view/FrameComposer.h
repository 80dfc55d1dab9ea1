// The picture with text frames drawn over it, as it is saved, printed and burnt in: each visible
// frame's rectangle, then its text, in list order, at the picture's own resolution.
#pragma once

#include "ImageBitmap.h"

#include <memory>
#include <vector>

class CDC;
class CTextFrame;

using TextFrameList = std::vector<std::unique_ptr<CTextFrame>>;

// A copy of the picture with the frames drawn; an empty image for an empty picture.
CImageBitmap ComposeFramesBitmap(const CImageBitmap& picture, const TextFrameList& frames);

// A picture of width × height filled with one colour; empty for a size outside 1 to 32768.
CImageBitmap SolidImage(int width, int height, COLORREF colour);
