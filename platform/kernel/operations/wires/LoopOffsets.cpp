// ftOffEdge2: the edges of a loop offset on the work plane towards a point, as a new wire of the body.
#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "WireEdits.h"
#include "WorkPlane.h"

using namespace kit;

extern "C" {

void ftOffEdge2(int body, int loop, double d, double toward[3])
try {
    if (!given(toward))
        return;
    if (d <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    const std::vector<int> flat(pairs, pairs + 2 * count);
    db_Free(pairs);
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*found.body, flat.data(), count);
    const std::optional<WorkPlane> plane = currentWorkPlane();
    if (chain.empty() || !plane)
        return;
    offsetPlaneChain(*found.model, body, chain, d, inputPoint(toward), *plane);
} catch (...) {
    kit::failed();
}

}  // extern "C"
