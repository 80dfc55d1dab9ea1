/*
 * Moves faces, edges or a vertex of one body by a vector, first turning their numbers into shapes
 * and finding the shell that holds them. The plain moves only say where vertices go: they fill a
 * ShellChanges with new points, and rebuildBodyShell derives the edges and faces from it. Face
 * moves have two other routes, an offset whose history is assembled here and a lift handed to the
 * kit's own calls. Failure comes back as false.
 */
#include "operations/edits/Moves.h"

#include <BRepOffset_MakeOffset.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitCurves.h"
#include "KitEdits.h"
#include "KitError.h"
#include "KitFeatures.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/edits/Rebuild.h"

namespace kit {

namespace {

// The position of the one shell holding every element; -1 with the error when they lie in several or none.
template <class Holder>
int oneShell(const Body& body, const std::vector<int>& numbers, Holder holder, int error)
{
    // Stays negative until the first element sets it. With positions 0, 0, 1 the third element
    // differs and raises the caller's error; a negative position raises kErrNoEntity instead.
    int position = -1;
    for (int n : numbers) {
        const int p = holder(n);
        if (p < 0 || (position >= 0 && p != position)) {
            raiseError(p < 0 ? kErrNoEntity : error);
            return -1;
        }
        position = p;
    }
    return position;
}

// Moves every vertex of the shapes by v.
void moveVerticesOf(const std::vector<TopoDS_Shape>& shapes, const gp_Vec& v, ShellChanges& changes)
{
    // A vertex shared by several shapes is met more than once but bound only once, its target
    // always taken from the original point, so it moves by v and not by a multiple of it.
    for (const TopoDS_Shape& shape : shapes)
        for (TopExp_Explorer e(shape, TopAbs_VERTEX); e.More(); e.Next())
            if (!changes.vertices.IsBound(e.Current()))
                changes.vertices.Bind(e.Current(), BRep_Tool::Pnt(TopoDS::Vertex(e.Current())).Translated(v));
}

// Each face offset along its normal by v's part along it (BRepOffset_MakeOffset::SetOffsetOnFace).
bool offsetFaces(Model& model, int body, int position, const std::vector<TopoDS_Face>& faces, const gp_Vec& v)
{
    const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
    try {
        BRepOffset_MakeOffset offset;
        // The general offset is 0, so faces not named below stay on their surfaces;
        // GeomAbs_Intersection extends neighbours until they meet rather than rounding the gap.
        offset.Initialize(shell, 0.0, dbEps, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Intersection);
        // With v = (3, 0, 4) and a unit normal (0, 0, 1) the face is offset by 4; a v lying in the
        // face's plane gives 0.
        for (const TopoDS_Face& face : faces)
            offset.SetOffsetOnFace(face, v.Dot(faceNormal(face)));
        offset.MakeOffsetShape();
        if (!offset.IsDone()) {
            raiseError(kErrWallGeometry);
            return false;
        }
        // The offset's own record of images is rewritten as a BRepTools_History, the form
        // replaceWithResults takes.
        Handle(BRepTools_History) history = new BRepTools_History;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
            // The indexed map lists an edge or vertex once however many faces share it.
            TopTools_IndexedMapOfShape parts;
            TopExp::MapShapes(shell, kind, parts);
            for (int i = 1; i <= parts.Extent(); ++i) {
                if (offset.IsDeleted(parts(i))) {
                    history->Remove(parts(i));
                    continue;
                }
                // The offset names a face's image as generated, an edge's or vertex's as modified.
                for (const TopTools_ListOfShape* images : {&offset.Modified(parts(i)), &offset.Generated(parts(i))})
                    for (const TopoDS_Shape& image : *images)
                        if (image.ShapeType() == kind && !image.IsSame(parts(i)))
                            history->AddModified(parts(i), image);
            }
        }
        // An empty result from replaceWithResults means failure.
        return !replaceWithResults(model, body, {position}, shellsOf(offset.Shape()), history, {}, kErrWallGeometry)
                    .empty();
    } catch (const Standard_Failure&) {
        raiseError(kErrWallGeometry);
        return false;
    }
}

}  // namespace

bool moveFaces(Model& model, int body, const std::vector<int>& loops, const gp_Vec& v, int mode)
{
    const Body& b = *model.content.bodies[body - 1];
    std::vector<TopoDS_Face> faces;
    for (int loop : loops) {
        const LoopEntry* face = liveFace(b, loop);
        if (!face)
            return false;
        faces.push_back(face->face);
    }
    const int position = oneShell(b, loops, [&](int loop) { return b.shellOfLoop(loop); }, kErrMoveFaceSetBoundary);
    if (position < 0)
        return false;
    // Tested ahead of the mode, so a vector no longer than dbEps is refused for offset and lift
    // too.
    if (v.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    if (mode == 1)
        return offsetFaces(model, body, position, faces, v);
    if (mode == 2) {
        double move[3];
        outputVector(v, move);
        // FaceSet points at writable numbers, so it gets a copy that outlives the call, not the
        // caller's const list.
        std::vector<int> set = loops;
        FaceSet fs{body, static_cast<int>(set.size()), set.data()};
        if (set.size() == 1)
            moLiftFace(body, set.front(), move);
        else
            moLiftFcset(&fs, move);
        // The outcome of a lift is read from the error state.
        return !errorPending();
    }
    // rebuildShell would accept a bare wire, but moving a face needs faces around it, so the wire
    // is turned away here.
    if (b.shells[position].shape.ShapeType() == TopAbs_WIRE) {
        raiseError(kErrMoveFaceOpen);
        return false;
    }
    ShellChanges changes;
    changes.follow = Follow::Stretch;
    changes.zeroEdgeError = kErrMoveFaceZeroEdge;
    // Edges with both ends in the set are translated whole; those with one end in it are
    // stretched, or redrawn straight if they were lines.
    moveVerticesOf({faces.begin(), faces.end()}, v, changes);
    return rebuildBodyShell(model, body, position, changes);
}

bool moveVertex(Model& model, int body, int vertex, const gp_Vec& v, int mode)
{
    const Body& b = *model.content.bodies[body - 1];
    const VertexEntry* entry = liveEntry(b.vertices, vertex);
    if (!entry)
        return false;
    // Numbers start at 1 and the index at 0; the index gives a shell number, which shellPosition
    // turns into a place in the body's list.
    const int position = b.shellPosition(b.index().vertexShell[vertex - 1]);
    ShellChanges changes;
    // The mode is cast by value, so it has to be one of the numbers Follow defines.
    changes.follow = static_cast<Follow>(mode);
    changes.zeroEdgeError = kErrMoveVertexZeroEdge;
    changes.vertices.Bind(entry->vertex, BRep_Tool::Pnt(entry->vertex).Translated(v));
    return rebuildBodyShell(model, body, position, changes);
}

bool moveEdges(Model& model, int body, const std::vector<int>& edges, const gp_Vec& v, int mode)
{
    const Body& b = *model.content.bodies[body - 1];
    std::vector<TopoDS_Shape> shapes;
    for (int edge : edges) {
        const EdgeEntry* entry = liveEntry(b.edges, edge);
        if (!entry)
            return false;
        shapes.push_back(entry->edge);
    }
    const int position = oneShell(b, edges, [&](int e) { return b.shellPosition(b.index().edgeShell[e - 1]); },
                                  kErrMoveEdgeChain);
    if (position < 0)
        return false;
    ShellChanges changes;
    changes.follow = static_cast<Follow>(mode);
    changes.zeroEdgeError = kErrMoveEdgeZeroEdge;
    // The moved edges keep their form whatever the mode, since both their ends shift by the same
    // v; the mode matters for edges with just one end moved.
    moveVerticesOf(shapes, v, changes);
    return rebuildBodyShell(model, body, position, changes);
}

}  // namespace kit

using namespace kit;

extern "C" {

void prTv(int body, int vertex, double v[3])
try {
    if (!given(v))
        return;
    const BodyInModel found = currentModelBody(body);
    // Mode 0 redraws the edges at the vertex as straight lines, curved ones included. The returned
    // bool is dropped because this entry point returns nothing.
    if (found)
        moveVertex(*found.model, body, vertex, inputVector(v), 0);
} catch (...) {
    // Exceptions stop here and do not cross the C interface.
    kit::failed();
}

}  // extern "C"
