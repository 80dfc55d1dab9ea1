// Where the glyphs of a line of text go. Each character of the text's CP932 form sits at the
// origin of its first byte: the sum of the distances of the bytes before it, or of the advances of
// the characters before it when no distances are given. The line runs along the font's escapement
// from the top left of its cell, which the text alignment places at the reference point or as far
// along and across the line from it as the alignment says; a glyph turns with the line, except that in a
// vertical ("@") face a double-byte character takes its vertical form and a quarter turn
// counter-clockwise, standing upright in text that runs downwards, centred across the line's cell;
// it is drawn at the em sizes exchanged, so that the font's height spans it across the column and
// its width along the column, as in a row.
#pragma once

#include "AfxTypes.h"
#include "Cp932.h"

#include <array>
#include <vector>

class FontInstance;

struct PlacedGlyph {
    unsigned glyph;
    int angle;   // tenths of a degree counter-clockwise, 0 to 3599
    int x;       // pen origin in device pixels
    int y;
    bool upright = false;   // stands upright in a vertical face (see FontInstance::Image)
};

struct PointF {
    double x;
    double y;
};

struct LaidOutText {
    std::vector<PlacedGlyph> glyphs;
    // The line's cell: the reference point, the end of its top edge, the end and the start of its
    // bottom edge.
    std::array<PointF, 4> cell;
};

// escapement in tenths of a degree, any value; align holds TA_ flags; dx, when given, holds one
// distance per CP932 byte.
LaidOutText LayOutText(const FontInstance& font, bool verticalFace, int escapement, POINT reference, UINT align,
                       const std::vector<Cp932Character>& characters, const int* dx);
