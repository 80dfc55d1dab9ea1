/*
 * Welding runs in three steps: the open ends of the given wires are collected, close pairs are
 * drawn to a common point, and the wires are then joined and closed. The ends are read once,
 * before anything moves, and are used by index afterwards. Moves go by vertex number, which stays
 * good while the shapes behind it are replaced. An error raised in a step ends the weld there.
 */
#include "operations/edits/Welding.h"

#include <algorithm>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/Moves.h"
#include "operations/wires/Wires.h"

namespace kit {

namespace {

// An open end of a wire: the vertex with one edge, and that edge.
struct WireEnd {
    int loop = 0;
    int vertex = 0;
    gp_Pnt point;
    TopoDS_Edge edge;
};

std::vector<WireEnd> openEnds(const Body& body, const std::vector<int>& loops)
{
    std::vector<WireEnd> ends;
    for (int loop : loops) {
        const int position = body.shellOfLoop(loop);
        if (position < 0)
            continue;
        const TopoDS_Shape& wire = body.shells[position].shape;
        TopTools_IndexedDataMapOfShapeListOfShape edges;
        TopExp::MapShapesAndUniqueAncestors(wire, TopAbs_VERTEX, TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i)
            if (edges(i).Extent() == 1) {
                const TopoDS_Edge& edge = TopoDS::Edge(edges(i).First());
                // An edge closed on itself is listed once at its vertex, so a full circle would
                // otherwise pass for a wire with an open end.
                if (BRep_Tool::IsClosed(edge))
                    continue;
                ends.push_back({loop, body.vertexOf(edges.FindKey(i)),
                                BRep_Tool::Pnt(TopoDS::Vertex(edges.FindKey(i))), edge});
            }
    }
    return ends;
}

double lengthOf(const TopoDS_Edge& edge)
{
    return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge));
}

}  // namespace

bool weldWires(Model& model, int body, const std::vector<int>& wireLoops, double tolerance)
{
    // Written as a negation so that a NaN tolerance is refused along with zero and negative ones.
    if (!(tolerance > 0.0)) {
        raiseError(kErrOutOfRange);
        return false;
    }
    // Pairs of ends within the tolerance, nearest first; each end welds once.
    const std::vector<WireEnd> ends = openEnds(*model.content.bodies[body - 1], wireLoops);
    struct Pair {
        size_t a, b;
        double distance;
    };
    // Ends of all the wires share one list, so the two ends of a single wire can pair up too.
    std::vector<Pair> pairs;
    for (size_t i = 0; i < ends.size(); ++i)
        for (size_t j = i + 1; j < ends.size(); ++j)
            if (const double d = ends[i].point.Distance(ends[j].point); d <= tolerance)
                pairs.push_back({i, j, d});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    std::vector<bool> used(ends.size(), false);
    // With ends at 0, 0.3 and 0.5 on a line and a tolerance of 0.4, the pair 0.3 and 0.5 comes
    // first and meets at 0.4. The end at 0 then finds its partner used and stays where it is.
    for (const Pair& pair : pairs) {
        if (used[pair.a] || used[pair.b])
            continue;
        // Ends that already coincide are marked as well, though they need no move, so that a third
        // end nearby cannot pull one of them away.
        used[pair.a] = used[pair.b] = true;
        if (pair.distance <= dbEps)
            continue;
        // Both edges are measured before either vertex moves, so a refused pair is not left half
        // moved.
        for (const size_t end : {pair.a, pair.b})
            if (lengthOf(ends[end].edge) <= tolerance) {
                raiseError(kErrWeldShortEdge);
                return false;
            }
        const gp_Pnt middle((ends[pair.a].point.XYZ() + ends[pair.b].point.XYZ()) / 2);
        for (const size_t end : {pair.a, pair.b})
            if (!moveVertex(model, body, ends[end].vertex, gp_Vec(ends[end].point, middle), 1))
                return false;
    }
    // The wires join where their ends now meet; those that are left alone close when their ends do.
    std::vector<int> loops = wireLoops;
    // Joining changes which loops there are, so the closing step below works on the zero-ended
    // list the glue returns.
    if (loops.size() > 1) {
        int* joined = smGlueCurve(body, loops.data(), static_cast<int>(loops.size()));
        loops.clear();
        for (int* l = joined; l && *l; ++l)
            loops.push_back(*l);
        db_Free(joined);
        if (errorPending())
            return false;
    }
    for (int loop : loops)
        closeWireIfEndsMeet(model, body, loop);
    return !errorPending();
}

}  // namespace kit
