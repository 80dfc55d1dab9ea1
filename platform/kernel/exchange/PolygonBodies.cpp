/*
 * Turns lists of corner points into shells and makes a new model of them. The polygons of a body
 * lose their near-duplicate corners, become planar faces or triangle fans and are sewn together;
 * closed results become solids and polylines become wires. All parts of a body are gathered in one
 * compound, from which its shells are taken. One tolerance drawn from the size of the polygons
 * governs merging, flatness and sewing, while polylines use a fixed 1e-6. Bodies that yield
 * nothing are left out, so the model can hold fewer bodies than the input.
 */
#include "PolygonBodies.h"
#include "ReadModels.h"

#include <algorithm>
#include <cmath>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Vec.hxx>

#include "Model.h"
#include "Numbering.h"

namespace kit {

namespace {

// The points with neighbours closer than the tolerance merged (the last against the first too).
std::vector<gp_Pnt> distinctCorners(const std::vector<gp_Pnt>& points, double tolerance, bool closed)
{
    // Each point is compared with the last one kept, not with its neighbour, so many tiny steps
    // still add up: at tolerance 1, points at 0, 0.6 and 1.2 leave 0 and 1.2.
    std::vector<gp_Pnt> kept;
    for (const gp_Pnt& p : points)
        if (kept.empty() || kept.back().Distance(p) > tolerance) kept.push_back(p);
    if (closed)
        while (kept.size() > 1 && kept.front().Distance(kept.back()) <= tolerance) kept.pop_back();
    return kept;
}

// Twice the area vector of the polygon.
gp_Vec areaVector(const std::vector<gp_Pnt>& corners)
{
    // Cross products of the fan from the first corner. Their signs cancel what lies outside a
    // concave outline, so the sum holds for any flat polygon. A unit square gives length 2.
    gp_Vec sum(0, 0, 0);
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        sum += gp_Vec(corners[0], corners[i]).Crossed(gp_Vec(corners[0], corners[i + 1]));
    return sum;
}

// The area must not be zero, since Normalized throws on a null vector; addPolygon tests that
// first. Distances are taken from the plane through the first corner.
bool planar(const std::vector<gp_Pnt>& corners, const gp_Vec& area, double tolerance)
{
    const gp_Vec normal = area.Normalized();
    for (const gp_Pnt& p : corners)
        if (std::abs(gp_Vec(corners[0], p).Dot(normal)) > tolerance) return false;
    return true;
}

// A face that cannot be built is skipped without an error, and `faces` counts only those handed to
// the sewing.
void addFace(BRepBuilderAPI_Sewing& sewing, const std::vector<gp_Pnt>& corners, int& faces)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const gp_Pnt& p : corners) polygon.Add(p);
    polygon.Close();
    if (!polygon.IsDone()) return;
    BRepBuilderAPI_MakeFace face(polygon.Wire(), Standard_True);
    if (!face.IsDone()) return;
    sewing.Add(face.Face());
    ++faces;
}

// A polygon as one planar face, or as a fan of triangles when its corners do not lie in a plane.
void addPolygon(BRepBuilderAPI_Sewing& sewing, const std::vector<gp_Pnt>& points, double tolerance, int& faces)
{
    const std::vector<gp_Pnt> corners = distinctCorners(points, tolerance, true);
    if (corners.size() < 3) return;
    const gp_Vec area = areaVector(corners);
    // The area vector is a squared length, hence the squared tolerance. Corners along one line end
    // here, as do outlines whose lobes cancel out.
    if (area.Magnitude() <= tolerance * tolerance) return;
    if (planar(corners, area, tolerance)) {
        addFace(sewing, corners, faces);
        return;
    }
    // A bent quadrilateral becomes the triangles 0-1-2 and 0-2-3; triangles without area are
    // skipped.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const std::vector<gp_Pnt> triangle = {corners[0], corners[i], corners[i + 1]};
        if (areaVector(triangle).Magnitude() > tolerance * tolerance) addFace(sewing, triangle, faces);
    }
}

// A billionth of the bounding box diagonal, but at least 1e-6: a diagonal of 10,000 gives 1e-5,
// one of 1,000 or less stays at 1e-6. Polylines do not count towards the box.
double sewingTolerance(const PolygonBody& body)
{
    Bnd_Box box;
    for (const auto& polygon : body.polygons)
        for (const gp_Pnt& p : polygon) box.Add(p);
    if (box.IsVoid()) return 1e-6;
    return std::max(1e-6, std::sqrt(box.SquareExtent()) * 1e-9);
}

// A closed shell as a solid with its faces turned outwards; other shells as they are.
TopoDS_Shape solidOrShell(const TopoDS_Shell& shell)
{
    if (!BRep_Tool::IsClosed(shell)) return shell;
    BRepBuilderAPI_MakeSolid making(shell);
    if (!making.IsDone()) return shell;
    TopoDS_Solid solid = making.Solid();
    // The winding in the input may point inwards; this turns the solid so that its volume is
    // positive. If the volume still is not above zero, the plain shell is returned.
    BRepLib::OrientClosedSolid(solid);
    GProp_GProps props;
    BRepGProp::VolumeProperties(solid, props);
    return props.Mass() > 0 ? TopoDS_Shape(solid) : TopoDS_Shape(shell);
}

}  // namespace

std::vector<TopoDS_Shape> polygonBodyShells(const PolygonBody& body)
{
    std::vector<TopoDS_Shape> shells;
    const double tolerance = sewingTolerance(body);
    BRep_Builder builder;
    // Sheets and solids are added before the wires, and shellsOf then takes the whole compound at
    // once.
    TopoDS_Compound parts;
    builder.MakeCompound(parts);
    bool any = false;
    if (!body.polygons.empty()) {
        BRepBuilderAPI_Sewing sewing(tolerance);
        int faces = 0;
        for (const auto& polygon : body.polygons) addPolygon(sewing, polygon, tolerance, faces);
        if (faces > 0) {
            sewing.Perform();
            const TopoDS_Shape sewn = sewing.SewedShape();
            bool shellFound = false;
            for (TopExp_Explorer it(sewn, TopAbs_SHELL); it.More(); it.Next()) {
                builder.Add(parts, solidOrShell(TopoDS::Shell(it.Current())));
                shellFound = any = true;
            }
            // A single face comes back as a face, not a shell.
            if (!shellFound)
                for (TopExp_Explorer it(sewn, TopAbs_FACE); it.More(); it.Next()) {
                    builder.Add(parts, it.Current());
                    any = true;
                }
        }
    }
    for (const auto& polyline : body.polylines) {
        // Passing false keeps a last point that repeats the first; the test below needs it to
        // recognise a loop and close the wire.
        const std::vector<gp_Pnt> points = distinctCorners(polyline, 1e-6, false);
        if (points.size() < 2) continue;
        BRepBuilderAPI_MakePolygon wire;
        for (const gp_Pnt& p : points) wire.Add(p);
        if (points.size() > 2 && points.front().Distance(points.back()) <= 1e-6) wire.Close();
        if (!wire.IsDone()) continue;
        builder.Add(parts, wire.Wire());
        any = true;
    }
    if (any) shells = shellsOf(parts);
    return shells;
}

int makePolygonModel(const std::vector<PolygonBody>& bodies)
{
    std::vector<std::vector<TopoDS_Shape>> bodyShells;
    for (const PolygonBody& body : bodies) {
        std::vector<TopoDS_Shape> shells;
        // A kernel failure costs only the body it happens in; the others still reach the model.
        try {
            shells = polygonBodyShells(body);
        } catch (const Standard_Failure&) {
            shells.clear();
        }
        if (!shells.empty()) bodyShells.push_back(std::move(shells));
    }
    // Returns before a model is created, so input without usable shapes leaves no empty model
    // behind.
    if (bodyShells.empty()) return 0;
    return createReadModel(bodyShells);
}

}  // namespace kit
