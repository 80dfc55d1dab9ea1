// How smoothly a body's faces meet across an edge and its edges meet at a vertex, and the face sets
// reachable across the edges a caller accepts.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <deque>
#include <set>
#include <vector>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitCore.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// Samples are taken at the middle of equal parts of the parameter range, for 5 at fractions 0.1,
// 0.3, 0.5, 0.7 and 0.9, so the ends of the edge are never evaluated.
constexpr int kSamples = 5;

// The face's unit normal (as the face is oriented) and its principal curvatures at the point.
bool FaceProperties(const TopoDS_Face& face, const gp_Pnt& point, gp_Dir& normal, double& kMin, double& kMax)
{
    // The surface comes with the face's location applied, so a point in model coordinates can be
    // projected onto it directly.
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    GeomAPI_ProjectPointOnSurf project(point, surface);
    if (!project.NbPoints()) return false;
    double u = 0.0, v = 0.0;
    project.LowerDistanceParameters(u, v);
    // Without restriction to the face's bounds, the adaptor accepts the projected u and v even
    // where they fall just outside the face.
    BRepAdaptor_Surface adaptor(face, Standard_False);
    BRepLProp_SLProps props(adaptor, u, v, 2, dbEps);
    if (!props.IsNormalDefined()) return false;
    normal = props.Normal();
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    // Where the surface defines no curvature, both values stay 0 and compare like those of a
    // plane.
    kMin = kMax = 0.0;
    if (props.IsCurvatureDefined()) {
        kMin = props.MinCurvature();
        kMax = props.MaxCurvature();
        // Turning the normal round negates the curvatures and swaps which is smaller: -2 and 5
        // become -5 and 2.
        if (face.Orientation() == TopAbs_REVERSED) {
            const double k = kMin;
            kMin = -kMax;
            kMax = -k;
        }
    }
    return true;
}

// The tolerance is absolute up to magnitude 1 and relative above it: 1000 and 1000.0005 count as
// equal, since the allowance there is 0.001.
bool SameCurvature(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The edge's unit tangent pointing away from the vertex and its curvature there.
bool OutwardTangent(const TopoDS_Edge& edge, const TopoDS_Vertex& vertex, gp_Vec& tangent, double& curvature)
{
    BRepAdaptor_Curve curve(edge);
    const double t = BRep_Tool::Parameter(vertex, edge);
    BRepLProp_CLProps props(curve, t, 2, dbEps);
    if (!props.IsTangentDefined()) return false;
    gp_Dir direction;
    props.Tangent(direction);
    tangent = gp_Vec(direction);
    // The curve's tangent follows increasing parameter, so at the last end it points into the
    // vertex and has to be reversed. The curvature is a magnitude and needs no such change.
    const bool atEnd = std::fabs(t - curve.LastParameter()) < std::fabs(t - curve.FirstParameter());
    if (atEnd) tangent.Reverse();
    curvature = props.Curvature();
    return true;
}

}  // namespace

extern "C" {

// Returns 2 when normals and principal curvatures agree at every sample, 1 when only the normals
// do, and 0 for a sharp edge. Failures also return 0, so only the raised error tells them apart.
int raESfCont(int body, int edge)
try {
    const Body* b = nullptr;
    if (!liveEntity(body, edge, &Body::edges, &b)) return 0;
    int l1 = 0, l2 = 0;
    rbELoop(body, edge, &l1, &l2);
    const LoopEntry* first = l1 ? liveEntry(b->loops, l1) : nullptr;
    const LoopEntry* second = l2 ? liveEntry(b->loops, l2) : nullptr;
    if (!first || !second || !first->isFace() || !second->isFace()) {
        raiseError(kErrWrongKind);
        return 0;
    }
    try {
        BRepAdaptor_Curve curve(b->edges.at(edge).edge);
        int continuity = 2;
        // The result can only fall from sample to sample, and 0 ends the loop because nothing
        // later could raise it.
        for (int i = 0; i < kSamples && continuity; ++i) {
            const double t = curve.FirstParameter() +
                             (curve.LastParameter() - curve.FirstParameter()) * (i + 0.5) / kSamples;
            const gp_Pnt point = curve.Value(t);
            gp_Dir n1, n2;
            double min1, max1, min2, max2;
            if (!FaceProperties(first->face, point, n1, min1, max1) ||
                !FaceProperties(second->face, point, n2, min2, max2)) {
                raiseError(kErrGeometry);
                return 0;
            }
            if (n1.Angle(n2) > dbEps0) continuity = 0;
            else if (!SameCurvature(min1, min2) || !SameCurvature(max1, max2)) continuity = 1;
        }
        return continuity;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

// Both tangents point away from the vertex, so a straight continuation gives an angle of pi, while
// a square corner gives pi/2 and returns 0.
int raECvCont(int body, int e1, int vertex, int e2)
try {
    const Body* b = nullptr;
    if (!liveEntity(body, e1, &Body::edges, &b) || !liveEntry(b->edges, e2) || !liveEntry(b->vertices, vertex))
        return 0;
    try {
        const TopoDS_Vertex& v = b->vertices.at(vertex).vertex;
        gp_Vec t1, t2;
        double k1 = 0.0, k2 = 0.0;
        if (!OutwardTangent(b->edges.at(e1).edge, v, t1, k1) || !OutwardTangent(b->edges.at(e2).edge, v, t2, k2)) {
            raiseError(kErrGeometry);
            return 0;
        }
        // Smooth when the two edges leave the vertex in opposite directions.
        if (std::fabs(M_PI - t1.Angle(t2)) > dbEps0) return 0;
        return SameCurvature(k1, k2) ? 2 : 1;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

// Spreads breadth first from the start loop. The callback gets a loop already in the set as l1 and
// the candidate beyond the edge as l2; a nonzero answer adds the candidate.
int raLFcset(int body, int loop, int (*accept)(int body, int l1, int edge, int l2), FaceSet* out)
try {
    // Emptied before any check, so an early return leaves the caller an empty set instead of old
    // contents.
    if (out) *out = FaceSet{};
    if (!given(accept, out)) return 0;
    const Body* b = nullptr;
    const LoopEntry* start = liveEntity(body, loop, &Body::loops, &b);
    if (!start) return 0;
    if (!start->isFace()) {
        raiseError(kErrWrongKind);
        return 0;
    }
    std::vector<int> loops{loop};
    // Holds accepted loops only: a neighbour refused across one edge is offered again if another
    // edge reaches it.
    std::set<int> seen{loop};
    std::deque<int> open{loop};
    while (!open.empty()) {
        const int current = open.front();
        open.pop_front();
        int count = 0;
        int* pairs = rbLEdgeVertex(body, current, &count);
        for (int i = 0; pairs && i < count; ++i) {
            const int edge = pairs[2 * i];
            int l1 = 0, l2 = 0;
            rbELoop(body, edge, &l1, &l2);
            // An edge with the current loop on both sides yields that loop itself, which is
            // already in seen and gets skipped.
            const int other = l1 == current ? l2 : l1;
            if (!other || seen.count(other)) continue;
            const LoopEntry* entry = liveEntry(b->loops, other);
            // The callback is asked last, so it is called only for live loops that are faces.
            if (!entry || !entry->isFace() || !accept(body, current, edge, other)) continue;
            seen.insert(other);
            loops.push_back(other);
            open.push_back(other);
        }
        db_Free(pairs);
    }
    out->body = body;
    // The loops keep the order in which they were reached, the start loop first.
    out->loops = kitArray(loops, &out->count);
    return out->loops ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
