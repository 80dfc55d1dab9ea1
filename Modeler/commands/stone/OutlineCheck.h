// The check of a plan outline after each new point: a repeated point is dropped, a point that makes the
// outline run back along itself or cross itself (or, for paving, touch or cross the outlines already
// closed) is refused, and a click on the first point closes the outline.
#pragma once

#include "Lib/Coord.h"

#include <vector>

enum class OutlinePoint { accepted, dropped, refused, closes };

// points: the outline with the new point last; closed: the outlines closed before (each with its first point
// repeated at the end). inPlan compares points with z taken as 0, as the soil outline does.
OutlinePoint CheckOutlinePoint(const std::vector<CCoord>& points, const std::vector<std::vector<CCoord>>& closed,
                               bool inPlan);
