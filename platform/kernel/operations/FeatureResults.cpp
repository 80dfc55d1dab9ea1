/*
 * Checks the shapes an operation made, puts them among a body's shells, and turns callers' numbers
 * and coordinates into faces, edges, normals and planes. replaceWithResults runs validShapes first
 * and calls placeResults only when it passes; placeResults builds the new list of shells and
 * leaves the numbering to replaceShells. changedSolidValid is the narrower check, for results that
 * share faces with the solid they came from. It reports by its return value alone, while
 * validShapes, inputPlane and chainOfPairs also raise an error.
 */
#include "FeatureResults.h"

#include <algorithm>

#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_ListIteratorOfListOfStatus.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Vertex.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "Numbering.h"
#include "ShellShapes.h"

namespace kit {

// An empty list passes, as no entry is left at 0. The flags are chars because the entries of a
// std::vector<bool> share bytes, and threads writing neighbouring entries would then race.
bool validShapes(const std::vector<TopoDS_Shape>& shapes, int error)
{
    // Each shape is checked on its own thread: the checks only read the shapes, shared parts included.
    std::vector<char> valid(shapes.size(), 0);
    // The last argument keeps the loop on the calling thread when there are fewer than two shapes
    // to share out.
    OSD_Parallel::For(
        0, int(shapes.size()),
        [&](int i) {
            try {
                valid[size_t(i)] = !shapes[size_t(i)].IsNull() && BRepCheck_Analyzer(shapes[size_t(i)]).IsValid();
            } catch (const Standard_Failure&) {
                // A shape whose check throws counts as invalid. Catching inside the task keeps the
                // exception from leaving a worker thread and lets the other shapes finish.
                valid[size_t(i)] = 0;
            }
        },
        shapes.size() < 2);
    // The error is raised here, after the threads have joined, so it comes once from the calling
    // thread however many shapes failed.
    if (std::find(valid.begin(), valid.end(), 0) != valid.end()) {
        raiseError(error);
        return false;
    }
    return true;
}

namespace {

// BRepCheck puts BRepCheck_NoError in the list of a sound shape, so each entry is compared and the
// list is not expected to be empty.
bool clean(const BRepCheck_ListOfStatus& statuses)
{
    for (BRepCheck_ListIteratorOfListOfStatus status(statuses); status.More(); status.Next())
        if (status.Value() != BRepCheck_NoError)
            return false;
    return true;
}

// The face's edges on it and their vertices on them, then its wires (whose checks need each edge's curve on the
// face).
bool changedFaceValid(const TopoDS_Face& face)
{
    // The map ignores orientation, so a seam edge, which a face holds once in each direction, is
    // checked once.
    TopTools_MapOfShape seen;
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
        if (!seen.Add(it.Current()))
            continue;
        const TopoDS_Edge& shape = TopoDS::Edge(it.Current());
        BRepCheck_Edge edge(shape);
        // Set before InContext, which reads this switch when it compares the edge's curve on the
        // face with its curve in space.
        edge.GeometricControls(Standard_True);
        edge.InContext(face);
        if (!clean(edge.Status()) || !clean(edge.StatusOnShape(face)))
            return false;
        for (TopoDS_Iterator end(shape); end.More(); end.Next()) {
            BRepCheck_Vertex vertex(TopoDS::Vertex(end.Value()));
            vertex.InContext(shape);
            if (!clean(vertex.Status()) || !clean(vertex.StatusOnShape(shape)))
                return false;
        }
    }
    int wires = 0;
    for (TopoDS_Iterator it(face); it.More(); it.Next()) {
        // Only wires are accepted directly beneath the face; a vertex or edge placed straight into
        // it fails the check.
        if (it.Value().ShapeType() != TopAbs_WIRE)
            return false;
        ++wires;
        // Closed in space and on the face, connected, oriented on it and not crossing itself.
        BRepCheck_Wire wire(TopoDS::Wire(it.Value()));
        wire.InContext(face);
        if (!clean(wire.Status()) || !clean(wire.StatusOnShape(face)))
            return false;
    }
    // A single wire has no other to cross or to lie inside, so the comparison of wires is skipped
    // for it. ClassifyWires is reached only when IntersectWires finds no crossing.
    if (wires > 1) {
        BRepCheck_Face check(face);
        if (!clean(check.Status()) || check.IntersectWires() != BRepCheck_NoError ||
            check.ClassifyWires() != BRepCheck_NoError)
            return false;
    }
    return true;
}

}  // namespace

// Kept faces are recognised by identity, whatever their orientation, so the time spent follows the
// size of the change. For a box drilled through from top to bottom whose four sides are still the
// same faces, only three of the seven faces are checked: the trimmed top and bottom and the wall
// of the hole.
bool changedSolidValid(const TopoDS_Shape& solid, const TopoDS_Shape& result)
{
    try {
        TopTools_MapOfShape solidFaces;
        for (TopExp_Explorer it(solid, TopAbs_FACE); it.More(); it.Next())
            solidFaces.Add(it.Current());
        for (TopExp_Explorer it(result, TopAbs_FACE); it.More(); it.Next())
            if (!solidFaces.Contains(it.Current()) && !changedFaceValid(TopoDS::Face(it.Current())))
                return false;
        // Every shell is checked, even where its faces were kept, because being closed depends on
        // how all its faces meet.
        for (TopExp_Explorer it(result, TopAbs_SHELL); it.More(); it.Next()) {
            BRepCheck_Shell check(TopoDS::Shell(it.Current()));
            if (check.Closed() != BRepCheck_NoError || check.Orientation() != BRepCheck_NoError)
                return false;
        }
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

std::vector<int> replaceWithResults(Model& model, int bodyNumber, const std::set<int>& positions,
                                    const std::vector<TopoDS_Shape>& results, const Handle(BRepTools_History)& history,
                                    const std::vector<const Body*>& sources, int error)
{
    if (!validShapes(results, error))
        return {};
    return placeResults(model, bodyNumber, positions, results, history, sources);
}

// Positions count from 0, body numbers from 1. With five shells, positions {1, 3} and two results,
// the kept shapes are s0, s2, s4 and at becomes 1, so the list is s0, r0, r1, s2, s4 and the
// numbers at indexes 1 and 2 are returned.
std::vector<int> placeResults(Model& model, int bodyNumber, const std::set<int>& positions,
                              const std::vector<TopoDS_Shape>& results, const Handle(BRepTools_History)& history,
                              const std::vector<const Body*>& sources)
{
    const Body& body = *model.content.bodies[bodyNumber - 1];
    std::vector<TopoDS_Shape> shapes;
    size_t at = body.shells.size();
    for (size_t p = 0; p < body.shells.size(); ++p) {
        if (positions.count(static_cast<int>(p))) {
            // The count of shapes kept so far is the place of the replaced shell in the new list;
            // the minimum holds on to the first one.
            at = std::min(at, shapes.size());
            continue;
        }
        shapes.push_back(body.shells[p].shape);
    }
    at = std::min(at, shapes.size());
    shapes.insert(shapes.begin() + static_cast<std::ptrdiff_t>(at), results.begin(), results.end());
    const std::vector<int> numbers = replaceShells(model, bodyNumber, shapes, history, sources);
    // This slice relies on replaceShells returning one number for each shape, in the order of the
    // list.
    return std::vector<int>(numbers.begin() + static_cast<std::ptrdiff_t>(at),
                            numbers.begin() + static_cast<std::ptrdiff_t>(at + results.size()));
}

gp_Vec leavingDirection(const TopoDS_Face& face, const gp_Pnt& p, const gp_Vec& faceTangent)
{
    if (face.IsNull() || faceTangent.Magnitude() <= 1e-12)
        return gp_Vec();
    // The projection finds the surface parameters nearest to p, which the normal is evaluated at.
    GeomAPI_ProjectPointOnSurf project(p, BRep_Tool::Surface(face));
    if (!project.NbPoints())
        return gp_Vec();
    double u = 0, v = 0;
    project.LowerDistanceParameters(u, v);
    // With the normal along +z and the tangent along +x, the face lies on the +y side and the
    // product is -y, which points away from it. A null normal gives a zero product and so a null
    // vector.
    const gp_Vec across = faceTangent.Crossed(faceNormalAt(face, u, v));
    return across.Magnitude() > 1e-12 ? across.Normalized() : gp_Vec();
}

bool inputPlane(const double plane[9], gp_Pln& out)
{
    if (!given(plane))
        return false;
    // The length is tested before gp_Dir is built, since gp_Dir throws on a zero vector.
    const gp_Vec normal = inputVector(plane + 3);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    out = gp_Pln(inputPoint(plane), gp_Dir(normal));
    return true;
}

// A null entry skips the test of its kind, so the error from liveEntry is not followed by a second
// one.
const LoopEntry* liveFace(const Body& body, int loop)
{
    const LoopEntry* entry = liveEntry(body.loops, loop);
    if (entry && !entry->isFace()) {
        raiseError(kErrWrongKind);
        return nullptr;
    }
    return entry;
}

gp_Vec faceNormalAt(const TopoDS_Face& face, double u, double v)
{
    BRepLProp_SLProps props(BRepAdaptor_Surface(face), u, v, 1, 1e-9);
    if (!props.IsNormalDefined())
        return gp_Vec();
    gp_Vec normal(props.Normal());
    // The surface's own normal takes no account of how the face uses the surface, so a reversed
    // face needs it turned over.
    if (face.Orientation() == TopAbs_REVERSED)
        normal.Reverse();
    return normal;
}

// The middle of the range may lie in a hole of the face; the normal is then that of the underlying
// surface at that point.
gp_Vec faceNormal(const TopoDS_Face& face)
{
    BRepAdaptor_Surface surface(face);
    return faceNormalAt(face, 0.5 * (surface.FirstUParameter() + surface.LastUParameter()),
                        0.5 * (surface.FirstVParameter() + surface.LastVParameter()));
}

// Each pair is the edge number, then the number of the vertex where the chain enters it. A count
// of 0 gives an empty list without raising an error.
std::vector<TopoDS_Edge> chainOfPairs(const Body& body, const int* pairs, int count)
{
    std::vector<TopoDS_Edge> edges;
    std::vector<int> entries;
    for (int i = 0; i < count; ++i) {
        const EdgeEntry* edge = liveEntry(body.edges, pairs[2 * i]);
        if (!edge)
            return {};
        edges.push_back(edge->edge);
        entries.push_back(pairs[2 * i + 1]);
    }
    // An edge runs forward when the chain enters it at its first vertex, or when it leaves it at a vertex the next
    // edge holds.
    for (size_t i = 0; i < edges.size(); ++i) {
        TopoDS_Vertex first, last;
        TopExp::Vertices(edges[i], first, last);
        bool forward = true;
        if (const VertexEntry* entry = entries[i] ? body.vertices.find(entries[i]) : nullptr) {
            forward = entry->vertex.IsSame(first);
            if (!forward && !entry->vertex.IsSame(last)) {
                raiseError(kErrOutOfRange);
                return {};
            }
        } else if (i + 1 < edges.size()) {
            TopoDS_Vertex a, b;
            TopExp::Vertices(edges[i + 1], a, b);
            forward = last.IsSame(a) || last.IsSame(b);
        } else if (i > 0) {
            // The last edge has no successor, so it is compared with the end of the one before,
            // already oriented. For edges A-B and C-B with vertices 0 and 0, the first stays
            // forward because the second holds B; the second starts at C, not B, and is reversed
            // to run from B to C.
            forward = first.IsSame(TopExp::LastVertex(edges[i - 1], Standard_True));
        }
        if (!forward)
            edges[i].Reverse();
    }
    // Only neighbouring edges are compared, so an open chain passes; whether the last edge returns
    // to the start is not tested here.
    for (size_t i = 1; i < edges.size(); ++i)
        if (!TopExp::LastVertex(edges[i - 1], Standard_True).IsSame(TopExp::FirstVertex(edges[i], Standard_True))) {
            raiseError(kErrOutOfRange);
            return {};
        }
    return edges;
}

}  // namespace kit
