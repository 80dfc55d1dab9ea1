/*
 * Turns a list of control points into a drawable line: straight, quadratic B-spline or cubic
 * spline, chosen by m_nCurveType. CurvePoints is the common source for GDI drawing, GL drawing,
 * picking and export, so they all see the same shape, and it is recomputed on each call. The two
 * end marks move and are stored with the line, but the draw methods here do not draw them.
 */
#include "Lib/C2DPolyline.h"

#include "Archive.h"
#include "RecordStream.h"

#include <GL/gl.h>

#include <cmath>

IMPLEMENT_SERIAL(C2DPolyline, C2DPrimitive, 0)

namespace {

constexpr WORD kRecMark = 266;
constexpr int kPointsPerSegment = 19;
constexpr double kSpanStep = 0.1;

// Wraps one mark in its own record. On loading, a record of another type or of zero length leaves
// the mark with its current values, and RecFinishRead still runs to pair with RecBeginRead.
void ExchangeMark(CArchive& ar, C2DMark& mark)
{
    if (ar.IsStoring()) {
        const RecWriteFrame frame = RecBeginWrite(ar, kRecMark);
        mark.Serialize(ar);
        RecFinishWrite(ar, frame);
        return;
    }
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    if (frame.type == kRecMark && frame.length != 0) mark.Serialize(ar);
    RecFinishRead(ar, frame);
}

}  // namespace

// Needs at least one point. A span starts and ends at midpoints of control edges (weights 0.5,
// 0.5, 0 at t = 0), so the first and last control points are added separately to make the line
// reach them. Three points give 1 + 11 + 1 = 13 vertices.
std::vector<C2DPoint> C2DQuadraticBSpline(const std::vector<C2DPoint>& p)
{
    const std::size_t n = p.size();
    std::vector<C2DPoint> out{p.front()};
    // Written as i + 2 < n because n - 2 would wrap around for fewer than two points.
    for (std::size_t i = 0; i + 2 < n; ++i) {
        double t = 0.0;
        do {
            const double b0 = (1 - t) * (1 - t) / 2, b1 = t * (1 - t) + 0.5, b2 = t * t / 2;
            out.emplace_back(b0 * p[i].x + b1 * p[i + 1].x + b2 * p[i + 2].x,
                             b0 * p[i].y + b1 * p[i + 1].y + b2 * p[i + 2].y);
            t += kSpanStep;
        } while (t <= 1.0);
    }
    out.push_back(p.back());
    return out;
}

// Needs at least two points. Solves for a tangent d at each point so that neighbouring segments
// share slope and curvature, then samples the cubics. For x = 0, 1, 2 all tangents come out as 1
// and c2 and c3 vanish, leaving a straight line.
std::vector<C2DPoint> C2DCubicSpline(const std::vector<C2DPoint>& p)
{
    const int n = int(p.size());
    // Tridiagonal rows (sub, diagonal, super) and right sides for x and y.
    std::vector<double> sub(n), diag(n), sup(n), rx(n), ry(n);
    // The end rows state 2·d0 + d1 = 3·(p1 - p0), which makes c2 zero there: the curve has no
    // curvature at its ends.
    diag[0] = 2;
    sup[0] = 1;
    rx[0] = 3 * (p[1].x - p[0].x);
    ry[0] = 3 * (p[1].y - p[0].y);
    for (int i = 1; i < n - 1; ++i) {
        sub[i] = 0.3333333333333333;
        diag[i] = 1.3333333333333333;
        sup[i] = 0.3333333333333333;
        rx[i] = p[i + 1].x - p[i - 1].x;
        ry[i] = p[i + 1].y - p[i - 1].y;
    }
    sub[n - 1] = 1;
    diag[n - 1] = 2;
    rx[n - 1] = 3 * (p[n - 1].x - p[n - 2].x);
    ry[n - 1] = 3 * (p[n - 1].y - p[n - 2].y);
    // Forward elimination without division: row i is scaled by the diagonal above it before that
    // row is subtracted. The diagonal is divided out only when d is filled.
    for (int i = 1; i < n; ++i) {
        const double d = diag[i - 1], s = sub[i];
        sub[i] = sub[i] * d - diag[i - 1] * s;
        diag[i] = diag[i] * d - sup[i - 1] * s;
        sup[i] = sup[i] * d;
        rx[i] = rx[i] * d - rx[i - 1] * s;
        ry[i] = ry[i] * d - ry[i - 1] * s;
    }
    for (int i = n - 2; i >= 0; --i) {
        rx[i] -= rx[i + 1] * sup[i] / diag[i + 1];
        ry[i] -= ry[i + 1] * sup[i] / diag[i + 1];
    }
    std::vector<C2DPoint> d(n);
    for (int i = 0; i < n; ++i) d[i] = C2DPoint(rx[i] / diag[i], ry[i] / diag[i]);

    std::vector<C2DPoint> out{p[0]};
    const double step = 3.141592653589793 / kPointsPerSegment;
    for (int i = 0; i + 1 < n; ++i) {
        const C2DPoint c2(3 * (p[i + 1].x - p[i].x) - 2 * d[i].x - d[i + 1].x,
                          3 * (p[i + 1].y - p[i].y) - 2 * d[i].y - d[i + 1].y);
        const C2DPoint c3(2 * (p[i].x - p[i + 1].x) + d[i].x + d[i + 1].x,
                          2 * (p[i].y - p[i + 1].y) + d[i].y + d[i + 1].y);
        double theta = 0.0;
        // Theta runs from 0 to π, so s = (1 - cos theta) / 2 goes from 0 to 1 with samples crowded
        // near the control points. Starting at k = 1 avoids repeating the joint; three points give
        // 1 + 2·19 = 39 vertices.
        for (int k = 1; k <= kPointsPerSegment; ++k) {
            theta += step;
            const double s = (std::sin(theta - 1.5707963267948966) + 1) / 2;
            out.emplace_back(p[i].x + d[i].x * s + c2.x * s * s + c3.x * s * s * s,
                             p[i].y + d[i].y * s + c2.y * s * s + c3.y * s * s * s);
        }
    }
    return out;
}

C2DPolyline::C2DPolyline(const C2DPolyline& other)
    : C2DPrimitive(other), m_nCurveType(other.m_nCurveType), m_points(other.m_points)
{
    m_startMark.Copy(other.m_startMark);
    m_endMark.Copy(other.m_endMark);
}

void C2DPolyline::Translate(const C2DPoint& v)
{
    m_startMark.Translate(v);
    m_endMark.Translate(v);
    m_points.Offset(v);
}

void C2DPolyline::TranslateBack(const C2DPoint& v)
{
    m_startMark.TranslateBack(v);
    m_endMark.TranslateBack(v);
    m_points.OffsetBack(v);
}

std::vector<C2DPoint> C2DPolyline::CurvePoints() const
{
    std::vector<C2DPoint> control;
    control.reserve(std::size_t(m_points.GetSize()));
    for (int i = 0; i < m_points.GetSize(); ++i) control.push_back(m_points.GetPoint(i));
    // Two points or fewer, or any other curve type, fall through to the straight control polygon.
    // This also keeps short lists away from the spline functions, which index their input
    // unchecked.
    if (control.size() > 2 && m_nCurveType == 1) return C2DQuadraticBSpline(control);
    if (control.size() > 2 && m_nCurveType == 2) return C2DCubicSpline(control);
    return control;
}

int C2DPolyline::GetCurvePoints(C2DPoints& output) const
{
    const std::vector<C2DPoint> points = CurvePoints();
    // Appends to whatever output already holds; it is not cleared first.
    for (const C2DPoint& p : points) output.Add(p);
    return points.empty() ? 0 : 1;
}

int C2DPolyline::DrawGdi(CDC* pDC, const C2DDeviceMap& map)
{
    const std::vector<C2DPoint> points = CurvePoints();
    return points.empty() ? 0 : DrawPolylineGdi(pDC, map, points);
}

int C2DPolyline::DrawGL(CGLViewport* pView, const dbMatrix transform)
{
    const std::vector<C2DPoint> points = CurvePoints();
    return points.empty() ? 0 : DrawVerticesGL(pView, transform, GL_LINE_STRIP, points, nullptr);
}

int C2DPolyline::DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color)
{
    const std::vector<C2DPoint> points = CurvePoints();
    return points.empty() ? 0 : DrawVerticesGL(pView, transform, GL_LINE_STRIP, points, &color);
}

int C2DPolyline::DrawGLPick(CGLViewport* pView, const dbMatrix transform)
{
    const std::vector<C2DPoint> points = CurvePoints();
    return points.empty() ? 0 : PickVerticesGL(pView, transform, GL_LINE_STRIP, points);
}

void C2DPolyline::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    m_solid.Serialize(ar);
    ExchangeByte(ar, m_nCurveType);
    ExchangeMark(ar, m_startMark);
    ExchangeMark(ar, m_endMark);
    ExchangePoints(ar, m_points);
}
