// Points of the display side, distances and directions, and lines compared, crossed and merged.
#include "2D/Geo2d.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "Geo2dAxisLine.h"

#include <cmath>
#include <initializer_list>

namespace {

struct Line {
    // Start x, y, z, then end x, y, z, the order in which the kit's line calls receive them.
    double v[6];
};

Line LineOf(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return Line {{a.x, a.y, a.z, b.x, b.y, b.z}};
}

// Points of two segments whose four ends lie on one axis line (axis 0 or 1, else -1) are collinear without a
// test, and most of them on or off a segment without the kit.
int Collinear(const Geo2dPoint& a1, const Geo2dPoint& a2, const Geo2dPoint& p, int axis)
{
    // The axis passed in covers all four segment ends; without one, these three points may still
    // share an axis line and spare the kit call.
    if (axis >= 0 || Geo2dAxisOfPoints({&a1, &a2, &p}) >= 0) return 1;
    const double a[3] = {a1.x, a1.y, a1.z};
    const double b[3] = {a2.x, a2.y, a2.z};
    const double q[3] = {p.x, p.y, p.z};
    const int collinear = clIsLine(a, b, q);
    return Geo2dTakeKitError() ? 0 : collinear;
}

int OnSegment(const Geo2dPoint& p, const Geo2dPoint& a, const Geo2dPoint& b, int axis)
{
    // A negative answer means the axis test could not decide, and the general test below takes
    // over.
    if (axis >= 0)
        if (const int on = Geo2dAxisOnSegment(p, a, b, axis); on >= 0) return on;
    return Geo2dOnSegment(p, a, b);
}

// The end of the pair nearer to the point (the second when both are as near).
Geo2dPoint& NearerEnd(Geo2dPoint pair[2], const Geo2dPoint& point)
{
    // The reference points into the caller's array, so assigning to the result replaces that end.
    // Squared distances order the ends just as distances would.
    return Geo2dSquaredDistance(&pair[0], &point) < Geo2dSquaredDistance(&pair[1], &point) ? pair[0] : pair[1];
}

}  // namespace

void Geo2dMakePoint(Geo2dPoint& point, double x, double y, double z)
{
    point = Geo2dPoint {x, y, z};
}

void Geo2dMakePointZ0(Geo2dPoint& point, double x, double y)
{
    point = Geo2dPoint {x, y, 0.0};
}

void Geo2dFromDisplayPoint(Geo2dPoint& point, const CDR2D_DisplayPoint& display)
{
    point = Geo2dPoint {display.GetX(), display.GetY(), 0.0};
}

void Geo2dMakeMatrix(const Geo2dPoint& origin, const Geo2dVector& x, const Geo2dVector& y, const Geo2dVector& z,
                     Geo2dMatrix* pMatrix, Geo2dMatrix* pInverse)
{
    const double o[3] = {origin.x, origin.y, origin.z};
    const double ax[3] = {x.x, x.y, x.z};
    const double ay[3] = {y.x, y.y, y.z};
    const double az[3] = {z.x, z.y, z.z};
    // Each pointer is tested before its m is reached, so a caller can pass null for the matrix it
    // does not want. A kit error is taken and dropped, which leaves the caller no sign of it.
    clMakeMatrix(o, ax, ay, az, pMatrix ? pMatrix->m : nullptr, pInverse ? pInverse->m : nullptr);
    Geo2dTakeKitError();
}

// Works in the plane z = 0 and drops the z of the result. The input is read in full before pOut is
// set, so both may be the same point.
void Geo2dTransformDisplayPoint(const Geo2dMatrix& matrix, const CDR2D_DisplayPoint& in, CDR2D_DisplayPoint* pOut)
{
    Geo2dPoint point;
    Geo2dFromDisplayPoint(point, in);
    Geo2dPoint out;
    Geo2dTransformPoint(matrix, point, &out);
    pOut->Set(out.x, out.y);
}

double Geo2dSquaredDistance(const Geo2dPoint* pA, const Geo2dPoint* pB)
{
    const double a[3] = {pA->x, pA->y, pA->z};
    const double b[3] = {pB->x, pB->y, pB->z};
    const double squared = clDistPoint2(a, b);
    Geo2dTakeKitError();
    return squared;
}

double Geo2dDistanceDisplayPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b)
{
    // From (1,1) to (4,5) this gives 5; hypot also keeps the squares from overflowing on the way.
    return std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY());
}

double Geo2dAngleOfDisplayPoints(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to)
{
    const Geo2dPoint a {from.GetX(), from.GetY(), 0.0};
    const Geo2dPoint b {to.GetX(), to.GetY(), 0.0};
    return Geo2dAngleOfLine(&a, &b);
}

double Geo2dAngleOfPixels(int x1, int y1, int x2, int y2)
{
    // The pixel y goes in as it is, not turned over, so the angle is measured in the pixels' own
    // axes.
    const Geo2dPoint a {double(x1), double(y1), 0.0};
    const Geo2dPoint b {double(x2), double(y2), 0.0};
    return Geo2dAngleOfLine(&a, &b);
}

int Geo2dIntersectLinesKit(const double a[6], const double b[6], double out[6])
{
    // The kit's own code is returned and no kit error is taken here, unlike in Geo2dCrossLines.
    return clLineLine(a, b, out);
}

// The kit's plane solver needs a current model with a frame; the drawing plane needs none, so the
// crossing comes from the nearest points of the two lines.
int Geo2dCrossLines(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2, Geo2dPoint* pOut)
{
    const Line a = LineOf(a1, a2);
    const Line b = LineOf(b1, b2);
    double out[6] = {};
    const int kind = clLineLine(a.v, b.v, out);
    // Only code 1 counts as a crossing; with any other pOut keeps its old value. The point is read
    // from the front of out.
    if (Geo2dTakeKitError() || kind != 1) return 0;
    *pOut = Geo2dFromArray(out);
    return 1;
}

int Geo2dSameLine(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2)
{
    // Ends within the tolerance of each other give the kit no line; it answers for them.
    if (const int axis = Geo2dAxisOfPoints({&a1, &a2, &b1, &b2});
        axis >= 0 && std::fabs(Geo2dAlong(a2, axis) - Geo2dAlong(a1, axis)) > 2.0 * dbEps)
        return 1;
    // Reached when the four points share no axis line, or when A is too short along it to give a
    // direction.
    const Line a = LineOf(a1, a2);
    const Line b = LineOf(b1, b2);
    const int same = clSameLine(a.v, b.v);
    return Geo2dTakeKitError() ? 0 : same == 1;
}

int Geo2dSegmentInSegment(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2)
{
    // One axis found from all four ends serves every test below. The direction of B does not
    // matter: with A from 0 to 10 on x, B from 8 to 2 lies inside.
    const int axis = Geo2dAxisOfPoints({&a1, &a2, &b1, &b2});
    return Collinear(a1, a2, b1, axis) && Collinear(a1, a2, b2, axis) && OnSegment(b1, a1, a2, axis) &&
           OnSegment(b2, a1, a2, axis);
}

// Replaces the segment in inout by its union with A and returns 1; returns 0 with inout unchanged
// when the two are not collinear or do not meet. Segments that touch at one end do meet.
int Geo2dMergeCollinearSegments(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint inout[2])
{
    const int axis = Geo2dAxisOfPoints({&a1, &a2, &inout[0], &inout[1]});
    if (!Collinear(a1, a2, inout[0], axis) || !Collinear(a1, a2, inout[1], axis)) return 0;
    const bool a1OnB = OnSegment(a1, inout[0], inout[1], axis);
    const bool a2OnB = OnSegment(a2, inout[0], inout[1], axis);
    if (a1OnB && a2OnB) return 1;
    if (a1OnB) {
        // With B from 0 to 10 and A from 8 to 15, a1 lies on B and the nearer end to 15 is 10, so
        // B becomes 0 to 15.
        NearerEnd(inout, a2) = a2;
        return 1;
    }
    if (a2OnB) {
        NearerEnd(inout, a1) = a1;
        return 1;
    }
    const bool b1OnA = OnSegment(inout[0], a1, a2, axis);
    const bool b2OnA = OnSegment(inout[1], a1, a2, axis);
    if (!b1OnA && !b2OnA) return 0;
    // Neither end of A lies on B here, so the union starts from A. An end of B found off A then
    // replaces the nearer end of A.
    Geo2dPoint merged[2] = {a1, a2};
    if (b1OnA != b2OnA) {
        // This refers into inout, so inout may be written only after merged is complete.
        const Geo2dPoint& outside = b1OnA ? inout[1] : inout[0];
        NearerEnd(merged, outside) = outside;
    }
    inout[0] = merged[0];
    inout[1] = merged[1];
    return 1;
}

// Like Geo2dMergeCollinearSegments, but tells the cases apart. Only joined changes inout: after
// bInsideA it still holds the shorter B, and the caller has to take A itself.
Geo2dSegmentJoin Geo2dJoinSegments(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint inout[2])
{
    const Geo2dPoint b1 = inout[0], b2 = inout[1];
    const int axis = Geo2dAxisOfPoints({&a1, &a2, &b1, &b2});
    // The same test as in Geo2dSameLine, made here because the axis is already known; when it
    // holds, that call is skipped.
    const bool longOnAxis = axis >= 0 && std::fabs(Geo2dAlong(a2, axis) - Geo2dAlong(a1, axis)) > 2.0 * dbEps;
    if (!longOnAxis && !Geo2dSameLine(a1, a2, b1, b2)) return Geo2dSegmentJoin::otherLines;
    if (axis < 0) {
        // Tested before the opposite case, so two equal segments come out as bInsideA. The axis
        // branch below keeps the same order.
        if (Geo2dSegmentInSegment(a1, a2, b1, b2)) return Geo2dSegmentJoin::bInsideA;
        if (Geo2dSegmentInSegment(b1, b2, a1, a2)) return Geo2dSegmentJoin::aInsideB;
        return Geo2dMergeCollinearSegments(a1, a2, inout) ? Geo2dSegmentJoin::joined : Geo2dSegmentJoin::apart;
    }
    // Ends on one axis line are collinear, so where each lies on the other segment decides.
    const bool b1OnA = OnSegment(b1, a1, a2, axis), b2OnA = OnSegment(b2, a1, a2, axis);
    if (b1OnA && b2OnA) return Geo2dSegmentJoin::bInsideA;
    const bool a1OnB = OnSegment(a1, b1, b2, axis), a2OnB = OnSegment(a2, b1, b2, axis);
    if (a1OnB && a2OnB) return Geo2dSegmentJoin::aInsideB;
    if (a1OnB) {
        NearerEnd(inout, a2) = a2;
        return Geo2dSegmentJoin::joined;
    }
    if (a2OnB) {
        NearerEnd(inout, a1) = a1;
        return Geo2dSegmentJoin::joined;
    }
    if (!b1OnA && !b2OnA) return Geo2dSegmentJoin::apart;
    Geo2dPoint merged[2] = {a1, a2};
    // Exactly one end of B lies on A at this point, so the other is the one that extends it.
    const Geo2dPoint& outside = b1OnA ? b2 : b1;
    NearerEnd(merged, outside) = outside;
    inout[0] = merged[0];
    inout[1] = merged[1];
    return Geo2dSegmentJoin::joined;
}

// Reduces the ratio in place. The factor is used only when either number is 0: 2.5 becomes
// 2500/1000 and then 5/2, and 0.5 becomes 1000/2000 and then 1/2.
void ScaleToRatio(double dFactor, int* pNumerator, int* pDenominator)
{
    if (*pNumerator == 0 || *pDenominator == 0) {
        if (dFactor >= 1.0) {
            *pNumerator = int(dFactor * 1000.0);
            *pDenominator = 1000;
        } else {
            *pNumerator = 1000;
            *pDenominator = dFactor > 0.0 ? int(1000.0 / dFactor) : 0;
            // Only a factor that is not above zero gets here, and the result is fixed at 1000 to
            // 1.
            if (*pDenominator == 0) {
                *pDenominator = 1;
                return;
            }
        }
    }
    // Both numbers are non-zero by now; with two zeros the inner loop would not end. A common
    // factor above 19 stays, so 23/46 is left as it is.
    for (int prime : {2, 3, 5, 7, 11, 13, 17, 19})
        while (*pNumerator % prime == 0 && *pDenominator % prime == 0) {
            *pNumerator /= prime;
            *pDenominator /= prime;
        }
}
