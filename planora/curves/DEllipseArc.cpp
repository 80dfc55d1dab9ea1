/*
 * Moves, turns and scales elliptical arcs and flattens them into line segments. PointAt turns a
 * parameter into a point for both the end points and the flattening; ParameterToward goes the
 * other way, from a direction to a parameter. Parameters are measured from the ellipse's own axis,
 * so the transformations leave StartT and EndT alone.
 */
#include "DEllipseArc.h"

#include "DLine.h"
#include "DOffset.h"
#include "ListData.h"
#include "PlanoraMath.h"

#include <cmath>

using namespace planora;

CDEllipseArc::CDEllipseArc(const CDEllipseArc& other) : CObject()
{
    *this = other;
}

CDEllipseArc& CDEllipseArc::operator=(const CDEllipseArc& other)
{
    center = other.center;
    StartT = other.StartT;
    EndT = other.EndT;
    xRadius = other.xRadius;
    yRadius = other.yRadius;
    Angle = other.Angle;
    return *this;
}

bool CDEllipseArc::operator==(const CDEllipseArc& other) const
{
    return center == other.center && std::fabs(xRadius - other.xRadius) < kTolerance &&
           std::fabs(yRadius - other.yRadius) < kTolerance && StartT == other.StartT && EndT == other.EndT;
}

CDEllipseArc& CDEllipseArc::operator+=(const CDOffset& offset)
{
    center += offset;
    return *this;
}

CDEllipseArc& CDEllipseArc::operator-=(const CDOffset& offset)
{
    center -= offset;
    return *this;
}

CDEllipseArc& CDEllipseArc::operator+=(const CDAngle& angle)
{
    center += angle;
    // Turning the tilt by the same angle as the centre keeps the arc rigid; without it the arc
    // would travel round the origin at its old slant.
    Angle += angle;
    return *this;
}

CDEllipseArc& CDEllipseArc::operator-=(const CDAngle& angle)
{
    center -= angle;
    Angle -= angle;
    return *this;
}

CDEllipseArc& CDEllipseArc::operator*=(double k)
{
    center *= k;
    xRadius *= k;
    yRadius *= k;
    return *this;
}

CDEllipseArc& CDEllipseArc::operator/=(double k)
{
    center /= k;
    xRadius /= k;
    yRadius /= k;
    return *this;
}

CDEllipseArc CDEllipseArc::operator+(const CDOffset& offset) const { return CDEllipseArc(*this) += offset; }
CDEllipseArc CDEllipseArc::operator-(const CDOffset& offset) const { return CDEllipseArc(*this) -= offset; }
CDEllipseArc CDEllipseArc::operator+(const CDAngle& angle) const { return CDEllipseArc(*this) += angle; }
CDEllipseArc CDEllipseArc::operator-(const CDAngle& angle) const { return CDEllipseArc(*this) -= angle; }
CDEllipseArc CDEllipseArc::operator*(double k) const { return CDEllipseArc(*this) *= k; }
CDEllipseArc CDEllipseArc::operator/(double k) const { return CDEllipseArc(*this) /= k; }

CDPoint CDEllipseArc::PointAt(double t) const
{
    // The tilt comes before the centre is added; the other way round it would swing the centre
    // about the origin.
    return center + (CDPoint(xRadius * std::cos(t), yRadius * std::sin(t)) + Angle);
}

CDPoint CDEllipseArc::Start() const { return PointAt(StartT.value); }
CDPoint CDEllipseArc::End() const { return PointAt(EndT.value); }

double CDEllipseArc::ParameterToward(const CDPoint& p) const
{
    const double phi = (CDAngle(center, p) - Angle).value;
    // With phi measured from the tilted axis, tan t = xRadius sin phi / (yRadius cos phi). For
    // radii 4 and 2 and phi 45 degrees, t is about 63.4 degrees, whose point (1.79, 1.79) lies at
    // 45 degrees.
    const double y = xRadius * std::sin(phi);
    const double x = yRadius * std::cos(phi);
    if (std::fabs(x) >= kTolerance) return std::atan2(y, x);
    // x is near zero here, so the sign of y picks the quarter.
    if (y < -kTolerance) return kThreeHalfPi;
    if (y > kTolerance) return kHalfPi;
    return 0.0;
}

void CDEllipseArc::SetStartT(const CDPoint& p) { StartT = CDAngle(ParameterToward(p)); }
void CDEllipseArc::SetEndT(const CDPoint& p) { EndT = CDAngle(ParameterToward(p)); }

int CDEllipseArc::Entity(CListData& list) const
{
    constexpr double kStep = 0.17453292519943278;   // 10 degrees
    const double t0 = StartT.value;
    double t1 = EndT.value;
    // Raised by whole turns until it lies above t0; equal parameters give the whole ellipse.
    if (t1 <= t0) t1 += kTwoPi * (std::floor((t0 - t1) / kTwoPi) + 1);
    if (!(t1 - t0 <= 2 * kTwoPi)) return 1;   // parameters beyond the angle range (or not numbers)
    CDPoint from = PointAt(t0);
    // Stepping from t0 by k keeps rounding from building up. A span of 25 degrees gives segments
    // ending at 10 and 20 here and the last at 25 below.
    for (int k = 1; t0 + k * kStep < t1; ++k) {
        const CDPoint to = PointAt(t0 + k * kStep);
        list.AddTail(new CDLine(from, to));
        from = to;
    }
    list.AddTail(new CDLine(from, PointAt(t1)));
    return 1;
}
