/*
 * Keeps one position and answers the entity interface by acting on it directly: edits change it in
 * place and return 1, and queries read it without keeping anything derived. The native form writes
 * the type code first but does not read it back, so whoever loads a point must have consumed that
 * code already. The base class's data follows the coordinates in both directions.
 */
#include "CDR2D_Point.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"

IMPLEMENT_SERIAL(CDR2D_Point, CDR2D_Entity, 1)

CDR2D_Point::CDR2D_Point(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_POINT;
}

void CDR2D_Point::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << m_nType;
        ar << m_point.x;
        ar << m_point.y;
    } else {
        ar >> m_point.x;
        ar >> m_point.y;
        Dr2dRequireFinite(ar, {m_point.x, m_point.y});
    }
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

void CDR2D_Point::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
}

int CDR2D_Point::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    pPoints->Add(CDR2D_DisplayPoint(m_point.x, m_point.y));
    return 1;
}

double CDR2D_Point::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    const Geo2dPoint query {x, y, 0.0};
    *pNearX = x;
    *pNearY = y;
    return Geo2dDistance(&m_point, &query);
}

CDR2D_Entity* CDR2D_Point::Clone() const
{
    // The copy is made on the same layer, is set not live and stays in the source's owner group.
    // The caller receives the raw pointer and with it the ownership.
    auto* pCopy = new CDR2D_Point(m_pLayer);
    pCopy->SetLive(0);
    pCopy->SetOwnerGroup(m_pOwnerGroup);
    pCopy->SetColor(m_nColor);
    pCopy->SetPoint(&m_point);
    return pCopy;
}

int CDR2D_Point::Move(const Geo2dVector* pOffset)
{
    m_point.x += pOffset->x;
    m_point.y += pOffset->y;
    return 1;
}

int CDR2D_Point::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dRotatePoint(pCentre, pAxis, dAngle, &m_point);
    return 1;
}

int CDR2D_Point::Stretch(const Geo2dPoint* pFrom, const Geo2dPoint* pTo)
{
    m_point.x += pTo->x - pFrom->x;
    m_point.y += pTo->y - pFrom->y;
    return 1;
}

int CDR2D_Point::Transform(Geo2dMatrix matrix)
{
    Geo2dTransformPoint(matrix, m_point, &m_point);
    return 1;
}
