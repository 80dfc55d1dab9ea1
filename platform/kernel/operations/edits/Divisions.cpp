/*
 * Divides faces and edges of a body held in the Model, and ends in the C entry points that do so
 * by body, face and edge number. Face cuts are first turned into edges lying on the face, by
 * sectioning with a plane or other faces, by offsetting the outline or by projecting a chain, and
 * then all pass through divideFaces, which splits one shell. Edge cuts are turned into points and
 * pass through divideEdges, which splits shell by shell. An edge end is instead loosened by
 * rebuilding the wire that holds it. Helpers report a refusal as false, 0, null or an empty
 * result, and the entry points let no exception out.
 */
#include "operations/edits/Divisions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepFeat_SplitShape.hxx>
#include <BRepProj_Projection.hxx>
#include <BRepTools_History.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Model.h"
#include "Numbering.h"
#include "Primitives.h"
#include "ShellShapes.h"
#include "WireChains.h"

namespace kit {

namespace {

// An edge lies along the face's boundary when its middle does.
bool alongBoundary(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    BRepAdaptor_Curve curve(edge);
    const gp_Pnt middle = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
    return BRepClass_FaceClassifier(face, middle, dbEps).State() == TopAbs_ON;
}

// An edge shared by two faces of the shape is visited once for each of them, so it can appear
// twice in the list.
std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Edge> edges;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        edges.push_back(TopoDS::Edge(e.Current()));
    return edges;
}

// A failed section and a section that misses the face both come back empty, so callers treat the
// two alike, as no cut.
std::vector<TopoDS_Edge> sectionWith(const TopoDS_Face& face, const TopoDS_Shape& tool)
{
    try {
        // Not computed on construction, because the options below must be set before Build. The
        // curves in the parameter space of the first argument, the face, are what a later split
        // along these edges works with.
        BRepAlgoAPI_Section section(face, tool, Standard_False);
        section.ComputePCurveOn1(Standard_True);
        section.Approximation(Standard_True);
        section.Build();
        return section.IsDone() ? edgesOf(section.Shape()) : std::vector<TopoDS_Edge>{};
    } catch (const Standard_Failure&) {
        return {};
    }
}

// Parameters of the curve's points, from its start, where it is cut; those at its ends left out.
std::vector<gp_Pnt> inside(const BRepAdaptor_Curve& curve, const std::vector<double>& parameters, bool& crossed)
{
    // Set before the ends are filtered out, so a caller can tell a curve that is missed altogether
    // from one met only at its ends. With range 0 to 10, the parameter 10 alone gives no points
    // but crossed true; no parameters give false.
    crossed = !parameters.empty();
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    const gp_Pnt start = curve.Value(first), end = curve.Value(last);
    std::vector<double> sorted = parameters;
    // Sorting puts coincident crossings side by side, so comparing each point with the last one
    // kept is enough to drop repeats: 7, 4, 4 gives the points at 4 and 7.
    std::sort(sorted.begin(), sorted.end());
    std::vector<gp_Pnt> points;
    for (double t : sorted) {
        const gp_Pnt p = curve.Value(t);
        if (t <= first || t >= last || p.Distance(start) <= dbEps || p.Distance(end) <= dbEps)
            continue;
        if (points.empty() || points.back().Distance(p) > dbEps)
            points.push_back(p);
    }
    return points;
}

// Parameters are those of the edge's own curve, unsorted and possibly repeated, ready for
// inside(). The surface is met over its whole extent, without regard to the outline of any face on
// it.
std::vector<double> crossingParameters(const TopoDS_Edge& edge, const Handle(Geom_Surface)& surface)
{
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    std::vector<double> parameters;
    // Trimmed to the edge's range, since the underlying curve may run on past the vertices and
    // cross the surface there.
    GeomAPI_IntCS crossing(new Geom_TrimmedCurve(curve, first, last), surface);
    if (crossing.IsDone())
        for (int i = 1; i <= crossing.NbPoints(); ++i) {
            double u = 0, v = 0, t = 0;
            crossing.Parameters(i, u, v, t);
            parameters.push_back(t);
        }
    return parameters;
}

}  // namespace

std::vector<TopoDS_Edge> sectionEdges(const TopoDS_Face& face, const gp_Pln& plane)
{
    return sectionWith(face, BRepBuilderAPI_MakeFace(plane).Face());
}

// The tools are gathered into one compound so that the face is sectioned once, however many there
// are.
std::vector<TopoDS_Edge> sectionEdges(const TopoDS_Face& face, const std::vector<TopoDS_Face>& tools)
{
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const TopoDS_Face& tool : tools)
        builder.Add(all, tool);
    return sectionWith(face, all);
}

// Position is the zero-based place of the shell in the body, and each cut's face must belong to
// that shell. The caller chooses noCut, the error raised when no edge is left to cut with.
bool divideFaces(Model& model, int body, int position, const std::vector<FaceCut>& cuts, int noCut)
{
    const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
    try {
        BRepFeat_SplitShape split(shell);
        bool any = false;
        ShapeFix_Edge fix;
        for (const FaceCut& cut : cuts)
            for (const TopoDS_Edge& edge : cut.edges) {
                // An edge on the outline parts nothing, so it is passed over; when all of them
                // are, the shell is left as it was and noCut is raised.
                if (alongBoundary(edge, cut.face))
                    continue;
                // The splitter needs the edge's curve in the face's parameter space, which an
                // offset or projected edge may lack; one already there is kept.
                fix.FixAddPCurve(edge, cut.face, Standard_False);
                split.Add(edge, cut.face);
                any = true;
            }
        if (!any) {
            raiseError(noCut);
            return false;
        }
        split.Build();
        if (!split.IsDone()) {
            raiseError(kErrDivideSurface);
            return false;
        }
        return !replaceWithResults(model, body, {position}, shellsOf(split.Shape()), historyOf({shell}, split), {},
                                   kErrDivideSurface)
                    .empty();
    } catch (const Standard_Failure&) {
        raiseError(kErrDivideSurface);
        return false;
    }
}

// Cuts the first of the given faces that has both vertices among its corners, along the plane that
// holds the two vertices and the face's normal.
bool divideFaceBetween(Model& model, int body, const std::vector<int>& loops, int v1, int v2)
{
    const Body& b = *model.content.bodies[body - 1];
    const VertexEntry* a = liveEntry(b.vertices, v1);
    const VertexEntry* z = a ? liveEntry(b.vertices, v2) : nullptr;
    if (!z)
        return false;
    // Tested by shape as well as by number, because a line between a vertex and itself has no
    // direction to build the plane from.
    if (v1 == v2 || a->vertex.IsSame(z->vertex)) {
        raiseError(kErrDivideSameVertex);
        return false;
    }
    const LoopEntry* face = nullptr;
    int faceLoop = 0;
    for (int loop : loops) {
        const LoopEntry* candidate = liveFace(b, loop);
        if (!candidate)
            return false;
        TopTools_IndexedMapOfShape corners;
        TopExp::MapShapes(candidate->face, TopAbs_VERTEX, corners);
        if (corners.Contains(a->vertex) && corners.Contains(z->vertex)) {
            face = candidate;
            faceLoop = loop;
            break;
        }
    }
    if (!face) {
        raiseError(kErrDivideVertexOff);
        return false;
    }
    const gp_Pnt p = BRep_Tool::Pnt(a->vertex), q = BRep_Tool::Pnt(z->vertex);
    const gp_Vec along(p, q);
    // This is the normal of the cutting plane, square to both the line and the face normal. It
    // vanishes when the line runs along the face normal, and gp_Dir would throw on a zero vector,
    // hence the test that follows.
    gp_Vec across = along.Crossed(faceNormal(face->face));
    if (across.Magnitude() <= dbEps) {
        raiseError(kErrDivideNoCut);
        return false;
    }
    // The section's pieces between the two vertices.
    std::vector<TopoDS_Edge> cut;
    for (const TopoDS_Edge& edge : sectionEdges(face->face, gp_Pln(p, gp_Dir(across)))) {
        BRepAdaptor_Curve curve(edge);
        const gp_Pnt middle = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
        // The plane is unbounded and may cut the face beyond the vertices too. t is the middle's
        // place along the line, 0 at the first vertex and 1 at the second: with vertices 10 apart,
        // a piece whose middle lies 4 along has t 0.4 and stays, one at 12 has 1.2 and is dropped.
        const double t = gp_Vec(p, middle).Dot(along) / along.SquareMagnitude();
        if (t > 0.0 && t < 1.0)
            cut.push_back(edge);
    }
    if (cut.empty()) {
        raiseError(kErrDivideNoCut);
        return false;
    }
    return divideFaces(model, body, b.shellOfLoop(faceLoop), {{face->face, cut}}, kErrDivideNoCut);
}

// Cuts a plane face with one outline along that outline moved inwards by the distance, and returns
// the number of a face made by the cut, or 0 on failure.
int divideFaceAtOffset(Model& model, int body, int loop, double distance)
{
    const Body& b = *model.content.bodies[body - 1];
    const LoopEntry* face = liveFace(b, loop);
    if (!face)
        return 0;
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!(distance > dbEps)) {
        raiseError(kErrOutOfRange);
        return 0;
    }
    int wires = 0;
    for (TopExp_Explorer w(face->face, TopAbs_WIRE); w.More(); w.Next())
        ++wires;
    if (wires > 1) {
        raiseError(kErrDivideOffsetHole);
        return 0;
    }
    // The last argument asks for a plane only, as the offset is worked out in the plane of the
    // face.
    if (!BRepLib_FindSurface(face->face, dbEps, Standard_True).Found()) {
        raiseError(kErrDivideSurface);
        return 0;
    }
    std::vector<TopoDS_Edge> cut;
    try {
        // The face is taken forward whatever its orientation in the shell, so that the negative
        // distance means inwards for a reversed face as well.
        BRepOffsetAPI_MakeOffset offset(TopoDS::Face(face->face.Oriented(TopAbs_FORWARD)), GeomAbs_Intersection);
        offset.Perform(-distance);
        if (offset.IsDone())
            for (const TopoDS_Edge& edge : edgesOf(offset.Shape()))
                cut.push_back(edge);
    } catch (const Standard_Failure&) {
        cut.clear();
    }
    if (cut.empty()) {
        raiseError(kErrDivideOffset);
        return 0;
    }
    // Noted before the division, since a number above it afterwards can only belong to something
    // the division made.
    const int highest = b.loops.highest();
    if (!divideFaces(model, body, b.shellOfLoop(loop), {{face->face, cut}}, kErrDivideOffset))
        return 0;
    const Body& after = *model.content.bodies[body - 1];
    // Goes from the top down and passes over entries that are not faces, so the highest-numbered
    // new face is the one returned.
    for (int n = after.loops.highest(); n > highest; --n)
        if (const LoopEntry* made = after.loops.find(n); made && made->isFace())
            return n;
    raiseError(kErrDivideOffset);
    return 0;
}

// Projects the chain along the direction onto all the faces together, shares the resulting edges
// out among them and divides them in one split.
bool divideFacesByProjection(Model& model, int body, const std::vector<int>& loops,
                             const std::vector<TopoDS_Edge>& chain, const gp_Dir& direction)
{
    const Body& b = *model.content.bodies[body - 1];
    BRep_Builder builder;
    TopoDS_Compound onto;
    builder.MakeCompound(onto);
    std::vector<FaceCut> cuts;
    int position = -1;
    for (int loop : loops) {
        const LoopEntry* face = liveFace(b, loop);
        if (!face)
            return false;
        // All the faces must lie in one shell, because divideFaces splits a single shell at a
        // time.
        if (position >= 0 && b.shellOfLoop(loop) != position) {
            raiseError(kErrWrongKind);
            return false;
        }
        position = b.shellOfLoop(loop);
        builder.Add(onto, face->face);
        cuts.push_back({face->face, {}});
    }
    bool projected = false;
    try {
        for (BRepProj_Projection projection(wireOf(chain), onto, direction); projection.More(); projection.Next())
            for (const TopoDS_Edge& edge : edgesOf(projection.Current())) {
                projected = true;
                // The projected edge goes to the face its middle lies on.
                BRepAdaptor_Curve curve(edge);
                const gp_Pnt middle = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
                // The first face that does not rule the middle out takes the edge, so an edge on
                // the border of two listed faces is given to one of them, not both.
                for (FaceCut& cut : cuts)
                    if (BRepClass_FaceClassifier(cut.face, middle, dbEps).State() != TopAbs_OUT) {
                        cut.edges.push_back(edge);
                        break;
                    }
            }
    } catch (const Standard_Failure&) {
        projected = false;
    }
    // Faces that received no edge are dropped. If none remain the projection has failed, which
    // also covers an empty list of faces, where position would still be -1.
    std::erase_if(cuts, [](const FaceCut& cut) { return cut.edges.empty(); });
    if (!projected || cuts.empty()) {
        raiseError(kErrProjectionFailed);
        return false;
    }
    return divideFaces(model, body, position, cuts, kErrDivideOnBoundary);
}

std::vector<gp_Pnt> edgeCrossings(const TopoDS_Edge& edge, const gp_Pln& plane, bool& edgeCrossed)
{
    return inside(BRepAdaptor_Curve(edge), crossingParameters(edge, new Geom_Plane(plane)), edgeCrossed);
}

// Each crossing with a face's surface counts only if it falls within the face or on its outline.
// Those left from all the faces are then sorted and thinned together, so a point where two faces
// meet is given once.
std::vector<gp_Pnt> edgeCrossings(const TopoDS_Edge& edge, const std::vector<TopoDS_Face>& faces, bool& edgeCrossed)
{
    BRepAdaptor_Curve curve(edge);
    std::vector<double> onFaces;
    for (const TopoDS_Face& face : faces)
        for (double t : crossingParameters(edge, BRep_Tool::Surface(face))) {
            BRepClass_FaceClassifier classify(face, curve.Value(t), dbEps);
            if (classify.State() != TopAbs_OUT)
                onFaces.push_back(t);
        }
    return inside(curve, onFaces, edgeCrossed);
}

// Length 0 divides the whole chain into count equal parts; otherwise pieces of the given length
// are stepped off from the start, the last taking what remains. Nothing comes back when the
// arguments are refused, while an empty list means there is nowhere to divide, as with count 1.
// The edges must exist in the body and be in chain order.
std::optional<std::vector<std::pair<int, gp_Pnt>>> chainDivisions(const Body& body, const std::vector<int>& edges,
                                                                  double length, int count)
{
    if (length == 0 ? !countWithin(count, 1, kMostPieces) : !inRange(length > dbEps))
        return std::nullopt;
    std::vector<double> lengths;
    double total = 0;
    for (int edge : edges) {
        lengths.push_back(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(body.edges.at(edge).edge)));
        total += lengths.back();
    }
    // Checked before the list is filled, so that a tiny length on a long chain cannot produce an
    // enormous number of points.
    if (length > 0 && !inRange((total - dbEps) / length <= kMostPieces))
        return std::nullopt;
    std::vector<double> at;
    if (length > 0) {
        // A total of 10 with length 3 gives 3, 6 and 9. The tolerance keeps a step landing on the
        // chain's end from counting: length 5 gives 5 alone.
        for (int k = 1; k * length < total - dbEps; ++k)
            at.push_back(k * length);
    } else {
        for (int k = 1; k < count; ++k)
            at.push_back(total * k / count);
    }
    // Each abscissa along the chain on the edge that holds it, found from the one before on the same edge so that
    // the walk costs one step a point; points on vertices left out.
    std::vector<std::pair<int, gp_Pnt>> points;
    double before = 0;
    size_t i = 0;
    std::optional<BRepAdaptor_Curve> curve;
    double fromAlong = 0, fromParameter = 0;
    for (double s : at) {
        // Here before is the length of the edges already passed. With edges of 4 and 6 cut into 4
        // parts, 2.5 falls on the first edge; 5 exceeds 4, so it moves on and lies 1 along the
        // second; 7.5 lies 3.5 along it, measured 2.5 on from the last point. The bound on i keeps
        // rounding in the sum from running past the last edge.
        while (i + 1 < edges.size() && s > before + lengths[i]) {
            before += lengths[i];
            ++i;
            curve.reset();
        }
        const double along = s - before;
        if (along <= dbEps || along >= lengths[i] - dbEps)
            continue;
        if (!curve) {
            curve.emplace(body.edges.at(edges[i]).edge);
            fromAlong = 0;
            fromParameter = curve->FirstParameter();
        }
        GCPnts_AbscissaPoint point(*curve, along - fromAlong, fromParameter);
        fromAlong = along;
        fromParameter = point.Parameter();
        points.emplace_back(edges[i], curve->Value(fromParameter));
    }
    return points;
}

// The edge numbers serve only to find the shells; within a shell the splitter itself finds which
// edges the points lie on.
bool divideEdges(Model& model, int body, const std::vector<std::pair<int, gp_Pnt>>& points)
{
    // The shells holding the edges, by number, each divided with its own points.
    std::map<int, std::vector<gp_Pnt>> byShell;
    {
        const Body& b = *model.content.bodies[body - 1];
        // Edge numbers start at 1, the index at 0.
        for (const auto& [edge, point] : points)
            byShell[b.index().edgeShell[edge - 1]].push_back(point);
    }
    try {
        for (const auto& [number, at] : byShell) {
            // Shells are grouped by number and their position looked up on each pass, because
            // placing one shell's results changes the body the next pass works on.
            const int position = model.content.bodies[body - 1]->shellPosition(number);
            const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
            TopTools_ListOfShape arguments, tools;
            arguments.Append(shell);
            for (const gp_Pnt& p : at)
                tools.Append(BRepBuilderAPI_MakeVertex(p).Vertex());
            BRepAlgoAPI_Splitter splitter;
            splitter.SetArguments(arguments);
            splitter.SetTools(tools);
            splitter.Build();
            if (!splitter.IsDone() || splitter.HasErrors()) {
                raiseError(kErrGeometry);
                return false;
            }
            // The faces are the same faces with more vertices on their wires: the pieces of the divided edges are
            // checked on their own, which costs what they are, not what the faces round them hold.
            std::vector<TopoDS_Shape> pieces;
            for (TopExp_Explorer e(shell, TopAbs_EDGE); e.More(); e.Next())
                for (const TopoDS_Shape& piece : splitter.Modified(e.Current()))
                    pieces.push_back(piece);
            if (!validShapes(pieces))
                return false;
            if (placeResults(model, body, {position}, shellsOf(splitter.Shape()), splitter.History()).empty())
                return false;
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
    return true;
}

}  // namespace kit

using namespace kit;

namespace {

// The new vertex dividing the edge at parameter t of (0, 1), measured from the given end (its start when 0);
// 0 with 2599 when t falls on an end.
int divideAtParameter(int body, int edge, int fromVertex, double t)
{
    // The point is found from the curve's parameter range, not by length, so 0.5 need not be
    // halfway along a curved edge.
    const BodyInModel found = currentModelBody(body);
    const EdgeEntry* entry = found ? liveEntry(found.body->edges, edge) : nullptr;
    if (!entry)
        return 0;
    if (fromVertex > 0) {
        const VertexEntry* from = liveEntry(found.body->vertices, fromVertex);
        if (!from)
            return 0;
        // The curve runs from the first vertex to the last, so a t measured from the last is
        // turned round: 0.25 from that end is 0.75 on the curve.
        if (TopExp::LastVertex(entry->edge).IsSame(from->vertex))
            t = 1.0 - t;
    }
    BRepAdaptor_Curve curve(entry->edge);
    const gp_Pnt p = curve.Value(curve.FirstParameter() + t * (curve.LastParameter() - curve.FirstParameter()));
    // The distances are tested too, as a t just inside the range can still land on an end vertex
    // on a short edge.
    if (!(t > 0.0 && t < 1.0) || p.Distance(curve.Value(curve.FirstParameter())) <= dbEps ||
        p.Distance(curve.Value(curve.LastParameter())) <= dbEps) {
        raiseError(kErrDivideParameter);
        return 0;
    }
    if (!divideEdges(*found.model, body, {{edge, p}}))
        return 0;
    // The one vertex added by the division is read back as the highest number in the body.
    return found.model->content.bodies[body - 1]->vertices.highest();
}

// The wire edge given a fresh vertex at its start (or end), the wire falling apart there; the fresh vertex, 0 on
// failure.
int separateEdgeEnd(int bodyNumber, int edge, bool atStart)
{
    const BodyInModel found = currentModelBody(bodyNumber);
    const EdgeEntry* entry = found ? liveEntry(found.body->edges, edge) : nullptr;
    if (!entry)
        return 0;
    const TopoDS_Vertex end = atStart ? TopExp::FirstVertex(entry->edge) : TopExp::LastVertex(entry->edge);
    std::vector<TopoDS_Shape> shapes = shellShapes(*found.body);
    std::size_t position = 0;
    auto holdsEdge = [&](const TopoDS_Shape& shape) {
        for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
            if (e.Current().IsSame(entry->edge))
                return true;
        return false;
    };
    while (position < shapes.size() && !holdsEdge(shapes[position]))
        ++position;
    // The position is compared first, since with no shape holding the edge there is none to ask
    // for its type.
    if (position == shapes.size() || shapes[position].ShapeType() != TopAbs_WIRE ||
        TopExp::FirstVertex(entry->edge).IsSame(TopExp::LastVertex(entry->edge))) {
        raiseError(kErrWrongKind);  // only an edge of a wire, not closed on itself, comes loose
        return 0;
    }
    const std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(shapes[position]));
    const auto at =
        std::find_if(chain.begin(), chain.end(), [&](const TopoDS_Edge& e) { return e.IsSame(entry->edge); });
    // Start and end above follow the edge's own direction, but the chain may run through the edge
    // backwards. This asks whether the chain comes into the edge at the loosened end, which
    // decides the side of the edge on which the wire parts.
    const bool entering = TopExp::FirstVertex(*at, true).IsSame(end);
    const bool closed =
        chain.size() > 1 && TopExp::FirstVertex(chain.front(), true).IsSame(TopExp::LastVertex(chain.back(), true));

    const TopoDS_Vertex fresh = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(end));
    BRepTools_ReShape reshape;
    reshape.Replace(end.Oriented(TopAbs_FORWARD), fresh.Oriented(TopAbs_FORWARD));
    // Applied to this edge alone, so its neighbours keep the old vertex and the two vertices lie
    // at the same place without being joined.
    const TopoDS_Edge loose = TopoDS::Edge(reshape.Apply(*at));
    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(*at, loose);

    std::vector<TopoDS_Edge> before(chain.begin(), at), after(at + 1, chain.end());
    // In an open chain a, b, c with b loosened where the chain enters it, the pieces are a and b,
    // c; where it leaves, they are a, b and c.
    if (entering)
        after.insert(after.begin(), loose);
    else
        before.push_back(loose);
    std::vector<std::vector<TopoDS_Edge>> pieces;
    // A closed chain parted at one vertex stays in one piece, now open. It is put together to
    // begin and end at the gap: loosening b on entry gives b, c, a.
    if (closed) {
        after.insert(after.end(), before.begin(), before.end());
        pieces.push_back(after);
    } else {
        pieces = {before, after};
    }
    shapes.erase(shapes.begin() + long(position));
    // Inserted last first at the same position, which leaves the pieces in chain order where the
    // old wire stood. A piece is empty when the loosened end was already a free end of the wire,
    // and is left out.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        if (!piece->empty())
            shapes.insert(shapes.begin() + long(position), wireOf(*piece));
    replaceShells(*found.model, bodyNumber, shapes, history);
    if (dbErrPending())
        return 0;
    return found.model->content.bodies[bodyNumber - 1]->vertexOf(fresh);
}

}  // namespace

extern "C" {

// With n equal to 1 there are no points, and the edge is left alone without an error.
void gmDivEdge(int body, int edge, int n)
try {
    const BodyInModel found = currentModelBody(body);
    if (!found || !liveEntry(found.body->edges, edge))
        return;
    const auto points = chainDivisions(*found.body, {edge}, 0, n);
    if (points && !points->empty())
        divideEdges(*found.model, body, *points);
} catch (...) {
    kit::failed();
}

// No body is given, so the face is sought in the current one. The result is a list of the body,
// the inner face and a closing 0, allocated with db_Malloc and handed to the caller; null on
// failure.
int* gmDivFace(int face, double d)
try {
    const Model* current = currentModel();
    const int body = current ? liveCurrentBody(*current) : 0;
    const BodyInModel found = body ? currentModelBody(body) : BodyInModel{};
    if (!found)
        return nullptr;
    // At distance 0 the face stays whole: it is its own inner face.
    if (std::abs(d) <= dbEps && !liveFace(*found.body, face))
        return nullptr;
    const int made = std::abs(d) <= dbEps ? face : divideFaceAtOffset(*found.model, body, face, d);
    if (!made)
        return nullptr;
    int* list = static_cast<int*>(db_Malloc(3 * sizeof(int)));
    if (list) {
        list[0] = body;
        list[1] = made;
        list[2] = 0;
    }
    return list;
} catch (...) {
    return kit::failed(static_cast<int*>(nullptr));
}

void gmDivFace2Vert(int body, int face, int v1, int v2)
try {
    const BodyInModel found = currentModelBody(body);
    if (found)
        divideFaceBetween(*found.model, body, {face}, v1, v2);
} catch (...) {
    kit::failed();
}

void moMakeVertex(int body, int edge, double t, int* v)
try {
    clearOut(v);
    const int made = divideAtParameter(body, edge, 0, t);
    if (made && v)
        *v = made;
} catch (...) {
    kit::failed();
}

int gmDivEdgeParam(int body, int edge, int vertex, double t)
try {
    return divideAtParameter(body, edge, vertex, t);
} catch (...) {
    return kit::failed(0);
}

// Where the edge is divided, the new vertex and new edge are both given; at an end only the vertex
// is, and newEdge stays cleared.
void prMve(int body, int* newVertex, int* newEdge, int* edge, double* t)
try {
    clearOut(newVertex);
    clearOut(newEdge);
    if (!given(edge, t))
        return;
    // Only exactly 0 or 1 loosens an end; a value merely close to one goes on to the division
    // below, which refuses a point that falls on a vertex.
    if (*t == 0.0 || *t == 1.0) {
        // At an end the edge takes a fresh vertex there and leaves its neighbours; no piece is made.
        const int fresh = separateEdgeEnd(body, *edge, *t == 0.0);
        if (fresh && newVertex)
            *newVertex = fresh;
        return;
    }
    const int made = divideAtParameter(body, *edge, 0, *t);
    if (!made)
        return;
    if (newVertex)
        *newVertex = made;
    if (newEdge)
        *newEdge = currentModel()->content.bodies[body - 1]->edges.highest();
} catch (...) {
    kit::failed();
}

}  // extern "C"
