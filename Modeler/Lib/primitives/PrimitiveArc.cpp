/*
 * Draws circular arcs, arrow-tipped arcs and arrow-tipped lines, both through OpenGL and through
 * GDI. An arc is held as kit arc data plus a full-circle flag; a circle is reduced to a quarter,
 * divided into points by CPolyline, and completed by turning those points. GDI output walks the
 * sweep in pieces of at most a quarter turn. Arrow heads are sized from the view rather than the
 * model, by casting rays onto the camera's target plane, so they keep their apparent size when the
 * view is zoomed.
 */
#include "Lib/PrimitiveArc.h"

#include "Lib/Camera.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

void Copy3(const double from[3], double to[3])
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// The kit's arc curve over the data: a bounded arc, so that a start equal to the end is not taken
// for a full circle.
dbCurve ArcCurve(const dbCvArc& data)
{
    // The curve only borrows the arc data, which must outlive it, and it must not be given to
    // cv_FreeCurve. The const_cast is there because the curve's data pointer is not const; callers
    // use the curve for reading.
    return dbCurve{dbCurveArc, const_cast<dbCvArc*>(&data), 1, {0, 0}};
}

CCoord Turned(const CCoord& point, const CCoord& centre, const CCoord& axis, double angle)
{
    // The axis is a direction through the centre, and the angle is in radians.
    double c[3], a[3], p[3], out[3];
    ToTriple(centre, c);
    ToTriple(axis, a);
    ToTriple(point, p);
    clRotatePoint(c, a, angle, p, out);
    return FromTriple(out);
}

void DrawStrip(const CPolyline& points)
{
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < points.GetCount(); ++i)
        glVertex3dv(points.Points()[i]);
    glEnd();
}

// The pick ray through a model point, as the viewport makes it: from the eye for a perspective
// camera, along the view direction for a parallel one.
bool HitTargetPlane(const CCamera& camera, const CCoord& point, CCoord& hit)
{
    const CCoord direction = camera.GetViewDirection();
    double line[6];
    if (camera.projection == 1) {
        ToTriple(camera.GetEye(), line);
        // A line is six doubles, two points one after the other. The far end lies farClip away
        // from the eye, so the segment spans the whole visible depth.
        ToTriple(camera.GetEye().Plus(DirectionFromTo(camera.GetEye(), point).Times(camera.farClip)), line + 3);
    } else {
        // With no eye to start from, the segment is farClip long and centred on the point: for a
        // farClip of 100 it reaches 50 to either side along the view direction.
        ToTriple(point.Minus(direction.Times(camera.farClip / 2.0)), line);
        ToTriple(point.Plus(direction.Times(camera.farClip / 2.0)), line + 3);
    }
    double plane[9], out[3];
    ToTriple(camera.GetTarget(), plane);
    ToTriple(direction, plane + 3);
    const int result = clLinePlane(line, plane, out);
    // For these two results hit is left unwritten, so the caller must test the return value before
    // using it.
    if (result == 2 || result == 7)
        return false;
    hit = FromTriple(out);
    return true;
}

}  // namespace

// ---- view measures --------------------------------------------------------------------------------------------------

double ScreenExtentOnTargetPlane(CGLViewport* view, double extent)
{
    // Measures how long, in model units, a horizontal stretch of the view is on the target plane.
    // Normalized coordinates run from -1 to 1, so an extent of 0.05 is 2.5 percent of the view's
    // width. The result is 0 when either ray gives no point on the plane.
    const CCamera camera = view->GetCamera();
    CCoord a, b;
    if (!HitTargetPlane(camera, view->NDCToModel(CCoord(0.0, 0.0, 0.0)), a) ||
        !HitTargetPlane(camera, view->NDCToModel(CCoord(extent, 0.0, 0.0)), b))
        return 0.0;
    return a.Distance(b);
}

CCoord ViewDirectionInFrame(CGLViewport* view)
{
    const CCoord direction = view->GetCamera().GetViewDirection();
    if (rbGetMcMode())
        return direction;
    // The kit's error code is put back after the matrix call, so that drawing does not disturb an
    // error the caller has yet to look at.
    const int saved = dbErrGet();
    // Starting from the identity means the direction comes out unchanged if the call below writes
    // nothing.
    double toFrame[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    rbFMatrix(gmGetFrame(), nullptr, toFrame);
    dbErrAssign(saved);
    double v[3], out[3];
    ToTriple(direction, v);
    clTransVector(toFrame, v, out);
    return FromTriple(out);
}

void ArrowBarbs(CGLViewport* view, const CCoord& tip, const CCoord& forward, CCoord barbs[2])
{
    // Both barbs come from one point lying ahead of the tip, swung about the tip by the same angle
    // to either side. Turning about the view direction spreads the head across the screen instead
    // of edge on. The forward vector must have unit length for the barbs to have this length, and
    // an extent of 0 collapses them onto the tip.
    const double length = ScreenExtentOnTargetPlane(view, 0.05);
    const CCoord axis = ViewDirectionInFrame(view);
    const CCoord ahead = tip.Plus(forward.Times(length));
    barbs[0] = Turned(ahead, tip, axis, kArrowBarbAngle);
    barbs[1] = Turned(ahead, tip, axis, -kArrowBarbAngle);
}

void DrawArrowHead(CGLViewport* view, const CCoord& tip, const CCoord& forward)
{
    CCoord barbs[2];
    ArrowBarbs(view, tip, forward, barbs);
    for (const CCoord& barb : barbs)
        CLine(tip, barb).Draw(view);
}

void DrawArrowHeadGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& tip, const CCoord& forward)
{
    CCoord barbs[2];
    ArrowBarbs(view, tip, forward, barbs);
    for (const CCoord& barb : barbs)
        CLine(tip, barb).DrawGdi(frame, dc, view);
}

CCoord DirectionFromTo(const CCoord& from, const CCoord& to) { return to.Minus(from).UnitCopy(); }

// ---- CArcPrimitive --------------------------------------------------------------------------------------------------

CArcPrimitive& CArcPrimitive::Copy(const CArcPrimitive& source)
{
    CopyPrimitive(source);
    m_arc = source.m_arc;
    m_fullCircle = source.m_fullCircle;
    return *this;
}

void CArcPrimitive::SetCentreXYZ(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    Copy3(p, m_arc.centre);
}

void CArcPrimitive::SetRadiusFromPoint(const CCoord& point)
{
    double p[3];
    ToTriple(point, p);
    // The distance is taken from the centre as it is now, so the centre has to be set first.
    m_arc.radius = clDistPoint(m_arc.centre, p);
}

void CArcPrimitive::SetAxisXYZ(double x, double y, double z)
{
    const double v[3] = {x, y, z};
    Copy3(v, m_arc.normal);
}

int CArcPrimitive::SetFromCurve(const dbCurve* curve)
{
    // A refused curve leaves the arc exactly as it was.
    if (!curve || curve->kind != dbCurveArc || !curve->data) return 0;
    // The arc data is copied by value, so the caller keeps ownership of the curve.
    m_arc = *static_cast<const dbCvArc*>(curve->data);
    // Equal start and end points count as a full circle even on a bounded curve, because a bounded
    // arc between them would have no length.
    m_fullCircle = !curve->bound || clSameVector(m_arc.start, m_arc.end) ? 1 : 0;
    return 1;
}

void CArcPrimitive::SetStartXYZ(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    Copy3(p, m_arc.start);
}

void CArcPrimitive::SetEndXYZ(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    Copy3(p, m_arc.end);
}

void CArcPrimitive::CloseQuarter()
{
    // Replaces the end of a full circle with the start turned a quarter about the normal. With the
    // centre at the origin, the normal along z and the start at (1, 0, 0), the end lands on the y
    // axis. Repeating the call gives the same end, since only the start is read; a partial arc is
    // left alone.
    if (m_fullCircle)
        clRotatePoint(m_arc.centre, m_arc.normal, kQuarterTurn, m_arc.start, m_arc.end);
}

CPrimitive* CArcPrimitive::Clone() const { return new CArcPrimitive(*this); }

void CArcPrimitive::DrawnPoints(CPolyline& points)
{
    // This has to come before the division: the curve is built as bounded, so a circle whose end
    // equals its start would not yield a usable quarter.
    CloseQuarter();
    const dbCurve curve = ArcCurve(m_arc);
    points.SetFromCurve(&curve);
    if (!m_fullCircle)
        return;
    // The count is taken before the loops because AddPoint raises it.
    const int n = points.GetCount();
    const CCoord centre = FromTriple(m_arc.centre), axis = FromTriple(m_arc.normal);
    // The other three quarters are turned copies of the first. Each copy skips point 0, which
    // would repeat the last point of the quarter before it. With 11 points in the quarter, 30 are
    // added, and the last of the 41 falls back on the start.
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i < n; ++i)
            points.AddPoint(Turned(points.GetPoint(i), centre, axis, k * kQuarterTurn));
}

void CArcPrimitive::Draw(CGLViewport*)
{
    CPolyline points;
    DrawnPoints(points);
    DrawStrip(points);
}

void CArcPrimitive::DrawGdiPieces(const CFrameTransform* frame, CDC* dc, CGLViewport* view, CPolyline& lastPiece)
{
    const CCoord centre = FromTriple(m_arc.centre), axis = FromTriple(m_arc.normal);
    // A full circle needs no measuring; otherwise the sweep is the angle from start to end about
    // the normal.
    double sweep = 2.0 * std::numbers::pi;
    if (!m_fullCircle) {
        double from[3], to[3];
        ToTriple(FromTriple(m_arc.start).Minus(centre), from);
        ToTriple(FromTriple(m_arc.end).Minus(centre), to);
        sweep = clGetAngle(from, to, m_arc.normal);
    }
    // The pieces are cut from a copy, so the stored arc keeps its own start and end. Every call of
    // the lambda draws one piece and makes that piece's end the start of the next.
    dbCvArc piece = m_arc;
    auto projectPiece = [&](double turn) {
        const CCoord b = Turned(FromTriple(piece.start), centre, axis, turn);
        ToTriple(b, piece.end);
        const dbCurve curve = ArcCurve(piece);
        // SetFromCurve drops the previous points, so after the walk lastPiece holds the final
        // piece alone.
        lastPiece.SetFromCurve(&curve);
        if (lastPiece.GetCount() > 0)
            lastPiece.DrawGdi(frame, dc, view);
        Copy3(piece.end, piece.start);
    };
    // A sweep of 200 degrees gives pieces of 90, 90 and 20. A sweep of exactly a quarter skips the
    // loop and is drawn by the call after it.
    while (sweep > kQuarterTurn) {
        projectPiece(kQuarterTurn);
        sweep -= kQuarterTurn;
    }
    projectPiece(sweep);
}

void CArcPrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    CPolyline lastPiece;
    DrawGdiPieces(frame, dc, view, lastPiece);
}

void CArcPrimitive::Transform(const CFrameTransform* frame)
{
    ToTriple(frame->TransformPoint(FromTriple(m_arc.centre)), m_arc.centre);
    ToTriple(frame->TransformPoint(FromTriple(m_arc.start)), m_arc.start);
    ToTriple(frame->TransformPoint(FromTriple(m_arc.end)), m_arc.end);
    // The normal goes through as a vector, so a shift of the frame does not alter it. The radius
    // is not touched, which fits frames that keep lengths.
    ToTriple(frame->TransformVector(FromTriple(m_arc.normal)), m_arc.normal);
}

int CArcPrimitive::GetType() const { return PRIM_ARC; }

// ---- CArrowArcPrimitive ---------------------------------------------------------------------------------------------

CPrimitive* CArrowArcPrimitive::Clone() const { return new CArrowArcPrimitive(*this); }

void CArrowArcPrimitive::Draw(CGLViewport* view)
{
    CPolyline points;
    DrawnPoints(points);
    DrawStrip(points);
    if (points.GetCount() < 2)
        return;
    const CCoord p0 = points.GetPoint(0), p1 = points.GetPoint(1);
    DrawArrowHead(view, p1, DirectionFromTo(p0, p1));
}

void CArrowArcPrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    CPolyline lastPiece;
    DrawGdiPieces(frame, dc, view, lastPiece);
    const int n = lastPiece.GetCount();
    // The head takes its direction from the last two points of the last piece, so one point is not
    // enough.
    if (n < 2)
        return;
    const CCoord p0 = lastPiece.GetPoint(n - 2), p1 = lastPiece.GetPoint(n - 1);
    DrawArrowHeadGdi(frame, dc, view, p1, DirectionFromTo(p0, p1));
}

// ---- CArrowLinePrimitive --------------------------------------------------------------------------------------------

CPrimitive* CArrowLinePrimitive::Clone() const { return new CArrowLinePrimitive(*this); }

void CArrowLinePrimitive::Draw(CGLViewport* view)
{
    CLine(start, end).Draw(view);
    DrawArrowHead(view, end, DirectionFromTo(start, end));
}

void CArrowLinePrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    CLine(start, end).DrawGdi(frame, dc, view);
    DrawArrowHeadGdi(frame, dc, view, end, DirectionFromTo(start, end));
}
