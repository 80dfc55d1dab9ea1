#include "ProfileChecks.h"

#include "KitCore.h"
#include "KitModel.h"

#include <vector>

namespace {

constexpr int kKeptChannel = 768;
constexpr int kVertexType = 6;
constexpr int kOpenVertexAttribute[3] = {3, 1, 4};

std::vector<int> Listed(int* items, int count)
{
    std::vector<int> result(items, items + (items && count > 0 ? count : 0));
    if (items) db_Free(items);
    return result;
}

bool HasSurface(int body, int loop)
{
    const int type = rbLGCType(body, loop);
    return type == 3 || type == 4;
}

}  // namespace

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

bool IsSurfaceSmooth(int body, int shell)
{
    int count = 0;
    int* listed = rbShEdge(body, shell, &count);
    for (int edge : Listed(listed, count)) {
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        if (!HasSurface(body, l1) || !HasSurface(body, l2)) continue;
        const int continuity = raESfCont(body, edge);
        const bool failed = (dbErrCode & 3) == 2;
        dbErrCode = 0;
        if (failed || continuity == 0) return false;
    }
    return true;
}
