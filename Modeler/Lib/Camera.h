// CCamera: the viewing camera of a 3D view. In orbit (polar) mode the eye circles the target at
// an azimuth, an elevation and a distance measured in the work-plane axes; in free mode the eye
// keeps an explicit direction and up vector that pending pitch, yaw and roll turns change. The
// distance is also the view width that the views and the settings speak of.
#pragma once

#include "AfxString.h"
#include "Coord.h"

class CCamera {
public:
    CCamera();

    void Copy(const CCamera& other) { *this = other; }

    // Horizontal angle, vertical angle (degrees) and view width. The horizontal angle is the
    // orbit azimuth in orbit mode and the free-mode azimuth otherwise.
    void GetViewAngles(double& horizontal, double& vertical, double& width) const;
    // In free mode the differences to the previous angles become the pending pitch and yaw.
    void SetViewAngles(double horizontal, double vertical, double width);

    double GetViewWidth() const { return distance; }
    void SetViewWidth(double width) { distance = width; }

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
    int spare = 0;
};
