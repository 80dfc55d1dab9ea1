// Point classification: a point against the solids of a body, against a face and against a planar wire loop;
// whether two shells meet.
#include <vector>

#include <optional>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Wire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include "Arguments.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// Classifies points against solids, faces and planar loops, and tells whether two shells meet. The
// three point queries bring the point into model coordinates with inputPoint, try the cheaper
// rejections first, and return one of the codes below, with 0 kept for failure. nsChkIntersection
// returns 1 or 0 instead, so its 0 means either apart or failed. Geometry failures thrown by the
// library are caught close to the work and reported as kErrGeometry; other exceptions end in
// kit::failed.
constexpr int kOnBoundary = 2;
constexpr int kInside = 3;
constexpr int kOutside = 4;

// Points that come from surface records converted for sampling may stray a little from the model's surface.
double classificationTolerance()
{
    // Used by the three point queries; planarity and the meeting of shells are judged by the
    // tighter dbEps.
    return 100.0 * dbEps;
}

int classOf(TopAbs_State state)
{
    switch (state) {
    case TopAbs_IN: return kInside;
    case TopAbs_ON: return kOnBoundary;
    // TopAbs_UNKNOWN lands here together with TopAbs_OUT, so an undecided state reads as outside.
    default: return kOutside;
    }
}

// Whether the solid holds a vertex of the other shape strictly inside.
bool holdsVertexOf(const TopoDS_Shape& solid, const TopoDS_Shape& other)
{
    if (solid.ShapeType() != TopAbs_SOLID)
        return false;
    // Only the first vertex is tried. That is enough for a connected shape whose distance from the
    // solid's boundary is above the tolerance: it cannot cross that boundary, so one vertex inside
    // puts all of it inside.
    const TopExp_Explorer vertex(other, TopAbs_VERTEX);
    if (!vertex.More())
        return false;
    BRepClass3d_SolidClassifier classifier(solid, BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())), dbEps);
    return classifier.State() == TopAbs_IN;
}

// The plane the wire lies in, if it lies in one.
std::optional<gp_Pln> planeOfWire(const TopoDS_Wire& wire)
{
    BRepLib_FindSurface finder(wire, dbEps, Standard_True);
    if (!finder.Found())
        return std::nullopt;
    // The finder returns a general surface handle; the cast yields null if it is not a plane, and
    // the caller then sees no plane.
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(finder.Surface());
    if (plane.IsNull())
        return std::nullopt;
    return plane->Pln();
}

// The face of the plane bounded by the wire, its area on the inside whichever way the wire runs.
TopoDS_Face faceInsideWire(const gp_Pln& plane, const TopoDS_Wire& wire)
{
    // Tries the wire as given, then reversed. The signed area decides: a run that bounds the outer
    // side does not give a positive mass and is passed over. A null face means that neither
    // direction worked, which the caller must test.
    for (const TopoDS_Wire& w : {wire, TopoDS::Wire(wire.Reversed())}) {
        BRepBuilderAPI_MakeFace maker(plane, w, Standard_True);
        if (!maker.IsDone())
            continue;
        GProp_GProps props;
        BRepGProp::SurfaceProperties(maker.Face(), props);
        if (props.Mass() > 0)
            return maker.Face();
    }
    return {};
}

}  // namespace

extern "C" {

int nsChkInclusion(int body, int shell, double p[3])
try {
    if (!given(p))
        return 0;
    const Body* b = liveBody(body);
    if (!b)
        return 0;
    std::vector<TopoDS_Shape> solids;
    // Shell 0 asks about the whole body and gathers its solids; any other number asks about that
    // one shell. Shapes that are not solids have no inside and are left out.
    if (shell == 0) {
        for (const Shell& s : b->shells)
            if (s.shape.ShapeType() == TopAbs_SOLID)
                solids.push_back(s.shape);
    } else {
        const int position = liveShell(*b, shell);
        if (position < 0)
            return 0;
        if (b->shells[position].shape.ShapeType() == TopAbs_SOLID)
            solids.push_back(b->shells[position].shape);
    }
    // Without this test a body of open shells would fall through the loop and be reported as
    // outside.
    if (solids.empty()) {
        raiseError(kErrWrongKind);
        return 0;
    }
    const gp_Pnt point = inputPoint(p);
    int result = kOutside;
    try {
        for (const TopoDS_Shape& solid : solids) {
            BRepClass3d_SolidClassifier classifier(solid, point, classificationTolerance());
            const int c = classOf(classifier.State());
            // Inside one solid settles the answer, but a boundary hit is only remembered, since a
            // later solid may still contain the point. States outside, on, inside give 3; on,
            // outside give 2.
            if (c == kInside)
                return kInside;
            if (c == kOnBoundary)
                result = kOnBoundary;
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
    return result;
} catch (...) {
    return kit::failed(0);
}

int nsChkIntersection(int bodyA, int shellA, int bodyB, int shellB)
try {
    const Body* a = liveBody(bodyA);
    // Each lookup runs only if the one before it succeeded, so the first failure is the one
    // reported and positionB < 0 covers all four. Past that test a and b are both non-null.
    const int positionA = a ? liveShell(*a, shellA) : -1;
    const Body* b = positionA < 0 ? nullptr : liveBody(bodyB);
    const int positionB = b ? liveShell(*b, shellB) : -1;
    if (positionB < 0)
        return 0;
    const TopoDS_Shape& shapeA = a->shells[positionA].shape;
    const TopoDS_Shape& shapeB = b->shells[positionB].shape;
    try {
        BRepExtrema_DistShapeShape distance(shapeA, shapeB);
        if (!distance.IsDone()) {
            raiseError(kErrGeometry);
            return 0;
        }
        // Touching counts as meeting: shells that share a face or just a corner have distance 0
        // and give 1.
        if (distance.Value() <= dbEps)
            return 1;
        // Covers a shape lying wholly within a solid, as a cube of side 1 in the middle of one of
        // side 10, and asks both ways because either may be the outer one.
        return holdsVertexOf(shapeA, shapeB) || holdsVertexOf(shapeB, shapeA) ? 1 : 0;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

int raLPntFace(int body, int loop, double p[3])
try {
    if (!given(p))
        return 0;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return 0;
    if (l->cls != kFaceLoop && l->cls != kBareFace) {
        raiseError(kErrNoSurface);
        return 0;
    }
    try {
        // The projection is onto the whole underlying surface, ignoring the face's edges; this
        // one-argument Surface applies the face's placement, so it matches the point's model
        // coordinates.
        GeomAPI_ProjectPointOnSurf projection(inputPoint(p), BRep_Tool::Surface(l->face));
        // The count must be tested before LowerDistance, which throws when there is no projection.
        // A point 50 * dbEps off the surface goes on to the next step; one 150 * dbEps off is
        // outside.
        if (!projection.IsDone() || projection.NbPoints() == 0 ||
            projection.LowerDistance() > classificationTolerance())
            return kOutside;
        double u = 0.0, v = 0.0;
        projection.LowerDistanceParameters(u, v);
        // Being near the surface is not enough: the parameters are now checked against the face's
        // boundary, so a point over a hole is outside.
        return classOf(classifyOnFace(l->face, u, v, classificationTolerance()));
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

// Tests against the area enclosed by this wire alone. For the loop of a hole, inside therefore
// means within the hole, where raLPntFace would say outside.
int raLPntLoop(int body, int loop, double p[3])
try {
    if (!given(p))
        return 0;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return 0;
    try {
        const std::optional<gp_Pln> plane = planeOfWire(l->wire);
        if (!plane) {
            raiseError(kErrProfileNotPlanar);
            return 0;
        }
        const gp_Pnt point = inputPoint(p);
        // The classifier below works in the plane, so a point above or below the loop has to be
        // rejected here.
        if (plane->Distance(point) > classificationTolerance())
            return kOutside;
        const TopoDS_Face face = faceInsideWire(*plane, l->wire);
        if (face.IsNull()) {
            raiseError(kErrGeometry);
            return 0;
        }
        // The boundary is decided by the distance in space to the wire, before the classifier
        // runs; the last step turns every state but TopAbs_IN into outside, so boundary points
        // must have returned by then.
        BRepExtrema_DistShapeShape onLoop(BRepBuilderAPI_MakeVertex(point).Vertex(), l->wire);
        if (onLoop.IsDone() && onLoop.NbSolution() > 0 && onLoop.Value() <= classificationTolerance())
            return kOnBoundary;
        BRepClass_FaceClassifier classifier(face, point, classificationTolerance());
        return classifier.State() == TopAbs_IN ? kInside : kOutside;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
