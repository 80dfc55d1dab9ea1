/*
 * Turns a list of display points into a closed ring of edges and cuts hatch lines down to the
 * pieces inside it. Prepare has to succeed first, because it fills the edges that Contains and
 * Clip walk through and the box that bounds them. Clip splits a line at its crossings and asks
 * Contains about the middle of each piece.
 */
#include "2D/HatchBoundary.h"

#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>

namespace {

bool SamePoint(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps && std::fabs(a.z - b.z) <= dbEps;
}

}   // namespace

bool HatchBoundary::Prepare(const CDR2D_DisplayPointArray& points)
{
    // Cleared before any check, so a refused boundary leaves no edges from an earlier one.
    m_edges.clear();
    std::vector<Geo2dPoint> ring;
    for (int i = 0; i < points.GetSize(); ++i) {
        Geo2dPoint p;
        Geo2dFromDisplayPoint(p, points[i]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        ring.push_back(p);
    }
    std::vector<Geo2dPoint> distinct;
    // Stops at three distinct points, enough to show that the ring is more than a point or a
    // single segment.
    for (std::size_t i = 0; i < ring.size() && distinct.size() < 3; ++i) {
        const Geo2dPoint& p = ring[i];
        if (std::none_of(distinct.begin(), distinct.end(), [&p](const Geo2dPoint& d) { return SamePoint(p, d); }))
            distinct.push_back(p);
    }
    if (distinct.size() < 3) return false;
    if (!SamePoint(ring.front(), ring.back())) ring.push_back(ring.front());

    // Reversed infinities let the first point set all four limits.
    m_minX = m_minY = HUGE_VAL;
    m_maxX = m_maxY = -HUGE_VAL;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        m_edges.push_back({ring[i - 1], ring[i]});
        for (const Geo2dPoint* p : {&ring[i - 1], &ring[i]}) {
            m_minX = std::min(m_minX, p->x);
            m_minY = std::min(m_minY, p->y);
            m_maxX = std::max(m_maxX, p->x);
            m_maxY = std::max(m_maxY, p->y);
        }
    }
    return true;
}

bool HatchBoundary::Contains(double x, double y) const
{
    bool inside = false;
    for (const HatchSegment& e : m_edges) {
        // An edge counts only when its ends lie on different sides of y, with an end exactly at y
        // taken as below. A shared corner is thus not counted twice, and a level edge never
        // reaches the division.
        if ((e.p.y > y) == (e.q.y > y)) continue;
        const double xCross = e.p.x + (y - e.p.y) * (e.q.x - e.p.x) / (e.q.y - e.p.y);
        if (x < xCross) inside = !inside;
    }
    return inside;
}

// Appends to pPieces without clearing it. In a square from 0 to 10, a level line from x = -5 to 15
// is split at 0 and 10, and only the piece from 0 to 10 is kept.
void HatchBoundary::Clip(const HatchSegment& line, HatchSegments* pPieces) const
{
    std::vector<Geo2dPoint> found;
    for (const HatchSegment& e : m_edges) {
        Geo2dPoint cross;
        if (!Geo2dIntersectLines(line.p, line.q, e.p, e.q, &cross)) continue;
        if (Geo2dOnSegment(cross, line.p, line.q) && Geo2dOnSegment(cross, e.p, e.q)) found.push_back(cross);
    }
    // The line's own ends join the crossings, so a line that ends inside still gives its last
    // piece.
    found.push_back(line.p);
    found.push_back(line.q);

    std::vector<Geo2dPoint> kept;
    // A line through a corner meets two edges at one point, which must not give an empty piece.
    for (const Geo2dPoint& p : found)
        if (std::none_of(kept.begin(), kept.end(), [&p](const Geo2dPoint& k) { return SamePoint(p, k); }))
            kept.push_back(p);
    const Geo2dPoint start = line.p;
    std::stable_sort(kept.begin(), kept.end(), [&start](const Geo2dPoint& a, const Geo2dPoint& b) {
        return Geo2dDistance(&start, &a) < Geo2dDistance(&start, &b);
    });

    for (std::size_t i = 1; i < kept.size(); ++i) {
        const Geo2dPoint& a = kept[i - 1];
        const Geo2dPoint& b = kept[i];
        const Geo2dPoint m {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
        if (!Contains(m.x, m.y)) continue;
        // A piece that runs along an edge is left out.
        const bool alongEdge = std::any_of(m_edges.begin(), m_edges.end(), [&](const HatchSegment& e) {
            return Geo2dOnSegment(m, e.p, e.q) && Geo2dOnSegment(a, e.p, e.q) && Geo2dOnSegment(b, e.p, e.q);
        });
        if (!alongEdge) pPieces->push_back({a, b});
    }
}
