// The tessellation fallback: coverage and closeness of its meshes on a plane face with a hole and on a trimmed
// B-spline face (both meshers), refusals, the record's layout and its freeing, and the shared kernel.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom2d_Circle.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "GridMesh.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Meshlane.h"
#include "Model.h"

namespace {

// 100 × 60 on z = 0 with a hole of radius 10 at (30, 30).
TopoDS_Face planeWithHole()
{
    BRepBuilderAPI_MakeFace maker(gp_Pln(gp::XOY()), 0, 100, 0, 60);
    gp_Circ circle(gp_Ax2(gp_Pnt(30, 30, 0), gp::DZ()), 10);
    TopoDS_Wire hole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle)).Wire();
    // The circle runs counter-clockwise about +z like the outer boundary. Reversing it makes it
    // bound a hole, which leaves an area of 6000 - 100π, about 5685.8.
    hole.Reverse();
    maker.Add(hole);
    return maker.Face();
}

// A dome over 80 × 80 (z up to 10), trimmed to a circle in its parameter plane, which the surface maps
// linearly onto x-y.
TopoDS_Face trimmedBSpline()
{
    TColgp_Array2OfPnt points(1, 5, 1, 5);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            // Indices 1 to 5 become -40 to 40 in steps of 20. The middle point is at z = 10 and
            // the corners at 10 - 3200 / 160 = -10.
            const double x = (i - 3) * 20.0, y = (j - 3) * 20.0;
            points.SetValue(i, j, gp_Pnt(x, y, 10.0 - (x * x + y * y) / 160.0));
        }
    const Handle(Geom_BSplineSurface) surface = GeomAPI_PointsToBSplineSurface(points).Surface();
    double u0, u1, v0, v1;
    surface->Bounds(u0, u1, v0, v1);
    // The radius is 0.35 of the parameter range, so about 28 of the 80 units in x-y.
    const Handle(Geom2d_Circle) trim =
        new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0.5 * (u0 + u1), 0.5 * (v0 + v1)), gp_Dir2d(1, 0)), 0.35 * (u1 - u0));
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(trim, surface).Edge();
    TopoDS_Face face = BRepBuilderAPI_MakeFace(surface, BRepBuilderAPI_MakeWire(edge).Wire()).Face();
    // An edge made from a parameter curve has no 3D curve yet; this computes it from the surface.
    BRepLib::BuildCurves3d(face);
    return face;
}

double faceArea(const TopoDS_Face& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

// What a mesh is judged by. The start values are neutral: distances can only raise worstDistance,
// and dots can only lower worstNormal.
struct MeshCheck {
    double area = 0.0;
    double worstDistance = 0.0;
    double worstNormal = 1.0;   // the smallest dot of a triangle's normal with its vertices' normals
};

// Measures a mesh through three callables: point and normal by index, and triangles, which is
// handed a function to call with the three indices of each triangle. That lets FaceMesh and the
// kernel's polygon record go through the same checks.
template <class Point, class Normal, class Triangles>
MeshCheck check(const TopoDS_Face& face, int n, Point point, Normal normal, Triangles triangles)
{
    MeshCheck out;
    // This is the surface without its trimming, so the distances say nothing about a triangle
    // lying in the hole or past the edge. The area comparison is what shows that.
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    for (int i = 0; i < n; ++i) {
        GeomAPI_ProjectPointOnSurf projection(point(i), surface);
        if (projection.NbPoints() > 0)
            out.worstDistance = std::max(out.worstDistance, projection.LowerDistance());
    }
    triangles([&](int a, int b, int c) {
        const gp_Vec cross = gp_Vec(point(a), point(b)).Crossed(gp_Vec(point(a), point(c)));
        out.area += 0.5 * cross.Magnitude();
        // Vertices are taken from the surface itself, so the gap of a flat triangle shows up at
        // its centroid.
        const gp_Vec centroid = (gp_Vec(point(a).XYZ()) + gp_Vec(point(b).XYZ()) + gp_Vec(point(c).XYZ())) / 3.0;
        GeomAPI_ProjectPointOnSurf projection(gp_Pnt(centroid.XYZ()), surface);
        if (projection.NbPoints() > 0)
            out.worstDistance = std::max(out.worstDistance, projection.LowerDistance());
        // A triangle with almost no area has no usable direction, and normalising a null vector
        // raises an exception.
        if (cross.Magnitude() > 1e-9)
            for (int k : {a, b, c})
                out.worstNormal = std::min(out.worstNormal, cross.Normalized().Dot(normal(k)));
    });
    return out;
}

MeshCheck checkMesh(const TopoDS_Face& face, const meshlane::FaceMesh& mesh)
{
    return check(
        face, int(mesh.points.size()), [&](int i) { return mesh.points[i]; }, [&](int i) { return mesh.normals[i]; },
        [&](const std::function<void(int, int, int)>& each) {
            for (const auto& t : mesh.triangles)
                each(t[0], t[1], t[2]);
        });
}

// Reads the first three indices of a run without looking at its kind or count, so it suits records
// made of single triangles.
MeshCheck checkPolygon(const TopoDS_Face& face, const dbPolygon& p)
{
    return check(
        face, p.count, [&](int i) { return gp_Pnt(p.points[i][0], p.points[i][1], p.points[i][2]); },
        [&](int i) { return gp_Vec(p.normals[i][0], p.normals[i][1], p.normals[i][2]); },
        [&](const std::function<void(int, int, int)>& each) {
            for (const dbPolyRun* run = p.runs; run; run = run->next)
                each(run->indices[0], run->indices[1], run->indices[2]);
        });
}

// Starts and stops the kernel around each test and clears the error word on both sides. The
// CMeshlane member is made anew for each test and registers itself meanwhile. It shares its name
// with the namespace, but a name before :: is looked up among namespaces and types alone, so both
// can be used in a test.
class MeshlaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        coInit(1);
        dbErrCode = 0;
    }
    void TearDown() override
    {
        coTerm();
        dbErrCode = 0;
    }
    CMeshlane meshlane;
};

struct FaceCase {
    const char* name;
    std::function<TopoDS_Face()> face;
    double tolerance;
};

// The turned-over case has the same geometry with the opposite orientation, so it fails if either
// the normals or the winding is not turned with the face.
const FaceCase kFaces[] = {
    {"plane with a hole", planeWithHole, 0.5},
    {"plane with a hole, turned over", [] { return TopoDS::Face(planeWithHole().Reversed()); }, 0.5},
    {"trimmed B-spline", trimmedBSpline, 0.05},
};

TEST_F(MeshlaneTest, BothMeshersCoverTheFaceCloseToItsSurfaceWithOutwardNormals)
{
    for (const FaceCase& c : kFaces) {
        const TopoDS_Face face = c.face();
        const double exact = faceArea(face);
        meshlane::FaceMesh brep, grid;
        ASSERT_TRUE(meshlane::meshWithBRepMesh(face, c.tolerance, brep)) << c.name;
        ASSERT_TRUE(meshlane::meshWithGrid(face, 8, c.tolerance, grid)) << c.name;
        for (const auto* mesh : {&brep, &grid}) {
            const std::string what = std::string(c.name) + (mesh == &grid ? " (grid)" : " (BRepMesh)");
            const MeshCheck result = checkMesh(face, *mesh);
            // One percent leaves room for the stepped edge of the grid and the chords along curved
            // edges. For the plane face that is about 57 out of 5685.8.
            EXPECT_NEAR(result.area, exact, 0.01 * exact) << what;
            EXPECT_LE(result.worstDistance, c.tolerance) << what;
            // 0.9 allows about 26 degrees between a triangle and its vertex normals. A triangle
            // wound the wrong way gives a negative dot.
            EXPECT_GT(result.worstNormal, 0.9) << what;
        }
        TopLoc_Location location;
        EXPECT_TRUE(BRep_Tool::Triangulation(face, location).IsNull()) << c.name << ": face left meshed";
    }
}

TEST_F(MeshlaneTest, GridTakesAtLeastTheCountAndRefinesToTheTolerance)
{
    const TopoDS_Face face = trimmedBSpline();
    meshlane::FaceMesh coarse, fine;
    ASSERT_TRUE(meshlane::meshWithGrid(face, 4, 10.0, coarse));
    ASSERT_TRUE(meshlane::meshWithGrid(face, 4, 0.1, fine));
    // On this dome the error at a cell centre is about h² / 320 for cells h wide. Four cells of 20
    // give 1.25, well within 10, so the coarse grid stays as it is. For 0.1 the grid goes to 8
    // cells (0.31) and then 16 (0.08), about sixteen times as many cells.
    EXPECT_GT(fine.triangles.size(), 4 * coarse.triangles.size());
    EXPECT_LE(checkMesh(face, fine).worstDistance, 0.1);

    // A tolerance that is no length stands for the face's own default, in both meshers.
    for (double tolerance : {std::nan(""), HUGE_VAL}) {
        meshlane::FaceMesh grid, mesh;
        EXPECT_TRUE(meshlane::meshWithGrid(face, 4, tolerance, grid)) << tolerance;
        EXPECT_TRUE(meshlane::meshWithBRepMesh(face, tolerance, mesh)) << tolerance;
        EXPECT_FALSE(grid.triangles.empty()) << tolerance;
    }
}

TEST_F(MeshlaneTest, FillsTheRecordWithTriangleRunsThatSfFreePolyFrees)
{
    for (const FaceCase& c : kFaces) {
        const TopoDS_Face face = c.face();
        dbSurface record{};
        ASSERT_TRUE(kit::faceToRecord(face, &record)) << c.name;
        dbPolygon polygon{};
        // The flags value and the null points argument have no effect on the result.
        ASSERT_NE(meshlane.sfTessellate(&record, 8, c.tolerance, 1, nullptr, &polygon), 0) << c.name;
        int runs = 0;
        for (const dbPolyRun* run = polygon.runs; run; run = run->next, ++runs) {
            EXPECT_EQ(run->kind, 1);
            // This must stop the test, since the loop below and checkPolygon read three indices
            // from each run.
            ASSERT_EQ(run->count, 3);
            for (int k = 0; k < 3; ++k)
                ASSERT_TRUE(run->indices[k] >= 0 && run->indices[k] < polygon.count);
        }
        EXPECT_GT(runs, 0);
        const MeshCheck result = checkPolygon(face, polygon);
        EXPECT_NEAR(result.area, faceArea(face), 0.01 * faceArea(face)) << c.name;
        EXPECT_GT(result.worstNormal, 0.9) << c.name;
        sfFreePoly(&polygon);
        EXPECT_EQ(polygon.count, 0);
        EXPECT_EQ(polygon.runs, nullptr);
        sf_FreeSurf(&record);
        // Covers the whole round: making the record, tessellating it and freeing both records.
        EXPECT_EQ(dbErrCode, 0) << c.name;
    }
}

TEST_F(MeshlaneTest, TessellatesTheModelFaceThatASurfaceSetRecordCarries)
{
    const double origin[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    int body = 0, frame = 0, previous = 0;
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, const_cast<double*>(origin), const_cast<double*>(ex), const_cast<double*>(ey));
    prAddFrame(frame, &body);
    prChgFrame(&frame, &previous);
    double centre[3] = {0, 0, 0};
    gmGenBlock(centre, 20, 10, 5);
    // One check for all the set-up calls above, which report through the error word here.
    ASSERT_EQ(dbErrCode, 0);
    SurfSet set{};
    ASSERT_EQ(raLSurfSet(body, 1, &set), 1);
    ASSERT_EQ(set.count, 1);
    // A carried face that is not null means tessellate takes its first branch and does not rebuild
    // a face from the record.
    const TopoDS_Face face = kit::carriedFace(&set.surfaces[0]);
    ASSERT_FALSE(face.IsNull());
    dbPolygon polygon{};
    ASSERT_NE(meshlane.sfTessellate(&set.surfaces[0], 8, 1.0, 1, nullptr, &polygon), 0);
    // A flat face with straight edges is covered exactly by triangles, so the margin is for
    // rounding alone.
    EXPECT_NEAR(checkPolygon(face, polygon).area, faceArea(face), 1e-6 * faceArea(face));
    sfFreePoly(&polygon);
    sf_FreeSfset(&set);
}

TEST_F(MeshlaneTest, RefusesWhatHasNoAreaAndLeavesTheRecordAndErrorWordAlone)
{
    dbSurface cleared{};
    dbSurface unknownKind{};
    unknownKind.kind = 4242;
    // Each record is tried with a fresh polygon and a cleared error word, so one refusal cannot
    // hide what the other leaves behind.
    for (dbSurface* surface : {&cleared, &unknownKind}) {
        dbErrCode = 0;
        dbPolygon polygon{};
        EXPECT_EQ(meshlane.sfTessellate(surface, 8, 1.0, 1, nullptr, &polygon), 0);
        EXPECT_EQ(polygon.count, 0);
        EXPECT_EQ(polygon.points, nullptr);
        EXPECT_EQ(polygon.runs, nullptr);
        EXPECT_EQ(dbErrCode, 0);
    }
    dbPolygon polygon{};
    EXPECT_EQ(meshlane.sfTessellate(nullptr, 8, 1.0, 1, nullptr, &polygon), 0);
    EXPECT_EQ(meshlane.sfTessellate(&cleared, 8, 1.0, 1, nullptr, nullptr), 0);
}

// A plain TEST, because the fixture's own member would already be registered and its SetUp would
// have started the kernel.
TEST(MeshlaneLifeTest, RegistersTheFirstObjectAndSharesARunningKernel)
{
    ASSERT_EQ(g_pcMeshlane, nullptr);
    {
        CMeshlane first;
        // The second object neither takes over the pointer nor clears it. It is destroyed before
        // the first, whose destructor then resets the pointer.
        CMeshlane second;
        EXPECT_EQ(g_pcMeshlane, &first);

        int starts = 0;
        // Initialize takes plain function pointers, so the lambda cannot capture. It reaches the
        // local count through this static pointer.
        static int* counter = nullptr;
        counter = &starts;
        // A kernel already running is shared: the start function is not run again, and Terminate leaves it up.
        coInit(1);
        EXPECT_EQ(first.Initialize([] { ++*counter; }, nullptr), 1);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(first.Terminate(), 1);
        EXPECT_TRUE(kit::state().running);
        // Ends the kernel this test started itself; otherwise the next Initialize would share it
        // and not run the start function.
        coTerm();

        // With none running it starts the kernel, runs the start function once, and stops it at the end.
        EXPECT_EQ(first.Initialize([] { ++*counter; }, nullptr), 1);
        EXPECT_EQ(starts, 1);
        EXPECT_TRUE(kit::state().running);
        EXPECT_EQ(first.Terminate(), 1);
        EXPECT_FALSE(kit::state().running);
    }
    EXPECT_EQ(g_pcMeshlane, nullptr);
}

}  // namespace
