// Volumes and areas of bodies, shells and faces, in the coordinates of the current mode. The integration is exact;
// the division count callers pass is accepted and not needed.
#include <cmath>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// Volume and centre of the shape's solids, mapped by the row-vector matrix when one is given: the volume scales by
// the determinant's magnitude, the centre maps as a point.
void storeVolume(const TopoDS_Shape& shape, const dbMatrix* transform, double* result)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(inOutputCoordinates(shape), props);
    double volume = props.Mass();
    gp_Pnt centre = volume > 0.0 ? props.CentreOfMass() : gp_Pnt();
    if (transform) {
        const double* m = *transform;
        const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                           m[2] * (m[4] * m[9] - m[5] * m[8]);
        volume *= std::abs(det);
        const double c[3] = {centre.X(), centre.Y(), centre.Z()};
        centre = gp_Pnt(c[0] * m[0] + c[1] * m[4] + c[2] * m[8] + m[12], c[0] * m[1] + c[1] * m[5] + c[2] * m[9] + m[13],
                        c[0] * m[2] + c[1] * m[6] + c[2] * m[10] + m[14]);
    }
    result[0] = volume;
    store(centre, result + 1);
}

}  // namespace

extern "C" {

void raBVolume(int body, int, dbMatrix* transform, double* result)
try {
    if (!given(result))
        return;
    const Body* b = liveBody(body);
    if (b)
        storeVolume(b->compound(), transform, result);
} catch (...) {
    kit::failed();
}

void raShVolume(int body, int shell, int, dbMatrix* transform, double* result)
try {
    if (!given(result))
        return;
    const Body* b = liveBody(body);
    const int position = b ? liveShell(*b, shell) : -1;
    if (position >= 0)
        storeVolume(b->shells[position].shape, transform, result);
} catch (...) {
    kit::failed();
}

void raLSfarea(int body, int loop, int, double* area)
try {
    if (!given(area))
        return;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return;
    if (!l->isFace()) {
        raiseError(kErrWrongKind);
        return;
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(inOutputCoordinates(l->face), props);
    *area = std::abs(props.Mass());
} catch (...) {
    kit::failed();
}

}  // extern "C"
