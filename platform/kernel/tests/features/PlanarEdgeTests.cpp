// Planar edge networks (moMakePlNEdge), stick edges and degenerate loops removed, outlines joined into one sheet
// (ftConvLamina), and edge derivatives.
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>

#include "KitEdits.h"
#include "features/FeatureFixture.h"

namespace {

// Outlines are laid edge by edge or added as whole wires and sheets; the tests then read live
// loops, edges and areas, since deleted entities keep their numbers and have to be skipped by
// status.
class PlanarEdgeTest : public FeatureTest {
protected:
    // The plane as nine numbers: a point on it, its normal and its x direction, here the origin,
    // +z and +x.
    static constexpr double kGround[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};

    // Lays the segment on the ground plane; the error word's number, 0 on success.
    static int lay(int body, const gp_Pnt& a, const gp_Pnt& b)
    {
        // The result is judged from the error word alone, so an error left by an earlier call must
        // be cleared first.
        dbErrCode = 0;
        LineRecord line(a, b);
        double plane[9];
        // The call takes a plane it could write to, so it gets a copy of the constant.
        std::copy(std::begin(kGround), std::end(kGround), plane);
        int* edges = nullptr;
        // The array of edges is handed to the caller; it is not needed here and is only freed.
        moMakePlNEdge(body, 0, 0, &line.curve, plane, &edges);
        db_Free(edges);
        return dbErrCode ? number() : 0;
    }

    static void layPolygon(int body, const std::vector<gp_Pnt>& points)
    {
        // The modulo closes the outline: for four points the last side runs from point 3 to point
        // (3 + 1) % 4 = 0. A failed assertion leaves only this function, not the test that called
        // it.
        for (size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(lay(body, points[i], points[(i + 1) % points.size()]), 0);
    }

    static int liveLoops(int body)
    {
        int n = 0;
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            n += rbLStatus(body, l) == 1;
        return n;
    }
};

TEST_F(PlanarEdgeTest, ClosedRegionsBecomeFacesSeeingThePlaneNormal)
{
    // The crossing squares overlap in 50 by 50, so the area is 10000 + 10000 - 2500 = 17500, split
    // into faces of 7500, 2500 and 7500. Counting the overlap twice would give 20000.
    const struct {
        const char* name;
        std::vector<std::vector<gp_Pnt>> polygons;
        double area;
        int faces;
    } cases[] = {
        {"one square", {rectangle(0, 0, 100, 100)}, 10000, 1},
        {"two apart", {rectangle(0, 0, 100, 100), rectangle(200, 0, 300, 50)}, 15000, 2},
        {"crossing squares part into three", {rectangle(0, 0, 100, 100), rectangle(50, 50, 150, 150)}, 17500, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = makeBody();
        for (const auto& polygon : c.polygons)
            layPolygon(body, polygon);
        EXPECT_NEAR(sheetArea(body), c.area, 1e-6);
        int faces = 0;
        for (int l = 1; l <= rbBLoopNumber(body); ++l) {
            // Only live loops of type 4 are counted, which leaves out the boundary loops that each
            // face also has.
            if (rbLStatus(body, l) != 1 || rbLGCType(body, l) != 4)
                continue;
            ++faces;
            double n[3];
            rbLNormal(body, l, n);
            EXPECT_NEAR(n[2], 1.0, 1e-9);
        }
        EXPECT_EQ(faces, c.faces);
        EXPECT_TRUE(bodyValid(body));
    }
}

TEST_F(PlanarEdgeTest, OneFaceHasItsTwoSidesAsLoopsAndSticksGo)
{
    const int body = makeBody();
    layPolygon(body, rectangle(0, 0, 100, 100));
    ASSERT_EQ(lay(body, gp_Pnt(100, 100, 0), gp_Pnt(150, 150, 0)), 0);  // a stick from a corner
    EXPECT_EQ(liveLoops(body), 3) << "face, its boundary and the stick's wire";
    ftDelStick(body, 0);
    EXPECT_EQ(dbErrCode, 0);
    // The stick's wire is gone, while the face and its boundary keep their two loops.
    EXPECT_EQ(liveLoops(body), 2);
    EXPECT_NEAR(sheetArea(body), 10000, 1e-6);
}

TEST_F(PlanarEdgeTest, StickHangingOffASquareWireGoesAndTheSquareStays)
{
    const int body = makeBody();
    BRepBuilderAPI_MakePolygon square;
    for (const gp_Pnt& p : rectangle(0, 0, 100, 100))
        square.Add(p);
    square.Close();
    addWire(body, square.Wire());
    // The stick is built on the very vertex of the square, not on another one at the same point,
    // so the two wires are connected at that corner.
    const TopoDS_Vertex corner = square.FirstVertex();
    const TopoDS_Vertex end = BRepBuilderAPI_MakeVertex(gp_Pnt(-50, -50, 0));
    addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(corner, end)));  // the stick, on the corner
    ASSERT_EQ(rbBEdgeNumber(body), 5);

    dbErrCode = 0;
    ftDelStick(body, 0);
    EXPECT_EQ(dbErrCode, 0);
    int live = 0;
    double length = 0;
    // The edge count includes deleted edges, so each one's status is checked.
    for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
        if (rbEStatus(body, e) != 1)
            continue;
        ++live;
        length += raELength(body, e);
    }
    EXPECT_EQ(live, 4);
    // The length shows which edge went: four sides of 100 make 400, while losing a side and
    // keeping the stick of about 70.7 would give about 370.7.
    EXPECT_NEAR(length, 400, 1e-9);
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(PlanarEdgeTest, CurveOffThePlaneIsRefused)
{
    const int body = makeBody();
    // The segment starts on the plane but ends 5 above it; a refusal must also leave nothing
    // behind in the body.
    EXPECT_EQ(lay(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5)), kErrProfileNotPlanar);
    EXPECT_TRUE(shellsOf(body).empty());
}

TEST_F(PlanarEdgeTest, DegenerateWiresGoAndRealOnesStay)
{
    const int body = makeBody();
    // A wire shorter than the kit's tolerance, as a projection of an upright edge leaves it.
    addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(dbEps / 4, 0, 0))));
    lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    polygonSheet(body, rectangle(0, 0, 10, 10));
    moDelDeLoop(body, 0);
    EXPECT_EQ(dbErrCode, 0);
    // Of the three shells only the short wire goes, leaving the line and the sheet.
    EXPECT_EQ(shellsOf(body).size(), 2u);
    EXPECT_NEAR(sheetArea(body), 100, 1e-9);
}

TEST_F(PlanarEdgeTest, LoopsOfNoLengthOrAreaAreDegenerate)
{
    const int body = makeBody();
    // The three points lie on one line, so the closed outline runs to x = 10 and back over itself
    // and encloses no area.
    BRepBuilderAPI_MakePolygon fold(gp_Pnt(0, 40, 0), gp_Pnt(10, 40, 0), gp_Pnt(5, 40, 0), Standard_True);
    // The plane is given outright because points on one line do not determine one.
    const TopoDS_Face foldedFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::Origin(), gp::DZ()), fold.Wire(), Standard_True);
    const auto addSheet = [](int body, const TopoDS_Face& face) {
        kit::Model& model = *kit::currentModel();
        std::vector<TopoDS_Shape> shapes = kit::shellShapes(*model.content.bodies[body - 1]);
        shapes.push_back(face);
        kit::replaceShells(model, body, shapes, nullptr);
        return model.content.bodies[body - 1]->loopOf(face);
    };
    // Filling the table adds all four shapes to the same body, in the order listed, before the
    // first check runs. The loop numbers taken early therefore have to stay good while later
    // shapes are added.
    const struct {
        const char* what;
        int loop;
        int degenerate;
    } cases[] = {
        {"a wire shorter than the tolerance",
         addWire(body, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(dbEps / 4, 0, 0)))), 1},
        {"a wire of length", lineWire(body, gp_Pnt(0, 20, 0), gp_Pnt(10, 20, 0)), 0},
        {"a sheet folded onto one line, as an upright face projects", addSheet(body, foldedFace), 1},
        {"a sheet of area", polygonSheet(body, rectangle(0, 60, 10, 70)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.loop, 0);
        EXPECT_EQ(moChkDeLoop(body, c.loop), c.degenerate);
    }
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(PlanarEdgeTest, LaminaOfTheCurrentBodyTakesInnerOutlinesAsHoles)
{
    const int body = makeBody();
    const int outer = polygonSheet(body, rectangle(0, 0, 100, 50));
    polygonSheet(body, rectangle(10, 10, 30, 20));
    ftConvLamina(outer, 1);
    EXPECT_EQ(dbErrCode, 0);
    // The inner outline of 20 by 10 is cut out of the 100 by 50 one; adding it instead would give
    // 5200.
    EXPECT_NEAR(sheetArea(body), 5000 - 200, 1e-6);
    EXPECT_EQ(shellsOf(body).size(), 1u);
}

TEST_F(PlanarEdgeTest, LoopEdgesOffsetTowardsAPoint)
{
    // An offset of 5 moves both sides of each dimension: 100 + 10 by 50 + 10 outwards, 100 - 10 by
    // 50 - 10 inwards. The outward area also requires sharp corners, since rounded ones would give
    // about 6578.5 instead of 6600.
    const struct {
        const char* name;
        gp_Pnt toward;
        double area;
    } cases[] = {
        {"outwards", gp_Pnt(-50, -50, 0), 110 * 60},
        {"inwards", gp_Pnt(50, 25, 0), 90 * 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = makeBody();
        const int wire = polygonWire(body, rectangle(0, 0, 100, 50));
        double toward[3] = {c.toward.X(), c.toward.Y(), c.toward.Z()};
        ftOffEdge2(body, wire, 5, toward);
        ASSERT_EQ(dbErrCode, 0);
        ASSERT_EQ(shellsOf(body).size(), 2u);
        // The original wire stays, and the offset is taken as the last shell in the list.
        const int offset = shellsOf(body).back();
        // A wire has no area to measure, so the offset is first made into a face, which is then
        // the newest one.
        ASSERT_EQ(run(shell(body, offset) + "#m{0} $laminaX;"), 0) << code;
        EXPECT_NEAR(faceArea(body, newestFace(body)), c.area, 1e-6);
    }
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 100, 50));
    double toward[3] = {0, 0, 0};
    // A distance of zero is refused before the point matters, although that point lies on the wire
    // itself.
    ftOffEdge2(body, wire, 0, toward);
    EXPECT_EQ(number(), kErrDegenerate);
}

TEST_F(PlanarEdgeTest, FaceDividedAtDistanceZeroStaysWhole)
{
    const int body = makeBody();
    const int face = polygonSheet(body, rectangle(0, 0, 100, 50));
    // The face is named without its body, so the call works on the current one. The array returned
    // starts with the body and the face, and the caller frees it.
    int* divided = gmDivFace(face, 0.0);
    ASSERT_NE(divided, nullptr);
    EXPECT_EQ(divided[0], body);
    EXPECT_EQ(divided[1], face);
    db_Free(divided);
    EXPECT_EQ(shellsOf(body).size(), 1u);
    EXPECT_NEAR(sheetArea(body), 5000, 1e-9);
}

TEST_F(PlanarEdgeTest, DerivativeRunsFromTheStartVertex)
{
    const int body = makeBody();
    const int wire = lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0));
    const int edge = listOf([&](int* n) { return rbShEdge(body, wire, n); }).front();
    double p[3], d[3];
    raEParamPosition(body, edge, 0.25, p);
    raEParamDeriv(body, edge, 0.25, d);
    double start[3], end[3];
    raEVertexPosition(body, edge, start, end);
    // For a straight edge the derivative equals end minus start only if the parameter runs from 0
    // to 1 over the whole edge. The wire is drawn towards -x, so a derivative taken against the
    // edge's direction would have the wrong sign.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(d[i], end[i] - start[i], 1e-9) << i;
    // One past the highest edge number names no edge, so the call must report that.
    raEParamDeriv(body, rbBEdgeNumber(body) + 1, 0.5, d);
    EXPECT_EQ(number(), kErrNoEntity);
}

}  // namespace
