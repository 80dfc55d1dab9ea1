// The preview shapes the guides stand on: wire frames kept as parameters and built from them by Rebuild
// out of full-circle arcs and lines. CConePreview is built about the world Z axis; CCylinderPreview and
// CSpherePreview in the oriented frame of their axis and reference angles (the world frame at the default
// angles). A copy takes the parameters but not the pieces, so it draws nothing until it is rebuilt. Draw
// applies the shape's own attribute when it has one, then draws the arcs and the lines; DrawGdi and
// Transform act on the built pieces (arcs first), never on the parameters.
#pragma once

#include "Lib/GuideGeometry.h"
#include "Lib/PrimitiveArc.h"

#include <vector>

// The pieces of a wire frame: arcs, then lines.
class CWirePieces {
public:
    void Clear();
    void Draw(CGLViewport* view);
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view);
    void Transform(const CFrameTransform* frame);
    // A full circle (or an open arc) about centre with a unit axis from start to end.
    void AddArc(const CCoord& centre, const CCoord& axis, double radius, const CCoord& start, const CCoord& end,
                int fullCircle = 1);
    void AddLine(const CCoord& from, const CCoord& to);

    std::vector<CArcPrimitive> arcs;
    std::vector<CLine> lines;
};

// A preview shape: its pieces drawn (after its own attribute, when it has one), projected and transformed.
class CWireShape : public CPrimitive {
public:
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;

    CWirePieces pieces;

protected:
    CWireShape() = default;
    // The primitive part; a copy has no pieces.
    CWireShape(const CWireShape& other) : CPrimitive(other) {}
};

// A cone or cone frustum along world Z: the base circle, four generator lines and, with a top radius
// above 0, the top circle.
class CConePreview : public CWireShape {
public:
    CConePreview() = default;
    CConePreview(const CConePreview& other) : CWireShape(other) { Copy(other); }
    CConePreview& operator=(const CConePreview& other) { return Copy(other); }
    CConePreview& Copy(const CConePreview& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;
    int GetType() const override;

    CCoord centre;
    double radius1 = 0.0;
    double radius2 = 0.0;     // 0 or less: pointed
    double height = 0.0;
    int ringCount = 4;        // not read by the cone's own Rebuild
    int divideNumber = 4;     // the solid's division count
};

// A cylinder in an oriented frame: the base circle and, when its height is not within the kit's tolerance
// of 0, four lines along the axis and the top circle.
class CCylinderPreview : public CWireShape {
public:
    CCylinderPreview() = default;
    CCylinderPreview(const CCylinderPreview& other) : CWireShape(other) { Copy(other); }
    CCylinderPreview& operator=(const CCylinderPreview& other) { return Copy(other); }
    CCylinderPreview& Copy(const CCylinderPreview& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;
    int GetType() const override;

    COrientedFrame Frame() const;

    CCoord centre;
    double radius = 0.0;
    double height = 0.0;
    double axisElevation = 270.0;
    double axisAzimuth = 0.0;
    double referenceAzimuth = 0.0;
    double referenceElevation = 0.0;
};

// A sphere as three great circles in an oriented frame.
class CSpherePreview : public CWireShape {
public:
    CSpherePreview() = default;
    CSpherePreview(const CSpherePreview& other) : CWireShape(other) { Copy(other); }
    CSpherePreview& operator=(const CSpherePreview& other) { return Copy(other); }
    CSpherePreview& Copy(const CSpherePreview& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;
    int GetType() const override;

    COrientedFrame Frame() const;

    CCoord centre;
    double radius = 0.0;
    double axisElevation = 270.0;
    double axisAzimuth = 0.0;
    double referenceElevation = 0.0;
    double referenceAzimuth = 0.0;
};
