/* Camfit: a pinhole camera fitted to pairs of model points and photo points.
 *
 * The camera has its principal point at the image centre and square pixels; its seven parameters are
 * the eye (x, y, z, model millimetres), three rotation angles and the vertical field of view. Photo
 * points are pixels with y upwards. Every call answers 0 when done and a negative value otherwise. */
#ifndef CAMFIT_H
#define CAMFIT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Length of the caller's parameter array of camfitCalcCam and camfitRefineCam. */
#define CAMFIT_PARAM_COUNT 16

/* Results beside 0. */
#define CAMFIT_ERR_STATE -1      /* no run, or an index out of range */
#define CAMFIT_ERR_TOO_FEW -2    /* fewer than four valid pairs */
#define CAMFIT_ERR_DEGENERATE -3 /* coincident or collinear points */
#define CAMFIT_ERR_BEHIND -4     /* a point behind the fitted camera */
#define CAMFIT_ERR_NUMERIC -5    /* a value that is not finite */
#define CAMFIT_ERR_RESIDUAL -6   /* mean pixel error above 2 % of the image diagonal */

int camfitInitialize(double aspect, double scale, int width, int height);
int camfitSetCamNum(int n);
int camfitSetPointNum(int n);
int camfitSet3dPoint(int index, double xyz[3]);
int camfitSet2dPoint(int camera, int index, double xy[2], int flag);
/* The seed: the target the view looks at and its angles in degrees (elevation, azimuth of the free
 * mode, azimuth of the orbit); the seed eye lies 2700 from the target along the orbit's angles. */
int camfitCreateInitialCam(double position[3], double angles[3]);
/* mask: bit 0-2 eye, bit 3-5 rotation, bit 6 field of view; a cleared bit keeps that parameter. */
int camfitCalcCam(int mask, double* params);
int camfitRefineCam(int camera, int mask, double* params);
/* kind 1: full angle across the width, kind 2: across the height, degrees. */
int camfitGetCamDataEx(int camera, double position[3], double direction[3], double up[3], int kind,
                       double* value, double* reserved1, double* reserved2);
int camfitTerminate(void);

#ifdef __cplusplus
}
#endif

#endif
