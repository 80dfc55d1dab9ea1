// A stone's box drawn as feedback at the cursor: the twelve edges of its eight corners (the bottom face, then the
// top face in the same order) moved by an offset, as rubber bands of the display list. Corners and offset are in
// the display list's current work frame, as the box corners of the stone frames and the cursor point are.
#pragma once

#include "Lib/Coord.h"

#include <array>

class CDisplayList;

void DrawBoxFeedback(CDisplayList& list, const std::array<CCoord, 8>& box, const CCoord& offset);
