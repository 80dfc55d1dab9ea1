// Curves in space and chains: polylines ($polyln), interpolated curves ($curve1 $curve3), wire shells of connected
// edges ($E2S2), copies ($cpycv1 $cpycv2), offsets in the plane across a direction ($offcv1 $offcv2) and
// projections onto faces ($prjcv2). New wires go into the current body.
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepProj_Projection.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "FeatureResults.h"
#include "KitError.h"
#include "KitFeatures.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "operations/wires/WireEdits.h"
#include "operations/wires/Wires.h"
#include "words/curves/CurveWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// Handlers here read their inputs from a WordCall, turn them into points, edge and vertex pairs or
// curve pieces, and write wires into the current body. Polylines and offsets gather WirePiece
// records and hand them to addWire in one go, while copies are made first, then moved and read
// back as chains. Projections instead rebuild the body's shell list with the new wires at the end.
// Chains travel as flat lists of edge and vertex numbers, two entries per step. The current model
// and current body are shared state, so a handler looks up its target body before it writes.
Outcome fail(int number)
{
    raiseError(number);
    return Outcome::Failed;
}

// The points of a list of coordinates; a closed list drops a last point on its first. 2544 for neighbours that
// coincide.
bool spacePoints(const Value& list, bool closed, std::vector<gp_Pnt>& points)
{
    for (const Value& item : list.items)
        points.push_back(modelPoint(item));
    // Later code closes the loop itself, so a repeated first point would add a closing piece of no
    // length. Four corners followed by the first again become four points. One point at most is
    // dropped.
    if (closed && points.size() > 2 && points.front().Distance(points.back()) <= dbEps)
        points.pop_back();
    // The count is taken after the drop, so a closed list A, B, A is left with two points and is
    // refused. Only neighbours in the list are compared; a point may recur further along.
    bool apart = points.size() >= (closed ? 3u : 2u);
    for (size_t i = 1; apart && i < points.size(); ++i)
        apart = points[i - 1].Distance(points[i]) > dbEps;
    if (!apart)
        raiseError(kErrWireDegenerate);
    return apart;
}

Outcome givePolyline(WordCall& call, int body, const std::vector<gp_Pnt>& points, bool closed)
{
    std::vector<WirePiece> pieces;
    // An open list of 4 points gives 3 lines and a closed one 4, the last running from point 3 to
    // point (3 + 1) % 4 = 0. Adding to i, rather than subtracting from the unsigned size, keeps
    // the bound right for an empty list.
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const gp_Pnt& from = points[i];
        const gp_Pnt& to = points[(i + 1) % points.size()];
        // gp_Dir has unit length, so the line's parameter is the distance from its origin, and the
        // range from 0 to the distance between the points covers exactly this segment.
        pieces.push_back({new Geom_Line(from, gp_Dir(gp_Vec(from, to))), 0.0, from.Distance(to)});
    }
    const std::vector<int> edges = addWire(*currentModel(), body, pieces, closed);
    if (edges.empty())
        return Outcome::Failed;
    // The word gives only the first edge, although the wire holds one edge per piece.
    call.result(currentElement(Kind::Edge, body, edges.front()));
    return Outcome::Done;
}

// coord* mode -> edge: mode 1 closed.
Outcome polylineInSpace(WordCall& call)
{
    const int body = currentBodyOrFail();
    const bool closed = call.input(1).integer == 1;
    std::vector<gp_Pnt> points;
    if (!body || !spacePoints(call.input(0), closed, points))
        return Outcome::Failed;
    return givePolyline(call, body, points, closed);
}

// The curve of the degree through the points; closed ones are periodic.
Handle(Geom_BSplineCurve) curveThrough(const std::vector<gp_Pnt>& points, bool closed, int degree)
{
    // The array is indexed from 1, hence the shift by one when the points are copied in.
    Handle(TColgp_HArray1OfPnt) through = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        through->SetValue(static_cast<int>(i) + 1, points[i]);
    // Interpolation passes through the points themselves and can close periodically. Closed lists
    // take this branch whatever the degree, so a closed call with degree 5 is built like one with
    // degree 3.
    if (degree == 3 || closed) {
        GeomAPI_Interpolate interpolate(through, closed, dbEps);
        interpolate.Perform();
        return interpolate.IsDone() ? interpolate.Curve() : nullptr;
    }
    // Minimum and maximum degree are both set to the requested one, so the fit cannot choose
    // another. It approximates the points within dbEps and asks for no more than C0 continuity.
    GeomAPI_PointsToBSpline fit(through->Array1(), degree, degree, GeomAbs_C0, dbEps);
    return fit.IsDone() ? fit.Curve() : nullptr;
}

// Shared by both curve words; they differ only in whether the degree is fixed at 3 or read from
// the input.
Outcome giveCurve(WordCall& call, const Value& list, bool closed, int degree)
{
    const int body = currentBodyOrFail();
    std::vector<gp_Pnt> points;
    if (!body || !spacePoints(list, closed, points))
        return Outcome::Failed;
    // Degree 1 becomes a polyline with a separate edge for each segment; the other degrees give a
    // single edge over the whole curve.
    if (degree == 1)
        return givePolyline(call, body, points, closed);
    // The geometry library reports some failures by throwing. They are caught here and become the
    // same error as a null curve, so no exception leaves the handler.
    try {
        const Handle(Geom_BSplineCurve) curve = curveThrough(points, closed, degree);
        if (curve.IsNull())
            return fail(kErrWireDegenerate);
        const int edge = makeEdge(body, curve, curve->FirstParameter(), curve->LastParameter());
        return giveUnlessKitFailed(call, currentElement(Kind::Edge, body, edge));
    } catch (const Standard_Failure&) {
        return fail(kErrWireDegenerate);
    }
}

// coord* mode -> edge
Outcome curveInSpace(WordCall& call)
{
    return giveCurve(call, call.input(0), call.input(1).integer == 1, 3);
}

// coord* mode mode -> edge: the second mode is the degree.
Outcome curveOfDegree(WordCall& call)
{
    return giveCurve(call, call.input(0), call.input(1).integer == 1, call.input(2).integer);
}

// (edge | edge* | edgeseq) -> shell
Outcome edgesToShell(WordCall& call)
{
    const Value& input = call.input(0);
    std::vector<Value> items;
    // The word accepts any kind of value, so a single edge is wrapped into a list of one and the
    // kinds are checked item by item below.
    if (input.kind == Kind::List || input.kind == Kind::EdgeSeq)
        items = input.items;
    else
        items.push_back(input);
    std::vector<int> edges;
    int body = 0;
    for (const Value& item : items) {
        // Items of an edge sequence are edge and vertex pairs. Their entity is the edge, and the
        // vertex plays no part in joining.
        if ((item.kind != Kind::Edge && item.kind != Kind::EdgeVertex) || item.element.model != rbMCurrent())
            return Outcome::ArgumentError;
        // While body is 0 no item has been seen yet; after that, an edge of another body rejects
        // the whole input before anything is joined.
        if (body && item.element.body != body)
            return Outcome::ArgumentError;
        body = item.element.body;
        edges.push_back(item.element.entity);
    }
    if (edges.empty())
        return Outcome::ArgumentError;
    const int shell = joinEdgeWires(body, edges);
    return giveUnlessKitFailed(call, currentElement(Kind::Shell, body, shell));
}

// The wire loop's chain: its (edge, vertex) pairs from the wire's start, once along an open chain.
std::vector<std::pair<int, int>> wireChain(int body, int loop)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    // Each step is two numbers, an edge and a vertex, so the array is twice as long as the count.
    const std::vector<int> steps = takeKitArray(pairs, 2 * count);
    std::vector<std::pair<int, int>> chain;
    for (size_t i = 0; i + 1 < steps.size(); i += 2) {
        // An open wire's loop runs out and back, so it meets its edges a second time. Steps on
        // edges 5, 6, 6, 5 stop at the second 6 and leave the chain 5, 6.
        if (std::any_of(chain.begin(), chain.end(), [&](const auto& p) { return p.first == steps[i]; }))
            break;
        chain.emplace_back(steps[i], steps[i + 1]);
    }
    return chain;
}

// Moves the copied wire of the loop by the vector and gives its chain.
std::vector<std::pair<int, int>> movedCopy(int body, int loop, const Value& vector)
{
    // Callers come here straight after the copy without checking it, so a pending error or a
    // missing loop is caught before the move. An empty chain tells them that the copy or the move
    // failed.
    if (errorPending() || !loop)
        return {};
    Vec3 v = part(vector);
    prMove(body, loop, v.data());
    return errorPending() ? std::vector<std::pair<int, int>>{} : wireChain(body, loop);
}

// edgevertex vector -> edgevertex: the copy with the vertex that the given one became.
Outcome copyCurve(WordCall& call)
{
    const dbElemId& pick = call.input(0).element;
    const int target = currentBodyOrFail();
    if (!target)
        return Outcome::Failed;
    int loop = 0;
    smCopyEdge(pick.body, pick.entity, target, &loop);
    const std::vector<std::pair<int, int>> chain = movedCopy(target, loop, call.input(1));
    if (chain.empty())
        return Outcome::Failed;
    const int edge = chain.front().first;
    // The copy has vertex numbers of its own, so the picked vertex is matched by position. If the
    // original runs from 7 to 9 with 9 picked, and the copy from 2 to 3, the result carries 3.
    // This relies on the copy running the same way as the original.
    int start = 0, end = 0, first = 0, last = 0;
    rbEVertex(pick.body, pick.entity, &first, &last);
    rbEVertex(target, edge, &start, &end);
    call.result(currentElement(Kind::EdgeVertex, target, edge, pick.sub == last ? end : start));
    return Outcome::Done;
}

Value chainValue(int body, const std::vector<std::pair<int, int>>& chain)
{
    Value v;
    v.kind = Kind::EdgeSeq;
    for (const auto& [edge, vertex] : chain)
        v.items.push_back(currentElement(Kind::EdgeVertex, body, edge, vertex));
    return v;
}

// edgeseq vector -> edgeseq
Outcome copyChain(WordCall& call)
{
    const int target = currentBodyOrFail();
    if (!target)
        return Outcome::Failed;
    int body = 0, loop = 0;
    std::vector<int> pairs = chainPairs(call.input(0), body);
    // The sequence points into the storage of pairs, which must stay alive and unchanged until the
    // copy is done.
    EdgeSeq seq{static_cast<int>(pairs.size() / 2), pairs.data()};
    smCopyEdseq(body, &seq, target, &loop);
    const std::vector<std::pair<int, int>> chain = movedCopy(target, loop, call.input(1));
    if (chain.empty())
        return Outcome::Failed;
    call.result(chainValue(target, chain));
    return Outcome::Done;
}

// Offsets the chain's edges into one new wire of the current body; the edges of the wire in order. 2880 when the
// offset pieces do not meet (the chain does not join smoothly).
std::vector<int> offsetChain(const Body& source, const std::vector<int>& pairs, double distance, const Value& direction)
{
    const int target = currentBodyOrFail();
    const gp_Vec across = modelDirection(direction);
    if (!target)
        return {};
    // gp_Dir throws on a vector of no length, and nothing here would catch it, so the direction is
    // tested before any edge is offset.
    if (across.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return {};
    }
    const std::vector<TopoDS_Edge> chain = chainOfPairs(source, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty())
        return {};
    std::vector<WirePiece> pieces;
    for (const TopoDS_Edge& edge : chain) {
        WirePiece piece;
        if (!offsetEdgePiece(edge, distance, gp_Dir(across), piece))
            return {};
        // Offsetting pulls the pieces apart at a sharp corner. A line along x ending at the origin
        // and a line up y from there, both offset by 1 to the left, end at (0, 1) and start at
        // (-1, 0), about 1.41 apart. The wire is added only after the loop, so a refusal leaves
        // the body as it was.
        if (!pieces.empty() && pieces.back().curve->Value(pieces.back().last).Distance(piece.curve->Value(piece.first)) >
                                   dbEps) {
            raiseError(kErrOffsetNotSmooth);
            return {};
        }
        pieces.push_back(piece);
    }
    // Closure is read from the source chain's shared vertices, not from the offset points. A
    // single full circle counts as closed, as it starts and ends on the same vertex.
    const bool closed = TopExp::FirstVertex(chain.front(), Standard_True)
                            .IsSame(TopExp::LastVertex(chain.back(), Standard_True));
    return addWire(*currentModel(), target, pieces, closed);
}

// edgevertex length unitvector -> edge
Outcome offsetCurve(WordCall& call)
{
    const dbElemId& pick = call.input(0).element;
    const Body* body = liveBody(pick.body);
    if (!body)
        return Outcome::Failed;
    // The pick is treated as a chain of one edge. The offset goes into the current body, which may
    // differ from the body picked from, so the result is numbered there.
    const std::vector<int> edges = offsetChain(*body, {pick.entity, pick.sub}, call.input(1).real, call.input(2));
    if (edges.empty())
        return Outcome::Failed;
    call.result(currentElement(Kind::Edge, rbBCurrent(), edges.front()));
    return Outcome::Done;
}

// edgeseq length unitvector -> edgeseq
Outcome offsetCurves(WordCall& call)
{
    int bodyNumber = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), bodyNumber);
    const Body* body = liveBody(bodyNumber);
    if (!body)
        return Outcome::Failed;
    const std::vector<int> edges = offsetChain(*body, pairs, call.input(1).real, call.input(2));
    if (edges.empty())
        return Outcome::Failed;
    const int target = rbBCurrent();
    // Each edge is paired with the vertex where the walk enters it, starting from the first edge's
    // first vertex. For edges with vertices (1, 2) and (3, 2) the entries are 1 and 2: the step
    // leaves by whichever end it did not enter, so an edge's own direction does not matter.
    int v1 = 0, v2 = 0;
    rbEVertex(target, edges.front(), &v1, &v2);
    std::vector<std::pair<int, int>> chain;
    for (int edge : edges) {
        chain.emplace_back(edge, v1);
        int a = 0, b = 0;
        rbEVertex(target, edge, &a, &b);
        v1 = a == v1 ? b : a;
    }
    call.result(chainValue(target, chain));
    return Outcome::Done;
}

// faceset edgeseq unitvector ->: the chain projected onto the faces along the direction, as new wires of the
// current body.
Outcome projectCurves(WordCall& call)
{
    int faceBody = 0, chainBody = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), faceBody);
    const std::vector<int> pairs = chainPairs(call.input(1), chainBody);
    const gp_Vec direction = modelDirection(call.input(2));
    const int target = currentBodyOrFail();
    // A null result carries on through the lookups, so the single test of curves below covers a
    // missing target, face body or chain body.
    const Body* faces = target ? liveBody(faceBody) : nullptr;
    const Body* curves = faces ? liveBody(chainBody) : nullptr;
    if (!curves)
        return Outcome::Failed;
    if (direction.Magnitude() <= dbEps)
        return fail(kErrDegenerate);
    BRep_Builder builder;
    // Gathering the faces in one compound lets a single projection meet them all.
    TopoDS_Compound onto;
    builder.MakeCompound(onto);
    for (int loop : loops) {
        const LoopEntry* face = liveFace(*faces, loop);
        if (!face)
            return Outcome::Failed;
        builder.Add(onto, face->face);
    }
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*curves, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty())
        return Outcome::Failed;
    std::vector<TopoDS_Shape> wires;
    try {
        // One chain can yield several wires, for instance on the near and the far side of a solid,
        // and all of them are kept.
        BRepProj_Projection projection(wireOf(chain), onto, gp_Dir(direction));
        for (; projection.More(); projection.Next())
            wires.push_back(projection.Current());
    } catch (const Standard_Failure&) {
        // Wires collected before the exception are dropped, so a projection that breaks off midway
        // adds nothing and ends in the error below.
        wires.clear();
    }
    if (wires.empty())
        return fail(kErrProjectionFailed);
    Model& model = *currentModel();
    // Body numbers start at 1 and the array at 0. The existing shells go first and the new wires
    // after them, because replaceShells receives the full list for the body.
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[target - 1]);
    shapes.insert(shapes.end(), wires.begin(), wires.end());
    replaceShells(model, target, shapes, nullptr);
    return Outcome::Done;
}

}  // namespace

// Handlers fetch inputs by position, so the order of the parameters in a pattern must match the
// indices used in its handler. Entries marked with & are results, given in the same way through
// call.result.
void registerSpaceCurveWords(Interpreter& interpreter)
{
    interpreter.define("$polyln <coord*> <mode[moderange=0_1]> <&edge>", polylineInSpace);
    interpreter.define("$curve1 <coord*> <mode[moderange=0_1]> <&edge>", curveInSpace);
    interpreter.define("$curve3 <coord*> <mode[moderange=0_1]> <mode[moderange=1_8]> <&edge>", curveOfDegree);
    // An edge sequence, as $cpycv2 leaves it, stands for its edges.
    interpreter.define("$E2S2 <any> <&shell>", edgesToShell);
    interpreter.define("$cpycv1 <edgevertex> <vector> <&edgevertex>", copyCurve);
    interpreter.define("$cpycv2 <edgeseq> <vector> <&edgeseq>", copyChain);
    interpreter.define("$offcv1 <edgevertex> <length> <unitvector> <&edge>", offsetCurve);
    interpreter.define("$offcv2 <edgeseq> <length> <unitvector> <&edgeseq>", offsetCurves);
    interpreter.define("$prjcv2 <faceset> <edgeseq> <unitvector>", projectCurves);
}

}  // namespace kit::lang
