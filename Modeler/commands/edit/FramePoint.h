// A point of a kernel model read in one of its frames and written in another.
#pragma once

#include "Lib/Coord.h"

// The coordinates in the frame `to` of the point whose coordinates in the frame `from` of the model are given.
CCoord PointInFrame(int model, int from, int to, const CCoord& point);
