/*
 * Fits a camera to five pairs of model and photo points with the camfit library. The CamfitCalls
 * methods pass straight through to the library's functions, and FitPhotoCamera calls them in a
 * fixed order: sizes and counts, points, starting camera, calculation, refinement, reading,
 * Terminate. No handle passes between the calls, so the points and the camera live in the library,
 * and two fits must not overlap.
 */
#include "LwRender/perspective/PhotoCameraFit.h"

#include "camfit.h"

#include <cmath>

int CamfitCalls::Initialize(double aspect, double scale, int width, int height)
{
    return camfitInitialize(aspect, scale, width, height);
}

int CamfitCalls::SetCamNum(int n)
{
    return camfitSetCamNum(n);
}

int CamfitCalls::SetPointNum(int n)
{
    return camfitSetPointNum(n);
}

int CamfitCalls::Set3dPoint(int index, double xyz[3])
{
    return camfitSet3dPoint(index, xyz);
}

int CamfitCalls::Set2dPoint(int camera, int index, double xy[2], int flag)
{
    return camfitSet2dPoint(camera, index, xy, flag);
}

int CamfitCalls::CreateInitialCam(double position[3], double angles[3])
{
    return camfitCreateInitialCam(position, angles);
}

int CamfitCalls::CalcCam(int mask, double* params)
{
    return camfitCalcCam(mask, params);
}

int CamfitCalls::RefineCam(int camera, int mask, double* params)
{
    return camfitRefineCam(camera, mask, params);
}

int CamfitCalls::GetCamDataEx(int camera, double position[3], double direction[3], double up[3], int kind,
                              double* value, double* reserved1, double* reserved2)
{
    return camfitGetCamDataEx(camera, position, direction, up, kind, value, reserved1, reserved2);
}

int CamfitCalls::Terminate()
{
    return camfitTerminate();
}

CamfitCalls& CamfitLibrary()
{
    static CamfitCalls library;
    return library;
}

int FitPhotoCamera(const CCoord model[5], const POINT photo[5], int width, int height, double aspect,
                   const CCoord& seedTarget, const double seedAngles[3], double tolerance, PhotoCameraFit& fit,
                   CamfitCalls& camfit)
{
    camfit.Initialize(aspect, 1.0, width, height);
    camfit.SetCamNum(1);
    camfit.SetPointNum(5);
    for (int i = 0; i < 5; ++i) {
        // With a tolerance of 0.01, a z of 0.004 is sent as 0 and a z of 0.02 unchanged.
        double xyz[3] = {model[i].x, model[i].y, std::fabs(model[i].z) > tolerance ? model[i].z : 0.0};
        camfit.Set3dPoint(i, xyz);
        // At height 1200, a mark 300 below the top becomes y 900.
        double xy[2] = {double(photo[i].x), double(height - photo[i].y)};
        camfit.Set2dPoint(0, i, xy, 1);
    }
    double position[3] = {seedTarget.x, seedTarget.y, seedTarget.z};
    double angles[3] = {seedAngles[0], seedAngles[1], seedAngles[2]};
    camfit.CreateInitialCam(position, angles);
    // Only this result is returned; the refinements' results are not looked at. No failure returns
    // early, so Terminate is reached in every case.
    int result = camfit.CalcCam(127, nullptr);
    double scratch[CAMFIT_PARAM_COUNT];
    for (int i = 0; i < 15; ++i) camfit.RefineCam(0, 127, scratch);
    if (width < height) {
        camfit.GetCamDataEx(0, fit.position, fit.direction, fit.up, 1, &fit.angleF, nullptr, nullptr);
        camfit.GetCamDataEx(0, fit.position, fit.direction, fit.up, 2, &fit.angleG, nullptr, nullptr);
        // A value of 40 on a 900 × 1200 image becomes 30. Square images take the other branch,
        // where both angles are the same.
        fit.angleG = fit.angleG * width / height;
    } else {
        camfit.GetCamDataEx(0, fit.position, fit.direction, fit.up, 2, &fit.angleF, nullptr, nullptr);
        fit.angleG = fit.angleF;
    }
    camfit.Terminate();
    return result;
}
