#include "operations/edits/ArcChanges.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/Divisions.h"
#include "operations/edits/Rebuild.h"

namespace kit {

namespace {

struct EdgeEnds {
    const EdgeEntry* entry = nullptr;
    TopoDS_Vertex first, last;
    gp_Pnt start, end;
};

bool endsOf(const Model& model, int body, int edge, EdgeEnds& out)
{
    out.entry = liveEntry(model.content.bodies[body - 1]->edges, edge);
    if (!out.entry)
        return false;
    TopExp::Vertices(out.entry->edge, out.first, out.last);
    out.start = BRep_Tool::Pnt(out.first);
    out.end = BRep_Tool::Pnt(out.last);
    if (out.start.Distance(out.end) <= dbEps) {
        raiseError(kErrArcPlane);
        return false;
    }
    return true;
}

// The edge takes the arc, made from its start to its end, or from its end to its start when backwards.
bool takeArc(Model& model, int body, int edge, const EdgeEnds& ends, const GC_MakeArcOfCircle& arc,
             bool backwards = false)
{
    if (!arc.IsDone()) {
        raiseError(kErrArcPlane);
        return false;
    }
    const Handle(Geom_TrimmedCurve) curve = arc.Value();
    const double first = curve->FirstParameter(), last = curve->LastParameter();
    ShellChanges changes;
    changes.edges.Bind(ends.entry->edge,
                       EdgeCurve{Handle(Geom_Curve)(curve), backwards ? last : first, backwards ? first : last});
    const Body& b = *model.content.bodies[body - 1];
    return rebuildBodyShell(model, body, b.shellPosition(b.index().edgeShell[edge - 1]), changes);
}

// A piece of an arc between two of its parameters, run from the edge's first vertex to its last: from a to b when
// the chain runs the edge forward.
EdgeCurve arcPiece(const Handle(Geom_TrimmedCurve)& arc, double a, double b, bool forward)
{
    return EdgeCurve{Handle(Geom_Curve)(arc), forward ? a : b, forward ? b : a};
}

// The rebuilt shell of the edge with the changes.
bool rebuildAround(Model& model, int body, int edge, const ShellChanges& changes)
{
    const Body& b = *model.content.bodies[body - 1];
    return rebuildBodyShell(model, body, b.shellPosition(b.index().edgeShell[edge - 1]), changes);
}

// The unit tangent of the edge where it leaves the vertex (into the edge), or zero.
gp_Vec tangentLeaving(const TopoDS_Edge& edge, const TopoDS_Vertex& vertex)
{
    BRepAdaptor_Curve curve(edge);
    const bool atFirst = TopExp::FirstVertex(edge).IsSame(vertex);
    gp_Pnt p;
    gp_Vec d;
    curve.D1(atFirst ? curve.FirstParameter() : curve.LastParameter(), p, d);
    if (!atFirst)
        d.Reverse();
    return d.Magnitude() > dbEps ? d.Normalized() : gp_Vec();
}

// A chain looked up: its edges, the vertices along it (one more than the edges) and each edge's length.
struct ChainShapes {
    std::vector<const EdgeEntry*> edges;
    std::vector<TopoDS_Vertex> vertices;
    std::vector<bool> forward;
    std::vector<double> lengths;
};

bool chainShapes(const Body& body, const std::vector<ChainStep>& chain, ChainShapes& out)
{
    for (size_t i = 0; i < chain.size(); ++i) {
        const EdgeEntry* edge = liveEntry(body.edges, chain[i].edge);
        const VertexEntry* entry = edge ? liveEntry(body.vertices, chain[i].entry) : nullptr;
        if (!entry)
            return false;
        TopoDS_Vertex first, last;
        TopExp::Vertices(edge->edge, first, last);
        const bool forward = first.IsSame(entry->vertex);
        const bool follows = i == 0 ? forward || last.IsSame(entry->vertex) : out.vertices.back().IsSame(entry->vertex);
        if (!follows || (!forward && !last.IsSame(entry->vertex))) {
            raiseError(kErrChainNotContinuous);
            return false;
        }
        if (i == 0)
            out.vertices.push_back(entry->vertex);
        out.vertices.push_back(forward ? last : first);
        out.edges.push_back(edge);
        out.forward.push_back(forward);
        out.lengths.push_back(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge->edge)));
    }
    // Closed, through a vertex twice, or with an edge of no length.
    for (size_t i = 0; i < out.vertices.size(); ++i)
        for (size_t j = i + 1; j < out.vertices.size(); ++j)
            if (out.vertices[i].IsSame(out.vertices[j])) {
                raiseError(kErrArcChainDegenerate);
                return false;
            }
    if (std::any_of(out.lengths.begin(), out.lengths.end(), [](double l) { return l <= dbEps; })) {
        raiseError(kErrArcChainDegenerate);
        return false;
    }
    // An inner vertex with other edges than the chain's is a branch.
    for (size_t i = 1; i + 1 < out.vertices.size(); ++i)
        if (body.index().vertexEdges[body.vertexOf(out.vertices[i]) - 1].size() != 2) {
            raiseError(kErrArcChainBranches);
            return false;
        }
    return true;
}

// The two arcs from a leaving along ta to b, reached along tb: joined at the incentre of the triangle a, b and the
// point where the tangent rays meet. False with the kit's error when the rays do not meet ahead of both ends.
bool biarc(const gp_Pnt& a, const gp_Vec& ta, const gp_Pnt& b, const gp_Vec& tb, Handle(Geom_TrimmedCurve)& first,
           Handle(Geom_TrimmedCurve)& second)
{
    const gp_Vec chord(a, b);
    const double scale = chord.Magnitude();
    if (ta.Magnitude() <= dbEps || tb.Magnitude() <= dbEps || scale <= dbEps) {
        raiseError(kErrArcChainDegenerate);
        return false;
    }
    const gp_Vec across = ta.Crossed(tb);
    if (across.Magnitude() <= 1e-9) {
        // Parallel tangents: along the chord the arcs are a straight line; otherwise they never meet.
        raiseError(ta.Crossed(chord).Magnitude() <= 1e-9 * scale && ta.Dot(tb) > 0 ? kErrArcStraight
                                                                                  : kErrArcRaysApart);
        return false;
    }
    // a + s ta = b - u tb, solved in the plane of the two rays; they must lie in one plane.
    if (std::abs(chord.Dot(across)) > 1e-7 * scale * across.Magnitude()) {
        raiseError(kErrArcRaysApart);
        return false;
    }
    const double s = chord.Crossed(tb).Dot(across) / across.SquareMagnitude();
    const double u = ta.Crossed(chord).Dot(across) / across.SquareMagnitude();
    if (s <= dbEps || u <= dbEps) {
        raiseError(kErrArcRaysApart);
        return false;
    }
    const gp_Pnt apex = a.Translated(ta * s);
    const double sideA = apex.Distance(b), sideB = apex.Distance(a), sideApex = scale;
    const gp_Pnt join((a.XYZ() * sideA + apex.XYZ() * sideApex + b.XYZ() * sideB) / (sideA + sideB + sideApex));
    const GC_MakeArcOfCircle one(a, ta, join), two(join, chord, b);
    if (!one.IsDone() || !two.IsDone()) {
        raiseError(kErrArcPlane);
        return false;
    }
    first = one.Value();
    second = two.Value();
    return true;
}

gp_Circ circleOf(const Handle(Geom_TrimmedCurve)& arc)
{
    return Handle(Geom_Circle)::DownCast(arc->BasisCurve())->Circ();
}

double arcLength(const Handle(Geom_TrimmedCurve)& arc)
{
    return circleOf(arc).Radius() * (arc->LastParameter() - arc->FirstParameter());
}

// The parameter at the share of the arc's length.
double parameterAt(const Handle(Geom_TrimmedCurve)& arc, double share)
{
    return arc->FirstParameter() + share * (arc->LastParameter() - arc->FirstParameter());
}

// Divides the chain's one edge at the share of its length; the two pieces in the chain's order.
bool divideSingleEdge(Model& model, int body, const ChainStep& step, double share, std::vector<ChainStep>& pieces)
{
    const EdgeEntry* entry = liveEntry(model.content.bodies[body - 1]->edges, step.edge);
    BRepAdaptor_Curve curve(entry->edge);
    const bool forward =
        TopExp::FirstVertex(entry->edge).IsSame(model.content.bodies[body - 1]->vertices.find(step.entry)->vertex);
    const double length = GCPnts_AbscissaPoint::Length(curve);
    const GCPnts_AbscissaPoint at(curve, (forward ? share : 1 - share) * length, curve.FirstParameter());
    if (!at.IsDone()) {
        raiseError(kErrGeometry);
        return false;
    }
    if (!divideEdges(model, body, {{step.edge, curve.Value(at.Parameter())}}))
        return false;
    const Body& divided = *model.content.bodies[body - 1];
    const int middle = divided.vertices.highest();
    const std::vector<int>& edges = divided.index().vertexEdges[middle - 1];
    if (edges.size() != 2) {
        raiseError(kErrGeometry);
        return false;
    }
    const std::vector<int>& atEntry = divided.index().vertexEdges[step.entry - 1];
    const bool firstAtEntry = std::find(atEntry.begin(), atEntry.end(), edges[0]) != atEntry.end();
    pieces = {{firstAtEntry ? edges[0] : edges[1], step.entry}, {firstAtEntry ? edges[1] : edges[0], middle}};
    return true;
}

}  // namespace

bool arcThrough(Model& model, int body, int edge, const gp_Pnt& through)
try {
    EdgeEnds ends;
    if (!endsOf(model, body, edge, ends))
        return false;
    const gp_Vec chord(ends.start, ends.end);
    if (chord.Crossed(gp_Vec(ends.start, through)).Magnitude() <= dbEps * chord.Magnitude()) {
        raiseError(kErrArcPlane);
        return false;
    }
    return takeArc(model, body, edge, ends, GC_MakeArcOfCircle(ends.start, through, ends.end));
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool arcOfRadius(Model& model, int body, int edge, const gp_Dir& normal, const gp_Pnt& side, double radius)
try {
    EdgeEnds ends;
    if (!endsOf(model, body, edge, ends))
        return false;
    const gp_Vec chord(ends.start, ends.end);
    const double half = chord.Magnitude() / 2;
    if (radius < half - dbEps) {
        raiseError(kErrArcRadiusBelowChord);
        return false;
    }
    // The arc's middle lies off the chord's middle across it, towards the picked side.
    gp_Vec across = gp_Vec(normal).Crossed(chord);
    if (across.Magnitude() <= dbEps) {
        raiseError(kErrArcPlane);
        return false;
    }
    across.Normalize();
    const gp_Pnt middle((ends.start.XYZ() + ends.end.XYZ()) / 2);
    if (gp_Vec(middle, side).Dot(across) < 0)
        across.Reverse();
    const double sagitta = radius - std::sqrt(std::max(0.0, radius * radius - half * half));
    return takeArc(model, body, edge, ends,
                   GC_MakeArcOfCircle(ends.start, middle.Translated(across * sagitta), ends.end));
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool arcTangentTo(Model& model, int body, int edge, int other)
try {
    EdgeEnds ends, neighbour;
    if (!endsOf(model, body, edge, ends) || !endsOf(model, body, other, neighbour))
        return false;
    // The shared vertex, and the neighbour's direction running into it.
    BRepAdaptor_Curve curve(neighbour.entry->edge);
    gp_Pnt p;
    gp_Vec d;
    bool atStart = false;
    if (neighbour.last.IsSame(ends.first) || neighbour.last.IsSame(ends.last)) {
        curve.D1(curve.LastParameter(), p, d);
        atStart = neighbour.last.IsSame(ends.first);
    } else if (neighbour.first.IsSame(ends.first) || neighbour.first.IsSame(ends.last)) {
        curve.D1(curve.FirstParameter(), p, d);
        d.Reverse();
        atStart = neighbour.first.IsSame(ends.first);
    } else {
        raiseError(kErrArcEdgesApart);
        return false;
    }
    const gp_Pnt from = atStart ? ends.start : ends.end, to = atStart ? ends.end : ends.start;
    if (d.Magnitude() <= dbEps || d.Crossed(gp_Vec(from, to)).Magnitude() <= dbEps * d.Magnitude()) {
        raiseError(kErrArcPlane);
        return false;
    }
    return takeArc(model, body, edge, ends, GC_MakeArcOfCircle(from, d, to), !atStart);
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool cornerArc(Model& model, int body, int vertex)
try {
    const Body& b = *model.content.bodies[body - 1];
    const VertexEntry* corner = liveEntry(b.vertices, vertex);
    if (!corner)
        return false;
    const std::vector<int>& edges = b.index().vertexEdges[vertex - 1];
    if (edges.size() != 2) {
        raiseError(kErrArcVertexEdges);
        return false;
    }
    // The far ends of the two edges, and each edge's ends as the arc runs from the first far end to the second.
    const gp_Pnt middle = BRep_Tool::Pnt(corner->vertex);
    gp_Pnt far[2];
    bool towardsCorner[2];
    for (int i = 0; i < 2; ++i) {
        TopoDS_Vertex first, last;
        TopExp::Vertices(b.edges.find(edges[i])->edge, first, last);
        towardsCorner[i] = last.IsSame(corner->vertex);
        far[i] = BRep_Tool::Pnt(towardsCorner[i] ? first : last);
    }
    const gp_Vec chord(far[0], far[1]);
    if (chord.Magnitude() <= dbEps ||
        chord.Crossed(gp_Vec(far[0], middle)).Magnitude() <= dbEps * chord.Magnitude()) {
        raiseError(kErrArcPlane);
        return false;
    }
    const GC_MakeArcOfCircle made(far[0], middle, far[1]);
    if (!made.IsDone()) {
        raiseError(kErrArcPlane);
        return false;
    }
    const Handle(Geom_TrimmedCurve) arc = made.Value();
    const double start = arc->FirstParameter(), end = arc->LastParameter();
    const double atCorner = ElCLib::InPeriod(ElCLib::Parameter(circleOf(arc), middle), start, start + 2 * M_PI);
    ShellChanges changes;
    changes.edges.Bind(b.edges.find(edges[0])->edge, arcPiece(arc, start, atCorner, towardsCorner[0]));
    changes.edges.Bind(b.edges.find(edges[1])->edge, arcPiece(arc, atCorner, end, !towardsCorner[1]));
    return rebuildAround(model, body, edges[0], changes);
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool chainArcs(Model& model, int body, const std::vector<ChainStep>& chain)
try {
    if (chain.empty()) {
        raiseError(kErrArcChainDegenerate);
        return false;
    }
    ChainShapes shapes;
    if (!chainShapes(*model.content.bodies[body - 1], chain, shapes))
        return false;
    const size_t n = chain.size();
    const gp_Pnt a = BRep_Tool::Pnt(shapes.vertices.front()), b = BRep_Tool::Pnt(shapes.vertices.back());
    const gp_Vec ta = tangentLeaving(shapes.edges.front()->edge, shapes.vertices.front());
    const gp_Vec tb = -tangentLeaving(shapes.edges.back()->edge, shapes.vertices.back());
    Handle(Geom_TrimmedCurve) first, second;
    if (!biarc(a, ta, b, tb, first, second))
        return false;
    const double joinShare = arcLength(first) / (arcLength(first) + arcLength(second));
    if (n == 1) {
        // Equal legs: the two arcs are one.
        if (circleOf(first).Location().Distance(circleOf(second).Location()) <= dbEps) {
            const GC_MakeArcOfCircle whole(a, ta, b);
            if (!whole.IsDone()) {
                raiseError(kErrArcPlane);
                return false;
            }
            const Handle(Geom_TrimmedCurve) arc = whole.Value();
            ShellChanges changes;
            changes.edges.Bind(shapes.edges[0]->edge,
                               arcPiece(arc, arc->FirstParameter(), arc->LastParameter(), shapes.forward[0]));
            return rebuildAround(model, body, chain[0].edge, changes);
        }
        std::vector<ChainStep> pieces;
        return divideSingleEdge(model, body, chain[0], joinShare, pieces) && chainArcs(model, body, pieces);
    }
    // Each vertex's share of the chain's length; the inner one nearest the join goes onto it.
    std::vector<double> shares(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        shares[i + 1] = shares[i] + shapes.lengths[i];
    for (double& share : shares)
        share /= shares[n];
    size_t atJoin = 1;
    for (size_t i = 2; i < n; ++i)
        if (std::abs(shares[i] - joinShare) < std::abs(shares[atJoin] - joinShare))
            atJoin = i;
    // A vertex's arc and its parameter there: the first arc up to the join, the second after it.
    auto place = [&](size_t i, bool onFirst) {
        return onFirst ? parameterAt(first, shares[i] / shares[atJoin])
                       : parameterAt(second, (shares[i] - shares[atJoin]) / (1 - shares[atJoin]));
    };
    ShellChanges changes;
    for (size_t i = 1; i < n; ++i)
        changes.vertices.Bind(shapes.vertices[i], i <= atJoin ? first->Value(place(i, true))
                                                              : second->Value(place(i, false)));
    for (size_t i = 0; i < n; ++i) {
        const bool onFirst = i < atJoin;
        changes.edges.Bind(shapes.edges[i]->edge, arcPiece(onFirst ? first : second, place(i, onFirst),
                                                           place(i + 1, onFirst), shapes.forward[i]));
    }
    return rebuildAround(model, body, chain[0].edge, changes);
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

}  // namespace kit
