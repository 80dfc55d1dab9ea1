// Control points of edges and faces: shown as markers and their polygon (shDrwEdge, shDrwLoop), moved
// (moMovePoint) and dragged interactively (dgStartMdfcv3, dgDrawMdfcv3, dgEndMdfcv3, dgClearMdfcv3). Edges other
// than B-splines are taken in their B-spline form, a line as its two end points.
#include "operations/edits/ControlPoints.h"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitDrawing.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "TemporaryProcesses.h"
#include "operations/edits/Rebuild.h"

namespace kit {

namespace {

constexpr DrawAttribute kPoleMarks = {5, 1, 1};
constexpr DrawAttribute kPolygon = {5, 2, 1};

// The edge's curve as a B-spline from its first vertex to its last.
Handle(Geom_BSplineCurve) splineOf(const TopoDS_Edge& edge)
{
    // The range comes from the edge itself, and the orientation of the edge plays no part: pole 1
    // of the result lies at the vertex TopExp::FirstVertex gives, which moMovePoint relies on.
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    // An edge can exist without a 3D curve, as a degenerated edge does at the apex of a cone.
    if (curve.IsNull())
        return nullptr;
    // Trimming before the conversion keeps the poles to the edge's own stretch of the curve. An
    // unbounded line then becomes a spline of two poles, the ends of the edge.
    return GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
}

// The live edge of a body of the current model and its B-spline form; null with the kit's error.
Handle(Geom_BSplineCurve) liveEdgeSpline(int body, int edge, const EdgeEntry** entry = nullptr)
{
    const BodyInModel found = currentModelBody(body);
    const EdgeEntry* live = found ? liveEntry(found.body->edges, edge) : nullptr;
    // Written even when the lookup fails, so the caller never keeps an old pointer.
    if (entry)
        *entry = live;
    if (!live)
        return nullptr;
    const Handle(Geom_BSplineCurve) spline = splineOf(live->edge);
    if (spline.IsNull())
        raiseError(kErrNoCurve);
    return spline;
}

// Open CASCADE counts poles from 1, the vector from 0: pole i lands at index i - 1, the number
// callers pass as cpNumber.
std::vector<gp_Pnt> polesOf(const Handle(Geom_BSplineCurve)& spline)
{
    std::vector<gp_Pnt> poles;
    for (int i = 1; i <= spline->NbPoles(); ++i)
        poles.push_back(spline->Pole(i));
    return poles;
}

// The drag of a control point under way (dgStartMdfcv3 to dgEndMdfcv3): the edge, its curve and the pole dragged.
struct Drag {
    int body = 0;
    // Zero means that no drag is under way; eraseDrag and dgDrawMdfcv3 test this field.
    int edge = 0;
    Handle(Geom_BSplineCurve) spline;
    // Counted from 0, so pole + 1 is the index for Pole and SetPole.
    int pole = 0;
    // The point where the drag began, not the position of the pole. Movements are measured from
    // here, so the pole does not jump to the cursor when it was picked slightly off.
    gp_Pnt start;
    DrawAttribute attr{5, 1, 1};
};

// One drag for the whole process, shared by the dg functions; a new one replaces the last.
Drag& drag()
{
    static Drag current;
    return current;
}

// Needs the body and edge still stored in drag(), so it must run before drag() is reset. The
// drawings go by the same key that shDrwEdge draws under.
void eraseDrag()
{
    if (drag().edge)
        eraseDrawings(kDrawAttached, kDrawEdge, drag().body, drag().edge);
}

// The face's own surface when it is a Bézier or B-spline surface, whose poles can move; null otherwise.
Handle(Geom_Surface) poleSurface(const TopoDS_Face& face)
{
    // Planes, cylinders and other analytic surfaces are not converted here, unlike the curves of
    // edges, so moving a pole of such a face ends in kErrWrongKind.
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    if (Handle(Geom_BSplineSurface)::DownCast(surface) || Handle(Geom_BezierSurface)::DownCast(surface))
        return surface;
    return nullptr;
}

// A copy of the surface (of the same kind) with pole (i, j) moved by the vector.
Handle(Geom_Surface) withPoleMoved(const Handle(Geom_Surface)& surface, int i, int j, const gp_Vec& by)
{
    // SetPole changes a surface in place, and the one passed in may belong to the live face, so
    // the move is made on a copy.
    const Handle(Geom_Surface) moved = Handle(Geom_Surface)::DownCast(surface->Copy());
    if (const auto bezier = Handle(Geom_BezierSurface)::DownCast(moved))
        bezier->SetPole(i, j, bezier->Pole(i, j).Translated(by));
    else if (const auto spline = Handle(Geom_BSplineSurface)::DownCast(moved))
        spline->SetPole(i, j, spline->Pole(i, j).Translated(by));
    return moved;
}

// Control point cpNumber (from 0, row by row of u) of the face's surface moved by the vector: the face takes the
// new surface, its edges and vertices the places their parameters have on it, and the neighbours follow.
void moveFacePole(Model& model, int body, int loop, int cpNumber, const gp_Vec& by)
{
    // Nothing in the model changes until the rebuild at the end. Up to there the new geometry is
    // only gathered in changes, so each early return leaves the body as it was.
    const Body& b = *model.content.bodies[body - 1];
    const LoopEntry* entry = liveFace(b, loop);
    if (!entry)
        return;
    // On a seam edge, the orientations of face and edge together choose between its two parameter
    // curves. Taking both forward makes that choice the same for every face.
    const TopoDS_Face face = TopoDS::Face(entry->face.Oriented(TopAbs_FORWARD));
    const Handle(Geom_Surface) spline = poleSurface(face);
    if (spline.IsNull()) {
        raiseError(kErrWrongKind);
        return;
    }
    const Handle(Geom_BezierSurface) bezier = Handle(Geom_BezierSurface)::DownCast(spline);
    const Handle(Geom_BSplineSurface) bspline = Handle(Geom_BSplineSurface)::DownCast(spline);
    const int rows = bezier ? bezier->NbUPoles() : bspline->NbUPoles();
    const int columns = bezier ? bezier->NbVPoles() : bspline->NbVPoles();
    if (cpNumber < 0 || cpNumber >= rows * columns) {
        raiseError(kErrOutOfRange);
        return;
    }
    // Example: with 4 rows and 3 columns the valid numbers are 0 to 11, and cpNumber 7 gives 7 / 3
    // + 1 = 3 and 7 % 3 + 1 = 2, pole (3, 2).
    const Handle(Geom_Surface) moved = withPoleMoved(spline, cpNumber / columns + 1, cpNumber % columns + 1, by);

    ShellChanges changes;
    changes.follow = Follow::Straight;
    changes.surfaces.Bind(face, moved);
    TopTools_IndexedMapOfShape vertices, edges;
    TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
    TopExp::MapShapes(face, TopAbs_EDGE, edges);
    for (int v = 1; v <= vertices.Extent(); ++v) {
        const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(v));
        // Moving a pole leaves the parametrisation alone, so the vertex keeps its (u, v) and only
        // the point found there changes.
        const gp_Pnt2d uv = BRep_Tool::Parameters(vertex, face);
        const gp_Pnt to = moved->Value(uv.X(), uv.Y());
        // Vertices that stay put are left out, so that the rebuild is not asked to move them.
        if (to.Distance(BRep_Tool::Pnt(vertex)) > dbEps)
            changes.vertices.Bind(vertex, to);
    }
    const Handle(GeomAdaptor_Surface) onMoved = new GeomAdaptor_Surface(moved);
    for (int e = 1; e <= edges.Extent(); ++e) {
        const TopoDS_Edge edge = TopoDS::Edge(edges(e).Oriented(TopAbs_FORWARD));
        double first = 0.0, last = 0.0;
        const Handle(Geom2d_Curve) trace = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (trace.IsNull())
            continue;
        // The edge's unchanged parameter curve, lifted onto the moved surface, is the edge's new
        // course in space.
        Adaptor3d_CurveOnSurface image(new Geom2dAdaptor_Curve(trace, first, last), onMoved);
        bool changed = false;
        constexpr int samples = 16;
        // Tests 17 points, both ends included, and stops at the first that moved. Old and new
        // surface are compared at the same (u, v), so a small gap between the edge's own curve and
        // the surface does not count as a change.
        for (int k = 0; k <= samples && !changed; ++k) {
            const double t = first + (last - first) * k / samples;
            const gp_Pnt2d uv = trace->Value(t);
            changed = moved->Value(uv.X(), uv.Y()).Distance(spline->Value(uv.X(), uv.Y())) > dbEps;
        }
        // An edge the pole does not reach keeps its exact curve instead of an approximation.
        if (!changed)
            continue;
        Handle(Geom_Curve) curve;
        double deviation = 0.0, average = 0.0;
        GeomLib::BuildCurve3d(dbEps, image, first, last, curve, deviation, average);
        if (curve.IsNull()) {
            raiseError(kErrGeometry);
            return;
        }
        // The new curve is built over the range of the parameter curve, so the same first and last
        // bound both.
        changes.edges.Bind(edge, EdgeCurve{curve, first, last});
    }
    rebuildBodyShell(model, body, b.shellOfLoop(loop), changes);
}

}  // namespace

// An edge without a curve gives an empty list and raises no error here, unlike liveEdgeSpline.
std::vector<gp_Pnt> controlPoints(const TopoDS_Edge& edge)
{
    const Handle(Geom_BSplineCurve) spline = splineOf(edge);
    return spline.IsNull() ? std::vector<gp_Pnt>{} : polesOf(spline);
}

}  // namespace kit

using namespace kit;

extern "C" {

void shDrwEdge(int body, int edge, int, int)
try {
    const Handle(Geom_BSplineCurve) spline = liveEdgeSpline(body, edge);
    if (spline.IsNull())
        return;
    const std::vector<gp_Pnt> poles = polesOf(spline);
    drawPolyline(kDrawAttached, poles, kPolygon, kDrawEdge, body, edge);
    drawMarkers(kDrawAttached, poles, kPoleMarks, kDrawEdge, body, edge);
} catch (...) {
    // Callers come in through C linkage, so no exception may leave the function; the other entry
    // points end the same way.
    kit::failed();
}

void shDrwLoop(int body, int loop, int, int)
try {
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* face = found ? liveFace(*found.body, loop) : nullptr;
    if (!face)
        return;
    // Converts any kind of face, so a plane shows control points too, although moMovePoint moves
    // only those of Bézier and B-spline surfaces. The copy flag keeps the conversion off the live
    // face's geometry.
    BRepBuilderAPI_NurbsConvert nurbs(face->face, Standard_True);
    const Handle(Geom_BSplineSurface) spline =
        Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(nurbs.Shape())));
    if (spline.IsNull()) {
        raiseError(kErrNoSurface);
        return;
    }
    std::vector<gp_Pnt> all;
    for (int i = 1; i <= spline->NbUPoles(); ++i) {
        std::vector<gp_Pnt> row;
        for (int j = 1; j <= spline->NbVPoles(); ++j)
            row.push_back(spline->Pole(i, j));
        drawPolyline(kDrawAttached, row, kPolygon, kDrawFace, body, loop);
        // Collected row by row of u, the order in which moveFacePole counts.
        all.insert(all.end(), row.begin(), row.end());
    }
    // The columns add only lines, since the rows have already collected each pole once. A net of 4
    // by 3 gives 4 row lines, 3 column lines and 12 markers.
    for (int j = 1; j <= spline->NbVPoles(); ++j) {
        std::vector<gp_Pnt> column;
        for (int i = 1; i <= spline->NbUPoles(); ++i)
            column.push_back(spline->Pole(i, j));
        drawPolyline(kDrawAttached, column, kPolygon, kDrawFace, body, loop);
    }
    drawMarkers(kDrawAttached, all, kPoleMarks, kDrawFace, body, loop);
} catch (...) {
    kit::failed();
}

// Kind 3 takes entity as a loop number and moves a pole of its face; kind 4 takes it as an edge
// number. Only the heading of m->direction counts, and m->distance sets the length: direction (0,
// 0, 2) with distance 5 moves the pole by (0, 0, 5).
void moMovePoint(int body, int entity, int kind, int cpNumber, MoveRec* m)
try {
    if (!given(m))
        return;
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    if (kind != 3 && kind != 4) {
        raiseError(kErrWrongKind);
        return;
    }
    if (kind == 3) {
        const gp_Vec move = inputVector(m->direction);
        if (move.Magnitude() <= dbEps) {
            raiseError(kErrDegenerate);
            return;
        }
        moveFacePole(*found.model, body, entity, cpNumber, move.Normalized() * m->distance);
        return;
    }
    const EdgeEntry* entry = nullptr;
    const Handle(Geom_BSplineCurve) spline = liveEdgeSpline(body, entity, &entry);
    if (spline.IsNull())
        return;
    if (cpNumber < 0 || cpNumber >= spline->NbPoles()) {
        raiseError(kErrOutOfRange);
        return;
    }
    const gp_Vec move = inputVector(m->direction);
    if (move.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    const gp_Vec by = move.Normalized() * m->distance;
    ShellChanges changes;
    changes.follow = Follow::Straight;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) own = BRep_Tool::Curve(entry->edge, first, last);
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(own))
        own = trimmed->BasisCurve();
    // cpNumber was checked against the spline form, so it can index the Bézier curve only when
    // both have equally many poles.
    if (const auto bezier = Handle(Geom_BezierCurve)::DownCast(own); bezier && bezier->NbPoles() == spline->NbPoles()) {
        // A Bézier edge stays one.
        const Handle(Geom_BezierCurve) moved = Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
        moved->SetPole(cpNumber + 1, bezier->Pole(cpNumber + 1).Translated(by));
        changes.edges.Bind(entry->edge, EdgeCurve{Handle(Geom_Curve)(moved), first, last});
    } else {
        const Handle(Geom_BSplineCurve) moved = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
        moved->SetPole(cpNumber + 1, spline->Pole(cpNumber + 1).Translated(by));
        // The converted curve covers just the edge, so its own parameter range bounds it, not the
        // range of the original curve.
        changes.edges.Bind(entry->edge,
                           EdgeCurve{Handle(Geom_Curve)(moved), moved->FirstParameter(), moved->LastParameter()});
    }
    // An end point moves the edge's vertex there; the other edges at it follow straight.
    if (cpNumber == 0 || cpNumber == spline->NbPoles() - 1) {
        // The curve ends at its first and last poles, so the vertex must move by the same vector
        // or the edge would no longer meet it.
        const TopoDS_Vertex end = cpNumber == 0 ? TopExp::FirstVertex(entry->edge) : TopExp::LastVertex(entry->edge);
        changes.vertices.Bind(end, BRep_Tool::Pnt(end).Translated(by));
    }
    const Body& b = *found.body;
    rebuildBodyShell(*found.model, body, b.shellPosition(b.index().edgeShell[entity - 1]), changes);
} catch (...) {
    kit::failed();
}

void dgStartMdfcv3(int body, int edge, int, const double start[3], int, const int* attr, void*)
try {
    if (!given(start))
        return;
    const Handle(Geom_BSplineCurve) spline = liveEdgeSpline(body, edge);
    if (spline.IsNull())
        return;
    // Ending a drag resets drag(), so an earlier one has to end before the new one is stored. The
    // lookup comes first, so a call with a bad edge leaves a running drag alone.
    endProcess(kDragProcess);
    Drag next;
    next.body = body;
    next.edge = edge;
    next.spline = spline;
    next.start = inputPoint(start);
    if (attr)
        next.attr = {attr[0], attr[1], attr[2]};
    // Finds the pole nearest to the start point, beginning with pole 1 as the candidate. A tie
    // keeps the lower number: distances 4, 1, 1 choose pole 2, stored as 1.
    for (int i = 2; i <= spline->NbPoles(); ++i)
        if (spline->Pole(i).Distance(next.start) < spline->Pole(next.pole + 1).Distance(next.start))
            next.pole = i - 1;
    drag() = next;
    // The callback captures nothing and works on the shared drag(), erasing first because the
    // reset clears the numbers the erasing needs.
    startProcess(kDragProcess, [] {
        eraseDrag();
        drag() = Drag{};
    });
} catch (...) {
    kit::failed();
}

void dgDrawMdfcv3(const double p[3])
try {
    if (!given(p) || !drag().edge)
        return;
    // Each step starts again from the undragged spline, so steps do not add up: from x = 0, moves
    // to 1 and then 3 shift the pole by 3, not 4. Only the drawing changes, not the model.
    const Handle(Geom_BSplineCurve) moved = Handle(Geom_BSplineCurve)::DownCast(drag().spline->Copy());
    moved->SetPole(drag().pole + 1, drag().spline->Pole(drag().pole + 1).Translated(gp_Vec(drag().start, inputPoint(p))));
    eraseDrag();
    drawEdges(kDrawAttached, {BRepBuilderAPI_MakeEdge(moved).Edge()}, drag().attr, kDrawEdge, drag().body,
              drag().edge);
} catch (...) {
    kit::failed();
}

void dgEndMdfcv3(const double p[3], double result[3])
try {
    if (!given(p, result))
        return;
    // Must come before endProcess, whose callback clears the start point. The result is the whole
    // displacement; the model stays as it is, and the move itself is left to the caller.
    outputVector(gp_Vec(drag().start, inputPoint(p)), result);
    endProcess(kDragProcess);
} catch (...) {
    kit::failed();
}

// Drops the drag without reporting a displacement.
void dgClearMdfcv3(void)
try {
    endProcess(kDragProcess);
} catch (...) {
    kit::failed();
}

}  // extern "C"
