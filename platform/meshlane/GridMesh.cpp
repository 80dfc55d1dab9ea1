// Meshes of one face for the tessellation fallback: BRepMesh on a private copy, else a classified
// parameter grid with normals from the surface.
#include "GridMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

namespace meshlane {
namespace {

// Turns one face into points, unit normals and triangles by two separate routes. One lets BRepMesh
// triangulate a copy and reads the nodes back. The other lays a square grid over the parameter
// range, doubles it until the chord error fits, then has a recursive builder keep the parts that
// lie inside the trimming boundary. Both share the rules for tolerance, normals and winding. Both
// fill a local mesh and move it into the caller's at the end, so a false return leaves that mesh
// untouched.
constexpr int kMaxCells = 256;       // grid cells across, at most
constexpr int kBoundaryLevels = 3;   // halvings of a cell that the trimming boundary crosses

bool isReversed(const TopoDS_Face& face)
{
    return face.Orientation() == TopAbs_REVERSED;
}

// A tolerance of zero or less, or none at all (NaN, infinite), stands for a thousandth of the face's size.
double effectiveTolerance(const TopoDS_Face& face, double tolerance)
{
    // Positive values up to Precision::Confusion() are replaced as well, not just zero and below.
    if (std::isfinite(tolerance) && tolerance > Precision::Confusion())
        return tolerance;
    Bnd_Box box;
    BRepBndLib::Add(face, box);
    // A flat 100 × 60 face has a diagonal of about 116.6 and so gets about 0.117. A void box has
    // no size to scale from, hence the fixed value.
    return box.IsVoid() ? 1e-3 : std::max(1e-3 * std::sqrt(box.SquareExtent()), Precision::Confusion());
}

// The unit normal out of the face at (u, v); at a pole, where the surface has none, the normal a little
// toward (towardU, towardV).
gp_Vec normalAt(const BRepAdaptor_Surface& surface, bool reversed, double u, double v, double towardU,
                double towardV)
{
    // The steps are fractions of the way to the target: first the point itself, then 0.01 %, 1 %
    // and 10 % of the way. The first defined normal wins.
    for (double step : {0.0, 1e-4, 1e-2, 0.1}) {
        BRepLProp_SLProps props(surface, u + step * (towardU - u), v + step * (towardV - v), 1,
                                Precision::Confusion());
        if (props.IsNormalDefined()) {
            const gp_Vec n(props.Normal());
            return reversed ? -n : n;
        }
    }
    // The constant keeps one normal per point even when all four tries fail.
    return gp_Vec(0, 0, reversed ? -1 : 1);
}

// Walks the grid once and appends to the output mesh. Positions are integers in finest steps, so
// neighbouring cells of different sizes name a common corner by the same key and share its vertex.
// It keeps references to the face and the mesh, which must outlive it.
class GridBuilder {
public:
    GridBuilder(const TopoDS_Face& face, double u0, double v0, double du, double dv, int cells, FaceMesh& out)
        : m_face(face), m_surface(face), m_reversed(isReversed(face)), m_u0(u0), m_v0(v0), m_cells(cells), m_out(out)
    {
        // With three levels this is 8, so a cell halves 8, 4, 2, 1 without a remainder.
        m_step = 1 << kBoundaryLevels;
        m_du = du / m_step;   // the finest step; grid corners sit on multiples of m_step
        m_dv = dv / m_step;
        m_tolerance2d = std::max(BRep_Tool::Tolerance(face), Precision::PConfusion());
        // The middle of the parameter range is the target normalAt moves toward when a corner sits
        // on a pole.
        m_centreU = u0 + 0.5 * du * cells;
        m_centreV = v0 + 0.5 * dv * cells;
    }

    void build()
    {
        for (int i = 0; i < m_cells; ++i)
            for (int j = 0; j < m_cells; ++j)
                cell(i * m_step, j * m_step, m_step);
    }

private:
    double u(int i) const { return m_u0 + i * m_du; }
    double v(int j) const { return m_v0 + j * m_dv; }

    bool inside(double pu, double pv) const
    {
        BRepClass_FaceClassifier classifier;
        classifier.Perform(m_face, gp_Pnt2d(pu, pv), m_tolerance2d);
        // ON counts as inside, so cells whose corners lie exactly on the boundary are kept whole
        // and not split for nothing.
        return classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON;
    }

    bool cornerInside(int i, int j)
    {
        // Up to four cells of one size meet at a corner; the map saves classifying it again for
        // each.
        const auto [it, added] = m_inside.try_emplace(key(i, j), false);
        if (added)
            it->second = inside(u(i), v(j));
        return it->second;
    }

    // j runs from 0 to m_cells * m_step inclusive, hence the + 1. With 256 cells the width is
    // 2049: (0, 2048) gives 2048 and (1, 0) gives 2049, so no two corners collide.
    int64_t key(int i, int j) const { return int64_t(i) * (int64_t(m_cells) * m_step + 1) + j; }

    int vertex(int i, int j)
    {
        // The size is taken before anything is appended, so it is the index the new point is about
        // to get. Points and normals grow together to stay parallel.
        const auto [it, added] = m_vertices.try_emplace(key(i, j), int(m_out.points.size()));
        if (added) {
            m_out.points.push_back(m_surface.Value(u(i), v(j)));
            m_out.normals.push_back(normalAt(m_surface, m_reversed, u(i), v(j), m_centreU, m_centreV));
        }
        return it->second;
    }

    // The cell with corner (i, j) in finest steps and size steps across.
    void cell(int i, int j, int size)
    {
        const bool corners[4] = {cornerInside(i, j), cornerInside(i + size, j), cornerInside(i + size, j + size),
                                 cornerInside(i, j + size)};
        const int in = corners[0] + corners[1] + corners[2] + corners[3];
        if (in == 4) {
            emit(i, j, size);
            return;
        }
        // At the finest step the centre alone decides, and the piece is kept or dropped whole. The
        // mesh therefore follows the boundary in steps.
        if (size == 1) {
            if (inside(u(i) + 0.5 * m_du, v(j) + 0.5 * m_dv))
                emit(i, j, size);
            return;
        }
        // A narrow part of the face can cross the cell and miss all four corners; a centre inside
        // still gets it split.
        if (in == 0 && !inside(u(i) + 0.5 * size * m_du, v(j) + 0.5 * size * m_dv))
            return;
        const int half = size / 2;
        cell(i, j, half);
        cell(i + half, j, half);
        cell(i + half, j + half, half);
        cell(i, j + half, half);
    }

    void emit(int i, int j, int size)
    {
        const int a = vertex(i, j), b = vertex(i + size, j), c = vertex(i + size, j + size), d = vertex(i, j + size);
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // Counter-clockwise in (u, v) is counter-clockwise about the surface normal; a reversed face turns it.
    void triangle(int a, int b, int c)
    {
        // Where the surface collapses to a pole, two corners of a cell coincide and one of its
        // triangles has no area. That triangle is dropped, though its vertices stay in the mesh.
        const gp_Vec n = gp_Vec(m_out.points[a], m_out.points[b]).Crossed(gp_Vec(m_out.points[a], m_out.points[c]));
        if (n.SquareMagnitude() <= 1e-24)
            return;
        m_out.triangles.push_back(m_reversed ? std::array<int, 3>{a, c, b} : std::array<int, 3>{a, b, c});
    }

    const TopoDS_Face& m_face;
    BRepAdaptor_Surface m_surface;
    bool m_reversed;
    double m_u0, m_v0, m_du = 0, m_dv = 0;
    int m_cells;
    int m_step = 1;
    double m_tolerance2d = 0;
    double m_centreU = 0, m_centreV = 0;
    FaceMesh& m_out;
    std::unordered_map<int64_t, bool> m_inside;
    std::unordered_map<int64_t, int> m_vertices;
};

// The largest distance between the surface at a cell's centre and the mean of the cell's corners.
double chordError(const BRepAdaptor_Surface& surface, double u0, double v0, double du, double dv, int cells)
{
    // The corner mean stands for the flat cell. On a plane it equals the centre, so the error is
    // about zero and no refinement follows.
    double worst = 0.0;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const double ua = u0 + i * du, va = v0 + j * dv;
            const gp_XYZ mean = (surface.Value(ua, va).XYZ() + surface.Value(ua + du, va).XYZ() +
                                 surface.Value(ua + du, va + dv).XYZ() + surface.Value(ua, va + dv).XYZ()) /
                                4.0;
            worst = std::max(worst, surface.Value(ua + 0.5 * du, va + 0.5 * dv).Distance(gp_Pnt(mean)));
        }
    }
    return worst;
}

}  // namespace

bool meshWithBRepMesh(const TopoDS_Face& face, double tolerance, FaceMesh& out)
{
    // The flags copy the geometry but not an existing mesh, so BRepMesh starts afresh and writes
    // to the copy alone.
    const TopoDS_Face copy = TopoDS::Face(BRepBuilderAPI_Copy(face, Standard_True, Standard_False).Shape());
    // The constructor does the meshing itself. The deflection is absolute, and the angular limit
    // is 0.5 radian.
    BRepMesh_IncrementalMesh mesher(copy, effectiveTolerance(face, tolerance), Standard_False, 0.5, Standard_False);
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(copy, location);
    // Normals are evaluated at the nodes' parameters, so a triangulation without them is refused
    // even if it has triangles.
    if (triangulation.IsNull() || triangulation->NbTriangles() == 0 || !triangulation->HasUVNodes())
        return false;
    FaceMesh mesh;
    const bool reversed = isReversed(copy);
    const BRepAdaptor_Surface surface(copy);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(copy, u0, u1, v0, v1);
    // Poly_Triangulation counts nodes and triangles from 1, while FaceMesh counts from 0; hence
    // the - 1 on the indices below.
    for (int i = 1; i <= triangulation->NbNodes(); ++i) {
        const gp_Pnt2d uv = triangulation->UVNode(i);
        mesh.points.push_back(triangulation->Node(i).Transformed(location.Transformation()));
        mesh.normals.push_back(normalAt(surface, reversed, uv.X(), uv.Y(), 0.5 * (u0 + u1), 0.5 * (v0 + v1)));
    }
    for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        mesh.triangles.push_back(reversed ? std::array<int, 3>{a - 1, c - 1, b - 1}
                                          : std::array<int, 3>{a - 1, b - 1, c - 1});
    }
    out = std::move(mesh);
    return true;
}

bool meshWithGrid(const TopoDS_Face& face, int count, double tolerance, FaceMesh& out)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    // Written as a negated comparison so that a NaN range is refused too.
    if (!(u1 - u0 > Precision::PConfusion()) || !(v1 - v0 > Precision::PConfusion()) || std::isinf(u1 - u0) ||
        std::isinf(v1 - v0))
        return false;
    const BRepAdaptor_Surface surface(face);
    const double chord = effectiveTolerance(face, tolerance);
    int cells = std::clamp(count, 1, kMaxCells);
    // A count of 100 goes to 200 and then to 256. At the cap the loop ends whatever the error
    // still is.
    while (cells < kMaxCells && chordError(surface, u0, v0, (u1 - u0) / cells, (v1 - v0) / cells, cells) > chord)
        cells = std::min(cells * 2, kMaxCells);
    FaceMesh mesh;
    GridBuilder(face, u0, v0, (u1 - u0) / cells, (v1 - v0) / cells, cells, mesh).build();
    if (mesh.triangles.empty())
        return false;
    out = std::move(mesh);
    return true;
}

}  // namespace meshlane
