/*
 * Curve pieces become edges that share vertices, the edges become a wire, and the wire enters the
 * body by handing over a whole new list of shells. Points count as meeting within dbEps, and a
 * shared vertex has its tolerance raised until it covers the curve ends placed on it. Joining goes
 * from edges to the loops of their wires, adds touching wires that complete a ring, glues the
 * loops and closes the result. Shell replacement and gluing change the model's body, so the body
 * is looked up again after them.
 */
#include "Wires.h"

#include <algorithm>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepTools_History.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

namespace kit {

namespace {

TopoDS_Vertex vertexAt(const gp_Pnt& p)
{
    return BRepBuilderAPI_MakeVertex(p).Vertex();
}

// The vertex takes the point within its tolerance.
void reach(const TopoDS_Vertex& v, const gp_Pnt& p)
{
    // The vertex stays where it is and only its tolerance grows; the factor keeps the point just
    // inside. A gap of 0.002 at a tolerance of 1e-7 gives 0.002002. The vertex data is shared, so
    // each edge already using the vertex sees the new tolerance too.
    const double gap = BRep_Tool::Pnt(v).Distance(p);
    if (gap > BRep_Tool::Tolerance(v))
        BRep_Builder().UpdateVertex(v, gap * 1.001);
}

// The two end points of an open wire loop; none for any other loop.
std::vector<gp_Pnt> openEnds(const Body& body, int loop)
{
    // The result holds either two points or none, so callers may read ends[0] and ends[1] once
    // they know it is not empty.
    const LoopEntry* entry = body.loops.find(loop);
    if (!entry || entry->cls != kWireLoop || entry->boundary || !entry->open)
        return {};
    const std::vector<TopoDS_Edge> chain = chainEdges(entry->wire);
    if (chain.empty())
        return {};
    return {BRep_Tool::Pnt(TopExp::FirstVertex(chain.front(), Standard_True)),
            BRep_Tool::Pnt(TopExp::LastVertex(chain.back(), Standard_True))};
}

// The ends of the loops that meet no other end of them.
std::vector<gp_Pnt> freeEnds(const Body& body, const std::vector<int>& loops)
{
    std::vector<gp_Pnt> ends;
    for (int loop : loops)
        for (const gp_Pnt& end : openEnds(body, loop)) {
            // Ends cancel in pairs: one that meets a listed end removes it instead of being added.
            // Wires A-B and B-C leave A and C, and a further wire C-A leaves nothing. An open wire
            // whose own two ends meet cancels itself.
            const auto met = std::find_if(ends.begin(), ends.end(), [&](const gp_Pnt& p) { return p.Distance(end) <= dbEps; });
            if (met != ends.end())
                ends.erase(met);
            else
                ends.push_back(end);
        }
    return ends;
}

// The loops with the body's other open wires that touch their free ends, one after another, when together they
// leave no end free; else the loops alone.
std::vector<int> closedByTouchingWires(const Body& body, const std::vector<int>& loops)
{
    std::vector<int> joined = loops;
    std::vector<gp_Pnt> free = freeEnds(body, joined);
    if (free.empty())
        return loops;
    std::vector<int> others;
    for (const Shell& shell : body.shells)
        if (!shell.shape.IsNull() && shell.shape.ShapeType() == TopAbs_WIRE) {
            const int loop = body.loopOf(shell.shape);
            // Wires already chosen and wires without open ends are left out, which is why the
            // search below can read both ends unchecked.
            if (std::find(joined.begin(), joined.end(), loop) == joined.end() && !openEnds(body, loop).empty())
                others.push_back(loop);
        }
    bool grown = true;
    // Each round takes one wire out of the candidates or stops, so the search ends. For a wire A-B
    // with B-C and C-A in the body, the free ends go from A and B to A and C and then to none.
    while (!free.empty() && grown) {
        grown = false;
        for (auto other = others.begin(); other != others.end(); ++other) {
            const std::vector<gp_Pnt> ends = openEnds(body, *other);
            const bool touches = std::any_of(free.begin(), free.end(), [&](const gp_Pnt& p) {
                return p.Distance(ends[0]) <= dbEps || p.Distance(ends[1]) <= dbEps;
            });
            if (!touches)
                continue;
            joined.push_back(*other);
            others.erase(other);
            free = freeEnds(body, joined);
            grown = true;
            // The erase has invalidated the iterator and the free ends are new, so the scan must
            // start again from the first candidate.
            break;
        }
    }
    // All or nothing: wires that touch but do not complete a ring are dropped, and the caller gets
    // just the loops it asked for.
    return free.empty() ? joined : loops;
}

}  // namespace

TopoDS_Edge edgeOnCurve(const Handle(Geom_Curve)& curve, double first, double last, const TopoDS_Vertex& start,
                        const TopoDS_Vertex& end)
{
    reach(start, curve->Value(first));
    reach(end, curve->Value(last));
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, curve, Precision::Confusion());
    // The edge is stored with a rising parameter range, and a backward run is expressed by
    // orientation alone. For first = 5 and last = 2 the range is 2 to 5, the end vertex sits at 2
    // and the start vertex at 5, and the reversed edge runs from start to end.
    const bool forward = first <= last;
    builder.Add(edge, (forward ? start : end).Oriented(TopAbs_FORWARD));
    builder.Add(edge, (forward ? end : start).Oriented(TopAbs_REVERSED));
    builder.Range(edge, std::min(first, last), std::max(first, last));
    return forward ? edge : TopoDS::Edge(edge.Reversed());
}

int wireLoopOf(const Body& body, int edge)
{
    // The edge number is used as an index from 1 without a check, so it must be a valid number of
    // this body.
    const int position = body.shellPosition(body.index().edgeShell[edge - 1]);
    const TopoDS_Shape shell = position >= 0 ? body.shells[position].shape : TopoDS_Shape();
    if (shell.IsNull() || shell.ShapeType() != TopAbs_WIRE) {
        raiseError(kErrWrongKind);
        return 0;
    }
    return body.loopOf(shell);
}

std::vector<int> addWire(Model& model, int body, const std::vector<WirePiece>& pieces, bool closed, int* loop)
{
    if (pieces.empty()) {
        raiseError(kErrWireDegenerate);
        return {};
    }
    std::vector<TopoDS_Edge> edges;
    const TopoDS_Vertex start = vertexAt(pieces.front().curve->Value(pieces.front().first));
    TopoDS_Vertex previous = start;
    // All pieces are checked and turned into edges before the body is touched, so an error in a
    // later piece leaves the body as it was.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const WirePiece& piece = pieces[i];
        const gp_Pnt from = piece.curve->Value(piece.first), to = piece.curve->Value(piece.last);
        // The length is taken along the curve, not between its ends, so a full circle is not
        // mistaken for a piece without length. The adaptor needs a rising range, hence the min and
        // max for pieces that run backwards.
        const double length =
            GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(piece.curve, std::min(piece.first, piece.last),
                                                           std::max(piece.first, piece.last)));
        if (length <= dbEps || BRep_Tool::Pnt(previous).Distance(from) > dbEps) {
            raiseError(length <= dbEps ? kErrWireDegenerate : kErrOutOfRange);
            return {};
        }
        const bool last = i + 1 == pieces.size();
        // A single piece whose ends meet is a ring even when closed is false; it then gets one
        // vertex for both ends.
        const bool ring = pieces.size() == 1 && from.Distance(to) <= dbEps;
        if (last && closed && !ring && BRep_Tool::Pnt(start).Distance(to) > dbEps) {
            raiseError(kErrOutOfRange);
            return {};
        }
        // Closing means using the very same start vertex again. A second vertex at the same place
        // would leave the wire open in its topology.
        const TopoDS_Vertex end = last && (closed || ring) ? start : vertexAt(to);
        edges.push_back(edgeOnCurve(piece.curve, piece.first, piece.last, previous, end));
        previous = end;
    }
    const TopoDS_Wire wire = wireOf(edges);
    // The present shells go back in together with the new wire, because the list replaces the
    // whole set.
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[body - 1]);
    shapes.push_back(wire);
    replaceShells(model, body, shapes, nullptr);
    const Body& after = *model.content.bodies[body - 1];
    std::vector<int> numbers;
    // The edges have numbers only now that they are in the body, and they are found there by
    // shape, in the order of the pieces.
    for (const TopoDS_Edge& edge : edges)
        numbers.push_back(after.edgeOf(edge));
    if (loop)
        *loop = after.loopOf(wire);
    return numbers;
}

bool closeWireIfEndsMeet(Model& model, int body, int loop)
{
    const Body& b = *model.content.bodies[body - 1];
    const LoopEntry* entry = b.loops.find(loop);
    if (!entry || entry->cls != kWireLoop || entry->boundary)
        return false;
    // A wire that is closed already counts as success and is left untouched.
    if (!entry->open)
        return true;
    const std::vector<TopoDS_Edge> chain = chainEdges(entry->wire);
    const TopoDS_Vertex first = TopExp::FirstVertex(chain.front(), Standard_True);
    const TopoDS_Vertex last = TopExp::LastVertex(chain.back(), Standard_True);
    if (BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last)) > dbEps)
        return false;
    const int position = b.shellOfLoop(loop);
    BRepTools_ReShape reshape;
    // Both vertices are given the same orientation, so the exchange does not flip the way the last
    // edge uses its end.
    reshape.Replace(last.Oriented(TopAbs_FORWARD), first.Oriented(TopAbs_FORWARD));
    const TopoDS_Shape closed = reshape.Apply(b.shells[position].shape);
    Handle(BRepTools_History) history = new BRepTools_History;
    // Old and new edges are paired by position, which works because swapping a vertex neither adds
    // nor removes an edge. Only edges that became new shapes are recorded, so in a chain of four
    // the untouched ones add nothing.
    for (TopoDS_Iterator before(b.shells[position].shape), after(closed); before.More() && after.More();
         before.Next(), after.Next())
        if (!before.Value().IsSame(after.Value()))
            history->AddModified(before.Value(), after.Value());
    std::vector<TopoDS_Shape> shapes = shellShapes(b);
    shapes[position] = closed;
    replaceShells(model, body, shapes, history);
    return true;
}

int joinEdgeWires(int body, const std::vector<int>& edges)
{
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return 0;
    std::vector<int> loops;
    for (int edge : edges) {
        const int loop = liveEntry(found.body->edges, edge) ? wireLoopOf(*found.body, edge) : 0;
        if (!loop)
            return 0;
        // Several edges of one wire name its loop once; a single loop then skips the gluing and
        // goes straight to the closing step.
        if (std::find(loops.begin(), loops.end(), loop) == loops.end())
            loops.push_back(loop);
    }
    loops = closedByTouchingWires(*found.body, loops);
    int joined = loops.front();
    if (loops.size() > 1) {
        int* result = smGlueCurve(body, loops.data(), static_cast<int>(loops.size()));
        std::vector<int> wires;
        // The list ends with a zero. It is copied and freed before the error check, so the early
        // returns do not leak it.
        for (int* l = result; l && *l; ++l)
            wires.push_back(*l);
        db_Free(result);
        if (errorPending())
            return 0;
        if (wires.size() != 1) {
            raiseError(kErrChainNotContinuous);
            return 0;
        }
        joined = wires.front();
    }
    // Every edge must have gone into the one wire: wires that are closed already take no part in the gluing.
    for (int edge : edges)
        if (wireLoopOf(*found.model->content.bodies[body - 1], edge) != joined) {
            raiseError(kErrChainNotContinuous);
            return 0;
        }
    // The answer is ignored on purpose of the contract: a joined wire whose ends lie apart stays
    // open and is still returned.
    closeWireIfEndsMeet(*found.model, body, joined);
    const Body& after = *found.model->content.bodies[body - 1];
    const int position = after.shellOfLoop(joined);
    return position >= 0 ? after.shells[position].number : 0;
}

}  // namespace kit
