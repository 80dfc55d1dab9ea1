/*
 * Holds the copying code of the box and the preview shapes. For the shapes, both the copy
 * constructor, which Clone uses, and Copy, which assignment uses, end in the class's
 * CopyParameters, so that one method decides which parameters a copy carries. The base class takes
 * care of the primitive part and the centre. The box has no such method and lists its fields in
 * both places.
 */
#include "PreviewShapes.h"

// The fields are listed here and again in Copy, so a new one has to be added to both.
CBoxPrimitive::CBoxPrimitive(const CBoxPrimitive& other) : CPrimitive(other)
{
    m_center = other.m_center;
    m_size = other.m_size;
}

CBoxPrimitive& CBoxPrimitive::Copy(const CBoxPrimitive& source)
{
    CopyPrimitive(source);
    m_center = source.m_center;
    m_size = source.m_size;
    return *this;
}

// Returns a new object that the caller has to delete.
CPrimitive* CBoxPrimitive::Clone() const
{
    return new CBoxPrimitive(*this);
}

// Protected in the class, so a shape is assigned only through its own type, which also copies the
// parameters; assigning through the base would carry over just the centre and leave the radii
// behind.
CShapePrimitive& CShapePrimitive::operator=(const CShapePrimitive& other)
{
    CopyPrimitive(other);
    m_center = other.m_center;
    return *this;
}

// Each shape's Copy: the primitive part and the centre, then the parameters.
#define KIRAVEL_SHAPE_COPY(Class)                                                                          \
    Class& Class::Copy(const Class& source)                                                                \
    {                                                                                                      \
        CShapePrimitive::operator=(source);                                                                \
        CopyParameters(source);                                                                            \
        return *this;                                                                                      \
    }

// Each use defines Copy for one class. A new shape needs its line here as well as its own
// CopyParameters.
KIRAVEL_SHAPE_COPY(CSpherePreview)
KIRAVEL_SHAPE_COPY(CCylinderPreview)
KIRAVEL_SHAPE_COPY(CConePreview)
KIRAVEL_SHAPE_COPY(CPrismPreview)
KIRAVEL_SHAPE_COPY(CPyramidPreview)
KIRAVEL_SHAPE_COPY(CPolyhedronPreview)
KIRAVEL_SHAPE_COPY(CTubePreview)
KIRAVEL_SHAPE_COPY(CTorusPreview)
KIRAVEL_SHAPE_COPY(CSpringPreview)
#undef KIRAVEL_SHAPE_COPY

void CSpherePreview::CopyParameters(const CSpherePreview& source)
{
    m_dRadius = source.m_dRadius;
    m_dAxisElevation = source.m_dAxisElevation;
    m_dAxisAzimuth = source.m_dAxisAzimuth;
    m_dReferenceElevation = source.m_dReferenceElevation;
    m_dReferenceAzimuth = source.m_dReferenceAzimuth;
}

void CCylinderPreview::CopyParameters(const CCylinderPreview& source)
{
    m_dRadius = source.m_dRadius;
    m_dHeight = source.m_dHeight;
    m_dAxisElevation = source.m_dAxisElevation;
    m_dAxisAzimuth = source.m_dAxisAzimuth;
    m_dReferenceElevation = source.m_dReferenceElevation;
    m_dReferenceAzimuth = source.m_dReferenceAzimuth;
}

// Values are copied as they are, without range checks, so a second radius of 0 or less stays that
// way and the copy is still a pointed cone.
void CConePreview::CopyParameters(const CConePreview& source)
{
    m_dRadius1 = source.m_dRadius1;
    m_dRadius2 = source.m_dRadius2;
    m_dHeight = source.m_dHeight;
    m_nRingCount = source.m_nRingCount;
    m_nDivideNumber = source.m_nDivideNumber;
}

void CPrismPreview::CopyParameters(const CPrismPreview& source)
{
    m_dRadius = source.m_dRadius;
    m_dHeight = source.m_dHeight;
    m_nDivideNumber = source.m_nDivideNumber;
}

void CPyramidPreview::CopyParameters(const CPyramidPreview& source)
{
    m_dRadius1 = source.m_dRadius1;
    m_dRadius2 = source.m_dRadius2;
    m_dHeight = source.m_dHeight;
    m_nDivideNumber = source.m_nDivideNumber;
}

// m_nDivideNumber selects the solid here instead of counting sides, so it must be copied together
// with m_nInside.
void CPolyhedronPreview::CopyParameters(const CPolyhedronPreview& source)
{
    m_dRadius = source.m_dRadius;
    m_nDivideNumber = source.m_nDivideNumber;
    m_nInside = source.m_nInside;
}

void CTubePreview::CopyParameters(const CTubePreview& source)
{
    m_dRadius1 = source.m_dRadius1;
    m_dRadius2 = source.m_dRadius2;
    m_dHeight = source.m_dHeight;
    m_nDivideNumber = source.m_nDivideNumber;
}

void CTorusPreview::CopyParameters(const CTorusPreview& source)
{
    m_dRadius1 = source.m_dRadius1;
    m_dRadius2 = source.m_dRadius2;
    m_nDivideNumber1 = source.m_nDivideNumber1;
    m_nDivideNumber2 = source.m_nDivideNumber2;
}

// m_nCircle and m_nVertexNumber both describe the section and are copied independently, neither
// being derived from the other. If m_dSectionRadius were left out, a spring with section radius 8
// would be cloned with the default 5.
void CSpringPreview::CopyParameters(const CSpringPreview& source)
{
    m_dRadius = source.m_dRadius;
    m_dHeight = source.m_dHeight;
    m_dSectionRadius = source.m_dSectionRadius;
    m_nDivideNumber1 = source.m_nDivideNumber1;
    m_nDivideNumber2 = source.m_nDivideNumber2;
    m_nRotateDirection = source.m_nRotateDirection;
    m_nVertexNumber = source.m_nVertexNumber;
    m_nCircle = source.m_nCircle;
}
