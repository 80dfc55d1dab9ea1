// Planar edge networks: a curve laid on a plane merged with the body's edges there into faces (moMakePlNEdge),
// dangling wire edges removed (ftDelStick) and degenerate loops removed (moDelDeLoop).
//
// The network of a plane is every edge of the body's wires and sheets lying in it. The curve's edge joins it through
// the general fuse, so edges meet at their ends and crossings; every closed region the network bounds becomes a
// face (regions sharing edges one sheet), and the edges bounding no region stay as wires of one edge each.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <BOPAlgo_Tools.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "KitModel.h"
#include "Lookup.h"
#include "ModelCurves.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

namespace kit {

namespace {

// Decides by nine points at equal parameter steps, both ends included: a range of 0 to 4 is tested
// at 0, 0.5, 1 and so on up to 4. The inner points matter, since an arc whose two ends lie on the
// plane can still bulge out of it. One point farther than dbEps is enough to refuse the edge.
bool edgeInPlane(const TopoDS_Edge& edge, const gp_Pln& plane)
{
    const BRepAdaptor_Curve curve(edge);
    for (int i = 0; i <= 8; ++i) {
        const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8.0;
        if (plane.Distance(curve.Value(t)) > dbEps)
            return false;
    }
    return true;
}

// A shell belongs to the plane as a whole or not at all: one edge outside it keeps the entire
// shell out of the network. Solids are turned down first, whatever their edges do.
bool shellInPlane(const TopoDS_Shape& shell, const gp_Pln& plane)
{
    if (shell.ShapeType() == TopAbs_SOLID)
        return false;
    for (TopExp_Explorer e(shell, TopAbs_EDGE); e.More(); e.Next())
        if (!edgeInPlane(TopoDS::Edge(e.Current()), plane))
            return false;
    return true;
}

// The edges with a free end removed one after another until none is left: what remains closes regions.
std::vector<TopoDS_Edge> withoutDanglingEdges(std::vector<TopoDS_Edge> edges, const TopTools_IndexedMapOfShape& fixed)
{
    // One pass isn't enough, because dropping an edge can free the end of its neighbour. Take a
    // triangle a-b-c with a tail c-d-e: the first pass drops d-e, as e has degree 1; the second
    // drops c-d, as d is now down to 1; the third finds c at 2, removes nothing and ends the loop.
    for (bool removed = true; removed;) {
        removed = false;
        // The degree is keyed by the vertex's underlying shape, so orientation doesn't matter but
        // identity does: two separate vertices at the same point count apart. Edges must therefore
        // share their vertices before they come here. The counts are made afresh in each pass and
        // don't change while its edges are sorted out.
        std::map<const TopoDS_TShape*, int> degree;
        auto count = [&](const TopoDS_Shape& edge) {
            for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next())
                ++degree[v.Current().TShape().get()];
        };
        for (const TopoDS_Edge& edge : edges)
            count(edge);
        // Fixed edges hold up the vertices they use but are never candidates for removal
        // themselves. An edge ending on a vertex of theirs thus isn't free at that end.
        for (int i = 1; i <= fixed.Extent(); ++i)
            count(fixed(i));
        std::vector<TopoDS_Edge> kept;
        for (const TopoDS_Edge& edge : edges) {
            TopoDS_Vertex first, last;
            TopExp::Vertices(edge, first, last);
            // An edge that starts and ends at one vertex, such as a full circle, bounds a region
            // by itself and is kept whatever else meets it.
            const bool closed = first.IsSame(last);
            if (!closed && (degree[first.TShape().get()] < 2 || degree[last.TShape().get()] < 2)) {
                removed = true;
                continue;
            }
            kept.push_back(edge);
        }
        edges.swap(kept);
    }
    return edges;
}

// The faces into which the edges part the plane: a face larger than their box divided by them, without the pieces
// that reach its border. Faces see the plane's normal.
std::vector<TopoDS_Face> closedRegions(const std::vector<TopoDS_Edge>& edges, const gp_Pln& plane)
{
    // Nothing is left here when every edge was dangling. A void box has no corners to take, so
    // this must come before the box is used.
    if (edges.empty())
        return {};
    Bnd_Box box;
    for (const TopoDS_Edge& edge : edges)
        BRepBndLib::Add(edge, box);
    // Half the side of the square sheet. The edges reach at most half the box's diagonal from its
    // centre, so the full diagonal keeps them clear of the border, and the added 1 leaves a margin
    // for tiny networks. A flat 3 by 4 box has a diagonal of about 5, giving a half side of 6
    // while the edges stay within about 2.5 of the centre.
    const double size = std::sqrt(box.SquareExtent()) + 1.0;
    double u = 0.0, v = 0.0;
    const gp_Pnt centre((box.CornerMin().XYZ() + box.CornerMax().XYZ()) * 0.5);
    ElSLib::Parameters(plane, centre, u, v);
    const TopoDS_Face sheet = BRepBuilderAPI_MakeFace(plane, u - size, u + size, v - size, v + size).Face();
    // The sheet's four border edges are noted before the fuse, since they are what later tells the
    // outer piece from the closed regions.
    TopTools_IndexedMapOfShape border;
    TopExp::MapShapes(sheet, TopAbs_EDGE, border);

    BRepAlgoAPI_BuilderAlgo fuse;
    TopTools_ListOfShape arguments;
    arguments.Append(sheet);
    for (const TopoDS_Edge& edge : edges)
        arguments.Append(edge);
    fuse.SetArguments(arguments);
    fuse.SetRunParallel(Standard_False);
    fuse.Build();
    if (!fuse.IsDone() || fuse.HasErrors())
        return {};
    TopTools_IndexedMapOfShape borderImages;
    for (int i = 1; i <= border.Extent(); ++i) {
        const TopTools_ListOfShape& images = fuse.Modified(border(i));
        // The fuse lists no image for an edge it left as it was, so the edge itself stands in the
        // result and must be recorded in that case.
        if (images.IsEmpty())
            borderImages.Add(border(i));
        for (const TopoDS_Shape& image : images)
            borderImages.Add(image);
    }
    std::vector<TopoDS_Face> regions;
    for (TopExp_Explorer f(fuse.Shape(), TopAbs_FACE); f.More(); f.Next()) {
        bool outside = false;
        // The piece surrounding the network still carries border edges, while a region closed off
        // by the network has none. For a square inside a larger square, two faces remain: the
        // inner square and the ring around it.
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More() && !outside; e.Next())
            outside = borderImages.Contains(e.Current());
        if (!outside)
            regions.push_back(TopoDS::Face(f.Current()));
    }
    return regions;
}

// The faces as sheets of faces sharing edges.
std::vector<TopoDS_Shape> sheetsOf(const std::vector<TopoDS_Face>& faces)
{
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const TopoDS_Face& face : faces)
        builder.Add(all, face);
    return shellsOf(all);
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

// The second and third arguments are not read. A null edges is accepted: the body is changed all
// the same and only the report of the new edge numbers is left out.
void moMakePlNEdge(int body, int, int, dbCurve* c, double plane[9], int** edges)
try {
    clearOut(edges);
    if (!given(c, plane))
        return;
    const BodyInModel found = currentModelBody(body);
    gp_Pln pln;
    ModelCurve curve;
    if (!found || !inputPlane(plane, pln) || !modelCurve(c, curve))
        return;
    BRepBuilderAPI_MakeEdge make(curve.curve, curve.first, curve.last);
    if (!make.IsDone()) {
        raiseError(kErrDegenerate);
        return;
    }
    const TopoDS_Edge added = make.Edge();
    // The curve itself must lie in the plane; it is not projected onto it.
    if (!edgeInPlane(added, pln)) {
        raiseError(kErrProfileNotPlanar);
        return;
    }
    // The network: the new edge and every edge of the shells lying in the plane, which it replaces.
    std::vector<TopoDS_Shape> untouched;
    // The map holds an edge shared by two faces once, so the fuse gets each edge as a single
    // argument.
    TopTools_IndexedMapOfShape network;
    network.Add(added);
    for (const Shell& shell : found.body->shells) {
        // Shells outside the plane pass through unchanged. From a sheet inside it only the edges
        // are taken: its faces are not carried over but formed again from the regions found below.
        if (!shellInPlane(shell.shape, pln)) {
            untouched.push_back(shell.shape);
            continue;
        }
        for (TopExp_Explorer e(shell.shape, TopAbs_EDGE); e.More(); e.Next())
            network.Add(e.Current());
    }
    // The general fuse wants two arguments at least: a lone edge is its own network.
    BRepAlgoAPI_BuilderAlgo fuse;
    TopoDS_Shape fused = added;
    if (network.Extent() > 1) {
        TopTools_ListOfShape arguments;
        for (int i = 1; i <= network.Extent(); ++i)
            arguments.Append(network(i));
        fuse.SetArguments(arguments);
        fuse.SetRunParallel(Standard_False);
        fuse.Build();
        if (!fuse.IsDone() || fuse.HasErrors()) {
            raiseError(kErrGeometry);
            return;
        }
        fused = fuse.Shape();
    }
    std::vector<TopoDS_Edge> pieces;
    for (TopExp_Explorer e(fused, TopAbs_EDGE); e.More(); e.Next())
        pieces.push_back(TopoDS::Edge(e.Current()));
    // Only edges that can close a region go into the division. A loose edge inside a region could
    // otherwise be embedded in that region's face and then fail to appear as a wire of its own.
    const std::vector<TopoDS_Face> regions = closedRegions(withoutDanglingEdges(pieces, {}), pln);
    // Faces see the plane's normal.
    std::vector<TopoDS_Face> faces;
    TopTools_IndexedMapOfShape bounding;
    for (TopoDS_Face face : regions) {
        // The loop variable is a copy of the face, so reversing it turns only the face that goes
        // into the sheets and leaves regions as it was.
        if (faceNormal(face).Dot(gp_Vec(pln.Axis().Direction())) < 0.0)
            face.Reverse();
        faces.push_back(face);
        TopExp::MapShapes(face, TopAbs_EDGE, bounding);
    }
    std::vector<TopoDS_Shape> shells = untouched;
    for (const TopoDS_Shape& sheet : sheetsOf(faces))
        shells.push_back(sheet);
    std::vector<TopoDS_Edge> wires;
    for (const TopoDS_Edge& piece : pieces) {
        bool onFace = false;
        // IsSame compares the edge's identity and not its geometry, and ignores orientation. A
        // piece is recognised as bounding only because the fuse in closedRegions carries over the
        // edges it doesn't split.
        for (int i = 1; i <= bounding.Extent() && !onFace; ++i)
            onFace = bounding(i).IsSame(piece);
        if (!onFace) {
            shells.push_back(wireOf({piece}));
            wires.push_back(piece);
        }
    }
    // Nothing has been written to the model up to here, so every earlier return leaves the body as
    // it was.
    if (!validShapes(shells))
        return;
    replaceShells(*found.model, body, shells, nullptr);
    if (edges) {
        // Body numbers start at 1, positions at 0. The body has to be read after replaceShells,
        // because the pieces get their numbers there.
        const Body& after = *found.model->content.bodies[body - 1];
        std::vector<int> numbers;
        // The curve's edge is reported by what became of it. If another edge crosses it in the
        // middle it has two images and two numbers are returned; if it stayed whole there is no
        // image and its own number is looked up. The fuse may be asked only when it was run, that
        // is, with more than one edge in the network.
        const TopTools_ListOfShape& images = network.Extent() > 1 ? fuse.Modified(added) : TopTools_ListOfShape();
        if (images.IsEmpty())
            numbers.push_back(after.edgeOf(added));
        for (const TopoDS_Shape& image : images)
            numbers.push_back(after.edgeOf(image));
        // A 0 stands for a piece the body has no number for; it is taken out so that the list
        // holds edge numbers only.
        numbers.erase(std::remove(numbers.begin(), numbers.end(), 0), numbers.end());
        *edges = kitArray(numbers, nullptr);
    }
} catch (...) {
    kit::failed();
}

// The edges of all wires are weighed together, so wires of separate shells support each other
// where they share a vertex. An open wire on its own disappears completely, while one whose two
// ends both sit on vertices of face edges stays. The second argument is not read.
void ftDelStick(int body, int)
try {
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    // Edges of faces hold their vertices too; wires lose edges with a free end until none has one.
    TopTools_IndexedMapOfShape faceEdges;
    std::vector<TopoDS_Edge> wireEdges;
    std::vector<TopoDS_Shape> shells;
    for (const Shell& shell : found.body->shells) {
        if (shell.shape.ShapeType() == TopAbs_WIRE) {
            for (TopExp_Explorer e(shell.shape, TopAbs_EDGE); e.More(); e.Next())
                wireEdges.push_back(TopoDS::Edge(e.Current()));
            continue;
        }
        // Sheets and solids alike add their edges as fixed support; none of their edges can be
        // removed.
        TopExp::MapShapes(shell.shape, TopAbs_EDGE, faceEdges);
    }
    const std::vector<TopoDS_Edge> kept = withoutDanglingEdges(wireEdges, faceEdges);
    // Edges are only ever taken away, so equal counts mean that nothing was dangling and the body
    // needn't be rebuilt.
    if (kept.size() == wireEdges.size())
        return;
    TopTools_IndexedMapOfShape keep;
    for (const TopoDS_Edge& edge : kept)
        keep.Add(edge);
    for (const Shell& shell : found.body->shells) {
        if (shell.shape.ShapeType() != TopAbs_WIRE) {
            shells.push_back(shell.shape);
            continue;
        }
        BRep_Builder builder;
        TopoDS_Compound rest;
        builder.MakeCompound(rest);
        int total = 0, left = 0;
        for (TopExp_Explorer e(shell.shape, TopAbs_EDGE); e.More(); e.Next(), ++total)
            if (keep.Contains(e.Current()))
                builder.Add(rest, e.Current()), ++left;
        // A wire that lost nothing is passed on as the same shape. One that lost every edge meets
        // neither condition and so drops out of the body.
        if (left == total) {
            shells.push_back(shell.shape);
        } else if (left > 0) {
            TopoDS_Shape wires;
            // The last argument says that the edges already share their vertices, so they are
            // joined as they are, without being intersected first.
            BOPAlgo_Tools::EdgesToWires(rest, wires, Standard_True);
            for (TopExp_Explorer w(wires, TopAbs_WIRE); w.More(); w.Next())
                shells.push_back(w.Current());
        }
    }
    replaceShells(*found.model, body, shells, nullptr);
} catch (...) {
    kit::failed();
}

// A loop of 0 means every loop of the body; any other number must be a live loop.
void moDelDeLoop(int body, int loop)
try {
    const BodyInModel found = currentModelBody(body);
    if (!found || (loop && !liveEntry(found.body->loops, loop)))
        return;
    // Degenerate: a face of no area, a wire of no length. Faces of solids stay: the solid needs them.
    std::set<int> positions;
    TopTools_IndexedMapOfShape dropped;
    const int highest = found.body->loops.highest();
    // One loop serves both cases: loop 5 runs from 5 to 5, loop 0 from 1 to the highest number.
    // Numbers no longer in use have no entry and are skipped.
    for (int n = loop ? loop : 1; n <= (loop ? loop : highest); ++n) {
        const LoopEntry* entry = found.body->loops.find(n);
        if (!entry)
            continue;
        const int position = found.body->shellOfLoop(n);
        const TopoDS_Shape& shell = found.body->shells[position].shape;
        const bool face = entry->isFace() && shell.ShapeType() != TopAbs_SOLID;
        // A wire loop that is the boundary of a sheet is not a wire of its own and can't be
        // deleted here.
        const bool wire = entry->cls == kWireLoop && !entry->boundary;
        if ((!face && !wire) || moChkDeLoop(body, n) != 1)
            continue;
        // Only faces need remembering one by one, because a sheet may keep its others. A
        // degenerate wire goes with its whole shell through its position.
        if (face)
            dropped.Add(entry->face);
        // The set holds a position once, so a sheet with several degenerate faces is rebuilt a
        // single time.
        positions.insert(position);
    }
    if (positions.empty())
        return;
    std::vector<TopoDS_Shape> results;
    for (int position : positions) {
        const TopoDS_Shape& shell = found.body->shells[position].shape;
        if (shell.ShapeType() == TopAbs_WIRE)
            continue;
        BRep_Builder builder;
        TopoDS_Compound rest;
        builder.MakeCompound(rest);
        for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
            if (!dropped.Contains(f.Current()))
                builder.Add(rest, f.Current());
        // Taking out a face can part a sheet, so the remaining faces may come back as more than
        // one shell.
        for (const TopoDS_Shape& piece : shellsOf(rest))
            results.push_back(piece);
    }
    // The affected shells are left out by position and their rebuilt remains added at the end;
    // wires have no remains to add.
    std::vector<TopoDS_Shape> shells = shellShapesWithout(*found.body, positions);
    shells.insert(shells.end(), results.begin(), results.end());
    replaceShells(*found.model, body, shells, nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
