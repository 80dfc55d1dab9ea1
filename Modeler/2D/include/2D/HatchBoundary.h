// The closed boundary of a hatch in drawing units: its edges, its box, the even-odd inside test and the
// clipping of a line to the inside, which the line hatch and the stone texture share.
#pragma once

#include "2D/Geo2dTypes.h"

#include <vector>

class CDR2D_DisplayPointArray;

struct HatchSegment {
    Geo2dPoint p;
    Geo2dPoint q;
};
using HatchSegments = std::vector<HatchSegment>;

class HatchBoundary {
public:
    // False when the points hold a coordinate that is not finite or fewer than three distinct points; a
    // boundary whose last point is not its first is closed.
    bool Prepare(const CDR2D_DisplayPointArray& points);

    const HatchSegments& Edges() const { return m_edges; }
    double MinX() const { return m_minX; }
    double MinY() const { return m_minY; }
    double MaxX() const { return m_maxX; }
    double MaxY() const { return m_maxY; }

    // Even-odd rule, in double.
    bool Contains(double x, double y) const;
    // Appends the pieces of the line that lie inside, in order from its start: the line is cut at its
    // crossings with the edges (points within the kit's tolerance merged) and a piece is kept when its
    // midpoint lies inside and it does not run along an edge.
    void Clip(const HatchSegment& line, HatchSegments* pPieces) const;

private:
    HatchSegments m_edges;
    double m_minX = 0.0, m_minY = 0.0, m_maxX = 0.0, m_maxY = 0.0;
};
