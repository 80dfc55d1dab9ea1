// Curve and surface records the entry points build and hand out: kind checks, scratch records handed out only
// when complete, and lists of curves moved into a kit sequence.
#pragma once

#include <vector>

#include <Standard_Failure.hxx>

#include "KitError.h"
#include "KitGeometry.h"

namespace kit {

// Whether the record holds a curve of a kind the layer handles; raises kErrNullArgument for a record without
// data, kErrUnsupportedKind for another kind.
bool knownCurveKind(const dbCurve* c);

inline void freeRecord(dbCurve& c) { cv_FreeCurve(&c); }
inline void freeRecord(dbSurface& s) { sf_FreeSurf(&s); }

// Builds a record into a cleared scratch record with build(record) -> bool and hands it out only when the build
// succeeds. On failure the scratch record is freed and out left alone; an Open CASCADE failure raises kErrGeometry.
template <class Record, class Build>
bool buildRecord(Record* out, Build build)
{
    Record result{};
    try {
        if (!build(result)) {
            freeRecord(result);
            return false;
        }
    } catch (const Standard_Failure&) {
        freeRecord(result);
        raiseError(kErrGeometry);
        return false;
    }
    *out = result;
    return true;
}

// Frees the curves and empties the list.
void freeCurves(std::vector<dbCurve>& curves);

// Moves the curves into a new kit sequence; when it cannot be allocated the curves are freed and out is left alone.
bool moveIntoSequence(std::vector<dbCurve>& curves, CurveSeq* out);

}  // namespace kit
