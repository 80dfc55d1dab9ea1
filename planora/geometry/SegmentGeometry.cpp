/*
 * Works out angles, distances, crossings and point chains for segments held as a directed CDRect,
 * so swapping the two corners turns the signs of the side and offset results round. Nothing is
 * kept between calls: results return by value, through a reference, or by assigning points to a
 * list, which appends them. Crossings come in layers: LineCrossPoint solves for the infinite
 * lines, then SegmentCrossPoint keeps the point only if both segments' boxes hold it.
 * ClipLineToRect instead moves the ends step by step, guided by the codes from CodeOf. Near-axis
 * and parallel cases are settled by tolerance before the divisions they would upset.
 */
#include "SegmentGeometry.h"

#include "DAngle.h"
#include "DCircle.h"
#include "DLine.h"
#include "DPoint.h"
#include "DPoints.h"
#include "DRect.h"
#include "PlanoraMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace planora;

double DirectionAngle(double dy, double dx)
{
    // A leftward vector with a tiny negative dy stays at pi here, where atan2 would jump to nearly
    // -pi. A zero vector gives 0.
    if (std::fabs(dy) < kTolerance) return dx >= 0 ? 0.0 : kPi;
    if (std::fabs(dx) < kTolerance) return dy >= 0 ? kHalfPi : -kHalfPi;
    return std::atan2(dy, dx);
}

int SamePoint(const CDPoint& a, const CDPoint& b)
{
    // Each axis is compared on its own, and the relation does not chain: x values 0, 0.8e-8 and
    // 1.6e-8 agree as neighbours, but the outer two do not.
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

double SideOfLine(const CDRect& segment, const CDPoint& p)
{
    // This is twice the signed area of the triangle, so it grows with the segment's length: for
    // (0, 0)-(10, 0) and p = (3, 2) it is 20, though p is 2 away.
    return (segment.right - segment.left) * (p.y - segment.top) - (segment.bottom - segment.top) * (p.x - segment.left);
}

double OffsetFromLine(const CDRect& segment, const CDPoint& p)
{
    const double a = DirectionAngle(segment.bottom - segment.top, segment.right - segment.left);
    // Turning the plane by -a lays the segment along x, and the turned y is the offset. For (0,
    // 0)-(0, 5) and p = (2, 1), a is half pi and the result is -2, on the right.
    return std::sin(-a) * (p.x - segment.left) + std::cos(-a) * (p.y - segment.top);
}

CDPoint FootOnLine(const CDRect& segment, const CDPoint& p)
{
    if (std::fabs(segment.top - segment.bottom) < kTolerance) return CDPoint(p.x, segment.top);
    if (std::fabs(segment.left - segment.right) < kTolerance) return CDPoint(segment.left, p.y);
    const double phi = DirectionAngle(segment.bottom - segment.top, segment.right - segment.left);
    // d is the signed distance along the line from the first corner; it is not limited to the
    // segment, so the foot may lie beyond either end.
    const double d = std::cos(phi) * (p.x - segment.left) + std::sin(phi) * (p.y - segment.top);
    return CDPoint(segment.left + d * std::cos(phi), segment.top + d * std::sin(phi));
}

int LineCrossPoint(CDPoint& out, const CDRect& a, const CDRect& b)
{
    // Relative to the midpoint of a, which keeps the products small.
    const CDPoint m = a.CenterPoint();
    const double a1 = a.left - m.x, b1 = a.top - m.y, a2 = a.right - m.x, b2 = a.bottom - m.y;
    const double c1 = b.left - m.x, d1 = b.top - m.y, c2 = b.right - m.x, d2 = b.bottom - m.y;
    // The determinant is the two lengths times the sine of the angle between them, up to sign, so
    // a segment of no length also ends here as parallel. For (0, 0)-(4, 0) and (1, -1)-(1, 1) it
    // is -8, and the crossing comes out as (1, 0).
    const double det = (d2 - d1) * (a1 - a2) - (c1 - c2) * (b2 - b1);
    if (std::fabs(det) < kTolerance) return 0;
    out.x = ((c1 - c2) * (a2 * b1 - a1 * b2) - (c2 * d1 - d2 * c1) * (a1 - a2)) / det + m.x;
    out.y = ((c2 * d1 - d2 * c1) * (b2 - b1) - (d2 - d1) * (a2 * b1 - a1 * b2)) / det + m.y;
    return 1;
}

namespace {

bool InWidenedBox(const CDRect& segment, const CDPoint& p)
{
    // A box test is enough because p already lies on the segment's line; min and max allow the
    // corners in either order.
    return std::min(segment.left, segment.right) - kTolerance <= p.x &&
           p.x <= std::max(segment.left, segment.right) + kTolerance &&
           std::min(segment.top, segment.bottom) - kTolerance <= p.y &&
           p.y <= std::max(segment.top, segment.bottom) + kTolerance;
}

}  // namespace

int BoxesMeet(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1)
{
    // One tolerance for each box, matching InWidenedBox, so that this quick test does not reject a
    // pair whose crossing point SegmentCrossPoint would accept.
    const double margin = 2 * kTolerance;
    return std::min(a0.x, a1.x) <= std::max(b0.x, b1.x) + margin && std::min(b0.x, b1.x) <= std::max(a0.x, a1.x) + margin &&
           std::min(a0.y, a1.y) <= std::max(b0.y, b1.y) + margin && std::min(b0.y, b1.y) <= std::max(a0.y, a1.y) + margin;
}

int SegmentCrossPoint(CDPoint& out, const CDRect& a, const CDRect& b)
{
    if (!LineCrossPoint(out, a, b)) return 0;
    if (InWidenedBox(a, out) && InWidenedBox(b, out)) return 1;
    out = CDPoint(0, 0);
    return 0;
}

namespace {

// One bit per side, so a corner region carries two, such as 3 for left and below. A bit shared by
// both ends means the whole segment lies beyond that edge.
enum OutCode { kLeft = 1, kBelow = 2, kRight = 4, kAbove = 8 };

int CodeOf(const CDRect& window, double x, double y)
{
    int code = 0;
    if (x < window.left - kTolerance)
        code |= kLeft;
    else if (x > window.right + kTolerance)
        code |= kRight;
    // Top is the low y edge here, so below means a y less than window.top. The window must have
    // left <= right and top <= bottom.
    if (y < window.top - kTolerance)
        code |= kBelow;
    else if (y > window.bottom + kTolerance)
        code |= kAbove;
    return code;
}

}  // namespace

int ClipLineToRect(const CDRect& window, CDRect& segment)
{
    // The work is done on copies, and segment is written only once both ends have code 0, so every
    // return of 0 leaves it as it was.
    double x0 = segment.left, y0 = segment.top, x1 = segment.right, y1 = segment.bottom;
    int c0 = CodeOf(window, x0, y0), c1 = CodeOf(window, x1, y1);
    if (c0 == 0 && c1 == 0) return 1;
    if (c0 & c1) return 0;
    // Each pass puts one end on a window edge; a few passes settle any segment.
    for (int pass = 0; pass < 8; ++pass) {
        const bool moveStart = c0 != 0;
        const int c = moveStart ? c0 : c1;
        double x = moveStart ? x0 : x1;
        double y = moveStart ? y0 : y1;
        // The two near-axis branches keep the slope divisions further down from dividing by almost
        // nothing. They compare with the exact edges, not the widened ones, and move one end per
        // pass.
        if (std::fabs(x0 - x1) < kTolerance) {
            // Nearly vertical: the ordinates decide; an end outside only in x goes to the edge.
            if (y1 < window.top)
                y1 = window.top, x1 = x0;
            else if (y0 < window.top)
                y0 = window.top;
            else if (y1 > window.bottom)
                y1 = window.bottom, x1 = x0;
            else if (y0 > window.bottom)
                y0 = window.bottom;
            else
                (moveStart ? x0 : x1) = (c & kLeft) ? window.left : window.right;
        } else if (std::fabs(y0 - y1) < kTolerance) {
            if (x1 < window.left)
                x1 = window.left, y1 = y0;
            else if (x0 < window.left)
                x0 = window.left;
            else if (x1 > window.right)
                x1 = window.right, y1 = y0;
            else if (x0 > window.right)
                x0 = window.right;
            else
                (moveStart ? y0 : y1) = (c & kBelow) ? window.top : window.bottom;
        } else {
            // An end outside on two sides goes to the x edge first, and a later pass handles y.
            // With a window from 0 to 10 both ways, (-5, 0)-(5, 10) has its start moved to (0, 5).
            if (c & kLeft) {
                y = y0 + (window.left - x0) * (y1 - y0) / (x1 - x0);
                x = window.left;
            } else if (c & kRight) {
                y = y0 + (y1 - y0) * (window.right - x0) / (x1 - x0);
                x = window.right;
            } else if (c & kBelow) {
                x = x0 + (window.top - y0) * (x1 - x0) / (y1 - y0);
                y = window.top;
            } else {
                x = x0 + (x1 - x0) * (window.bottom - y0) / (y1 - y0);
                y = window.bottom;
            }
            (moveStart ? x0 : x1) = x;
            (moveStart ? y0 : y1) = y;
        }
        c0 = CodeOf(window, x0, y0);
        c1 = CodeOf(window, x1, y1);
        if (c0 == 0 && c1 == 0) {
            segment.SetRect(x0, y0, x1, y1);
            return 1;
        }
        // A segment that passes a corner shows itself only after a move: in the same window, (-5,
        // 8)-(8, 21) starts with codes 1 and 8, then its start becomes (0, 13) and both ends are
        // above.
        if (c0 & c1) return 0;
    }
    return 0;
}

int LineCircleCrossPoints(CDPoints& list, const CDRect& segment, const CDCircle& circle)
{
    const double x1 = segment.left, y1 = segment.top;
    double dx = segment.right - x1, dy = segment.bottom - y1;
    const double cx = circle.center.x, cy = circle.center.y, r = circle.radius;
    if (std::fabs(dx) < kTolerance && std::fabs(dy) < kTolerance) return 0;

    CDPoint candidates[2];
    int count = 0;
    if (std::fabs(dx) < kTolerance || std::fabs(dy) < kTolerance) {
        // Along one axis: x = x1 for a vertical segment, y = y1 for a horizontal one.
        const bool vertical = std::fabs(dx) < kTolerance;
        const double off = vertical ? x1 - cx : y1 - cy;
        const double v = r * r - off * off;
        if (v < 0 && std::fabs(v) >= kTolerance) return 0;
        const double h = v < 0 ? 0.0 : std::sqrt(v);
        candidates[0] = vertical ? CDPoint(x1, cy + h) : CDPoint(cx + h, y1);
        candidates[1] = vertical ? CDPoint(x1, cy - h) : CDPoint(cx - h, y1);
        count = h == 0 ? 1 : 2;
    } else {
        // Work with the shallower of the two axes as x.
        const bool swapped = std::fabs(dy) > std::fabs(dx);
        double sx = x1, sy = y1, ccx = cx, ccy = cy;
        if (swapped) {
            std::swap(sx, sy);
            std::swap(dx, dy);
            std::swap(ccx, ccy);
        }
        const double m = dy / dx;
        const double a = sy - m * sx;
        // The foot of the perpendicular from the centre on the line y = a + m x. After the swap
        // |m| is at most 1, and it is not 0 because the near-axis case was taken above, so 1 / m
        // exists.
        const double fx = ((1 / m) * ccx + ccy - a) / (m + 1 / m);
        const double fy = a + m * fx;
        const double d = std::sqrt((fx - ccx) * (fx - ccx) + (fy - ccy) * (fy - ccy));
        // Close to tangency the foot itself is the only candidate, rather than two points that
        // almost coincide.
        if (std::fabs(d - r) < 5e-6 || std::fabs(r * r - d * d) < kTolerance) {
            candidates[0] = CDPoint(fx, fy);
            count = 1;
        } else {
            if (r * r - d * d < 0) return 0;
            double k = dx * dx / (dx * dx + dy * dy);
            if (k < kTolerance) k = 0;
            // q and w are the x and y parts of half the chord: with dx = 4, dy = 3 and a half
            // chord of 5, k is 0.64, q is 4 and w is 3. The sign of m then decides how they pair
            // up.
            const double q = std::sqrt(k * (r * r - d * d));
            const double w = std::sqrt((1 - k) * (r * r - d * d));
            candidates[0] = m >= 0 ? CDPoint(fx - q, fy - w) : CDPoint(fx - q, fy + w);
            candidates[1] = m >= 0 ? CDPoint(fx + q, fy + w) : CDPoint(fx + q, fy - w);
            count = 2;
        }
        if (swapped)
            for (CDPoint& p : candidates) std::swap(p.x, p.y);
    }

    // The candidates belong to the infinite line, so each is tested against the segment. They are
    // appended in candidate order, which need not run from the segment's start to its end.
    const CDLine line(segment.TopLeft(), segment.BottomRight());
    int appended = 0;
    for (int i = 0; i < count; ++i) {
        if (line.IsOnSegment(candidates[i])) {
            list = candidates[i];
            ++appended;
        }
    }
    return appended;
}

int CirclePoints(CDPoints& list, const CDPoint& centre, double radius, double tolerance)
{
    if (radius <= 0) return 0;
    // The limits apply before the halving. Tolerance 0.1 on radius 10 gives 0.01, within them, so
    // the step is 0.005.
    const double step = std::max(std::min(tolerance / radius, 0.19634954084936188), 0.008726646259971639) / 2;
    for (double a = 0; a < kTwoPi; a += step) list = CDPoint(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    // Written without sine or cosine of a summed angle, so the closing point equals the first one
    // exactly.
    list = CDPoint(centre.x + radius, centre.y);
    return 1;
}

// The end comes before the start in the parameter list, though the points run from start to end.
int ArcPoints(CDPoints& list, const CDPoint& centre, const CDPoint& end, const CDPoint& start, double radius,
              double tolerance)
{
    if (radius <= 0) return 0;
    double endAngle = CDAngle(DirectionAngle(end.y - centre.y, end.x - centre.x)).Within2PI().value;
    const double startAngle = CDAngle(DirectionAngle(start.y - centre.y, start.x - centre.x)).Within2PI().value;
    // The difference is taken before the end is raised by a turn, so close ends pass only when the
    // end angle is at least pi larger, as from 0.001 to 6.28 on radius 1.
    if (std::fabs(end.x - start.x) < 0.01 && std::fabs(end.y - start.y) < 0.01 && endAngle - startAngle < kPi) return 0;
    if (endAngle < startAngle) endAngle += kTwoPi;
    const double sweep = endAngle - startAngle;
    // This gives about 36 to 360 steps. For tolerance 0.1, radius 10 and a quarter turn the step
    // is 0.01, some 157 steps.
    double step = std::max(std::min(tolerance / radius, sweep * 0.027777777777777776), sweep * 0.002777777777777778);
    if (sweep < 0.001) step = sweep;
    auto pointAt = [&](double a) { return CDPoint(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)); };
    if (step > 0)
        for (double a = startAngle; a < endAngle; a += step) list = pointAt(a);
    // Computed from endAngle itself, so rounding in the summed steps does not shift the last
    // point.
    list = pointAt(endAngle);
    return 1;
}

void NormalizeAngle(CDAngle& angle)
{
    // Whole turns at once, as many as turn by turn would take, so that far-off values end too.
    double v = angle.value;
    // For -7 the ceiling is 2, giving about 5.57; exactly -2 pi becomes 0.
    if (v < 0) v += kTwoPi * std::ceil(-v / kTwoPi);
    // The ceiling less one leaves 2 pi as 2 pi instead of folding it to 0, which lets a full turn
    // keep its end angle.
    if (v > kTwoPi) v -= kTwoPi * (std::ceil(v / kTwoPi) - 1);
    if (v < 0 || v > kTwoPi) {
        // Rounding left a huge value out of range.
        v = std::fmod(v, kTwoPi);
        if (v < 0) v += kTwoPi;
    }
    angle.value = v;
}

void NormalizeArcAngles(CDAngle& start, CDAngle& end)
{
    NormalizeAngle(start);
    NormalizeAngle(end);
    // Equal angles become a whole turn: 0 and 0 turn into 0 and 2 pi. A start of 3 pi / 2 with an
    // end of pi / 2 becomes -pi / 2, a sweep of pi, so the start may leave the normal range.
    if (end.value - start.value >= kTolerance) return;
    if (start.value != 0)
        start.value -= kTwoPi;
    else
        end.value += kTwoPi;
}

int SameValues(const double* a, const double* b, int count)
{
    // No tolerance applies, unlike in SamePoint. A NaN compares neither way and so passes as
    // equal, and a count of 0 gives 1.
    for (int i = 0; i < count; ++i)
        if (a[i] < b[i] || a[i] > b[i]) return 0;
    return 1;
}
