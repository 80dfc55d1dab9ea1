// The preview shapes of the remaining primitive solids (prism, pyramid, regular polyhedron, tube, torus,
// spring): a centre and the solid's parameters (lengths in millimetres, counts and switches), copied whole
// by Copy. A solid command keeps one as the record of the solid being entered; its input panel copies it in
// and out to show and edit the values. Rebuild draws the tube (four circles, eight lines), the torus (its
// equators, upper and lower circles and four sections; the centre circle alone for a section radius of 0 or
// less), the spring's winding cylinder and the polyhedron's three great circles about the world axes. The
// prism and the pyramid are polylines: the closed base and top polygons (vertex 0 on +X from the centre,
// the others counterclockwise seen from above) and one side edge per vertex; a prism whose height is within
// the kit's tolerance of 0 keeps the base polygon alone, a pointed pyramid's top polygon shrinks to its
// apex. A side count below 1 builds nothing.
//
// The names the panels use for the nine solid previews: CShape512A (sphere), CShape768A (cylinder),
// CShape1024A (cones), CShape1280 (prism), CShape1536 (pyramids), CShape1792 (regular polyhedron),
// CShape2048 (tube), CShape2304 (torus), CShape2560 (spring).
#pragma once

#include "Lib/BoxPrimitive.h"
#include "Lib/PreviewShapes.h"

class CPrismPreview : public CPolylineShape {
public:
    CPrismPreview() = default;
    CPrismPreview(const CPrismPreview& other) : CPolylineShape(other) { Copy(other); }
    CPrismPreview& operator=(const CPrismPreview& other) { return Copy(other); }
    CPrismPreview& Copy(const CPrismPreview& source);
    CPrimitive* Clone() const override { return new CPrismPreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_PRISM; }

    CCoord centre;
    double radius = 0.0;    // to the corners
    double height = 0.0;
    int divideNumber = 3;   // sides
};

class CPyramidPreview : public CPolylineShape {
public:
    CPyramidPreview() = default;
    CPyramidPreview(const CPyramidPreview& other) : CPolylineShape(other) { Copy(other); }
    CPyramidPreview& operator=(const CPyramidPreview& other) { return Copy(other); }
    CPyramidPreview& Copy(const CPyramidPreview& source);
    CPrimitive* Clone() const override { return new CPyramidPreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_PYRAMID; }

    CCoord centre;
    double radius1 = 0.0;   // base, to the corners
    double radius2 = 0.0;   // top; 0 a pointed pyramid
    double height = 0.0;
    int divideNumber = 3;
};

class CPolyhedronPreview : public CWireShape {
public:
    CPolyhedronPreview() = default;
    CPolyhedronPreview(const CPolyhedronPreview& other) : CWireShape(other) { Copy(other); }
    CPolyhedronPreview& operator=(const CPolyhedronPreview& other) { return Copy(other); }
    CPolyhedronPreview& Copy(const CPolyhedronPreview& source);
    CPrimitive* Clone() const override { return new CPolyhedronPreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_POLYHEDRON; }

    CCoord centre;
    double radius = 0.0;
    int divideNumber = 3;   // the kind of solid, 0-4
    int inside = 1;
};

class CTubePreview : public CWireShape {
public:
    CTubePreview() = default;
    CTubePreview(const CTubePreview& other) : CWireShape(other) { Copy(other); }
    CTubePreview& operator=(const CTubePreview& other) { return Copy(other); }
    CTubePreview& Copy(const CTubePreview& source);
    CPrimitive* Clone() const override { return new CTubePreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_TUBE; }

    CCoord centre;
    double radius1 = 0.0;   // outer
    double radius2 = 0.0;   // inner
    double height = 0.0;
    int divideNumber = 4;
};

class CTorusPreview : public CWireShape {
public:
    CTorusPreview() = default;
    CTorusPreview(const CTorusPreview& other) : CWireShape(other) { Copy(other); }
    CTorusPreview& operator=(const CTorusPreview& other) { return Copy(other); }
    CTorusPreview& Copy(const CTorusPreview& source);
    CPrimitive* Clone() const override { return new CTorusPreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_TORUS; }

    CCoord centre;
    double radius1 = 0.0;   // ring
    double radius2 = 0.0;   // section
    int divideNumber1 = 4;
    int divideNumber2 = 4;
};

class CSpringPreview : public CWireShape {
public:
    CSpringPreview() = default;
    CSpringPreview(const CSpringPreview& other) : CWireShape(other) { Copy(other); }
    CSpringPreview& operator=(const CSpringPreview& other) { return Copy(other); }
    CSpringPreview& Copy(const CSpringPreview& source);
    CPrimitive* Clone() const override { return new CSpringPreview(*this); }
    int Rebuild() override;
    int GetType() const override { return PRIM_SPRING; }

    CCoord centre;
    double radius = 0.0;          // coil
    double height = 0.0;
    double sectionRadius = 5.0;
    int divideNumber1 = 3;        // turns
    int divideNumber2 = 4;
    int rotateDirection = 0;
    int vertexNumber = 0;         // corners of a polygonal section
    int circle = 1;               // a round section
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
