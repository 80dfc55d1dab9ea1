// Tessellation of one surface record into a polygon record: BRepMesh on the face the record describes, normals
// from the surface, triangles (and, on request, strips) counter-clockwise seen from the face's normal side.
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"
#include "FaceTessellation.h"
#include "PolygonRecord.h"

namespace {

// Flag bits of sfTessellate.
constexpr int kStripsWanted = 0x80;
constexpr int kCountIsMinimum = 0x100;

// BRepMesh's own angular deflection, used unless the count asks for finer steps.
constexpr double kDefaultAngle = 0.5;
// The share of the face's larger normal turn that the other direction's turn needs for the count to divide it.
constexpr double kLeastCountedTurn = 0.25;

using Mesh = kit::FaceMesh;

// The total turn of the surface normal along the middle iso-line of each parameter direction of the face.
void normalTurn(const TopoDS_Face& face, double& turnU, double& turnV)
{
    constexpr int steps = 16;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    TopLoc_Location placement;   // the turns do not depend on it
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, placement);
    auto normalAt = [&](double u, double v, gp_Vec& n) {
        GeomLProp_SLProps props(surface, u, v, 1, Precision::Confusion());
        if (!props.IsNormalDefined())
            return false;
        n = gp_Vec(props.Normal());
        return true;
    };
    auto turnAlong = [&](bool alongU) {
        double turn = 0.0;
        gp_Vec previous;
        bool have = false;
        for (int i = 0; i <= steps; ++i) {
            const double s = static_cast<double>(i) / steps;
            const double u = alongU ? u0 + s * (u1 - u0) : 0.5 * (u0 + u1);
            const double v = alongU ? 0.5 * (v0 + v1) : v0 + s * (v1 - v0);
            gp_Vec n;
            if (!normalAt(u, v, n)) {
                have = false;
                continue;
            }
            if (have)
                turn += previous.Angle(n);
            previous = n;
            have = true;
        }
        return turn;
    };
    turnU = turnAlong(true);
    turnV = turnAlong(false);
}

bool isPlanar(const TopoDS_Face& face)
{
    TopLoc_Location placement;
    return GeomAdaptor_Surface(BRep_Tool::Surface(face, placement)).GetType() == GeomAbs_Plane;
}

// Mesh parameters: the chordal tolerance (or a thousandth of the face's size when none is given), and with the
// count as a minimum an angular step that divides each curved direction at least count times. The mesher takes one
// step for the whole face, so a direction that turns less than a quarter as much as the other (along a round of
// varying size) is left to the chordal tolerance: its slight turn would divide the other into thousands of pieces.
IMeshTools_Parameters meshParameters(const TopoDS_Face& face, bool planar, int count, double tol, int flags)
{
    IMeshTools_Parameters parameters;
    parameters.Angle = kDefaultAngle;
    parameters.Deflection = tol;
    if (!std::isfinite(tol) || tol <= dbEps) {  // a NaN deflection never ends meshing
        Bnd_Box box;
        BRepBndLib::Add(face, box);
        parameters.Deflection = std::max(1e-3 * std::sqrt(box.SquareExtent()), 10.0 * dbEps);
    }
    if ((flags & kCountIsMinimum) && count > 0 && !planar) {
        double turnU = 0.0, turnV = 0.0;
        normalTurn(face, turnU, turnV);
        const double counted = std::max(1e-3, kLeastCountedTurn * std::max(turnU, turnV));
        for (double turn : {turnU, turnV})
            if (turn >= counted)
                parameters.Angle = std::min(parameters.Angle, turn / count);
    }
    parameters.InParallel = Standard_False;
    return parameters;
}

// The mesh the mesher left in the face: points, normals and triangles.
bool readMesh(const TopoDS_Face& face, bool planar, Mesh& mesh)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    if (triangulation.IsNull() || triangulation->NbTriangles() == 0)
        return false;
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    const gp_Trsf place = location.Transformation();
    // Normals from the surface in its own coordinates, which the UV nodes refer to, then placed as the surface.
    TopLoc_Location surfaceLocation;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, surfaceLocation);
    const gp_Trsf surfacePlace = surfaceLocation.Transformation();
    const int nodes = triangulation->NbNodes();
    mesh.points.resize(nodes);
    mesh.normals.assign(nodes, gp_Vec());
    std::vector<bool> known(nodes, false);
    for (int i = 0; i < nodes; ++i) {
        mesh.points[i] = triangulation->Node(i + 1).Transformed(place);
        if (!triangulation->HasUVNodes())
            continue;
        if (planar && i > 0) {
            mesh.normals[i] = mesh.normals[0];
            known[i] = known[0];
            continue;
        }
        const gp_Pnt2d uv = triangulation->UVNode(i + 1);
        GeomLProp_SLProps props(surface, uv.X(), uv.Y(), 1, Precision::Confusion());
        if (props.IsNormalDefined()) {
            gp_Vec n(props.Normal());
            n.Transform(surfacePlace);
            mesh.normals[i] = reversed ? -n : n;
            known[i] = true;
        }
    }
    mesh.triangles.reserve(static_cast<std::size_t>(triangulation->NbTriangles()));
    for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        if (reversed)
            std::swap(b, c);
        mesh.triangles.push_back({a - 1, b - 1, c - 1});
    }
    // Where the surface has no normal (a pole, an apex) the node takes the mean of its triangles' normals.
    std::vector<gp_Vec> fallback(nodes, gp_Vec());
    for (const kit::Triangle& t : mesh.triangles) {
        const gp_Pnt& a = mesh.points[t[0]];
        const gp_Vec n = gp_Vec(a, mesh.points[t[1]]).Crossed(gp_Vec(a, mesh.points[t[2]]));
        for (int k : t)
            fallback[k] += n;
    }
    for (int i = 0; i < nodes; ++i) {
        if (!known[i])
            mesh.normals[i] = fallback[i].Magnitude() > 0.0 ? fallback[i].Normalized() : gp_Vec(0, 0, 1);
    }
    return true;
}

bool meshFace(const TopoDS_Face& face, bool planar, const IMeshTools_Parameters& parameters, Mesh& mesh)
{
    BRepMesh_IncrementalMesh mesher(face, parameters);
    return readMesh(face, planar, mesh);
}

// A new record of the shape's kind with its geometry and flags but no sub-shapes, placed as the shape, so that
// sub-shapes added to it keep their own placement.
TopoDS_Shape bareCopy(const TopoDS_Shape& shape)
{
    TopoDS_Shape copy = shape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD).EmptyCopied();
    copy.Closed(shape.Closed());
    return copy;
}

// Edge records of the model and their copies.
using EdgeCopies = std::unordered_map<const TopoDS_TShape*, Handle(TopoDS_TShape)>;

// A copy of a face for the mesher, which stores its mesh in the face and its edges: new face, wire and edge
// records over the same geometry and the same vertices, placed and oriented as the face. An edge already in
// `edges` (a seam runs twice round a face; faces meshed together share their edges) takes the same copy.
TopoDS_Face meshableCopy(const TopoDS_Face& face, EdgeCopies& edges)
{
    BRep_Builder builder;
    TopoDS_Shape copy = bareCopy(face);
    builder.NaturalRestriction(TopoDS::Face(copy), BRep_Tool::NaturalRestriction(face));
    for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next()) {
        TopoDS_Shape wire = bareCopy(w.Value());
        for (TopoDS_Iterator e(w.Value(), Standard_False, Standard_False); e.More(); e.Next()) {
            TopoDS_Shape edge = e.Value();
            auto [copied, added] = edges.try_emplace(edge.TShape().get());
            if (added) {
                TopoDS_Shape bare = bareCopy(edge);
                for (TopoDS_Iterator v(edge, Standard_False, Standard_False); v.More(); v.Next())
                    builder.Add(bare, v.Value());
                copied->second = bare.TShape();
            }
            edge.TShape(copied->second);
            builder.Add(wire, edge);
        }
        TopoDS_Shape placed = w.Value();
        placed.TShape(wire.TShape());
        builder.Add(copy, placed);
    }
    TopoDS_Shape placed = face;
    placed.TShape(copy.TShape());
    return TopoDS::Face(placed);
}

TopoDS_Face meshableCopy(const TopoDS_Face& face)
{
    EdgeCopies edges;
    return meshableCopy(face, edges);
}

// The face to mesh: a copy of the model face the record carries (the model's shapes hold no mesh), else the face
// rebuilt from the record.
TopoDS_Face faceToMesh(const dbSurface* s)
{
    const TopoDS_Face carried = kit::carriedFace(s);
    return carried.IsNull() ? kit::faceFromRecord(s) : meshableCopy(carried);
}

// Faces that mesh with the same parameters, in one run of the mesher over copies that share their edges: the
// mesher's set-up is paid once and each shared edge is divided once, the same for the faces on either side.
struct MeshGroup {
    IMeshTools_Parameters parameters;
    std::vector<int> members;   // indices into the records
};

bool meshWithSettings(const TopoDS_Face& face, int count, double tol, int flags, Mesh& mesh)
{
    const bool planar = isPlanar(face);
    return meshFace(face, planar, meshParameters(face, planar, count, tol, flags), mesh);
}

}  // namespace

bool kit::tessellateModelFace(const TopoDS_Face& face, int count, double tol, int flags, FaceMesh& mesh)
{
    return meshWithSettings(meshableCopy(face), count, tol, flags, mesh);
}

extern "C" {

int sfTessellate(dbSurface* s, int count, double tol, int flags, sfPolyPntTab*, dbPolygon* out)
try {
    if (!kit::given(out))
        return 0;
    Mesh mesh;
    try {
        const TopoDS_Face face = faceToMesh(s);
        if (face.IsNull())
            return 0;
        if (!meshWithSettings(face, count, tol, flags, mesh)) {
            kit::raiseError(kit::kErrGeometry);
            return 0;
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    return kit::fillPolygon(mesh.points, mesh.normals, mesh.triangles, (flags & kStripsWanted) != 0, *out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int sfTessellateMany(dbSurface* surfaces, int n, int count, double tol, int flags, dbPolygon* out, int* done)
try {
    if (n <= 0 || !kit::given(surfaces, out, done))
        return 0;
    // The faces are found in the model one after another and grouped by their mesh parameters. Each group meshes
    // copies of its own, over geometry that meshing only reads, so the groups mesh side by side.
    std::vector<TopoDS_Face> faces(static_cast<std::size_t>(n));
    std::vector<char> planar(static_cast<std::size_t>(n), 0);
    std::vector<MeshGroup> groups;
    std::map<std::pair<double, double>, std::size_t> groupOf;   // deflection and angle: the group's index
    const int errorBefore = dbErrCode;
    for (int i = 0; i < n; ++i) {
        done[i] = 0;
        const std::size_t k = std::size_t(i);
        try {
            const TopoDS_Face carried = kit::carriedFace(&surfaces[i]);
            faces[k] = carried.IsNull() ? kit::faceFromRecord(&surfaces[i]) : carried;
            if (!faces[k].IsNull()) {
                planar[k] = isPlanar(faces[k]);
                const IMeshTools_Parameters parameters = meshParameters(faces[k], planar[k], count, tol, flags);
                const auto [place, added] =
                    groupOf.try_emplace({parameters.Deflection, parameters.Angle}, groups.size());
                if (added)
                    groups.push_back(MeshGroup{parameters, {}});
                groups[place->second].members.push_back(i);
            }
        } catch (const Standard_Failure&) {
            faces[k].Nullify();
        }
        dbErrCode = errorBefore;   // a face that cannot be found says why when tessellated alone
    }
    std::vector<Mesh> meshes(static_cast<std::size_t>(n));
    std::vector<char> meshed(static_cast<std::size_t>(n), 0);
    tbb::parallel_for(0, int(groups.size()), [&](int g) {
        const MeshGroup& group = groups[std::size_t(g)];
        EdgeCopies edges;
        BRep_Builder builder;
        TopoDS_Compound together;
        builder.MakeCompound(together);
        std::vector<TopoDS_Face> copies;
        try {
            for (int i : group.members) {
                copies.push_back(meshableCopy(faces[std::size_t(i)], edges));
                builder.Add(together, copies.back());
            }
            BRepMesh_IncrementalMesh mesher(together, group.parameters);
        } catch (const Standard_Failure&) {
            copies.clear();   // each face again on its own, so that one face's failure is its own
        }
        for (std::size_t m = 0; m < group.members.size(); ++m) {
            const std::size_t k = std::size_t(group.members[m]);
            try {
                meshed[k] = (copies.empty() ? meshFace(meshableCopy(faces[k]), planar[k], group.parameters, meshes[k])
                                            : readMesh(copies[m], planar[k], meshes[k]))
                                ? 1
                                : 0;
            } catch (const Standard_Failure&) {
            }
        }
    });
    int made = 0;
    for (int i = 0; i < n; ++i) {
        const Mesh& mesh = meshes[std::size_t(i)];
        if (meshed[std::size_t(i)] &&
            kit::fillPolygon(mesh.points, mesh.normals, mesh.triangles, (flags & kStripsWanted) != 0, out[i])) {
            done[i] = 1;
            ++made;
        }
    }
    return made;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
