// The geometry the preview shapes and the guides share: directions kept as an azimuth and an elevation in
// degrees, the oriented frame of a shape, angle wrapping and whole-degree differences, where a pick ray
// meets a plane, a cylinder or a sphere, and the turning arrows of the highlight figures.
//
// The direction of azimuth a and elevation b is the unit X vector turned by b about Y and then by a about
// Z: (cos a · cos b, sin a · cos b, -sin b). Elevation 270 is +Z, 90 is -Z.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Vector3f.h"

class CDC;
class CFrameTransform;
class CGLViewport;
class CLine;

// The direction in single precision (CVector3f::Rotate of the unit X vector) and in double precision.
CVector3f AngleDirection(double azimuth, double elevation);
CCoord AngleDirectionDouble(double azimuth, double elevation);

// Azimuth (0 to 360, from +X towards +Y) and elevation of a direction in the world frame. A direction
// whose projection on the XY plane is shorter than 0.0001 gives azimuth 0 and elevation 270 when it
// points up, 90 down, and 0 for the zero vector. The results are not wrapped.
void AnglesOfDirection(const CVector3f& direction, double& azimuth, double& elevation);
// The same with the direction given in the frame of three unit axes.
void AnglesInFrame(const CVector3f& direction, const CVector3f& x, const CVector3f& y, const CVector3f& z,
                   double& azimuth, double& elevation);

// 360 added while the angle is below 0 and subtracted while it is above 360; 360 itself stays.
double WrapAngle(double angle);
// The direction of (azimuth, elevation) made perpendicular to the direction of the other pair; its angles
// wrapped into 0 to 360.
void SquareTo(double& azimuth, double& elevation, double otherAzimuth, double otherElevation);

// The whole-degree arithmetic of the dragged guides: each angle is first truncated toward zero and reduced
// by the remainder of division by 360, keeping its sign.
int WholeDegrees(double angle);
// a - b in whole degrees, brought into -180 to 180.
int AngleDifference(double a, double b);
// The counter-clockwise turn from b to a in whole degrees, 0 to 359.
int CounterClockwiseAngle(double a, double b);
// |AngleDifference (a, b)|.
int AngleDistance(double a, double b);

// The frame of a shape given its axis direction and its reference direction: X along the reference, Z the
// part of the axis perpendicular to it, Y = Z × X, all unit vectors in single precision. The two directions
// must not be parallel. Vector (p, q, s) is X·p + Y·q + Z·s.
struct COrientedFrame {
    CVector3f x, y, z;
    CVector3f Vector(double p, double q, double s) const;
    // The point centre + Vector (p, q, s), the vector widened to double precision.
    CCoord Point(const CCoord& centre, double p, double q, double s) const;
};
COrientedFrame BuildOrientedFrame(double axisAzimuth, double axisElevation, double referenceAzimuth,
                                  double referenceElevation);

CVector3f ToVector(const CCoord& point);

// Where the line through the ray's two points meets the plane through origin with that normal; false when
// it runs parallel to the plane.
bool RayToPlane(const CLine& ray, const CCoord& origin, const CCoord& normal, CCoord& out);
// Where it meets the infinite cylinder (axis through centre along axis) or the sphere: up to two points in
// order along the ray from its first point to its second. The count of points.
int RayToCylinder(const CLine& ray, const CCoord& centre, const CCoord& axis, double radius, CCoord out[2]);
int RayToSphere(const CLine& ray, const CCoord& centre, double radius, CCoord out[2]);

// Two arrow arcs about the line through through along axis, both starting at start: the first with the
// axis as its axis, ending at start turned +30 degrees, the second with the reversed axis, ending at start
// turned -30 degrees; projected into dc. Nothing when start lies on the line.
void DrawTurningArrows(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& start,
                       const CCoord& axis, const CCoord& through);
// Arrow lines from start to start ± extent along each of the directions given, in that order.
void DrawArrowLines(const CFrameTransform* frame, CDC* dc, CGLViewport* view, const CCoord& start,
                    const CCoord* ends, int count);
