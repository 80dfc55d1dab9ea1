// Further primitives in the current body, aligned with the current frame: prisms, cones, pyramids, tubes, tori,
// regular polyhedra and the helix wire.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "KernelTolerance.h"
#include "KitError.h"
#include "KitModel.h"
#include "PolygonNormal.h"
#include "Primitives.h"

using namespace kit;

namespace {

// A corner ring of a regular n-gon of circumradius r at height z, the first corner on the x axis.
void addRing(std::vector<gp_Pnt>& points, int n, double r, double z)
{
    // Corners are appended, so their indices start at whatever size the list had; polygonalSolid
    // counts on this for its numbering. They run counter-clockwise seen from above: n = 4 and r =
    // 2 give (2, 0), (0, 2), (-2, 0), (0, -2).
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        points.emplace_back(r * std::cos(a), r * std::sin(a), z);
    }
}

// A closed solid of planar faces, each listing its corners counter-clockwise seen from outside. Neighbouring
// faces share their edges and vertices.
TopoDS_Solid polyhedralSolid(const std::vector<gp_Pnt>& points, const std::vector<std::vector<int>>& faces)
{
    // One vertex a point, at the same index, so the corner numbers in the faces serve for both
    // lists.
    std::vector<TopoDS_Vertex> vertices;
    for (const gp_Pnt& p : points)
        vertices.push_back(BRepBuilderAPI_MakeVertex(p));
    // Edges are kept under (smaller, larger) corner number and built in that direction. Two
    // neighbouring faces run along their common edge in opposite directions, yet find the same
    // entry.
    std::map<std::pair<int, int>, TopoDS_Edge> edges;
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const std::vector<int>& corners : faces) {
        BRepBuilderAPI_MakeWire wire;
        for (size_t k = 0; k < corners.size(); ++k) {
            // The remainder closes the ring: after the last corner comes the first.
            const int a = corners[k], b = corners[(k + 1) % corners.size()];
            const std::pair<int, int> key = std::minmax(a, b);
            auto found = edges.find(key);
            if (found == edges.end())
                found = edges.emplace(key, BRepBuilderAPI_MakeEdge(vertices[key.first], vertices[key.second]).Edge())
                            .first;
            // A face that runs from the larger number to the smaller takes the shared edge
            // reversed. In the face {0, 1, 5, 4}, edges 0-1 and 1-5 go in as stored, 5-4 and 4-0
            // reversed.
            wire.Add(a < b ? found->second : TopoDS::Edge(found->second.Reversed()));
        }
        std::vector<gp_Pnt> polygon;
        for (int corner : corners)
            polygon.push_back(points[corner]);
        // The normal comes from the order of the corners, so a face listed the wrong way round
        // would face inwards. Corners without area give no direction, and gp_Dir raises an
        // exception on a zero vector.
        const gp_Pln plane(polygon[0], gp_Dir(polygonNormal(polygon)));
        builder.Add(shell, BRepBuilderAPI_MakeFace(plane, wire.Wire(), Standard_True).Face());
    }
    // The builder doesn't work out closedness itself; the flag holds because the callers' face
    // lists use each edge in exactly two faces.
    shell.Closed(Standard_True);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

// Prisms and pyramids on the regular n-gon of radius r1 at the base: a top n-gon of radius r2 at height h, or
// the apex when r2 is zero.
TopoDS_Solid polygonalSolid(const gp_Ax2& axes, int n, double r1, double r2, double h)
{
    // Base corners take the numbers 0 to n - 1. The top ring takes n to 2n - 1, or the apex alone
    // takes n.
    std::vector<gp_Pnt> points;
    addRing(points, n, r1, 0);
    // A top radius within the tolerance also counts as an apex, as a ring that small would give
    // degenerate edges.
    const bool apex = r2 <= dbEps;
    if (apex)
        points.emplace_back(0, 0, h);
    else
        addRing(points, n, r2, h);
    std::vector<std::vector<int>> faces;
    std::vector<int> bottom, top;
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        // The bottom is seen from below, so its corners run backwards: 3, 2, 1, 0 for n = 4. The
        // top keeps the order of its ring.
        bottom.push_back(n - 1 - i);
        top.push_back(n + i);
        // Sides go along the base, then up and back. For n = 4 and i = 3, next is 0 and the side
        // is {3, 0, 4, 7}, or {3, 0, 4} with an apex.
        if (apex)
            faces.push_back({i, next, n});
        else
            faces.push_back({i, next, n + next, n + i});
    }
    faces.push_back(bottom);
    if (!apex)
        faces.push_back(top);

    gp_Trsf place;
    // The points are moved before anything is built from them, so the solid's geometry is made
    // directly in its final place. A displacement between right-handed frames keeps the corner
    // orders valid.
    place.SetDisplacement(gp_Ax3(), gp_Ax3(axes));
    for (gp_Pnt& p : points)
        p.Transform(place);
    return polyhedralSolid(points, faces);
}

// The corners of the five regular solids, centred on the origin.
std::vector<gp_Pnt> platonicCorners(int kind)
{
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<gp_Pnt> points;
    // Adds the point with every combination of signs. A zero coordinate makes some of them
    // coincide, and these are added once: (1, 0, 0) has eight combinations but leaves two points.
    const auto signs = [&](double x, double y, double z) {
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                for (double sz : {-1.0, 1.0}) {
                    const gp_Pnt p(sx * x, sy * y, sz * z);
                    const auto same = [&](const gp_Pnt& q) { return q.IsEqual(p, 1e-12); };
                    if (std::none_of(points.begin(), points.end(), same))
                        points.push_back(p);
                }
    };
    // In order: tetrahedron (4 corners), cube (8), octahedron (6), dodecahedron (20) and
    // icosahedron (12). Within a kind all corners lie equally far from the origin, which
    // gmGenPolyhd needs when it scales by the first one.
    switch (kind) {
    case 0:
        points = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
        break;
    case 1:
        signs(1, 1, 1);
        break;
    case 2:
        signs(1, 0, 0);
        signs(0, 1, 0);
        signs(0, 0, 1);
        break;
    case 3:
        signs(1, 1, 1);
        signs(0, 1 / phi, phi);
        signs(1 / phi, phi, 0);
        signs(phi, 0, 1 / phi);
        break;
    default:
        signs(0, 1, phi);
        signs(1, phi, 0);
        signs(phi, 0, 1);
        break;
    }
    return points;
}

// The faces of the convex hull of a few points, each with its corners counter-clockwise seen from outside,
// and the distance of the first face's plane from the origin.
std::vector<std::vector<int>> hullFaces(const std::vector<gp_Pnt>& points, double& faceDistance)
{
    // An absolute tolerance that suits corners a unit or two from the origin, so the hull is taken
    // before the points are scaled to the wanted radius.
    const double tol = 1e-9;
    const int n = static_cast<int>(points.size());
    std::vector<std::vector<int>> faces;
    std::vector<gp_Dir> normals;
    // Tries the plane through every three corners and keeps those with all points on one side. The
    // cost grows with the fourth power of the count, which is small for the 20 corners of the
    // largest solid here.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                gp_Vec normal = gp_Vec(points[i], points[j]).Crossed(gp_Vec(points[i], points[k]));
                // Three corners in a line span no plane, and their zero normal could not be
                // normalized.
                if (normal.Magnitude() < tol)
                    continue;
                normal.Normalize();
                bool above = false, below = false;
                for (const gp_Pnt& p : points) {
                    const double d = gp_Vec(points[i], p).Dot(normal);
                    above = above || d > tol;
                    below = below || d < -tol;
                }
                // Points on both sides mean that the plane cuts through the solid instead of
                // bounding it.
                if (above && below)
                    continue;
                // The other points must lie below the plane for its normal to point outwards.
                if (above)
                    normal.Reverse();
                const gp_Dir dir(normal);
                // A face with more than three corners turns up once for each triple of them, four
                // times for a cube's square. On a convex solid one outward normal belongs to one
                // face, so comparing normals is enough.
                if (std::any_of(normals.begin(), normals.end(), [&](const gp_Dir& m) { return m.IsEqual(dir, tol); }))
                    continue;
                normals.push_back(dir);

                std::vector<int> corners;
                gp_XYZ centre;
                for (int m = 0; m < n; ++m)
                    if (std::abs(gp_Vec(points[i], points[m]).Dot(normal)) <= tol) {
                        corners.push_back(m);
                        centre += points[m].XYZ();
                    }
                centre /= static_cast<double>(corners.size());
                // u points from the centre to the first corner and v is u turned a quarter
                // counter-clockwise seen from outside, so growing angles give the wanted order.
                // Both are fixed before the sort moves the corners.
                const gp_Vec u(gp_Pnt(centre), points[corners[0]]);
                const gp_Vec v = gp_Vec(dir).Crossed(u);
                // The first corner has angle 0. One straight opposite may come out as pi or -pi,
                // which puts it last or first but leaves the same cyclic order.
                const auto angle = [&](int m) {
                    const gp_Vec w(gp_Pnt(centre), points[m]);
                    return std::atan2(w.Dot(v), w.Dot(u));
                };
                std::sort(corners.begin(), corners.end(), [&](int a, int b) { return angle(a) < angle(b); });
                faces.push_back(corners);
            }
    // Any corner of the face gives the same distance, measured along the outward normal: 1 for the
    // cube with corners at (±1, ±1, ±1).
    faceDistance = gp_Vec(points[faces[0][0]].XYZ()).Dot(gp_Vec(normals[0]));
    return faces;
}

// One piece of the helix between two angles, interpolated with the exact points and tangents of
// (r cos t, r sin t, rise t) at evenly spaced angles, so that neighbouring pieces meet exactly.
Handle(Geom_BSplineCurve) helixPiece(double r, double rise, double t0, double t1)
{
    // Samples lie at most pi / 32 apart, with at least four intervals: a span of pi / 2 gets 16, a
    // full turn 64.
    const int samples = std::max(4, static_cast<int>(std::ceil(std::abs(t1 - t0) / (M_PI / 32))));
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, samples + 1);
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, samples + 1);
    TColgp_Array1OfVec tangents(1, samples + 1);
    Handle(TColStd_HArray1OfBoolean) flags = new TColStd_HArray1OfBoolean(1, samples + 1, Standard_True);
    for (int i = 0; i <= samples; ++i) {
        const double t = t0 + (t1 - t0) * i / samples;
        points->SetValue(i + 1, gp_Pnt(r * std::cos(t), r * std::sin(t), rise * t));
        // The angle itself is the curve's parameter, so the tangents below, being derivatives by
        // t, have the right length as well as direction.
        parameters->SetValue(i + 1, t);
        tangents.SetValue(i + 1, gp_Vec(-r * std::sin(t), r * std::cos(t), rise));
    }
    GeomAPI_Interpolate interpolate(points, parameters, Standard_False, Precision::Confusion());
    // Every tangent is imposed, and the last argument keeps their lengths as given instead of
    // rescaling them.
    interpolate.Load(tangents, flags, Standard_False);
    interpolate.Perform();
    return interpolate.IsDone() ? interpolate.Curve() : Handle(Geom_BSplineCurve)();
}

// A torus of n1 x n2 faces: the tube's circle, in n2 arcs, swept round the axis in n1 sectors that are then
// joined along their common ends.
TopoDS_Shape torusSolid(const gp_Ax2& axes, double ringRadius, double tubeRadius, int n1, int n2)
{
    const gp_Ax1 axis(axes.Location(), axes.Direction());
    const gp_Pnt tubeCentre = axes.Location().Translated(gp_Vec(axes.XDirection()) * ringRadius);
    // The circle lies in the plane of the axis and the X direction. With -Y as its normal it
    // starts at the point farthest from the axis and first runs along the main direction.
    const gp_Circ tube(gp_Ax2(tubeCentre, -axes.YDirection(), axes.XDirection()), tubeRadius);
    BRepBuilderAPI_MakeWire profile;
    for (int i = 0; i < n2; ++i)
        profile.Add(BRepBuilderAPI_MakeEdge(tube, 2 * M_PI * i / n2, 2 * M_PI * (i + 1) / n2).Edge());
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(profile.Wire(), Standard_True).Face();
    // A single sector is a full revolution, with no neighbour to join and nothing to hand the fuse
    // as tools.
    if (n1 == 1)
        return BRepPrimAPI_MakeRevol(section, axis, 2 * M_PI).Shape();

    TopTools_ListOfShape first, others;
    for (int k = 0; k < n1; ++k) {
        gp_Trsf turn;
        // For n1 = 4 the sectors start at 0, 90, 180 and 270 degrees, and each sweeps 90.
        turn.SetRotation(axis, 2 * M_PI * k / n1);
        const TopoDS_Shape start = BRepBuilderAPI_Transform(section, turn, Standard_True).Shape();
        (k == 0 ? first : others).Append(BRepPrimAPI_MakeRevol(start, axis, 2 * M_PI / n1).Shape());
    }
    // The fuse takes the first sector as argument and the others as tools. It removes the sections
    // inside the ring where sectors touch; the outer faces stay divided, as no merging of faces is
    // asked for.
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(first);
    fuse.SetTools(others);
    fuse.Build();
    if (!fuse.IsDone())
        return TopoDS_Shape();
    // The solid is taken out of the fuse's result. A null shape tells gmGenTorus that there is
    // none.
    TopExp_Explorer solids(fuse.Shape(), TopAbs_SOLID);
    return solids.More() ? solids.Current() : TopoDS_Shape();
}

}  // namespace

extern "C" {

// The function body is itself the try block, so an exception from Open CASCADE or the standard
// library ends in kit::failed() and doesn't cross the C interface. The other entry points do the
// same.
void gmGenPrism(double origin[3], double radius, double height, int n)
try {
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    if (!model || !positive({radius, height}) || !countWithin(n, 3, kMostFaces))
        return;
    addShell(*model, body, polygonalSolid(placementAt(*model, origin), n, radius, radius, height));
} catch (...) {
    kit::failed();
}

void gmGenCone(double origin[3], double bottomRadius, double topRadius, double height, int n)
try {
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    // One division is enough here, since the round side needs no corners; gmGenPyramid asks for at
    // least three.
    if (!model || !positive({bottomRadius, height}) || !countWithin(n, 1, kMostFaces))
        return;
    // Zero is a valid top radius, a pointed cone, so it is tested apart from the sizes that must
    // be positive.
    if (topRadius < 0) {
        raiseError(kErrDegenerate);
        return;
    }
    // Equal radii make a cylinder, which is no cone.
    if (!inRange(std::abs(topRadius - bottomRadius) > dbEps))
        return;
    // A radius within the tolerance becomes exactly zero, so that the cone ends in a true apex and
    // not in a tiny disc.
    const double top = topRadius <= dbEps ? 0.0 : topRadius;
    const TopoDS_Shape solid = BRepPrimAPI_MakeCone(placementAt(*model, origin), bottomRadius, top, height).Solid();
    addPrimitiveSolid(*model, body, divideClosedFaces(solid, n));
} catch (...) {
    kit::failed();
}

void gmGenPyramid(double origin[3], double bottomRadius, double topRadius, double height, int n)
try {
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    if (!model || !positive({bottomRadius, height}) || !countWithin(n, 3, kMostFaces))
        return;
    if (topRadius < 0) {
        raiseError(kErrDegenerate);
        return;
    }
    // Equal radii are accepted here, unlike in gmGenCone, and give the same solid as gmGenPrism.
    addShell(*model, body, polygonalSolid(placementAt(*model, origin), n, bottomRadius, topRadius, height));
} catch (...) {
    kit::failed();
}

void gmGenTube(double origin[3], double outerRadius, double innerRadius, double height, int n)
try {
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    // The wall must be thicker than the tolerance, or the two circles would coincide and the ring
    // have no area.
    if (!model || !positive({outerRadius, innerRadius, height}) || !countWithin(n, 1, kMostFaces) ||
        !inRange(innerRadius < outerRadius - dbEps))
        return;
    const gp_Ax2 axes = placementAt(*model, origin);
    const TopoDS_Wire outer = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axes, outerRadius)));
    const TopoDS_Wire inner = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axes, innerRadius)));
    BRepBuilderAPI_MakeFace ring(gp_Pln(gp_Ax3(axes)), outer, Standard_True);
    // Both circles run the same way round the axis; the inner one is reversed so that it bounds a
    // hole in the face.
    ring.Add(TopoDS::Wire(inner.Reversed()));
    const TopoDS_Shape solid = BRepPrimAPI_MakePrism(ring.Face(), gp_Vec(axes.Direction()) * height).Shape();
    addShell(*model, body, divideClosedFaces(solid, n));
} catch (...) {
    kit::failed();
}

void gmGenTorus(double centre[3], double ringRadius, double tubeRadius, int n1, int n2)
try {
    int body = 0;
    Model* model = primitiveTarget(centre, body);
    // The product is formed in 64 bits, so it can't wrap before it is compared with the limit. A
    // tube thinner than the ring radius stays clear of the axis and doesn't meet itself.
    if (!model || !positive({ringRadius, tubeRadius}) || !countWithin(n1, 1, kMostFaces) ||
        !countWithin(n2, 1, kMostFaces) || !countWithin(std::int64_t{n1} * n2, 1, kMostFaces) ||
        !inRange(tubeRadius < ringRadius - dbEps))
        return;
    const TopoDS_Shape solid = torusSolid(placementAt(*model, centre), ringRadius, tubeRadius, n1, n2);
    // torusSolid reports a failed join by a null shape, not by an exception, so it is turned into
    // an error here.
    if (solid.IsNull()) {
        raiseError(kErrGeometry);
        return;
    }
    addShell(*model, body, solid);
} catch (...) {
    kit::failed();
}

void gmGenPolyhd(double centre[3], double radius, int kind, int touching)
try {
    int body = 0;
    Model* model = primitiveTarget(centre, body);
    if (!model || !positive({radius}) || !inRange(kind >= 0 && kind <= 4))
        return;
    std::vector<gp_Pnt> points = platonicCorners(kind);
    double faceDistance = 0;
    const std::vector<std::vector<int>> faces = hullFaces(points, faceDistance);
    // With touching set, the radius is that of the sphere inside, tangent to the faces, otherwise
    // of the one through the corners. A cube of radius 2 scales by 2 / 1 to edge 4, or by 2 /
    // 1.732 to edge 2.31.
    const double scale = radius / (touching ? faceDistance : gp_Vec(points[0].XYZ()).Magnitude());
    gp_Trsf place;
    place.SetDisplacement(gp_Ax3(), gp_Ax3(placementAt(*model, centre)));
    gp_Trsf size;
    size.SetScale(gp_Pnt(), scale);
    // The right-hand factor acts first: the points are scaled about the origin, then moved into
    // place. The positive scale leaves the faces' corner orders valid.
    for (gp_Pnt& p : points)
        p.Transform(place * size);
    addShell(*model, body, polyhedralSolid(points, faces));
} catch (...) {
    kit::failed();
}

void gmGenHelix(double centre[3], double radius, double height, int turns, int divisions, int direction)
try {
    int body = 0;
    Model* model = primitiveTarget(centre, body);
    if (!model || !positive({radius, height}) || !countWithin(turns, 1, kMostPieces) ||
        !countWithin(divisions, 1, kMostPieces) ||
        !countWithin(std::int64_t{turns} * divisions, 1, kMostPieces) || !inRange(direction == 0 || direction == 1))
        return;
    // Direction 0 turns counter-clockwise about the frame's z axis while rising, 1 clockwise.
    const double sweep = 2 * M_PI * turns;
    // Height gained per radian, so the curve reaches the full height at the end of the sweep: 2
    // turns over 10 make 10 / 12.57 = 0.796.
    const double rise = height / sweep;
    const int pieces = turns * divisions;
    gp_Trsf place;
    place.SetDisplacement(gp_Ax3(), gp_Ax3(placementAt(*model, centre)));
    if (direction == 1) {
        gp_Trsf mirror;
        // Mirroring in the xz plane turns y into -y, which reverses the turning but not the rise.
        // The starting point has y = 0 and stays put. As the right-hand factor, the mirror acts
        // before the placement.
        mirror.SetMirror(gp_Ax2(gp_Pnt(), gp_Dir(0, 1, 0)));
        place = place * mirror;
    }
    BRepBuilderAPI_MakeWire wire;
    TopoDS_Vertex start = BRepBuilderAPI_MakeVertex(gp_Pnt(radius, 0, 0).Transformed(place));
    for (int i = 0; i < pieces; ++i) {
        // The end angle of one piece and the start angle of the next come from the same
        // expression, so they are the same number.
        Handle(Geom_BSplineCurve) piece = helixPiece(radius, rise, sweep * i / pieces, sweep * (i + 1) / pieces);
        if (piece.IsNull()) {
            raiseError(kErrGeometry);
            return;
        }
        piece->Transform(place);
        // Each end vertex is reused as the next start, so consecutive edges share it and the wire
        // is connected.
        const TopoDS_Vertex end = BRepBuilderAPI_MakeVertex(piece->EndPoint());
        wire.Add(BRepBuilderAPI_MakeEdge(piece, start, end).Edge());
        start = end;
    }
    addShell(*model, body, wire.Wire());
} catch (...) {
    kit::failed();
}

}  // extern "C"
