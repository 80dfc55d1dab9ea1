#include "Geo2d.h"

#include "KitCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double kEqual = 1e-6;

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
    return Geo2dPoint {v[0], v[1], v[2]};
}

}  // namespace

// ---- kit error word

int Geo2dTakeKitError()
{
    const int nWord = dbErrCode;
    if (nWord == 0) return 0;
    dbErrCode = 0;
    if ((nWord & 2) == 0) return 0;
    g_nLastKitError = nWord;
    return 1;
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

int Geo2dSamePoint(const Geo2dPoint* pA, const Geo2dPoint* pB)
{
    return std::fabs(pA->x - pB->x) <= kEqual && std::fabs(pA->y - pB->y) <= kEqual &&
           std::fabs(pA->z - pB->z) <= kEqual;
}

double Geo2dAngleOfLine(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    const double xAxis[3] = {1.0, 0.0, 0.0};
    const double zAxis[3] = {0.0, 0.0, 1.0};
    const double direction[3] = {pTo->x - pFrom->x, pTo->y - pFrom->y, pTo->z - pFrom->z};
    double dAngle = clGetAngle(xAxis, direction, zAxis);
    Geo2dTakeKitError();
    if (std::fabs(dAngle - 2.0 * std::numbers::pi) <= kEqual) dAngle = 0.0;
    return dAngle;
}

void Geo2dRotatePoint(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, Geo2dPoint* pInOut)
{
    const Xyz centre = ToArray(*pCentre);
    const Xyz axis = ToArray(*pAxis);
    const Xyz point = ToArray(*pInOut);
    double out[3] = {point.v[0], point.v[1], point.v[2]};
    clRotatePoint(centre.v, axis.v, dAngle, point.v, out);
    if (Geo2dTakeKitError()) return;
    pInOut->x = out[0];
    pInOut->y = out[1];
}

Geo2dPoint* Geo2dTransformPoint(Geo2dMatrix matrix, Geo2dPoint point, Geo2dPoint* pOut)
{
    const Xyz in = ToArray(point);
    double out[3] = {point.x, point.y, point.z};
    clTransPoint(matrix.m, in.v, out);
    if (!Geo2dTakeKitError()) *pOut = FromArray(out);
    return pOut;
}

int Geo2dIntersectSegments(Geo2dPoint start1, Geo2dPoint end1, Geo2dPoint start2, Geo2dPoint end2,
                           Geo2dPoint* pOut)
{
    const double line1[6] = {start1.x, start1.y, start1.z, end1.x, end1.y, end1.z};
    const double line2[6] = {start2.x, start2.y, start2.z, end2.x, end2.y, end2.z};
    // The crossing of the unbounded lines; parallel and coincident lines have no single one.
    double nearest[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int nFound = clLineLine(line1, line2, nearest);
    if (Geo2dTakeKitError() || nFound != 1) return 0;
    double t = 0.0;
    const int bOnFirst = clOnLineSeg(nearest, line1, line1 + 3, &t);
    const int bOnSecond = clOnLineSeg(nearest, line2, line2 + 3, &t);
    if (Geo2dTakeKitError() || !bOnFirst || !bOnSecond) return 0;
    *pOut = FromArray(nearest);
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
    if (std::fabs(dx) <= kEqual && std::fabs(dy) <= kEqual) return;

    double tLow = nMode == 1 ? -std::numeric_limits<double>::infinity() : 0.0;
    double tHigh = nMode == 1 ? std::numeric_limits<double>::infinity() : 1.0;
    const std::pair<double, double> borders[4] = {
        {-dx, pStart->x - xMin}, {dx, xMax - pStart->x}, {-dy, pStart->y - yMin}, {dy, yMax - pStart->y}};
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

int Geo2dCurvePosition(const dbCurve* pCurve, double t, Geo2dPoint* pOut)
{
    double point[3] = {0.0, 0.0, 0.0};
    cvPosition(pCurve, t, point);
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
    const Xyz point = ToArray(*pPoint);
    double t = 0.0;
    const double dDistance = cvDistPoint(pCurve, point.v, &t);
    if (Geo2dTakeKitError()) return 0;
    *pParameter = t;
    *pDistance = dDistance;
    return 1;
}

int Geo2dDivideCurve(const dbCurve* pCurve, double t, dbCurve* pFirst, dbCurve* pSecond)
{
    cvDivide(pCurve, t, pFirst, pSecond);
    return Geo2dTakeKitError() ? 0 : 1;
}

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
    cvDeriv(pCurve, 0.5, tangent);
    if (Geo2dTakeKitError()) return 0;
    const double sign = side.z > kEqual ? 1.0 : -1.0;
    const double towards[3] = {-tangent[1] * sign, tangent[0] * sign, 0.0};
    cvOffsetCurve(pCurve, towards, dDistance, pOut, 1e-6);
    return Geo2dTakeKitError() ? 0 : 1;
}
