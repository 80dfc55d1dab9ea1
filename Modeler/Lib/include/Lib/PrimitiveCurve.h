// CCurvePrimitive: a private copy of a kit curve, usually a kernel edge's, drawn by dividing it into
// a polyline. The edge, vertex and control-point moving commands change the copy on every mouse
// move: moving it, dragging a free end, or dragging one control point.
// CCurveSetPrimitive: curve primitives handled together, such as all edges being moved.
#pragma once

#include "KitGeometry.h"
#include "Lib/Primitive.h"
#include "Lib/PrimitiveSet.h"

class CPolyline;

class CCurvePrimitive : public CPrimitive {
public:
    CCurvePrimitive() = default;
    // Both ends fixed, no edge, a copy of the curve and its mid point.
    explicit CCurvePrimitive(const dbCurve& curve);
    // A default primitive part, then the assignment: the source's kind, number and attribute stay behind.
    CCurvePrimitive(const CCurvePrimitive& other) : CPrimitive() { *this = other; }
    // Edge, fixed flags, mid point and a copy of the curve; the primitive part is not copied.
    CCurvePrimitive& operator=(const CCurvePrimitive& other);
    ~CCurvePrimitive() override;

    // Loads the edge's curve from the kernel; 0 when the kit failed.
    int SetEdge(int body, int edge);
    // which 0 the start, any other value the end.
    void SetFixed(int which, int value);
    void Move(const CCoord& vector);
    // Moves the free end to point (the start when both are free) by the kit's method 1 or 2, or for
    // any other method makes the curve the straight line between the edge's vertices with that end
    // replaced. Nothing happens while both ends are fixed.
    void AdjustEnd(const CCoord& point, int method);
    // The interior control point nearest to point (x, y, z, w into out) and its index; lines and arcs
    // first become their control-point forms. 0, out unchanged, without interior points.
    int NearestControlPoint(const CCoord& point, double out[4]);
    // The kit's control-point move (by the offset); the mid point is left as it was.
    int MoveControlPoint(int index, const CCoord& offset);
    // Model coordinates into the frame's.
    void TransformInverse(const CFrameTransform* frame);

    const dbCurve& Curve() const { return m_curve; }
    CCoord MidPoint() const { return CCoord(m_mid[0], m_mid[1], m_mid[2]); }
    int GetBody() const { return m_body; }
    int GetEdge() const { return m_edge; }

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    // The curve through the frame; the mid point stays.
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

private:
    void UpdateMidPoint();
    // The curve divided into points; false when there is no curve or it gives no point.
    bool Divide(CPolyline& points) const;
    // Replaces the curve by its form of the given kind when it is of kind from.
    void ConvertKind(int from, int to);

    int m_body = 0;
    int m_edge = 0;
    int m_startFixed = 1;
    int m_endFixed = 1;
    dbCurve m_curve{};
    double m_mid[3] = {0.0, 0.0, 0.0};
};

class CCurveSetPrimitive : public PrimitiveSet<CCurvePrimitive> {
public:
    void AdjustEndsAll(const CCoord& point, int method);

    CPrimitive* Clone() const override;
    int GetType() const override;
};
