// Sheets from closed wires and surfaces for loops: prKng, smAddSfLoop and the lamina words' work.
#include "operations/sheets/Sheets.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepFill_Filling.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "PlanarFaces.h"
#include "PolygonNormal.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "operations/gluing/Sewing.h"

namespace kit {

namespace {

bool closedWire(const LoopEntry& loop)
{
    return loop.cls == kWireLoop && !loop.boundary && !loop.open;
}

// The position of the sheet holding the loop when that sheet is one face, else -1.
int oneFaceSheet(const Body& body, int loop)
{
    const int position = body.shellOfLoop(loop);
    if (position < 0)
        return -1;
    const TopoDS_Shape& shell = body.shells[position].shape;
    int faces = 0;
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
        ++faces;
    return faces == 1 && shell.ShapeType() != TopAbs_SOLID ? position : -1;
}

// The loop of the (only) face of the sheet at the position.
int faceOfSheet(const Body& body, int position)
{
    for (int loop : body.shellLoops(position))
        if (body.loops.at(loop).isFace())
            return loop;
    return 0;
}

// Whether the wire lies in the plane inside the face.
bool liesInside(const TopoDS_Wire& wire, const gp_Pln& plane, const TopoDS_Face& outer)
{
    for (TopExp_Explorer v(wire, TopAbs_VERTEX); v.More(); v.Next())
        if (plane.Distance(BRep_Tool::Pnt(TopoDS::Vertex(v.Current()))) > dbEps)
            return false;
    const gp_Pnt probe = BRep_Tool::Pnt(TopExp::FirstVertex(chainEdges(wire).front(), Standard_True));
    BRepClass_FaceClassifier classify(outer, probe, dbEps);
    return classify.State() == TopAbs_IN;
}

// The outline a shell offers as a lamina or a hole: a closed wire, or the face of a sheet of one bare face that has
// no holes yet; a null wire otherwise.
TopoDS_Wire outlineOf(const Body& body, int position)
{
    const TopoDS_Shape& shell = body.shells[position].shape;
    if (shell.ShapeType() == TopAbs_WIRE) {
        const int loop = body.loopOf(shell);
        return loop && closedWire(body.loops.at(loop)) ? TopoDS::Wire(shell) : TopoDS_Wire();
    }
    const int face = oneFaceSheet(body, body.shells[position].number) >= 0 ? faceOfSheet(body, position) : 0;
    if (!face || body.loops.at(face).cls != kBareFace)
        return {};
    const TopoDS_Face& shape = body.loops.at(face).face;
    int wires = 0;
    for (TopExp_Explorer w(shape, TopAbs_WIRE); w.More(); w.Next())
        ++wires;
    return wires == 1 ? BRepTools::OuterWire(shape) : TopoDS_Wire();
}

// The face on the closed planar outline, with the holes the body's other outlines inside it make; positions gets
// the shells it takes the place of.
TopoDS_Face laminaFace(const Body& body, const TopoDS_Wire& outline, int outerPosition, bool holes,
                       std::set<int>& positions)
{
    const std::vector<TopoDS_Edge> edges = chainEdges(outline);
    gp_Pln plane;
    if (!chainPlane(edges, plane)) {
        raiseError(kErrProfileNotPlanar);
        return {};
    }
    BRepBuilderAPI_MakeFace make(plane, wireOf(edges), Standard_True);
    if (!make.IsDone()) {
        raiseError(kErrProfileOpen);
        return {};
    }
    const TopoDS_Face bare = make.Face();
    positions = {outerPosition};
    if (holes) {
        for (size_t p = 0; p < body.shells.size(); ++p) {
            if (static_cast<int>(p) == outerPosition)
                continue;
            const TopoDS_Wire wire = outlineOf(body, static_cast<int>(p));
            if (wire.IsNull() || !liesInside(wire, plane, bare))
                continue;
            // A hole runs clockwise seen from the face's normal.
            const std::vector<TopoDS_Edge> holeEdges = chainEdges(wire);
            const bool counterClockwise =
                polygonNormal(chainPoints(holeEdges)).Dot(gp_Vec(plane.Axis().Direction())) > 0.0;
            make.Add(TopoDS::Wire(counterClockwise ? wireOf(holeEdges).Reversed() : wireOf(holeEdges)));
            positions.insert(static_cast<int>(p));
        }
    }
    const TopoDS_Face face = make.Face();
    if (!BRepCheck_Analyzer(face).IsValid()) {
        raiseError(kErrProfileOpen);
        return {};
    }
    return face;
}

void setClass(Model& model, int bodyNumber, int loop, int cls)
{
    if (loop)
        editBodyRecords(model, bodyNumber).loops.at(loop).cls = cls;
}

// A face through the edges of a closed chain that does not lie in one plane, oriented as the chain runs
// counter-clockwise; the history gets the chain's edges as the face holds them.
TopoDS_Face filledFace(const std::vector<TopoDS_Edge>& edges, const Handle(BRepTools_History)& history)
{
    try {
        BRepFill_Filling filling;
        for (const TopoDS_Edge& edge : edges)
            filling.Add(edge, GeomAbs_C0);
        filling.Build();
        if (!filling.IsDone())
            return {};
        TopoDS_Face face = filling.Face();
        for (const TopoDS_Edge& edge : edges)
            for (const TopoDS_Shape& image : filling.Generated(edge))
                if (image.ShapeType() == TopAbs_EDGE)
                    history->AddModified(edge, image);
        if (faceNormal(face).Dot(polygonNormal(chainPoints(edges))) < 0.0)
            face.Reverse();
        return face;
    } catch (const Standard_Failure&) {
        return {};
    }
}

// Fills the free boundary of a sheet with a face joined to the sheet.
int fillBoundary(Model& model, int bodyNumber, const Body& body, int loop)
{
    const LoopEntry& boundary = body.loops.at(loop);
    const int position = body.shellOfLoop(loop);
    const std::vector<TopoDS_Edge> edges = chainEdges(boundary.wire);
    // The boundary runs its edges against their faces, so a face running them as the boundary does fits the sheet.
    TopoDS_Face face = planarFace(edges);
    std::vector<TopoDS_Shape> shells;
    Handle(BRepTools_History) history = new BRepTools_History;
    if (!face.IsNull()) {
        std::vector<TopoDS_Shape> faces;
        for (TopExp_Explorer f(body.shells[position].shape, TopAbs_FACE); f.More(); f.Next())
            faces.push_back(f.Current());
        faces.push_back(face);
        shells = closedShellsAsSolids(sheetOf(faces));
    } else {
        face = filledFace(edges, history);
        if (face.IsNull() || !sewShells({body.shells[position].shape, face}, 1e-3, shells, history)) {
            raiseError(kErrGeometry);
            return 0;
        }
    }
    if (replaceWithResults(model, bodyNumber, {position}, shells, history).empty())
        return 0;
    const Body& after = *model.content.bodies[bodyNumber - 1];
    const int filled = after.loopOf(face);
    if (filled)
        return filled;
    // The sewing rebuilt the face: it is the body's newest face.
    for (int n = after.loops.highest(); n >= 1; --n)
        if (after.loops.isLive(n) && after.loops.at(n).isFace())
            return n;
    return 0;
}

}  // namespace

int makeLamina(int bodyNumber, int loop, bool holes, bool surface)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* entry = body ? liveEntry(body->loops, loop) : nullptr;
    if (!entry)
        return 0;
    const int position = body->shellOfLoop(loop);
    const bool wire = entry->cls == kWireLoop && !entry->boundary;
    if (entry->isFace() || (entry->cls == kWireLoop && entry->boundary)) {
        const int face = oneFaceSheet(*body, loop) >= 0 ? faceOfSheet(*body, position) : 0;
        if (!face) {
            raiseError(kErrWrongKind);
            return 0;
        }
        // A face made from an outline takes the holes; one with a surface of its own is a sheet already.
        if (!holes || outlineOf(*body, position).IsNull()) {
            if (surface && body->loops.at(face).cls == kBareFace)
                setClass(*model, bodyNumber, face, kFaceLoop);
            return face;
        }
    } else if (entry->cls != kWireLoop) {
        raiseError(kErrWrongKind);
        return 0;
    } else if (!closedWire(*entry)) {
        raiseError(kErrProfileOpen);
        return 0;
    }
    std::set<int> positions;
    const TopoDS_Face face = laminaFace(*body, outlineOf(*body, position), position, holes, positions);
    if (face.IsNull())
        return 0;
    // A bare face that finds no holes stays as it is; one that does keeps its number on the face with holes.
    Handle(BRepTools_History) history = new BRepTools_History;
    if (entry->cls != kWireLoop || entry->boundary) {
        const int old = faceOfSheet(*body, position);
        if (positions.size() == 1) {
            if (surface)
                setClass(*model, bodyNumber, old, kFaceLoop);
            return old;
        }
        history->AddModified(body->loops.at(old).face, face);
    }
    if (replaceWithResults(*model, bodyNumber, positions, {sheetOf({face})}, history).empty())
        return 0;
    const int made = model->content.bodies[bodyNumber - 1]->loopOf(face);
    setClass(*model, bodyNumber, made, surface ? kFaceLoop : kBareFace);
    if (wire && made)
        editBodyRecords(*model, bodyNumber).filledWires[loop] = made;
    return made;
}

int addSurface(int bodyNumber, int loop)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* entry = body ? liveEntry(body->loops, loop) : nullptr;
    if (!entry)
        return 0;
    if (entry->cls == kFaceLoop)
        return loop;
    if (entry->cls == kBareFace) {
        setClass(*model, bodyNumber, loop, kFaceLoop);
        return loop;
    }
    if (entry->cls == kWireLoop && entry->boundary)
        return fillBoundary(*model, bodyNumber, *body, loop);
    if (entry->cls != kWireLoop) {
        raiseError(kErrWrongKind);
        return 0;
    }
    if (!closedWire(*entry)) {
        raiseError(kErrProfileOpen);
        return 0;
    }
    const std::vector<TopoDS_Edge> edges = chainEdges(entry->wire);
    gp_Pln plane;
    if (chainPlane(edges, plane))
        return makeLamina(bodyNumber, loop, false, true);
    Handle(BRepTools_History) history = new BRepTools_History;
    const TopoDS_Face face = filledFace(edges, history);
    if (face.IsNull()) {
        raiseError(kErrGeometry);
        return 0;
    }
    if (replaceWithResults(*model, bodyNumber, {body->shellOfLoop(loop)}, {sheetOf({face})}, history).empty())
        return 0;
    const int made = model->content.bodies[bodyNumber - 1]->loopOf(face);
    if (made)
        editBodyRecords(*model, bodyNumber).filledWires[loop] = made;
    return made;
}

bool isLamina(const Body& body, int loop)
{
    if (oneFaceSheet(body, loop) < 0)
        return false;
    for (const auto& [wire, face] : body.filledWires)
        if (face == loop)
            return true;
    return false;
}

bool isFaceOfSolid(int bodyNumber, int loop)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || !body->loops.isLive(loop) || !body->loops.at(loop).isFace())
        return false;
    const int position = body->shellOfLoop(loop);
    return position >= 0 && body->shells[position].shape.ShapeType() == TopAbs_SOLID;
}

int sideOfWire(int bodyNumber, int loop)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return 0;
    if (body->loops.isLive(loop))
        return loop;
    const auto filled = body->filledWires.find(loop);
    if (filled == body->filledWires.end() || !body->loops.isLive(filled->second)) {
        raiseError(kErrNoEntity);
        return 0;
    }
    return filled->second;
}

}  // namespace kit

using namespace kit;

extern "C" {

void prKng(int body, int loop)
try {
    makeLamina(body, loop, true, false);
} catch (...) {
    kit::failed();
}

void ftConvLamina(int face, int flag)
try {
    if (Model* model = requireCurrentModel())
        if (const int body = liveCurrentBody(*model))
            makeLamina(body, face, flag == 1, false);
} catch (...) {
    kit::failed();
}

void smAddSfLoop(int body, int face)
try {
    addSurface(body, face);
} catch (...) {
    kit::failed();
}

int prCheckCloop(int body, int otherShell, int thisShell)
try {
    const BodyInModel found = currentModelBody(body);
    const int other = found ? liveShell(*found.body, otherShell) : -1;
    const int self = found ? liveShell(*found.body, thisShell) : -1;
    if (other < 0 || self < 0)
        return 1;
    const TopoDS_Wire outer = outlineOf(*found.body, other);
    const TopoDS_Wire inner = outlineOf(*found.body, self);
    gp_Pln plane;
    if (outer.IsNull() || inner.IsNull() || !chainPlane(chainEdges(outer), plane)) {
        raiseError(kErrWrongKind);
        return 1;
    }
    BRepBuilderAPI_MakeFace make(plane, outer, Standard_True);
    if (!make.IsDone())
        return 1;
    return other != self && liesInside(inner, plane, make.Face()) ? 0 : 1;
} catch (...) {
    return kit::failed(1);
}

}  // extern "C"
