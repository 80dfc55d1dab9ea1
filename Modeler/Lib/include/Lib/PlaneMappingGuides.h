// The guides of an arbitrary-plane texture mapping: a centre, the plane's normal and its reference
// direction as angle pairs, and the picture's width and height in the plane. The reference is the
// picture's up (the plane's Y) and the width runs across it (the plane's X, to the right seen from the
// normal's side), where the shader lays the image.
//
// CPlaneMappingGuide draws the scale square (half side = scale), the picture rectangle and two axis lines
// of the scale's length: lines 0-3 the square's edges (move), 4 the top edge (+Y), 5 the left (-X), 6 the
// bottom, 7 the right (resize), 8 the reference axis and 9 the normal (turn them).
// CPlaneRectangleGuide draws the picture rectangle alone with its diagonals and corner points: lines 0-1
// the diagonals (move), 2 top, 3 left, 4 bottom, 5 right (resize), points 6-9 at (+X, +Y), (-X, +Y),
// (-X, -Y), (+X, -Y) (turn within the plane).
//
// A resize moves the dragged edge; without Ctrl (mouse flag 8) the opposite edge stays and the centre
// moves to the middle, with it both edges move about the centre; with keep proportions the other extent
// follows the ratio. The turning drags keep normal and reference at right angles.
#pragma once

#include "Lib/GuideGeometry.h"
#include "Lib/HandleGuide.h"
#include "Lib/PrimitivePoint.h"
#include "Lib/PrimitivePolyline.h"

#include <vector>

// What the two plane guides share: the parameters, the plane frame and the moves and resizes.
class CPlaneGuideBase : public CHandleGuide {
public:
    CPlaneGuideBase() = default;
    CPlaneGuideBase(const CPlaneGuideBase& other) : CHandleGuide(other) { CopyParameters(other); }
    CPlaneGuideBase& CopyParameters(const CPlaneGuideBase& source);

    int GetType() const override;

    COrientedFrame Frame() const;
    // Plane coordinates of a model point, and back.
    CCoord WorldToPlane(const CCoord& point) const;
    CCoord PlaneToWorld(double p, double q, double s) const;
    // Where the ray meets the guide's plane; false when it runs parallel to it.
    bool RayToPlane(const CLine& ray, CCoord& out) const;
    // The normal made perpendicular to the reference; its angles wrapped into 0 to 360. 1.
    int SquareNormalToReference();

    CCoord centre;
    double normalAzimuth = 0.0;
    double normalElevation = 0.0;
    double referenceAzimuth = 0.0;
    double referenceElevation = 0.0;
    double scale = 0.0;
    double quarterScale = 0.0;
    float height = 0.0f;
    float width = 0.0f;
    int keepProportions = 0;
    std::vector<CLine> lines;

protected:
    // The drag point follows the plane point of a move handle.
    void Move(const CLine& ray);
    // side: 0 top, 1 left, 2 bottom, 3 right.
    void Resize(int side, UINT flags, const CLine& ray);
    void DrawLines(CGLViewport* view);
    void DrawMoveMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view, bool inPlane);
    void DrawEdgeMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view, bool alongX);
};

class CPlaneMappingGuide : public CPlaneGuideBase {
public:
    CPlaneMappingGuide() = default;
    CPlaneMappingGuide(const CPlaneMappingGuide& other) : CPlaneGuideBase(other) {}
    CPlaneMappingGuide& operator=(const CPlaneMappingGuide& other)
    {
        CopyParameters(other);
        return *this;
    }
    // The primitive part and the normal angles only (the material aspects' copy).
    CPlaneMappingGuide& CopyNormal(const CPlaneMappingGuide& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;
    int BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor) override;
    int Drag(UINT flags, CLine ray, CCoord cursor) override;
    // The first hit on an edge of the picture (4-7), else the first hit; -1 without hits.
    int HandleFromHit(const CIdArray& hits) override;

    // The reference made perpendicular to the normal. 1.
    int SquareReferenceToNormal();

protected:
    // Where the ray meets the plane the handle moves or turns in; (0, 0, 0) when it misses.
    CCoord DragPoint(const CLine& ray, const CCoord& cursor) override;

private:
    bool RayToTurnPlane(const CLine& ray, CCoord& out) const;
    void TurnAxisTo(const CCoord& point);
};

class CPlaneRectangleGuide : public CPlaneGuideBase {
public:
    CPlaneRectangleGuide() { keepProportions = 1; }
    CPlaneRectangleGuide(const CPlaneRectangleGuide& other) : CPlaneGuideBase(other) {}
    CPlaneRectangleGuide& operator=(const CPlaneRectangleGuide& other)
    {
        CopyParameters(other);
        return *this;
    }

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;
    int BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor) override;
    int Drag(UINT flags, CLine ray, CCoord cursor) override;
    // The first hit on a corner point (6-9), else the first hit; -1 without hits.
    int HandleFromHit(const CIdArray& hits) override;

    std::vector<CPointPrimitive> points;

protected:
    CCoord DragPoint(const CLine& ray, const CCoord& cursor) override;
};
