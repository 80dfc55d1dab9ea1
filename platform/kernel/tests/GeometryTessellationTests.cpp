// Tessellation of surface records: coverage, winding, normals, strips, and closed meshes from solids.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>

#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitFixture.h"
#include "KitGeometry.h"
#include "PolygonRecord.h"

namespace {

using Triangle = std::array<int, 3>;

// The triangles a polygon's kind-1 runs draw, strips unrolled with their alternating winding.
std::vector<Triangle> drawnTriangles(const dbPolygon& p, bool* stripsBeforeTriangles = nullptr)
{
    // A run of three indices is a lone triangle; a longer one is a strip whose k-th triangle
    // starts at index k. In {0, 1, 5, 6} the first triangle is (0, 1, 5); the second, of indices
    // 1, 5, 6, would wind the other way, so its first two are swapped to (5, 1, 6).
    std::vector<Triangle> out;
    bool seenTriangle = false, orderKept = true;
    for (const dbPolyRun* run = p.runs; run; run = run->next) {
        if (run->kind != 1)
            continue;
        if (run->count == 3) {
            seenTriangle = true;
            out.push_back({run->indices[0], run->indices[1], run->indices[2]});
            continue;
        }
        if (seenTriangle)
            orderKept = false;
        for (int k = 0; k + 2 < run->count; ++k) {
            const int* v = run->indices + k;
            out.push_back(k % 2 == 0 ? Triangle{v[0], v[1], v[2]} : Triangle{v[1], v[0], v[2]});
        }
    }
    if (stripsBeforeTriangles)
        *stripsBeforeTriangles = orderKept;
    return out;
}

gp_Pnt point(const dbPolygon& p, int i)
{
    return gp_Pnt(p.points[i][0], p.points[i][1], p.points[i][2]);
}

gp_Vec normal(const dbPolygon& p, int i)
{
    return gp_Vec(p.normals[i][0], p.normals[i][1], p.normals[i][2]);
}

gp_Vec triangleNormal(const dbPolygon& p, const Triangle& t)
{
    // Not a unit vector: its length is twice the triangle's area, which is why meshArea halves it
    // and a degenerate triangle gives about zero.
    return gp_Vec(point(p, t[0]), point(p, t[1])).Crossed(gp_Vec(point(p, t[0]), point(p, t[2])));
}

double meshArea(const dbPolygon& p)
{
    double sum = 0.0;
    for (const Triangle& t : drawnTriangles(p))
        sum += 0.5 * triangleNormal(p, t).Magnitude();
    return sum;
}

double exactArea(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

// Every triangle winds counter-clockwise about the vertex normals, which are unit and point outward.
void expectWindingAndNormals(const dbPolygon& p, const std::function<gp_Vec(const gp_Pnt&)>& outward,
                             const std::string& what)
{
    for (int i = 0; i < p.count; ++i) {
        EXPECT_NEAR(normal(p, i).Magnitude(), 1.0, 1e-9) << what;
        const gp_Vec out = outward(point(p, i));
        // Where the expected direction has no length, as on a cylinder's axis, there is nothing to
        // compare with. Elsewhere 0.9 allows the normal to lean by about 25 degrees.
        if (out.Magnitude() > 1e-9) {
            EXPECT_GT(normal(p, i).Dot(out.Normalized()), 0.9) << what << " vertex " << i;
        }
    }
    for (const Triangle& t : drawnTriangles(p)) {
        const gp_Vec n = triangleNormal(p, t);
        if (n.Magnitude() < 1e-12)
            continue;
        const gp_Vec mean = normal(p, t[0]) + normal(p, t[1]) + normal(p, t[2]);
        EXPECT_GT(n.Dot(mean), 0.0) << what;
    }
}

struct Case {
    const char* name;
    std::function<TopoDS_Face()> face;
    std::function<gp_Vec(const gp_Pnt&)> outward;
};

std::vector<Case> cases()
{
    return {
        {"plane", [] { return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(1, 2, 3), gp::DZ()), 0, 4, 0, 3).Face(); },
         [](const gp_Pnt&) { return gp_Vec(0, 0, 1); }},
        {"plane facing down",
         [] {
             return TopoDS::Face(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), -1, 1, -2, 2).Face().Reversed());
         },
         [](const gp_Pnt&) { return gp_Vec(0, 0, -1); }},
        {"cylinder",
         [] {
             for (TopExp_Explorer e(BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape(), TopAbs_FACE); e.More(); e.Next())
                 if (BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType() == GeomAbs_Cylinder)
                     return TopoDS::Face(e.Current());
             return TopoDS_Face();
         },
         [](const gp_Pnt& p) { return gp_Vec(p.X(), p.Y(), 0.0); }},
        {"plane with a hole",
         [] {
             BRepBuilderAPI_MakeFace make(gp_Pln(gp::XOY()), -2, 2, -2, 2);
             const TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1)).Edge();
             // The circle runs counter-clockwise about z like the outer boundary; reversed, it
             // bounds the material outside it and so makes a hole. The area expected is 16 - pi,
             // about 12.86.
             make.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(circle).Wire().Reversed()));
             return make.Face();
         },
         [](const gp_Pnt&) { return gp_Vec(0, 0, 1); }},
    };
}

TEST(GeometryTessellation, TrianglesCoverTheFaceWindOutwardAndStripsComeFirst)
{
    for (const Case& c : cases()) {
        const TopoDS_Face face = c.face();
        ASSERT_FALSE(face.IsNull()) << c.name;
        dbSurface record{};
        ASSERT_TRUE(kit::faceToRecord(face, &record)) << c.name;
        for (int flags : {0, 0x80, 0x180}) {
            const std::string what = std::string(c.name) + " flags " + std::to_string(flags);
            dbErrCode = 0;
            dbPolygon polygon{};
            EXPECT_EQ(sfTessellate(&record, 8, 0.005, flags, nullptr, &polygon), 1) << what;
            EXPECT_EQ(dbErrCode, 0) << what;
            ASSERT_GT(polygon.count, 0) << what;
            // The chords of the cylinder cut inside it, so the mesh may differ from the exact area
            // by half a percent. sfSurfArea works from the record, not from this mesh, and is held
            // to a millionth.
            EXPECT_NEAR(meshArea(polygon), exactArea(face), 0.005 * exactArea(face)) << what;
            EXPECT_NEAR(sfSurfArea(&record, 8, 0), exactArea(face), 1e-6 * exactArea(face)) << what;
            expectWindingAndNormals(polygon, c.outward, what);
            bool ordered = false;
            drawnTriangles(polygon, &ordered);
            EXPECT_TRUE(ordered) << what;
            bool anyStrip = false;
            for (const dbPolyRun* run = polygon.runs; run; run = run->next) {
                EXPECT_EQ(run->kind, 1) << what;
                anyStrip = anyStrip || run->count != 3;
            }
            // Without 0x80 each run must have exactly three indices. With it a strip is allowed
            // but not demanded.
            if (!(flags & 0x80)) {
                EXPECT_FALSE(anyStrip) << what;
            }
            sfFreePoly(&polygon);
            EXPECT_EQ(polygon.runs, nullptr);
        }
        sf_FreeSurf(&record);
    }
}

// A grid of w x h cells over points j * (w + 1) + i, each cell split along the diagonal its bit of the pattern
// chooses, both triangles counter-clockwise.
std::vector<Triangle> gridTriangles(int w, int h, unsigned pattern)
{
    std::vector<Triangle> triangles;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // a, b, c, d go counter-clockwise from the cell's lower left point. In the 4 x 3 grid
            // the first cell has a = 0, b = 1, c = 6, d = 5: a clear bit gives (0, 1, 5) and (1,
            // 6, 5), a set bit (0, 1, 6) and (0, 6, 5).
            const int a = j * (w + 1) + i, b = a + 1, c = a + w + 2, d = a + w + 1;
            // The modulo keeps the shift below 32, the width of the pattern, since a shift by the
            // full width or more is undefined. A grid of more than 32 cells would repeat the
            // pattern.
            if ((pattern >> ((j * w + i) % 32)) & 1)
                triangles.insert(triangles.end(), {{a, b, c}, {a, c, d}});
            else
                triangles.insert(triangles.end(), {{a, b, d}, {b, c, d}});
        }
    }
    return triangles;
}

// The runs the strip builder makes of small meshes, exactly: pictures and files drawn from the runs depend on them.
// The odd mesh has two triangles running one edge alike (the later one counts), a triangle touching a point twice
// and one standing alone.
TEST(GeometryTessellation, StripRunsOfSmallMeshes)
{
    std::vector<Triangle> fan;
    for (int k = 0; k < 6; ++k)
        fan.push_back({0, 1 + k, 1 + (k + 1) % 6});
    // A run of m indices draws m - 2 triangles, so the runs listed must add up to the mesh: four
    // runs of 8 draw 24 triangles, two for each of the 12 cells of the 4 x 3 grid. The odd mesh's
    // 2 + 2 + 1 + 1 + 1 gives its seven.
    const struct {
        const char* name;
        std::vector<Triangle> triangles;
        std::vector<std::vector<int>> runs;
    } cases[] = {
        {"grid 4 x 3", gridTriangles(4, 3, 0),
         {{0, 1, 5, 6, 10, 11, 15, 16}, {1, 2, 6, 7, 11, 12, 16, 17}, {2, 3, 7, 8, 12, 13, 17, 18},
          {3, 4, 8, 9, 13, 14, 18, 19}}},
        {"grid 4 x 3, diagonals mixed", gridTriangles(4, 3, 0x5a3c9u),
         {{0, 1, 6, 2, 7, 3, 8, 9, 14}, {0, 6, 5, 10}, {10, 6, 11, 7, 12, 13, 17, 18}, {7, 8, 13, 14, 18, 19},
          {10, 11, 16, 17}, {3, 4, 9}, {10, 16, 15}, {11, 12, 17}}},
        {"grid 6 x 2, diagonals turned", gridTriangles(6, 2, 0xfffu),
         {{0, 1, 8, 9, 16, 17}, {0, 8, 7, 15, 14}, {1, 2, 9, 10, 17, 18}, {2, 3, 10, 11, 18, 19},
          {3, 4, 11, 12, 19, 20}, {4, 5, 12, 13, 20}, {5, 6, 13}, {8, 16, 15}}},
        {"fan", fan, {{1, 2, 0, 3, 4}, {4, 5, 0, 6, 1}}},
        {"odd", {{0, 1, 2}, {2, 1, 3}, {1, 0, 4}, {2, 1, 5}, {3, 3, 4}, {6, 7, 8}, {2, 3, 9}},
         {{0, 1, 2, 5}, {1, 3, 2, 9}, {1, 0, 4}, {3, 3, 4}, {6, 7, 8}}},
    };
    for (const auto& c : cases) {
        // The number of points is the highest index used plus one. The points themselves stay at
        // the origin, so the expected runs can come from the indices alone and not from where the
        // points lie.
        int points = 0;
        for (const Triangle& t : c.triangles)
            for (int v : t)
                points = std::max(points, v + 1);
        dbPolygon polygon{};
        ASSERT_TRUE(kit::fillPolygon(std::vector<gp_Pnt>(points), std::vector<gp_Vec>(points, gp_Vec(0, 0, 1)),
                                     c.triangles, true, polygon))
            << c.name;
        std::vector<std::vector<int>> runs;
        for (const dbPolyRun* run = polygon.runs; run; run = run->next)
            runs.emplace_back(run->indices, run->indices + run->count);
        EXPECT_EQ(runs, c.runs) << c.name;
        sfFreePoly(&polygon);
    }
}

TEST(GeometryTessellation, CountAsMinimumDividesEachCurvedDirection)
{
    // A quarter cylinder: with 0x100 and a count of 12, at least 12 steps across the quarter turn.
    const TopoDS_Face face =
        BRepBuilderAPI_MakeFace(new Geom_CylindricalSurface(gp::XOY(), 10.0), 0, M_PI / 2, 0, 1, 1e-7).Face();
    dbSurface record{};
    ASSERT_TRUE(kit::faceToRecord(face, &record));
    dbPolygon coarse{}, fine{};
    // One chord over the quarter turn of radius 10 strays by 10 * (1 - cos 45 deg), about 2.93,
    // which is within the tolerance of 3.03. The tolerance alone therefore asks for very few
    // steps, and the 12 have to come from 0x100.
    ASSERT_EQ(sfTessellate(&record, 12, 3.03, 0, nullptr, &coarse), 1);
    ASSERT_EQ(sfTessellate(&record, 12, 3.03, 0x100, nullptr, &fine), 1);
    auto distinctAngles = [](const dbPolygon& p) {
        std::map<long, int> angles;
        // Angles are rounded to a millionth of a radian so that points one above the other along
        // the cylinder count once. Twelve steps have 13 ends, hence the bound of 13.
        for (int i = 0; i < p.count; ++i)
            angles[std::lround(std::atan2(p.points[i][1], p.points[i][0]) * 1e6)]++;
        return angles.size();
    };
    EXPECT_LT(distinctAngles(coarse), 13u);
    EXPECT_GE(distinctAngles(fine), 13u);
    sfFreePoly(&coarse);
    sfFreePoly(&fine);

    // A quarter turn of a thin ring on a wide circle, whose other direction turns by a fiftieth of a radian only, as
    // along a round of varying size: the slight turn does not divide the quarter turn into thousands of steps.
    const TopoDS_Face ring =
        BRepBuilderAPI_MakeFace(new Geom_ToroidalSurface(gp::XOY(), 5000.0, 10.0), 0, 0.02, 0, M_PI / 2, 1e-7).Face();
    dbSurface ringRecord{};
    ASSERT_TRUE(kit::faceToRecord(ring, &ringRecord));
    dbPolygon ringMesh{};
    ASSERT_EQ(sfTessellate(&ringRecord, 12, 3.03, 0x180, nullptr, &ringMesh), 1);
    std::map<long, int> across;   // the points by their height over the ring's plane
    // The height is 10 * sin(v), which rises all through the quarter turn, so each step across has
    // its own height and the map's size is the number of steps plus one.
    for (int i = 0; i < ringMesh.count; ++i)
        across[std::lround(ringMesh.points[i][2] * 1e6)]++;
    EXPECT_GE(across.size(), 13u) << "the quarter turn still in at least 12 steps";
    EXPECT_LT(ringMesh.count, 2000) << "hundreds of points, not tens of thousands";
    sfFreePoly(&ringMesh);
    sf_FreeSurf(&ringRecord);

    // A tolerance that is no length at all meshes as if none were given.
    for (double tol : {std::nan(""), HUGE_VAL, -1.0}) {
        dbPolygon odd{};
        ASSERT_EQ(sfTessellate(&record, 12, tol, 0, nullptr, &odd), 1) << tol;
        EXPECT_GT(odd.count, 0) << tol;
        sfFreePoly(&odd);
    }
    sf_FreeSurf(&record);
}

TEST(GeometryTessellation, UnknownKindsAndEmptyRecordsFailWithLevelTwo)
{
    // Two ways to be refused: a record with data but a kind the tessellator does not take, and an
    // all-zero record. The data comes from db_Malloc because sf_FreeSurf releases it at the end.
    dbSurface gregory{};
    gregory.kind = 112;
    gregory.data = db_Malloc(64);
    dbSurface empty{};
    for (dbSurface* s : {&gregory, &empty}) {
        dbErrCode = 0;
        dbPolygon polygon{};
        EXPECT_EQ(sfTessellate(s, 8, 0.1, 0, nullptr, &polygon), 0);
        EXPECT_EQ(dbErrCode & 3, 2);
        EXPECT_EQ(polygon.count, 0);
        EXPECT_EQ(polygon.runs, nullptr);
    }
    sf_FreeSurf(&gregory);
}

// Vertices merged by position, so that the meshes of neighbouring faces share their edge points.
struct MergedMesh {
    std::map<std::tuple<long, long, long>, int> ids;
    std::map<std::pair<int, int>, int> directedEdges;
    double area = 0.0;

    int id(const gp_Pnt& p)
    {
        const auto key = std::make_tuple(std::lround(p.X() * 1e5), std::lround(p.Y() * 1e5), std::lround(p.Z() * 1e5));
        // emplace leaves a known key alone and gives back its number; a new key takes the present
        // size, so numbers run 0, 1, 2 without gaps. The coordinates are rounded to 1e-5, which
        // absorbs small differences between the meshes of two faces.
        const auto [it, added] = ids.emplace(key, static_cast<int>(ids.size()));
        return it->second;
    }

    void add(const dbPolygon& p)
    {
        for (const Triangle& t : drawnTriangles(p)) {
            const int v[3] = {id(point(p, t[0])), id(point(p, t[1])), id(point(p, t[2]))};
            // A triangle that collapses when its points merge would add an edge from a point to
            // itself and spoil the count, so it is passed over, along with its negligible area.
            if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2])
                continue;
            for (int k = 0; k < 3; ++k)
                ++directedEdges[{v[k], v[(k + 1) % 3]}];
            area += 0.5 * triangleNormal(p, t).Magnitude();
        }
    }

    // Edges used once in each direction: no gaps, no flipped triangles.
    int openEdges() const
    {
        int open = 0;
        for (const auto& [edge, uses] : directedEdges) {
            // Two neighbours wound alike use their common edge as a-b and b-a, once each. A
            // missing reverse means a gap; a flipped neighbour leaves a-b used twice and b-a
            // absent, so that edge counts as open too.
            const auto back = directedEdges.find({edge.second, edge.first});
            if (uses != 1 || back == directedEdges.end() || back->second != 1)
                ++open;
        }
        return open;
    }
};

TEST(GeometryTessellation, FacesOfSolidsTessellatedOneByOneCloseUp)
{
    const std::pair<const char*, std::function<TopoDS_Shape()>> solids[] = {
        {"filleted box",
         [] {
             const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 8, 6).Shape();
             BRepFilletAPI_MakeFillet fillet(box);
             // The explorer reaches each of the box's 12 edges twice, once from each face that
             // shares it. Rounding them all gives flat sides, cylindrical edges and spherical
             // corners that must fit together.
             for (TopExp_Explorer e(box, TopAbs_EDGE); e.More(); e.Next())
                 fillet.Add(1.5, TopoDS::Edge(e.Current()));
             return fillet.Shape();
         }},
        {"box with a round hole",
         [] {
             // The cylinder reaches from z = -1 to 7, one beyond the box at each end, so the cut
             // goes right through and no cap lies in a face of the box.
             return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(10, 8, 6).Shape(),
                                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 4, -1), gp::DZ()), 2, 8).Shape())
                 .Shape();
         }},
    };
    for (const auto& [name, make] : solids) {
        const TopoDS_Shape solid = make();
        // Each face is meshed from its own record by its own call. The points along an edge that
        // two faces share must still agree, or the merged mesh shows open edges.
        MergedMesh mesh;
        for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
            dbSurface record{};
            ASSERT_TRUE(kit::faceToRecord(TopoDS::Face(e.Current()), &record)) << name;
            dbPolygon polygon{};
            ASSERT_EQ(sfTessellate(&record, 8, 0.01, 0x80, nullptr, &polygon), 1) << name;
            mesh.add(polygon);
            sfFreePoly(&polygon);
            sf_FreeSurf(&record);
        }
        EXPECT_EQ(mesh.openEdges(), 0) << name;
        EXPECT_NEAR(mesh.area, exactArea(solid), 0.005 * exactArea(solid)) << name;
    }
}

// The loops of a body that are faces, shell by shell.
std::vector<int> faceLoops(int body)
{
    std::vector<int> faces;
    for (int shell : shellsOf(body))
        for (int loop : loopsOf(body, shell))
            if (rbLGCType(body, loop) >= 3)
                faces.push_back(loop);
    return faces;
}

// Neither the face nor its edges hold a mesh.
void expectNoMesh(const TopoDS_Face& face, const std::string& what)
{
    TopLoc_Location location;
    EXPECT_TRUE(BRep_Tool::Triangulation(face, location).IsNull()) << what;
    // An edge keeps its own polygon on the triangulation, apart from the face's mesh, so the edges
    // have to be searched as well; the index 1 asks for the first one stored.
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        Handle(Poly_PolygonOnTriangulation) polygon;
        Handle(Poly_Triangulation) triangulation;
        BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(e.Current()), polygon, triangulation, location, 1);
        EXPECT_TRUE(polygon.IsNull()) << what;
    }
}

// A 500 x 180 x 800 stone on the body's frame with a hole of radius 30 cut through it along z.
void makeStoneWithARoundHole(int body)
{
    // The hole starts 10 below the stone's base and is 820 long, so it ends at 810, 10 beyond the
    // top at 800. Cutting past both ends avoids faces that coincide.
    double base[3] = {0, 0, 0}, hole[3] = {100, 0, -10};
    gmGenBlock(base, 500, 180, 800);
    gmGenCyli(hole, 30, 820, 1);
    // Each generator call has added a shell: shells[0] is the stone and shells[1] the cylinder, so
    // the order of the two calls above matters. The result list is the caller's to release, with
    // db_Free.
    const std::vector<int> shells = shellsOf(body);
    int resultCount = 0;
    int* results = nullptr;
    nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &results, &resultCount);
    db_Free(results);
}

using CarriedFaceTessellation = KitTest;

// A record of a model face meshes the face it carries, a copy without it the face rebuilt from the record: both
// cover the same area, wind the same way and point outward, and the model's own face is left without a mesh.
TEST_F(CarriedFaceTessellation, ModelFacesMeshLikeTheirRebuiltRecords)
{
    const std::pair<const char*, std::function<void(int)>> solids[] = {
        {"stone with a round hole", makeStoneWithARoundHole},
        {"cylinder in three sides",
         [](int) {
             double origin[3] = {0, 0, 0};
             gmGenCyli(origin, 40, 120, 3);
         }},
        {"sphere",
         [](int) {
             double centre[3] = {10, 20, 30};
             gmGenSphere(centre, 60);
         }},
    };
    // The mirror's settings, a fine chordal tolerance, and the count as a minimum.
    const struct {
        int count;
        double tol;
        int flags;
    } settings[] = {{8, 3.03, 0x180}, {8, 0.05, 0x80}, {12, 0.5, 0x100}};

    // A turned and shifted frame, so that the faces come out placed in its coordinates.
    const double origin[3] = {200, -50, 30}, x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    for (const auto& [name, make] : solids) {
        // In a right-handed frame the z axis is x cross y, (0, 1, 0) x (0, 0, 1) = (1, 0, 0), so a
        // solid built along the body's z lies along the world's x.
        const int body = makeBody(origin, x, y);
        make(body);
        ASSERT_EQ(dbErrCode, 0) << name;
        const std::vector<int> loops = faceLoops(body);
        ASSERT_FALSE(loops.empty()) << name;
        for (int loop : loops) {
            SurfSet set{}, copy{};
            ASSERT_EQ(raLSurfSet(body, loop, &set), 1) << name;
            ASSERT_EQ(sf_CopySfset(&set, &copy), 1) << name;
            dbSurface& carried = set.surfaces[0];
            dbSurface& rebuilt = copy.surfaces[0];
            const TopoDS_Face modelFace = kit::carriedFace(&carried);
            ASSERT_FALSE(modelFace.IsNull()) << name;
            // The face is dropped from the copy, not from the set, so the two records mesh by
            // different ways: one from the model's face, the other from its own fields.
            kit::dropCarriedFace(&rebuilt);
            ASSERT_TRUE(kit::carriedFace(&rebuilt).IsNull()) << name;
            // One source of the expected direction serves both meshes: the rebuilt record's
            // normals. If the carried face were placed or turned wrongly, its mesh would fail
            // against them.
            const auto outward = [&](const gp_Pnt& p) {
                const double at[3] = {p.X(), p.Y(), p.Z()};
                double n[3] = {0, 0, 0};
                sfPntNormal(&rebuilt, at, n);
                return gp_Vec(n[0], n[1], n[2]);
            };
            for (const auto& s : settings) {
                const std::string what = std::string(name) + " loop " + std::to_string(loop) + " tolerance " +
                                         std::to_string(s.tol) + " flags " + std::to_string(s.flags);
                dbPolygon fromModel{}, fromRecord{};
                ASSERT_EQ(sfTessellate(&carried, s.count, s.tol, s.flags, nullptr, &fromModel), 1) << what;
                ASSERT_EQ(sfTessellate(&rebuilt, s.count, s.tol, s.flags, nullptr, &fromRecord), 1) << what;
                EXPECT_EQ(dbErrCode, 0) << what;
                const double area = meshArea(fromRecord);
                // The tolerance is a billionth of the area, so the two meshes must be divided
                // alike; that both lie within the chordal tolerance of the true surface would not
                // be enough.
                EXPECT_NEAR(meshArea(fromModel), area, 1e-9 * area) << what;
                expectWindingAndNormals(fromModel, outward, what + " carried");
                expectWindingAndNormals(fromRecord, outward, what + " rebuilt");
                bool ordered = false;
                drawnTriangles(fromModel, &ordered);
                EXPECT_TRUE(ordered) << what;
                // OCCT's mesher stores its triangles on the shape it is given, so meshing the
                // model's own face directly would leave them there. This is checked after each
                // setting.
                expectNoMesh(modelFace, what);
                sfFreePoly(&fromModel);
                sfFreePoly(&fromRecord);
            }
            sf_FreeSfset(&set);
            sf_FreeSfset(&copy);
        }
    }
}

}  // namespace

namespace {

bool samePolygon(const dbPolygon& a, const dbPolygon& b)
{
    // Coordinates are compared for exact equality, not within a tolerance. The counts go first
    // because they bound the loops that follow.
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i)
        for (int k = 0; k < 3; ++k)
            if (a.points[i][k] != b.points[i][k] || a.normals[i][k] != b.normals[i][k])
                return false;
    const dbPolyRun *r = a.runs, *s = b.runs;
    for (; r && s; r = r->next, s = s->next)
        if (r->kind != s->kind || r->count != s->count ||
            !std::equal(r->indices, r->indices + r->count, s->indices))
            return false;
    return !r && !s;
}

}  // namespace

using ManySurfaceTessellation = KitTest;

// Surfaces tessellated together mesh exactly as each does alone, model faces and rebuilt records alike; one the kit
// refuses is marked not done, raises no error, and leaves the others done.
TEST_F(ManySurfaceTessellation, EachSurfaceMeshesAsItDoesAlone)
{
    const double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    const int body = makeBody(origin, x, y);
    makeStoneWithARoundHole(body);
    // Made after the cut, because makeStoneWithARoundHole takes the body's first two shells.
    // Reaching from z = 1140 to 1260, the sphere is clear of the stone.
    double centre[3] = {0, 0, 1200};
    gmGenSphere(centre, 60);
    ASSERT_EQ(dbErrCode, 0);

    std::vector<SurfSet> sets;
    // These are plain copies of the records, whose data stays owned by the sets, so the sets have
    // to outlive them and the copies are not freed on their own.
    std::vector<dbSurface> surfaces;
    for (int loop : faceLoops(body)) {
        SurfSet set{};
        ASSERT_EQ(raLSurfSet(body, loop, &set), 1);
        sets.push_back(set);
        surfaces.insert(surfaces.end(), set.surfaces, set.surfaces + set.count);
    }
    SurfSet rebuilt{};
    ASSERT_EQ(sf_CopySfset(&sets.front(), &rebuilt), 1);
    kit::dropCarriedFace(&rebuilt.surfaces[0]);
    surfaces.push_back(rebuilt.surfaces[0]);
    dbSurface gregory{};
    gregory.kind = 112;
    gregory.data = db_Malloc(64);
    const std::vector<dbSurface> accepted = surfaces;

    // The refused record among the others and as the last one, whose error must not outlive the call either.
    for (const auto& [gregoryAt, flags] : {std::pair{accepted.size() / 2, 0x180}, std::pair{accepted.size() / 2, 0x80},
                                           std::pair{accepted.size() / 2, 0}, std::pair{accepted.size(), 0x180}}) {
        SCOPED_TRACE(testing::Message() << "flags " << flags << ", refused at " << gregoryAt);
        surfaces = accepted;
        surfaces.insert(surfaces.begin() + std::ptrdiff_t(gregoryAt), gregory);
        const int n = static_cast<int>(surfaces.size());
        std::vector<dbPolygon> together(surfaces.size());
        std::vector<int> done(surfaces.size(), -1);
        dbErrCode = 0;
        EXPECT_EQ(sfTessellateMany(surfaces.data(), n, 8, 3.03, flags, together.data(), done.data()), n - 1);
        EXPECT_EQ(dbErrCode, 0);
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
            dbPolygon alone{};
            const int made = sfTessellate(&surfaces[i], 8, 3.03, flags, nullptr, &alone);
            EXPECT_EQ(done[i], made) << i;
            EXPECT_EQ(made, i == gregoryAt ? 0 : 1) << i;
            EXPECT_TRUE(samePolygon(together[i], alone)) << i;
            // Tessellated alone, the refused record does raise an error, unlike in
            // sfTessellateMany; it is cleared here so that it does not reach the next round.
            dbErrCode = 0;
            sfFreePoly(&alone);
            sfFreePoly(&together[i]);
        }
    }
    // Each owner is freed once: gregory and rebuilt on their own, the others through their sets.
    // Freeing the copies in surfaces too would release the same data twice.
    sf_FreeSurf(&gregory);
    sf_FreeSfset(&rebuilt);
    for (SurfSet& set : sets)
        sf_FreeSfset(&set);
}
