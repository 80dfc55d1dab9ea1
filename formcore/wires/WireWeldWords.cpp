// "$wldcvX3D": wires welded where their free ends lie within a tolerance of each other, and glued there.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "WireWordSupport.h"
#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrShortEdge = 3598;
constexpr int kShellListType = 2;

double EdgeLength(int body, int edge)
{
    KitCurve curve;
    rbECurve(body, edge, &curve.curve);
    double length = 0.0;
    cvCurveLen(&curve.curve, 0.0, 1.0, &length);
    return length;
}

std::vector<int> ShellElements(int* (*list)(int, int, int*), int body, const std::vector<int>& shells)
{
    std::vector<int> all;
    for (const int shell : shells) {
        int count = 0;
        int* listed = list(body, shell, &count);
        all.insert(all.end(), listed, listed + count);
        db_Free(listed);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Moves the vertices within the tolerance of each other together: each cluster onto its highest-numbered vertex,
// vertices already on one another taken along.
void WeldVertices(int body, const std::vector<int>& vertices, double tolerance)
{
    std::map<int, std::array<double, 3>> active;
    for (const int v : vertices) {
        std::array<double, 3> p{};
        rbVPosition(body, v, p.data());
        active[v] = p;
    }
    for (const int h : vertices) {
        const auto here = active.find(h);
        if (here == active.end()) continue;
        const std::array<double, 3> at = here->second;
        std::vector<int> same, near;
        for (const auto& [v, p] : active) {
            if (v == h) continue;
            const double d = std::hypot(p[0] - at[0], p[1] - at[1], p[2] - at[2]);
            if (d <= dbEps)
                same.push_back(v);
            else if (d < tolerance || std::fabs(d - tolerance) <= dbEps)
                near.push_back(v);
        }
        std::vector<int> gathered = same;
        gathered.insert(gathered.end(), near.begin(), near.end());
        const bool highest = std::all_of(gathered.begin(), gathered.end(), [&](int v) { return h > v; });
        if (!near.empty() && same.size() < near.size() && !highest) continue;  // a higher vertex anchors
        if (!near.empty())
            for (const int v : near) {
                const std::array<double, 3>& p = active[v];
                double move[3] = {at[0] - p[0], at[1] - p[1], at[2] - p[2]};
                prTv(body, v, move);
                if (dbErrPending()) return;
            }
        active.erase(h);
        for (const int v : gathered) active.erase(v);
    }
}

// "$wldcvX3D <shell*> <length> <&shell*+>": the wires' free ends within the tolerance of each other welded onto
// one another and the wires glued where their ends meet; the resulting wires.
int WeldWires(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto items = args.Items(0);
    int body = 0, count = 0;
    int* listed = agIDtab2Shtab(const_cast<void**>(items.data()), int(items.size()), &body, &count);
    const std::vector<int> shells(listed, listed + (dbErrPending() ? 0 : count));
    db_Free(listed);
    if (dbErrPending() || shells.empty()) return 0;

    const double tolerance = std::fabs(args.Real(1));
    const std::vector<int> edges = ShellElements(rbShEdge, body, shells);
    if (tolerance > dbEps) {
        for (const int e : edges)
            if (EdgeLength(body, e) <= tolerance) return FailWith(kErrShortEdge);
        WeldVertices(body, ShellElements(rbShVertex, body, shells), tolerance);
        if (dbErrPending()) return 0;
    }
    std::vector<int> loops;
    for (const int e : edges) {
        const int loop = LoopOfEdge(body, e);
        if (std::find(loops.begin(), loops.end(), loop) == loops.end()) loops.push_back(loop);
    }
    int* glued = smGlueCurve(body, loops.data(), int(loops.size()));
    std::vector<int> result;
    if (dbErrPending()) {
        dbErrCode = 0;
        for (const int loop : loops) result.push_back(ShellOfLoop(body, loop));
    } else {
        for (int i = 0; glued && glued[i] > 0; ++i) result.push_back(ShellOfLoop(body, glued[i]));
    }
    db_Free(glued);
    int handle = 0;
    return agRetMShtab(&handle, 0, body, result.data(), int(result.size()), kShellListType);
}

constexpr WordCallback kCallbacks[] = {{"$wldcvX3D", WeldWires}};

}  // namespace

std::span<const WordCallback> WireWeldWordCallbacks()
{
    return kCallbacks;
}
