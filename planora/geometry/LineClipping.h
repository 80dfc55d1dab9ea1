// Clipping of a segment by polygon outlines, shared by CDPoints (one outline) and CDRegionArray
// (outlines with holes), and the even-odd test over several outlines.
#pragma once

#include <functional>
#include <vector>

class CDPoint;
class CDPoints;
class CDRect;
class CDRects;

// Even-odd over the edges of all outlines (each closed back to its first point), with one vertex
// state for all; an edge counts when its crossing lies at or right of p. 0 for no outlines.
int OutlinesInsideCheck(const std::vector<const CDPoints*>& outlines, const CDPoint& p);

// Cuts the segment line at its crossings with the edges of the outlines (an outline that does not
// end on its first point is closed by one more edge) and appends to out the pieces whose midpoint
// the inside test answers with inside (the whole line when it crosses nothing and its centre
// does). Nonzero when out holds anything; a line of zero length gives 0, out untouched.
int ClipLineByOutlines(CDRects& out, const CDRect& line, int inside, const std::vector<const CDPoints*>& outlines,
                       const std::function<int(const CDPoint&)>& insideTest);
