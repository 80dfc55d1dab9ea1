/*
 * Holds the coordinate mode for a scope and tells hole loops by comparing directions at one edge.
 */
#include "MouldGeometry.h"

#include "KernelTolerance.h"
#include "KitModel.h"

namespace {

constexpr int kLoopWithoutSurface = 2;

}  // namespace

ModeZero::ModeZero() : m_old(rbSetMcMode(0)) {}

ModeZero::~ModeZero()
{
    rbSetMcMode(m_old);
}

bool IsHoleLoop(int body, int loop)
{
    const int edge = rbLOneEdge(body, loop);
    int first = 0, second = 0;
    rbELoop(body, edge, &first, &second);
    const int neighbour = first != loop ? first : second != loop ? second : 0;
    if (rbLGCType(body, neighbour) == kLoopWithoutSurface)
        return true;
    // With outward (1,0,0), a neighbour normal (-1,0,0) gives -1, a hole; (0,0,1) gives 0, none.
    double centre[3], middle[3], normal[3], outward[3];
    raLCenter(body, loop, centre);
    raEParamPosition(body, edge, 0.5, middle);
    rbLNormal(body, neighbour, normal);
    Difference(middle, centre, outward);
    return Dot(normal, outward) < -dbEps;
}
