/*
 * Draws, fills, stores and breaks up ellipses and elliptic arcs by way of a chain of points.
 * AppendChain steps the parameter and PointAt turns each value into a point; GetRound and
 * GetPlotterRound differ only in step size, and Entity and OnlyDraw start from GetRound's chain.
 * The chain is worked out anew at each call, so a changed centre, radius or axis needs no further
 * update. Both classes share the scaling, storing and drawing helpers at the top.
 */
#include "EllipseData.h"

#include "Archive.h"
#include "CADOption.h"
#include "DPoints.h"
#include "DRects.h"
#include "DumpLine.h"
#include "EntityDrawing.h"
#include "LineData.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"
#include "SegmentGeometry.h"

#include <cmath>

using namespace planora;

IMPLEMENT_SERIAL(CEllipseData, CPrimitive, 0)
IMPLEMENT_SERIAL(CEllipseArcData, CPrimitive, 0)

namespace {

// Each half step must stay half of its step, or the extra points no longer sit midway; for
// plotters they are 2.5 and 1.25 degrees.
constexpr double kStep = 0.08726646259971639;      // 5 degrees
constexpr double kHalfStep = 0.043633231299858195;
constexpr double kPlotterStep = kHalfStep;
constexpr double kPlotterHalfStep = 0.021816615649929098;

// Near the ends of the x axis the chain takes a point half a step on.
bool HalfStepAt(double t)
{
    // The limits are 45 and 135 degrees either side of 0, so half of a full turn gets extra
    // points. There is no upper limit: an arc chain that runs on past 135 degrees keeps half steps
    // to its end.
    return t < -2.3561944901923426 || t >= 2.3561944901923426 || (t >= -0.7853981633974475 && t < 0.7853981633974475);
}

CDPoint PointAt(const CDPoint& centre, double xRadius, double yRadius, const CDAngle& axis, double t)
{
    CDPoint p(xRadius * std::cos(t), yRadius * std::sin(t));
    // The turn goes about the origin, so it must come before the centre is added. With radii 4 and
    // 2, axis 90 degrees and t = 0, (4, 0) turns to (0, 4) and then moves by the centre.
    p += axis;
    return p + centre;
}

// Both kinds scale alike: the centre as a point, the x radius by a ratio's X and the y radius by
// its Y-based ratio, or both radii by a factor.
double XFactor(const CRatio& r) { return r.X; }
double YFactor(const CRatio& r) { return r.GetRatioYBaseX(); }
double XFactor(double k) { return k; }
double YFactor(double k) { return k; }

// The factor's type picks the XFactor and YFactor overloads. The axis angle is left alone, and so
// are an arc's parameters, since t enters a point only as a cosine and sine multiplied by the
// radii.
template <class Ellipse, class Factor> CPrimitive& MultiplyAxes(Ellipse& e, const Factor& f)
{
    e.Center() *= f;
    e.xRadius() *= XFactor(f);
    e.yRadius() *= YFactor(f);
    return e;
}

template <class Ellipse, class Factor> CPrimitive& DivideAxes(Ellipse& e, const Factor& f)
{
    e.Center() /= f;
    e.xRadius() /= XFactor(f);
    e.yRadius() /= YFactor(f);
    return e;
}

// One line per pair of neighbouring chain points, with the entity's pen attribute.
int ChainToLines(CListData& list, const CDPoints& chain, const CStanderdAttribute& pen)
{
    for (int k = 0; k + 1 < chain.GetSize(); ++k) {
        auto* line = new CLineData(*chain.GetAt(k), *chain.GetAt(k + 1));
        line->SetPenAttribute(pen);
        list.AddTail(line);
    }
    return 1;
}

// The chain as segments (pattern 0) or filled (patterns 1 to 3).
int DrawChain(CPrimitive& entity, CDC& dc, CCADOption& options, CDPoints& chain)
{
    const BYTE pattern = entity.FillPattern();
    if (pattern == 0) {
        DrawChainSegments(dc, options, chain, entity.GetPenStyle(), entity.GetPenWidth(), false);
        return 1;
    }
    // Patterns above 3 count as drawn although nothing is put on the device.
    if (pattern > 3) return 1;
    CDRegionArray pieces;
    if (!options.m_ScreenEnv.m_rcView.RectClippingPolygon(pieces, chain)) return 0;
    entity.FillRound(dc, pieces, pattern != 1, options);
    return 1;
}

// Reading and writing must keep the same order: centre, axis, x radius, y radius. Changing it
// would misread records already stored.
void SerializeAxes(CArchive& ar, CDPoint& centre, CDAngle& axis, double& xRadius, double& yRadius)
{
    centre.Serialize(ar);
    axis.Serialize(ar);
    if (ar.IsStoring()) {
        WriteDouble(ar, xRadius);
        WriteDouble(ar, yRadius);
        return;
    }
    xRadius = RequiredDouble(ar);
    yRadius = RequiredDouble(ar);
}

}  // namespace

// ---- ellipse

CEllipseData::CEllipseData(const CEllipseData& other)
    : CPrimitive(other, 1),
      m_dXRadius(other.m_dXRadius),
      m_dYRadius(other.m_dYRadius),
      m_Center(other.m_Center),
      m_Angle(other.m_Angle)
{
}

// A new field has to be added here and in the copy constructor, through which Duplicate works, or
// copies lose it.
CEllipseData& CEllipseData::operator=(const CEllipseData& other)
{
    CPrimitive::operator=(other);
    m_dXRadius = other.m_dXRadius;
    m_dYRadius = other.m_dYRadius;
    m_Center = other.m_Center;
    m_Angle = other.m_Angle;
    return *this;
}

void CEllipseData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, true);
    SerializeAxes(ar, m_Center, m_Angle, m_dXRadius, m_dYRadius);
}

CPrimitive& CEllipseData::operator+=(const CDOffset& o) { m_Center += o; return *this; }
// A turn goes about the origin and needs both parts: centre (10, 0) with axis 0 turned by 90
// degrees gives centre (0, 10) and axis 90 degrees.
CPrimitive& CEllipseData::operator+=(const CDAngle& a) { m_Center += a; m_Angle += a; return *this; }
CPrimitive& CEllipseData::operator-=(const CDOffset& o) { m_Center -= o; return *this; }
CPrimitive& CEllipseData::operator-=(const CDAngle& a) { m_Center -= a; m_Angle -= a; return *this; }

CPrimitive& CEllipseData::operator*=(const CRatio& r) { return MultiplyAxes(*this, r); }
CPrimitive& CEllipseData::operator*=(double k) { return MultiplyAxes(*this, k); }
CPrimitive& CEllipseData::operator/=(const CRatio& r) { return DivideAxes(*this, r); }
CPrimitive& CEllipseData::operator/=(double k) { return DivideAxes(*this, k); }

int CEllipseData::AppendChain(CDPoints& points, double step, double halfStep) const
{
    // Assigning to points appends, and the list may already hold other points, so the index of
    // this chain's first one is noted.
    const int first = points.GetSize();
    // The running sum reaches pi only roughly after 72 steps; the tolerance keeps a stray step
    // from repeating the first point there.
    for (double t = -kPi; kPi - t > kTolerance; t += step) {
        points = PointAt(m_Center, m_dXRadius, m_dYRadius, m_Angle, t);
        if (HalfStepAt(t)) points = PointAt(m_Center, m_dXRadius, m_dYRadius, m_Angle, t + halfStep);
    }
    // Copying the first point closes the chain exactly, where a point computed at pi could differ
    // by rounding.
    points = CDPoint(*points.GetAt(first));
    return 1;
}

int CEllipseData::GetRound(CDPoints& points) { return AppendChain(points, kStep, kHalfStep); }
int CEllipseData::GetPlotterRound(CDPoints& points) { return AppendChain(points, kPlotterStep, kPlotterHalfStep); }

int CEllipseData::Entity(CListData& list)
{
    CDPoints chain;
    // The result needs no test: a full ellipse's chain cannot fail, unlike an arc's.
    GetRound(chain);
    return ChainToLines(list, chain, cAttribute());
}

int CEllipseData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CDPoints chain;
    if (!GetRound(chain)) return 0;
    return DrawChain(*this, dc, options, chain);
}

int CEllipseData::GetMinMaxRect(CDRect& rect)
{
    CDPoints chain;
    if (!GetRound(chain)) return 0;
    return chain.GetMinMaxRect(rect);
}

void CEllipseData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "楕円");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "中心 (%.20f, %.20f)", m_Center.x, m_Center.y);
    DumpLine(level + 1, file, "半径 (%.20f, %.20f)", m_dXRadius, m_dYRadius);
    DumpLine(level + 1, file, "角度 (%.20f)", m_Angle.value);
}

// ---- elliptic arc

CEllipseArcData::CEllipseArcData(const CEllipseArcData& other)
    : CPrimitive(other, 1),
      m_Center(other.m_Center),
      m_StartT(other.m_StartT),
      m_EndT(other.m_EndT),
      m_dXRadius(other.m_dXRadius),
      m_dYRadius(other.m_dYRadius),
      m_Angle(other.m_Angle)
{
}

CEllipseArcData& CEllipseArcData::operator=(const CEllipseArcData& other)
{
    CPrimitive::operator=(other);
    m_Center = other.m_Center;
    m_StartT = other.m_StartT;
    m_EndT = other.m_EndT;
    m_dXRadius = other.m_dXRadius;
    m_dYRadius = other.m_dYRadius;
    m_Angle = other.m_Angle;
    return *this;
}

void CEllipseArcData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, true);
    SerializeAxes(ar, m_Center, m_Angle, m_dXRadius, m_dYRadius);
    m_StartT.Serialize(ar);
    m_EndT.Serialize(ar);
}

CPrimitive& CEllipseArcData::operator+=(const CDOffset& o) { m_Center += o; return *this; }
// The parameters count from the ellipse's own x axis, so turning that axis carries the arc along
// and they stay unchanged.
CPrimitive& CEllipseArcData::operator+=(const CDAngle& a) { m_Center += a; m_Angle += a; return *this; }
CPrimitive& CEllipseArcData::operator-=(const CDOffset& o) { m_Center -= o; return *this; }
CPrimitive& CEllipseArcData::operator-=(const CDAngle& a) { m_Center -= a; m_Angle -= a; return *this; }

CPrimitive& CEllipseArcData::operator*=(const CRatio& r) { return MultiplyAxes(*this, r); }
CPrimitive& CEllipseArcData::operator*=(double k) { return MultiplyAxes(*this, k); }
CPrimitive& CEllipseArcData::operator/=(const CRatio& r) { return DivideAxes(*this, r); }
CPrimitive& CEllipseArcData::operator/=(double k) { return DivideAxes(*this, k); }

int CEllipseArcData::AppendChain(CDPoints& points, double step, double halfStep) const
{
    // Parameters as read from a file may lie far outside a turn or be no number at all; corrected,
    // the chain has at most three turns of points.
    if (!std::isfinite(m_StartT.value) || !std::isfinite(m_EndT.value)) return 0;
    const double t0 = CDAngle(m_StartT.value).value;
    // Start 90 and end 30 degrees run on to 390; equal values make a whole turn.
    double t1 = CDAngle(m_EndT.value).value;
    while (t1 <= t0) t1 += kTwoPi;
    for (double t = t0; t < t1; t += step) {
        points = PointAt(m_Center, m_dXRadius, m_dYRadius, m_Angle, t);
        // A half step is left out when it would reach the end. From 0 to 12 degrees the loop gives
        // 0, 2.5, 5, 7.5 and 10, and the line after it adds 12.
        if (HalfStepAt(t) && t + halfStep < t1) points = PointAt(m_Center, m_dXRadius, m_dYRadius, m_Angle, t + halfStep);
    }
    points = PointAt(m_Center, m_dXRadius, m_dYRadius, m_Angle, t1);
    return 1;
}

int CEllipseArcData::GetRound(CDPoints& points) { return AppendChain(points, kStep, kHalfStep); }
int CEllipseArcData::GetPlotterRound(CDPoints& points) { return AppendChain(points, kPlotterStep, kPlotterHalfStep); }

int CEllipseArcData::Entity(CListData& list)
{
    CDPoints chain;
    if (!GetRound(chain)) return 0;
    return ChainToLines(list, chain, cAttribute());
}

int CEllipseArcData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CDPoints chain;
    if (!GetRound(chain)) return 0;
    return DrawChain(*this, dc, options, chain);
}

// Finds t from the direction phi seen in the ellipse's own axes: tan t = (x radius sin phi) / (y
// radius cos phi), with atan2 keeping the quadrant. Radii 4 and 2 and phi = 45 degrees give about
// 63.4 degrees, whose point (1.79, 1.79) does lie in that direction.
double CEllipseArcData::ParameterToward(const CDPoint& p) const
{
    CDPoint local = p - m_Center;
    local -= m_Angle;
    const double phi = CDAngle(CDPoint(0, 0), local).value;
    const double y = m_dXRadius * std::sin(phi), x = m_dYRadius * std::cos(phi);
    if (std::fabs(x) >= kTolerance) return std::atan2(y, x);
    // With x near zero the sign of y alone decides; 0 is left for when both are near zero, as with
    // two zero radii.
    if (y < -kTolerance) return kThreeHalfPi;
    if (y > kTolerance) return kHalfPi;
    return 0;
}

// Centre, axis and radii must be set first, as they are read here; changing them later does not
// recompute the parameter.
void CEllipseArcData::SetStartT(const CDPoint& p) { m_StartT.value = ParameterToward(p); }
void CEllipseArcData::SetEndT(const CDPoint& p) { m_EndT.value = ParameterToward(p); }

void CEllipseArcData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "楕円弧");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "中心 (%.20f, %.20f)", m_Center.x, m_Center.y);
    DumpLine(level + 1, file, "半径 (%.20f, %.20f)", m_dXRadius, m_dYRadius);
    DumpLine(level + 1, file, "始終角 (%.20f, %.20f)", m_StartT.value, m_EndT.value);
    DumpLine(level + 1, file, "角度 (%.20f)", m_Angle.value);
}
