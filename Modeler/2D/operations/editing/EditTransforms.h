// The kit values a move, copy or transfer applies: the base point, the rotation axis (0, 0, 1) and angle, the
// scale about the base as a kit matrix, and the displacement from the base to the destination.
#pragma once

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2dTypes.h"

struct EditTransform {
    EditTransform(double dScale, double dAngle, const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to);

    Geo2dPoint base;
    Geo2dVector axis {0.0, 0.0, 1.0};
    double angle = 0.0;
    Geo2dMatrix scale;
    Geo2dVector offset;
};

// The kit matrix that scales by the factor about the point.
