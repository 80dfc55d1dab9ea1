/*
 * Treats an ordered vertex list as a closed polygon whose edges are worked out on demand, so an
 * edit changes vertices and has nothing else to refresh. The distance and rectangle queries both
 * walk the edges, the closing one included. The native form holds the type code, the count and the
 * coordinates with z, followed by the base data; loading begins after the type code.
 */
#include "CDR2D_Solid.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"

IMPLEMENT_SERIAL(CDR2D_Solid, CDR2D_Entity, 1)

CDR2D_Solid::CDR2D_Solid(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_SOLID;
}

int CDR2D_Solid::SetTriangle(Geo2dPoint a, Geo2dPoint b, Geo2dPoint c)
{
    m_vertices.RemoveAll();
    for (const Geo2dPoint& point : {a, b, c}) m_vertices.Add(point);
    return 1;
}

int CDR2D_Solid::SetPoints(const CDR2D_PointArray* pPoints)
{
    m_vertices = *pPoints;
    return 1;
}

void CDR2D_Solid::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << m_nType << m_vertices.GetSize();
        for (const Geo2dPoint& point : m_vertices) ar << point.x << point.y << point.z;
    } else {
        m_vertices.RemoveAll();
        int nCount = 0;
        ar >> nCount;
        // A vertex takes 24 bytes, three doubles. The check comes before the loop so that a bad
        // count does not drive it.
        Dr2dCheckArchiveCount(ar, nCount, kMaxVertices, 24);
        for (int i = 0; i < nCount; ++i) {
            Geo2dPoint point;
            ar >> point.x >> point.y >> point.z;
            Dr2dRequireFinite(ar, {point.x, point.y, point.z});
            m_vertices.Add(point);
        }
    }
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

int CDR2D_Solid::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    for (const Geo2dPoint& point : m_vertices) pPoints->Add(CDR2D_DisplayPoint(point.x, point.y));
    return 1;
}

double CDR2D_Solid::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    if (m_vertices.GetSize() < 2) return DR2D_NO_DISTANCE;
    const Geo2dPoint query {x, y, 0.0};
    double dBest = DR2D_NO_DISTANCE;
    Geo2dPoint nearest;
    for (int i = 0; i < m_vertices.GetSize(); ++i) {
        double t = 0.0;
        double dDistance = 0.0;
        Geo2dPoint foot;
        // For the triangle (0,0), (10,0), (0,10) and the query (2,1), the first edge gives 1 with
        // foot (2,0), and the other edges lie farther away. A query inside the polygon thus gets
        // its distance to the outline, not 0. On a tie the earlier edge stays.
        if (!Geo2dSegmentDistance(m_vertices[i], EdgeEnd(i), query, &t, &dDistance) || dDistance >= dBest) continue;
        if (!Geo2dSegmentPosition(m_vertices[i], EdgeEnd(i), t, &foot)) continue;
        dBest = dDistance;
        nearest = foot;
    }
    // When no edge gave a distance, the caller's near point is left untouched.
    if (dBest < DR2D_NO_DISTANCE) {
        *pNearX = nearest.x;
        *pNearY = nearest.y;
    }
    return dBest;
}

int CDR2D_Solid::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    return TestRectBySides(lowerLeft, upperRight, [this](const Geo2dPoint& from, const Geo2dPoint& to) {
        // With no vertices the loop does not run, which matters because EdgeEnd takes a remainder
        // by the vertex count.
        for (int i = 0; i < m_vertices.GetSize(); ++i) {
            const Geo2dPoint& a = m_vertices[i];
            const Geo2dPoint b = EdgeEnd(i);
            dbCvLine edge {{a.x, a.y, a.z}, {b.x, b.y, b.z}};
            const dbCurve curve = Geo2dCurveOver(dbCurveLine, &edge);
            Geo2dPoint crossings[2];
            if (Geo2dIntersectSegmentCurve(from, to, &curve, crossings)) return true;
        }
        return false;
    });
}

CDR2D_Entity* CDR2D_Solid::Clone() const
{
    auto* pCopy = new CDR2D_Solid(m_pLayer);
    CopyBaseTo(*pCopy);
    pCopy->SetPoints(&m_vertices);
    return pCopy;
}

int CDR2D_Solid::Move(const Geo2dVector* pOffset)
{
    for (Geo2dPoint& point : m_vertices) {
        point.x += pOffset->x;
        point.y += pOffset->y;
    }
    return 1;
}

int CDR2D_Solid::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    for (Geo2dPoint& point : m_vertices) {
        // The rotation reads the old position while writing the new one, so it gets a copy as its
        // source.
        const Geo2dPoint from = point;
        Geo2dRotatePointTo(pCentre, pAxis, dAngle, &from, &point);
    }
    return 1;
}

int CDR2D_Solid::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    // Vertices elsewhere stay put, so the polygon changes shape instead of moving; the result is 1
    // even when none matched.
    for (Geo2dPoint& point : m_vertices)
        if (Geo2dSamePoint(&point, pFrom)) point = *pTo;
    return 1;
}

int CDR2D_Solid::Transform(Geo2dMatrix matrix)
{
    for (Geo2dPoint& point : m_vertices) Geo2dTransformPoint(matrix, point, &point);
    return 1;
}
