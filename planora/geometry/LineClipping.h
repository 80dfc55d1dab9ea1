// Clipping of a segment by polygon outlines, shared by CDPoints (one outline) and CDRegionArray
// (outlines with holes), and the even-odd test over several outlines.
#pragma once

#include <functional>
#include <vector>

class CDPoint;
class CDPoints;
class CDRect;
class CDRects;

// Counts the crossings of a ray from p towards +x with outline edges, for the even-odd tests: a
// pass through a vertex that keeps its direction counts once.
class RayCrossings {
public:
    // The edge from previous to point; edges lying along the ray never count. A crossing at p
    // itself counts when atPointCounts is set.
    void Edge(const CDPoint& point, const CDPoint& previous, const CDPoint& p, bool atPointCounts);
    int Parity() const { return m_count % 2; }

private:
    int m_count = 0;
    int m_state = 0;   // the direction of the last edge through a vertex on the ray
};

// Even-odd over the edges of all outlines (each closed back to its first point), with one vertex
// state for all; an edge counts when its crossing lies at or right of p. 0 for no outlines.
int OutlinesInsideCheck(const std::vector<const CDPoints*>& outlines, const CDPoint& p);

// Cuts the segment line at its crossings with the edges of the outlines (an outline that does not
// end on its first point is closed by one more edge) and appends to out the pieces whose midpoint
// the inside test answers with inside (the whole line when it crosses nothing and its centre
// does). Nonzero when out holds anything; a line of zero length gives 0, out untouched.
int ClipLineByOutlines(CDRects& out, const CDRect& line, int inside, const std::vector<const CDPoints*>& outlines,
                       const std::function<int(const CDPoint&)>& insideTest);
