// The camera of a site photo fitted to five model points and the five photo points marked on a
// width × height image, through the camera-fitting library: model z within the kernel's tolerance sent
// as 0, photo y turned upwards, 15 refinements; the angle across the shorter side (F) and the view's
// vertical angle (G, scaled by width / height for a portrait image).
#pragma once

#include "AfxTypes.h"
#include "Lib/Coord.h"

struct PhotoCameraFit {
    double position[3] = {0, 0, 0};
    double direction[3] = {0, 0, 0};
    double up[3] = {0, 0, 0};
    double angleF = 0.0;
    double angleG = 0.0;
};

// The camera-fitting library's ten calls; the library itself unless a test puts a recording one in
// its place.
class CamfitCalls {
public:
    virtual ~CamfitCalls() = default;
    virtual int Initialize(double aspect, double scale, int width, int height);
    virtual int SetCamNum(int n);
    virtual int SetPointNum(int n);
    virtual int Set3dPoint(int index, double xyz[3]);
    virtual int Set2dPoint(int camera, int index, double xy[2], int flag);
    virtual int CreateInitialCam(double position[3], double angles[3]);
    virtual int CalcCam(int mask, double* params);
    virtual int RefineCam(int camera, int mask, double* params);
    virtual int GetCamDataEx(int camera, double position[3], double direction[3], double up[3], int kind,
                             double* value, double* reserved1, double* reserved2);
    virtual int Terminate();
};

CamfitCalls& CamfitLibrary();

// 0 fitted; negative, leaving fit as the library's seed says, when no camera fits the points.
int FitPhotoCamera(const CCoord model[5], const POINT photo[5], int width, int height, double aspect,
                   const CCoord& seedTarget, const double seedAngles[3], double tolerance, PhotoCameraFit& fit,
                   CamfitCalls& camfit = CamfitLibrary());
