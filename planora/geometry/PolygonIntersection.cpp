// CDPoints::RegionClippingPolygon: the common area of two polygons by a crossing-vertex walk. Both
// outlines are closed and made clockwise, every crossing of the two is inserted into both as a
// tagged vertex, and the result outlines are traced along one outline, switching to the other at
// each crossing. Without crossings, containment decides. Outlines that touch (a vertex of one on the
// other: shared vertices and edges, one outline on the other's boundary) are overlaid instead: the
// walk cannot choose its way along a shared edge, and containment counts a touching vertex outside.
#include "DPoints.h"
#include "DRects.h"
#include "ExactSign.h"
#include "OutlineOverlay.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"
#include "WorkingOutline.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace planora;
using namespace working;

namespace {

CDRect Edge(const Outline& outline, std::size_t from, std::size_t to)
{
    return CDRect(outline[from].point, outline[to].point);
}

// The input vertices of a prepared outline: the edges between them keep their ends whatever is
// inserted.
std::vector<CDPoint> InputVertices(const Outline& outline)
{
    std::vector<CDPoint> vertices;
    vertices.reserve(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) vertices.push_back(outline[i].point);
    return vertices;
}

std::optional<std::size_t> EndAt(const Outline& outline, std::size_t first, std::size_t second, const CDPoint& p)
{
    if (outline[first].point == p) return first;
    if (outline[second].point == p) return second;
    return std::nullopt;
}

// Whether p, found on edge (ai, ai1) of a and edge (bd, bd1) of b, is a crossing of the outlines
// rather than a place where they only touch. A crossing through a vertex is found from both edges
// that meet there; the one inserted before is taken out again, so that it is inserted once.
bool AcceptCrossing(Outline& a, Outline& b, std::size_t ai, std::size_t ai1, std::size_t bd, std::size_t bd1,
                    const CDPoint& p)
{
    const std::optional<std::size_t> dupA = LastCrossingAt(a, p), dupB = LastCrossingAt(b, p);
    const std::optional<std::size_t> vA = EndAt(a, ai, ai1, p), vB = EndAt(b, bd, bd1, p);
    if (!vA && !vB) return true;

    bool accept;
    if (vA && vB) {
        // A vertex on a vertex: b crosses when its two neighbours lie on different sides of a's
        // corner.
        std::size_t prevA, nextA, prevB, nextB;
        if (!NearestDistinctNeighbours(a, *vA, prevA, nextA) || !NearestDistinctNeighbours(b, *vB, prevB, nextB))
            return false;
        const CDPoint& apex = a[*vA].point;
        const bool prevInside = InCounterClockwiseSweep(apex, a[prevA].point, a[nextA].point, b[prevB].point);
        const bool nextInside = InCounterClockwiseSweep(apex, a[prevA].point, a[nextA].point, b[nextB].point);
        accept = prevInside != nextInside;
    } else {
        // A vertex on the other outline's edge: its outline crosses when its neighbours lie on
        // both sides of that edge.
        const Outline& own = vA ? a : b;
        std::size_t prev, next;
        if (!NearestDistinctNeighbours(own, vA ? *vA : *vB, prev, next)) return false;
        const CDRect edge = vA ? Edge(b, bd, bd1) : Edge(a, ai, ai1);
        accept = OrientationSign(edge.TopLeft(), edge.BottomRight(), own[next].point) *
                     OrientationSign(edge.TopLeft(), edge.BottomRight(), own[prev].point) <
                 0;
    }
    if (accept) {
        if (dupA) a.Erase(*dupA);
        if (dupB) b.Erase(*dupB);
    }
    return accept;
}

// Inserts every crossing of the input edges of a and b into both; false when a vertex cannot be
// found again.
bool InsertCrossings(Outline& a, Outline& b)
{
    const std::vector<CDPoint> inputA = InputVertices(a), inputB = InputVertices(b);
    std::uint32_t crossing = 0;
    for (std::uint32_t i = 0; i + 1 < inputA.size(); ++i) {
        for (std::uint32_t d = 0; d + 1 < inputB.size(); ++d) {
            if (!BoxesMeet(inputA[i], inputA[i + 1], inputB[d], inputB[d + 1])) continue;
            CDPoint p;
            if (!SegmentCrossPoint(p, CDRect(inputA[i], inputA[i + 1]), CDRect(inputB[d], inputB[d + 1]))) continue;
            auto ai = a.Locate(i), ai1 = a.Locate(i + 1), bd = b.Locate(d), bd1 = b.Locate(d + 1);
            if (!ai || !ai1 || !bd || !bd1) return false;
            if (!AcceptCrossing(a, b, *ai, *ai1, *bd, *bd1, p)) continue;
            ai = a.Locate(i), ai1 = a.Locate(i + 1), bd = b.Locate(d), bd1 = b.Locate(d + 1);
            if (!ai || !ai1 || !bd || !bd1) return false;
            InsertBetween(a, *ai, *ai1, p, crossing | kCrossing);
            InsertBetween(b, *bd, *bd1, p, crossing | kCrossing);
            ++crossing;
        }
    }
    return true;
}

// The next index after p (cyclically) that is a crossing or lies elsewhere than point p.
std::optional<std::size_t> Advance(const Outline& outline, std::size_t p)
{
    const std::size_t n = outline.size();
    for (std::size_t step = 1, i = p; step < n; ++step) {
        i = i + 1 == n ? 0 : i + 1;
        if (IsCrossing(outline[i].tag) || outline[i].point != outline[p].point) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> FindTag(const Outline& outline, std::uint32_t identity)
{
    for (std::size_t i = 0; i < outline.size(); ++i)
        if ((outline[i].tag & kIdentity) == identity) return i;
    return std::nullopt;
}

enum class Traced { nothingLeft, outline };

// Traces one outline from the first unvisited crossing into traced (a single point when the walk
// cannot choose a way from it).
Traced TraceOutline(Outline& a, Outline& b, std::vector<CDPoint>& traced)
{
    traced.clear();
    std::optional<std::size_t> pA;
    for (std::size_t i = 0; i < a.size() && !pA; ++i)
        if (IsUnvisitedCrossing(a[i].tag)) pA = i;
    if (!pA) return Traced::nothingLeft;
    const std::uint32_t startTag = a[*pA].tag;
    a[*pA].tag |= kVisited;
    std::optional<std::size_t> pB;
    for (std::size_t i = 0; i < b.size() && !pB; ++i)
        if (b[i].tag == startTag) pB = i;
    if (!pB) return Traced::nothingLeft;
    b[*pB].tag |= kVisited;
    traced.push_back(a[*pA].point);

    pA = Advance(a, *pA);
    pB = Advance(b, *pB);
    if (!pA || !pB) return Traced::nothingLeft;

    // Leave the start along the outline whose way turns less than a half turn counter-clockwise
    // to the other's: the walk keeps the common area on its right.
    const CDPoint& start = traced.front();
    const CDPoint& alongA = a[*pA].point;
    const CDPoint& alongB = b[*pB].point;
    // Only a way of no length leaves no choice; ways a ten-thousandth long are ways.
    if (start.Distance(alongA) <= kTolerance || start.Distance(alongB) <= kTolerance) return Traced::outline;
    const int turn = OrientationSign(start, alongA, alongB);
    const bool followA = turn > 0 || (turn == 0 && DotSign(start, alongA, alongB) < 0);

    Outline* current = followA ? &a : &b;
    Outline* other = followA ? &b : &a;
    std::size_t p = followA ? *pA : *pB;
    // Each point of both outlines is passed at most once per direction.
    const std::size_t limit = 2 * (a.size() + b.size());
    while (traced.size() <= limit) {
        Outline& x = *current;
        bool atCrossing = false;
        while (traced.size() <= limit) {
            if (p >= x.size()) p = 1;
            traced.push_back(x[p].point);
            if (IsUnvisitedCrossing(x[p].tag)) {
                x[p].tag |= kVisited;
                atCrossing = true;
                break;
            }
            if (traced.front() == traced.back()) return Traced::outline;
            ++p;
        }
        if (!atCrossing) break;
        const std::optional<std::size_t> q = FindTag(*other, x[p].tag & kIdentity);
        if (!q) return Traced::nothingLeft;
        (*other)[*q].tag |= kVisited;
        std::swap(current, other);
        p = *q;
        if (traced.front() == traced.back()) return Traced::outline;
    }
    return Traced::nothingLeft;
}

overlay::Ring RingOf(const Outline& outline)
{
    overlay::Ring ring;
    ring.reserve(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) ring.push_back(outline[i].point);
    return ring;
}

bool AllInside(const CDPoints& points, const CDPoints& polygon)
{
    for (int i = 0; i < points.GetSize(); ++i)
        if (!polygon.RegionInsideCheck(*points.GetAt(i))) return false;
    return true;
}

}  // namespace

int CDPoints::RegionClippingPolygon(CDRegionArray& out, const CDPoints& clip) const
{
    if (out.GetSize() != 0 || GetSize() < 3 || clip.GetSize() < 3) return 0;
    Outline a = FromPoints(clip);
    Outline b = FromPoints(*this);
    a.Prepare();
    b.Prepare();
    const overlay::Ring ringA = RingOf(a), ringB = RingOf(b);
    if (overlay::OutlinesTouch(ringA, ringB)) {
        for (const overlay::Ring& ring : overlay::CommonArea(ringA, ringB)) {
            CDPoints& outline = out = CDPoints();   // filled where it is held, not copied there
            for (const CDPoint& p : ring) outline = p;
        }
        return out.GetSize() > 0;
    }
    const std::size_t sizeA = a.size(), sizeB = b.size();
    if (!InsertCrossings(a, b)) return 0;

    if (a.size() == sizeA && b.size() == sizeB) {
        const CDPoints pointsA = ToPoints(a), pointsB = ToPoints(b);
        if (AllInside(pointsB, pointsA)) {
            out = pointsB;
            return 1;
        }
        if (AllInside(pointsA, pointsB)) {
            out = pointsA;
            return 1;
        }
        return 0;
    }

    std::vector<CDPoint> traced;
    while (TraceOutline(a, b, traced) == Traced::outline) {
        if (traced.size() <= 2) continue;
        CDPoints& outline = out = CDPoints();
        for (const CDPoint& p : traced) outline = p;
    }
    return out.GetSize() > 0;
}
