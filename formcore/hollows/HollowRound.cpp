// The round modes of $Hollow5: picked edges filleted or chamfered with a constant size, and at marked vertices the
// rounding moved a trim distance away from the vertex and grown from nothing to its size over a length of that size.
#include <cmath>
#include <vector>

#include "Hollows.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kLocalFillet = 31;
constexpr int kLocalChamfer = 32;
constexpr int kFillet = 33;
constexpr int kShellListFlag = 2;
constexpr int kConstantSize = 2;

// The size growing as r·t·(2 − t) from 0 to r.
struct SizeFunction {
    void* f = nullptr;
    explicit SizeFunction(double r)
    {
        double points[] = {0, 0, 0.25, 0.4375 * r, 0.5, 0.75 * r, 0.75, 0.9375 * r, 1, r};
        f = fnSpline(points, 5);
    }
    ~SizeFunction() { fnFreeFunc(f); }
    SizeFunction(const SizeFunction&) = delete;
    SizeFunction& operator=(const SizeFunction&) = delete;
};

// A transition piece: the edge, the vertex at its sharp end, the size it grows to.
struct Transition {
    int edge = 0, vertex = 0;
    double size = 0;
};

void Grow(int body, const Transition& t, int mode)
{
    const SizeFunction left(t.size), right(t.size);
    int pair[2] = {t.edge, t.vertex};
    if (mode == kFillet || mode == kLocalFillet)
        flFillet(body, pair, 0, 2, left.f, right.f, 1);
    else
        flChamfer(body, pair, 0, 2, left.f, right.f, 1);
}

// Divides the current edge at distance d from one end vertex; the end moves to the new vertex and the rest becomes
// the current edge. The new vertex, or 0 when the edge stays whole.
int CutOff(int body, int& edge, int& from, int other, double d)
{
    const double length = raELength(body, edge);
    if (length <= 0 || d / length >= 1)
        return 0;
    const int vertex = gmDivEdgeParam(body, edge, from, d / length);
    if (!vertex)
        return 0;
    from = vertex;
    edge = EdgeBetween(body, vertex, other);
    return vertex;
}

}  // namespace

int ScHollowRound(const dbElemId* edges, int count, const double* sizes, const MarkedVertices& marks, int mode)
{
    std::vector<Transition> deferred;
    int body = 0;
    for (int i = 0; i < count && !dbErrPending(); ++i) {
        body = edges[i].body;
        int edge = edges[i].entity;
        const double r = sizes[i];
        int start = 0, end = 0;
        rbEVertex(body, edge, &start, &end);
        double trimStart = 0, trimEnd = 0;
        const bool startMarked = MarkedVertex(marks, body, start, &trimStart);
        const bool endMarked = MarkedVertex(marks, body, end, &trimEnd);
        if (startMarked && std::fabs(trimStart) > dbEps)
            CutOff(body, edge, start, end, trimStart);
        if (endMarked && std::fabs(trimEnd) > dbEps)
            CutOff(body, edge, end, start, trimEnd);
        if (dbErrPending())
            break;
        for (const bool atStart : {true, false}) {
            if (!(atStart ? startMarked : endMarked))
                continue;
            const int sharp = atStart ? start : end;
            int& moving = atStart ? start : end;
            const int other = atStart ? end : start;
            const int w = CutOff(body, edge, moving, other, r);
            if (!w || dbErrPending())
                continue;
            const Transition piece{EdgeBetween(body, sharp, w), sharp, r};
            if (mode == kLocalFillet || mode == kLocalChamfer)
                Grow(body, piece, mode);
            else
                deferred.push_back(piece);
        }
        if (!dbErrPending())
            rdSpecREdge6(body, edge, start, kConstantSize, r);
    }
    if (!dbErrPending() && body) {
        switch (mode) {
        case kLocalFillet: rdLcFillet(body); break;
        case kLocalChamfer: rdLcChamfer(body); break;
        case kFillet: rdFillet(body); break;
        default: rdChamfer(body); break;
        }
        // A transition that cannot be made is left out.
        for (const Transition& t : deferred) {
            if (dbErrPending())
                break;
            Grow(body, t, mode);
            if (dbErrPending())
                dbErrCode = 0;
        }
    }
    if (dbErrPending())
        return 0;
    int handle = 0;
    agRetMShtab(&handle, 0, body, nullptr, 0, kShellListFlag);
    return handle;
}
