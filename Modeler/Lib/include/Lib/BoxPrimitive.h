// CBoxPrimitive: the wire-frame outline of an axis-parallel box, kept as a base centre (x and y the middle
// of the rectangles, z the bottom) and a size (width along X, depth along Y, height along Z, any sign).
// Rebuild makes six polylines: the bottom and top rectangles and the four vertical edges; a height within
// the kit's tolerance of 0 leaves the bottom rectangle alone. The auto-axis texture space shows its scale
// with one; it has no handles.
//
// CTreeGuide: where and how large a placed tree stands: two crossed vertical rectangles through the trunk
// foot, turned about the vertical by the turn (radians), and the trunk line; a cross on the ground when the
// height is within the kit's tolerance of 0.
#pragma once

#include "Lib/PolylineShape.h"

class CBoxPrimitive : public CPrimitive {
public:
    CBoxPrimitive() = default;
    CBoxPrimitive(const CBoxPrimitive& other) : CPrimitive(other) { Copy(other); }
    CBoxPrimitive& operator=(const CBoxPrimitive& other) { return Copy(other); }
    // The primitive part, the base centre and the size; not the outline.
    CBoxPrimitive& Copy(const CBoxPrimitive& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;
    int GetType() const override;

    CCoord baseCentre;
    CCoord size;
    CPolylineArray outline;
};

class CTreeGuide : public CPolylineShape {
public:
    CTreeGuide() = default;
    CTreeGuide(const CTreeGuide& other) : CPolylineShape(other) { Copy(other); }
    CTreeGuide& operator=(const CTreeGuide& other) { return Copy(other); }
    CTreeGuide& Copy(const CTreeGuide& source);

    CPrimitive* Clone() const override;
    int Rebuild() override;
    int GetType() const override;

    CCoord location;   // foot of the trunk
    CCoord size;       // width of the first plane, of the second plane, height
    double turn = 0.0;
};
