// CCylinderMappingGuide: how a cylindrical texture mapping (or the axis of simple wood) lies on the model,
// and the handles that change it. It draws the cylinder (rims, four generator lines, the axis and the
// reference radius at angle 0) and on its surface one tile of the texture, the patch between angle 0 and
// the tile angle θ = turns per tile × 360 and between the tile's upper edge (top offset below the top rim)
// and its lower edge (tile height further down).
//
// Pieces, numbered as pick names and so as handles: lines 0-3 the generators at 0, 90, 180, 270 degrees
// (move), 4 and 5 the tile's edges at 0 and θ (span), 6 its middle line (whole tile), 7 the reference
// radius, 8 the axis (turn); arcs follow the lines: 9 and 10 the rims (move), 11-12 the upper edge, 13-14
// the lower edge, 15-16 the middle arc (whole tile). A height within the kit's tolerance of 0 builds the
// bottom rim alone.
#pragma once

#include "Lib/GuideGeometry.h"
#include "Lib/HandleGuide.h"
#include "Lib/PreviewShapes.h"

class CCylinderMappingGuide : public CHandleGuide {
public:
    CCylinderMappingGuide() = default;
    CCylinderMappingGuide(const CCylinderMappingGuide& other) : CHandleGuide(other) { Copy(other); }
    CCylinderMappingGuide& operator=(const CCylinderMappingGuide& other) { return Copy(other); }
    // The primitive part and the parameters; not the pieces, the grab or the drag fields.
    CCylinderMappingGuide& Copy(const CCylinderMappingGuide& source);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    // The pieces, or while a handle is highlighted its marker.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;
    int GetType() const override;

    int BeginDrag(const CIdArray& hits, CLine ray, CCoord cursor) override;
    // Nothing changes where the ray misses the cylinder or the turn plane; nothing is clamped.
    int Drag(UINT flags, CLine ray, CCoord cursor) override;
    // The first hit on the tile's pieces (4, 5, 6, 11-16), else the first hit; -1 without hits.
    int HandleFromHit(const CIdArray& hits) override;

    COrientedFrame Frame() const;
    // Angle 0 to 360 of the point about the axis, from the reference towards the frame's Y.
    double AngleOfPoint(const CCoord& point) const;
    // The point's coordinates in the frame whose origin is the top centre; z is negative below the top.
    CCoord WorldToTop(const CCoord& point) const;
    // Keep the axis and the reference at right angles: the one named is made perpendicular to the other
    // and its angles wrapped into 0 to 360.
    void SquareAxisToReference();
    void SquareReferenceToAxis();

    CCoord centre;                  // of the bottom rim
    double radius = 0.0;
    double height = 0.0;
    double axisElevation = 270.0;
    double axisAzimuth = 0.0;
    double referenceAzimuth = 0.0;
    double referenceElevation = 0.0;
    double topOffset = 0.0;         // from the top rim down to the tile's upper edge
    float turnsPerTile = 0.2f;
    float tileHeight = 10.0f;
    double grabAngle = 0.0;         // where a whole-tile move started
    double grabDepth = 0.0;
    CWirePieces pieces;

protected:
    // Settles the drag mode for the tile's pieces: the side of the cylinder nearer the piece.
    CCoord DragPoint(const CLine& ray, const CCoord& cursor) override;

private:
    // Where the ray meets the cylinder: the intersection the drag mode selects; false when there is none.
    bool RayToCylinder(const CLine& ray, CCoord& out) const;
    // Where it meets the plane the active turning handle turns in.
    bool RayToTurnPlane(const CLine& ray, CCoord& out) const;
    // The direction perpendicular to the axis from the axis line to the point, as the reference angles.
    void ReferenceTowards(const CCoord& point);
    void DrawMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view);
};
