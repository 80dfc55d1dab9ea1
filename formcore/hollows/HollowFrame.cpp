// The section frame of a picked edge, the host loop of a face, and the turn test of an edge's two faces.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "CustomCommand.h"
#include "HollowVectors.h"
#include "Hollows.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kLoopInner = 1;
constexpr int kLoopNoSurface = 2;
constexpr int kOnFace = 3;

Vec3 Normal(int body, int loop, const Vec3& at)
{
    double p[3] = {at[0], at[1], at[2]}, n[3] = {0, 0, 0};
    raLPntNormal(body, ScHostLoop(body, loop), p, n);
    return {n[0], n[1], n[2]};
}

// Whether the faces meet in an outer corner: from the middle of the edge a step into the plane of face A, away from
// face B, lands on face A. Told from the faces themselves, whatever order the kit lists them in.
bool OuterCorner(int body, int edge, int loopA, int loopB)
{
    constexpr double kStep = 1e-3;
    double p[3] = {0, 0, 0};
    raEParamPosition(body, edge, 0.5, p);
    const Vec3 at{p[0], p[1], p[2]};
    const Vec3 nA = Normal(body, loopA, at), nB = Normal(body, loopB, at);
    const Vec3 into = Unit(-1.0 * nB + Dot(nB, nA) * nA);
    const Vec3 q = at + kStep * into;
    double step[3] = {q[0], q[1], q[2]};
    const int place = raLPntFace(body, ScHostLoop(body, loopA), step);
    dbErrCode = 0;
    return place == kOnFace;
}

}  // namespace

int ScHostLoop(int body, int loop)
{
    if (rbLGCType(body, loop) != kLoopInner)
        return loop;
    int count = 0;
    int* loops = rbShLoop(body, loop, &count);
    int host = loop;
    for (int i = 0; i < count && host == loop; ++i) {
        const int candidate = loops[i];
        const int kind = rbLGCType(body, candidate);
        if (kind == kLoopInner || kind == kLoopNoSurface)
            continue;
        int inner = 0;
        int* holes = rbLCloop(body, candidate, &inner);
        for (int k = 0; k < inner; ++k)
            if (holes[k] == loop)
                host = candidate;
        db_Free(holes);
    }
    db_Free(loops);
    return host;
}

int ScEdgeTurn5(const dbElemId& edge, int* turned, double* angle)
{
    const int body = edge.body;
    int loopA = 0, loopB = 0, start = 0, end = 0;
    rbELoop(body, edge.entity, &loopA, &loopB);
    rbEVertex(body, edge.entity, &start, &end);
    if (rbLGCType(body, loopA) == kLoopNoSurface || rbLGCType(body, loopB) == kLoopNoSurface) {
        return FailWith(kErrHollowNoSurface);
    }
    // Tested at the end away from the picked vertex.
    const bool fromEnd = edge.sub != 0 && edge.sub == start;
    const double t = fromEnd ? 1.0 : 0.0;
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    raEParamPosition(body, edge.entity, t, p);
    raEParamDeriv(body, edge.entity, t, d);
    Vec3 tangent{d[0], d[1], d[2]};
    if (fromEnd) {
        std::swap(loopA, loopB);
        tangent = -1.0 * tangent;
    }
    if (IsZero(tangent, dbEps)) {
        return FailWith(kErrHollowZeroTangent);
    }
    const Vec3 at{p[0], p[1], p[2]};
    const Vec3 nA = Normal(body, loopA, at), nB = Normal(body, loopB, at);
    if (IsZero(nA, dbEps) || IsZero(nB, dbEps)) {
        return FailWith(kErrHollowZeroNormal);
    }
    // The turn from the first face's normal to the second's: below π at an outer corner, π or more at an inner one.
    const double between = std::acos(std::clamp(Dot(Unit(nA), Unit(nB)), -1.0, 1.0));
    const double turn = OuterCorner(body, edge.entity, loopA, loopB) ? between : 2 * std::numbers::pi - between;
    *turned = turn >= std::numbers::pi - dbEps0 ? 1 : 0;
    if (angle)
        *angle = turn;
    return 1;
}

int ScEdgeTurn(const dbElemId& edge, int* turned)
{
    return ScEdgeTurn5(edge, turned, nullptr);
}

int ScHollowFrame(const dbElemId& edge, int loopA, int loopB, bool reversed, double t, int workBody)
{
    const int body = edge.body;
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    raEParamPosition(body, edge.entity, t, p);
    raEParamDeriv(body, edge.entity, t, d);
    Vec3 tangent{d[0], d[1], d[2]};
    if (IsZero(tangent, dbEps)) {
        return FailWith(kErrHollowZeroTangent);
    }
    tangent = Unit(tangent);
    if (reversed)
        tangent = -1.0 * tangent;
    const Vec3 at{p[0], p[1], p[2]};
    const Vec3 nA = Normal(body, loopA, at), nB = Normal(body, loopB, at);
    if (IsZero(nA, dbEps) || IsZero(nB, dbEps)) {
        return FailWith(kErrHollowZeroNormal);
    }
    const Vec3 sum = nA + nB;
    if (IsZero(sum, dbEps)) {
        return FailWith(kErrHollowNormalsCancel);
    }
    // The bisector of the faces in the plane across the edge, turned an eighth of a turn either way.
    const Vec3 bisector = Unit(-1.0 * Cross(tangent, Cross(tangent, Unit(sum))));
    double x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
    clRotateVector(tangent.data(), std::numbers::pi / 4, bisector.data(), x);
    clRotateVector(tangent.data(), -std::numbers::pi / 4, bisector.data(), y);
    // On an outer corner x leans to face B's normal, on a turned edge to face A's; the faces decide, not the order
    // the kit lists them in.
    const Vec3 vx{x[0], x[1], x[2]};
    const bool outer = OuterCorner(body, edge.entity, loopA, loopB);
    if ((Dot(vx, nB) < Dot(vx, nA)) == outer)
        std::swap(x, y);
    int frame = 0;
    prCreFrame(&frame, 0, p, x, y);
    if (dbErrPending() || !frame)
        return 0;
    prAddFrame(frame, &workBody);
    return dbErrPending() ? 0 : frame;
}
