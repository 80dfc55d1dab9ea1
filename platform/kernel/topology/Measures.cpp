// Areas of faces, and of bodies and shells as the sums of their faces' areas, in the coordinates of the current mode. The integration is exact; the division count callers pass
// is accepted and not needed.
#include <cmath>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

double faceArea(const TopoDS_Face& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(inOutputCoordinates(face), props);
    return std::abs(props.Mass());
}

// The areas of the shape's faces, each face once.
double summedArea(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    double total = 0.0;
    for (int i = 1; i <= faces.Extent(); ++i)
        total += faceArea(TopoDS::Face(faces(i)));
    return total;
}

}  // namespace

extern "C" {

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
    *area = faceArea(l->face);
} catch (...) {
    kit::failed();
}

void raBSfarea(int body, int, double* area)
try {
    if (!given(area))
        return;
    if (const Body* b = liveBody(body))
        *area = summedArea(b->compound());
} catch (...) {
    kit::failed();
}

void raShSfarea(int body, int shell, int, double* area)
try {
    if (!given(area))
        return;
    const Body* b = liveBody(body);
    const int position = b ? liveShell(*b, shell) : -1;
    if (position >= 0)
        *area = summedArea(b->shells[position].shape);
} catch (...) {
    kit::failed();
}

}  // extern "C"
