/*
 * Judges the newest point of an outline against the points before it and the outlines already
 * closed. CheckOutlinePoint turns the coordinates into Points, flattened when only the plan
 * counts, and tests the new segment through helpers that wrap the kernel's line functions. It
 * keeps no state and changes nothing, so the caller has to act on the result.
 */
#include "OutlineCheck.h"

#include "KernelTolerance.h"
#include "KitGeometry.h"

#include <cmath>

namespace {

struct Point {
    double p[3];
};

Point Of(const CCoord& c, bool inPlan)
{
    return {{c.x, c.y, inPlan ? 0.0 : c.z}};
}

bool Equal(const Point& a, const Point& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a.p[i] - b.p[i]) > dbEps) return false;
    return true;
}

bool OnSegment(const Point& p, const Point& a, const Point& b)
{
    return clOnLineSeg(p.p, a.p, b.p, nullptr) == 1;
}

int LineLine(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double out[6])
{
    const double a[6] = {a0.p[0], a0.p[1], a0.p[2], a1.p[0], a1.p[1], a1.p[2]};
    const double b[6] = {b0.p[0], b0.p[1], b0.p[2], b1.p[0], b1.p[1], b1.p[2]};
    return clLineLine(a, b, out);
}

// The segments meet in a point that lies on both; segments on one line meet where one's end lies on the other.
bool Crosses(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    // The point found for the two lines counts only when it lies on both segments, hence the two
    // OnSegment tests at the end.
    double out[6] = {};
    const int result = LineLine(a0, a1, b0, b1, out);
    if (result == 7 || result == 0) return false;
    if (result == 2)
        return OnSegment(b0, a0, a1) || OnSegment(b1, a0, a1) || OnSegment(a0, b0, b1) || OnSegment(a1, b0, b1);
    const Point at{{out[0], out[1], out[2]}};
    return OnSegment(at, a0, a1) && OnSegment(at, b0, b1);
}

}  // namespace

OutlinePoint CheckOutlinePoint(const std::vector<CCoord>& points, const std::vector<std::vector<CCoord>>& closed,
                               bool inPlan)
{
    const std::size_t n = points.size();
    if (n < 2) return OutlinePoint::accepted;
    std::vector<Point> p;
    for (const CCoord& c : points) p.push_back(Of(c, inPlan));
    const Point& P = p[n - 1];
    const Point& Q = p[n - 2];
    if (Equal(P, Q)) return OutlinePoint::dropped;
    if (!inPlan) {
        for (const auto& outline : closed)
            for (std::size_t k = 0; k + 1 < outline.size(); ++k)
                if (OnSegment(P, Of(outline[k], false), Of(outline[k + 1], false))) return OutlinePoint::refused;
        if (!closed.empty())
            for (std::size_t k = 0; k + 1 < closed[0].size(); ++k)
                if (Crosses(Q, P, Of(closed[0][k], false), Of(closed[0][k + 1], false))) return OutlinePoint::refused;
    }
    if (n < 3) return OutlinePoint::accepted;
    const Point& R = p[n - 3];
    double out[6] = {};
    // Result 2 is the one-line case of Crosses. It is refused whichever way the new segment runs,
    // so a third point cannot return to the first either.
    if (LineLine(R, Q, Q, P, out) == 2) return OutlinePoint::refused;
    // The segment R-Q shares Q with the new one and would count as a crossing, so the search
    // starts one further back: with five points p[3]-p[4] is tested against p[1]-p[2]. Segment
    // p[0]-p[1] waits until after the closing test, because a closing point lies on it.
    for (std::size_t k = n >= 4 ? n - 4 : 0; k >= 1 && k + 1 < n; --k)
        if (Crosses(Q, P, p[k], p[k + 1])) return OutlinePoint::refused;
    if (Equal(P, p[0])) return OutlinePoint::closes;
    if (n == 3) return OutlinePoint::accepted;
    if (Crosses(Q, P, p[0], p[1])) return OutlinePoint::refused;
    return OutlinePoint::accepted;
}
