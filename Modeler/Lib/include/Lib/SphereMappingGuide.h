// CSphereMappingGuide: how a spherical texture mapping lies on the model: a centre, an axis, a reference
// direction where longitude 0 lies, and the region one picture covers: longitude scale u of a full turn
// about the axis from the reference, latitude scale v of a half turn from the bottom pole up.
//
// Pieces, numbered as pick names and so as handles: arcs 0-2 the great circles in the frame's XY, ZX and
// YZ planes (move), 3-4 the region's top latitude (latitude scale), 5-6 its middle latitude and 7-8 the
// bottom pole (no drag), 9 the meridian at longitude 0 (start of the span), 10 at 180·u (turns the region),
// 11 at 360·u (end of the span); lines 12 the reference radius and 13 the axis (turn them). Elevation 90 is
// the bottom pole, -90 the top.
#pragma once

#include "Lib/GuideGeometry.h"
#include "Lib/HandleGuide.h"
#include "Lib/PreviewShapes.h"

class CSphereMappingGuide : public CHandleGuide {
public:
    CSphereMappingGuide() = default;
    CSphereMappingGuide(const CSphereMappingGuide& other) : CHandleGuide(other) { Copy(other); }
    CSphereMappingGuide& operator=(const CSphereMappingGuide& other) { return Copy(other); }
    // The primitive part, the parameters and the arcs; the lines stay as they are until Rebuild.
    CSphereMappingGuide& Copy(const CSphereMappingGuide& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;
    int GetType() const override;

    int BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor) override;
    // Nothing changes where the ray misses the sphere or the turn plane; handles 5 to 8 change nothing.
    int Drag(UINT flags, CLine ray, CCoord cursor) override;
    // The first hit on a latitude arc or meridian (3-11), else the first hit; -1 without hits.
    int HandleFromHit(const CIdArray& hits) override;

    COrientedFrame Frame() const;
    // Longitude and elevation of a model point seen from the centre, in the guide's frame.
    void AngleOfPoint(const CCoord& point, double& longitude, double& elevation) const;
    void SquareReferenceToAxis();
    void SquareAxisToReference();

    CCoord centre;
    double radius = 0.0;
    double axisElevation = 270.0;
    double axisAzimuth = 0.0;
    double referenceElevation = 0.0;
    double referenceAzimuth = 0.0;
    float longitudeScale = 0.2f;
    float latitudeScale = 0.2f;
    std::vector<CArcPrimitive> arcs;
    std::vector<CLine> lines;

protected:
    // Settles the drag mode for the arcs: the side of the sphere nearer the piece.
    CCoord DragPoint(const CLine& ray, const CCoord& cursor) override;

private:
    bool RayToSphere(const CLine& ray, CCoord& out) const;
    bool RayToTurnPlane(const CLine& ray, CCoord& out) const;
    void TurnAxisTo(const CCoord& point);
    // The direction perpendicular to the axis from the axis line to the point, as the reference angles.
    void ReferenceTowards(const CVector3f& point);
    void DrawMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view);
};
