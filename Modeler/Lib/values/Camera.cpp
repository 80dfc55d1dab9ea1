/*
 * Keeps a camera's angles, vectors and eye point in step. In orbit mode the eye follows from two
 * angles and a distance, taken in a frame that SetFrame defines. In free mode the setters only
 * record pending turns, and the direction and up vectors stay as they are until UpdateEye applies
 * them. So after changing angles, distance or target, UpdateEye must run before eye is read, and
 * UpdateFieldOfView after a change of distance.
 */
#include "Lib/Camera.h"

#include "Archive.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"

#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CCamera, CObject, 0)

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

void SetIdentity(double matrix[4][4])
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[row][column] = row == column ? 1.0 : 0.0;
}

// Wraps the array in a struct so that functions can return it by value.
struct Triple {
    double v[3];
};

Triple Of(const CCoord& c)
{
    return {{c.x, c.y, c.z}};
}

CCoord ToCoord(const double v[3])
{
    return CCoord(v[0], v[1], v[2]);
}

Triple Cross(const double a[3], const double b[3])
{
    return Of(ToCoord(a).Cross(ToCoord(b)));
}

CCoord UnitFromTo(const CCoord& from, const CCoord& to)
{
    return to.Minus(from).UnitCopy();
}

// Turns each vector in place by degrees about the axis.
void TurnAbout(const double axis[3], double degrees, std::initializer_list<double*> vectors)
{
    for (double* vector : vectors) {
        // The turned vector goes to a separate buffer, so the input is not overwritten while it is
        // being read.
        double turned[3];
        clRotateVector(axis, degrees * kRadiansPerDegree, vector, turned);
        std::memcpy(vector, turned, sizeof turned);
    }
}

// Holds each view in both forms: the two angles serve orbit mode, the two vectors free mode. Both
// forms of a row must describe the same view.
struct StandardView {
    double orbitAzimuth;
    double elevation;
    CCoord up;
    CCoord eyeDirection;
};

const StandardView kStandardViews[] = {
    {-90.0, 90.0, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},     // 1 above
    {0.0, 0.0, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},        // 2 from +X
    {-90.0, 0.0, {0.0, 0.0, 1.0}, {0.0, -1.0, 0.0}},     // 3 front, from -Y
    {-90.0, -90.0, {0.0, -1.0, 0.0}, {0.0, 0.0, -1.0}},  // 4 below
    {180.0, 0.0, {0.0, 0.0, 1.0}, {-1.0, 0.0, 0.0}},     // 5 from -X
    {90.0, 0.0, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}},       // 6 back, from +Y
};

template <typename T>
void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Overload resolution prefers this function to the template for coordinates, which serialize
// themselves.
void Exchange(CArchive& ar, CCoord& c)
{
    c.Serialize(ar);
}

} // namespace

// With identity matrices the orbit angles refer to the world axes until SetFrame is called.
CCamera::CCamera()
{
    SetIdentity(frameMatrix);
    SetIdentity(frameInverse);
}

// Lists the fields one by one, so a new field has to be added here or copies will lack it.
void CCamera::Copy(const CCamera& other)
{
    std::memcpy(frameMatrix, other.frameMatrix, sizeof frameMatrix);
    std::memcpy(frameInverse, other.frameInverse, sizeof frameInverse);
    target = other.target;
    eye = other.eye;
    orbitAzimuth = other.orbitAzimuth;
    elevation = other.elevation;
    azimuth = other.azimuth;
    distance = other.distance;
    up = other.up;
    eyeDirection = other.eyeDirection;
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    zoom = other.zoom;
    projection = other.projection;
    standardView = other.standardView;
    planView = other.planView;
    viewSize = other.viewSize;
    name = other.name;
    orbitMode = other.orbitMode;
    pitchDelta = other.pitchDelta;
    yawDelta = other.yawDelta;
    rollDelta = other.rollDelta;
    sample = other.sample;
}

// The plane is laid out as origin, normal and X direction. Its origin is replaced by zero because
// the frame only turns offsets, which UpdateEye then adds to the target. Y is normal x X: (0, 0,
// 1) and (1, 0, 0) give (0, 1, 0).
void CCamera::SetFrame(const double plane[9])
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double* normal = plane + 3;
    const double* xDirection = plane + 6;
    const Triple yDirection = Cross(normal, xDirection);
    clMakeMatrix(origin, xDirection, yDirection.v, normal, &frameMatrix[0][0], &frameInverse[0][0]);
}

void CCamera::SetOrbit(double azimuthAngle, double elevationAngle, double distanceToEye)
{
    if (orbitMode) {
        orbitAzimuth = azimuthAngle;
    } else {
        // The differences need the old angles, so they are taken before azimuth and elevation are
        // overwritten. Pitch is old minus new, yaw new minus old: going from elevation 30 to 40
        // gives a pitch of -10.
        pitchDelta = elevation - elevationAngle;
        yawDelta = azimuthAngle - azimuth;
        azimuth = azimuthAngle;
    }
    elevation = elevationAngle;
    distance = distanceToEye;
}

void CCamera::GetOrbit(double& azimuthAngle, double& elevationAngle, double& distanceToEye) const
{
    azimuthAngle = GetAzimuth();
    elevationAngle = elevation;
    distanceToEye = distance;
}

void CCamera::SetAzimuth(double angle)
{
    if (orbitMode) {
        orbitAzimuth = angle;
    } else {
        yawDelta = angle - azimuth;
        azimuth = angle;
    }
}

void CCamera::SetElevation(double angle)
{
    if (!orbitMode)
        pitchDelta = elevation - angle;
    elevation = angle;
}

// Elevation comes first here, unlike in GetOrbit, and both azimuths are returned whatever the
// mode.
void CCamera::GetAngles(double& elevationAngle, double& azimuthAngle, double& orbitAzimuthAngle) const
{
    elevationAngle = elevation;
    azimuthAngle = azimuth;
    orbitAzimuthAngle = orbitAzimuth;
}

CCoord CCamera::GetViewDirection() const
{
    return UnitFromTo(eye, target);
}

CCoord CCamera::GetDirection() const
{
    return UnitFromTo(target, eye);
}

void CCamera::SetStandardView(int code)
{
    // The code is recorded even when it is outside 1 to 6; the angles and vectors then stay as
    // they are.
    standardView = code;
    if (code < 1 || code > 6)
        return;
    const StandardView& view = kStandardViews[code - 1];
    if (orbitMode) {
        // The distance is passed back unchanged. The eye itself moves only with the next
        // UpdateEye.
        SetOrbit(view.orbitAzimuth, view.elevation, distance);
    } else {
        up = view.up;
        eyeDirection = view.eyeDirection;
    }
}

void CCamera::UpdateEye()
{
    if (orbitMode) {
        const double el = elevation * kRadiansPerDegree;
        const double az = orbitAzimuth * kRadiansPerDegree;
        const double d = distance;
        // Spherical coordinates in the plane's frame: azimuth -90, elevation 0 and distance 100
        // give (0, -100, 0), the front view.
        const double planeOffset[3] = {d * std::cos(el) * std::cos(az), d * std::cos(el) * std::sin(az),
                                       d * std::sin(el)};
        double offset[3];
        clTransPoint(&frameMatrix[0][0], planeOffset, offset);
        eye = CCoord(target.x + offset[0], target.y + offset[1], target.z + offset[2]);

        // The direction in which the eye moves as elevation grows. It stays defined straight
        // overhead, where a fixed up vector would line up with the view: azimuth -90 and elevation
        // 90 give (0, 1, 0).
        const double planeUp[3] = {-std::sin(el) * std::cos(az), -std::sin(el) * std::sin(az), std::cos(el)};
        double worldUp[3];
        clTransVector(&frameMatrix[0][0], planeUp, worldUp);
        clUnitVector(worldUp);
        up = ToCoord(worldUp);
        return;
    }

    Triple dir = Of(eyeDirection);
    Triple u = Of(up);
    // The yaw must turn about the up vector from before the pitch, and u is changed by the pitch,
    // so a copy is kept.
    const Triple upBefore = Of(up);
    const Triple side = Cross(upBefore.v, dir.v);
    // Pitch, yaw and roll run in this order. The first two turn the direction and up together,
    // which keeps the angle between them. Roll comes last, about the direction already turned, and
    // so moves only up.
    if (std::fabs(pitchDelta) > dbEps)
        TurnAbout(side.v, pitchDelta, {dir.v, u.v});
    if (std::fabs(yawDelta) > dbEps)
        TurnAbout(upBefore.v, yawDelta, {dir.v, u.v});
    if (std::fabs(rollDelta) > dbEps)
        TurnAbout(dir.v, rollDelta, {u.v});
    eyeDirection = ToCoord(dir.v);
    up = ToCoord(u.v);
    // Cleared once applied, or the next call would turn the camera again by the same amounts.
    pitchDelta = yawDelta = rollDelta = 0.0;
    eye = CCoord(target.x + distance * eyeDirection.x, target.y + distance * eyeDirection.y,
                 target.z + distance * eyeDirection.z);
}

void CCamera::UpdateFieldOfView()
{
    // The full angle over the shown height: a height of 200 at distance 100 gives 2 * atan(1) = 90
    // degrees.
    fieldOfView = 2.0 * clAtan2(ShownHeight() * 0.5, distance) * kDegreesPerRadian;
}

void CCamera::ResetView()
{
    // Only a plan view has its angles reset, to look straight down with Y up; orbit mode expresses
    // that as -90 and 90, free mode through the vectors. Other cameras just get eye and field of
    // view recomputed.
    if (planView == 1) {
        orbitAzimuth = 0.0;
        elevation = 0.0;
        if (orbitMode) {
            orbitAzimuth = -90.0;
            elevation = 90.0;
        } else {
            azimuth = 0.0;
            eyeDirection = CCoord(0.0, 0.0, 1.0);
            up = CCoord(0.0, 1.0, 0.0);
        }
    }
    UpdateEye();
    UpdateFieldOfView();
}

// Everything derives from viewSize: 120 gives a distance of 1200, a near plane at 100 and a far
// plane at 2400. The eye and the field of view are not touched here.
void CCamera::SetZoomFromScale()
{
    distance = viewSize * 10.0;
    nearClip = distance * 0.08333333333333333;
    farClip = distance * 2.0;
}

// One sequence serves both directions, so its order is the file format, with orbitMode last. The
// frame matrices, the pending turns and sample are not stored, and loading leaves them as they
// were.
void CCamera::Serialize(CArchive& ar)
{
    Exchange(ar, name);
    Exchange(ar, target);
    Exchange(ar, eye);
    Exchange(ar, elevation);
    Exchange(ar, azimuth);
    Exchange(ar, orbitAzimuth);
    Exchange(ar, distance);
    Exchange(ar, up);
    Exchange(ar, eyeDirection);
    Exchange(ar, fieldOfView);
    Exchange(ar, nearClip);
    Exchange(ar, farClip);
    Exchange(ar, zoom);
    Exchange(ar, projection);
    Exchange(ar, viewSize);
    Exchange(ar, standardView);
    Exchange(ar, planView);
    Exchange(ar, orbitMode);
}
