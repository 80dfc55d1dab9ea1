// $ScRib, $ScRib2: the end face of a rib, the flat face of the rib shell lying in a given plane, has its edges
// rounded as far as the face allows: half its shortest edge, less a little, so that a sliver of the face stays.
#include <algorithm>
#include <vector>

#include "FeatureWordFamilies.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLists.h"
#include "KitModel.h"
#include "WordArguments.h"

namespace {

enum Input { kRib = 0, kPlane };

constexpr int kFilletKind = 3;

// The flat faces of the shell lying in the plane and facing along its normal, in loop order.
std::vector<int> EndFaces(int body, int shell, const double plane[9])
{
    std::vector<int> faces;
    for (const int loop : ShellLoops(body, shell)) {
        if (raLFlat(body, loop) != 1)
            continue;
        double centre[3], normal[3];
        raLCenter(body, loop, centre);
        rbLNormal(body, loop, normal);
        if (clInPlane(centre, plane) == 2 && clParaVector(normal, plane + 3) == 1)
            faces.push_back(loop);
    }
    return faces;
}

void RoundEndFace(int body, int face)
{
    std::vector<int> edges = LoopEdgesOnce(body, face);
    double shortest = 1000000.0;
    for (const int edge : edges)
        shortest = std::min(shortest, raELength(body, edge));
    edges.push_back(0);
    rdSpecREdge2(body, edges.data(), kFilletKind, shortest * 0.5 - 0.001);
    if (!dbErrPending())
        rdFillet(body);
}

// Rounds the first end face, or with onlyOne the end face when there is exactly one.
int RoundRibEnd(int inputCount, void* records, bool onlyOne)
{
    const WordArguments args(inputCount, records);
    const dbElemId rib = args.Element(kRib);
    const int mode = rbSetMcMode(0);
    const std::vector<int> faces = EndFaces(rib.body, rib.entity, args.Doubles(kPlane));
    if (!faces.empty() && (!onlyOne || faces.size() == 1))
        RoundEndFace(rib.body, faces.front());
    rbSetMcMode(mode);
    return 0;
}

int ScRib(int inputCount, void* records)
{
    return RoundRibEnd(inputCount, records, false);
}

int ScRib2(int inputCount, void* records)
{
    return RoundRibEnd(inputCount, records, true);
}

constexpr WordCallback kCallbacks[] = {
    {"$ScRib", ScRib},
    {"$ScRib2", ScRib2},
};

}  // namespace

std::span<const WordCallback> RibWordCallbacks()
{
    return kCallbacks;
}
