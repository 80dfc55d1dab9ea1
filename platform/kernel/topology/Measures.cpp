// Areas of faces, in the coordinates of the current mode. The integration is exact; the division count callers pass
// is accepted and not needed.
#include <cmath>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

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
    GProp_GProps props;
    BRepGProp::SurfaceProperties(inOutputCoordinates(l->face), props);
    *area = std::abs(props.Mass());
} catch (...) {
    kit::failed();
}

}  // extern "C"
