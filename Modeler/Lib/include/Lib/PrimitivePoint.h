// CPointPrimitive: a single point, for the kit's point markers and the corner handles of guides.
// CVectorPrimitive (also CPointsPrimitive, the markers of picked faces and directions): an arrow from a base
// point along a vector; a zero vector shows a heavy point.
#pragma once

#include "Lib/Primitive.h"
#include "Lib/Vector.h"

class CPointPrimitive : public CPrimitive {
public:
    CPointPrimitive() = default;
    CPointPrimitive(const CPointPrimitive& other) : CPrimitive(other) { Copy(other); }
    CPointPrimitive& operator=(const CPointPrimitive& other) { return Copy(other); }

    CPointPrimitive& Copy(const CPointPrimitive& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    // A circle of radius 2 pixels round the projected point with the current pen and brush.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

    CCoord point;
};

class CVectorPrimitive : public CPrimitive {
public:
    CVectorPrimitive() = default;
    CVectorPrimitive(const CCoord& base, const CVector& direction) : point(base), vector(direction) {}
    CVectorPrimitive(const CVectorPrimitive& other) : CPrimitive(other) { Copy(other); }
    CVectorPrimitive& operator=(const CVectorPrimitive& other) { return Copy(other); }

    CVectorPrimitive& Copy(const CVectorPrimitive& source);

    CPrimitive* Clone() const override;
    // The arrow at its model length; a zero vector as a 9-pixel point (the point size stays 9).
    void Draw(CGLViewport* view) override;
    // A vector no longer than 1 is drawn that many times the model length of half the view's
    // width in normalised units, so short directions stay visible; a zero vector draws nothing.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    // The point as a point, the vector as a direction.
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

    CCoord point;
    CVector vector{0.0, 0.0, 1.0};
};

using CPointsPrimitive = CVectorPrimitive;
