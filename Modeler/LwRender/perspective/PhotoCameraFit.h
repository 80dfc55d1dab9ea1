// The camera of a site photo fitted to five model points and the five photo points marked on a
// width × height image, through the camera-fitting library: model z within the kernel's tolerance sent
// as 0, photo y turned upwards, 15 refinements; the angle across the shorter side (F) and the view's
// vertical angle (G, scaled by width / height for a portrait image).
#pragma once

#include "AfxTypes.h"
#include "Coord.h"

struct PhotoCameraFit {
    double position[3] = {0, 0, 0};
    double direction[3] = {0, 0, 0};
    double up[3] = {0, 0, 0};
    double angleF = 0.0;
    double angleG = 0.0;
};

// 0 fitted; negative, leaving fit as the library's seed says, when no camera fits the points.
int FitPhotoCamera(const CCoord model[5], const POINT photo[5], int width, int height, double aspect,
                   const CCoord& seedTarget, const double seedAngles[3], double tolerance, PhotoCameraFit& fit);
