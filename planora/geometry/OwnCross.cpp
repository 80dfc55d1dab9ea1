// CDPoints::OwnCross: splits an outline that crosses or touches itself into simple closed
// outlines. Every proper self-crossing is inserted as a vertex, every place the outline passes
// twice becomes a junction, and loops are traced over the outline's edges, turning at each
// junction to the most outward (or most inward) way on, as the side of the first edge that lies
// inside the outline says.
#include "DCircle.h"
#include "DPoints.h"
#include "DRects.h"
#include "ExactSign.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"
#include "WorkingOutline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace planora;
using namespace working;

namespace {

CDRect Edge(const Outline& outline, std::size_t from, std::size_t to)
{
    return CDRect(outline[from].point, outline[to].point);
}

std::optional<std::size_t> EndAt(const Outline& outline, std::size_t first, std::size_t second, const CDPoint& p)
{
    if (outline[first].point == p) return first;
    if (outline[second].point == p) return second;
    return std::nullopt;
}

bool OnBothSides(const CDRect& line, const CDPoint& one, const CDPoint& other)
{
    return OrientationSign(line.TopLeft(), line.BottomRight(), one) *
               OrientationSign(line.TopLeft(), line.BottomRight(), other) <
           0;
}

// Whether p, found on edge (a, b) and edge (c, d) of the outline, is inserted as a crossing: only
// crossings inside both edges are. Where the outline only touches itself at a vertex, a crossing
// inserted at the same place before is taken out again.
bool AcceptSelfCrossing(Outline& w, std::size_t a, std::size_t b, std::size_t c, std::size_t d, const CDPoint& p)
{
    const std::optional<std::size_t> dup = LastCrossingAt(w, p);
    const std::optional<std::size_t> r = EndAt(w, a, b, p), s = EndAt(w, c, d, p);
    if (!r && !s) return true;
    if (r && s) {
        std::size_t prevR, nextR, prevS, nextS;
        if (!NearestDistinctNeighbours(w, *r, prevR, nextR) || !NearestDistinctNeighbours(w, *s, prevS, nextS))
            return false;
        const CDRect toS(w[prevS].point, w[*s].point), fromS(w[nextS].point, w[*s].point);
        if (OnBothSides(toS, w[nextR].point, w[prevR].point) || OnBothSides(fromS, w[nextR].point, w[prevR].point))
            return false;
    } else {
        std::size_t prev, next;
        if (!NearestDistinctNeighbours(w, r ? *r : *s, prev, next)) return false;
        if (OnBothSides(r ? Edge(w, c, d) : Edge(w, a, b), w[next].point, w[prev].point)) return false;
    }
    if (dup) w.Erase(*dup);
    return false;
}

// Inserts the proper self-crossings into both edges they lie on; false when a vertex cannot be
// found again.
bool InsertSelfCrossings(Outline& w)
{
    // The edges run between the input vertices, whatever is inserted.
    std::vector<CDPoint> input;
    for (std::size_t k = 0; k < w.size(); ++k) input.push_back(w[k].point);
    std::uint32_t crossing = 0;
    for (std::uint32_t p = 0; p + 2 < input.size(); ++p) {
        const CDRect edgeP(input[p], input[p + 1]);
        const double loX = std::min(edgeP.left, edgeP.right) - 2 * kTolerance;
        const double hiX = std::max(edgeP.left, edgeP.right) + 2 * kTolerance;
        const double loY = std::min(edgeP.top, edgeP.bottom) - 2 * kTolerance;
        const double hiY = std::max(edgeP.top, edgeP.bottom) + 2 * kTolerance;
        for (std::uint32_t i = p + 1; i + 1 < input.size(); ++i) {
            const CDPoint& c0 = input[i];
            const CDPoint& c1 = input[i + 1];
            // Edges whose boxes do not meet have no crossing.
            if (std::max(c0.x, c1.x) < loX || std::min(c0.x, c1.x) > hiX || std::max(c0.y, c1.y) < loY ||
                std::min(c0.y, c1.y) > hiY)
                continue;
            CDPoint cross;
            if (!SegmentCrossPoint(cross, edgeP, CDRect(c0, c1))) continue;
            const auto a = w.Locate(p), b = w.Locate(p + 1), c = w.Locate(i), d = w.Locate(i + 1);
            if (!a || !b || !c || !d) return false;
            if (!AcceptSelfCrossing(w, *a, *b, *c, *d, cross)) continue;
            // Edge i lies behind edge p: inserting into it first leaves edge p's indexes as they are.
            InsertBetween(w, *c, *d, cross, crossing | kCrossing);
            InsertBetween(w, *a, *b, cross, crossing | kCrossing);
            ++crossing;
        }
    }
    return true;
}

// Tags every point the outline passes more than once (its last point, the repeat of the first,
// aside) as a junction.
void MarkJunctions(Outline& w)
{
    const std::size_t n = w.size();
    if (n < 3) return;
    std::uint32_t junction = 0;
    for (std::size_t f = 0; f + 2 < n; ++f) {
        bool found = false;
        for (std::size_t i = f + 1; i + 1 < n; ++i) {
            if (!SamePoint(w[f].point, w[i].point)) continue;
            w[i].tag = w[f].tag = junction | kCrossing;
            found = true;
        }
        if (found) ++junction;
    }
}

struct SegmentEnd {
    CDPoint point;
    std::uint32_t tag = 0;
};

struct Segment {
    SegmentEnd start;
    SegmentEnd finish;
    bool Used() const { return (start.tag & kVisited) != 0; }
};

// 1 when the area on the left of the segment lies inside the outline, 0 when on the right or when
// the probes beside the segment's midpoint cannot tell.
int InsideOnTheLeft(const CDPoints& outline, const Segment& segment)
{
    const CDPoint& a = segment.start.point;
    const CDPoint& b = segment.finish.point;
    const CDPoint m = a.Center(b);
    const CDRect probeLine(m.x + a.y - b.y, m.y + b.x - a.x, m.x + b.y - a.y, m.y + a.x - b.x);
    const double limit = 0.01 * a.Distance(b);
    CDPoints probes;
    for (double radius = 0.001;; radius *= 10) {
        if (LineCircleCrossPoints(probes, probeLine, CDCircle(m, radius)) && probes.GetSize() == 2) break;
        if (!(radius <= limit) || !std::isfinite(radius)) return 0;
    }
    const int in0 = outline.RegionInsideCheck(*probes.GetAt(0)), in1 = outline.RegionInsideCheck(*probes.GetAt(1));
    const CDRect ab(a, b);
    const bool left0 = OffsetFromLine(ab, *probes.GetAt(0)) >= 0, left1 = OffsetFromLine(ab, *probes.GetAt(1)) >= 0;
    if (left0 == left1 || in0 == in1) return 0;
    return left0 ? in0 : in1;
}

// Traces one loop from segment first into loop; true when every segment is used afterwards.
bool TraceLoop(const CDPoints& outline, std::vector<Segment>& segments, std::size_t first, std::vector<Segment>& loop)
{
    const int side = InsideOnTheLeft(outline, segments[first]);
    const std::size_t count = segments.size();
    std::uint32_t junction = 0;
    std::size_t e = first;
    bool forward = true;
    SegmentEnd reachedFrom, reachedAt;
    for (std::size_t pass = 0; pass < 2 * count; ++pass) {
        if (junction != 0) {
            // Turn at the junction to the outermost (side 1) or innermost (side 0) way on.
            const CDPoint& p = reachedAt.point;
            const double base = DirectionAngle(reachedFrom.point.y - p.y, reachedFrom.point.x - p.x);
            double best = base;
            for (std::size_t k = 0; k < count; ++k) {
                const Segment& candidate = segments[k];
                if (candidate.start.tag != junction && candidate.finish.tag != junction) continue;
                const bool leavesByStart = SamePoint(candidate.start.point, p) != 0;
                const CDPoint& far = leavesByStart ? candidate.finish.point : candidate.start.point;
                double angle = DirectionAngle(far.y - p.y, far.x - p.x);
                if (side == 1) {
                    if (angle < base) angle += kTwoPi * std::ceil((base - angle) / kTwoPi);
                    if (angle > best) best = angle, e = k, forward = leavesByStart;
                } else {
                    if (angle > base) angle -= kTwoPi * std::ceil((angle - base) / kTwoPi);
                    if (angle < best) best = angle, e = k, forward = leavesByStart;
                }
            }
            junction = 0;
            continue;
        }
        Segment& s = segments[e];
        const SegmentEnd& leading = forward ? s.finish : s.start;
        const SegmentEnd& trailing = forward ? s.start : s.finish;
        if (!s.Used()) {
            loop.push_back(s);
            s.start.tag |= kVisited;
            s.finish.tag |= kVisited;
            if (loop.size() >= 3 && (segments[first].start.tag & kIdentity) == (leading.tag & kIdentity)) break;
        }
        if (IsCrossing(leading.tag)) {
            junction = leading.tag & kIdentity;
            reachedFrom = trailing;
            reachedAt = leading;
            continue;
        }
        if (forward)
            e = e + 1 == count ? 0 : e + 1;
        else
            e = e == 0 ? count - 1 : e - 1;
        if (e == first) break;
    }
    for (const Segment& s : segments)
        if (!s.Used()) return false;
    return true;
}

// The loop's points: each segment gives the end it was entered by.
CDPoints LoopOutline(const std::vector<Segment>& loop)
{
    CDPoints points;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Segment& s = loop[i];
        const Segment& next = loop[i + 1 == loop.size() ? 0 : i + 1];
        const bool ranForward = SamePoint(s.finish.point, next.start.point) || SamePoint(s.finish.point, next.finish.point);
        points = ranForward ? s.start.point : s.finish.point;
    }
    return points;
}

// Closed, clockwise, without two consecutive points that are the same point.
void Normalise(CDPoints& points)
{
    if (points.GetSize() > 0 && *points.GetAt(0) != *points.GetAt(points.GetSize() - 1)) points = CDPoint(*points.GetAt(0));
    if (!points.StokesArea()) {
        for (int i = 0, j = points.GetSize() - 1; i < j; ++i, --j) std::swap(*points.GetAt(i), *points.GetAt(j));
    }
    Outline outline = FromPoints(points);
    outline.DropRepeatedPoints();
    points = ToPoints(outline);
}

}  // namespace

int CDPoints::OwnCross(CDRegionArray& out, unsigned char& flag) const
{
    if (GetSize() == 0) return 1;
    Outline w = FromPoints(*this);
    w.Prepare();
    if (InsertSelfCrossings(w)) {
        w.Prepare();
        MarkJunctions(w);
    }
    std::vector<Segment> segments;
    for (std::size_t k = 0; k + 1 < w.size(); ++k)
        segments.push_back({{w[k].point, w[k].tag}, {w[k + 1].point, w[k + 1].tag}});
    if (segments.empty()) {
        out.RemoveAll();
        out = *this;
        return 1;
    }
    for (;;) {
        std::size_t first = 0;
        while (first < segments.size() && segments[first].Used()) ++first;
        if (first == segments.size()) break;
        std::vector<Segment> loop;
        const bool allUsed = TraceLoop(*this, segments, first, loop);
        CDPoints outline = LoopOutline(loop);
        Normalise(outline);
        out = outline;
        if (allUsed) break;
    }
    return 1;
}
