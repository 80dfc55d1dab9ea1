// Edge separation words: an edge cut loose at a vertex, at both its ends, or an edge chain at its outer ends.
#include "EdgeSeparation.h"

#include "WordArguments.h"
#include "WireWordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"

bool SeparateEdgeAtVertex(int body, int edge, int vertex)
{
    if (rbVEdgeNum(body, vertex) <= 1) return true;
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    double t = vertex == v1 ? 0.0 : 1.0;
    // At an end the kit gives the edge a fresh vertex there and makes no piece to remove.
    int fresh = 0, piece = 0;
    prMve(body, &fresh, &piece, &edge, &t);
    return (dbErrCode & 3) != 2;
}

namespace {

void SeparateBothEnds(int body, int edge)
{
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    if (SeparateEdgeAtVertex(body, edge, v1)) SeparateEdgeAtVertex(body, edge, v2);
}

// The vertex of the edge that the neighbouring edge does not share, 0 when they share none.
int OuterVertex(int body, int edge, int neighbour)
{
    int a = 0, b = 0, c = 0, d = 0;
    rbEVertex(body, edge, &a, &b);
    rbEVertex(body, neighbour, &c, &d);
    if (a == c || a == d) return b;
    if (b == c || b == d) return a;
    return 0;
}

// "$SepEd1 <vertex>": an edge at the vertex cut loose there.
int SeparateAtVertex(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId vertex = args.Element(0);
    const int edge = rbVOneEdge(vertex.body, vertex.entity);
    if (!dbErrPending() && edge) SeparateEdgeAtVertex(vertex.body, edge, vertex.entity);
    return 0;
}

// "$SepEd2 <edge>": the edge cut loose at both ends.
int SeparateEdge(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId edge = args.Element(0);
    SeparateBothEnds(edge.body, edge.entity);
    return 0;
}

// "$SepEd3 <edgeseq>": the chain cut loose at its two outer ends.
int SeparateChain(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq chain{};
    agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &body, &chain);
    if (!dbErrPending() && chain.count == 1) {
        SeparateBothEnds(body, chain.pairs[0]);
    } else if (!dbErrPending() && chain.count > 1) {
        const int n = chain.count;
        const int first = chain.pairs[0], last = chain.pairs[2 * (n - 1)];
        const int firstOuter = OuterVertex(body, first, chain.pairs[2]);
        const int lastOuter = OuterVertex(body, last, chain.pairs[2 * (n - 2)]);
        if (firstOuter && lastOuter && SeparateEdgeAtVertex(body, first, firstOuter))
            SeparateEdgeAtVertex(body, last, lastOuter);
    }
    rb_FreeEdseq(&chain);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$SepEd1", SeparateAtVertex},
    {"$SepEd2", SeparateEdge},
    {"$SepEd3", SeparateChain},
};

}  // namespace

std::span<const WordCallback> EdgeSeparationWordCallbacks()
{
    return kCallbacks;
}
