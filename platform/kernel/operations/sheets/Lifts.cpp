// Lifts: gmLiftFace (a sheet extruded into a solid), moLiftFace and moLiftFcset (faces of a solid or a sheet moved,
// their neighbours following).
#include "operations/sheets/Lifts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/gluing/Sewing.h"
#include "operations/sheets/Sheets.h"

namespace kit {

namespace {

// The lift direction must leave the face's plane: an angle of at least this much (radians) to it.
constexpr double kLeastLiftAngle = 1e-6;

bool leavesPlane(const gp_Vec& normal, const gp_Vec& v)
{
    return normal.Magnitude() > 0.0 && std::abs(normal.Normalized().Dot(v.Normalized())) > kLeastLiftAngle;
}

bool nonZero(const gp_Vec& v)
{
    if (v.Magnitude() > dbEps)
        return true;
    raiseError(kErrDegenerate);
    return false;
}

// A solid from a sweep, oriented outward.
TopoDS_Shape outward(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() != TopAbs_SOLID)
        return shape;
    TopoDS_Solid solid = TopoDS::Solid(shape);
    BRepLib::OrientClosedSolid(solid);
    return solid;
}

// The first face of the body, in increasing number, that shares an edge with the face.
int faceBeside(const Body& body, int loop)
{
    const TopoDS_Face& face = body.loops.at(loop).face;
    TopTools_MapOfShape edges;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        edges.Add(e.Current());
    for (int n = 1; n <= body.loops.highest(); ++n) {
        if (n == loop || !body.loops.isLive(n) || !body.loops.at(n).isFace())
            continue;
        for (TopExp_Explorer e(body.loops.at(n).face, TopAbs_EDGE); e.More(); e.Next())
            if (edges.Contains(e.Current()))
                return n;
    }
    return 0;
}

// Faces of a solid lifted: the prisms of the faces fused with the solid (or cut from it against the normal).
LiftedFaces liftSolidFaces(Model& model, int bodyNumber, const Body& body, int position,
                           const std::vector<int>& loops, const gp_Vec& v)
{
    std::vector<TopoDS_Shape> faces;
    for (int loop : loops)
        faces.push_back(body.loops.at(loop).face);
    // The prisms stand on copies of the faces, so the boolean's operands share no shape.
    BRepBuilderAPI_Copy copier(sheetOf(faces));
    BRepPrimAPI_MakePrism prism(copier.Shape(), v, Standard_False);
    if (!prism.IsDone()) {
        raiseError(kErrGeometry);
        return {};
    }
    std::vector<TopoDS_Shape> tops;
    for (const TopoDS_Shape& face : faces)
        tops.push_back(prism.LastShape(copier.ModifiedShape(face)));
    const std::vector<int> lifted =
        joinToSolid(model, bodyNumber, position, faces, prism.Shape(), tops, meanNormal(bodyNumber, loops).Dot(v) > 0.0);
    if (lifted.empty())
        return {};
    return {lifted.front(), faceBeside(*model.content.bodies[bodyNumber - 1], lifted.front())};
}

// The face a lift of the lamina's face leaves where the lamina was: the face itself for a face filled into a closed
// wire, which has two sides; the other face for a closed shell of two faces back to back, of no volume (a closed
// wire filled on both of its sides); 0 when the face is no lamina's.
int sideLeftBehind(const Body& body, int position, int face)
{
    if (isLamina(body, face))
        return face;
    const TopoDS_Shape& shell = body.shells[position].shape;
    if (shell.ShapeType() != TopAbs_SOLID)
        return 0;
    std::vector<TopoDS_Shape> faces;
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
        faces.push_back(f.Current());
    if (faces.size() != 2)
        return 0;
    GProp_GProps volume, area;
    BRepGProp::VolumeProperties(shell, volume);
    BRepGProp::SurfaceProperties(shell, area);
    if (std::abs(volume.Mass()) > dbEps * area.Mass())
        return 0;
    return body.loopOf(faces[0].IsSame(body.loops.at(face).face) ? faces[1] : faces[0]);
}

// A lamina's face lifted: it is swept by the vector into a solid that takes the lamina's place, the side left
// behind keeping its number where the lamina was. first: the lifted face, second: a side face beside it.
LiftedFaces liftLamina(Model& model, int bodyNumber, int face, int leftBehind, const gp_Vec& v)
{
    const Body& body = *model.content.bodies[bodyNumber - 1];
    const TopoDS_Face& lifted = body.loops.at(face).face;
    // The prism stands on a copy, so that the history can tell the face left behind from the one lifted.
    BRepBuilderAPI_Copy copier(lifted);
    BRepPrimAPI_MakePrism prism(copier.Shape(), v, Standard_False);
    if (!prism.IsDone()) {
        raiseError(kErrGeometry);
        return {};
    }
    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(body.loops.at(leftBehind).face, prism.FirstShape());
    if (leftBehind != face)
        history->AddModified(lifted, prism.LastShape());
    for (const TopAbs_ShapeEnum kind : {TopAbs_EDGE, TopAbs_VERTEX})
        for (TopExp_Explorer e(lifted, kind); e.More(); e.Next())
            history->AddModified(e.Current(), copier.ModifiedShape(e.Current()));
    const int position = body.shellOfLoop(face);
    if (replaceWithResults(model, bodyNumber, {position}, {outward(prism.Shape())}, history).empty())
        return {};
    const Body& after = *model.content.bodies[bodyNumber - 1];
    const int top = after.loopOf(prism.LastShape());
    return {top, faceBeside(after, top)};
}

// Faces of a sheet lifted: the faces move by the vector and side faces join their boundary to where it was.
LiftedFaces liftSheetFaces(Model& model, int bodyNumber, const Body& body, int position,
                           const std::vector<int>& loops, const gp_Vec& v)
{
    const TopoDS_Shape& sheet = body.shells[position].shape;
    TopTools_MapOfShape chosen;
    BRep_Builder builder;
    TopoDS_Compound moving;
    builder.MakeCompound(moving);
    for (int loop : loops) {
        chosen.Add(body.loops.at(loop).face);
        builder.Add(moving, body.loops.at(loop).face);
    }
    gp_Trsf move;
    move.SetTranslation(v);
    BRepBuilderAPI_Transform mover(moving, move, kCopyMovedGeometry);
    Handle(BRepTools_History) history = historyOf({moving}, mover);

    std::vector<TopoDS_Shape> pieces;
    for (TopExp_Explorer f(sheet, TopAbs_FACE); f.More(); f.Next())
        if (!chosen.Contains(f.Current()))
            pieces.push_back(f.Current());
    pieces.push_back(mover.Shape());
    // The sides stand on the chosen faces' boundary: their edges that no other chosen face holds.
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(moving, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
    for (int i = 1; i <= facesOfEdges.Extent(); ++i) {
        if (facesOfEdges(i).Extent() != 1)
            continue;
        BRepPrimAPI_MakePrism side(facesOfEdges.FindKey(i), v, Standard_True);
        if (side.IsDone())
            pieces.push_back(side.Shape());
    }
    std::vector<TopoDS_Shape> shells;
    Handle(BRepTools_History) sewn;
    if (!sewShells(pieces, 1e-6, shells, sewn) || shells.size() != 1) {
        raiseError(kErrLiftCollides);
        return {};
    }
    history->Merge(sewn);
    if (replaceWithResults(model, bodyNumber, {position}, shells, history, {}, kErrLiftCollides).empty())
        return {};
    const Body& after = *model.content.bodies[bodyNumber - 1];
    const int first = loops.front();
    return {after.loops.isLive(first) ? first : 0, after.loops.isLive(first) ? faceBeside(after, first) : 0};
}

// The faces of one surface merged, the kept edges staying, with the merge's history. Where the merge fails on the
// shape (faces of one sphere met from two turns, say) the edges stay too, and where that fails the shape stays
// as it is, its history null.
TopoDS_Shape mergeSameSurfaces(const TopoDS_Shape& shape, const TopTools_MapOfShape& kept,
                               Handle(BRepTools_History)& history)
{
    for (const Standard_Boolean edges : {Standard_True, Standard_False}) {
        try {
            ShapeUpgrade_UnifySameDomain unify(shape, edges, Standard_True, Standard_False);
            unify.KeepShapes(kept);
            unify.Build();
            history = unify.History();
            return unify.Shape();
        } catch (const Standard_Failure&) {
        }
    }
    history.Nullify();
    return shape;
}

}  // namespace

std::vector<int> joinToSolid(Model& model, int bodyNumber, int position, const std::vector<TopoDS_Shape>& faces,
                             const TopoDS_Shape& swept, const std::vector<TopoDS_Shape>& tops, bool adding)
{
    const TopoDS_Shape solid = model.content.bodies[bodyNumber - 1]->shells[position].shape;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(solid);
    for (TopExp_Explorer s(swept, TopAbs_SOLID); s.More(); s.Next())
        tools.Append(outward(s.Current()));
    BooleanResult joined;
    if (!runBoolean(adding ? kBodyUnion : kBodyDifference, arguments, tools, joined))
        return {};

    // Edges of the solid other than the faces' boundaries stay, so only the new sides merge with neighbours.
    TopTools_MapOfShape boundary;
    for (const TopoDS_Shape& face : faces)
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
            boundary.Add(e.Current());
    TopTools_MapOfShape kept;
    for (TopExp_Explorer e(solid, TopAbs_EDGE); e.More(); e.Next()) {
        if (boundary.Contains(e.Current()))
            continue;
        for (const TopoDS_Shape& image : joined.history->Modified(e.Current()))
            kept.Add(image);
        if (!joined.history->IsRemoved(e.Current()))
            kept.Add(e.Current());
    }
    Handle(BRepTools_History) merged;
    const TopoDS_Shape unified = mergeSameSurfaces(joined.shape, kept, merged);
    Handle(BRepTools_History) history = joined.history;
    if (!merged.IsNull())
        history->Merge(merged);

    // Each face takes its number to the face where its sweep ends.
    std::vector<TopoDS_Shape> ends;
    for (const TopoDS_Shape& top : tops) {
        const TopoDS_Shape end = top.IsNull() ? top : imageAfter(merged, imageAfter(joined.history, top));
        if (!top.IsNull() && end.IsNull()) {
            raiseError(kErrLiftCollides);
            return {};
        }
        ends.push_back(end);
    }
    for (size_t i = 0; i < faces.size() && i < ends.size(); ++i)
        if (!ends[i].IsNull())
            history->ReplaceModified(faces[i], ends[i]);
    const std::vector<TopoDS_Shape> results = shellsOf(unified);
    if (results.size() != 1 || results.front().ShapeType() != TopAbs_SOLID) {
        raiseError(kErrLiftCollides);
        return {};
    }
    if (replaceWithResults(model, bodyNumber, {position}, results, history, {}, kErrLiftCollides).empty())
        return {};
    const Body& after = *model.content.bodies[bodyNumber - 1];
    std::vector<int> loops;
    for (const TopoDS_Shape& end : ends)
        loops.push_back(end.IsNull() ? 0 : after.loopOf(end));
    return loops;
}

gp_Vec meanNormal(int bodyNumber, const std::vector<int>& faces)
{
    const Body* body = liveBody(bodyNumber);
    gp_Vec sum;
    for (int loop : faces) {
        const LoopEntry* entry = body ? liveFace(*body, loop) : nullptr;
        if (!entry)
            return gp_Vec();
        GProp_GProps props;
        BRepGProp::SurfaceProperties(entry->face, props);
        sum += faceNormal(entry->face) * props.Mass();
    }
    return sum.Magnitude() > dbEps ? sum.Normalized() : gp_Vec();
}

LiftedFaces extrudeSheet(int bodyNumber, int loop, const gp_Vec& v)
{
    if (!nonZero(v))
        return {};
    // A face of a solid grows the solid.
    if (isFaceOfSolid(bodyNumber, loop))
        return liftFaces(bodyNumber, {loop}, v);
    const int face = makeLamina(bodyNumber, loop, true, true);
    if (!face)
        return {};
    Model* model = currentModel();
    const Body& body = *model->content.bodies[bodyNumber - 1];
    const TopoDS_Face& shape = body.loops.at(face).face;
    if (!leavesPlane(faceNormal(shape), v)) {
        raiseError(kErrLiftPerpendicular);
        return {};
    }
    const int position = body.shellOfLoop(face);
    const TopoDS_Shape& sheet = body.shells[position].shape;
    BRepPrimAPI_MakePrism prism(shape, v, Standard_False, Standard_True);
    if (!prism.IsDone()) {
        raiseError(kErrGeometry);
        return {};
    }
    const TopoDS_Shape solid = outward(prism.Shape());
    if (replaceWithResults(*model, bodyNumber, {position}, {solid}, historyOf({sheet}, prism)).empty())
        return {};
    const Body& after = *model->content.bodies[bodyNumber - 1];
    return {after.loopOf(prism.FirstShape()), after.loopOf(prism.LastShape())};
}

LiftedFaces liftFaces(int bodyNumber, const std::vector<int>& loops, const gp_Vec& v)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || !nonZero(v))
        return {};
    if (loops.empty()) {
        raiseError(kErrOutOfRange);
        return {};
    }
    int position = -1;
    for (int loop : loops) {
        if (!liveFace(*body, loop))
            return {};
        const int p = body->shellOfLoop(loop);
        if (position >= 0 && p != position) {
            raiseError(kErrWrongKind);
            return {};
        }
        position = p;
    }
    const gp_Vec normal = meanNormal(bodyNumber, loops);
    if (normal.Magnitude() == 0.0) {
        raiseError(kErrLiftZeroNormal);
        return {};
    }
    if (!leavesPlane(normal, v)) {
        raiseError(kErrLiftPerpendicular);
        return {};
    }
    try {
        if (const int leftBehind = loops.size() == 1 ? sideLeftBehind(*body, position, loops.front()) : 0)
            return liftLamina(*model, bodyNumber, loops.front(), leftBehind, v);
        if (body->shells[position].shape.ShapeType() == TopAbs_SOLID)
            return liftSolidFaces(*model, bodyNumber, *body, position, loops, v);
        return liftSheetFaces(*model, bodyNumber, *body, position, loops, v);
    } catch (const Standard_Failure&) {
        raiseError(kErrLiftCollides);
        return {};
    }
}

}  // namespace kit

using namespace kit;

extern "C" {

void gmLiftFace(int body, int loop, double v[3])
try {
    if (given(v))
        extrudeSheet(body, loop, inputVector(v));
} catch (...) {
    kit::failed();
}

void moLiftFace(int body, int face, double v[3])
try {
    if (given(v))
        liftFaces(body, {face}, inputVector(v));
} catch (...) {
    kit::failed();
}

void moLiftFcset(FaceSet* faces, double v[3])
try {
    if (given(faces, v) && listGiven(faces->loops, faces->count))
        liftFaces(faces->body, std::vector<int>(faces->loops, faces->loops + std::max(faces->count, 0)),
                  inputVector(v));
} catch (...) {
    kit::failed();
}

}  // extern "C"
