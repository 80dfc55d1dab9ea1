/*
 * Wraps the kit's point, line and curve calls for the drafting code: arguments are copied into
 * plain double triples, the kit is called, its error word is taken, and the result goes back into
 * the drawing's point and vector types. The kit's error word and the last error kept here are
 * shared by the helpers, so a word left untaken would be charged to the next call that checks.
 * Some cases are answered here by plain arithmetic: clipping, segments along an axis, and arcs
 * wider than a quarter turn. Curve blocks own kit memory, which passes between blocks through
 * Geo2dTakeCurve and is released through Geo2dFreeCurve.
 */
#include "2D/Geo2d.h"

#include "Geo2dAxisLine.h"
#include "KitCore.h"
#include "KitModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// Tolerance for coordinates and for angles in radians alike.
constexpr double kEqual = 1e-6;

// Nothing sets this back to 0, so it tells of some earlier failure, not whether the latest call
// succeeded.
int g_nLastKitError = 0;

struct Xyz {
    double v[3];
};

Xyz ToArray(const Geo2dPoint& p)
{
    return Xyz {{p.x, p.y, p.z}};
}

Geo2dPoint FromArray(const double v[3])
{
    return Geo2dFromArray(v);
}

}  // namespace

// ---- kit error word

int Geo2dTakeKitError()
{
    // The word is cleared before it is judged, so a warning cannot linger into the next check. A
    // word of 1 gives 0 and leaves the last error alone; 2 or 3 has the error bit, is stored whole
    // and gives 1.
    const int nWord = dbErrCode;
    if (nWord == 0) return 0;
    dbErrCode = 0;
    if ((nWord & 2) == 0) return 0;
    g_nLastKitError = nWord;
    return 1;
}

// Drops whatever is pending without telling the caller. With keep nonzero an error is still stored
// as the last one; with keep 0 it leaves no trace.
void Geo2dClearKitError(int keep)
{
    const int nWord = dbErrCode;
    dbErrCode = 0;
    if (keep && (nWord & 2)) g_nLastKitError = nWord;
}

int Geo2dGetLastKitError()
{
    return g_nLastKitError;
}

// ---- points

double Geo2dDistance(const Geo2dPoint* pA, const Geo2dPoint* pB)
{
    const Xyz a = ToArray(*pA);
    const Xyz b = ToArray(*pB);
    const double dDistance = clDistPoint(a.v, b.v);
    Geo2dTakeKitError();
    return dDistance;
}

// The kit delivers a squared distance here, so the root is taken afterwards; an error is cleared
// but does not change what is returned.
double Geo2dDistanceXY(const Geo2dPoint* pA, const Geo2dPoint* pB)
{
    const Xyz a = ToArray(*pA);
    const Xyz b = ToArray(*pB);
    const double dSquared = clDistPoint2(a.v, b.v);
    Geo2dTakeKitError();
    return std::sqrt(dSquared);
}

int Geo2dSamePoint(const Geo2dPoint* pA, const Geo2dPoint* pB)
{
    return Geo2dSameXYZ(pA->x, pA->y, pA->z, pB->x, pB->y, pB->z);
}

int Geo2dSameXYZ(double x1, double y1, double z1, double x2, double y2, double z2)
{
    // Each axis is tested by itself, so points 1e-6 apart in both x and y coincide although their
    // distance is about 1.41e-6. The relation does not chain: A may match B and B match C while A
    // and C differ. A coordinate that is not a number matches nothing.
    return std::fabs(x1 - x2) <= kEqual && std::fabs(y1 - y2) <= kEqual && std::fabs(z1 - z2) <= kEqual;
}

double Geo2dAngleOfLine(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    const Geo2dVector direction {pTo->x - pFrom->x, pTo->y - pFrom->y, pTo->z - pFrom->z};
    return Geo2dAngleOfVector(&direction);
}

double Geo2dAngleOfVector(const Geo2dVector* pVector)
{
    const Geo2dVector xAxis {1.0, 0.0, 0.0};
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    return Geo2dAngleBetween(&xAxis, pVector, &zAxis);
}

double Geo2dAngleBetween(const Geo2dVector* pFrom, const Geo2dVector* pTo, const Geo2dVector* pAxis)
{
    const Xyz from = ToArray(*pFrom);
    const Xyz to = ToArray(*pTo);
    const Xyz axis = ToArray(*pAxis);
    double dAngle = clGetAngle(from.v, to.v, axis.v);
    Geo2dTakeKitError();
    // Rounding can put two equal directions almost a full turn apart. An answer of 6.2831850 is
    // within 1e-6 of 2π and becomes 0, so callers that subtract angles do not see a false full
    // turn.
    if (std::fabs(dAngle - 2.0 * std::numbers::pi) <= kEqual) dAngle = 0.0;
    return dAngle;
}

// The result lies in the plane z = 0 whatever the centre's z is. Centre (1, 2), angle π/2 and
// distance 3 give (1, 5, 0).
Geo2dPoint* Geo2dPolarPoint(Geo2dPoint centre, double dAngle, double dDistance, Geo2dPoint* pOut)
{
    *pOut = Geo2dPoint {centre.x + dDistance * std::cos(dAngle), centre.y + dDistance * std::sin(dAngle), 0.0};
    return pOut;
}

void Geo2dRotatePoint(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, Geo2dPoint* pInOut)
{
    const Xyz centre = ToArray(*pCentre);
    const Xyz axis = ToArray(*pAxis);
    const Xyz point = ToArray(*pInOut);
    double out[3] = {point.v[0], point.v[1], point.v[2]};
    clRotatePoint(centre.v, axis.v, dAngle, point.v, out);
    // On an error the point keeps its old place. On success z is deliberately left out of the
    // write-back, unlike in Geo2dRotatePointTo, which stores all three coordinates.
    if (Geo2dTakeKitError()) return;
    pInOut->x = out[0];
    pInOut->y = out[1];
}

void Geo2dRotatePointTo(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, const Geo2dPoint* pIn,
                        Geo2dPoint* pOut)
{
    // The input is copied before anything is written, so pIn and pOut may be the same point. On an
    // error pOut is left as it was.
    const Xyz centre = ToArray(*pCentre);
    const Xyz axis = ToArray(*pAxis);
    const Xyz point = ToArray(*pIn);
    double out[3] = {point.v[0], point.v[1], point.v[2]};
    clRotatePoint(centre.v, axis.v, dAngle, point.v, out);
    if (!Geo2dTakeKitError()) *pOut = FromArray(out);
}

void Geo2dUnitVector(Geo2dVector* pVector)
{
    Xyz v = ToArray(*pVector);
    clUnitVector(v.v);
    Geo2dTakeKitError();
    *pVector = FromArray(v.v);
}

// The return value is pOut on success and on failure alike; after an error the target simply keeps
// its former contents, so a caller that must notice should fill it beforehand.
Geo2dPoint* Geo2dTransformPoint(Geo2dMatrix matrix, Geo2dPoint point, Geo2dPoint* pOut)
{
    const Xyz in = ToArray(point);
    double out[3] = {point.x, point.y, point.z};
    clTransPoint(matrix.m, in.v, out);
    if (!Geo2dTakeKitError()) *pOut = FromArray(out);
    return pOut;
}

int Geo2dIntersectLines(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2, Geo2dPoint* pOut)
{
    const double line1[6] = {a1.x, a1.y, a1.z, a2.x, a2.y, a2.z};
    const double line2[6] = {b1.x, b1.y, b1.z, b2.x, b2.y, b2.z};
    double nearest[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int nFound = clLineLine(line1, line2, nearest);
    // The error word is taken first in the condition so that it is cleared whatever the count is.
    // Any count but 1 is treated as no crossing, and pOut stays untouched.
    if (Geo2dTakeKitError() || nFound != 1) return 0;
    *pOut = FromArray(nearest);
    return 1;
}

void Geo2dProjectOnLine(Geo2dPoint point, Geo2dPoint start, Geo2dPoint end, Geo2dPoint* pOut)
{
    const Xyz p = ToArray(point);
    const Xyz a = ToArray(start);
    const Xyz b = ToArray(end);
    double out[3] = {start.x, start.y, start.z};
    clProjLine(p.v, a.v, b.v, out);
    if (!Geo2dTakeKitError()) *pOut = FromArray(out);
}

int Geo2dOnSegment(Geo2dPoint point, Geo2dPoint start, Geo2dPoint end)
{
    // The axis test answers the clear cases without the kit. For (4, 0) on the segment (0, 0) to
    // (10, 0) the axis is 0, the length 10 and the place along it 4, so the answer is 1. Either
    // helper giving -1 falls through to the kit's own test below.
    if (const int axis = Geo2dAxisOfPoints({&point, &start, &end}); axis >= 0)
        if (const int on = Geo2dAxisOnSegment(point, start, end, axis); on >= 0) return on;
    const Xyz p = ToArray(point);
    const Xyz a = ToArray(start);
    const Xyz b = ToArray(end);
    double t = 0.0;
    const int bOn = clOnLineSeg(p.v, a.v, b.v, &t);
    return Geo2dTakeKitError() ? 0 : bOn;
}

int Geo2dIntersectSegments(Geo2dPoint start1, Geo2dPoint end1, Geo2dPoint start2, Geo2dPoint end2,
                           Geo2dPoint* pOut)
{
    // The lines are crossed as unbounded ones, and the crossing is then tested against both
    // segments. It is held in a local so that pOut is written only when both tests pass.
    Geo2dPoint crossing;
    if (!Geo2dIntersectLines(start1, end1, start2, end2, &crossing)) return 0;
    if (!Geo2dOnSegment(crossing, start1, end1) || !Geo2dOnSegment(crossing, start2, end2)) return 0;
    *pOut = crossing;
    return 1;
}

namespace {

// A line block over the segment's two points, for one kit call; it holds no kit data.
struct SegmentCurve {
    dbCvLine data;
    dbCurve curve;

    SegmentCurve(const Geo2dPoint& start, const Geo2dPoint& end)
        : data {{start.x, start.y, start.z}, {end.x, end.y, end.z}}, curve {dbCurveLine, &data, 1, {0, 0}}
    {
    }
    // The curve member points at the data member of the same object, so a copy would refer to the
    // original's data. For the same reason the block must never be handed to Geo2dFreeCurve.
    SegmentCurve(const SegmentCurve&) = delete;
    SegmentCurve& operator=(const SegmentCurve&) = delete;
};

// The arc is taken by value, which gives the curve block its own data to point at for the length
// of the call.
int OnArc(const Geo2dPoint& point, dbCvArc arc)
{
    const dbCurve curve = Geo2dCurveOver(dbCurveArc, &arc);
    const Xyz p = ToArray(point);
    const int bOn = clOnArc(p.v, &curve);
    return Geo2dTakeKitError() ? 0 : bOn;
}

// Whether the point lies on the arc; an arc of half a turn or more, and a full circle, is tested by its two
// halves, which the kit's arc test takes one at a time.
int OnArcHalves(const Geo2dPoint& point, const dbCvArc& arc)
{
    const Geo2dPoint centre = FromArray(arc.centre);
    const Geo2dPoint start = FromArray(arc.start);
    const Geo2dPoint end = FromArray(arc.end);
    const double dSweep = Geo2dAngleOfLine(&centre, &end) - Geo2dAngleOfLine(&centre, &start);
    if (dSweep < std::numbers::pi && dSweep > kEqual) return OnArc(point, arc);
    dbCvArc first = arc;
    // The start mirrored through the centre is the point half a turn on. For centre (0, 0), start
    // (1, 0) and end (0, -1) it is (-1, 0), which gives the halves 0 to π and π to 3π/2. On a full
    // circle both pieces are half turns.
    const double opposite[3] = {2.0 * arc.centre[0] - arc.start[0], 2.0 * arc.centre[1] - arc.start[1],
                                2.0 * arc.centre[2] - arc.start[2]};
    std::copy(opposite, opposite + 3, first.end);
    dbCvArc second = arc;
    std::copy(opposite, opposite + 3, second.start);
    return OnArc(point, first) || OnArc(point, second);
}

// The sweep of an arc block from the directions of its start and end seen from the centre; a full turn when they
// coincide.
double ArcSweep(const dbCvArc& arc, double* pStartAngle)
{
    const Geo2dPoint centre = FromArray(arc.centre);
    const Geo2dPoint start = FromArray(arc.start);
    const Geo2dPoint end = FromArray(arc.end);
    const double dStart = Geo2dAngleOfLine(&centre, &start);
    double dEnd = Geo2dAngleOfLine(&centre, &end);
    // Coinciding directions mean a full circle, so the end is moved on by a turn before
    // subtracting. Otherwise an arc across the x axis comes out negative and is corrected below:
    // from 350° to 10° gives -340°, then 20°. The sweep counts counter-clockwise about +z; the
    // arc's normal is not read.
    if (std::fabs(dStart - dEnd) < kEqual) dEnd += 2.0 * std::numbers::pi;
    if (pStartAngle) *pStartAngle = dStart;
    double dSweep = dEnd - dStart;
    if (dSweep < 0.0) dSweep += 2.0 * std::numbers::pi;
    return dSweep;
}

// A box holds the three minimum coordinates first and the three maximum ones after them; the first
// box is grown in place to cover both.
void MergeBox(double box[6], const double other[6])
{
    for (int i = 0; i < 3; ++i) {
        box[i] = std::min(box[i], other[i]);
        box[i + 3] = std::max(box[i + 3], other[i + 3]);
    }
}

}  // namespace

int Geo2dIntersectSegmentArc(Geo2dPoint start, Geo2dPoint end, dbCvArc arc, Geo2dPoint out[2])
{
    const double line[2][3] = {{start.x, start.y, start.z}, {end.x, end.y, end.z}};
    const double reference[3] = {arc.centre[0] + arc.radius, arc.centre[1], arc.centre[2]};
    double crossings[2][3] = {};
    // The kit crosses the unbounded line with the full circle, so the hits still have to be sifted
    // by segment and by arc. With radius 1 about the origin, the segment (-2, 0) to (0, 0) yields
    // (-1, 0) and (1, 0), and the second falls off the segment.
    const int nCrossings = fcLineCirc(line, arc.centre, arc.radius, reference, crossings);
    if (Geo2dTakeKitError()) return 0;
    int nCount = 0;
    for (int i = 0; i < nCrossings; ++i) {
        double t = 0.0;
        const int bOnSegment = clOnLineSeg(crossings[i], line[0], line[1], &t);
        // An error in testing one crossing discards that crossing only; the loop goes on with the
        // next, and out is filled without gaps.
        if (Geo2dTakeKitError() || !bOnSegment) continue;
        const Geo2dPoint crossing = FromArray(crossings[i]);
        if (OnArcHalves(crossing, arc)) out[nCount++] = crossing;
    }
    return nCount;
}

// Answers 1 or 0, not a count as Geo2dIntersectSegmentArc does. With a single meeting both entries
// of out hold the same point; with more than two, only the first two the kit lists are used.
int Geo2dIntersectSegmentCurve(Geo2dPoint start, Geo2dPoint end, const dbCurve* pCurve, Geo2dPoint out[2])
{
    SegmentCurve segment(start, end);
    ParamList onCurve {0, nullptr};
    ParamList onSegment {0, nullptr};
    const int nFound = crCurveCurve(pCurve, &segment.curve, &onCurve, &onSegment, 3);
    int bMet = 0;
    if (!Geo2dTakeKitError() && nFound == 1 && onSegment.count > 0) {
        bMet = Geo2dCurvePosition(&segment.curve, onSegment.params[0], &out[0]);
        out[1] = out[0];
        if (bMet && onSegment.count > 1) bMet = Geo2dCurvePosition(&segment.curve, onSegment.params[1], &out[1]);
    }
    // The kit allocates both parameter lists, so they are released on the failing path too, which
    // is why the function has no early return.
    cr_FreeCvParam(&onCurve);
    cr_FreeCvParam(&onSegment);
    return bMet;
}

int Geo2dSegmentDistance(Geo2dPoint start, Geo2dPoint end, Geo2dPoint point, double* pParameter, double* pDistance)
{
    SegmentCurve segment(start, end);
    return Geo2dCurveDistance(&segment.curve, &point, pParameter, pDistance);
}

int Geo2dSegmentPosition(Geo2dPoint start, Geo2dPoint end, double dParameter, Geo2dPoint* pOut)
{
    const Xyz a = ToArray(start);
    const Xyz b = ToArray(end);
    double point[3] = {0.0, 0.0, 0.0};
    clLinePosition(a.v, b.v, dParameter, point);
    if (Geo2dTakeKitError()) return 0;
    *pOut = FromArray(point);
    return 1;
}

void Geo2dClipLine(Geo2dPoint* pStart, Geo2dPoint* pEnd, double a, double b, double c, double d, int nMode)
{
    // Parametric clip of start + t (end - start) against the four borders.
    const double xMin = std::min(a, c);
    const double xMax = std::max(a, c);
    const double yMin = std::min(b, d);
    const double yMax = std::max(b, d);
    const double dx = pEnd->x - pStart->x;
    const double dy = pEnd->y - pStart->y;
    // Past this check at least one of dx and dy is nonzero. That direction supplies one border
    // with negative p and one with positive p, so even the infinite limits of mode 1 end up
    // finite.
    if (std::fabs(dx) <= kEqual && std::fabs(dy) <= kEqual) return;

    double tLow = nMode == 1 ? -std::numeric_limits<double>::infinity() : 0.0;
    double tHigh = nMode == 1 ? std::numeric_limits<double>::infinity() : 1.0;
    const std::pair<double, double> borders[4] = {
        {-dx, pStart->x - xMin}, {dx, xMax - pStart->x}, {-dy, pStart->y - yMin}, {dy, yMax - pStart->y}};
    // Negative p means the line enters across that border and raises tLow; positive p means it
    // leaves and lowers tHigh. For (-5, 5) to (5, 5) in the square 0 to 10, t is 0.5 at the left
    // border and 1.5 at the right. The segment keeps 0.5 to 1, giving (0, 5) to (5, 5); mode 1
    // keeps 0.5 to 1.5 and ends at (10, 5).
    for (const auto& [p, q] : borders) {
        if (p == 0.0) {
            if (q < 0.0) return;   // parallel to this border and outside it
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            tLow = std::max(tLow, t);
        else
            tHigh = std::min(tHigh, t);
    }
    if (tLow > tHigh) return;

    // Both new ends are measured from the old start, which the next statement overwrites.
    const Geo2dPoint start = *pStart;
    *pStart = Geo2dPoint {start.x + tLow * dx, start.y + tLow * dy, 0.0};
    *pEnd = Geo2dPoint {start.x + tHigh * dx, start.y + tHigh * dy, 0.0};
}

// ---- curve blocks

void Geo2dInitCurve(dbCurve* pCurve)
{
    *pCurve = dbCurve {};
}

int Geo2dAllocCurve(dbCurve* pCurve, int nKind)
{
    if (nKind != dbCurveLine && nKind != dbCurveArc) return 0;
    cv_MallocCurve(pCurve, nKind);
    if (Geo2dTakeKitError()) return 0;
    // The kind is set only after the kit has allocated without error, so this function never
    // labels a block whose data it failed to get.
    pCurve->kind = nKind;
    return 1;
}

// Serves the kinds sized by one number. Geo2dMakeQuarterArcCurve passes 2 for a rational Bezier
// and then fills three points, so there n is the degree and not the number of points.
int Geo2dAllocCurveN(dbCurve* pCurve, int nKind, int n)
{
    if (nKind != dbCurveBezier && nKind != dbCurveRationalBezier && nKind != dbCurveComposite) return 0;
    cv_MallocCurve(pCurve, nKind, n);
    if (Geo2dTakeKitError()) return 0;
    pCurve->kind = nKind;
    return 1;
}

int Geo2dAllocSplineCurve(dbCurve* pCurve, int nKind, int nOrder, int n)
{
    if (nKind != dbCurveBSpline && nKind != dbCurveRationalBSpline) return 0;
    cv_MallocCurve(pCurve, nKind, nOrder, n);
    if (Geo2dTakeKitError()) return 0;
    pCurve->kind = nKind;
    return 1;
}

void Geo2dFreeCurve(dbCurve* pCurve)
{
    cv_FreeCurve(pCurve);
}

void Geo2dFreeCurveSeq(CurveSeq* pSeq)
{
    cv_FreeCvseq(pSeq);
}

int Geo2dCopyCurve(const dbCurve* pFrom, dbCurve* pTo)
{
    cv_CopyCurve(pFrom, pTo);
    return Geo2dTakeKitError() ? 0 : 1;
}

// The kit writes into a local triple, so pOut changes only on success; the start point, end point
// and derivative helpers below keep the same rule.
int Geo2dCurvePosition(const dbCurve* pCurve, double t, Geo2dPoint* pOut)
{
    double point[3] = {0.0, 0.0, 0.0};
    cvPosition(pCurve, t, point);
    if (Geo2dTakeKitError()) return 0;
    *pOut = FromArray(point);
    return 1;
}

int Geo2dCurveStartPoint(const dbCurve* pCurve, Geo2dPoint* pOut)
{
    double point[3] = {0.0, 0.0, 0.0};
    cvStartPoint(pCurve, point);
    if (Geo2dTakeKitError()) return 0;
    *pOut = FromArray(point);
    return 1;
}

int Geo2dCurveEndPoint(const dbCurve* pCurve, Geo2dPoint* pOut)
{
    double point[3] = {0.0, 0.0, 0.0};
    cvEndPoint(pCurve, point);
    if (Geo2dTakeKitError()) return 0;
    *pOut = FromArray(point);
    return 1;
}

int Geo2dCurveDeriv(const dbCurve* pCurve, double t, Geo2dVector* pOut)
{
    double derivative[3] = {0.0, 0.0, 0.0};
    cvDeriv(pCurve, t, derivative);
    if (Geo2dTakeKitError()) return 0;
    *pOut = FromArray(derivative);
    return 1;
}

int Geo2dCurveDistance(const dbCurve* pCurve, const Geo2dPoint* pPoint, double* pParameter, double* pDistance)
{
    if (pCurve->kind == dbCurveArc && pCurve->data) {
        const auto& arc = *static_cast<const dbCvArc*>(pCurve->data);
        double dStart = 0.0;
        const double dSweep = ArcSweep(arc, &dStart);
        // Arcs wider than a quarter turn are solved here by angles; narrower ones and other kinds
        // go to the kit at the end.
        if (dSweep > std::numbers::pi / 2.0) {
            const Geo2dPoint centre = FromArray(arc.centre);
            const double dAngle = Geo2dAngleOfLine(&centre, pPoint);
            double dInto = dAngle - dStart;
            if (dInto < 0.0) dInto += 2.0 * std::numbers::pi;
            Geo2dPoint nearest;
            // The middle of the gap lies at sweep + (2π - sweep) / 2, which is sweep / 2 + π. On a
            // half circle from 0° that is 270°: a point at 300° takes the start with parameter 0,
            // one at 200° the end with parameter 1.
            if (dInto > dSweep) {
                // In the gap: the nearer end, the gap split at its middle.
                const bool bStart = dInto > dSweep / 2.0 + std::numbers::pi;
                nearest = FromArray(bStart ? arc.start : arc.end);
                *pParameter = bStart ? 0.0 : 1.0;
            } else {
                // Inside the sweep the nearest point lies on the ray from the centre, and the
                // parameter is the share of the sweep covered: 90° into a half circle gives 0.5.
                Geo2dPolarPoint(centre, dAngle, arc.radius, &nearest);
                *pParameter = dInto / dSweep;
            }
            *pDistance = Geo2dDistance(pPoint, &nearest);
            return 1;
        }
    }
    const Xyz point = ToArray(*pPoint);
    double t = 0.0;
    const double dDistance = cvDistPoint(pCurve, point.v, &t);
    if (Geo2dTakeKitError()) return 0;
    *pParameter = t;
    *pDistance = dDistance;
    return 1;
}

int Geo2dCurveParameter(const dbCurve* pCurve, const Geo2dPoint* pPoint, double* pParameter)
{
    const Xyz point = ToArray(*pPoint);
    double t = 0.0;
    const int nAnswer = cvParameter(pCurve, point.v, &t);
    if (Geo2dTakeKitError()) return 0;
    *pParameter = t;
    // The parameter is handed back whenever the kit reports no error, but only the answer 2 counts
    // as success, so a caller must test the result before using it.
    return nAnswer == 2 ? 1 : 0;
}

int Geo2dCurveTangent(const dbCurve* pCurve, const Geo2dPoint* pPoint, Geo2dVector* pTangent)
{
    double t = 0.0;
    Geo2dVector derivative;
    if (!Geo2dCurveParameter(pCurve, pPoint, &t) || !Geo2dCurveDeriv(pCurve, t, &derivative)) return 0;
    Geo2dUnitVector(&derivative);
    *pTangent = derivative;
    return 1;
}

int Geo2dCurveLength(const dbCurve* pCurve, double* pLength)
{
    double dLength = 0.0;
    const int bMeasured = cvCurveLen(pCurve, 0.0, 1.0, &dLength);
    if (Geo2dTakeKitError() || !bMeasured) return 0;
    *pLength = dLength;
    return 1;
}

int Geo2dCurveBox(const dbCurve* pCurve, double box[6])
{
    if (pCurve->kind == dbCurveArc && pCurve->data) {
        const auto& arc = *static_cast<const dbCvArc*>(pCurve->data);
        if (ArcSweep(arc, nullptr) > std::numbers::pi / 2.0 + kEqual) {
            // The middle of the arc, as the complementary arc's middle mirrored through the centre.
            dbCvArc complement = arc;
            // The complement runs from the arc's end back to its start, with its normal set to +z.
            // An arc from 0° to 270° has a complement from 270° to 360° with its middle at 315°;
            // mirrored, that is 135°, which splits the arc into two pieces of 135° each.
            std::copy(arc.end, arc.end + 3, complement.start);
            std::copy(arc.start, arc.start + 3, complement.end);
            const double up[3] = {0.0, 0.0, 1.0};
            std::copy(up, up + 3, complement.normal);
            const dbCurve complementCurve = Geo2dCurveOver(dbCurveArc, &complement);
            Geo2dPoint middle;
            if (!Geo2dCurvePosition(&complementCurve, 0.5, &middle)) return 0;
            const double mirrored[3] = {2.0 * arc.centre[0] - middle.x, 2.0 * arc.centre[1] - middle.y, arc.centre[2]};
            dbCvArc first = arc;
            std::copy(mirrored, mirrored + 3, first.end);
            dbCvArc second = arc;
            std::copy(mirrored, mirrored + 3, second.start);
            const dbCurve firstCurve = Geo2dCurveOver(dbCurveArc, &first);
            const dbCurve secondCurve = Geo2dCurveOver(dbCurveArc, &second);
            double other[6];
            cvBoundBox(&firstCurve, box);
            cvBoundBox(&secondCurve, other);
            MergeBox(box, other);
            return Geo2dTakeKitError() ? 0 : 1;
        }
    }
    cvBoundBox(pCurve, box);
    return Geo2dTakeKitError() ? 0 : 1;
}

int Geo2dDivideCurve(const dbCurve* pCurve, double t, dbCurve* pFirst, dbCurve* pSecond)
{
    cvDivide(pCurve, t, pFirst, pSecond);
    return Geo2dTakeKitError() ? 0 : 1;
}

// A failed division leaves the curve as it was. Both pieces are freed at the end: the one taken
// over has been cleared by Geo2dTakeCurve, so freeing it does not release the data the curve now
// owns.
int Geo2dKeepCurvePart(dbCurve* pCurve, double t, int bKeepSecond)
{
    dbCurve first;
    dbCurve second;
    Geo2dInitCurve(&first);
    Geo2dInitCurve(&second);
    const int bDivided = Geo2dDivideCurve(pCurve, t, &first, &second);
    if (bDivided) Geo2dTakeCurve(pCurve, bKeepSecond ? &second : &first);
    Geo2dFreeCurve(&first);
    Geo2dFreeCurve(&second);
    return bDivided;
}

// Moves ownership instead of copying data. The old data is freed first, and the source is cleared
// last so that two blocks never own the same memory. The two blocks must be different, or the data
// would be freed and lost.
void Geo2dTakeCurve(dbCurve* pCurve, dbCurve* pSource)
{
    Geo2dFreeCurve(pCurve);
    *pCurve = *pSource;
    Geo2dInitCurve(pSource);
}

int Geo2dNearestOnCurve(const dbCurve* pCurve, const Geo2dPoint* pPoint, Geo2dPoint* pNearest, double* pDistance)
{
    double t = 0.0;
    double dDistance = 0.0;
    if (!Geo2dCurveDistance(pCurve, pPoint, &t, &dDistance) || !Geo2dCurvePosition(pCurve, t, pNearest)) return 0;
    *pDistance = dDistance;
    return 1;
}

int Geo2dIsLeftOfCurve(const dbCurve* pCurve, const Geo2dPoint* pPoint)
{
    double t = 0.0;
    double dDistance = 0.0;
    Geo2dPoint nearest;
    Geo2dVector derivative;
    if (!Geo2dCurveDistance(pCurve, pPoint, &t, &dDistance) || !Geo2dCurvePosition(pCurve, t, &nearest) ||
        !Geo2dCurveDeriv(pCurve, t, &derivative))
        return 0;
    const double a = Geo2dAngleOfVector(&derivative);
    const double c = Geo2dAngleOfLine(&nearest, pPoint);
    // The turn from the curve's direction to the point's direction is brought into 0 to 2π, and up
    // to half a turn counts as left. With the curve along +x, a point above gives π/2 and the
    // answer 1, one below gives 3π/2 and 0. A direction of 270° and a point at 45° give 135°, also
    // left. A failed kit call answers 0 as well.
    const double dTurn = c < a ? c - a + 2.0 * std::numbers::pi : c - a;
    return dTurn - std::numbers::pi <= kEqual ? 1 : 0;
}

// Like the rotation and transformation below, this returns nothing; a failure shows only through
// Geo2dGetLastKitError.
void Geo2dMoveCurve(dbCurve* pCurve, const Geo2dVector* pOffset)
{
    const Xyz offset = ToArray(*pOffset);
    cvMove(pCurve, offset.v);
    Geo2dTakeKitError();
}

void Geo2dRotateCurve(dbCurve* pCurve, const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    const Xyz centre = ToArray(*pCentre);
    const Xyz axis = ToArray(*pAxis);
    cvRotate(pCurve, centre.v, axis.v, dAngle);
    Geo2dTakeKitError();
}

void Geo2dTransformCurve(dbCurve* pCurve, const Geo2dMatrix* pMatrix)
{
    cvTrans(pCurve, pMatrix->m);
    Geo2dTakeKitError();
}

int Geo2dOffsetCurve(const dbCurve* pCurve, Geo2dVector side, double dDistance, CurveSeq* pOut)
{
    // The kit offsets towards an in-plane vector; the drawing picks left of the curve's direction (seen from
    // +z) with a positive z, the right otherwise.
    double tangent[3] = {0.0, 0.0, 0.0};
    // The direction at the middle parameter stands for the whole curve when the side is chosen. A
    // tangent of (1, 0) gives (0, 1) for a side with z = 1 and (0, -1) for one with z = 0.
    cvDeriv(pCurve, 0.5, tangent);
    if (Geo2dTakeKitError()) return 0;
    const double sign = side.z > kEqual ? 1.0 : -1.0;
    const double towards[3] = {-tangent[1] * sign, tangent[0] * sign, 0.0};
    cvOffsetCurve(pCurve, towards, dDistance, pOut, 1e-6);
    return Geo2dTakeKitError() ? 0 : 1;
}

int Geo2dSeqToSegmentedCurve(const CurveSeq* pSeq, dbCurve* pOut)
{
    cvCvseqToSegcv(pSeq, pOut);
    return Geo2dTakeKitError() ? 0 : 1;
}

int Geo2dMakeQuarterArcCurve(int nQuadrant, const Geo2dPoint* pCentre, double dAxisX, double dAxisY,
                             double dRotation, int bHasStart, double dStartAngle, int bHasEnd, double dEndAngle,
                             dbCurve* pOut)
{
    if (nQuadrant < 1 || nQuadrant > 4) return 0;
    // Axes beyond the kit's reach leave its curve intersection searching for ages.
    if (!(std::fabs(dAxisX) <= kKitReach && std::fabs(dAxisY) <= kKitReach)) return 0;
    // Clearing does not free, so a block passed in must not still own data.
    Geo2dInitCurve(pOut);
    if (!Geo2dAllocCurveN(pOut, dbCurveRationalBezier, 2)) return 0;
    // Quadrant 1 runs from (a, 0) through the corner (a, b) to (0, b); the others turn by quarter turns.
    const double a = dAxisX;
    const double b = dAxisY;
    const double points[4][3][2] = {
        {{a, 0}, {a, b}, {0, b}},
        {{0, b}, {-a, b}, {-a, 0}},
        {{-a, 0}, {-a, -b}, {0, -b}},
        {{0, -b}, {a, -b}, {a, 0}},
    };
    auto* pData = static_cast<dbCvRBezier*>(pOut->data);
    for (int i = 0; i < 3; ++i) {
        pData->points[i][0] = points[nQuadrant - 1][i][0];
        pData->points[i][1] = points[nQuadrant - 1][i][1];
        pData->points[i][2] = 0.0;
        // A middle weight of √2/2 makes the quadratic an exact quarter ellipse. With both axes 1,
        // the middle parameter gives x = (0.25 + 0.3536) / 0.8536 = 0.7071, as on a circle. The
        // weight is stored beside the coordinates, not multiplied into them.
        pData->points[i][3] = i == 1 ? std::numbers::sqrt2 / 2.0 : 1.0;
    }

    // Cuts where the ray at the angle meets the piece, keeping the part after it (bKeepSecond) or before it.
    const auto cut = [&](double dAngle, bool bKeepSecond) {
        Geo2dPoint ray;
        Geo2dPoint crossings[2];
        // With positive axes no point of the ellipse is farther from the centre than the longer
        // axis, so a ray as long as their sum reaches past it: axes 3 and 2 give a ray of 5. If
        // the ray misses the piece, the piece stays whole.
        Geo2dPolarPoint(Geo2dPoint {}, dAngle, a + b, &ray);
        if (!Geo2dIntersectSegmentCurve(Geo2dPoint {}, ray, pOut, crossings)) return;
        double t = 0.0;
        double dDistance = 0.0;
        if (!Geo2dCurveDistance(pOut, &crossings[0], &t, &dDistance) || !std::isfinite(t)) return;
        Geo2dKeepCurvePart(pOut, t, bKeepSecond);
    };
    // The cuts come before the rotation and the move because their rays start at the origin, so
    // both angles count from the ellipse's own x axis. The end cut looks up its parameter on the
    // piece already shortened by the start cut: 30° and 60° in quadrant 1 leave the part between
    // them.
    if (bHasStart) cut(dStartAngle, true);
    if (bHasEnd) cut(dEndAngle, false);

    const Geo2dPoint origin;
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    // Turning while the ellipse is still centred on the origin makes it turn about its own centre;
    // after the move the same call would swing it around the drawing's origin.
    Geo2dRotateCurve(pOut, &origin, &zAxis, dRotation);
    const Geo2dVector offset {pCentre->x, pCentre->y, 0.0};
    Geo2dMoveCurve(pOut, &offset);
    return 1;
}

// ---- kit memory

void* Geo2dKitAlloc(int nBytes)
{
    // A negative size is asked for as 0. After an error, whatever the kit returned is given back
    // to it and the caller gets null.
    void* pBlock = db_Malloc(std::size_t(std::max(nBytes, 0)));
    if (Geo2dTakeKitError()) {
        db_Free(pBlock);
        return nullptr;
    }
    return pBlock;
}

// Counterpart of Geo2dKitAlloc: its blocks come from the kit's allocator and have to return there,
// not to free or delete.
void Geo2dKitFree(void* pBlock)
{
    db_Free(pBlock);
}
