/*
 * Turns the kit's entry-vertex pairs into exit-vertex steps by looking up each edge's two ends;
 * the kit's pair array is freed once the steps are copied.
 */
#include "EdgeChain.h"

#include "KitModel.h"

int OtherVertex(int body, int edge, int vertex)
{
    int first = 0, second = 0;
    rbEVertex(body, edge, &first, &second);
    return first != vertex ? first : second;
}

EdgeChain ExitChain(int body, const int* pairs, int count)
{
    EdgeChain chain;
    for (int i = 0; pairs && i < count; ++i)
        chain.push_back({pairs[2 * i], OtherVertex(body, pairs[2 * i], pairs[2 * i + 1])});
    return chain;
}

EdgeChain LoopExitChain(int body, int loop)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    EdgeChain chain = ExitChain(body, pairs, count);
    db_Free(pairs);
    return chain;
}

bool RunsBackwards(int body, const ChainStep& step)
{
    int first = 0, second = 0;
    rbEVertex(body, step.edge, &first, &second);
    // A closed edge has one vertex at both ends, so this holds for it in either direction.
    return step.exit == first;
}
