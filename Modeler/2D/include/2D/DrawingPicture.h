// The picture of a drawing's whole sheet, drawn off screen through a display list: packed as a 24-bit
// bitmap (the 14-byte file header, the 40-byte information header, a spare word, then the rows bottom-up,
// blue, green, red, without padding), as the preview file and the thumbnail record store it.
#pragma once

#include "AfxTypes.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_Kernel;

// Offset of the pixels in the packed picture.
constexpr int kPackedPictureHeader = 58;

// Draws the sheet (paper size times the drawing's scale) into a width × height memory picture through the
// list, filled with the settings' background colour (white unless keepBackground) and with texts drawn as
// they are set; the list's view comes back as it was. A portrait request (width below height) without
// keepBackground is stored turned a quarter turn clockwise: height wide, width high. Empty for an empty size.
std::vector<BYTE> RenderDrawingPicture(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height,
                                       BOOL keepBackground);
// The width and height the packed picture's header gives.
int PackedPictureWidth(const std::vector<BYTE>& picture);
int PackedPictureHeight(const std::vector<BYTE>& picture);
