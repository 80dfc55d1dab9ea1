// The preview shapes of the primitive solid commands: one record per kind of solid, a centre and the
// solid's parameters (lengths in millimetres, counts and switches), copied whole by Copy. A command
// keeps one as the record of the solid being entered; its input panel copies it in and out to show
// and edit the values. The shapes' outlines (Rebuild and drawing) are not built yet: a shape draws
// nothing.
//
// The names the panels use for them: CShape512A (sphere), CShape768A (cylinder), CShape1024A (cones),
// CShape1280 (prism), CShape1536 (pyramids), CShape1792 (regular polyhedron), CShape2048 (tube),
// CShape2304 (torus), CShape2560 (spring).
#pragma once

#include "Coord.h"
#include "Primitive.h"

// The wire box of the block commands: x and y of the base centre are the centre of the base, z its
// level; the size holds the width along X, the depth along Y and the height along Z, of any sign.
class CBoxPrimitive : public CPrimitive {
public:
    CBoxPrimitive() = default;
    CBoxPrimitive(const CBoxPrimitive& other);
    CBoxPrimitive& operator=(const CBoxPrimitive& other) { return Copy(other); }
    CBoxPrimitive& Copy(const CBoxPrimitive& source);
    CPrimitive* Clone() const override;
    int GetType() const override { return PRIM_BOX; }

    CCoord m_center;
    CCoord m_size;
};

// What every preview shape starts with: the centre of the solid.
class CShapePrimitive : public CPrimitive {
public:
    CShapePrimitive() = default;
    CShapePrimitive(const CShapePrimitive& other) : CPrimitive(other), m_center(other.m_center) {}

    CCoord m_center;

protected:
    CShapePrimitive& operator=(const CShapePrimitive& other);
};

class CSpherePreview : public CShapePrimitive {
public:
    CSpherePreview() = default;
    CSpherePreview(const CSpherePreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CSpherePreview& operator=(const CSpherePreview& other) { return Copy(other); }
    CSpherePreview& Copy(const CSpherePreview& source);
    CPrimitive* Clone() const override { return new CSpherePreview(*this); }
    int GetType() const override { return PRIM_SPHERE; }

    double m_dRadius = 0.0;
    // The frame of the great circles, in degrees; the solid commands keep the defaults.
    double m_dAxisElevation = 270.0;
    double m_dAxisAzimuth = 0.0;
    double m_dReferenceElevation = 0.0;
    double m_dReferenceAzimuth = 0.0;

private:
    void CopyParameters(const CSpherePreview& source);
};

class CCylinderPreview : public CShapePrimitive {
public:
    CCylinderPreview() = default;
    CCylinderPreview(const CCylinderPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CCylinderPreview& operator=(const CCylinderPreview& other) { return Copy(other); }
    CCylinderPreview& Copy(const CCylinderPreview& source);
    CPrimitive* Clone() const override { return new CCylinderPreview(*this); }
    int GetType() const override { return PRIM_CYLINDER; }

    double m_dRadius = 0.0;
    double m_dHeight = 0.0;
    double m_dAxisElevation = 270.0;
    double m_dAxisAzimuth = 0.0;
    double m_dReferenceElevation = 0.0;
    double m_dReferenceAzimuth = 0.0;

private:
    void CopyParameters(const CCylinderPreview& source);
};

class CConePreview : public CShapePrimitive {
public:
    CConePreview() = default;
    CConePreview(const CConePreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CConePreview& operator=(const CConePreview& other) { return Copy(other); }
    CConePreview& Copy(const CConePreview& source);
    CPrimitive* Clone() const override { return new CConePreview(*this); }
    int GetType() const override { return PRIM_CONE; }

    double m_dRadius1 = 0.0;
    double m_dRadius2 = 0.0;   // 0 or less: a pointed cone
    double m_dHeight = 0.0;
    int m_nRingCount = 4;
    int m_nDivideNumber = 4;

private:
    void CopyParameters(const CConePreview& source);
};

class CPrismPreview : public CShapePrimitive {
public:
    CPrismPreview() = default;
    CPrismPreview(const CPrismPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CPrismPreview& operator=(const CPrismPreview& other) { return Copy(other); }
    CPrismPreview& Copy(const CPrismPreview& source);
    CPrimitive* Clone() const override { return new CPrismPreview(*this); }
    int GetType() const override { return PRIM_PRISM; }

    double m_dRadius = 0.0;   // to the corners
    double m_dHeight = 0.0;
    int m_nDivideNumber = 3;  // sides

private:
    void CopyParameters(const CPrismPreview& source);
};

class CPyramidPreview : public CShapePrimitive {
public:
    CPyramidPreview() = default;
    CPyramidPreview(const CPyramidPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CPyramidPreview& operator=(const CPyramidPreview& other) { return Copy(other); }
    CPyramidPreview& Copy(const CPyramidPreview& source);
    CPrimitive* Clone() const override { return new CPyramidPreview(*this); }
    int GetType() const override { return PRIM_PYRAMID; }

    double m_dRadius1 = 0.0;   // base, to the corners
    double m_dRadius2 = 0.0;   // top; 0 a pointed pyramid
    double m_dHeight = 0.0;
    int m_nDivideNumber = 3;

private:
    void CopyParameters(const CPyramidPreview& source);
};

class CPolyhedronPreview : public CShapePrimitive {
public:
    CPolyhedronPreview() = default;
    CPolyhedronPreview(const CPolyhedronPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CPolyhedronPreview& operator=(const CPolyhedronPreview& other) { return Copy(other); }
    CPolyhedronPreview& Copy(const CPolyhedronPreview& source);
    CPrimitive* Clone() const override { return new CPolyhedronPreview(*this); }
    int GetType() const override { return PRIM_POLYHEDRON; }

    double m_dRadius = 0.0;
    int m_nDivideNumber = 3;   // the kind of solid, 0-4
    int m_nInside = 1;

private:
    void CopyParameters(const CPolyhedronPreview& source);
};

class CTubePreview : public CShapePrimitive {
public:
    CTubePreview() = default;
    CTubePreview(const CTubePreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CTubePreview& operator=(const CTubePreview& other) { return Copy(other); }
    CTubePreview& Copy(const CTubePreview& source);
    CPrimitive* Clone() const override { return new CTubePreview(*this); }
    int GetType() const override { return PRIM_TUBE; }

    double m_dRadius1 = 0.0;   // outer
    double m_dRadius2 = 0.0;   // inner
    double m_dHeight = 0.0;
    int m_nDivideNumber = 4;

private:
    void CopyParameters(const CTubePreview& source);
};

class CTorusPreview : public CShapePrimitive {
public:
    CTorusPreview() = default;
    CTorusPreview(const CTorusPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CTorusPreview& operator=(const CTorusPreview& other) { return Copy(other); }
    CTorusPreview& Copy(const CTorusPreview& source);
    CPrimitive* Clone() const override { return new CTorusPreview(*this); }
    int GetType() const override { return PRIM_TORUS; }

    double m_dRadius1 = 0.0;   // ring
    double m_dRadius2 = 0.0;   // section
    int m_nDivideNumber1 = 4;
    int m_nDivideNumber2 = 4;

private:
    void CopyParameters(const CTorusPreview& source);
};

class CSpringPreview : public CShapePrimitive {
public:
    CSpringPreview() = default;
    CSpringPreview(const CSpringPreview& other) : CShapePrimitive(other) { CopyParameters(other); }
    CSpringPreview& operator=(const CSpringPreview& other) { return Copy(other); }
    CSpringPreview& Copy(const CSpringPreview& source);
    CPrimitive* Clone() const override { return new CSpringPreview(*this); }
    int GetType() const override { return PRIM_SPRING; }

    double m_dRadius = 0.0;          // coil
    double m_dHeight = 0.0;
    double m_dSectionRadius = 5.0;
    int m_nDivideNumber1 = 3;        // turns
    int m_nDivideNumber2 = 4;
    int m_nRotateDirection = 0;
    int m_nVertexNumber = 0;         // corners of a polygonal section
    int m_nCircle = 1;               // a round section

private:
    void CopyParameters(const CSpringPreview& source);
};

using CShape512A = CSpherePreview;
using CShape768A = CCylinderPreview;
using CShape1024A = CConePreview;
using CShape1280 = CPrismPreview;
using CShape1536 = CPyramidPreview;
using CShape1792 = CPolyhedronPreview;
using CShape2048 = CTubePreview;
using CShape2304 = CTorusPreview;
using CShape2560 = CSpringPreview;
