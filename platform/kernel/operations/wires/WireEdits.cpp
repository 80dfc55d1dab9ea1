/*
 * Rounds a corner of a wire, lengthens a free end to a point and offsets a planar chain into a new
 * wire. The two edits take a wire shell apart into its ordered edges, rebuild the affected ones
 * and put the whole wire back at the same shell position, with a history that pairs old shapes
 * with new. The offset instead builds curve pieces, joins neighbours corner by corner and adds the
 * result as a wire. In each case the model changes only in the last step, after the geometry has
 * succeeded.
 */
#include "WireEdits.h"

#include <algorithm>
#include <optional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <ChFi2d_FilletAPI.hxx>
#include <Extrema_ExtPC.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <gp_Lin2d.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomLib.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "Wires.h"

namespace kit {

namespace {

// The parameter of the curve's point nearest p.
double parameterAt(const Handle(Geom_Curve)& curve, double first, double last, const gp_Pnt& p)
{
    // Sorting the bounds lets callers give the range in either direction. A projection can have no
    // solution within the range, and then the first bound is the answer.
    GeomAPI_ProjectPointOnCurve project(p, curve, std::min(first, last), std::max(first, last));
    return project.NbPoints() ? project.LowerDistanceParameter() : first;
}

// The edge cut back to the point: it keeps its end away from the vertex cut off and gets a new one at the point.
TopoDS_Edge cutBack(const TopoDS_Edge& edge, const TopoDS_Vertex& cut, const TopoDS_Vertex& replacement)
{
    double first = 0, last = 0;
    // The curve range and the two vertices are read without regard to the edge's orientation, so
    // they match each other. The orientation is put back only on the finished edge.
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const TopoDS_Vertex v0 = TopExp::FirstVertex(edge), v1 = TopExp::LastVertex(edge);
    const double at = parameterAt(curve, first, last, BRep_Tool::Pnt(replacement));
    // As oriented FORWARD: from v0 at first to v1 at last; the cut end takes the new vertex.
    const TopoDS_Edge rebuilt = v1.IsSame(cut) ? edgeOnCurve(curve, first, at, v0, replacement)
                                               : edgeOnCurve(curve, at, last, replacement, v1);
    return TopoDS::Edge(rebuilt.Oriented(edge.Orientation()));
}

// Puts the rebuilt wire into the body at the position, with the edges' history.
void replaceWire(Model& model, int body, int position, const TopoDS_Wire& wire,
                 const std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>& modified)
{
    // The history must name every edge or vertex that is to keep its number. A shape left out of
    // it, such as a corner arc, counts as new.
    Handle(BRepTools_History) history = new BRepTools_History;
    for (const auto& [before, after] : modified)
        history->AddModified(before, after);
    // All the shells are handed over, the others unchanged. The position is a zero-based index
    // into this list, while body numbers start at 1.
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[body - 1]);
    shapes[position] = wire;
    replaceShells(model, body, shapes, history);
}

}  // namespace

// The edges may be given in either order. Their order along the wire is worked out here, and the
// picks serve only to choose an arc, not to find the corner.
int roundWireCorner(Model& model, int body, int edge1, int edge2, const gp_Pnt& near1, const gp_Pnt& near2,
                    double radius, const WorkPlane& plane)
{
    const Body& b = *model.content.bodies[body - 1];
    const EdgeEntry* e1 = liveEntry(b.edges, edge1);
    const EdgeEntry* e2 = e1 ? liveEntry(b.edges, edge2) : nullptr;
    if (!e2)
        return 0;
    if (edge1 == edge2) {
        raiseError(kErrRoundSameEdge);
        return 0;
    }
    // Both edges must lie in the same wire loop. A loop of 0 is refused as well, so two edges
    // outside any wire do not pass as equal.
    const int loop = wireLoopOf(b, edge1);
    if (!loop || wireLoopOf(b, edge2) != loop) {
        raiseError(kErrRoundNotJoined);
        return 0;
    }
    const int position = b.shellOfLoop(loop);
    std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(b.shells[position].shape));
    // IsSame ignores orientation, so an edge is found whichever way the chain runs it. An absent
    // edge gives the chain's size.
    auto at = [&](const TopoDS_Edge& e) {
        return static_cast<size_t>(
            std::find_if(chain.begin(), chain.end(), [&](const TopoDS_Edge& c) { return c.IsSame(e); }) -
            chain.begin());
    };
    // The first edge enters the corner, the second leaves it.
    size_t i1 = at(e1->edge), i2 = at(e2->edge);
    const size_t n = chain.size();
    // The modulo lets the last edge of a closed wire be followed by the first: with 4 edges,
    // positions 3 and 0 are already in order, while 2 and 1 are swapped.
    if ((i1 + 1) % n != i2)
        std::swap(i1, i2);
    const TopoDS_Vertex corner = TopExp::LastVertex(chain[i1], Standard_True);
    // The shared vertex is tested too, because in an open wire the modulo also makes the last and
    // first edges look like neighbours. The True argument takes vertices along the oriented run.
    if ((i1 + 1) % n != i2 || !corner.IsSame(TopExp::FirstVertex(chain[i2], Standard_True))) {
        raiseError(kErrRoundNotJoined);
        return 0;
    }
    try {
        ChFi2d_FilletAPI fillet(chain[i1], chain[i2], gp_Pln(plane.axes()));
        // Of several arcs, the one nearest the picks' middle.
        const gp_Pnt hint((near1.XYZ() + near2.XYZ()) / 2);
        TopoDS_Edge trimmed1, trimmed2, arc;
        if (fillet.Perform(radius) && fillet.NbResults(hint) > 0)
            arc = fillet.Result(hint, trimmed1, trimmed2);
        if (arc.IsNull()) {
            raiseError(kErrRoundNoArc);
            return 0;
        }
        double f = 0, l = 0;
        const Handle(Geom_Curve) arcCurve = BRep_Tool::Curve(arc, f, l);
        // The arc may come out running either way. Its start is measured against the first edge,
        // so that tA is the end on that edge and tB the end on the second.
        const bool startsOnFirst = BRepExtrema_DistShapeShape(BRepBuilderAPI_MakeVertex(arcCurve->Value(f)).Vertex(),
                                                              chain[i1]).Value() <= dbEps;
        const double tA = startsOnFirst ? f : l, tB = startsOnFirst ? l : f;
        const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex(arcCurve->Value(tA)).Vertex();
        const TopoDS_Vertex c = BRepBuilderAPI_MakeVertex(arcCurve->Value(tB)).Vertex();
        // The positions may have been swapped above, so this records which cut piece belongs to
        // edge1. The history needs the right pairing or the two numbers would change places.
        const bool firstIsEdge1 = chain[i1].IsSame(e1->edge);
        // Edges from (0,0) to (10,0) and on to (10,10), rounded with radius 2, are cut at (8,0)
        // and (10,2). The arc shares these new vertices, which keeps the wire connected.
        const TopoDS_Edge cut1 = cutBack(chain[i1], corner, a);
        const TopoDS_Edge cut2 = cutBack(chain[i2], corner, c);
        const TopoDS_Edge round = edgeOnCurve(arcCurve, tA, tB, a, c);
        chain[i1] = cut1;
        chain[i2] = cut2;
        // Inserted directly after the entering edge. When that edge is the last of a closed chain,
        // the arc goes to the end, which is still between it and the first edge.
        chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(i1 + 1), round);
        replaceWire(model, body, position, wireOf(chain),
                    {{e1->edge, (firstIsEdge1 ? cut1 : cut2).Oriented(TopAbs_FORWARD)},
                     {e2->edge, (firstIsEdge1 ? cut2 : cut1).Oriented(TopAbs_FORWARD)}});
        return model.content.bodies[body - 1]->edgeOf(round);
    } catch (const Standard_Failure&) {
        raiseError(kErrRoundNoArc);
        return 0;
    }
}

// Only an end used by a single edge can move. A closed edge, a vertex not on the edge and a target
// already at the vertex are refused with the same error.
bool extendWireEnd(Model& model, int body, int edge, int vertex, const gp_Pnt& target)
{
    const Body& b = *model.content.bodies[body - 1];
    const EdgeEntry* e = liveEntry(b.edges, edge);
    const VertexEntry* v = e ? liveEntry(b.vertices, vertex) : nullptr;
    if (!v)
        return false;
    const int loop = wireLoopOf(b, edge);
    if (!loop)
        return false;
    const TopoDS_Vertex v0 = TopExp::FirstVertex(e->edge), v1 = TopExp::LastVertex(e->edge);
    // True when the vertex lies at the end of the curve's own parameter range, whatever the edge's
    // orientation. It selects the side on which the curve grows.
    const bool after = v1.IsSame(v->vertex);
    if ((!after && !v0.IsSame(v->vertex)) || v0.IsSame(v1) || b.index().vertexEdges[vertex - 1].size() != 1 ||
        BRep_Tool::Pnt(v->vertex).Distance(target) <= dbEps) {
        raiseError(kErrExtension);
        return false;
    }
    try {
        double f = 0, l = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(e->edge, f, l);
        Handle(Geom_BoundedCurve) extended = new Geom_TrimmedCurve(curve, f, l);
        GeomLib::ExtendCurveToPoint(extended, target, 1, after);
        const TopoDS_Vertex moved = BRepBuilderAPI_MakeVertex(target).Vertex();
        // The range is read from the extended curve, since the old bounds f and l no longer cover
        // it.
        const double first = extended->FirstParameter(), last = extended->LastParameter();
        const TopoDS_Edge longer = after ? edgeOnCurve(extended, first, last, v0, moved)
                                         : edgeOnCurve(extended, first, last, moved, v1);
        const int position = b.shellOfLoop(loop);
        std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(b.shells[position].shape));
        for (TopoDS_Edge& c : chain)
            if (c.IsSame(e->edge))
                c = TopoDS::Edge(longer.Oriented(c.Orientation()));
        // The vertex is recorded along with the edge, so both carry their numbers over to the new
        // shapes.
        replaceWire(model, body, position, wireOf(chain), {{e->edge, longer}, {v->vertex, moved}});
        return true;
    } catch (const Standard_Failure&) {
        raiseError(kErrExtension);
        return false;
    }
}

// The piece keeps the curve's parameters, so the edge's range still holds on the offset curve. A
// reversed edge gives a piece whose first exceeds its last.
bool offsetEdgePiece(const TopoDS_Edge& edge, double distance, const gp_Dir& across, WirePiece& out)
{
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    BRepAdaptor_Curve adaptor(edge);
    const gp_Vec tangent = adaptor.DN(0.5 * (adaptor.FirstParameter() + adaptor.LastParameter()), 1);
    // The direction is tested at the middle of the edge only. The length comes first because a
    // zero vector has no angle to compare.
    if (tangent.Magnitude() <= dbEps || tangent.IsParallel(gp_Vec(across), 1e-9)) {
        raiseError(kErrOffsetParallel);
        return false;
    }
    // Geom_OffsetCurve offsets along (its tangent x direction); an edge running the curve backwards turns the side.
    const double signedDistance = reversed ? -distance : distance;
    Handle(Geom_Curve) offset;
    if (Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(curve)) {
        // Normalizing keeps the full distance even when the line is not square to the direction. A
        // line along X with across along Z and distance 2 moves to y = -2.
        const gp_Vec aside = gp_Vec(line->Position().Direction()).Crossed(gp_Vec(across)).Normalized() * signedDistance;
        offset = Handle(Geom_Curve)::DownCast(line->Translated(aside));
    } else if (Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(curve);
               circle && circle->Axis().Direction().IsParallel(across, 1e-9)) {
        // On a circle turning counter-clockwise about across, tangent x across points outwards, so
        // radius 5 with distance 2 becomes 7. With the axis opposite, it becomes 3.
        const bool same = circle->Axis().Direction().Dot(across) > 0;
        const double radius = circle->Radius() + (same ? signedDistance : -signedDistance);
        if (radius <= dbEps) {
            raiseError(kErrOffsetTooLarge);
            return false;
        }
        offset = new Geom_Circle(circle->Position(), radius);
    } else {
        offset = new Geom_OffsetCurve(curve, signedDistance, across);
    }
    out = reversed ? WirePiece{offset, last, first} : WirePiece{offset, first, last};
    return true;
}

namespace {

gp_Pnt startOf(const WirePiece& p)
{
    return p.curve->Value(p.first);
}

gp_Pnt endOf(const WirePiece& p)
{
    return p.curve->Value(p.last);
}

// The parameter of the piece's curve at the point, in the range the piece may grow into.
double parameterOn(const WirePiece& p, const gp_Pnt& at)
{
    GeomAPI_ProjectPointOnCurve project(at, p.curve);
    return project.NbPoints() ? project.LowerDistanceParameter() : p.last;
}

// Joins the end of a to the start of b around the corner of the original chain: lines that part are extended to
// their crossing, pieces that cross are cut back to the crossing nearest the corner, others get an arc about the
// corner between them (returned as a piece to insert; none when the pieces now meet).
std::optional<WirePiece> joinPieces(WirePiece& a, WirePiece& b, const gp_Pnt& corner, const WorkPlane& plane)
{
    if (endOf(a).Distance(startOf(b)) <= dbEps)
        return std::nullopt;
    const Handle(Geom_Line) la = Handle(Geom_Line)::DownCast(a.curve), lb = Handle(Geom_Line)::DownCast(b.curve);
    std::optional<gp_Pnt> crossing;
    if (la && lb) {
        // Lines are crossed at full length, so one computation both extends those that part and
        // trims those that overlap. Parallel lines give no single point and go on to the arc.
        IntAna2d_AnaIntersection cross(gp_Lin2d(plane.local(la->Lin().Location()), gp_Dir2d(plane.local(gp_Vec(la->Lin().Direction())))),
                                       gp_Lin2d(plane.local(lb->Lin().Location()), gp_Dir2d(plane.local(gp_Vec(lb->Lin().Direction())))));
        if (cross.IsDone() && cross.NbPoints() == 1)
            crossing = plane.point(cross.Point(1).Value());
    } else {
        // Other curves are crossed only within their present ranges, so they are cut back but not
        // extended. The bounds are sorted because reversed pieces hold them the other way round.
        Geom2dAPI_InterCurveCurve cross(
            new Geom2d_TrimmedCurve(plane.local(a.curve), std::min(a.first, a.last), std::max(a.first, a.last)),
            new Geom2d_TrimmedCurve(plane.local(b.curve), std::min(b.first, b.last), std::max(b.first, b.last)));
        for (int i = 1; i <= cross.NbPoints(); ++i) {
            const gp_Pnt p = plane.point(cross.Point(i));
            if (!crossing || p.Distance(corner) < crossing->Distance(corner))
                crossing = p;
        }
    }
    if (crossing) {
        a.last = parameterOn(a, *crossing);
        b.first = parameterOn(b, *crossing);
        return std::nullopt;
    }
    // Round the corner: an arc on from a's end, tangent to it, to b's start.
    const gp_Vec ahead = a.curve->DN(a.last, 1) * (a.last >= a.first ? 1.0 : -1.0);
    GC_MakeArcOfCircle tangent(endOf(a), ahead, startOf(b));
    if (!tangent.IsDone())
        return std::nullopt;
    const Handle(Geom_TrimmedCurve) round = tangent.Value();
    return WirePiece{round->BasisCurve(), round->FirstParameter(), round->LastParameter()};
}

}  // namespace

std::vector<int> offsetPlaneChain(Model& model, int target, const std::vector<TopoDS_Edge>& chain, double distance,
                                  const gp_Pnt& side, const WorkPlane& plane)
{
    // The side: where the side point lies from the chain's nearest point, against tangent x normal.
    const gp_Dir normal = plane.axes().Direction();
    double sign = 1;
    {
        // Squared distances are never negative, so -1 marks that no point has been found yet.
        double nearest = -1;
        for (const TopoDS_Edge& edge : chain) {
            BRepAdaptor_Curve curve(edge);
            const Extrema_ExtPC extrema(side, curve);
            for (int i = 1; extrema.IsDone() && i <= extrema.NbExt(); ++i) {
                const double d = extrema.SquareDistance(i);
                if (nearest >= 0 && d >= nearest)
                    continue;
                nearest = d;
                const double u = extrema.Point(i).Parameter();
                gp_Vec tangent = curve.DN(u, 1);
                if (edge.Orientation() == TopAbs_REVERSED)
                    tangent.Reverse();
                // For a chain along +X with normal Z, tangent x normal is -Y. A side point 3 above
                // gives -3, so the sign is -1 and the offset goes towards +Y.
                sign = gp_Vec(curve.Value(u), side).Dot(tangent.Crossed(gp_Vec(normal))) >= 0 ? 1 : -1;
            }
        }
    }
    std::vector<WirePiece> pieces;
    for (const TopoDS_Edge& edge : chain) {
        WirePiece piece;
        if (!offsetEdgePiece(edge, sign * distance, normal, piece))
            return {};
        pieces.push_back(piece);
    }
    const bool closed = TopExp::FirstVertex(chain.front(), Standard_True)
                            .IsSame(TopExp::LastVertex(chain.back(), Standard_True));
    // The signed parameter lengths are kept before the joins move any ends, for the comparison at
    // the end.
    std::vector<double> runs;
    for (const WirePiece& piece : pieces)
        runs.push_back(piece.last - piece.first);
    std::vector<WirePiece> joined;
    try {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool last = i + 1 == pieces.size();
            std::optional<WirePiece> arc;
            if (!last || closed) {
                WirePiece& next = pieces[(i + 1) % pieces.size()];
                arc = joinPieces(pieces[i], next, BRep_Tool::Pnt(TopExp::LastVertex(chain[i], Standard_True)), plane);
            }
            // A piece is copied only after its end has been joined. Its start was already settled
            // by the join before, except for the first piece of a closed chain.
            joined.push_back(pieces[i]);
            if (arc)
                joined.push_back(*arc);
        }
        // The closing join moves the start of the first piece after its copy went into the list,
        // so the copy is brought up to date here.
        if (closed)
            joined.front().first = pieces.front().first;
    } catch (const Standard_Failure&) {
        raiseError(kErrOffsetTooLarge);
        return {};
    }
    // A piece that the corners trimmed to nothing or past its other end: the distance turns the chain over.
    // (Circles, whose parameters wrap, cannot turn over past their radius, which offsetEdgePiece checks.)
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].curve->IsPeriodic())
            continue;
        const double run = pieces[i].last - pieces[i].first;
        // A square of side 10 offset inwards by 2 leaves runs of 6. By 5 they are 0, and by 6 they
        // are -2, whose changed sign shows that the side has turned over.
        if (std::abs(run) <= dbEps || (run > 0) != (runs[i] > 0)) {
            raiseError(kErrOffsetTooLarge);
            return {};
        }
    }
    return addWire(model, target, joined, closed);
}

}  // namespace kit
