/*
 * Measures the corner at an edge and cuts its round out of the solid. Most of the work goes
 * through cornerOf, which reduces a straight edge between two planar faces to a frame: start
 * point, running direction, the directions into both faces and the angle between them. From that
 * frame a size becomes a reach across each face, and sections placed along the edge are lofted
 * into either a splitting face or a closed wedge. The remaining functions use the same frame to
 * decide which method fits and whether the sizes have room. Results and histories count only when
 * a function returns true.
 */
#include "operations/rounds/RoundGeometry.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "KernelTolerance.h"

namespace kit {

namespace {

// Faces meeting closer to flat or folded than this (radians) cannot be rounded.
constexpr double kFlatAngle = 1e-6;

// The surface's normal at the point nearest to p, turned to the face's outer side. It is a zero
// vector where the surface has no usable normal, so callers test the magnitude before relying on
// it.
gp_Vec outwardNormal(const TopoDS_Face& face, const gp_Pnt& p)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    double u = 0, v = 0;
    GeomAPI_ProjectPointOnSurf project(p, surface);
    if (project.NbPoints())
        project.LowerDistanceParameters(u, v);
    gp_Pnt q;
    gp_Vec du, dv;
    surface->D1(u, v, q, du, dv);
    gp_Vec n = du.Crossed(dv);
    if (n.Magnitude() <= 1e-12)
        return gp_Vec();
    n.Normalize();
    // The derivatives know only the surface; a reversed face looks the other way.
    return face.Orientation() == TopAbs_REVERSED ? -n : n;
}

Handle(Geom_Plane) planeOf(const TopoDS_Face& face)
{
    return Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
}

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

}  // namespace

// Finds the faces by comparing orientations: the face that runs the edge the same way as the edge
// passed in is left, the one that runs it the other way is right. Reversing the edge therefore
// swaps the two. A side without a face stays null, as at an open border.
EdgeFaces facesBeside(const TopoDS_Shape& shape, const TopoDS_Edge& edge)
{
    EdgeFaces faces;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next()) {
            if (!e.Current().IsSame(edge))
                continue;
            // The explorer gives the edge as the oriented face runs it.
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            (e.Current().Orientation() == edge.Orientation() ? faces.left : faces.right) = face;
        }
    }
    return faces;
}

// Searches only the shell that holds the edge. Numbers count from 1 and 0 means none, hence the
// subtraction; an edge the body does not know gives two null faces.
EdgeFaces facesBeside(const Body& body, const TopoDS_Edge& edge)
{
    const int number = body.edgeOf(edge);
    const int shell = number ? body.index().edgeShell[number - 1] : 0;
    const int position = shell ? body.shellPosition(shell) : -1;
    return position >= 0 ? facesBeside(body.shells[position].shape, edge) : EdgeFaces();
}

bool facesMeetFlat(const EdgeFaces& faces, const TopoDS_Edge& edge)
{
    BRepAdaptor_Curve curve(edge);
    // Seven inner points, from 1/8 to 7/8 of the range. The ends are left out.
    for (int i = 1; i < 8; ++i) {
        const gp_Pnt p = curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8);
        const gp_Vec a = outwardNormal(faces.left, p), b = outwardNormal(faces.right, p);
        // For unit normals the cross product's length is the sine of their angle: 1 at a box edge,
        // and near 0 both for faces that continue each other and for faces folded back. One such
        // point, or one without a normal, is enough to report flat.
        if (a.Magnitude() == 0.0 || b.Magnitude() == 0.0 || a.Crossed(b).Magnitude() < kFlatAngle)
            return true;
    }
    return false;
}

bool madeByOpenCascade(const RoundJob& job, RoundKind kind)
{
    if (job.control)
        return false;
    const bool constant = job.data.left.isConstant() && (!job.data.twoSizes() || job.data.right.isConstant());
    if (kind == RoundKind::Fillet)
        // Two equal constant sizes are one size.
        return !job.data.twoSizes() || (constant && job.data.left.at(0.0) == job.data.right.at(0.0));
    // A chamfer may have two different distances, but neither may vary along the edge.
    return constant;
}

namespace {

// A straight edge between planar faces, run from the job's start vertex: its ends, direction, and the directions
// into the two faces across it.
struct Corner {
    // a is the end where the job's sizes start, so parameter 0 of a law belongs to a and 1 to b.
    gp_Pnt a, b;
    double length = 0;
    // along spans the whole edge from a to b; t is the same direction at unit length.
    gp_Vec along, t;
    // The w vectors have unit length, lie in their face and point away from the edge.
    gp_Vec nLeft, nRight, wLeft, wRight;
    // The angle between wLeft and wRight in radians: a quarter turn at a box edge.
    double opening = 0;
    TopoDS_Face left, right;
};

// Fills the frame, or returns false when the edge is not straight, a face is missing or not
// planar, or the corner is nearly flat or folded. Some fields may be set by then, so the frame is
// to be used only after true.
bool cornerOf(const TopoDS_Shape& solid, const RoundJob& job, Corner& c)
{
    // The edge runs from the vertex where the sizes start.
    TopoDS_Edge edge = job.edge;
    // The forward edge's first vertex is compared with the start. Turning the edge here also
    // decides which face is left, so the job's left sizes stay on the left as seen from its start.
    if (!TopExp::FirstVertex(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD))).IsSame(job.start))
        edge.Orientation(TopAbs_REVERSED);
    else
        edge.Orientation(TopAbs_FORWARD);
    const EdgeFaces faces = facesBeside(solid, edge);
    if (faces.left.IsNull() || faces.right.IsNull() || planeOf(faces.left).IsNull() || planeOf(faces.right).IsNull())
        return false;
    c.left = faces.left;
    c.right = faces.right;
    BRepAdaptor_Curve curve(edge);
    if (curve.GetType() != GeomAbs_Line)
        return false;
    c.a = BRep_Tool::Pnt(TopExp::FirstVertex(edge, Standard_True));
    c.b = BRep_Tool::Pnt(TopExp::LastVertex(edge, Standard_True));
    c.length = c.a.Distance(c.b);
    if (c.length <= dbEps)
        return false;
    c.along = gp_Vec(c.a, c.b);
    c.t = c.along / c.length;
    c.nLeft = outwardNormal(faces.left, c.a);
    c.nRight = outwardNormal(faces.right, c.a);
    // A face lies to the left of its edges as it runs them, seen from outside: its inside across the edge.
    c.wLeft = c.nLeft.Crossed(c.t);
    c.wRight = c.nRight.Crossed(-c.t);
    if (job.control) {
        const gp_Vec d(*job.control);
        // The sections stand normal to the control direction. Below 0.1 the edge is more than
        // about 84 degrees away from it, and such sections would run almost along the edge.
        if (std::abs(d.Dot(c.t)) < 0.1)
            return false;
        // A normal crossed with the control direction lies both in the face and in the section
        // plane. The sign is then chosen to agree with the earlier direction, so it still points
        // into the face.
        const gp_Vec l = c.nLeft.Crossed(d), r = c.nRight.Crossed(d);
        c.wLeft = l.Dot(c.wLeft) < 0.0 ? -l : l;
        c.wRight = r.Dot(c.wRight) < 0.0 ? -r : r;
    }
    if (c.wLeft.Magnitude() <= 1e-12 || c.wRight.Magnitude() <= 1e-12)
        return false;
    c.wLeft.Normalize();
    c.wRight.Normalize();
    // Measured after the control direction has been applied, so it is the angle within the section
    // actually used.
    c.opening = c.wLeft.Angle(c.wRight);
    return c.opening >= kFlatAngle && c.opening <= M_PI - kFlatAngle;
}

// How far from the edge a size reaches across the faces: a fillet's sizes are radii, its arc touching each face
// that far times cot(opening / 2) from the edge; a chamfer's are the distances along the faces.
double reachPerSize(double opening, RoundKind kind)
{
    // At 90 degrees a radius of 2 touches the faces 2 away from the edge; at 60 degrees it is 2 /
    // tan(30), about 3.46.
    return kind == RoundKind::Fillet ? 1.0 / std::tan(opening / 2.0) : 1.0;
}

// The size on the job's right face: its own, or the left one's when it has a single size.
const SizeLaw& rightSize(const RoundJob& job)
{
    return job.data.twoSizes() ? job.data.right : job.data.left;
}

// The round's section curve between its contact points: a conic arc tangent to both faces, or a chamfer's line.
Handle(Geom_Curve) sectionCurve(const gp_Pnt& onLeft, const gp_Pnt& corner, const gp_Pnt& onRight, double opening,
                                RoundKind kind)
{
    if (kind == RoundKind::Fillet) {
        TColgp_Array1OfPnt poles(1, 3);
        poles.SetValue(1, onLeft);
        poles.SetValue(2, corner);
        poles.SetValue(3, onRight);
        TColStd_Array1OfReal weights(1, 3);
        weights.SetValue(1, 1.0);
        // A circular arc needs the cosine of half its sweep as middle weight. The sweep is 180
        // degrees minus the opening, so that is the sine of half the opening: about 0.707 at a
        // right angle. With unequal sizes the curve is no circle but still leaves both faces
        // tangentially.
        weights.SetValue(2, std::sin(opening / 2.0));
        weights.SetValue(3, 1.0);
        return new Geom_BezierCurve(poles, weights);
    }
    TColgp_Array1OfPnt poles(1, 2);
    poles.SetValue(1, onLeft);
    poles.SetValue(2, onRight);
    return new Geom_BezierCurve(poles);
}

}  // namespace

// Builds the round as an open face that reaches past both ends of the edge, splits the solid with
// it and keeps the piece away from the edge. The result may already be written when a later check
// fails.
bool roundWithOwnFace(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind, TopoDS_Shape& result,
                      Handle(BRepTools_History)& history)
{
    Corner c;
    if (!cornerOf(solid, job, c))
        return false;
    const gp_Pnt& a = c.a;
    const double length = c.length;
    const gp_Vec& along = c.along;
    const gp_Vec& t = c.t;
    const gp_Vec& wLeft = c.wLeft;
    const gp_Vec& wRight = c.wRight;
    const double opening = c.opening;

    const double reach = reachPerSize(opening, kind);
    const SizeLaw& left = job.data.left;
    const SizeLaw& right = rightSize(job);
    // The face must pass right through the solid for the split to separate the corner. With a
    // reach of 1 and a largest size of 2 this is 5, so an edge of length 10 gets sections at -5,
    // 0, 10 and 15.
    const double beyond = 2.0 * reach * std::max(left.greatest(), right.greatest()) + 1.0;
    const bool constant = left.isConstant() && right.isConstant();
    std::vector<double> stations{-beyond};
    // Constant sizes need only the two ends. Varying ones are sampled at 17 places, and the loft
    // runs smoothly between them.
    const int inner = constant ? 1 : 16;
    for (int i = 0; i <= inner; ++i)
        stations.push_back(length * i / inner);
    stations.push_back(length + beyond);

    try {
        BRepOffsetAPI_ThruSections loft(Standard_False, Standard_False, 1e-7);
        for (double s : stations) {
            // Clamping keeps the sizes of the nearer end in the stretches beyond the edge, where
            // the law is not defined.
            const double u = std::clamp(s / length, 0.0, 1.0);
            // The section through the edge's point at s: across the edge, or across the control direction.
            const gp_Pnt corner = a.Translated(t * s);
            const gp_Pnt onLeft = corner.Translated(wLeft * (reach * left.at(u)));
            const gp_Pnt onRight = corner.Translated(wRight * (reach * right.at(u)));
            const Handle(Geom_Curve) section = sectionCurve(onLeft, corner, onRight, opening, kind);
            loft.AddWire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(section)));
        }
        loft.Build();
        if (!loft.IsDone())
            return false;
        TopExp_Explorer roundFace(loft.Shape(), TopAbs_FACE);
        if (!roundFace.More())
            return false;

        BRepAlgoAPI_Splitter splitter;
        TopTools_ListOfShape arguments, tools;
        arguments.Append(solid);
        tools.Append(roundFace.Current());
        splitter.SetArguments(arguments);
        splitter.SetTools(tools);
        splitter.Build();
        if (!splitter.IsDone() || splitter.HasErrors())
            return false;
        std::vector<TopoDS_Shape> pieces;
        for (TopExp_Explorer s(splitter.Shape(), TopAbs_SOLID); s.More(); s.Next())
            pieces.push_back(s.Current());
        // Anything but two solids means the face missed the solid or cut off more than the one
        // corner.
        if (pieces.size() != 2)
            return false;
        // The corner piece holds the edge; the other stays.
        const TopoDS_Vertex middle = BRepBuilderAPI_MakeVertex(a.Translated(along * 0.5));
        // The corner piece contains the edge's middle and is at distance 0 from it, so the greater
        // distance marks the piece to keep.
        double farthest = -1.0;
        for (const TopoDS_Shape& piece : pieces) {
            BRepExtrema_DistShapeShape distance(piece, middle);
            if (distance.IsDone() && distance.Value() > farthest) {
                farthest = distance.Value();
                result = piece;
            }
        }
        // A piece that touches the middle of the edge was not freed of its corner. Rounding here
        // only removes material, so the volume must also have shrunk.
        if (farthest <= dbEps || !BRepCheck_Analyzer(result).IsValid() || volumeOf(result) >= volumeOf(solid))
            return false;
        history = splitter.History();
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

// Picks the jobs to be cut as wedges. Jobs with a control direction and edges that cornerOf
// refuses are left to the other methods.
bool roundedByWedge(const TopoDS_Shape& solid, const TopTools_IndexedDataMapOfShapeListOfShape& edgesAt,
                    const RoundJob& job)
{
    if (job.control)
        return false;
    Corner c;
    if (!cornerOf(solid, job, c))
        return false;
    const SizeLaw& right = rightSize(job);
    if (job.data.left.least() <= dbEps || right.least() <= dbEps)
        return true;
    // A further straight edge on the same line at either end.
    for (const TopoDS_Vertex& end : {TopExp::FirstVertex(job.edge), TopExp::LastVertex(job.edge)}) {
        if (!edgesAt.Contains(end))
            continue;
        // Both edges share this vertex, so parallel directions mean that they lie on one line. The
        // parallel test accepts either sense, and it does not matter which way the neighbour runs.
        for (const TopoDS_Shape& other : edgesAt.FindFromKey(end)) {
            if (other.IsSame(job.edge))
                continue;
            BRepAdaptor_Curve curve(TopoDS::Edge(other));
            if (curve.GetType() == GeomAbs_Line && curve.Line().Direction().IsParallel(gp_Dir(c.t), 1e-9))
                return true;
        }
    }
    return false;
}

// How far the face reaches from the point in the direction, measured at its vertices and along its edges.
double faceReach(const TopoDS_Face& face, const gp_Pnt& from, const gp_Vec& direction)
{
    // Starts at 0, so a face lying wholly behind the point gives no reach instead of a negative
    // one.
    double reach = 0.0;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
        // Nine points per edge, both ends included. That is exact for straight edges and an
        // approximation for curved ones.
        for (int i = 0; i <= 8; ++i) {
            const double u = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8.0;
            reach = std::max(reach, gp_Vec(from, curve.Value(u)).Dot(direction));
        }
    }
    return reach;
}

bool sizesWithinFaces(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind)
{
    Corner c;
    // Nothing can be measured without the frame, so the job passes and the rounding itself
    // decides.
    if (!cornerOf(solid, job, c))
        return true;
    const double reach = reachPerSize(c.opening, kind);
    const SizeLaw& right = rightSize(job);
    // Only the largest value of each law is compared: a chamfer of 3 fits on a face 4 wide, one of
    // 5 does not.
    return reach * job.data.left.greatest() <= faceReach(c.left, c.a, c.wLeft) + dbEps &&
           reach * right.greatest() <= faceReach(c.right, c.a, c.wRight) + dbEps;
}

// Lists both sides of each job, then adds up for each side what the jobs take from its face. It
// returns false as soon as one job has no corner frame, two edges on a face are not parallel or a
// face is too narrow.
bool wedgesMeetAcrossFaces(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs, RoundKind kind)
{
    struct Side {
        TopoDS_Face face;
        gp_Pnt at;
        gp_Vec across, t;
        double size = 0;
    };
    std::vector<Side> sides;
    for (const RoundJob& job : jobs) {
        Corner c;
        if (job.control || !cornerOf(solid, job, c))
            return false;
        const double reach = reachPerSize(c.opening, kind);
        const SizeLaw& right = rightSize(job);
        // Each job adds exactly two sides, left then right, so sides 2k and 2k + 1 belong to job
        // k. The loop below relies on this.
        sides.push_back({c.left, c.a, c.wLeft, c.t, reach * job.data.left.greatest()});
        sides.push_back({c.right, c.a, c.wRight, c.t, reach * right.greatest()});
    }
    bool meet = false;
    for (size_t i = 0; i < sides.size(); ++i) {
        const double width = faceReach(sides[i].face, sides[i].at, sides[i].across);
        double taken = sides[i].size;
        for (size_t j = 0; j < sides.size(); ++j) {
            // Halving the index gives the job: sides 4 and 5 both belong to job 2 and are not
            // counted against each other.
            if (j / 2 == i / 2 || !sides[j].face.IsSame(sides[i].face))
                continue;
            if (!sides[j].t.IsParallel(sides[i].t, 1e-9))
                return false;
            taken += sides[j].size;
            meet = true;
        }
        // Two reaches of 2 on a face 4 wide take exactly the width and pass; on a face 3 wide they
        // do not. The test also runs for a side alone on its face.
        if (taken > width + dbEps)
            return false;
    }
    return meet;
}

// Cuts a closed wedge whose sections stop exactly at the edge's ends. A further edge on the same
// line thus keeps its corner, which the longer face of roundWithOwnFace would cut into.
bool roundByWedge(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind, TopoDS_Shape& result,
                  Handle(BRepTools_History)& history)
{
    Corner c;
    if (!cornerOf(solid, job, c))
        return false;
    const double reach = reachPerSize(c.opening, kind);
    const SizeLaw& left = job.data.left;
    const SizeLaw& right = rightSize(job);
    const bool constant = left.isConstant() && right.isConstant();
    // The sections close outside the solid, beyond the corner, so that no side of the wedge lies in a face.
    gp_Vec outward = -(c.wLeft + c.wRight);
    if (outward.Magnitude() <= 1e-12)
        return false;
    outward.Normalize();
    // One step gives two sections for constant sizes; varying sizes get 17.
    const int stations = constant ? 1 : 16;
    try {
        // Ruled between the sections: the contact lines stay in the faces' planes, so the cut meets no face at a
        // tangent.
        BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True, 1e-7);
        for (int i = 0; i <= stations; ++i) {
            const double u = double(i) / stations;
            const gp_Pnt corner = c.a.Translated(c.along * u);
            const double sizeLeft = reach * left.at(u), sizeRight = reach * right.at(u);
            if (sizeLeft <= dbEps || sizeRight <= dbEps) {
                // Where the size reaches 0 the wedge ends in a point on the edge.
                if (i != 0 && i != stations)
                    return false;
                loft.AddVertex(BRepBuilderAPI_MakeVertex(corner));
                continue;
            }
            const gp_Pnt onLeft = corner.Translated(c.wLeft * sizeLeft);
            const gp_Pnt onRight = corner.Translated(c.wRight * sizeRight);
            // Moves out by the mean of the two reaches, so the section grows and shrinks with the
            // sizes.
            const gp_Pnt outside = corner.Translated(outward * ((sizeLeft + sizeRight) / 2));
            BRepBuilderAPI_MakeWire wire;
            // The edges are added in running order, from the outer point over the round and back,
            // because each must connect to the wire so far.
            wire.Add(BRepBuilderAPI_MakeEdge(outside, onLeft));
            wire.Add(BRepBuilderAPI_MakeEdge(sectionCurve(onLeft, corner, onRight, c.opening, kind)));
            wire.Add(BRepBuilderAPI_MakeEdge(onRight, outside));
            if (!wire.IsDone())
                return false;
            loft.AddWire(wire.Wire());
        }
        loft.Build();
        if (!loft.IsDone())
            return false;
        BRepAlgoAPI_Cut cut(solid, loft.Shape());
        if (!cut.IsDone() || cut.HasErrors())
            return false;
        TopExp_Explorer pieces(cut.Shape(), TopAbs_SOLID);
        if (!pieces.More())
            return false;
        result = pieces.Current();
        pieces.Next();
        // The cut must leave exactly one valid solid that is smaller than before. A wedge that
        // misses the solid fails on the volume.
        if (pieces.More() || !BRepCheck_Analyzer(result).IsValid() || volumeOf(result) >= volumeOf(solid))
            return false;
        history = cut.History();
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

}  // namespace kit
