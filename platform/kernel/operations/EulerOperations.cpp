// Euler operations on wire loops and faces: wires grown edge by edge, closed into face outlines, given their
// surfaces, made shells of their own and glued end to end.
//
// A wire shell is one TopoDS_Wire, its cycle a loop of class 2. Closing a planar wire makes it a sheet of one face
// (class 3 until prMsf gives it its surface) whose free boundary keeps the wire's loop number.
#include <algorithm>
#include <set>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRepTools_History.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "GeometryConvert.h"
#include "KernelTolerance.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ModelCurves.h"
#include "PlanarFaces.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "operations/sheets/SurfaceHoles.h"

namespace kit {

bool modelCurve(const dbCurve* c, ModelCurve& out)
{
    NormalisedCurve curve;
    if (!curveFromRecord(c, curve))
        return false;
    if (!curve.bounded) {
        raiseError(kErrOutOfRange);
        return false;
    }
    Handle(Geom_Curve) geometry;
    if (curve.pieces.size() == 1) {
        geometry = curve.pieces[0].curve;
        out.first = curve.pieces[0].first;
        out.last = curve.pieces[0].last;
    } else if (!(geometry = curve.joined()).IsNull()) {
        out.first = geometry->FirstParameter();
        out.last = geometry->LastParameter();
    } else {
        raiseError(kErrGeometry);
        return false;
    }
    out.curve = Handle(Geom_Curve)::DownCast(geometry->Transformed(inputToModel()));
    return true;
}

namespace {

gp_Pnt pointOf(const TopoDS_Vertex& v)
{
    return BRep_Tool::Pnt(v);
}

// An edge on the curve between the vertices; a null vertex is made new at that end. The curve's ends must lie
// on the given vertices within dbEps.
TopoDS_Edge edgeBetween(const ModelCurve& c, const TopoDS_Vertex& start, const TopoDS_Vertex& end)
{
    const gp_Pnt p0 = c.curve->Value(c.first), p1 = c.curve->Value(c.last);
    if ((!start.IsNull() && p0.Distance(pointOf(start)) > dbEps) ||
        (!end.IsNull() && p1.Distance(pointOf(end)) > dbEps)) {
        raiseError(kErrOutOfRange);
        return {};
    }
    // A curve whose ends meet makes a closed edge on one new vertex when it has a length, as a full circle does.
    const bool closed = p0.Distance(p1) <= dbEps;
    if (closed && !(start.IsNull() && end.IsNull() &&
                    GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(c.curve, c.first, c.last)) > dbEps)) {
        raiseError(kErrDegenerate);
        return {};
    }
    try {
        const TopoDS_Vertex v0 = start.IsNull() ? BRepBuilderAPI_MakeVertex(p0).Vertex() : start;
        const TopoDS_Vertex v1 = !end.IsNull() ? end : closed ? v0 : BRepBuilderAPI_MakeVertex(p1).Vertex();
        BRep_Builder builder;
        TopoDS_Edge edge;
        builder.MakeEdge(edge, c.curve, Precision::Confusion());
        builder.Add(edge, v0.Oriented(TopAbs_FORWARD));
        builder.Add(edge, v1.Oriented(TopAbs_REVERSED));
        builder.Range(edge, c.first, c.last);
        return edge;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return {};
    }
}

// The first and last vertex of a chain as it runs.
void chainEnds(const std::vector<TopoDS_Edge>& edges, TopoDS_Vertex& first, TopoDS_Vertex& last)
{
    first = TopExp::FirstVertex(edges.front(), Standard_True);
    last = TopExp::LastVertex(edges.back(), Standard_True);
}

// The chain run the other way: its edges in reverse order, each reversed.
void reverseChain(std::vector<TopoDS_Edge>& edges)
{
    std::reverse(edges.begin(), edges.end());
    for (TopoDS_Edge& e : edges)
        e.Reverse();
}

// The open wire cycle named by the loop, with its shell's position; raises and returns null otherwise.
const LoopEntry* openWire(const Body& body, int loop, int& position)
{
    const LoopEntry* l = liveEntry(body.loops, loop);
    if (!l)
        return nullptr;
    if (l->cls != kWireLoop || l->boundary || !l->open) {
        raiseError(kErrWrongKind);
        return nullptr;
    }
    position = body.shellOfLoop(loop);
    return l;
}

const TopoDS_Vertex* liveVertex(const Body& body, int number)
{
    const VertexEntry* v = liveEntry(body.vertices, number);
    return v ? &v->vertex : nullptr;
}

const Body& bodyAfter(const Model& model, int body)
{
    return *model.content.bodies[body - 1];
}

// A face on the record's surface bounded by the wire, which must lie on the surface.
TopoDS_Face faceOnSurface(const dbSurface* s, const TopoDS_Wire& wire)
{
    NormalisedSurface surface;
    if (!surfaceFromRecord(s, surface))
        return {};
    const Handle(Geom_Surface) geometry =
        Handle(Geom_Surface)::DownCast(surface.surface->Transformed(inputToModel()));
    for (TopExp_Explorer v(wire, TopAbs_VERTEX); v.More(); v.Next()) {
        GeomAPI_ProjectPointOnSurf project(pointOf(TopoDS::Vertex(v.Current())), geometry);
        if (!project.NbPoints() || project.LowerDistance() > dbEps) {
            raiseError(kErrOutOfRange);
            return {};
        }
    }
    const auto bounded = [&](const TopoDS_Wire& outline) {
        BRepBuilderAPI_MakeFace make(geometry, outline, Standard_True);
        if (!make.IsDone())
            return TopoDS_Face();
        TopoDS_Face face = make.Face();
        if (!Handle(Geom_Plane)::DownCast(geometry)) {
            ShapeFix_Edge fix;
            for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
                fix.FixAddPCurve(TopoDS::Edge(e.Current()), face, Standard_False);
        }
        return face;
    };
    try {
        TopoDS_Face face = bounded(wire);
        // A wire running clockwise on the surface would bound all of it outside the wire: it bounds the face
        // running the other way.
        if (!face.IsNull() && !ShapeAnalysis::IsOuterBound(face))
            face = bounded(TopoDS::Wire(wire.Reversed()));
        if (face.IsNull()) {
            raiseError(kErrGeometry);
            return {};
        }
        if (surface.reversed)
            face.Reverse();
        return face;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return {};
    }
}

// The wire of the chain, closed when its two ends meet; the history learns the edges that closing changed, from
// their originals where the join itself had changed them.
TopoDS_Wire closedWhereEndsMeet(const std::vector<TopoDS_Edge>& chain, const TopTools_DataMapOfShapeShape& originals,
                                const Handle(BRepTools_History)& history)
{
    const TopoDS_Wire open = wireOf(chain);
    TopoDS_Vertex first, last;
    chainEnds(chain, first, last);
    if (first.IsNull() || last.IsNull() || first.IsSame(last) || pointOf(first).Distance(pointOf(last)) > dbEps)
        return open;
    BRepTools_ReShape reshape;
    reshape.Replace(last.Oriented(TopAbs_FORWARD), first.Oriented(TopAbs_FORWARD));
    TopoDS_Wire closed = TopoDS::Wire(reshape.Apply(open));
    closed.Closed(Standard_True);
    for (TopoDS_Iterator before(open), after(closed); before.More() && after.More(); before.Next(), after.Next()) {
        if (before.Value().IsSame(after.Value()))
            continue;
        if (originals.IsBound(before.Value()))
            history->ReplaceModified(originals.Find(before.Value()), after.Value());
        else
            history->AddModified(before.Value(), after.Value());
    }
    return closed;
}

// Joins wire b onto wire a where their ends meet within dbEps: b's end vertex is replaced by a's, the history
// records b's edges rebuilt on it. Null when no ends meet.
TopoDS_Wire joinAtEnds(const TopoDS_Wire& a, const TopoDS_Wire& b, const Handle(BRepTools_History)& history)
{
    const std::vector<TopoDS_Edge> ea = chainEdges(a), eb = chainEdges(b);
    if (ea.empty() || eb.empty())
        return {};
    TopoDS_Vertex fa, la, fb, lb;
    chainEnds(ea, fa, la);
    chainEnds(eb, fb, lb);
    struct Meeting {
        TopoDS_Vertex kept, replaced;
        bool bFirst, bReversed;  // b goes before a; b runs backwards
    };
    const Meeting meetings[] = {
        {la, fb, false, false}, {la, lb, false, true}, {fa, lb, true, false}, {fa, fb, true, true}};
    for (const Meeting& m : meetings) {
        if (pointOf(m.kept).Distance(pointOf(m.replaced)) > dbEps)
            continue;
        BRepTools_ReShape reshape;
        reshape.Replace(m.replaced.Oriented(TopAbs_FORWARD), m.kept.Oriented(TopAbs_FORWARD));
        const TopoDS_Wire joinedB = TopoDS::Wire(reshape.Apply(b));
        // The rebuilt wire holds its edges in the order of the old one.
        TopTools_DataMapOfShapeShape originals;
        for (TopoDS_Iterator before(b), after(joinedB); before.More() && after.More(); before.Next(), after.Next()) {
            if (before.Value().IsSame(after.Value()))
                continue;
            history->AddModified(before.Value(), after.Value());
            originals.Bind(after.Value(), before.Value());
        }
        std::vector<TopoDS_Edge> chainB = chainEdges(joinedB);
        if (m.bReversed)
            reverseChain(chainB);
        std::vector<TopoDS_Edge> chain = m.bFirst ? chainB : ea;
        const std::vector<TopoDS_Edge>& tail = m.bFirst ? ea : chainB;
        chain.insert(chain.end(), tail.begin(), tail.end());
        return closedWhereEndsMeet(chain, originals, history);
    }
    return {};
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void prGetMakeNOp(int target, int, int, const dbCurve* firstPiece, const dbCurve* lastPiece, int* op)
try {
    clearOut(op);
    if (!op || !firstPiece || !lastPiece || !bodyIfLive(currentModel(), target))
        return;
    const int errorBefore = dbErrCode;
    double first = 0.0, last = 0.0;
    const bool measured = cvCurveLen(firstPiece, 0.0, 1.0, &first) == 1 && cvCurveLen(lastPiece, 0.0, 1.0, &last) == 1;
    dbErrCode = errorBefore;
    if (measured && first > dbEps && last > dbEps)
        *op = kMakeEdges;
} catch (...) {
    kit::failed();
}

void prMevvl(int body, int* edge, int* v1, int* v2, int* loop, dbCurve* c)
try {
    clearOut(edge), clearOut(v1), clearOut(v2), clearOut(loop);
    if (!given(edge, v1, v2, loop, c))
        return;
    const BodyInModel found = currentModelBody(body);
    ModelCurve curve;
    if (!found || !modelCurve(c, curve))
        return;
    const TopoDS_Edge made = edgeBetween(curve, {}, {});
    if (made.IsNull())
        return;
    const TopoDS_Wire wire = wireOf({made});
    std::vector<TopoDS_Shape> shapes = shellShapes(*found.body);
    shapes.push_back(wire);
    replaceShells(*found.model, body, shapes, nullptr);

    const Body& after = bodyAfter(*found.model, body);
    *edge = after.edgeOf(made);
    *v1 = after.vertexOf(TopExp::FirstVertex(made));
    *v2 = after.vertexOf(TopExp::LastVertex(made));
    *loop = after.loopOf(wire);
} catch (...) {
    kit::failed();
}

void prMev(int body, int* edge, int* vertex, int fromVertex, int loop, dbCurve* c)
try {
    clearOut(edge), clearOut(vertex);
    if (!given(edge, vertex, c))
        return;
    const BodyInModel found = currentModelBody(body);
    int position = -1;
    const LoopEntry* wireLoop = found ? openWire(*found.body, loop, position) : nullptr;
    const TopoDS_Vertex* from = wireLoop ? liveVertex(*found.body, fromVertex) : nullptr;
    ModelCurve curve;
    if (!from || !modelCurve(c, curve))
        return;
    std::vector<TopoDS_Edge> chain = chainEdges(wireLoop->wire);
    TopoDS_Vertex first, last;
    chainEnds(chain, first, last);
    if (!from->IsSame(first) && !from->IsSame(last)) {
        raiseError(kErrOutOfRange);  // the wire would branch
        return;
    }
    const TopoDS_Edge made = edgeBetween(curve, *from, {});
    if (made.IsNull())
        return;
    if (from->IsSame(last))
        chain.push_back(made);
    else
        chain.insert(chain.begin(), TopoDS::Edge(made.Reversed()));
    std::vector<TopoDS_Shape> shapes = shellShapes(*found.body);
    shapes[position] = wireOf(chain);
    replaceShells(*found.model, body, shapes, nullptr);

    const Body& after = bodyAfter(*found.model, body);
    *edge = after.edgeOf(made);
    *vertex = after.vertexOf(TopExp::LastVertex(made));
} catch (...) {
    kit::failed();
}

void prMel(int body, int* edge, int* loop, int v1, int v2, int oldLoop, dbCurve* c)
try {
    clearOut(edge), clearOut(loop);
    if (!given(edge, loop, c))
        return;
    const BodyInModel found = currentModelBody(body);
    int position = -1;
    const LoopEntry* wireLoop = found ? openWire(*found.body, oldLoop, position) : nullptr;
    const TopoDS_Vertex* start = wireLoop ? liveVertex(*found.body, v1) : nullptr;
    const TopoDS_Vertex* end = start ? liveVertex(*found.body, v2) : nullptr;
    ModelCurve curve;
    if (!end || !modelCurve(c, curve))
        return;
    std::vector<TopoDS_Edge> chain = chainEdges(wireLoop->wire);
    TopoDS_Vertex first, last;
    chainEnds(chain, first, last);
    const bool forward = start->IsSame(last) && end->IsSame(first);
    const bool backward = start->IsSame(first) && end->IsSame(last);
    if (!forward && !backward) {
        raiseError(kErrOutOfRange);  // only the two ends of the chain can be joined
        return;
    }
    const TopoDS_Edge made = edgeBetween(curve, *start, *end);
    if (made.IsNull())
        return;
    chain.push_back(forward ? made : TopoDS::Edge(made.Reversed()));

    // The face runs the chain as the new edge does.
    std::vector<TopoDS_Edge> faceChain = chain;
    if (!forward)
        reverseChain(faceChain);
    const TopoDS_Face face = planarFace(faceChain);
    std::vector<TopoDS_Shape> shapes = shellShapes(*found.body);
    shapes[position] = face.IsNull() ? TopoDS_Shape(wireOf(chain)) : TopoDS_Shape(sheetOf({face}));
    replaceShells(*found.model, body, shapes, nullptr);

    Body& after = editBody(*found.model, body);
    *edge = after.edgeOf(made);
    if (!face.IsNull()) {
        *loop = after.loopOf(face);
        after.loops.at(*loop).cls = kBareFace;
    }
} catch (...) {
    kit::failed();
}

void prMng(int body, int loop)
try {
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* l = found ? liveEntry(found.body->loops, loop) : nullptr;
    if (!l)
        return;
    const int position = found.body->shellOfLoop(loop);
    const TopoDS_Shape& shell = found.body->shells[position].shape;
    int faces = 0;
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
        ++faces;
    // A wire, or a sheet of one face, is a shell of its own already.
    if (faces <= 1)
        return;
    if (!l->isFace()) {
        raiseError(kErrWrongKind);
        return;
    }
    // The face leaves its shell as a sheet with edges of its own; the rest stays behind as one or more sheets.
    BRepBuilderAPI_Copy copy(l->face);
    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(l->face, copy.Shape());
    for (const TopAbs_ShapeEnum kind : {TopAbs_EDGE, TopAbs_VERTEX})
        for (TopExp_Explorer sub(l->face, kind); sub.More(); sub.Next())
            history->AddModified(sub.Current(), copy.ModifiedShape(sub.Current()));
    BRep_Builder builder;
    TopoDS_Compound rest;
    builder.MakeCompound(rest);
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
        if (!f.Current().IsSame(l->face))
            builder.Add(rest, f.Current());
    std::vector<TopoDS_Shape> shapes = shellShapesWithout(*found.body, {position});
    for (const TopoDS_Shape& s : shellsOf(rest))
        shapes.push_back(s);
    shapes.push_back(sheetOf({copy.Shape()}));
    const int cls = l->cls;
    replaceShells(*found.model, body, shapes, history);
    editBody(*found.model, body).loops.at(loop).cls = cls;
} catch (...) {
    kit::failed();
}

void prMsf(int body, int loop, dbSurface* s)
try {
    if (!given(s))
        return;
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* l = found ? liveEntry(found.body->loops, loop) : nullptr;
    if (!l)
        return;
    const int position = found.body->shellOfLoop(loop);
    const bool bareFace = l->cls == kBareFace;
    const bool closedWire = l->cls == kWireLoop && !l->boundary && !l->open;
    if (!bareFace && !closedWire) {
        raiseError(kErrWrongKind);
        return;
    }
    const TopoDS_Wire outline = bareFace ? wireOf(chainEdges(BRepTools::OuterWire(l->face))) : l->wire;
    TopoDS_Face face = faceOnSurface(s, outline);
    if (face.IsNull())
        return;
    std::vector<TopoDS_Shape> shapes = shellShapes(*found.body);
    Handle(BRepTools_History) history = new BRepTools_History;
    if (bareFace) {
        BRepTools_ReShape reshape;
        reshape.Replace(l->face, face);
        shapes[position] = reshape.Apply(shapes[position]);
        history->AddModified(l->face, face);
    } else {
        // The closed wires on the surface inside the new face become its holes.
        std::set<int> holes;
        face = withSurfaceHoles(*found.body, position, face, holes);
        shapes[position] = sheetOf({face});
        for (auto hole = holes.rbegin(); hole != holes.rend(); ++hole)
            shapes.erase(shapes.begin() + *hole);
    }
    replaceShells(*found.model, body, shapes, history);
    if (bareFace)
        editBody(*found.model, body).loops.at(loop).cls = kFaceLoop;
} catch (...) {
    kit::failed();
}

int prKsf(int body, int loop, dbSurface* out)
try {
    if (!given(out))
        return 0;
    *out = dbSurface{};
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* l = found ? liveEntry(found.body->loops, loop) : nullptr;
    if (!l)
        return 0;
    if (l->cls != kFaceLoop) {
        raiseError(kErrWrongKind);
        return 0;
    }
    // The face keeps its shape; only its class says it has no surface of its own any more.
    if (!faceToRecord(TopoDS::Face(inOutputCoordinates(l->face)), out))
        return 0;
    editBody(*found.model, body).loops.at(loop).cls = kBareFace;
    noteEntity(*found.model, body, kLoopKind, loop, kChanged);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int* smGlueCurve(int body, int* loops, int n)
try {
    if (!listGiven(loops, n))
        return nullptr;
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return nullptr;
    const Body& before = *found.body;

    // The open wires to glue, by shell position.
    std::vector<int> positions;
    auto take = [&](int loopNumber) {
        const LoopEntry* l = before.loops.find(loopNumber);
        if (!l || l->cls != kWireLoop || l->boundary)
            return false;
        const int p = before.shellOfLoop(loopNumber);
        if (l->open && std::find(positions.begin(), positions.end(), p) == positions.end())
            positions.push_back(p);
        return true;
    };
    if (n > 0) {
        for (int i = 0; i < n; ++i)
            if (!before.loops.isLive(loops[i]) || !take(loops[i])) {
                raiseError(before.loops.isLive(loops[i]) ? kErrWrongKind : kErrNoEntity);
                return nullptr;
            }
    } else {
        for (int number = 1; number <= before.loops.highest(); ++number)
            take(number);
    }

    std::vector<TopoDS_Wire> wires;
    for (int p : positions)
        wires.push_back(TopoDS::Wire(before.shells[p].shape));
    // Each join happens at the first wire that meets another, and the result stays there; so the later wire, whose
    // vertex is replaced, is always one of the body's own and its edges are numbered.
    Handle(BRepTools_History) history = new BRepTools_History;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < wires.size() && !joined; ++i)
            for (size_t j = i + 1; j < wires.size() && !joined; ++j) {
                const TopoDS_Wire wire = joinAtEnds(wires[i], wires[j], history);
                if (wire.IsNull())
                    continue;
                wires[i] = wire;
                wires.erase(wires.begin() + static_cast<long>(j));
                joined = true;
            }
    }

    std::vector<TopoDS_Shape> shapes = shellShapesWithout(before, {positions.begin(), positions.end()});
    shapes.insert(shapes.end(), wires.begin(), wires.end());
    replaceShells(*found.model, body, shapes, history);

    const Body& after = bodyAfter(*found.model, body);
    std::vector<int> list;
    for (const TopoDS_Wire& wire : wires)
        list.push_back(after.loopOf(wire));
    list.push_back(0);
    return kitArray(list, nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

}  // extern "C"
