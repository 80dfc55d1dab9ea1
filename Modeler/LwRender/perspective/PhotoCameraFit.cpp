#include "PhotoCameraFit.h"

#include "camfit.h"

#include <cmath>

int FitPhotoCamera(const CCoord model[5], const POINT photo[5], int width, int height, double aspect,
                   const CCoord& seedTarget, const double seedAngles[3], double tolerance, PhotoCameraFit& fit)
{
    camfitInitialize(aspect, 1.0, width, height);
    camfitSetCamNum(1);
    camfitSetPointNum(5);
    for (int i = 0; i < 5; ++i) {
        double xyz[3] = {model[i].x, model[i].y, std::fabs(model[i].z) > tolerance ? model[i].z : 0.0};
        camfitSet3dPoint(i, xyz);
        double xy[2] = {double(photo[i].x), double(height - photo[i].y)};
        camfitSet2dPoint(0, i, xy, 1);
    }
    double position[3] = {seedTarget.x, seedTarget.y, seedTarget.z};
    double angles[3] = {seedAngles[0], seedAngles[1], seedAngles[2]};
    camfitCreateInitialCam(position, angles);
    int result = camfitCalcCam(127, nullptr);
    double scratch[CAMFIT_PARAM_COUNT];
    for (int i = 0; i < 15; ++i) camfitRefineCam(0, 127, scratch);
    if (width < height) {
        camfitGetCamDataEx(0, fit.position, fit.direction, fit.up, 1, &fit.angleF, nullptr, nullptr);
        camfitGetCamDataEx(0, fit.position, fit.direction, fit.up, 2, &fit.angleG, nullptr, nullptr);
        fit.angleG = fit.angleG * width / height;
    } else {
        camfitGetCamDataEx(0, fit.position, fit.direction, fit.up, 2, &fit.angleF, nullptr, nullptr);
        fit.angleG = fit.angleF;
    }
    camfitTerminate();
    return result;
}
