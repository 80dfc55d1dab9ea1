/*
 * Keeps a dot as one full-circle kit arc, allocated in the constructor and freed in the
 * destructor, so methods in between reach it through Data() without a null test. Set writes the
 * whole circle, while moves, turns and transforms act on the kit curve directly.
 */
#include "CDR2D_Dot.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"

IMPLEMENT_SERIAL(CDR2D_Dot, CDR2D_Entity, 1)

CDR2D_Dot::CDR2D_Dot(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_DOT;
    Geo2dInitCurve(&m_curve);
    Geo2dAllocCurve(&m_curve, dbCurveArc);
    Data().normal[2] = 1.0;
}

CDR2D_Dot::~CDR2D_Dot()
{
    Geo2dFreeCurve(&m_curve);
}

int CDR2D_Dot::Set(const Geo2dPoint* pCentre, double dRadius)
{
    dbCvArc& arc = Data();
    arc.radius = dRadius;
    Geo2dToArray(Geo2dPoint {pCentre->x, pCentre->y, 0.0}, arc.centre);
    Geo2dToArray(Geo2dPoint {0.0, 0.0, 1.0}, arc.normal);
    // A full circle starts and ends at the same rim point: centre (2, 3) with radius 1 gives (3,
    // 3) for both.
    Geo2dToArray(Geo2dPoint {pCentre->x + dRadius, pCentre->y, 0.0}, arc.start);
    Geo2dToArray(Geo2dPoint {pCentre->x + dRadius, pCentre->y, 0.0}, arc.end);
    return 1;
}

Geo2dPoint* CDR2D_Dot::GetCenter(Geo2dPoint* pCentre) const
{
    *pCentre = Geo2dFromArray(Data().centre);
    return pCentre;
}

// The type is written but not read back here, so it must already have been consumed when loading
// starts. z and the normal are not stored and are set anew.
void CDR2D_Dot::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    dbCvArc& arc = Data();
    if (ar.IsStoring()) {
        ar << m_nType;
        ar << arc.centre[0] << arc.centre[1] << arc.start[0] << arc.start[1] << arc.end[0] << arc.end[1]
           << arc.radius;
    } else {
        double cx, cy, sx, sy, ex, ey, r;
        ar >> cx >> cy >> sx >> sy >> ex >> ey >> r;
        // The values are checked as locals before the arc is written, so a non-finite number does
        // not reach the geometry.
        Dr2dRequireFinite(ar, {cx, cy, sx, sy, ex, ey, r});
        Geo2dToArray(Geo2dPoint {cx, cy, 0.0}, arc.centre);
        Geo2dToArray(Geo2dPoint {sx, sy, 0.0}, arc.start);
        Geo2dToArray(Geo2dPoint {ex, ey, 0.0}, arc.end);
        Geo2dToArray(Geo2dPoint {0.0, 0.0, 1.0}, arc.normal);
        arc.radius = r;
    }
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

int CDR2D_Dot::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    pPoints->Add(CDR2D_DisplayPoint(Data().centre[0], Data().centre[1]));
    return 1;
}

double CDR2D_Dot::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    const Geo2dPoint centre = Geo2dFromArray(Data().centre);
    const Geo2dPoint query {x, y, 0.0};
    const double b = Geo2dDistance(&centre, &query);
    const double r = Data().radius;
    *pNearX = centre.x;
    *pNearY = centre.y;
    // With radius 4, a distance b of 6 gives 2 and b of 3 gives 1, both to the rim, while b of 1
    // gives 1 to the centre. At b = 2 both rules give 2, so the result does not jump.
    if (b > r) return b - r;
    if (b > r / 2.0) return r - b;
    return b;
}

int CDR2D_Dot::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    const dbCvArc circle = Data();
    return TestRectBySides(lowerLeft, upperRight, [&circle](const Geo2dPoint& from, const Geo2dPoint& to) {
        Geo2dPoint crossings[2];
        return Geo2dIntersectSegmentArc(from, to, circle, crossings) > 0;
    });
}

CDR2D_Entity* CDR2D_Dot::Clone() const
{
    auto* pCopy = new CDR2D_Dot(m_pLayer);
    CopyBaseTo(*pCopy);
    const Geo2dPoint centre = Geo2dFromArray(Data().centre);
    // The copy is built from centre and radius, so its start point lies at angle 0 even if this
    // dot has been rotated.
    pCopy->Set(&centre, Data().radius);
    return pCopy;
}

int CDR2D_Dot::Move(const Geo2dVector* pOffset)
{
    Geo2dMoveCurve(&m_curve, pOffset);
    return 1;
}

int CDR2D_Dot::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dRotateCurve(&m_curve, pCentre, pAxis, dAngle);
    return 1;
}

int CDR2D_Dot::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    const Geo2dVector offset {pTo->x - pFrom->x, pTo->y - pFrom->y, 0.0};
    Geo2dMoveCurve(&m_curve, &offset);
    return 1;
}

int CDR2D_Dot::Transform(Geo2dMatrix matrix)
{
    Geo2dTransformCurve(&m_curve, &matrix);
    return 1;
}
