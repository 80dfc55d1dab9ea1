/*
 * Computes where segments meet lines, circles and arcs, mostly through a parameter that is 0 at a
 * segment's first corner and 1 at its second. ProjectPointOnLine builds on CrossSegments, and
 * CrossLineArc on CrossLineCircle, reading the return code or the candidate count of the routine
 * below it. Results for circles and arcs are appended to the caller's list, so the indexes used
 * here start from its size on entry.
 */
#include "CrossPoints.h"

#include "DAngle.h"
#include "DArc.h"
#include "DCircle.h"
#include "DLine.h"
#include "DPoints.h"
#include "DRect.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace planora;

namespace {

// The slack applies to the parameter and so grows with the segment: on one 1000 units long it
// admits points 0.001 beyond an end.
constexpr double kSegmentSlack = 1e-6;

bool OnSegmentParameter(double s) { return s >= -kSegmentSlack && s <= 1.000001; }

}  // namespace

int CrossSegments(const CDRect& p, const CDRect& q, CDPoint& out)
{
    const CDPoint ps = p.TopLeft(), pe = p.BottomRight(), qs = q.TopLeft(), qe = q.BottomRight();
    if ((ps == qs && pe == qe) || (ps == qe && pe == qs)) return -1;
    // Tested before the parallel check, so two segments in line that share one end still meet
    // there.
    if (ps == qs || ps == qe) {
        out = ps;
        return 0;
    }
    if (pe == qs || pe == qe) {
        out = pe;
        return 0;
    }
    if (ps == pe || qs == qe) return -1;
    // Segments running in opposite directions are parallel too, so a difference near pi counts
    // like one near 0.
    double difference = std::fabs(double(CDLine(ps, pe).CalcLineAngle()) - double(CDLine(qs, qe).CalcLineAngle()));
    while (difference > kPi) difference -= kPi;
    if (std::fabs(difference) < kTolerance || std::fabs(difference - kPi) < kTolerance) return -1;
    const CDPoint d = pe - ps, w = qs - ps, e = qs - qe;
    const double den = e.y * d.x - d.y * e.x;
    if (std::fabs(den) < kTolerance) return -1;
    // Solves ps + d * t = qs + (qe - qs) * u. For p from (0,0) to (10,0) and q from (4,-2) to
    // (4,2), den is -40, t is 0.4 and u is 0.5, which gives (4,0).
    const double t = (w.x * e.y - w.y * e.x) / den;
    const double u = (w.y * d.x - w.x * d.y) / den;
    out = ps + d * t;
    int bits = 0;
    if (t < -kSegmentSlack || t > 1 + kSegmentSlack) bits |= 2;
    if (u < -kSegmentSlack || u > 1 + kSegmentSlack) bits |= 1;
    // Outside q alone gives -2, outside p alone -3, both -4; out holds the crossing of the lines
    // in each case.
    return bits == 0 ? 0 : -1 - bits;
}

int ProjectPointOnLine(const CDPoint& s, const CDRect& p, CDPoint& out)
{
    const CDPoint ps = p.TopLeft(), pe = p.BottomRight();
    if (ps == pe) {
        out = ps;
        return 2;
    }
    // A helper segment centred on s, at right angles to p and twice its length. The foot may lie
    // beyond its ends, so -2 below still counts as within p.
    const CDRect perpendicular(s.x + (ps.y - pe.y), s.y + (pe.x - ps.x), s.x + (pe.y - ps.y), s.y + (ps.x - pe.x));
    out = s;
    switch (CrossSegments(p, perpendicular, out)) {
    case 0:
    case -2: return 0;
    case -3:
    case -4: return 1;
    default: return -1;
    }
}

int CrossLineCircle(const CDRect& segment, const CDCircle& circle, CDPoints& list, int& candidates)
{
    const CDPoint p0 = segment.TopLeft();
    const CDPoint d = segment.BottomRight() - p0, w = p0 - circle.center;
    const double a = d.x * d.x + d.y * d.y;
    // b is half the usual linear term with its sign turned, so the roots are (b ± root) / a. A
    // segment from (0,0) to (10,0) and a circle of radius 3 about (5,0) give a 100, b 50, c 16,
    // root 30, and parameters 0.8 and 0.2.
    const double b = -(d.x * w.x + d.y * w.y);
    const double c = w.x * w.x + w.y * w.y - circle.radius * circle.radius;
    const double disc = b * b - c * a;
    candidates = 0;
    if (a < kTolerance) {
        candidates = 1;
        if (std::fabs(c) >= kSegmentSlack) return 0;
        list = p0;
        return 1;
    }
    if (std::fabs(disc) < kSegmentSlack) {
        const double s = b / a;
        list = p0 + d * s;
        candidates = 1;
        return OnSegmentParameter(s) ? 1 : 0;
    }
    if (disc <= 0) return 0;
    const double root = std::sqrt(std::fabs(disc));
    const double s1 = (b + root) / a, s2 = (b - root) / a;
    // The list may already hold points, so the swap below must address only the new pair.
    const int first = list.GetSize();
    list = p0 + d * s1;
    list = p0 + d * s2;
    candidates = 2;
    const bool in1 = OnSegmentParameter(s1), in2 = OnSegmentParameter(s2);
    if (!in1 && in2) SwapPoints(*list.GetAt(first), *list.GetAt(first + 1));
    return int(in1) + int(in2);
}

int CrossLineArc(const CDRect& segment, const CDArc& arc, CDPoints& list, int& candidates)
{
    const int first = list.GetSize();
    if (CrossLineCircle(segment, CDCircle(arc.center, arc.radius), list, candidates) == 0) {
        // Only the appended candidates are tested below; a miss may still touch an end of the arc.
        list.SetSize(first);
        const CDPoint start = segment.TopLeft(), end = segment.BottomRight();
        auto nearEnd = [&](const CDPoint& p) {
            return p.Distance(arc.start) < kSegmentSlack || p.Distance(arc.end) < kSegmentSlack;
        };
        if (nearEnd(start)) list = start;
        else if (nearEnd(end)) list = end;
        else return 0;
        candidates = 1;
    }
    if (candidates == 1) return OnArcSide(arc, *list.GetAt(first));
    const bool on1 = OnArcSide(arc, *list.GetAt(first)), on2 = OnArcSide(arc, *list.GetAt(first + 1));
    if (on1 && on2) return 2;
    if (on2) SwapPoints(*list.GetAt(first), *list.GetAt(first + 1));
    return on1 || on2 ? 1 : 0;
}

int IsWithinSegment(const CDRect& segment, const CDPoint& x)
{
    const CDPoint start = segment.TopLeft(), end = segment.BottomRight();
    auto squared = [](const CDPoint& a, const CDPoint& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
    const double a = squared(start, x), b = squared(end, x), l = squared(start, end);
    if (a < kTolerance || b < kTolerance) return 1;
    // On the line, x lies between the ends when neither is farther from it than the segment is
    // long. For ends 0 and 10, x at 4 gives 16 and 36 against 100; x at 12 gives 144 and fails.
    return l >= std::max(a, b) ? 1 : 0;
}

int IsLeftwardAngle(double angle)
{
    // Moving both limits by half a degree makes an angle of 90 degrees give 0 and one of 270 give
    // 1, even with slight rounding.
    return angle > (90 + 0.5) * kDegToRad && angle <= (270 + 0.5) * kDegToRad;
}

void SwapPoints(CDPoint& a, CDPoint& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

int OnArcSide(const CDArc& arc, const CDPoint& p)
{
    // This decides only for points already on the arc's circle. For a quarter arc from (1,0) to
    // (0,1), the chord runs from (0,1) to (1,0) and the arc bulges to its left.
    return SideOfLine(CDRect(arc.end, arc.start), p) >= 0;
}
