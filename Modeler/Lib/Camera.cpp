/*
 * Keeps a camera's viewing angles and distance, with a horizontal angle of its own for orbit mode
 * that both accessors select by the same flag.
 */
#include "Camera.h"

namespace {

void SetIdentity(double matrix[4][4])
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[row][column] = row == column ? 1.0 : 0.0;
}

} // namespace

CCamera::CCamera()
{
    SetIdentity(frameMatrix);
    SetIdentity(frameInverse);
}

void CCamera::GetViewAngles(double& horizontal, double& vertical, double& width) const
{
    horizontal = orbitMode ? orbitAzimuth : azimuth;
    vertical = elevation;
    width = distance;
}

void CCamera::SetViewAngles(double horizontal, double vertical, double width)
{
    if (orbitMode) {
        orbitAzimuth = horizontal;
    } else {
        // The changes are taken before the old angles are overwritten, and orbit mode leaves them
        // alone. Pitch is old minus new, yaw new minus old.
        pitchDelta = elevation - vertical;
        yawDelta = horizontal - azimuth;
        azimuth = horizontal;
    }
    elevation = vertical;
    distance = width;
}
