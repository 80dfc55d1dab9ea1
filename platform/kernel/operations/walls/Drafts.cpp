// Tapers stored on edges (taEvStTaper, taEvGtTaper) and drafts up to a plane (taLGenTaper, taLGenSharpTaper): the
// face extruded past the plane, its sides leaned by BRepOffsetAPI_DraftAngle (sharp corners) or drawn by
// BRepOffsetAPI_MakeDraft (round corners), then cut at the plane.
#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepOffsetAPI_MakeDraft.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "Topology.h"
#include "operations/gluing/Sewing.h"
#include "operations/sheets/Sheets.h"
#include "operations/walls/Walls.h"

namespace kit {

namespace {

// Compared against the size of the angle, so leans to either side share the limit of 45 degrees, a
// slope of 1.
constexpr double kSteepestTaper = M_PI / 4.0;

// Nine points per edge, at parameter fractions 0/8 to 8/8, so both ends are included. A corner
// turns up once for each edge meeting there, which does no harm: the caller takes only a maximum
// and a sign test from them.
std::vector<gp_Pnt> boundaryPoints(const TopoDS_Face& face)
{
    std::vector<gp_Pnt> points;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
        for (int i = 0; i <= 8; ++i)
            points.push_back(
                curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8));
    }
    return points;
}

// The inward lean of each edge of the face, 0 where none is stored.
std::vector<std::pair<TopoDS_Edge, double>> leansOf(const Body& body, const TopoDS_Face& face)
{
    // An edge without a stored taper stays in the list with exactly 0.0. The callers test for that
    // exact value, so it must not become a small number.
    std::vector<std::pair<TopoDS_Edge, double>> leans;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        const EdgeEntry* entry = body.edges.find(body.edgeOf(edge));
        leans.emplace_back(edge, entry && entry->taper ? entry->taper->inward() : 0.0);
    }
    return leans;
}

// The face on the stop plane among the result's faces.
TopoDS_Shape faceOnPlane(const TopoDS_Shape& solid, const gp_Pln& plane)
{
    // The parallel test accepts axes pointing opposite ways, so the face matches whichever side it
    // looks to. Once the planes are parallel, the distance of one point decides whether they
    // coincide. The first match wins, and a null shape means no face lies there.
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
        const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(f.Current())));
        if (!surface.IsNull() && surface->Pln().Axis().IsParallel(plane.Axis(), 1e-9) &&
            plane.Distance(surface->Pln().Location()) <= dbEps)
            return f.Current();
    }
    return {};
}

gp_Pnt centreOf(const TopoDS_Face& face)
{
    GProp_GProps area;
    BRepGProp::SurfaceProperties(face, area);
    return area.CentreOfMass();
}

// The sides drawn with round corners from the face's outline, closed by the face and a cap into a solid.
bool roundCornerSolid(const TopoDS_Face& face, const gp_Vec& direction, double lean, double length,
                      TopoDS_Shape& solid, Handle(BRepTools_History)& history)
{
    // The draft takes the size of the angle alone; its sign goes separately into SetDraft, where a
    // positive lean means inward.
    BRepOffsetAPI_MakeDraft sides(BRepTools::OuterWire(face), gp_Dir(direction), std::abs(lean));
    sides.SetOptions(BRepBuilderAPI_RoundCorner);
    sides.SetDraft(lean > 0.0);
    // A leaning side has to be longer than the height it climbs: to rise 11 at 45 degrees it needs
    // 11 / cos 45, about 15.56.
    sides.Perform(length / std::cos(lean));
    if (!sides.IsDone())
        return false;
    // The sides' top boundary closes with a plane face; face, sides and cap sew into the solid.
    TopoDS_Shape shell = sides.Shell();
    std::vector<TopoDS_Shape> pieces{face, shell};
    const gp_Dir up(direction);
    // The height of the starting face along the direction, against which the free boundaries are
    // told apart.
    const double base = gp_Vec(centreOf(face).XYZ()).Dot(gp_Vec(up));
    for (const TopoDS_Wire& top : freeBoundaries(shell)) {
        const gp_Pnt p = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(top, TopAbs_EDGE).Current())));
        // The sides are open at both ends. The boundary at the starting height is closed by the
        // face itself, already among the pieces, so a second cap there would double it.
        if (gp_Vec(p.XYZ()).Dot(gp_Vec(up)) <= base + 1e-6)
            continue;
        // Standard_True asks for a plane face only, so a top outline that is not flat fails here.
        BRepBuilderAPI_MakeFace cap(top, Standard_True);
        if (!cap.IsDone())
            return false;
        pieces.push_back(cap.Face());
    }
    std::vector<TopoDS_Shape> shells;
    if (!sewShells(pieces, 1e-6, shells, history) || shells.size() != 1 || shells.front().ShapeType() != TopAbs_SOLID)
        return false;
    solid = shells.front();
    return true;
}

}  // namespace

// Every check comes before the record is edited, so a refused call leaves the edge's former taper
// in place. A vertex of 0 skips the vertex check and is stored as it is.
bool setTaper(int bodyNumber, int edge, int vertex, int mode, double angle)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* entry = body ? liveEntry(body->edges, edge) : nullptr;
    if (!entry)
        return false;
    if (vertex && !liveEntry(body->vertices, vertex))
        return false;
    // The small slack lets a slope of exactly 1 through, whose arc tangent may differ from the
    // limit by rounding; a slope of 1.01 is refused.
    if (std::abs(angle) > kSteepestTaper + 1e-12) {
        raiseError(kErrDraftAngle);
        return false;
    }
    auto taper = std::make_shared<EdgeTaper>();
    taper->mode = mode;
    taper->vertex = vertex;
    taper->angle = angle;
    // The pointer is replaced and the old record is not written to, so whoever still shares the
    // former taper sees it unchanged.
    editBodyRecords(*model, bodyNumber).edges.at(edge).taper = std::move(taper);
    noteEntity(*model, bodyNumber, kEdgeKind, edge, kAttributes);
    return true;
}

int draftToPlane(int bodyNumber, int loop, const gp_Pln& stop, bool roundCorners, bool* alongNormal)
{
    // This may change the body, so the model, the face and its shell are looked up only
    // afterwards.
    const int faceLoop = makeLamina(bodyNumber, loop, true, true);
    if (!faceLoop)
        return 0;
    Model* model = currentModel();
    const Body& body = *model->content.bodies[bodyNumber - 1];
    const TopoDS_Face face = body.loops.at(faceLoop).face;
    const int position = body.shellOfLoop(faceLoop);
    const TopoDS_Shape sheet = body.shells[position].shape;

    // The face moves along its normal towards the plane, which must lie wholly on that side of it.
    const gp_Vec normal = faceNormal(face);
    const gp_Vec stopNormal(stop.Axis().Direction());
    // A plane running along the normal is never reached by moving the face that way. The test also
    // keeps the two divisions below away from zero.
    if (std::abs(normal.Dot(stopNormal)) <= 1e-9) {
        raiseError(kErrDraftPlaneCrosses);
        return 0;
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    // The signed distance from the face's centre to the plane along the normal. The sense of the
    // plane's own normal cancels out: with the face at height 0 looking up and the plane at 10
    // looking down, it is -10 / -1 = 10. A plane at -10 gives -10, and the face then moves against
    // its normal.
    const double ahead = gp_Vec(props.CentreOfMass(), stop.Location()).Dot(stopNormal) / normal.Dot(stopNormal);
    const gp_Vec direction = ahead > 0.0 ? normal : -normal;
    // Written before the remaining checks, so it can be set even when the draft then fails.
    if (alongNormal)
        *alongNormal = ahead > 0.0;
    double farthest = 0.0;
    // A tilted plane is at a different distance from each point: with distances of 8 and 12 the
    // face must travel 12, while a single point on or behind the plane refuses the whole draft.
    for (const gp_Pnt& p : boundaryPoints(face)) {
        const double along = gp_Vec(p, stop.Location()).Dot(stopNormal) / direction.Dot(stopNormal);
        if (along <= dbEps) {
            raiseError(kErrDraftPlaneCrosses);
            return 0;
        }
        farthest = std::max(farthest, along);
    }
    // Just past the plane: a longer prism whose sides lean in could close on itself before the cut.
    const double length = farthest + 1.0;

    const std::vector<std::pair<TopoDS_Edge, double>> leans = leansOf(body, face);
    const bool leaning = std::any_of(leans.begin(), leans.end(), [](const auto& l) { return l.second != 0.0; });
    // With no edges the predicate is never called, so front() is not read from an empty list.
    const bool oneLean = std::all_of(leans.begin(), leans.end(),
                                     [&](const auto& l) { return std::abs(l.second - leans.front().second) < 1e-12; });
    // The face's direct children are its wires, the outer one included, so a count of 1 means a
    // face without holes.
    int holes = 0;
    for (TopoDS_Iterator w(face); w.More(); w.Next())
        ++holes;
    try {
        TopoDS_Shape solid;
        Handle(BRepTools_History) history;
        // Round corners need one common lean and a single outline, since the helper takes one
        // angle and only the outer wire. Leans of 0.1, 0.1 and 0 therefore go through the prism
        // below, even when round corners are asked for.
        if (roundCorners && leaning && oneLean && holes == 1) {
            if (!roundCornerSolid(face, direction, leans.front().second, length, solid, history)) {
                raiseError(kErrDraftGeometry);
                return 0;
            }
        } else {
            // The last argument turns swept surfaces into planes and cylinders where they are
            // such, kinds of face that DraftAngle can lean.
            BRepPrimAPI_MakePrism prism(face, direction * length, Standard_False, Standard_True);
            if (!prism.IsDone()) {
                raiseError(kErrDraftGeometry);
                return 0;
            }
            history = historyOf({sheet}, prism);
            solid = prism.Shape();
            if (leaning) {
                BRepOffsetAPI_DraftAngle draft(solid);
                // The sides turn about their intersection with this plane, which passes through
                // the starting face, so a flat face keeps its outline while the far end shrinks or
                // grows.
                const gp_Pln neutral(props.CentreOfMass(), gp_Dir(direction));
                for (const auto& [edge, lean] : leans) {
                    if (lean == 0.0)
                        continue;
                    const TopTools_ListOfShape& sides = prism.Generated(edge);
                    if (sides.IsEmpty())
                        continue;
                    draft.Add(TopoDS::Face(sides.First()), gp_Dir(direction), lean, neutral, Standard_True);
                    // AddDone speaks of the latest Add, so it is asked after each side and not
                    // once after the loop.
                    if (!draft.AddDone()) {
                        raiseError(kErrDraftGeometry);
                        return 0;
                    }
                }
                draft.Build();
                if (!draft.IsDone()) {
                    raiseError(kErrDraftGeometry);
                    return 0;
                }
                // Merged while solid still names the undrafted prism, the input of this step. The
                // history must be chained in the order of the steps to lead from the sheet to the
                // final solid.
                history->Merge(historyOf({solid}, draft));
                solid = draft.Shape();
            }
        }

        // What lies beyond the plane goes.
        const TopoDS_Face plane = BRepBuilderAPI_MakeFace(stop);
        // The half space is the side holding this point, one unit past the plane in the direction
        // of travel. Moving up with the plane's normal looking down, the factor is -1 and the
        // point lies above.
        const gp_Pnt beyond = stop.Location().Translated(stopNormal * (direction.Dot(stopNormal) > 0.0 ? 1.0 : -1.0));
        TopTools_ListOfShape arguments, tools;
        arguments.Append(solid);
        tools.Append(BRepPrimAPI_MakeHalfSpace(plane, beyond).Solid());
        BooleanResult cut;
        if (!runBoolean(kBodyDifference, arguments, tools, cut))
            return 0;
        history->Merge(cut.history);
        const std::vector<TopoDS_Shape> results = shellsOf(cut.shape);
        if (results.size() != 1 || results.front().ShapeType() != TopAbs_SOLID) {
            raiseError(kErrDraftGeometry);
            return 0;
        }
        // Found as a shape now, but its loop number can be asked for only after the results have
        // been placed in the body.
        const TopoDS_Shape far = faceOnPlane(results.front(), stop);
        if (replaceWithResults(*model, bodyNumber, {position}, results, history, {}, kErrDraftGeometry).empty())
            return 0;
        return model->content.bodies[bodyNumber - 1]->loopOf(far);
    } catch (const Standard_Failure&) {
        raiseError(kErrDraftGeometry);
        return 0;
    }
}

}  // namespace kit

using namespace kit;

namespace {

void generateTaper(int body, int loop, double plane[9], bool round)
{
    gp_Pln to;
    if (inputPlane(plane, to))
        draftToPlane(body, loop, to, round);
}

}  // namespace

extern "C" {

// Only the rise of the function between 0 and 1 counts: from 0.2 to 0.3 stores the same lean as
// from 0 to 0.1, about 0.0997 radians.
void taEvStTaper(int body, int* edgeVertex, int, void* taper)
try {
    if (!given(edgeVertex, taper))
        return;
    const auto* record = static_cast<const dbTaper*>(taper);
    const auto* lean = static_cast<const SizeLaw*>(record->function);
    if (!given(lean))
        return;
    // A plane side leans by as much at every height: the function's slope.
    setTaper(body, edgeVertex[0], edgeVertex[1], 1, std::atan(lean->at(1.0) - lean->at(0.0)));
} catch (...) {
    kit::failed();
}

int taEvGtTaper(int body, int* edgeVertex, int* flag, void** fn)
try {
    clearOut(flag);
    clearOut(fn);
    if (!given(edgeVertex))
        return 0;
    const EdgeEntry* entry = liveEntity(body, edgeVertex[0], &Body::edges);
    if (!entry || !entry->taper)
        return 0;
    if (flag)
        *flag = 1;
    // Built only when asked for, and handed over to the caller, as no pointer to it is kept here.
    // The tangent turns the stored angle back into a slope.
    if (fn) {
        auto* lean = new SizeLaw;
        SizeLaw::polynomial({0.0, std::tan(entry->taper->inward())}, *lean);
        *fn = lean;
    }
    return 1;
} catch (...) {
    return kit::failed(0);
}

void taLGenTaper(int body, int loop, double plane[9])
try {
    generateTaper(body, loop, plane, true);
} catch (...) {
    kit::failed();
}

void taLGenSharpTaper(int body, int loop, double plane[9])
try {
    generateTaper(body, loop, plane, false);
} catch (...) {
    kit::failed();
}

}  // extern "C"
