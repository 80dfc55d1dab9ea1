// The picture of a drawing's whole sheet, drawn off screen through a display list: packed as a 24-bit
// bitmap (the 14-byte file header, the 40-byte information header, a spare word, then the rows bottom-up,
// blue, green, red, without padding), as the preview file and the thumbnail record store it.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_Kernel;

// Offset of the pixels in the packed picture.
constexpr int kPackedPictureHeader = 58;

// Draws the sheet (paper size times the drawing's scale) into a width × height memory picture through the
// list, filled with the host's background colour, lines and texts as the view draws them; the list's view
// comes back as it was. A portrait request (width below height) with turnPortrait is stored turned a quarter
// turn clockwise: height wide, width high. Empty for an empty size.
std::vector<BYTE> RenderDrawingPicture(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height,
                                       BOOL turnPortrait);
// The sheet of the drawing file read afresh, drawn as large as fits into boxWidth × boxHeight with the sheet's
// proportions, unturned, through a display list of its own. Empty, with a message naming the file, when the
// file cannot be read or the box or the sheet is empty.
std::vector<BYTE> RenderDrawingFilePicture(const char* path, int boxWidth, int boxHeight, CString& error);
// The width and height the packed picture's header gives.
int PackedPictureWidth(const std::vector<BYTE>& picture);
int PackedPictureHeight(const std::vector<BYTE>& picture);
