/*
 * Starts a frame with both placement matrices at the identity and maps points and vectors through
 * frameToWorld alone, so a new frame returns its input unchanged.
 */
#include "Frame.h"

#include "KitGeometry.h"

namespace {

void SetIdentity(double m[16])
{
    // Indices 0, 5, 10 and 15 form the diagonal.
    for (int i = 0; i < 16; ++i)
        m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

CCoord Mapped(const double m[16], const CCoord& p, bool isPoint)
{
    const double in[3] = {p.x, p.y, p.z};
    double out[3];
    if (isPoint)
        clTransPoint(m, in, out);
    else
        clTransVector(m, in, out);
    return CCoord(out[0], out[1], out[2]);
}

}  // namespace

CFrame::CFrame() : CEntity(1, 1)
{
    SetIdentity(worldToFrame);
    SetIdentity(frameToWorld);
}

CCoord CFrame::TransformPoint(CCoord point) const { return Mapped(frameToWorld, point, true); }
CCoord CFrame::TransformVector(CCoord vector) const { return Mapped(frameToWorld, vector, false); }
