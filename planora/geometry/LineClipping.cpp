/*
 * Decides by ray crossings whether a point lies inside a set of outlines, and cuts a segment into
 * the pieces that lie inside or outside them. The clipping collects cut points edge by edge, then
 * puts the midpoint of each piece to the test its caller passes in.
 */
#include "LineClipping.h"

#include "DPoints.h"
#include "DRects.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>

using namespace planora;

void RayCrossings::Edge(const CDPoint& point, const CDPoint& previous, const CDPoint& p, bool atPointCounts)
{
    // Also keeps the division below from dividing by zero.
    if (point.y == previous.y) return;
    // Both ends belong to the edge, so a vertex level with p is met by both its edges; m_state
    // sorts that out, which needs the edges passed in outline order.
    if (!((point.y <= p.y && p.y <= previous.y) || (point.y >= p.y && p.y >= previous.y))) return;
    // For an edge from (4, 8) to (0, 0) and p.y = 2 this gives 0 + 2 * 4 / 8 = 1.
    const double x = point.x + (p.y - point.y) * (previous.x - point.x) / (previous.y - point.y);
    if (atPointCounts ? x < p.x : !(x > p.x)) return;
    ++m_count;
    if (p.y != point.y && p.y != previous.y) {
        m_state = 0;
        return;
    }
    // Through a vertex: the second edge of a pass that keeps its direction cancels the first.
    const int direction = point.y >= previous.y ? 1 : 2;
    // Two rising edges count 1, 2 and back to 1; a rising and a falling one, at a peak, stay at 2
    // and leave the parity alone.
    if (direction == m_state) {
        --m_count;
        m_state = 0;
    } else {
        m_state = direction;
    }
}

int OutlinesInsideCheck(const std::vector<const CDPoints*>& outlines, const CDPoint& p)
{
    RayCrossings crossings;
    for (const CDPoints* outline : outlines) {
        // A null outline counts as one without points.
        const int n = outline ? outline->GetSize() : 0;
        for (int i = 0; i < n; ++i) crossings.Edge(*outline->GetAt(i), *outline->GetAt(i == 0 ? n - 1 : i - 1), p, true);
    }
    return crossings.Parity();
}

namespace {

// The crossings of the line with one edge, appended to cuts: where the edge lies along the line,
// the line's ends that lie within the edge.
void CutAtEdge(CDPoints& cuts, const CDRect& line, const CDPoint& e1, const CDPoint& e2)
{
    const double lx1 = line.left, ly1 = line.top, lx2 = line.right, ly2 = line.bottom;
    if (std::fabs(e1.x - e2.x) < kTolerance && std::fabs(lx1 - lx2) < kTolerance && std::fabs(e1.x - lx1) < kTolerance) {
        const double lo = std::min(e1.y, e2.y), hi = std::max(e1.y, e2.y);
        // The comparisons are strict: for an edge from y = 0 to 10 and a line from 5 to 20, just
        // the end at 5 is added.
        if (lo < ly1 && ly1 < hi) cuts = line.TopLeft();
        if (lo < ly2 && ly2 < hi) cuts = line.BottomRight();
        return;
    }
    if (std::fabs(e1.y - e2.y) < kTolerance && std::fabs(ly1 - ly2) < kTolerance && std::fabs(e1.y - ly2) < kTolerance) {
        const double lo = std::min(e1.x, e2.x), hi = std::max(e1.x, e2.x);
        if (lo < lx1 && lx1 < hi) cuts = line.TopLeft();
        if (lo < lx2 && lx2 < hi) cuts = line.BottomRight();
        return;
    }
    CDPoint crossing;
    if (SegmentCrossPoint(crossing, line, CDRect(e1, e2))) cuts = crossing;
}

}  // namespace

int ClipLineByOutlines(CDRects& out, const CDRect& line, int inside, const std::vector<const CDPoints*>& outlines,
                       const std::function<int(const CDPoint&)>& insideTest)
{
    if (line.TopLeft() == line.BottomRight()) return 0;
    CDPoints cuts;
    // Assigning a point appends it. With both ends in first, more than two cuts means that an edge
    // added something.
    cuts = line.TopLeft();
    cuts = line.BottomRight();
    for (const CDPoints* outline : outlines) {
        const int n = outline ? outline->GetSize() : 0;
        for (int k = 0; k + 1 < n; ++k) CutAtEdge(cuts, line, *outline->GetAt(k), *outline->GetAt(k + 1));
        if (n > 1 && *outline->GetAt(n - 1) != *outline->GetAt(0))
            CutAtEdge(cuts, line, *outline->GetAt(n - 1), *outline->GetAt(0));
    }
    if (cuts.GetSize() <= 2) {
        if (insideTest(line.CenterPoint()) == inside) out = line;
    } else {
        // Cuts were added in edge order, but the loop pairs neighbours, so it needs them in order
        // along the line.
        cuts.Squeeze();
        // Cuts at 0, 3, 7 and 10 make three pieces, tested at 1.5, 5 and 8.5.
        for (int i = 0; i + 1 < cuts.GetSize(); ++i) {
            const CDPoint& from = *cuts.GetAt(i);
            const CDPoint& to = *cuts.GetAt(i + 1);
            if (insideTest(from.Center(to)) == inside) out = CDRect(from, to);
        }
    }
    // Pieces already in out count too, so a caller asking about this line alone must pass it
    // empty.
    return out.GetSize() > 0;
}
