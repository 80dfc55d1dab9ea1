// Revolutions: moRvlSection (a section into a solid), faces of a solid revolved, wires revolved into sheets.
#include <cmath>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>
#include <ShapeUpgrade_ShapeDivideClosedEdges.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Lin.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "Primitives.h"
#include "ShellShapes.h"
#include "operations/sheets/Lifts.h"
#include "operations/sheets/Sheets.h"
#include "operations/sweeps/SweepPaths.h"
#include "operations/sweeps/Sweeps.h"

namespace kit {

namespace {

constexpr double kFullTurn = 2.0 * M_PI;

// Points along every edge of the shape, to tell where it lies against the axis.
std::vector<gp_Pnt> edgePoints(const TopoDS_Shape& shape)
{
    std::vector<gp_Pnt> points;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge))
            continue;
        BRepAdaptor_Curve curve(edge);
        constexpr int kSamples = 8;
        for (int i = 0; i <= kSamples; ++i)
            points.push_back(curve.Value(curve.FirstParameter() +
                                         (curve.LastParameter() - curve.FirstParameter()) * i / kSamples));
    }
    return points;
}

bool allOnAxis(const TopoDS_Shape& shape, const gp_Ax1& axis)
{
    const gp_Lin line(axis);
    for (const gp_Pnt& p : edgePoints(shape))
        if (line.Distance(p) > dbEps)
            return false;
    return true;
}

// A section that reaches across the axis would sweep through itself.
bool crossesAxis(const TopoDS_Shape& shape, const gp_Ax1& axis)
{
    const std::vector<gp_Pnt> points = edgePoints(shape);
    gp_Vec side;
    const gp_Vec direction(axis.Direction());
    for (const gp_Pnt& p : points) {
        gp_Vec off(axis.Location(), p);
        off -= direction * off.Dot(direction);
        if (off.Magnitude() <= dbEps)
            continue;
        if (side.Magnitude() == 0.0)
            side = off.Normalized();
        else if (off.Dot(side) < -dbEps)
            return true;
    }
    return false;
}

struct Revolved {
    TopoDS_Shape shape;
    Handle(BRepTools_History) history;
    std::vector<TopoDS_Shape> ends;  // where each face asked for ends, null after a full turn
};

// The shape revolved, its closed faces split into the divisions; the history from the shape. The ends of the faces
// are where their revolution ends, or where it starts when fromStart is set.
bool revolve(const TopoDS_Shape& shape, const Revolution& revolution, Revolved& out,
             const std::vector<TopoDS_Shape>& faces = {}, bool fromStart = false)
{
    gp_Ax1 axis = revolution.axis;
    if (revolution.angle < 0.0)
        axis.Reverse();
    const double angle = std::abs(revolution.angle);
    const bool full = angle >= kFullTurn - 1e-9;
    // A closed edge (a circle) turned whole makes a face closed both ways, which the division below would cut both
    // ways into faces that are not valid: the edge is halved first, so that the faces close along the turn alone.
    TopoDS_Shape section = shape;
    Handle(BRepTools_History) halved;
    if (full && revolution.divisions > 1) {
        ShapeUpgrade_ShapeDivideClosedEdges halve(shape);
        halve.Perform();
        section = halve.Result();
        halved = halve.GetContext()->History();
    }
    BRepPrimAPI_MakeRevol revol = full ? BRepPrimAPI_MakeRevol(section, axis, Standard_False)
                                       : BRepPrimAPI_MakeRevol(section, axis, angle, Standard_False);
    if (!revol.IsDone())
        return false;
    out.history = historyOf({section}, revol);
    if (!halved.IsNull()) {
        halved->Merge(out.history);
        out.history = halved;
    }
    out.shape = revol.Shape();
    for (const TopoDS_Shape& face : faces)
        out.ends.push_back(full ? TopoDS_Shape() : fromStart ? revol.FirstShape(face) : revol.LastShape(face));
    if (revolution.divisions > 1) {
        ShapeUpgrade_ShapeDivideClosed divide(out.shape);
        divide.SetNbSplitPoints(revolution.divisions - 1);
        divide.Perform();
        out.history->Merge(divide.GetContext()->History());
        out.shape = divide.Result();
        for (TopoDS_Shape& end : out.ends)
            if (!end.IsNull())
                end = divide.GetContext()->Apply(end);
    }
    return true;
}

// The faces revolved; a backward turn is the forward turn of the faces first turned back all the way, so that the
// surfaces it makes run the way those of a forward turn from the same faces do and join them. The ends are where
// the backward turn ends. The history starts at the turned faces.
bool revolveTurnedBack(const TopoDS_Shape& shape, const Revolution& revolution, Revolved& out,
                       const std::vector<TopoDS_Shape>& faces)
{
    if (revolution.angle >= 0.0)
        return revolve(shape, revolution, out, faces);
    gp_Trsf back;
    back.SetRotation(revolution.axis, revolution.angle);
    BRepBuilderAPI_Transform turner(shape, back, Standard_True);
    if (!turner.IsDone())
        return false;
    Revolution forward = revolution;
    forward.angle = -revolution.angle;
    std::vector<TopoDS_Shape> turned;
    for (const TopoDS_Shape& face : faces)
        turned.push_back(turner.ModifiedShape(face));
    return revolve(turner.Shape(), forward, out, turned, true);
}

int firstFaceOf(const Body& body, int shell)
{
    const int position = body.shellOfLoop(shell);
    for (int loop : body.shellLoops(position))
        if (body.loops.at(loop).isFace())
            return loop;
    return 0;
}

}  // namespace

bool revolutionOf(const gp_Pnt& from, const gp_Pnt& to, double degrees, int direction, int count, int style,
                  Revolution& revolution)
{
    if (from.Distance(to) <= dbEps || std::abs(degrees) <= 1e-9) {
        raiseError(kErrDegenerate);
        return false;
    }
    const double widest = style == 1 ? 180.0 : 90.0;
    if (std::abs(degrees) > 360.0 + 1e-9 || count < 1 || count > kMostFaces ||
        std::abs(degrees) / count > widest + 1e-9) {
        raiseError(kErrRevolveDivision);
        return false;
    }
    revolution.axis = gp_Ax1(from, gp_Dir(gp_Vec(from, to)));
    revolution.angle = std::abs(degrees) * M_PI / 180.0 * ((degrees < 0) != (direction == 1) ? -1.0 : 1.0);
    revolution.divisions = count;
    return true;
}

int revolveSection(int bodyNumber, int loop, const Revolution& revolution)
{
    const int face = makeLamina(bodyNumber, loop, true, true);
    if (!face)
        return 0;
    Model* model = currentModel();
    const Body& body = *model->content.bodies[bodyNumber - 1];
    const TopoDS_Face section = body.loops.at(face).face;
    const int position = body.shellOfLoop(face);
    if (allOnAxis(section, revolution.axis)) {
        raiseError(kErrRevolveOnAxis);
        return 0;
    }
    if (crossesAxis(section, revolution.axis)) {
        raiseError(kErrGeometry);
        return 0;
    }
    Revolved revolved;
    if (!revolve(section, revolution, revolved)) {
        raiseError(kErrGeometry);
        return 0;
    }
    const TopoDS_Shape solid = outwardSolid(revolved.shape);
    const std::vector<int> shells =
        replaceWithResults(*model, bodyNumber, {position}, {solid}, revolved.history);
    if (shells.empty())
        return 0;
    const Body& after = *model->content.bodies[bodyNumber - 1];
    return after.loops.isLive(face) && after.loops.at(face).isFace() ? face : firstFaceOf(after, shells.front());
}

std::vector<int> revolveFaces(int bodyNumber, const std::vector<int>& loops, const Revolution& revolution)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return {};
    int position = -1;
    std::vector<TopoDS_Shape> faces;
    for (int loop : loops) {
        const LoopEntry* face = liveFace(*body, loop);
        if (!face)
            return {};
        const int p = body->shellOfLoop(loop);
        if ((position >= 0 && p != position) || body->shells[p].shape.ShapeType() != TopAbs_SOLID) {
            raiseError(kErrWrongKind);
            return {};
        }
        position = p;
        faces.push_back(face->face);
    }
    if (faces.empty()) {
        raiseError(kErrOutOfRange);
        return {};
    }
    // The faces turn on copies, so the boolean's operands share no shape; material is added where the faces move
    // the way they face.
    BRepBuilderAPI_Copy copier(sheetOf(faces));
    if (crossesAxis(copier.Shape(), revolution.axis)) {
        raiseError(kErrGeometry);
        return {};
    }
    std::vector<TopoDS_Shape> copies;
    for (const TopoDS_Shape& face : faces)
        copies.push_back(copier.ModifiedShape(face));
    Revolved revolved;
    if (!revolveTurnedBack(copier.Shape(), revolution, revolved, copies)) {
        raiseError(kErrGeometry);
        return {};
    }
    gp_Vec turning(revolution.axis.Direction());
    if (revolution.angle < 0.0)
        turning.Reverse();
    const TopoDS_Face& first = TopoDS::Face(faces.front());
    GProp_GProps props;
    BRepGProp::SurfaceProperties(first, props);
    const gp_Vec velocity = turning.Crossed(gp_Vec(revolution.axis.Location(), props.CentreOfMass()));
    const bool adding = velocity.Dot(faceNormal(first)) > 0.0;
    const std::vector<TopoDS_Shape>& ends = revolved.ends;
    return joinToSolid(*model, bodyNumber, position, faces, revolved.shape, ends, adding);
}

int revolveWire(int bodyNumber, int shell, const Revolution& revolution)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    TopoDS_Wire profile;
    int position = -1;
    if (!body || !profileWire(*body, shell, profile, position))
        return 0;
    if (allOnAxis(profile, revolution.axis)) {
        raiseError(kErrRevolveOnAxis);
        return 0;
    }
    Revolved revolved;
    if (!revolve(profile, revolution, revolved)) {
        raiseError(kErrGeometry);
        return 0;
    }
    const std::vector<int> shells =
        replaceWithResults(*model, bodyNumber, {position}, {revolved.shape}, revolved.history);
    return shells.empty() ? 0 : shells.front();
}

}  // namespace kit

using namespace kit;

extern "C" {

void moRvlSection(int body, int loop, double axisPoint[3], double axisDir[3], double angle, double angle2, int)
try {
    if (!given(axisPoint, axisDir))
        return;
    const gp_Vec direction = inputVector(axisDir);
    if (direction.Magnitude() <= dbEps || std::abs(angle) <= 1e-9) {
        raiseError(kErrDegenerate);
        return;
    }
    Revolution revolution;
    revolution.axis = gp_Ax1(inputPoint(axisPoint), gp_Dir(direction));
    revolution.angle = std::max(-kFullTurn, std::min(kFullTurn, angle));
    revolution.divisions = angle2 > 1e-9 ? std::max(1, static_cast<int>(std::lround(std::abs(angle) / angle2))) : 1;
    if (!countWithin(revolution.divisions, 1, kMostFaces))
        return;
    revolveSection(body, loop, revolution);
} catch (...) {
    kit::failed();
}

}  // extern "C"
