// Status, count, list and shape queries of bodies, shells, loops, edges, vertices, seams, points and roles.
#include <algorithm>
#include <set>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>
#include <GProp_PGProps.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "CarriedFaces.h"
#include "Coordinates.h"
#include "GeometryConvert.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "PolygonNormal.h"
#include "Topology.h"

using namespace kit;

namespace {

// The entry is null when the lookup fails. Callers use owner, which receives the body holding the
// entry, after checking the entry for null.
const LoopEntry* loopOf(int body, int loop, const Body** owner = nullptr)
{
    return liveEntity(body, loop, &Body::loops, owner);
}

const EdgeEntry* edgeOf(int body, int edge, const Body** owner = nullptr)
{
    return liveEntity(body, edge, &Body::edges, owner);
}

// The pointer to member picks which of the body's tables is asked, so one function serves loops,
// edges, vertices, seams, points and roles. A body that is not live gives 0 like a dead number
// does.
template <class Entry>
int statusOf(int body, int n, EntityTable<Entry> Body::*table)
{
    const Body* b = bodyIfLive(currentModel(), body);
    return b && (b->*table).isLive(n) ? 1 : 0;
}

// Gives the highest number in the table, not how many entries live: dead numbers may lie below it,
// so a walk from 1 to this value has to test each one. The count pointer may be null, as the value
// is returned as well.
template <class Entry>
int highestOf(int body, int* count, EntityTable<Entry> Body::*table)
{
    const Body* b = liveBody(body);
    const int highest = b ? (b->*table).highest() : 0;
    if (count)
        *count = highest;
    return highest;
}

// Numbers of the shell's edges when kind is TopAbs_EDGE, of its vertices otherwise. The index
// answers at once when no shape is shared between shells; else the shell's own shape is explored.
int* shellMembers(int body, int shell, int* count, TopAbs_ShapeEnum kind)
{
    clearOut(count);
    const Body* b = liveBody(body);
    const int position = b ? liveShell(*b, shell) : -1;
    if (position < 0)
        return nullptr;
    // Where no two shells share a shape, the index lists what each holds.
    const TopologyIndex& index = b->index();
    if (!index.sharedShapes) {
        // The index is keyed by shell number, while body.shells is addressed by position, hence
        // the step through the shell. A shell missing from the index counts as one without
        // members.
        const auto found = index.members.find(b->shells[position].number);
        if (found == index.members.end())
            return kitArray(std::vector<int>(), count);
        return kitArray(kind == TopAbs_EDGE ? found->second.edges : found->second.vertices, count);
    }
    // The explorer meets an edge once for every face that runs it, and the set removes the repeats
    // and sorts the numbers. A box gives 24 edge visits but 12 numbers. Shapes without a number,
    // for which the lookup gives 0, are left out.
    std::set<int> numbers;
    for (TopExp_Explorer it(b->shells[position].shape, kind); it.More(); it.Next()) {
        const int n = kind == TopAbs_EDGE ? b->edgeOf(it.Current()) : b->vertexOf(it.Current());
        if (n)
            numbers.insert(n);
    }
    return kitArray(std::vector<int>(numbers.begin(), numbers.end()), count);
}

// The frame whose x-y plane decides whether a wire is two-dimensional: the body's first frame, else frame 1.
const gp_Ax3& wirePlaneOf(const Model& model, const Body& body)
{
    // Frame numbers start at 1, so frame 1 is element 0, and the model must hold at least that
    // frame. The reference returned points into the model and lasts no longer than its frame does.
    const Frame* first = frameIfLive(&model, body.firstFrame);
    return (first ? *first : model.content.frames[0]).axes;
}

// The plane of the current frame, used by the 2D tests of single edges, vertices, seams and
// points. Shells and wires go by wirePlaneOf instead, so the two kinds of query can differ when
// the current frame is changed.
const gp_Ax3& currentPlane(const Model& model)
{
    return currentFrame(model).axes;
}

// True when every step ends at the vertex where the next one starts, the last leading back to the
// first. Steps starting at vertices 1, 2, 3 must end at 2, 3, 1. An empty list passes, and so does
// a single closed edge, whose exit is its own start.
bool stepsConnected(const Body& body, const std::vector<LoopStep>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const EdgeEntry& edge = body.edges.at(steps[i].edge);
        TopoDS_Vertex first, last;
        // Called without the orientation flag, this gives the vertices in the edge's own
        // direction, so the step's forward flag alone decides which of them is the exit.
        TopExp::Vertices(edge.edge, first, last);
        const int exit = body.vertexOf(steps[i].forward ? last : first);
        const int next = steps[(i + 1) % steps.size()].vertex;
        if (exit != next)
            return false;
    }
    return true;
}

// Whether the face covers less than its whole surface: it has a second wire, or its surface is
// infinite or periodic, or its parameter box stops short of a surface bound.
bool faceTrimmed(const TopoDS_Face& face)
{
    // Whichever of two different wires is the outer one, the other trims the face: no need to find which.
    TopoDS_Shape firstWire;
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        if (w.Value().ShapeType() != TopAbs_WIRE)
            continue;
        if (firstWire.IsNull())
            firstWire = w.Value();
        else if (!w.Value().IsSame(firstWire))
            return true;
    }
    TopLoc_Location location;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
    double su0, su1, sv0, sv1;
    // An infinite surface cannot be covered by a bounded face, and a periodic one is counted as
    // trimmed without a look at the box. That leaves finite, non-periodic surfaces for the
    // comparison below.
    surface->Bounds(su0, su1, sv0, sv1);
    if (Precision::IsInfinite(su0) || Precision::IsInfinite(su1) || Precision::IsInfinite(sv0) ||
        Precision::IsInfinite(sv1) || surface->IsUPeriodic() || surface->IsVPeriodic())
        return true;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const double tol = Precision::PConfusion();
    // All four sides have to agree. With a surface running from 0 to 1 in u and a face from 0 to
    // 0.5, the upper u side differs by 0.5 and the face is trimmed.
    return std::abs(u0 - su0) > tol || std::abs(u1 - su1) > tol || std::abs(v0 - sv0) > tol ||
           std::abs(v1 - sv1) > tol;
}

// Whether the edge trims the face: it bounds a hole, or the face is trimmed and the edge runs off the natural
// boundary of its surface (not along one of the surface's parameter bounds).
bool edgeTrimsFace(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    // An untrimmed face has no trimming edges, which settles the question before the outer wire is
    // searched.
    if (!faceTrimmed(face))
        return false;
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    bool onOuter = false;
    // IsSame ignores orientation, so the edge is found whichever way the wire runs it. An edge
    // that is not on the outer wire belongs to an inner one and bounds a hole.
    for (TopExp_Explorer e(outer, TopAbs_EDGE); e.More() && !onOuter; e.Next())
        onOuter = e.Current().IsSame(edge);
    if (!onOuter)
        return true;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    double su0, su1, sv0, sv1;
    surface->Bounds(su0, su1, sv0, sv1);
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) trace = BRep_Tool::CurveOnSurface(edge, face, first, last);
    // Without a curve in the surface's parameters the edge cannot be compared with the bounds, and
    // it counts as trimming.
    if (trace.IsNull())
        return true;
    // The tolerance grows with the parameter range but not below 1e-6: a range of 200 gives 2e-4,
    // a range of 0.5 still gives 1e-6.
    const double tu = 1e-6 * std::max(1.0, std::abs(su1 - su0)), tv = 1e-6 * std::max(1.0, std::abs(sv1 - sv0));
    // Tests nine points of the trace against one bound, so the edge has to follow that same bound
    // over its full length. An edge that goes along one bound and then turns into another does not
    // pass.
    const auto along = [&](auto onBound) {
        constexpr int samples = 8;
        for (int i = 0; i <= samples; ++i)
            if (!onBound(trace->Value(first + (last - first) * i / samples)))
                return false;
        return true;
    };
    // Infinite bounds are skipped, since no edge can lie on them. On a cylinder's side face the
    // seam lies at a u bound and is natural, while the end circles cross the u range and v has no
    // finite bound, so they trim.
    const bool onNatural =
        (!Precision::IsInfinite(su0) && along([&](const gp_Pnt2d& p) { return std::abs(p.X() - su0) <= tu; })) ||
        (!Precision::IsInfinite(su1) && along([&](const gp_Pnt2d& p) { return std::abs(p.X() - su1) <= tu; })) ||
        (!Precision::IsInfinite(sv0) && along([&](const gp_Pnt2d& p) { return std::abs(p.Y() - sv0) <= tv; })) ||
        (!Precision::IsInfinite(sv1) && along([&](const gp_Pnt2d& p) { return std::abs(p.Y() - sv1) <= tv; }));
    return !onNatural;
}

// The loop's principal normal from the polygon through points along its edges (Newell's method).
gp_Vec principalNormal(const Body& body, int loop)
{
    // Each step adds its start and inner points but not its end, which the next step adds as its
    // start. A straight edge needs its start alone; a full circle gives eight points, 45 degrees
    // apart.
    std::vector<gp_Pnt> points;
    for (const LoopStep& step : body.loopSteps(loop)) {
        BRepAdaptor_Curve curve(body.edges.at(step.edge).edge);
        const int samples = curve.GetType() == GeomAbs_Line ? 1 : 8;
        for (int i = 0; i < samples; ++i) {
            const double s = static_cast<double>(i) / samples;
            // A step against the edge samples from the far end, at 1, 0.875 and so on down to
            // 0.125, so the points follow the loop and the normal's sign follows its direction.
            const double t = step.forward ? s : 1.0 - s;
            points.push_back(curve.Value(curve.FirstParameter() + t * (curve.LastParameter() - curve.FirstParameter())));
        }
    }
    return polygonNormal(points);
}

// The kind code of the surface under the face, or 0 when there is no surface or its record cannot
// be built.
int surfaceKind(const TopoDS_Face& face)
{
    // The kind of an elementary surface is its class: the record, with the boundary, is built for the others only.
    TopLoc_Location location;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
    // A trimmed surface hides the class of what it trims and may wrap another trimmed one, so the
    // wrappers are taken off until the basis remains. The limits do not affect the kind.
    while (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    if (surface.IsNull())
        return 0;
    if (surface->IsKind(STANDARD_TYPE(Geom_Plane)))
        return dbSurfacePlane;
    if (surface->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
        return dbSurfaceSphere;
    if (surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
        return dbSurfaceCylinder;
    if (surface->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
        return dbSurfaceCone;
    dbSurface record{};
    if (!faceToRecord(face, &record))
        return 0;
    // The kind is copied out before the record is freed. The record is needed for nothing else.
    const int kind = record.kind;
    sf_FreeSurf(&record);
    return kind;
}

// Builds a whole curve record to learn its kind and frees it again, so the caller has nothing to
// release. An edge that cannot be converted gives 0.
int curveKind(const TopoDS_Edge& edge)
{
    dbCurve record{};
    if (!edgeToRecord(edge, &record))
        return 0;
    const int kind = record.kind;
    cv_FreeCurve(&record);
    return kind;
}

}  // namespace

extern "C" {

// ---- Status -----------------------------------------------------------------------------------------------------

int rbBInStatus(int body)
try {
    // As in the other functions exported to C, the try block spans the whole body so that no
    // exception crosses into the caller. The catch returns through kit::failed with the value that
    // stands for no result.
    return bodyIfLive(currentModel(), body) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// This and the five status functions after it differ just in the table they name; statusOf does
// the work.
int rbLStatus(int body, int n)
try {
    return statusOf(body, n, &Body::loops);
} catch (...) {
    return kit::failed(0);
}
int rbEStatus(int body, int n)
try {
    return statusOf(body, n, &Body::edges);
} catch (...) {
    return kit::failed(0);
}
int rbVStatus(int body, int n)
try {
    return statusOf(body, n, &Body::vertices);
} catch (...) {
    return kit::failed(0);
}
int rbSStatus(int body, int n)
try {
    return statusOf(body, n, &Body::seams);
} catch (...) {
    return kit::failed(0);
}
int rbPStatus(int body, int n)
try {
    return statusOf(body, n, &Body::points);
} catch (...) {
    return kit::failed(0);
}
int rbRStatus(int body, int n)
try {
    return statusOf(body, n, &Body::roles);
} catch (...) {
    return kit::failed(0);
}

// ---- Bodies and shells ------------------------------------------------------------------------------------------

const char* rbBName(int body)
try {
    // The pointer leads into the body's own string: the caller must not free it, and it goes stale
    // when the body is deleted or its name changes.
    const Body* b = liveBody(body);
    return b ? b->name.c_str() : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

// Shell numbers in the order the body holds its shells. A number is not a position: other
// functions turn it into one with liveShell before they address body.shells.
int* rbBShell(int body, int* count)
try {
    // Done before the lookup, because the early return below does not write to count.
    clearOut(count);
    const Body* b = liveBody(body);
    if (!b)
        return nullptr;
    std::vector<int> numbers;
    for (const Shell& shell : b->shells)
        numbers.push_back(shell.number);
    return kitArray(numbers, count);
} catch (...) {
    return kit::failed(nullptr);
}

// For this and the five functions after it the result is the upper limit of the numbers in use,
// also written to count when that is given.
int rbBLoopNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::loops);
} catch (...) {
    return kit::failed(0);
}
int rbBEdgeNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::edges);
} catch (...) {
    return kit::failed(0);
}
int rbBVertexNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::vertices);
} catch (...) {
    return kit::failed(0);
}
int rbBSeamNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::seams);
} catch (...) {
    return kit::failed(0);
}
int rbBPointNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::points);
} catch (...) {
    return kit::failed(0);
}
int rbBRoleNumber(int body, int* count)
try {
    return highestOf(body, count, &Body::roles);
} catch (...) {
    return kit::failed(0);
}

// shellLoops takes the shell's position, so the number given is translated first. A missing body
// and a missing shell both end as position -1 and give null.
int* rbShLoop(int body, int shell, int* count)
try {
    clearOut(count);
    const Body* b = liveBody(body);
    const int position = b ? liveShell(*b, shell) : -1;
    return position < 0 ? nullptr : kitArray(b->shellLoops(position), count);
} catch (...) {
    return kit::failed(nullptr);
}

// Edges and vertices share shellMembers; the shape kind passed selects the list.
int* rbShEdge(int body, int shell, int* count)
try {
    return shellMembers(body, shell, count, TopAbs_EDGE);
} catch (...) {
    return kit::failed(nullptr);
}

int* rbShVertex(int body, int shell, int* count)
try {
    return shellMembers(body, shell, count, TopAbs_VERTEX);
} catch (...) {
    return kit::failed(nullptr);
}

// The tests go from the richest shape down, as a solid has faces and edges too and a sheet has
// edges. A shape with neither faces nor edges gives -1, like a shell that is not found.
int rbShType(int body, int shell)
try {
    const BodyInModel found = currentModelBody(body);
    const int position = found ? liveShell(*found.body, shell) : -1;
    if (position < 0)
        return -1;
    const TopoDS_Shape& shape = found.body->shells[position].shape;
    if (shape.ShapeType() == TopAbs_SOLID)
        return kSolid;
    if (TopExp_Explorer(shape, TopAbs_FACE).More())
        return kSheet;
    if (!TopExp_Explorer(shape, TopAbs_EDGE).More())
        return -1;
    // A wire is plane or spatial by the body's first frame, not the current one, so changing the
    // current frame does not change the type of an existing wire.
    return liesInPlane(shape, wirePlaneOf(*found.model, *found.body)) ? kPlaneWire : kSpaceWire;
} catch (...) {
    return kit::failed(-1);
}

// ---- Loops ------------------------------------------------------------------------------------------------------

int rbLGCType(int body, int loop)
try {
    // Returns the stored class unchanged. The functions below ask about single classes of the same
    // field.
    const LoopEntry* l = loopOf(body, loop);
    return l ? l->cls : 0;
} catch (...) {
    return kit::failed(0);
}

int rbLNGType(int body, int loop)
try {
    const LoopEntry* l = loopOf(body, loop);
    return l && l->cls == kWireLoop ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbLPCType(int body, int loop)
try {
    const LoopEntry* l = loopOf(body, loop);
    return l && l->cls == kInnerLoop ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// An inner loop stores the face whose hole it bounds, and looking that face up gives the number of
// the loop that stands for it. For other classes the result is 0.
int rbLPloop(int body, int loop)
try {
    const Body* b = nullptr;
    const LoopEntry* l = loopOf(body, loop, &b);
    return l && l->cls == kInnerLoop ? b->loopOf(l->face) : 0;
} catch (...) {
    return kit::failed(0);
}

// The reverse of rbLPloop. No list of children is stored, so the whole loop table is searched for
// inner loops on the same face; the time grows with the highest loop number.
int* rbLCloop(int body, int loop, int* count)
try {
    clearOut(count);
    const Body* b = nullptr;
    const LoopEntry* l = loopOf(body, loop, &b);
    if (!l)
        return nullptr;
    std::vector<int> inner;
    // Dead numbers give null from find and are passed over. If face loop 1 has holes 5 and 7, the
    // result is 5, 7, in ascending order. A wire or inner loop has no inner loops and gives an
    // empty list.
    if (l->cls == kFaceLoop || l->cls == kBareFace)
        for (int n = 1; n <= b->loops.highest(); ++n)
            if (const LoopEntry* other = b->loops.find(n); other && other->cls == kInnerLoop && other->face.IsSame(l->face))
                inner.push_back(n);
    return kitArray(inner, count);
} catch (...) {
    return kit::failed(nullptr);
}

// Builds the list just for its length and frees it at once. n starts at 0, which is the answer
// when there is no such loop.
int rbLCloopNum(int body, int loop, int* count)
try {
    int n = 0;
    db_Free(rbLCloop(body, loop, &n));
    if (count)
        *count = n;
    return n;
} catch (...) {
    return kit::failed(0);
}

// The edge of the loop's first step, or 0 for a loop without steps.
int rbLEdge(int body, int loop)
try {
    const Body* b = nullptr;
    if (!loopOf(body, loop, &b))
        return 0;
    const std::vector<LoopStep> steps = b->loopSteps(loop);
    return steps.empty() ? 0 : steps.front().edge;
} catch (...) {
    return kit::failed(0);
}

int rbLOneEdge(int body, int loop)
try {
    return rbLEdge(body, loop);
} catch (...) {
    return kit::failed(0);
}

// Counts different edges, not steps. The side face of a cylinder runs its seam twice, so its four
// steps give 3.
int rbLEdgeNum(int body, int loop)
try {
    const Body* b = nullptr;
    if (!loopOf(body, loop, &b))
        return 0;
    std::set<int> edges;
    for (const LoopStep& step : b->loopSteps(loop))
        edges.insert(step.edge);
    return static_cast<int>(edges.size());
} catch (...) {
    return kit::failed(0);
}

// Pairs of an edge and the vertex where the loop enters it, in running order. Nothing is merged
// here: a seam run twice appears twice, so there can be more pairs than rbLEdgeNum counts.
int* rbLEdgeVertex(int body, int loop, int* count)
try {
    clearOut(count);
    const Body* b = nullptr;
    if (!loopOf(body, loop, &b))
        return nullptr;
    std::vector<int> pairs;
    for (const LoopStep& step : b->loopSteps(loop)) {
        pairs.push_back(step.edge);
        pairs.push_back(step.vertex);
    }
    return kitPairs(pairs, count);
} catch (...) {
    return kit::failed(nullptr);
}

int rbLBoundary(int body, int loop, CurveSeq* out)
try {
    if (!given(out))
        return 0;
    *out = CurveSeq{};
    const Body* b = nullptr;
    if (!loopOf(body, loop, &b))
        return 0;
    // The sequence is built in a local record and handed over after the last curve has succeeded.
    // If one conversion fails, the curves made so far are freed and the caller's record stays
    // empty.
    const std::vector<LoopStep> steps = b->loopSteps(loop);
    CurveSeq seq{};
    cv_MallocCvseq(&seq, static_cast<int>(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i) {
        // Oriented sets the orientation outright and does not combine it with the stored one, so
        // the step's direction alone decides which way the curve runs.
        const TopoDS_Edge edge = TopoDS::Edge(inOutputCoordinates(
            b->edges.at(steps[i].edge).edge.Oriented(steps[i].forward ? TopAbs_FORWARD : TopAbs_REVERSED)));
        if (!edgeToRecord(edge, &seq.curves[i])) {
            cv_FreeCvseq(&seq);
            return 0;
        }
    }
    *out = seq;
    return 1;
} catch (...) {
    return kit::failed(0);
}

void rbLNormal(int body, int loop, double n[3])
try {
    if (!given(n))
        return;
    const Body* b = nullptr;
    const LoopEntry* l = loopOf(body, loop, &b);
    if (!l)
        return;
    // A wire loop has no face and gets its normal from its polygon. Other loops, inner ones
    // included, take the normal of their face at its inner point. On failure n is left as it was.
    gp_Vec normal;
    if (l->cls == kWireLoop) {
        normal = principalNormal(*b, loop);
    } else if (!faceNormal(l->face, normal)) {
        raiseError(kErrDegenerate);
        return;
    }
    // faceNormal gives a unit vector, so this test concerns wires: one lying along a single
    // straight line encloses no area and has no normal to scale.
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    outputVector(normal.Normalized(), n);
} catch (...) {
    kit::failed();
}

void rbLPrNormal(int body, int loop, double n[3])
try {
    if (!given(n))
        return;
    const Body* b = nullptr;
    if (!loopOf(body, loop, &b))
        return;
    // Uses the polygon for face loops too, so on a curved face the result can differ from
    // rbLNormal. Running the same loop the other way round gives the opposite vector.
    const gp_Vec normal = principalNormal(*b, loop);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    outputVector(normal.Normalized(), n);
} catch (...) {
    kit::failed();
}

int rbLType(int body, int loop)
try {
    const LoopEntry* l = loopOf(body, loop);
    // An inner loop also stores a face, but the surface is reported by the face's own loop alone;
    // inner and wire loops give 0.
    return l && (l->cls == kFaceLoop || l->cls == kBareFace) ? surfaceKind(l->face) : 0;
} catch (...) {
    return kit::failed(0);
}

int rbLSurface(int body, int loop, dbSurface* s)
try {
    if (!given(s))
        return 0;
    *s = dbSurface{};
    const LoopEntry* l = loopOf(body, loop);
    if (!l)
        return 0;
    // A loop without a surface of its own raises an error here, whereas rbLType answers it with a
    // plain 0.
    if (l->cls != kFaceLoop && l->cls != kBareFace) {
        raiseError(kErrNoSurface);
        return 0;
    }
    // The face is converted once, and both the record and carryFace work from the converted shape,
    // so they agree on coordinates. carryFace comes after the record has been filled.
    const TopoDS_Face face = TopoDS::Face(inOutputCoordinates(l->face));
    if (!faceToRecord(face, s))
        return 0;
    carryFace(s, face);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int rbLShape(int body, int loop, int* shape)
try {
    const Body* b = nullptr;
    const LoopEntry* l = loopOf(body, loop, &b);
    // 0 is an open wire, 1 a loop whose steps close into a ring, 2 anything else, a loop that is
    // not found included. A loop without steps counts as 1, since stepsConnected accepts an empty
    // list.
    int result = 2;
    if (l)
        result = l->cls == kWireLoop && l->open ? 0 : stepsConnected(*b, b->loopSteps(loop)) ? 1 : 2;
    if (shape)
        *shape = result;
    return result;
} catch (...) {
    return kit::failed(0);
}

int rbLTrim(int body, int loop, int* trimmed)
try {
    const LoopEntry* l = loopOf(body, loop);
    // Inner and wire loops give 0 whatever face they lie on; the trim belongs to the loop that
    // stands for the face.
    const int result = l && (l->cls == kFaceLoop || l->cls == kBareFace) && faceTrimmed(l->face) ? 1 : 0;
    if (trimmed)
        *trimmed = result;
    return result;
} catch (...) {
    return kit::failed(0);
}

int rbLStick(int body, int loop)
try {
    const Body* b = nullptr;
    const LoopEntry* l = loopOf(body, loop, &b);
    if (!l)
        return 0;
    // An open wire gives 1 if it is not marked as a boundary and lies in the body's wire plane.
    // This has to come before the next test, which answers 0 for the open wires left over.
    if (l->cls == kWireLoop && l->open && !l->boundary && liesInPlane(l->wire, wirePlaneOf(*currentModel(), *b)))
        return 1;
    const std::vector<LoopStep> steps = b->loopSteps(loop);
    if (l->cls == kWireLoop && l->open)
        return 0;
    // For the remaining loops the answer is 1 when the steps do not join up, the case rbLShape
    // reports as 2.
    return stepsConnected(*b, steps) ? 0 : 1;
} catch (...) {
    return kit::failed(0);
}

// ---- Edges ------------------------------------------------------------------------------------------------------

int rbETrim(int body, int edge)
try {
    const Body* b = nullptr;
    if (!edgeOf(body, edge, &b))
        return 0;
    const TopoDS_Edge& shape = b->edges.at(edge).edge;
    // The index is zero-based while edge numbers start at 1. One face trimmed by the edge is
    // enough, and sides on wire loops are passed over because they have no face to trim.
    for (const EdgeSide& side : b->index().edgeSides[edge - 1]) {
        const LoopEntry& l = b->loops.at(side.loop);
        if ((l.cls == kFaceLoop || l.cls == kBareFace || l.cls == kInnerLoop) && edgeTrimsFace(shape, l.face))
            return 1;
    }
    return 0;
} catch (...) {
    return kit::failed(0);
}

int rbECurve(int body, int edge, dbCurve* c)
try {
    if (!given(c))
        return 0;
    *c = dbCurve{};
    const EdgeEntry* e = edgeOf(body, edge);
    if (!e)
        return 0;
    // The stored edge stays in model coordinates; a converted one goes into the record.
    return edgeToRecord(TopoDS::Edge(inOutputCoordinates(e->edge)), c) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbEType(int body, int edge)
try {
    // The kind alone is wanted, so the edge is not converted to output coordinates first.
    const EdgeEntry* e = edgeOf(body, edge);
    return e ? curveKind(e->edge) : 0;
} catch (...) {
    return kit::failed(0);
}

void rbEVertex(int body, int edge, int* v1, int* v2)
try {
    clearOut(v1);
    clearOut(v2);
    const Body* b = nullptr;
    const EdgeEntry* e = edgeOf(body, edge, &b);
    if (!e)
        return;
    TopoDS_Vertex first, last;
    // Start and end follow the edge's own direction, whatever way a loop runs it. A closed edge
    // gives the same number twice.
    TopExp::Vertices(e->edge, first, last);
    if (v1)
        *v1 = b->vertexOf(first);
    if (v2)
        *v2 = b->vertexOf(last);
} catch (...) {
    kit::failed();
}

void rbELoop(int body, int edge, int* l1, int* l2)
try {
    clearOut(l1);
    clearOut(l2);
    const Body* b = nullptr;
    if (!edgeOf(body, edge, &b))
        return;
    const std::vector<EdgeSide>& sides = b->index().edgeSides[edge - 1];
    // Takes the first loop that runs the edge forward and the first that runs it backward; further
    // loops on the same side are ignored.
    int forward = 0, backward = 0;
    for (const EdgeSide& side : sides) {
        int& slot = side.forward ? forward : backward;
        if (!slot)
            slot = side.loop;
    }
    // With one side missing, the other fills both results: an edge run forward by loop 3 alone
    // gives 3 and 3. Without any side both stay 0.
    if (!forward)
        forward = backward;
    if (!backward)
        backward = forward;
    if (l1)
        *l1 = forward;
    if (l2)
        *l2 = backward;
} catch (...) {
    kit::failed();
}

int rbEIs2D(int body, int e, int* data)
try {
    clearOut(data);
    const EdgeEntry* entry = edgeOf(body, e);
    // Measured against the current frame, so the answer can change with it. Apart from the
    // clearing above, data receives nothing.
    return entry && liesInPlane(entry->edge, currentPlane(*currentModel())) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbVIs2D(int body, int v, int* data)
try {
    clearOut(data);
    const VertexEntry* entry = liveEntity(body, v, &Body::vertices);
    return entry && liesInPlane(entry->vertex, currentPlane(*currentModel())) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbSIs2D(int body, int s, int* data)
try {
    clearOut(data);
    const SeamEntry* entry = liveEntity(body, s, &Body::seams);
    // A seam without finite ends is judged by curveInPlane on the stretch from -1 to 1.
    return entry && curveInPlane(entry->curve, entry->first, entry->last, currentPlane(*currentModel())) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbPIs2D(int body, int p, int* data)
try {
    clearOut(data);
    const PointEntry* entry = liveEntity(body, p, &Body::points);
    return entry && pointInPlane(entry->position, currentPlane(*currentModel())) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// ---- Vertices ---------------------------------------------------------------------------------------------------

int* rbVEdgeLoop(int body, int vertex, int* count)
try {
    clearOut(count);
    const Body* b = nullptr;
    if (!liveEntity(body, vertex, &Body::vertices, &b))
        return nullptr;

    // (edge, loop): the loop leaves the vertex along the edge.
    struct Pair {
        int edge;
        int loop;
    };
    std::vector<Pair> pairs;
    std::set<int> loops;
    // Collects the loops on any edge at the vertex first, since a loop can touch the vertex
    // through several edges and its steps should be walked once.
    for (int edge : b->index().vertexEdges[vertex - 1])
        for (const EdgeSide& side : b->index().edgeSides[edge - 1])
            loops.insert(side.loop);
    // A step names the vertex it starts from, so a match means the loop leaves here along that
    // edge. An edge and loop that meet here twice are kept as one pair.
    for (int loop : loops)
        for (const LoopStep& step : b->loopSteps(loop))
            if (step.vertex == vertex &&
                std::none_of(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.edge == step.edge && p.loop == loop; }))
                pairs.push_back({step.edge, loop});
    // Sorting by edge, then loop, makes the ring start at the lowest pair and not depend on how
    // the index happens to be ordered.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& c) {
        return a.edge != c.edge ? a.edge < c.edge : a.loop < c.loop;
    });

    // Round the vertex: from (e, L) on to the pair of the loop on e's other side.
    std::vector<int> ring;
    std::vector<bool> taken(pairs.size(), false);
    // Pairs the first round did not reach, as where separate fans of faces meet at the vertex,
    // start rounds of their own, so every pair is listed once.
    for (size_t start = 0; start < pairs.size(); ++start) {
        size_t current = start;
        while (current < pairs.size() && !taken[current]) {
            taken[current] = true;
            ring.push_back(pairs[current].edge);
            ring.push_back(pairs[current].loop);
            // Stays 0 when no different loop lies on the edge, as at a free edge or a seam. No
            // pair has loop 0, so the round ends there.
            int other = 0;
            for (const EdgeSide& side : b->index().edgeSides[pairs[current].edge - 1])
                if (side.loop != pairs[current].loop)
                    other = side.loop;
            // Set to the end value first, so the while loop stops unless an untaken pair of the
            // other loop is found.
            current = pairs.size();
            for (size_t j = 0; j < pairs.size(); ++j)
                if (!taken[j] && pairs[j].loop == other) {
                    current = j;
                    break;
                }
        }
    }
    return kitPairs(ring, count);
} catch (...) {
    return kit::failed(nullptr);
}

int rbVEdgeNum(int body, int vertex, int* count)
try {
    const Body* b = nullptr;
    int n = 0;
    // Edge ends at the vertex: a closed edge (a circle) leaves and enters it, so its vertex is no free end.
    if (liveEntity(body, vertex, &Body::vertices, &b))
        for (int edge : b->index().vertexEdges[vertex - 1]) {
            const EdgeEntry* entry = b->edges.find(edge);
            TopoDS_Vertex first, last;
            if (entry)
                TopExp::Vertices(entry->edge, first, last);
            // The null test matters because two null vertices compare as the same: without it, an
            // edge with no entry would count 2 instead of 1.
            n += !first.IsNull() && first.IsSame(last) ? 2 : 1;
        }
    if (count)
        *count = n;
    return n;
} catch (...) {
    return kit::failed(0);
}

int rbVOneEdge(int body, int vertex)
try {
    const Body* b = nullptr;
    if (!liveEntity(body, vertex, &Body::vertices, &b))
        return 0;
    // Takes whichever edge the index lists first; a vertex without edges gives 0.
    const std::vector<int>& edges = b->index().vertexEdges[vertex - 1];
    return edges.empty() ? 0 : edges.front();
} catch (...) {
    return kit::failed(0);
}

void rbVPosition(int body, int v, double p[3])
try {
    if (!given(p))
        return;
    // When the vertex is not found, p keeps its old contents.
    if (const VertexEntry* entry = liveEntity(body, v, &Body::vertices))
        outputPoint(BRep_Tool::Pnt(entry->vertex), p);
} catch (...) {
    kit::failed();
}

// ---- Seams and points -------------------------------------------------------------------------------------------

void rbPPosition(int body, int p, double out[3])
try {
    if (!given(out))
        return;
    if (const PointEntry* entry = liveEntity(body, p, &Body::points))
        outputPoint(entry->position, out);
} catch (...) {
    kit::failed();
}

int rbSCurve(int body, int seam, dbCurve* c)
try {
    if (!given(c))
        return 0;
    *c = dbCurve{};
    const SeamEntry* entry = liveEntity(body, seam, &Body::seams);
    if (!entry)
        return 0;
    // Transformed makes a copy, so the seam's stored curve is untouched. It returns the general
    // geometry type, hence the cast back to a curve.
    Handle(Geom_Curve) curve = Handle(Geom_Curve)::DownCast(entry->curve->Transformed(modelToOutput()));
    return curveToRecord(curve, entry->first, entry->last, entry->bounded, c) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbSType(int body, int seam)
try {
    const SeamEntry* entry = liveEntity(body, seam, &Body::seams);
    if (!entry)
        return 0;
    dbCurve record{};
    // The untransformed curve will do, as nothing but its kind is read before the record is freed.
    if (!curveToRecord(entry->curve, entry->first, entry->last, entry->bounded, &record))
        return 0;
    const int kind = record.kind;
    cv_FreeCurve(&record);
    return kind;
} catch (...) {
    return kit::failed(0);
}

int rbSAttribute(int body, int seam)
try {
    const SeamEntry* entry = liveEntity(body, seam, &Body::seams);
    // The stored display value is passed on as it is, so a 0 can mean either that value or a seam
    // that was not found.
    return entry ? entry->display : 0;
} catch (...) {
    return kit::failed(0);
}

int rbPAttribute(int body, int point)
try {
    const PointEntry* entry = liveEntity(body, point, &Body::points);
    return entry ? entry->display : 0;
} catch (...) {
    return kit::failed(0);
}

int rbSHidden(int body, int seam)
try {
    const SeamEntry* entry = liveEntity(body, seam, &Body::seams);
    return entry && entry->hidden ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbPHidden(int body, int point)
try {
    const PointEntry* entry = liveEntity(body, point, &Body::points);
    return entry && entry->hidden ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// ---- Roles ------------------------------------------------------------------------------------------------------

int rbRDimension(int body, int role, RoleDim* rec)
try {
    if (!given(rec))
        return 0;
    *rec = RoleDim{};
    const RoleEntry* entry = liveEntity(body, role, &Body::roles);
    // The record was emptied above, so a role that is not found leaves the caller with a blank one
    // and not with old data.
    if (!entry)
        return 0;
    *rec = entry->dimension;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int rbRNoSeed(int body, int role)
try {
    const RoleEntry* entry = liveEntity(body, role, &Body::roles);
    return entry ? entry->noSeed : 0;
} catch (...) {
    return kit::failed(0);
}

int rbRPCType(int body, int role)
try {
    const RoleEntry* entry = liveEntity(body, role, &Body::roles);
    return entry ? entry->pcType : 0;
} catch (...) {
    return kit::failed(0);
}

int* rbRCrole(int body, int role, int* count)
try {
    clearOut(count);
    const RoleEntry* entry = liveEntity(body, role, &Body::roles);
    // A role without members goes through kitArray with an empty list, whereas a role that is not
    // found gives null.
    return entry ? kitArray(entry->members, count) : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

int* rbRMember(int body, int member, int type, int* count)
try {
    clearOut(count);
    const Body* b = liveBody(body);
    if (!b)
        return nullptr;
    // Member numbers start at 1 and address the body's own list of member groups, not its roles.
    // With three groups, 1 to 3 are accepted; 0 and 4 raise the error.
    if (member < 1 || member > static_cast<int>(b->roleMembers.size())) {
        raiseError(kErrNoEntity);
        return nullptr;
    }
    return kitPairs(b->roleMembers[member - 1], count);
} catch (...) {
    return kit::failed(nullptr);
}

}  // extern "C"
