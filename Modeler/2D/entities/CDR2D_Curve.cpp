/*
 * Holds one geometry-kit curve in m_curve, whose data the entity owns, next to m_definingPoints,
 * the points of its polyline form. Edits that can fail build a separate dbCurve first and hand it
 * over with Geo2dTakeCurve, so the old geometry survives a failure. Move, Rotate and Transform
 * carry the defining points along, while Divide empties them. The archive stores four
 * control-point kinds and converts others on the way out; the QDW record and the replacement of an
 * end go through a temporary CDR2D_PolyLine.
 */
#include "2D/CDR2D_Curve.h"

#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "CDR2D_PolyLine.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

IMPLEMENT_SERIAL(CDR2D_Curve, CDR2D_Entity, 1)

namespace {

// Plane distance below which Stretch takes the given point for an end of a line.
constexpr double kEqual = 1e-6;
// The kit's largest degree, and more control points than a drawing's curve holds.
constexpr int kMaxDegree = 25;
constexpr int kMaxControlPoints = 1000000;

// The control points of a segment or B-spline: their address, number and width (3, or 4 with the weight).
struct ControlPoints {
    // Null when the curve has no data or its kind has no control points; count is then 0 as well,
    // so loops over the points do nothing.
    double* first = nullptr;
    int count = 0;
    int width = 3;
    // Null with a knotCount of 0 for segments, so callers can loop over the knots without asking
    // for the kind.
    double* knots = nullptr;
    int knotCount = 0;

    // With width 4, point 2 begins 8 doubles in and its weight is element [3] of the returned
    // address.
    double* At(int i) const { return first + std::size_t(i) * std::size_t(width); }
};

// The result is a view into the curve's own data, not a copy. Writing through it edits the curve
// even though the parameter is const, and it goes stale once that data is freed or replaced.
ControlPoints ControlPointsOf(const dbCurve& curve)
{
    ControlPoints points;
    if (!curve.data) return points;
    switch (curve.kind) {
    case dbCurveBezier: {
        auto* d = static_cast<dbCvBezier*>(curve.data);
        // A segment of degree n has n + 1 points, so a cubic gives a count of 4.
        points = {&d->points[0][0], d->degree + 1, 3};
        break;
    }
    case dbCurveRationalBezier: {
        auto* d = static_cast<dbCvRBezier*>(curve.data);
        points = {&d->points[0][0], d->degree + 1, 4};
        break;
    }
    case dbCurveBSpline: {
        auto* d = static_cast<dbCvBSpline*>(curve.data);
        // The knot count is order plus point count: order 4 with 6 points has 10 knots.
        // SerializeArchive subtracts the point count again to recover the order.
        points = {&d->points[0][0], d->count, 3, d->knots, d->order + d->count};
        break;
    }
    case dbCurveRationalBSpline: {
        auto* d = static_cast<dbCvRBSpline*>(curve.data);
        points = {&d->points[0][0], d->count, 4, d->knots, d->order + d->count};
        break;
    }
    default: break;
    }
    return points;
}

// This list must agree with the cases in ControlPointsOf. A kind accepted here but not addressed
// there would skip the conversion on saving and be written as 0, without geometry.
bool IsStoredKind(int nKind)
{
    return nKind == dbCurveBezier || nKind == dbCurveRationalBezier || nKind == dbCurveBSpline ||
           nKind == dbCurveRationalBSpline;
}

}  // namespace

CDR2D_Curve::CDR2D_Curve(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_CURVE;
    Geo2dInitCurve(&m_curve);
    // Sets a kind without allocating control points; the curve stays empty until Set or loading
    // fills it, which is why other methods test the data for null.
    m_curve.kind = dbCurveBezier;
}

CDR2D_Curve::~CDR2D_Curve()
{
    Geo2dFreeCurve(&m_curve);
}

// Copies pCurve, so the caller keeps its own. If the copy fails the old geometry stays and 0 is
// returned, while the attribute and pen width are taken either way. The defining points are left
// alone; RebuildDefiningPoints or the caller has to supply them.
int CDR2D_Curve::Set(const dbCurve* pCurve, int nCurveAttribute, int nPenWidth)
{
    m_nCurveAttribute = nCurveAttribute;
    m_nPenWidth = nPenWidth;
    dbCurve copy;
    Geo2dInitCurve(&copy);
    if (!Geo2dCopyCurve(pCurve, &copy)) {
        Geo2dFreeCurve(&copy);
        return 0;
    }
    // From here m_curve owns the data, so copy is not freed on this path.
    Geo2dTakeCurve(&m_curve, &copy);
    return 1;
}

// Derives the points by turning the curve into a temporary polyline. If that fails, the previous
// points stay and 0 is returned.
int CDR2D_Curve::RebuildDefiningPoints()
{
    CDR2D_PolyLine polyline;
    if (!polyline.FromCurve(this)) return 0;
    m_definingPoints = polyline.GetPoints();
    return 1;
}

double CDR2D_Curve::GetLength() const
{
    double dLength = 0.0;
    Geo2dCurveLength(&m_curve, &dLength);
    return dLength;
}

// The order is type, attribute, kind, degree or order and count, then x, y and any weight of each
// point, the knots, and the base entity last. Loading starts at the attribute, so the type must
// already have been consumed. z is not stored.
void CDR2D_Curve::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsLoading()) {
        ar >> m_nCurveAttribute;
        // Frees what the object held before, so loading into a filled curve does not leak it.
        Geo2dFreeCurve(&m_curve);
        Geo2dInitCurve(&m_curve);
        int nKind = 0;
        ar >> nKind;
        m_curve.kind = nKind;
        // A kind outside the four has no body and is followed directly by the base entity; the
        // writer's 0 for a curve without control points relies on this.
        if (IsStoredKind(nKind)) LoadControlPoints(ar, nKind);
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        return;
    }

    ar << m_nType << m_nCurveAttribute;
    // Kinds without stored control points travel as the rational B-spline the kit converts them into.
    dbCurve converted;
    Geo2dInitCurve(&converted);
    const dbCurve* pStored = &m_curve;
    if (m_curve.data && !IsStoredKind(m_curve.kind)) {
        converted.kind = dbCurveRationalBSpline;
        const int bConverted = cvConvert(&m_curve, &converted);
        // The kit can report failure by its error state or by its result. The error is taken in
        // the first operand, so it is fetched whatever the result was.
        if (Geo2dTakeKitError() || !bConverted) {
            // The throw below leaves the function, so the converted curve has to be freed before
            // it.
            Geo2dFreeCurve(&converted);
            AfxThrowArchiveException(CArchiveException::genericException,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
        }
        pStored = &converted;
    }
    const ControlPoints points = ControlPointsOf(*pStored);
    ar << (points.first ? pStored->kind : 0);
    if (points.first) {
        // A segment writes its degree, a spline its order and then its point count: 10 knots and 6
        // points are written as 4 and 6. LoadControlPoints reads them in the same order.
        if (pStored->kind == dbCurveBezier || pStored->kind == dbCurveRationalBezier)
            ar << points.count - 1;
        else
            ar << points.knotCount - points.count << points.count;
        for (int i = 0; i < points.count; ++i) {
            ar << points.At(i)[0] << points.At(i)[1];
            if (points.width == 4) ar << points.At(i)[3];
        }
        for (int i = 0; i < points.knotCount; ++i) ar << points.knots[i];
    }
    Geo2dFreeCurve(&converted);
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

// Fills the freshly initialised m_curve with the body of a stored kind. Counts are checked before
// memory is allocated for them, and damaged input ends in an exception. Data read up to that point
// stays in m_curve, where the destructor frees it.
void CDR2D_Curve::LoadControlPoints(CArchive& ar, int nKind)
{
    const bool bRational = nKind == dbCurveRationalBezier || nKind == dbCurveRationalBSpline;
    // Archive bytes of one point: x and y are two doubles, 16 bytes, and a weight makes it 24.
    const int nPointBytes = bRational ? 24 : 16;
    if (nKind == dbCurveBezier || nKind == dbCurveRationalBezier) {
        int nDegree = 0;
        ar >> nDegree;
        // Tested before nDegree + 1 is formed, so a huge degree cannot overflow the addition.
        if (nDegree < 1 || nDegree > kMaxDegree) Dr2dThrowDamaged(ar);
        Dr2dCheckArchiveCount(ar, nDegree + 1, kMaxDegree + 1, nPointBytes);
        if (!Geo2dAllocCurveN(&m_curve, nKind, nDegree)) Dr2dThrowDamaged(ar);
    } else {
        int nOrder = 0;
        int nCount = 0;
        ar >> nOrder >> nCount;
        // Order is degree plus one, hence the limits 2 and kMaxDegree + 1, and a spline needs at
        // least as many points as its order.
        if (nOrder < 2 || nOrder > kMaxDegree + 1 || nCount < nOrder) Dr2dThrowDamaged(ar);
        // The 8 extra bytes count one knot per point. The spline has nOrder knots more than that,
        // so the figure is a lower bound of what follows in the archive.
        Dr2dCheckArchiveCount(ar, nCount, kMaxControlPoints, nPointBytes + 8);
        if (!Geo2dAllocSplineCurve(&m_curve, nKind, nOrder, nCount)) Dr2dThrowDamaged(ar);
    }
    const ControlPoints points = ControlPointsOf(m_curve);
    for (int i = 0; i < points.count; ++i) {
        double* p = points.At(i);
        ar >> p[0] >> p[1];
        p[2] = 0.0;
        Dr2dRequireFinite(ar, {p[0], p[1]});
        if (bRational) {
            ar >> p[3];
            Dr2dRequireFinite(ar, {p[3]});
        }
    }
    for (int i = 0; i < points.knotCount; ++i) {
        ar >> points.knots[i];
        Dr2dRequireFinite(ar, {points.knots[i]});
    }
    // Knots out of order, or weights the kit cannot take, make no curve.
    Geo2dPoint start;
    if (!Geo2dCurveStartPoint(&m_curve, &start)) Dr2dThrowDamaged(ar);
}

// Writes the curve as a polyline record; a curve that cannot become a polyline writes nothing.
// Loading consumes nothing from the stream.
void CDR2D_Curve::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsLoading()) return;
    CDR2D_PolyLine polyline;
    if (polyline.FromCurve(this)) polyline.SerializeQdw(ar, pKernel);
}

Geo2dPoint* CDR2D_Curve::GetStartPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    // The result is not tested, because the point was reset above and the caller then gets that
    // default.
    Geo2dCurveStartPoint(&m_curve, pPoint);
    return pPoint;
}

Geo2dPoint* CDR2D_Curve::GetEndPoint(Geo2dPoint* pPoint) const
{
    *pPoint = Geo2dPoint {};
    Geo2dCurveEndPoint(&m_curve, pPoint);
    return pPoint;
}

// A line gives start, end and middle, an arc centre, start, end and middle, and the control-point
// kinds give their control points. Other kinds and empty curves add nothing and return 0.
int CDR2D_Curve::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    if (!m_curve.data) return 0;
    if (m_curve.kind == dbCurveLine || m_curve.kind == dbCurveArc) {
        const auto add = [pPoints](const double* p) { pPoints->Add(CDR2D_DisplayPoint(p[0], p[1])); };
        if (m_curve.kind == dbCurveLine) {
            const auto& line = *static_cast<const dbCvLine*>(m_curve.data);
            add(line.start);
            add(line.end);
        } else {
            const auto& arc = *static_cast<const dbCvArc*>(m_curve.data);
            add(arc.centre);
            add(arc.start);
            add(arc.end);
        }
        Geo2dPoint middle;
        if (!Geo2dCurvePosition(&m_curve, 0.5, &middle)) {
            // Empties the whole array, including points that were in it before this call.
            pPoints->RemoveAll();
            return 0;
        }
        pPoints->Add(CDR2D_DisplayPoint(middle.x, middle.y));
        return 1;
    }
    const ControlPoints points = ControlPointsOf(m_curve);
    if (!points.first) return 0;
    for (int i = 0; i < points.count; ++i) pPoints->Add(CDR2D_DisplayPoint(points.At(i)[0], points.At(i)[1]));
    return 1;
}

double CDR2D_Curve::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    return DistanceToCurve(&m_curve, x, y, pNearX, pNearY);
}

int CDR2D_Curve::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    return TestRectBySides(lowerLeft, upperRight, [this](const Geo2dPoint& from, const Geo2dPoint& to) {
        Geo2dPoint crossings[2];
        return Geo2dIntersectSegmentCurve(from, to, &m_curve, crossings) != 0;
    });
}

CDR2D_Entity* CDR2D_Curve::Clone() const
{
    auto* pCopy = new CDR2D_Curve(m_pLayer);
    CopyBaseTo(*pCopy);
    pCopy->Set(&m_curve, m_nCurveAttribute, m_nPenWidth);
    // Set leaves the defining points alone, so they are copied separately.
    pCopy->m_definingPoints = m_definingPoints;
    return pCopy;
}

int CDR2D_Curve::Move(const Geo2dVector* pOffset)
{
    Geo2dMoveCurve(&m_curve, pOffset);
    for (Geo2dPoint& point : m_definingPoints) {
        point.x += pOffset->x;
        point.y += pOffset->y;
    }
    return 1;
}

int CDR2D_Curve::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dRotateCurve(&m_curve, pCentre, pAxis, dAngle);
    for (Geo2dPoint& point : m_definingPoints) Geo2dRotatePoint(pCentre, pAxis, dAngle, &point);
    return 1;
}

// Moves the part of the curve found at pFrom to pTo. For lines and control points, a pFrom that
// meets nothing changes nothing and still returns 1; 0 means that the kind has no case here.
int CDR2D_Curve::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    switch (m_curve.kind) {
    case dbCurveLine: {
        if (!m_curve.data) return 1;
        auto& line = *static_cast<dbCvLine*>(m_curve.data);
        const Geo2dPoint start = Geo2dFromArray(line.start);
        const Geo2dPoint end = Geo2dFromArray(line.end);
        // The start is tried first, so on a line shorter than the tolerance the start moves and
        // the end stays.
        if (Geo2dDistanceXY(pFrom, &start) < kEqual)
            Geo2dToArray(*pTo, line.start);
        else if (Geo2dDistanceXY(pFrom, &end) < kEqual)
            Geo2dToArray(*pTo, line.end);
        return 1;
    }
    case dbCurveArc: {
        if (!m_curve.data) return 1;
        Geo2dPoint middle;
        // The middle has to be taken before the arc is changed; null stands for a middle that
        // could not be found.
        const bool bMiddle = Geo2dCurvePosition(&m_curve, 0.5, &middle);
        CDR2D_Arc::StretchArcCurve(&m_curve, bMiddle ? &middle : nullptr, pFrom, pTo, false);
        return 1;
    }
    case dbCurveBezier:
    case dbCurveRationalBezier:
    case dbCurveBSpline:
    case dbCurveRationalBSpline: {
        const ControlPoints points = ControlPointsOf(m_curve);
        for (int i = 0; i < points.count; ++i) {
            double* p = points.At(i);
            // Weighted points are compared in the plane.
            const Geo2dPoint point {p[0], p[1], points.width == 4 ? 0.0 : p[2]};
            if (!Geo2dSamePoint(&point, pFrom)) continue;
            Geo2dToArray(*pTo, p);
            // The first match alone moves. Where the first and last control points coincide, the
            // first one goes and the curve opens.
            break;
        }
        return 1;
    }
    default: return 0;
    }
}

int CDR2D_Curve::Divide(double dParameter, int bKeepSecond)
{
    if (!Geo2dKeepCurvePart(&m_curve, dParameter, bKeepSecond)) return 0;
    // The points described the undivided curve, so they are dropped; RebuildDefiningPoints can
    // derive them from the part that was kept.
    m_definingPoints.RemoveAll();
    return 1;
}

int CDR2D_Curve::Transform(Geo2dMatrix matrix)
{
    Geo2dTransformCurve(&m_curve, &matrix);
    for (Geo2dPoint& point : m_definingPoints) Geo2dTransformPoint(matrix, point, &point);
    return 1;
}

// The offset arrives as a sequence of pieces. A single piece is copied, several are joined into
// one segmented curve, and m_curve is replaced only after that has succeeded.
int CDR2D_Curve::Offset(const Geo2dVector* pSide, double dDistance)
{
    CurveSeq pieces {0, nullptr};
    if (!Geo2dOffsetCurve(&m_curve, *pSide, dDistance, &pieces) || pieces.count < 1) {
        Geo2dFreeCurveSeq(&pieces);
        return 0;
    }
    dbCurve result;
    Geo2dInitCurve(&result);
    const int bMade = pieces.count == 1 ? Geo2dCopyCurve(&pieces.curves[0], &result)
                                        : Geo2dSeqToSegmentedCurve(&pieces, &result);
    // The result no longer depends on the pieces, so they can be freed before success is tested,
    // which covers both outcomes.
    Geo2dFreeCurveSeq(&pieces);
    if (!bMade) {
        Geo2dFreeCurve(&result);
        return 0;
    }
    Geo2dTakeCurve(&m_curve, &result);
    return 1;
}

int CDR2D_Curve::IsOnInnerSide(Geo2dPoint point) const
{
    return Geo2dIsLeftOfCurve(&m_curve, &point);
}

// Goes from curve to polyline, overwrites its first or last point and converts back. The curve
// stays as it was unless exactly one entity comes back and it is a curve, since several entities
// could not take the place of this one.
void CDR2D_Curve::ReplaceEnd(const Geo2dPoint& point, bool bStart)
{
    CDR2D_PolyLine polyline;
    if (!polyline.FromCurve(this) || polyline.GetPoints().IsEmpty()) return;
    CDR2D_PointArray& points = polyline.GetPoints();
    points[bStart ? 0 : points.GetSize() - 1] = point;
    std::vector<std::unique_ptr<CDR2D_Entity>> entities;
    if (!polyline.ToEntities(entities) || entities.size() != 1 || entities[0]->GetType() != DR2D_TYPE_CURVE) return;
    auto& remade = static_cast<CDR2D_Curve&>(*entities[0]);
    // The remade curve belongs to entities and is destroyed with it on return, so its geometry is
    // copied.
    dbCurve copy;
    Geo2dInitCurve(&copy);
    if (!Geo2dCopyCurve(&remade.m_curve, &copy)) {
        Geo2dFreeCurve(&copy);
        return;
    }
    Geo2dTakeCurve(&m_curve, &copy);
    m_definingPoints = remade.m_definingPoints;
}

void CDR2D_Curve::SetStartPoint(const Geo2dPoint* pPoint, int nMode)
{
    ReplaceEnd(*pPoint, true);
}

void CDR2D_Curve::SetEndPoint(const Geo2dPoint* pPoint, int nMode)
{
    ReplaceEnd(*pPoint, false);
}

int CDR2D_Curve::GetEndPoints(CDR2D_DisplayPointArray* pPoints) const
{
    // Adds the points of the display outline, not just the two ends.
    AppendDisplayOutline(pPoints);
    return 1;
}

int CDR2D_Curve::GetParameter(const Geo2dPoint* pPoint, double* pParameter) const
{
    return Geo2dCurveParameter(&m_curve, pPoint, pParameter);
}

int CDR2D_Curve::GetTangent(const Geo2dPoint* pPoint, Geo2dVector* pTangent) const
{
    return Geo2dCurveTangent(&m_curve, pPoint, pTangent);
}

int CDR2D_Curve::GetDirection(const Geo2dPoint* pPoint, Geo2dVector* pDirection, int bReverse) const
{
    Geo2dVector tangent;
    // Without a tangent at the point, pDirection is left untouched.
    if (!GetTangent(pPoint, &tangent)) return 0;
    DirectionByNearest(pPoint, tangent, bReverse, pDirection);
    return 1;
}
