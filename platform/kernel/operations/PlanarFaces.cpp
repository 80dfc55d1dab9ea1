/*
 * Finds the plane of a chain of edges and bounds a face with the chain. planarFace gets its plane
 * from chainPlane, which picks the side of the normal from the samples of chainPoints, so the
 * edges must come in running order.
 */
#include "PlanarFaces.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>

#include "KernelTolerance.h"
#include "PolygonNormal.h"
#include "WireChains.h"

namespace kit {

std::vector<gp_Pnt> chainPoints(const std::vector<TopoDS_Edge>& edges)
{
    std::vector<gp_Pnt> points;
    for (const TopoDS_Edge& e : edges) {
        double first = 0.0, last = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(e, first, last);
        if (curve.IsNull())
            continue;
        const bool reversed = e.Orientation() == TopAbs_REVERSED;
        constexpr int kSamples = 8;
        for (int i = 0; i < kSamples; ++i) {
            const double s = static_cast<double>(i) / kSamples;
            // The edge's end is left out because the next edge starts there: four edges give 32
            // points, with no corner repeated.
            points.push_back(curve->Value(reversed ? last + s * (first - last) : first + s * (last - first)));
        }
    }
    return points;
}

bool chainPlane(const std::vector<TopoDS_Edge>& edges, gp_Pln& plane)
{
    BRepLib_FindSurface find(wireOf(edges), dbEps, Standard_True);
    if (!find.Found())
        return false;
    const Handle(Geom_Plane) found = Handle(Geom_Plane)::DownCast(find.Surface());
    if (found.IsNull())
        return false;
    plane = found->Pln();
    const gp_Vec normal = polygonNormal(chainPoints(edges));
    if (normal.Magnitude() <= dbEps)
        return false;
    // The plane found for the wire may face either way; the polygon's normal, which follows the
    // running order, decides.
    if (normal.Dot(gp_Vec(plane.Axis().Direction())) < 0.0)
        plane.SetAxis(plane.Axis().Reversed());
    return true;
}

TopoDS_Face planarFace(const std::vector<TopoDS_Edge>& edges)
{
    gp_Pln plane;
    if (!chainPlane(edges, plane))
        return {};
    BRepBuilderAPI_MakeFace make(plane, wireOf(edges), Standard_True);
    return make.IsDone() ? make.Face() : TopoDS_Face();
}

}  // namespace kit
