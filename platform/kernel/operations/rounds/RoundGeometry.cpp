#include "operations/rounds/RoundGeometry.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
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
    for (int i = 1; i < 8; ++i) {
        const gp_Pnt p = curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / 8);
        const gp_Vec a = outwardNormal(faces.left, p), b = outwardNormal(faces.right, p);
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
    return constant;
}

bool roundWithOwnFace(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind, TopoDS_Shape& result,
                      Handle(BRepTools_History)& history)
{
    // The edge runs from the vertex where the sizes start.
    TopoDS_Edge edge = job.edge;
    if (!TopExp::FirstVertex(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD))).IsSame(job.start))
        edge.Orientation(TopAbs_REVERSED);
    else
        edge.Orientation(TopAbs_FORWARD);
    const EdgeFaces faces = facesBeside(solid, edge);
    if (faces.left.IsNull() || faces.right.IsNull() || planeOf(faces.left).IsNull() || planeOf(faces.right).IsNull())
        return false;
    BRepAdaptor_Curve curve(edge);
    if (curve.GetType() != GeomAbs_Line)
        return false;
    const gp_Pnt a = BRep_Tool::Pnt(TopExp::FirstVertex(edge, Standard_True));
    const gp_Pnt b = BRep_Tool::Pnt(TopExp::LastVertex(edge, Standard_True));
    const double length = a.Distance(b);
    if (length <= dbEps)
        return false;
    const gp_Vec along(a, b);
    const gp_Vec t = along / length;
    const gp_Vec nLeft = outwardNormal(faces.left, a), nRight = outwardNormal(faces.right, a);
    // A face lies to the left of its edges as it runs them, seen from outside: its inside across the edge.
    gp_Vec wLeft = nLeft.Crossed(t), wRight = nRight.Crossed(-t);
    if (job.control) {
        const gp_Vec c(*job.control);
        if (std::abs(c.Dot(t)) < 0.1)
            return false;
        const gp_Vec l = nLeft.Crossed(c), r = nRight.Crossed(c);
        wLeft = l.Dot(wLeft) < 0.0 ? -l : l;
        wRight = r.Dot(wRight) < 0.0 ? -r : r;
    }
    if (wLeft.Magnitude() <= 1e-12 || wRight.Magnitude() <= 1e-12)
        return false;
    wLeft.Normalize();
    wRight.Normalize();
    const double opening = wLeft.Angle(wRight);
    if (opening < kFlatAngle || opening > M_PI - kFlatAngle)
        return false;

    // A fillet's sizes are radii: its arc touches each face that far times cot(opening / 2) from the edge; a
    // chamfer's are the distances along the faces.
    const double reach = kind == RoundKind::Fillet ? 1.0 / std::tan(opening / 2.0) : 1.0;
    const SizeLaw& left = job.data.left;
    const SizeLaw& right = job.data.twoSizes() ? job.data.right : job.data.left;
    const double beyond = 2.0 * reach * std::max(left.greatest(), right.greatest()) + 1.0;
    const bool constant = left.isConstant() && right.isConstant();
    std::vector<double> stations{-beyond};
    const int inner = constant ? 1 : 16;
    for (int i = 0; i <= inner; ++i)
        stations.push_back(length * i / inner);
    stations.push_back(length + beyond);

    try {
        BRepOffsetAPI_ThruSections loft(Standard_False, Standard_False, 1e-7);
        for (double s : stations) {
            const double u = std::clamp(s / length, 0.0, 1.0);
            // The section through the edge's point at s: across the edge, or across the control direction.
            const gp_Pnt corner = a.Translated(t * s);
            const gp_Pnt onLeft = corner.Translated(wLeft * (reach * left.at(u)));
            const gp_Pnt onRight = corner.Translated(wRight * (reach * right.at(u)));
            Handle(Geom_Curve) section;
            if (kind == RoundKind::Fillet) {
                TColgp_Array1OfPnt poles(1, 3);
                poles.SetValue(1, onLeft);
                poles.SetValue(2, corner);
                poles.SetValue(3, onRight);
                TColStd_Array1OfReal weights(1, 3);
                weights.SetValue(1, 1.0);
                weights.SetValue(2, std::sin(opening / 2.0));
                weights.SetValue(3, 1.0);
                section = new Geom_BezierCurve(poles, weights);
            } else {
                TColgp_Array1OfPnt poles(1, 2);
                poles.SetValue(1, onLeft);
                poles.SetValue(2, onRight);
                section = new Geom_BezierCurve(poles);
            }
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
        if (pieces.size() != 2)
            return false;
        // The corner piece holds the edge; the other stays.
        const TopoDS_Vertex middle = BRepBuilderAPI_MakeVertex(a.Translated(along * 0.5));
        double farthest = -1.0;
        for (const TopoDS_Shape& piece : pieces) {
            BRepExtrema_DistShapeShape distance(piece, middle);
            if (distance.IsDone() && distance.Value() > farthest) {
                farthest = distance.Value();
                result = piece;
            }
        }
        if (farthest <= dbEps || !BRepCheck_Analyzer(result).IsValid() || volumeOf(result) >= volumeOf(solid))
            return false;
        history = splitter.History();
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

}  // namespace kit
