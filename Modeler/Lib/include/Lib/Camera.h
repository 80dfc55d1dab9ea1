// CCamera: the viewing camera of a 3D view. In orbit (polar) mode the eye circles the target at
// an azimuth, an elevation and a distance measured in the work-plane axes; in free mode the eye
// keeps an explicit direction and up vector that pending pitch, yaw and roll turns change. The
// distance is also the view width that the views and the settings speak of. The eye and the field
// of view follow the angles only when UpdateEye, UpdateFieldOfView or ResetView run.
#pragma once

#include "AfxString.h"
#include "Lib/Coord.h"
#include "Object.h"

class CCamera : public CObject {
    DECLARE_SERIAL(CCamera)
public:
    CCamera();
    CCamera(const CCamera& other) : CObject() { Copy(other); }
    CCamera& operator=(const CCamera& other)
    {
        Copy(other);
        return *this;
    }

    void Copy(const CCamera& other);

    // The work plane as origin, normal and X direction (nine doubles); only its axes count.
    void SetFrame(const double plane[9]);

    void SetTarget(const CCoord& point) { target = point; }
    CCoord GetTarget() const { return target; }
    void SetEye(const CCoord& point) { eye = point; }
    CCoord GetEye() const { return eye; }
    void SetUp(const CCoord& vector) { up = vector; }
    CCoord GetUp() const { return up; }

    // Angles in degrees. In free mode the differences to the previous angles become the pending
    // pitch and yaw, replacing any pending ones.
    void SetOrbit(double azimuthAngle, double elevationAngle, double distanceToEye);
    void GetOrbit(double& azimuthAngle, double& elevationAngle, double& distanceToEye) const;
    void SetAzimuth(double angle);
    double GetAzimuth() const { return orbitMode ? orbitAzimuth : azimuth; }
    void SetElevation(double angle);
    double GetElevation() const { return elevation; }
    void GetAngles(double& elevationAngle, double& azimuthAngle, double& orbitAzimuthAngle) const;
    void SetDistance(double d) { distance = d; }
    double GetDistance() const { return distance; }

    // The settings' names for the orbit and the distance.
    void GetViewAngles(double& horizontal, double& vertical, double& width) const
    {
        GetOrbit(horizontal, vertical, width);
    }
    void SetViewAngles(double horizontal, double vertical, double width) { SetOrbit(horizontal, vertical, width); }
    double GetViewWidth() const { return distance; }
    // The model length the smaller side of a parallel view shows: the scale over the zoom.
    double ShownHeight() const { return viewSize / zoom; }
    void SetViewWidth(double width) { distance = width; }

    CCoord GetViewDirection() const;   // unit, eye towards target
    CCoord GetDirection() const;       // unit, target towards eye

    // 1 above, 2 from +X, 3 front (from -Y), 4 below, 5 from -X, 6 back (from +Y); other codes
    // are only remembered.
    void SetStandardView(int code);
    void UpdateEye();
    void UpdateFieldOfView();
    // Back to the plan view when planView is set, then the eye and the field of view follow.
    void ResetView();
    void SetZoomFromScale();

    // The frame matrices, the pending turns and the sample flag are not stored.
    void Serialize(CArchive& ar) override;

    double frameMatrix[4][4];      // work-plane axes to world axes (orbit mode)
    double frameInverse[4][4];
    CCoord target;
    CCoord eye;
    double orbitAzimuth = -60.0;
    double elevation = 30.0;
    double azimuth = 0.0;
    double distance = 1000.0;
    CCoord up{0.0, 0.0, 1.0};
    CCoord eyeDirection{0.0, -1.0, 0.0};   // unit, from the target towards the eye
    double fieldOfView = 90.0;
    double nearClip = 20.0;        // the view-plane distance
    double farClip = 8000.0;       // the back-plane distance
    double zoom = 0.55;
    int projection = 0;            // 1 perspective, other values parallel
    int standardView = 0;          // 0 free view, 1 to 6 axis views
    int planView = 0;              // 1: resets return to the view straight onto the work plane
    double viewSize = 100.0;       // the scale: model height a parallel view shows at zoom 1
    CString name;
    int orbitMode = 1;             // the polar flag
    double pitchDelta = 0.0;
    double yawDelta = 0.0;
    double rollDelta = 0.0;
    int sample = 0;                // 1: one of a display list's sample cameras, which are not saved
};
