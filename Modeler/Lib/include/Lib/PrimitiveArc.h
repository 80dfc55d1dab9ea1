// CArcPrimitive: a circular arc or a full circle in any plane, divided by the kit as an arc curve.
// CArrowArcPrimitive: the same with an arrowhead, showing a turning direction.
// CArrowLinePrimitive: a line with an arrowhead at its end, showing an axis.
// Arrowheads keep their size on screen: two barbs 0.05 normalised device units long, turned by
// ±165 degrees about the view direction through the tip.
#pragma once

#include "KitGeometry.h"
#include "Lib/PrimitivePolyline.h"

class CArcPrimitive : public CPrimitive {
public:
    CArcPrimitive() = default;
    explicit CArcPrimitive(int fullCircle) : m_fullCircle(fullCircle) {}
    // An open arc from the kit's arc data.
    explicit CArcPrimitive(const dbCvArc& data) : m_arc(data) {}
    CArcPrimitive(const CArcPrimitive& other) : CPrimitive(other) { Copy(other); }
    CArcPrimitive& operator=(const CArcPrimitive& other) { return Copy(other); }

    CArcPrimitive& Copy(const CArcPrimitive& source);

    // The setters leave the own-attribute flag alone and check nothing: callers keep start and end
    // on the circle and pass a unit axis.
    void SetCentreXYZ(double x, double y, double z);
    void SetCentre(const CCoord& point) { SetCentreXYZ(point.x, point.y, point.z); }
    void SetRadius(double radius) { m_arc.radius = radius; }
    void SetRadiusFromPoint(const CCoord& point);
    void SetAxisXYZ(double x, double y, double z);
    void SetAxis(const CCoord& vector) { SetAxisXYZ(vector.x, vector.y, vector.z); }
    void SetStartXYZ(double x, double y, double z);
    void SetStart(const CCoord& point) { SetStartXYZ(point.x, point.y, point.z); }
    void SetEndXYZ(double x, double y, double z);
    void SetEnd(const CCoord& point) { SetEndXYZ(point.x, point.y, point.z); }
    // The kit's arc or circle: its data, and the full-circle flag for an unbounded one or one whose start is its
    // end. 0 for a curve of another kind, which leaves the primitive as it was.
    int SetFromCurve(const dbCurve* curve);
    // A full circle's end becomes its start turned a quarter about the axis; an open arc keeps it.
    void CloseQuarter();

    const dbCvArc& ArcData() const { return m_arc; }
    int IsFullCircle() const { return m_fullCircle; }

    CPrimitive* Clone() const override;
    // Draws with the GL state in force; the own attribute is not applied.
    void Draw(CGLViewport* view) override;
    // In pieces of at most a quarter turn, each divided on its own.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

protected:
    // The points Draw joins: the divided arc, or for a full circle its divided quarter turned
    // three times, 4n - 3 points from start round to start.
    void DrawnPoints(CPolyline& points);
    // Projects the pieces and hands back the last one in model coordinates.
    void DrawGdiPieces(const CFrameTransform* frame, CDC* dc, CGLViewport* view, CPolyline& lastPiece);

private:
    dbCvArc m_arc{0.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    int m_fullCircle = 0;
};

class CArrowArcPrimitive : public CArcPrimitive {
public:
    CArrowArcPrimitive() = default;
    CArrowArcPrimitive(const CArrowArcPrimitive& other) = default;

    CPrimitive* Clone() const override;
    // The head sits on the second drawn point, pointing the way the arc starts.
    void Draw(CGLViewport* view) override;
    // The head sits on the end of the last projected piece.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
};

class CArrowLinePrimitive : public CLine {
public:
    CArrowLinePrimitive() = default;
    CArrowLinePrimitive(const CArrowLinePrimitive& other) = default;

    CPrimitive* Clone() const override;
    // The line and its head with the GL state in force.
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
};

// The angle by which each barb of an arrowhead is turned from the tip's forward direction.
constexpr double kArrowBarbAngle = 2.8797932657906435;

// The model length that extent normalised device units across the view cover on the plane through
// the camera target; 0 when a pick ray misses that plane.
double ScreenExtentOnTargetPlane(CGLViewport* view, double extent);
// The camera's unit view direction, in the kit's current frame unless it works in model coordinates.
CCoord ViewDirectionInFrame(CGLViewport* view);
// The free ends of the two barbs of a head at tip pointing along the unit vector forward.
void ArrowBarbs(CGLViewport* view, const CCoord& tip, const CCoord& forward, CCoord barbs[2]);
// The two barbs as lines from the tip, with OpenGL or projected into dc as CLine draws them.
void DrawArrowHead(CGLViewport* view, const CCoord& tip, const CCoord& forward);
void DrawArrowHeadGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& tip, const CCoord& forward);
// The unit vector from one point to another (the kit's clUnitVector).
CCoord DirectionFromTo(const CCoord& from, const CCoord& to);
