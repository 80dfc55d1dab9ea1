/*
 * The checks read a shell's vertices, edges and loops from the kit and change nothing in the
 * model. Each list passes through Listed, which copies it and frees the kit's memory, so the loops
 * can return early without leaking. FindProfileLoops settles the direction of a profile by a fixed
 * order of axes, so the result does not depend on which way the profile was drawn.
 */
#include "ProfileChecks.h"

#include "KitCore.h"
#include "KitModel.h"

#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kKeptChannel = 768;
constexpr int kVertexType = 6;
constexpr int kOpenVertexAttribute[3] = {3, 1, 4};

// Takes over the kit's array: after the call the caller's pointer is dead. A null array or a count
// of zero or less gives an empty vector.
std::vector<int> Listed(int* items, int count)
{
    std::vector<int> result(items, items + (items && count > 0 ? count : 0));
    if (items) db_Free(items);
    return result;
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Turns r to the side of the first of the Z, X, Y axes it is not perpendicular to.
void OrientReference(double r[3])
{
    const double axes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const double length = std::sqrt(Dot(r, r));
    if (length <= 0) return;
    for (const auto& axis : axes) {
        // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp.
        // For r = (0, 0.6, -0.8) the angle to Z is about 2.5, more than pi/2, so r is negated. For
        // (-1, 0, 0) Z is skipped as perpendicular and X turns it to (1, 0, 0).
        const double angle = std::acos(std::clamp(Dot(r, axis) / length, -1.0, 1.0));
        if (std::fabs(angle - std::numbers::pi / 2) <= dbEps) continue;
        if (angle > std::numbers::pi / 2)
            for (int i = 0; i < 3; ++i) r[i] = -r[i];
        return;
    }
}

bool HasSurface(int body, int loop)
{
    const int type = rbLGCType(body, loop);
    return type == 3 || type == 4;
}

}  // namespace

// Does not stop at the first open vertex, so that all of them get a marker. Without dr_Marker the
// answer is the same, only nothing is drawn.
bool IsProfileClosed(int body, int shell)
{
    int count = 0;
    int* listed = rbShVertex(body, shell, &count);
    bool closed = true;
    for (int vertex : Listed(listed, count)) {
        if (rbVEdgeNum(body, vertex) >= 2) continue;
        closed = false;
        double at[1][3] = {};
        rbVPosition(body, vertex, at[0]);
        if (dr_Marker) dr_Marker(kKeptChannel, 1, at, kOpenVertexAttribute, kVertexType, body, vertex);
    }
    return closed;
}

// Open and closed chains both pass; a lone vertex or a branch with three edges does not.
bool IsSimpleChain(int body, int shell)
{
    int loops = 0;
    int* loopList = rbShLoop(body, shell, &loops);
    if (Listed(loopList, loops).empty()) return false;
    int count = 0;
    int* listed = rbShVertex(body, shell, &count);
    for (int vertex : Listed(listed, count)) {
        const int edges = rbVEdgeNum(body, vertex);
        if (edges < 1 || edges > 2) return false;
    }
    return true;
}

bool IsSurfaceSmooth(int body, int shell)
{
    int count = 0;
    int* listed = rbShEdge(body, shell, &count);
    for (int edge : Listed(listed, count)) {
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        if (!HasSurface(body, l1) || !HasSurface(body, l2)) continue;
        const int continuity = raESfCont(body, edge);
        // A query that fails counts as not smooth. The code is then set to 0 so that the next edge
        // is judged by its own call; it is not put back to its value on entry.
        const bool failed = (dbErrCode & 3) == 2;
        dbErrCode = 0;
        if (failed || continuity == 0) return false;
    }
    return true;
}

ProfileLoops FindProfileLoops(int body, int shell)
{
    ProfileLoops result;
    int count = 0;
    int* listed = rbShLoop(body, shell, &count);
    const std::vector<int> loops = Listed(listed, count);
    if (loops.empty()) return result;
    double reference[3] = {};
    rbLNormal(body, shell, reference);
    OrientReference(reference);
    std::vector<int> facing;
    for (int loop : loops) {
        double n[3] = {};
        rbLNormal(body, loop, n);
        // A loop perpendicular to the reference counts as facing it. If several face away, the
        // last one is kept as back.
        if (Dot(n, reference) < -dbEps) result.back = loop;
        else facing.push_back(loop);
    }
    if (loops.size() == 1) {
        result.front = result.back = loops[0];
        rbLNormal(body, result.front, result.normal);
        // Turned, with no negative zeros, so that a wire drawn either way gives one text.
        if (Dot(result.normal, reference) < -dbEps)
            for (double& part : result.normal) part = 0.0 - part;
    } else if (!facing.empty()) {
        result.front = facing.front();
        rbLNormal(body, result.front, result.normal);
    }
    // found speaks for the front loop and its normal only; a normal of practically zero length
    // fails as well.
    result.found = result.front != 0 && Dot(result.normal, result.normal) > dbEps * dbEps;
    return result;
}
