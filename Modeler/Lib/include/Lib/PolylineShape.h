// CPolylineShape: a preview shape whose wire frame is a set of polylines, kept as parameters and built
// from them by Rebuild. Draw, DrawGdi and Transform act on each built polyline in order, in the current
// drawing state (no attribute of its own); a copy has no polylines until it is rebuilt.
#pragma once

#include "Lib/PrimitivePolyline.h"

void DrawPolylines(CPolylineArray& polylines, CGLViewport* view);
void DrawPolylinesGdi(CPolylineArray& polylines, const CFrameTransform* frame, CDC* dc, CGLViewport* view);
void TransformPolylines(CPolylineArray& polylines, const CFrameTransform* frame);

class CPolylineShape : public CPrimitive {
public:
    void Draw(CGLViewport* view) override { DrawPolylines(polylines, view); }
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override
    {
        DrawPolylinesGdi(polylines, frame, dc, view);
    }
    void Transform(const CFrameTransform* frame) override { TransformPolylines(polylines, frame); }

    CPolylineArray polylines;

protected:
    CPolylineShape() = default;
    // The primitive part; a copy has no polylines.
    CPolylineShape(const CPolylineShape& other) : CPrimitive(other) {}
};
