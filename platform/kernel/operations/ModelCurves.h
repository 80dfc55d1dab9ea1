// Curve records taken into model coordinates, as the operations that build edges on them need them.
#pragma once

#include <Geom_Curve.hxx>

#include "KitGeometry.h"

namespace kit {

struct ModelCurve {
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
};

// The bounded curve of a record (in the coordinates of the current mode) in model coordinates, with the range that
// runs it from start to end; false with the kit's error for an unbounded or unreadable record.
bool modelCurve(const dbCurve* c, ModelCurve& out);

}  // namespace kit
