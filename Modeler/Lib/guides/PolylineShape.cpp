/*
 * Draws a whole polyline array in GL or GDI, or transforms it in place, by passing the call to
 * each element in index order; an empty array does nothing.
 */
#include "Lib/PolylineShape.h"

void DrawPolylines(CPolylineArray& polylines, CGLViewport* view)
{
    for (int i = 0; i < polylines.GetSize(); ++i)
        polylines[i].Draw(view);
}

void DrawPolylinesGdi(CPolylineArray& polylines, const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    for (int i = 0; i < polylines.GetSize(); ++i)
        polylines[i].DrawGdi(frame, dc, view);
}

void TransformPolylines(CPolylineArray& polylines, const CFrameTransform* frame)
{
    for (int i = 0; i < polylines.GetSize(); ++i)
        polylines[i].Transform(frame);
}
