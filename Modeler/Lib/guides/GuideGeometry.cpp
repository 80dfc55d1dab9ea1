/*
 * Turns azimuth and elevation pairs in degrees into directions and back, builds square frames from
 * two such pairs, intersects rays with planes, cylinders and spheres, and draws arrow markers.
 * AngleDirection goes from angles to a vector and AnglesInFrame reads them back; SquareTo uses
 * both. The ray functions treat a CLine as unbounded, so a hit may lie before its start or past
 * its end.
 */
#include "Lib/GuideGeometry.h"

#include "Lib/PrimitiveArc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

CVector3f AngleDirection(double azimuth, double elevation)
{
    CVector3f direction = CVector3f::UnitX;
    direction.Rotate(azimuth, elevation);
    return direction;
}

CCoord AngleDirectionDouble(double azimuth, double elevation)
{
    CCoord direction(1.0, 0.0, 0.0);
    direction.Rotate(azimuth, elevation);
    return direction;
}

// Elevation counts downwards: a direction above the x-y plane gets a negative value, except near
// the poles, where +z gives 270 and -z gives 90. Azimuth turns from x towards y; for (0, -1, 0)
// acos gives 90 and the negative py makes it 270. The direction need not have unit length.
void AnglesInFrame(const CVector3f& direction, const CVector3f& x, const CVector3f& y, const CVector3f& z,
                   double& azimuth, double& elevation)
{
    double px = direction.Dot(x), py = direction.Dot(y), pz = direction.Dot(z);
    const double length = std::sqrt(px * px + py * py + pz * pz);
    if (length > 0.0) {
        px /= length;
        py /= length;
        pz /= length;
    }
    const double across = std::sqrt(px * px + py * py);
    // The negated test also catches NaN, which a plain less-than would let through. A zero vector
    // ends here with both angles 0.
    if (!(across >= 0.0001)) {
        azimuth = 0.0;
        elevation = pz > 0.0 ? 270.0 : pz < 0.0 ? 90.0 : 0.0;
        return;
    }
    azimuth = std::acos(std::clamp(px / across, -1.0, 1.0)) * kDegreesPerRadian;
    if (py < 0.0)
        azimuth = 360.0 - azimuth;
    elevation = -std::asin(std::clamp(pz, -1.0, 1.0)) * kDegreesPerRadian;
}

void AnglesOfDirection(const CVector3f& direction, double& azimuth, double& elevation)
{
    AnglesInFrame(direction, CVector3f::UnitX, CVector3f::UnitY, CVector3f::UnitZ, azimuth, elevation);
}

// Brings an angle into 0 to 360 with both ends allowed: 725 becomes 5, 720 becomes 360 and not 0,
// -90 becomes 270 and -360 becomes 0.
double WrapAngle(double angle)
{
    if (angle > 360.0) {
        const double rest = std::fmod(angle, 360.0);
        return rest == 0.0 ? 360.0 : rest;
    }
    if (angle < 0.0) {
        const double rest = std::fmod(angle, 360.0);
        return rest < 0.0 ? rest + 360.0 : 0.0;
    }
    return angle;
}

// Removes from the first direction its part along the other, so only the first pair changes. With
// both level, azimuth 30 squared to azimuth 0 leaves (0, 0.5, 0) and becomes 90.
void SquareTo(double& azimuth, double& elevation, double otherAzimuth, double otherElevation)
{
    const CVector3f v = AngleDirection(azimuth, elevation);
    const CVector3f other = AngleDirection(otherAzimuth, otherElevation);
    AnglesOfDirection(v - other * (v.Dot(other) / other.Dot(other)), azimuth, elevation);
    azimuth = WrapAngle(azimuth);
    elevation = WrapAngle(elevation);
}

// Drops the fraction but keeps the sign, so the result lies in -359 to 359; 725.9 gives 5.
int WholeDegrees(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    return int(std::fmod(std::trunc(angle), 360.0));
}

// The second and third tests carry the difference over the 0/360 seam so that the shorter turn
// comes back with its sign: 350 against 10 gives 350 - 360 - 10 = -20.
int AngleDifference(double a, double b)
{
    const int r = WholeDegrees(a);
    const int d = WholeDegrees(b);
    if (r - 180 <= d && d <= r + 180)
        return r - d;
    if (r + 180 < d && d <= r + 540)
        return r + 360 - d;
    if (r - 540 <= d && d < r - 180)
        return r - 360 - d;
    return r;
}

// The turn from b up to a, 0 to 359 for non-negative inputs: 10 against 350 gives 370 - 350 = 20.
int CounterClockwiseAngle(double a, double b)
{
    const int r = WholeDegrees(a);
    const int d = WholeDegrees(b);
    return (r >= d ? r : r + 360) - d;
}

int AngleDistance(double a, double b) { return std::abs(AngleDifference(a, b)); }

CVector3f COrientedFrame::Vector(double p, double q, double s) const
{
    return x * float(p) + y * float(q) + z * float(s);
}

// Only the offset goes through float; the centre is added in double and keeps its precision.
CCoord COrientedFrame::Point(const CCoord& centre, double p, double q, double s) const
{
    const CVector3f v = Vector(p, q, s);
    return CCoord(centre.x + double(v.x), centre.y + double(v.y), centre.z + double(v.z));
}

// The reference is kept as x and the axis gives way: u x (v x u) is the part of v square to u and
// becomes z. Crossing that with u gives y, so the frame is right-handed. The two directions must
// not be parallel, or w is zero and y and z have no direction.
COrientedFrame BuildOrientedFrame(double axisAzimuth, double axisElevation, double referenceAzimuth,
                                  double referenceElevation)
{
    const CVector3f u = AngleDirection(referenceAzimuth, referenceElevation);
    const CVector3f v = AngleDirection(axisAzimuth, axisElevation);
    const CVector3f w = v.Cross(u);
    COrientedFrame frame;
    frame.x = u;
    frame.x.Normalize();
    frame.z = u.Cross(w);
    frame.z.Normalize();
    frame.y = u.Cross(w).Cross(u);
    frame.y.Normalize();
    return frame;
}

CVector3f ToVector(const CCoord& point) { return CVector3f(point.x, point.y, point.z); }

namespace {

CCoord Along(const CLine& ray, double t)
{
    return ray.start.Plus(ray.end.Minus(ray.start).Times(t));
}

double Dot(const CCoord& a, const CCoord& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The roots of a t² + b t + c = 0 in increasing order; their count.
int Roots(double a, double b, double c, double t[2])
{
    if (std::fabs(a) < 1e-300)
        return 0;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0)
        return 0;
    if (discriminant == 0.0) {
        t[0] = -b / (2.0 * a);
        return 1;
    }
    const double root = std::sqrt(discriminant);
    t[0] = (-b - root) / (2.0 * a);
    t[1] = (-b + root) / (2.0 * a);
    if (t[0] > t[1])
        std::swap(t[0], t[1]);
    return 2;
}

}  // namespace

// The normal may have any non-zero length, since it scales both dot products alike. A parallel ray
// returns false and leaves out untouched.
bool RayToPlane(const CLine& ray, const CCoord& origin, const CCoord& normal, CCoord& out)
{
    const CCoord direction = ray.end.Minus(ray.start);
    const double across = Dot(direction, normal);
    if (across == 0.0)
        return false;
    out = Along(ray, Dot(origin.Minus(ray.start), normal) / across);
    return true;
}

// The cylinder has no ends. Dropping the parts along the axis leaves a circle problem: from (10,
// 0, 0) to the origin with radius 2 about z, a = 100, b = -200 and c = 96, so t is 0.8 and 1.2 and
// the hits are at x = 2 and x = -2.
int RayToCylinder(const CLine& ray, const CCoord& centre, const CCoord& axis, double radius, CCoord out[2])
{
    const double axisLength = std::sqrt(Dot(axis, axis));
    if (axisLength == 0.0)
        return 0;
    const CCoord unit = axis.Times(1.0 / axisLength);
    const CCoord direction = ray.end.Minus(ray.start);
    const CCoord offset = ray.start.Minus(centre);
    const CCoord d = direction.Minus(unit.Times(Dot(direction, unit)));
    const CCoord o = offset.Minus(unit.Times(Dot(offset, unit)));
    double t[2];
    const int count = Roots(Dot(d, d), 2.0 * Dot(d, o), Dot(o, o) - radius * radius, t);
    for (int i = 0; i < count; ++i)
        out[i] = Along(ray, t[i]);
    return count;
}

int RayToSphere(const CLine& ray, const CCoord& centre, double radius, CCoord out[2])
{
    const CCoord direction = ray.end.Minus(ray.start);
    const CCoord offset = ray.start.Minus(centre);
    double t[2];
    const int count = Roots(Dot(direction, direction), 2.0 * Dot(direction, offset), Dot(offset, offset) - radius * radius, t);
    for (int i = 0; i < count; ++i)
        out[i] = Along(ray, t[i]);
    return count;
}

void DrawTurningArrows(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& start,
                       const CCoord& axis, const CCoord& through)
{
    const CVector3f k = ToVector(axis);
    if (k.IsZero())
        return;
    const CVector3f from = ToVector(start);
    const CVector3f foot = from.ProjectOntoLine(k, ToVector(through));
    const double radius = (from - foot).Length();
    if (radius <= 0.0)
        return;
    for (int side = 0; side < 2; ++side) {
        // Flipping the axis makes the second arc run the other way; -30 degrees about k ends where
        // 30 about -k does.
        const CVector3f turnAxis = side == 0 ? k : -k;
        CVector3f end = from;
        end.RotateAbout(side == 0 ? 30.0 : -30.0, k, foot);
        CVector3f unitAxis = turnAxis;
        unitAxis.Normalize();
        CArrowArcPrimitive arrow;
        arrow.SetCentre(CCoord(foot));
        arrow.SetAxis(CCoord(unitAxis));
        arrow.SetRadius(radius);
        arrow.SetStart(start);
        arrow.SetEnd(CCoord(end));
        arrow.DrawGdi(frame, dc, view);
    }
}

void DrawArrowLines(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& start, const CCoord* ends,
                    int count)
{
    for (int i = 0; i < count; ++i) {
        CArrowLinePrimitive arrow;
        arrow.start = start;
        arrow.end = ends[i];
        arrow.DrawGdi(frame, dc, view);
    }
}
