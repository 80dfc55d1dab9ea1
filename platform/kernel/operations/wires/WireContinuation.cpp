// Line and arc edges between two points that continue the open wire ending at either point: ftLine, ftArc.
#include <cmath>

#include "Arguments.h"
#include "KernelTolerance.h"
#include "KitCurves.h"
#include "KitErrors.h"
#include "KitError.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

bool samePoint(const double a[3], const double b[3])
{
    return std::fabs(a[0] - b[0]) <= dbEps && std::fabs(a[1] - b[1]) <= dbEps && std::fabs(a[2] - b[2]) <= dbEps;
}

// The free end of an open wire of the body lying at the point, with the wire's loop; false when there is none.
bool freeEndAt(int body, const double p[3], int& vertex, int& loop)
{
    const int highest = rbBVertexNumber(body);
    for (int v = 1; v <= highest; ++v) {
        if (rbVStatus(body, v) != 1 || rbVEdgeNum(body, v) != 1)
            continue;
        double at[3];
        rbVPosition(body, v, at);
        if (!samePoint(at, p))
            continue;
        int count = 0;
        int* pairs = rbVEdgeLoop(body, v, &count);
        const int found = count > 0 ? pairs[1] : 0;
        db_Free(pairs);
        if (found && rbLShape(body, found) == 0) {
            vertex = v;
            loop = found;
            return true;
        }
    }
    return false;
}

// The curve as an edge of the body: continuing the wire whose free end lies at its start, else at its end (the
// curve turned to start there), else a wire of its own.
void addContinuing(int body, dbCurve* curve)
{
    double start[3], end[3];
    cvStartPoint(curve, start);
    cvEndPoint(curve, end);
    int vertex = 0, loop = 0, edge = 0, made = 0;
    if (freeEndAt(body, start, vertex, loop)) {
        prMev(body, &edge, &made, vertex, loop, curve);
    } else if (freeEndAt(body, end, vertex, loop)) {
        cvChgOrder(curve);
        prMev(body, &edge, &made, vertex, loop, curve);
    } else {
        int v2 = 0;
        prMevvl(body, &edge, &made, &v2, &loop, curve);
        if (!dbErrPending())
            prMng(body, loop);
    }
}

}  // namespace

extern "C" {

void ftLine(int body, const double from[3], const double to[3])
try {
    if (!kit::given(from, to))
        return;
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* ends = static_cast<dbCvLine*>(line.data);
    for (int i = 0; i < 3; ++i) {
        ends->start[i] = from[i];
        ends->end[i] = to[i];
    }
    addContinuing(body, &line);
    cv_FreeCurve(&line);
} catch (...) {
    kit::failed();
}

void ftArc(double r, const double centre[3], const double axis[3], const double from[3], const double to[3])
try {
    if (!kit::given(centre, axis, from, to))
        return;
    const int body = rbBCurrent();
    if (!body) {
        kit::raiseError(kErrNoBody);
        return;
    }
    dbCurve arc{};
    cv_MallocCurve(&arc, 32);
    auto* record = static_cast<dbCvArc*>(arc.data);
    record->radius = r;
    for (int i = 0; i < 3; ++i) {
        record->centre[i] = centre[i];
        record->normal[i] = axis[i];
        record->start[i] = from[i];
        record->end[i] = to[i];
    }
    addContinuing(body, &arc);
    cv_FreeCurve(&arc);
} catch (...) {
    kit::failed();
}

}  // extern "C"
