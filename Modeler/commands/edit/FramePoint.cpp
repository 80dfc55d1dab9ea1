/*
 * Converts a point between two frames of one model through the kernel's frame-to-frame matrix;
 * equal frame ids return the point untouched.
 */
#include "FramePoint.h"

#include "KitGeometry.h"
#include "KitModel.h"

CCoord PointInFrame(int model, int from, int to, const CCoord& point)
{
    if (from == to) return point;
    dbMatrix fromTo{};
    rbF2FMatrix(model, from, model, to, nullptr, fromTo);
    const double in[3] = {point.x, point.y, point.z};
    double out[3] = {};
    clTransPoint(fromTo, in, out);
    return CCoord(out[0], out[1], out[2]);
}
