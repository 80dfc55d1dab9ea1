/*
 * Defines the line, circle, arc, ellipse, elliptic arc and mark, most of them drawn by sampling
 * the outline into vertices. C2DVertexShape does the drawing and asks its subclass for vertices
 * and GL mode. Closed shapes supply the GL list and derive the GDI one by closing it; arcs supply
 * the GDI list and derive the GL one by reversing it. A new shape therefore has to implement only
 * one of the two lists. Loading and storing share one Serialize, so each call order there is a
 * file layout.
 */
#include "Lib/C2DShapes.h"

#include "Archive.h"
#include "KitCore.h"
#include "RecordStream.h"

#include <GL/gl.h>

#include <cmath>

IMPLEMENT_SERIAL(C2DLine, C2DPrimitive, 0)
IMPLEMENT_SERIAL(C2DCircle, C2DPrimitive, 0)
IMPLEMENT_SERIAL(C2DArc, C2DPrimitive, 0)
IMPLEMENT_SERIAL(C2DEllipse, C2DPrimitive, 0)
IMPLEMENT_SERIAL(C2DEllipseArc, C2DPrimitive, 0)
IMPLEMENT_SERIAL(C2DMark, C2DPrimitive, 0)

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSixteenth = 0.19634954084936207;   // π/16
constexpr double kDegree = 0.017453292519943295;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;

// The direction of p seen from the centre, axis-parallel within the kit's tolerance.
double DirectionAbout(const C2DPoint& c, const C2DPoint& p)
{
    // Coinciding points also end here and give π/2, so the result is defined even then.
    if (std::fabs(c.x - p.x) <= dbEps) return c.y > p.y ? -kHalfPi : kHalfPi;
    // Snapping keeps a point to the left at π. Without it, one a hair below the centre would give
    // nearly -π and turn a half circle into almost nothing or a full turn.
    if (std::fabs(c.y - p.y) <= dbEps) return c.x > p.x ? kPi : 0.0;
    return std::atan2(p.y - c.y, p.x - c.x);
}

double WithinTwoPi(double t)
{
    // A value of exactly 2π is kept, so a sweep from 0 to 2π stays a full turn instead of
    // shrinking to nothing. -π/2 becomes 3π/2.
    if (t < 0.0 || t > kTwoPi) {
        t = std::fmod(t, kTwoPi);
        if (t < 0.0) t += kTwoPi;
    }
    return t;
}

std::vector<C2DPoint> Reversed(std::vector<C2DPoint> points)
{
    return std::vector<C2DPoint>(points.rbegin(), points.rend());
}

}  // namespace

// t is the ellipse parameter, not the angle seen from the centre. The point is taken on the
// unrotated ellipse, then turned and moved: a = 2, b = 1, rotation π/2 and t = 0 give the centre
// plus (0, 2).
C2DPoint C2DEllipsePoint(const C2DPoint& centre, double a, double b, double rotation, double t)
{
    const double c = std::cos(rotation), s = std::sin(rotation);
    return C2DPoint(std::cos(t) * (c * a) - std::sin(t) * (s * b) + centre.x,
                    std::cos(t) * (s * a) + c * (std::sin(t) * b) + centre.y);
}

// ---- line

C2DLine::C2DLine(const C2DLine& other) : C2DPrimitive(other), m_start(other.m_start), m_end(other.m_end) {}

void C2DLine::Translate(const C2DPoint& v)
{
    m_start.Offset(v);
    m_end.Offset(v);
}

void C2DLine::TranslateBack(const C2DPoint& v)
{
    m_start.OffsetBack(v);
    m_end.OffsetBack(v);
}

int C2DLine::DrawGdi(CDC* pDC, const C2DDeviceMap& map)
{
    return DrawPolylineGdi(pDC, map, {m_start, m_end});
}

int C2DLine::DrawGL(CGLViewport* pView, const dbMatrix transform)
{
    return DrawVerticesGL(pView, transform, GL_LINES, {m_start, m_end}, nullptr);
}

int C2DLine::DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color)
{
    return DrawVerticesGL(pView, transform, GL_LINES, {m_start, m_end}, &color);
}

int C2DLine::DrawGLPick(CGLViewport* pView, const dbMatrix transform)
{
    return PickVerticesGL(pView, transform, GL_LINES, {m_start, m_end});
}

void C2DLine::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    ExchangePoint(ar, m_start);
    ExchangePoint(ar, m_end);
}

// ---- shapes drawn as one run of vertices

int C2DVertexShape::DrawGdi(CDC* pDC, const C2DDeviceMap& map)
{
    return DrawPolylineGdi(pDC, map, VerticesGdi());
}

int C2DVertexShape::DrawGL(CGLViewport* pView, const dbMatrix transform)
{
    return DrawVerticesGL(pView, transform, ModeGL(), VerticesGL(), nullptr);
}

int C2DVertexShape::DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color)
{
    return DrawVerticesGL(pView, transform, ModeGL(), VerticesGL(), &color);
}

int C2DVertexShape::DrawGLPick(CGLViewport* pView, const dbMatrix transform)
{
    return PickVerticesGL(pView, transform, ModeGL(), VerticesGL());
}

// ---- closed shapes and arcs

std::vector<C2DPoint> C2DLoopShape::VerticesGdi() const
{
    std::vector<C2DPoint> points = VerticesGL();
    // GDI draws an open run, so the first vertex is repeated to close it. GL_LINE_LOOP closes by
    // itself and must not get the repeat.
    if (!points.empty()) points.push_back(points.front());
    return points;
}

unsigned C2DLoopShape::ModeGL() const
{
    return GL_LINE_LOOP;
}

std::vector<C2DPoint> C2DArcShape::VerticesGL() const
{
    // GL gets the strip from end to start, so a stipple pattern begins at the arc's end.
    return Reversed(VerticesGdi());
}

unsigned C2DArcShape::ModeGL() const
{
    return GL_LINE_STRIP;
}

// ---- circle

C2DCircle::C2DCircle(const C2DCircle& other)
    : C2DLoopShape(other), m_centre(other.m_centre), m_dRadius(other.m_dRadius)
{
}

std::vector<C2DPoint> C2DCircle::VerticesGL() const
{
    std::vector<C2DPoint> points;
    // Steps of π/16, 32 to a turn. The start point is not repeated at 2π, as VerticesGdi adds it
    // where needed.
    for (double t = 0.0; t < kTwoPi; t += kSixteenth)
        points.emplace_back(m_centre.x + m_dRadius * std::cos(t), m_centre.y + m_dRadius * std::sin(t));
    return points;
}

void C2DCircle::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    m_solid.Serialize(ar);
    ExchangePoint(ar, m_centre);
    ExchangeDouble(ar, m_dRadius);
}

// ---- arc

C2DArc::C2DArc(const C2DArc& other)
    : C2DArcShape(other), m_centre(other.m_centre), m_start(other.m_start), m_end(other.m_end),
      m_dRadius(other.m_dRadius)
{
}

void C2DArc::Translate(const C2DPoint& v)
{
    m_centre.Offset(v);
    m_start.Offset(v);
    m_end.Offset(v);
}

void C2DArc::TranslateBack(const C2DPoint& v)
{
    m_centre.OffsetBack(v);
    m_start.OffsetBack(v);
    m_end.OffsetBack(v);
}

std::vector<C2DPoint> C2DArc::VerticesGdi() const
{
    const double s = DirectionAbout(m_centre, m_start);
    double e = DirectionAbout(m_centre, m_end);
    // The sweep runs with increasing angle from start to end. A start at π/2 and an end at 0
    // become π/2 to 2π, three quarters of a turn; equal angles leave just the end point.
    if (s > e) e += kTwoPi;
    std::vector<C2DPoint> points;
    // One-degree steps, with the size limit bounding the list at 361 points including the end.
    for (double t = s; t < e && points.size() < 360; t += kDegree)
        points.emplace_back(m_centre.x + m_dRadius * std::cos(t), m_centre.y + m_dRadius * std::sin(t));
    // The stored end point is added as it is, so the arc meets its neighbour exactly even when the
    // last step falls short.
    points.push_back(m_end);
    return points;
}

// No fill record is stored here, unlike in C2DEllipseArc; adding one would shift all the fields
// after it.
void C2DArc::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    ExchangePoint(ar, m_centre);
    ExchangeDouble(ar, m_dRadius);
    ExchangePoint(ar, m_start);
    ExchangePoint(ar, m_end);
}

// ---- ellipse

C2DEllipse::C2DEllipse(const C2DEllipse& other)
    : C2DLoopShape(other), m_dRadiusX(other.m_dRadiusX), m_dRadiusY(other.m_dRadiusY), m_centre(other.m_centre),
      m_rotation(other.m_rotation)
{
}

std::vector<C2DPoint> C2DEllipse::VerticesGL() const
{
    std::vector<C2DPoint> points;
    for (double t = 0.0; t < kTwoPi; t += kSixteenth)
        points.push_back(C2DEllipsePoint(m_centre, m_dRadiusX, m_dRadiusY, m_rotation.GetRadians(), t));
    return points;
}

void C2DEllipse::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    m_solid.Serialize(ar);
    ExchangePoint(ar, m_centre);
    // GetRadians has to return a reference, because loading writes the angle through it.
    ExchangeDouble(ar, m_rotation.GetRadians());
    ExchangeDouble(ar, m_dRadiusX);
    ExchangeDouble(ar, m_dRadiusY);
}

// ---- elliptic arc

C2DEllipseArc::C2DEllipseArc(const C2DEllipseArc& other)
    : C2DArcShape(other), m_centre(other.m_centre), m_start(other.m_start), m_end(other.m_end),
      m_dRadiusX(other.m_dRadiusX), m_dRadiusY(other.m_dRadiusY), m_rotation(other.m_rotation)
{
}

std::vector<C2DPoint> C2DEllipseArc::VerticesGdi() const
{
    const double start = WithinTwoPi(m_start.GetRadians());
    double end = WithinTwoPi(m_end.GetRadians());
    // Lifts the end past the start: 7π/4 to π/4 becomes 7π/4 to 9π/4, a quarter turn across zero.
    if (start > end) end += kTwoPi;
    const double rotation = m_rotation.GetRadians();
    std::vector<C2DPoint> points;
    for (double t = start; t < end && points.size() < 32; t += kSixteenth)
        points.push_back(C2DEllipsePoint(m_centre, m_dRadiusX, m_dRadiusY, rotation, t));
    // The end is computed from its own angle rather than the last step, so the arc is complete
    // whatever the sweep.
    points.push_back(C2DEllipsePoint(m_centre, m_dRadiusX, m_dRadiusY, rotation, end));
    return points;
}

void C2DEllipseArc::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    m_solid.Serialize(ar);
    ExchangePoint(ar, m_centre);
    ExchangeDouble(ar, m_rotation.GetRadians());
    ExchangeDouble(ar, m_dRadiusX);
    ExchangeDouble(ar, m_dRadiusY);
    ExchangeDouble(ar, m_start.GetRadians());
    ExchangeDouble(ar, m_end.GetRadians());
}

// ---- mark

C2DMark::C2DMark(const C2DMark& other) : C2DPrimitive(other)
{
    Copy(other);
}

// Also used by C2DPolyline to copy its end marks into marks that already exist.
void C2DMark::Copy(const C2DMark& other)
{
    CopyAttributes(other);
    m_nMarkType = other.m_nMarkType;
    m_centre = other.m_centre;
    m_dDirection = other.m_dDirection;
    m_dParameter = other.m_dParameter;
}

void C2DMark::Serialize(CArchive& ar)
{
    // A polyline puts these fields inside a record of its own, so the same layout serves both
    // marks there.
    SerializeHead(ar);
    ExchangeByte(ar, m_nMarkType);
    ExchangePoint(ar, m_centre);
    ExchangeDouble(ar, m_dDirection);
    ExchangeDouble(ar, m_dParameter);
}
