#include "SolidPreviews.h"

CPrismPreview& CPrismPreview::Copy(const CPrismPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CPyramidPreview& CPyramidPreview::Copy(const CPyramidPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CPolyhedronPreview& CPolyhedronPreview::Copy(const CPolyhedronPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    divideNumber = source.divideNumber;
    inside = source.inside;
    return *this;
}

CTubePreview& CTubePreview::Copy(const CTubePreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    height = source.height;
    divideNumber = source.divideNumber;
    return *this;
}

CTorusPreview& CTorusPreview::Copy(const CTorusPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius1 = source.radius1;
    radius2 = source.radius2;
    divideNumber1 = source.divideNumber1;
    divideNumber2 = source.divideNumber2;
    return *this;
}

CSpringPreview& CSpringPreview::Copy(const CSpringPreview& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    radius = source.radius;
    height = source.height;
    sectionRadius = source.sectionRadius;
    divideNumber1 = source.divideNumber1;
    divideNumber2 = source.divideNumber2;
    rotateDirection = source.rotateDirection;
    vertexNumber = source.vertexNumber;
    circle = source.circle;
    return *this;
}
