#include "Lib/FrameTransform.h"

#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/Plane.h"

namespace {

void SetIdentity(double m[16])
{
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

CFrameTransform::CFrameTransform()
{
    SetIdentity(worldToFrame);
    SetIdentity(frameToWorld);
}

CCoord CFrameTransform::TransformPoint(CCoord point) const { return Mapped(frameToWorld, point, true); }
CCoord CFrameTransform::TransformPointInv(CCoord point) const { return Mapped(worldToFrame, point, true); }
CCoord CFrameTransform::TransformVector(CCoord vector) const { return Mapped(frameToWorld, vector, false); }
CCoord CFrameTransform::TransformVectorInv(CCoord vector) const { return Mapped(worldToFrame, vector, false); }

void CFrameTransform::GetPlane(CPlane& out) const
{
    for (int i = 0; i < 3; ++i) {
        out.origin[i] = frameToWorld[12 + i];
        out.normal[i] = frameToWorld[8 + i];
        out.xDir[i] = frameToWorld[i];
    }
}

CFrameTransform CFrameTransform::OfKitInput()
{
    CFrameTransform frame;
    if (rbGetMcMode() == 0)
        rbFMatrix(rbFCurrent(), frame.frameToWorld, frame.worldToFrame);
    return frame;
}
