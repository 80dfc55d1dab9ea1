// Faces filled anew on Coons patches of their edges (GeomFill_BSplineCurves), made on fresh edges whose pcurves and
// tolerances come from the patch (ShapeFix_Face).
#include "operations/sheets/CoonsFaces.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_BSplineCurves.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace kit {

namespace {

// A side collapsed to the point: a cubic whose poles all stand there.
Handle(Geom_BSplineCurve) pointSide(const gp_Pnt& p)
{
    TColgp_Array1OfPnt poles(1, 4);
    poles.Init(p);
    TColStd_Array1OfReal knots(1, 2);
    knots.SetValue(1, 0);
    knots.SetValue(2, 1);
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities.Init(4);
    return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

// A side of the face's outer wire: its edge there, the edge that bounds the new face in its place (the substitute in
// place of the refilled edge, null for a degenerate edge) and the side's curve head to tail, cubic or better (a
// degenerate edge's collapsed to its point).
struct Side {
    TopoDS_Edge old;
    TopoDS_Edge bounding;
    Handle(Geom_BSplineCurve) curve;
};

// The sides of the face's outer wire in order; empty unless the wire is three or four sides of distinct edges, at
// most one of them collapsed.
std::vector<Side> sidesOf(const TopoDS_Face& face, const TopoDS_Edge& replaced, const TopoDS_Edge& substitute)
{
    std::vector<Side> sides;
    int collapsed = 0;
    for (BRepTools_WireExplorer e(BRepTools::OuterWire(face), face); e.More(); e.Next()) {
        const TopoDS_Edge& current = e.Current();
        if (std::any_of(sides.begin(), sides.end(), [&](const Side& side) { return side.old.IsSame(current); }))
            return {};
        if (BRep_Tool::Degenerated(current)) {
            sides.push_back({current, {}, pointSide(BRep_Tool::Pnt(TopExp::FirstVertex(current)))});
            ++collapsed;
            continue;
        }
        const TopoDS_Edge& edge = !substitute.IsNull() && current.IsSame(replaced) ? substitute : current;
        double first = 0, last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull())
            return {};
        Handle(Geom_BSplineCurve) side = Handle(Geom_BSplineCurve)::DownCast(
            GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last))->Copy());
        if (current.Orientation() == TopAbs_REVERSED)
            side->Reverse();
        // A Coons patch asks for cubic sides at least.
        if (side->Degree() < 3)
            side->IncreaseDegree(3);
        sides.push_back({current, edge, side});
    }
    const bool fits = (sides.size() == 3 && collapsed == 0) || (sides.size() == 4 && collapsed <= 1);
    return fits ? sides : std::vector<Side>{};
}

// A Coons patch bounded exactly by the sides (head to tail); three sides meet a fourth collapsed to the corner where
// two of them meet at the sharpest angle. Null when the sides do not close.
Handle(Geom_BSplineSurface) coonsPatch(const std::vector<Side>& wire)
{
    std::vector<Handle(Geom_BSplineCurve)> sides;
    for (const Side& side : wire)
        sides.push_back(side.curve);
    for (size_t k = 0; k < sides.size(); ++k)
        if (sides[k]->EndPoint().Distance(sides[(k + 1) % sides.size()]->StartPoint()) > Precision::Confusion())
            return nullptr;
    if (sides.size() == 3) {
        // The angle at the start of each side between it and the side arriving there.
        size_t sharpest = 0;
        double smallest = M_PI;
        for (size_t k = 0; k < 3; ++k) {
            gp_Pnt p;
            gp_Vec leaving, arriving;
            sides[k]->D1(sides[k]->FirstParameter(), p, leaving);
            sides[(k + 2) % 3]->D1(sides[(k + 2) % 3]->LastParameter(), p, arriving);
            if (leaving.Magnitude() <= gp::Resolution() || arriving.Magnitude() <= gp::Resolution())
                return nullptr;
            const double angle = leaving.Angle(-arriving);
            if (angle < smallest)
                smallest = angle, sharpest = k;
        }
        std::rotate(sides.begin(), sides.begin() + static_cast<std::ptrdiff_t>(sharpest), sides.end());
        sides.push_back(pointSide(sides[0]->StartPoint()));
    }
    GeomFill_BSplineCurves fill(sides[0], sides[1], sides[2], sides[3], GeomFill_CoonsStyle);
    return fill.Surface();
}

// The face on the patch, bounded by fresh edges on the curves of the sides' bounding edges, each running as its old
// edge did, their pcurves and tolerances found on the patch (ShapeFix_Face); where the old edges and vertices went is
// added to the history. Null when no valid face comes of it.
TopoDS_Face faceOnPatch(const Handle(Geom_Surface)& patch, const std::vector<Side>& sides,
                        const Handle(BRepTools_History)& history)
{
    std::vector<std::pair<TopoDS_Vertex, TopoDS_Vertex>> vertices;
    const auto fresh = [&](const TopoDS_Vertex& old) {
        for (const auto& [from, to] : vertices)
            if (from.IsSame(old))
                return to;
        const TopoDS_Vertex made = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(old));
        vertices.emplace_back(old, made);
        return made;
    };
    std::vector<std::pair<TopoDS_Edge, TopoDS_Edge>> edges;
    BRepBuilderAPI_MakeWire wire;
    for (const Side& side : sides) {
        if (side.bounding.IsNull())
            continue;
        TopoDS_Vertex start, end;
        TopExp::Vertices(side.bounding, start, end);
        double first = 0, last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(side.bounding, first, last);
        const TopoDS_Edge made = BRepBuilderAPI_MakeEdge(curve, fresh(start), fresh(end), first, last);
        edges.emplace_back(side.old, made);
        wire.Add(TopoDS::Edge(made.Oriented(side.old.Orientation())));
    }
    if (!wire.IsDone())
        return {};
    BRepBuilderAPI_MakeFace make(patch, wire.Wire());
    if (!make.IsDone())
        return {};
    ShapeFix_Face fix(make.Face());
    fix.SetContext(new ShapeBuild_ReShape);
    fix.Perform();
    fix.FixOrientation();
    const TopoDS_Face made = fix.Face();
    if (made.IsNull() || !BRepCheck_Analyzer(made).IsValid())
        return {};
    for (const auto& [old, edge] : edges)
        history->AddModified(old, fix.Context()->Apply(edge));
    for (const auto& [old, vertex] : vertices)
        history->AddModified(old, fix.Context()->Apply(vertex));
    return made;
}

}  // namespace

TopoDS_Face coonsFace(const TopoDS_Face& face, const TopoDS_Edge& edge, const TopoDS_Edge& substitute,
                      const Handle(BRepTools_History)& history)
{
    try {
        const std::vector<Side> sides = sidesOf(face, edge, substitute);
        const Handle(Geom_BSplineSurface) patch = sides.empty() ? nullptr : coonsPatch(sides);
        return patch.IsNull() ? TopoDS_Face() : faceOnPatch(patch, sides, history);
    } catch (const Standard_Failure&) {
        return {};
    }
}

}  // namespace kit
