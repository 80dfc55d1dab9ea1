#include "Dimension3D.h"

#include "Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDimension3D, CPrimitive, 0)

CDimension3D::Style CDimension3D::newStyle;

CDimension3D::CDimension3D()
    : m_bArrowStart(newStyle.arrowStart), m_bArrowEnd(newStyle.arrowEnd), m_dArrowSize(newStyle.arrowSize),
      m_dLegOffset(newStyle.legOffset), m_dHeadOffset(newStyle.headOffset)
{
    m_text.height = newStyle.stringHeight;
    m_text.width = newStyle.stringWidth;
}

CDimension3D::CDimension3D(const CDimension3D& other) : CPrimitive(other)
{
    m_nKind = other.m_nKind;
    m_bArrowStart = other.m_bArrowStart;
    m_bArrowEnd = other.m_bArrowEnd;
    m_text.CopyPrimitive(other.m_text);
    m_text.Copy(other.m_text);
    m_ptOrigin = other.m_ptOrigin;
    m_ptFirst = other.m_ptFirst;
    m_ptSecond = other.m_ptSecond;
    m_ptText = other.m_ptText;
    m_vecDirection = other.m_vecDirection;
    m_vecNormal = other.m_vecNormal;
    m_vecTextDirection = other.m_vecTextDirection;
    m_vecTextNormal = other.m_vecTextNormal;
    m_dOffset = other.m_dOffset;
    m_dValue = other.m_dValue;
    m_dArrowSize = other.m_dArrowSize;
    m_dLegOffset = other.m_dLegOffset;
    m_dHeadOffset = other.m_dHeadOffset;
    m_plane = other.m_plane;
    m_bAxisAligned = other.m_bAxisAligned;
}

CPrimitive* CDimension3D::Clone() const { return new CDimension3D(*this); }

int CDimension3D::GetType() const { return PRIM_DIMENSION; }

void CDimension3D::Serialize(CArchive& ar)
{
    CPrimitive::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nKind;
    else
        ar >> m_nKind;
    m_text.Serialize(ar);
    if (ar.IsStoring())
        ar << m_bArrowStart << m_bArrowEnd;
    else
        ar >> m_bArrowStart >> m_bArrowEnd;
    for (CCoord* point : {&m_ptOrigin, &m_ptFirst, &m_ptSecond, &m_ptText})
        point->Serialize(ar);
    for (CVector* direction : {&m_vecDirection, &m_vecNormal, &m_vecTextDirection, &m_vecTextNormal})
        direction->Serialize(ar);
    for (double* size : {&m_dOffset, &m_dValue, &m_dArrowSize, &m_dLegOffset, &m_dHeadOffset}) {
        if (ar.IsStoring())
            ar << *size;
        else
            ar >> *size;
    }
    if (ar.IsStoring()) {
        ar << m_bAxisAligned;
        return;
    }
    ar >> m_bAxisAligned;
    // The plane is not stored: it follows from the measured point, the offset direction and the normal.
    if (m_bAxisAligned) {
        const CVector& u = m_vecDirection;
        const CVector& n = m_vecNormal;
        const double origin[3] = {m_ptFirst.x, m_ptFirst.y, m_ptFirst.z};
        const double normal[3] = {n.x, n.y, n.z};
        const CCoord cross = CCoord(u).Cross(CCoord(n));
        const double xDir[3] = {cross.x, cross.y, cross.z};
        std::copy_n(origin, 3, m_plane.origin);
        std::copy_n(normal, 3, m_plane.normal);
        std::copy_n(xDir, 3, m_plane.xDir);
    }
}
