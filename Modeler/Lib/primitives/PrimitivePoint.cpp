/*
 * Draws single points and vectors with arrow heads, in OpenGL and in GDI. Both classes keep plain
 * coordinates and lean on shared helpers: ProjectToWindow for pixels, CLine for the shaft, and the
 * arrow routines of the arc code for the head.
 */
#include "Lib/PrimitivePoint.h"

#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "Lib/PrimitiveArc.h"

#include <GL/gl.h>

#include <cmath>

// ---- CPointPrimitive ------------------------------------------------------------------------------------------------

CPointPrimitive& CPointPrimitive::Copy(const CPointPrimitive& source)
{
    CopyPrimitive(source);
    point = source.point;
    return *this;
}

CPrimitive* CPointPrimitive::Clone() const { return new CPointPrimitive(*this); }

void CPointPrimitive::Draw(CGLViewport*)
{
    ApplyOwnAttribute();
    glBegin(GL_POINTS);
    glVertex3d(point.x, point.y, point.z);
    glEnd();
}

void CPointPrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    const POINT pixel = ProjectToWindow(point, frame, view);
    // The marker reaches two pixels to each side: a point at pixel (100, 50) gets the box from
    // (98, 48) to (102, 52).
    dc->Ellipse(pixel.x - 2, pixel.y - 2, pixel.x + 2, pixel.y + 2);
}

void CPointPrimitive::Transform(const CFrameTransform* frame) { point = frame->TransformPoint(point); }

int CPointPrimitive::GetType() const { return PRIM_POINT; }

// ---- CVectorPrimitive -----------------------------------------------------------------------------------------------

CVectorPrimitive& CVectorPrimitive::Copy(const CVectorPrimitive& source)
{
    CopyPrimitive(source);
    point = source.point;
    vector = source.vector;
    return *this;
}

CPrimitive* CVectorPrimitive::Clone() const { return new CVectorPrimitive(*this); }

void CVectorPrimitive::Draw(CGLViewport* view)
{
    ApplyOwnAttribute();
    // A zero vector has no direction for an arrow head, so a large dot marks its position instead.
    if (vector.IsZero()) {
        glPointSize(9.0f);
        glBegin(GL_POINTS);
        glVertex3d(point.x, point.y, point.z);
        glEnd();
        return;
    }
    const CCoord tip = point.Plus(CCoord(vector));
    CLine(point, tip).Draw(view);
    DrawArrowHead(view, tip, vector.Unit());
}

void CVectorPrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    // The selection must be undone by RestoreGdi at the end, which is why a zero vector skips the
    // drawing with a block and not with an early return.
    if (ownAttribute)
        attribute.SelectGdi(dc);
    if (!vector.IsZero()) {
        CCoord shown(vector);
        // Vectors no longer than 1 are scaled by the view: a unit vector is given a quarter of the
        // view's width, as 0.5 is a quarter of the normalized range of 2, and one of length 0.5
        // gets an eighth. A vector of length 3 keeps its 3 model units.
        if (std::sqrt(shown.x * shown.x + shown.y * shown.y + shown.z * shown.z) <= 1.0)
            shown.MultiplyBy(ScreenExtentOnTargetPlane(view, 0.5));
        const CCoord tip = point.Plus(shown);
        CLine(point, tip).DrawGdi(frame, dc, view);
        DrawArrowHeadGdi(frame, dc, view, tip, vector.Unit());
    }
    if (ownAttribute)
        attribute.RestoreGdi(dc);
}

void CVectorPrimitive::Transform(const CFrameTransform* frame)
{
    point = frame->TransformPoint(point);
    // Only the point takes part in the frame's shift; the vector is transformed as a direction.
    vector = CVector(frame->TransformVector(CCoord(vector)));
}

int CVectorPrimitive::GetType() const { return PRIM_VECTOR; }
