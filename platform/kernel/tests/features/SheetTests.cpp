// Sheets from wires, surfaces for loops, lifts and face copies, through the words.
#include <cmath>

#include "features/FeatureFixture.h"

namespace {

class SheetTest : public FeatureTest {};

TEST_F(SheetTest, LaminaFillsAClosedWireKeepingItsLoopAndEdges)
{
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 100, 50));
    const std::vector<int> edgesBefore = listOf([&](int* n) { return rbShEdge(body, wire, n); });

    ASSERT_EQ(run(shell(body, wire) + "#m{1} $laminaX;"), 0) << code;
    const int face = newestFace(body);
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_NEAR(faceArea(body, face), 5000, 1e-6);
    EXPECT_EQ(rbLStatus(body, wire), 1) << "the wire's loop lives on as the sheet's boundary";
    EXPECT_EQ(rbLGCType(body, wire), 2);
    EXPECT_EQ(listOf([&](int* n) { return rbShEdge(body, face, n); }), edgesBefore);
    EXPECT_EQ(rbShType(body, face), 2);
}

TEST_F(SheetTest, NestedOutlinesBecomeHoles)
{
    const struct {
        const char* word;
        double area;
        size_t shells;
    } cases[] = {
        {"$LaminaX1", 5000 - 200, 1},
        {"#m{1} $laminaX", 5000 - 200, 1},
        {"#m{0} $laminaX", 5000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = makeBody();
        const int outer = polygonWire(body, rectangle(0, 0, 100, 50));
        polygonWire(body, rectangle(10, 10, 30, 20));
        polygonWire(body, rectangle(200, 0, 220, 10));  // outside: stays a wire
        ASSERT_EQ(run(shell(body, outer) + c.word + ";"), 0) << code;
        const int face = newestFace(body);
        EXPECT_NEAR(faceArea(body, face), c.area, 1e-6);
        EXPECT_EQ(shellsOf(body).size(), c.shells + 1);
        EXPECT_TRUE(bodyValid(body));
    }
}

TEST_F(SheetTest, OutlinesLeftAsBareFacesByTheEulerOperationsAlsoTakeHoles)
{
    const int body = makeBody();
    const int outer = polygonSheet(body, rectangle(0, 0, 100, 50));
    polygonSheet(body, rectangle(10, 10, 30, 20));
    ASSERT_EQ(rbLGCType(body, outer), 3);
    ASSERT_EQ(run(shell(body, outer) + "$LaminaX1;"), 0) << code;
    EXPECT_EQ(rbLStatus(body, outer), 1) << "the outline's face keeps its number";
    EXPECT_EQ(rbLGCType(body, outer), 4);
    EXPECT_NEAR(faceArea(body, outer), 4800, 1e-6);
    EXPECT_EQ(shellsOf(body).size(), 1u);
}

TEST_F(SheetTest, WiresThatCannotBeFilledFailWithoutAChange)
{
    const struct {
        const char* name;
        std::vector<gp_Pnt> points;
        int error;
    } cases[] = {
        {"out of plane", {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 5), gp_Pnt(0, 10, 0)}, kErrProfileNotPlanar},
        {"crossing", {gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0), gp_Pnt(5, -5, 0)}, kErrProfileOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int body = makeBody();
        const int wire = polygonWire(body, c.points);
        EXPECT_EQ(run(shell(body, wire) + "#m{1} $laminaX;"), 2);
        EXPECT_EQ((code >> 10) & 0xFFF, c.error);
        EXPECT_EQ(code & 3, 2);
        EXPECT_LE(rbShType(body, wire), 1) << "the wire stays";
        EXPECT_EQ(rbLGCType(body, wire), 2);
    }

    const int body = makeBody();
    int edge = 0, v1 = 0, v2 = 0, open = 0;
    LineRecord line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    prMevvl(body, &edge, &v1, &v2, &open, &line.curve);
    EXPECT_EQ(run(shell(body, open) + "#m{1} $laminaX;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrProfileOpen);
}

TEST_F(SheetTest, ExtrudingASheetMakesAPrismFromItsFace)
{
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(-50, -25, 50, 25));
    const std::vector<int> edges = listOf([&](int* n) { return rbShEdge(body, wire, n); });
    ASSERT_EQ(run(shell(body, wire) + "#m{1} $laminaX #u{Coord[0,0,1]} #l{30} $Liffa2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    EXPECT_TRUE(bodyValid(body));
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 3);
    for (int e : edges)
        EXPECT_EQ(rbEStatus(body, e), 1) << "the outline's edges keep their numbers";

    // The direction may point against the face's normal; a direction in its plane cannot extrude.
    const int other = makeBody();
    const int down = polygonWire(other, rectangle(0, 0, 10, 10));
    ASSERT_EQ(run(shell(other, down) + "$LaminaX1 #u{Coord[0,0,-1]} #l{5} $Liffa2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(other), 500, 1e-6);
    const int flat = polygonWire(other, rectangle(20, 0, 30, 10));
    EXPECT_EQ(run(shell(other, flat) + "$LaminaX1 #u{Coord[1,0,0]} #l{5} $Liffa2;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrLiftPerpendicular);
}

TEST_F(SheetTest, LiftingAFaceOfASolidLetsItsNeighboursFollow)
{
    const struct {
        const char* word;
        double volume;
    } cases[] = {
        {"#l{10} $liffa1", 200000},
        {"#u{Coord[0,0,1]} #l{10} $liffa2", 200000},
        {"#u{Coord[0,0,-1]} #l{10} $liffa2", 100000},
        {"$L2fs #l{10} $liffa3", 200000},
        {"$L2fs #u{Coord[0,0,-1]} #l{20} $liffa4", 50000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = blockB();
        const int top = faceFacing(body, 0, 0, 1);
        const int bottom = faceFacing(body, 0, 0, -1);
        const int highest = rbBLoopNumber(body);
        ASSERT_EQ(run(loop(body, top) + c.word + ";"), 0) << code;
        EXPECT_NEAR(bodyVolume(body), c.volume, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shellsOf(body)[0], n); }).size(), 6u)
            << "the sides merged with their neighbours";
        EXPECT_EQ(rbLStatus(body, top), 1) << "the lifted face keeps its number";
        EXPECT_EQ(rbLStatus(body, bottom), 1);
        EXPECT_EQ(rbBLoopNumber(body), highest) << "no face was left over";
    }
}

TEST_F(SheetTest, LiftingFacesOfASheetJoinsThemToWhereTheyWere)
{
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 10, 10));
    ASSERT_EQ(run(shell(body, wire) + "$LaminaX1 $L2fs #u{Coord[0,0,1]} #l{5} $liffa4;"), 0) << code;
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 2) << "a sheet stays open";
    EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shells[0], n); }).size(), 6u)
        << "the moved face, four sides and the free boundary";
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(SheetTest, FillingTheOpeningOfASheetClosesItIntoASolid)
{
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run(loop(body, top) + "$ng1;"), 0) << code;
    ASSERT_EQ(rbShType(body, shellsOf(body)[0]), 2);
    const int opening = top;  // the face's loop lives on as the boundary it leaves
    ASSERT_EQ(run(loop(body, opening) + "$intpol2;"), 0) << code;
    EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 3);
    EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(SheetTest, AClosedWireOutOfPlaneGetsASurfaceThroughItsEdges)
{
    const int body = makeBody();
    const int wire = polygonWire(body, {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 2), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 2)});
    ASSERT_EQ(run(loop(body, wire) + "$intpol2;"), 0) << code;
    const int face = newestFace(body);
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 2);
    EXPECT_TRUE(bodyValid(body));
    EXPECT_GT(faceArea(body, face), 100);
}

TEST_F(SheetTest, IntpolOneGivesEveryBareFaceItsSurface)
{
    const int body = makeBody();
    const int a = polygonSheet(body, rectangle(0, 0, 10, 10));
    const int b = polygonSheet(body, rectangle(20, 0, 30, 10));
    ASSERT_EQ(run(bodyText(body) + "$intpol1;"), 0) << code;
    EXPECT_EQ(rbLGCType(body, a), 4);
    EXPECT_EQ(rbLGCType(body, b), 4);
}

TEST_F(SheetTest, CopiesOfFacesGoIntoTheCurrentBodyMoved)
{
    const int block = blockB();
    const int top = faceFacing(block, 0, 0, 1);
    const int side = faceFacing(block, 1, 0, 0);
    const int target = makeBody();
    ASSERT_EQ(run(loop(block, top) + "#v{Coord[0,0,10]} $cpysf1;"), 0) << code;
    const int copy = newestFace(target);
    EXPECT_NEAR(faceArea(target, copy), 5000, 1e-6);
    double box[6] = {};
    raLBoundBox(target, copy, box);
    EXPECT_NEAR(box[2], 40, 1e-9);
    EXPECT_EQ(rbShType(target, copy), 2);

    ASSERT_EQ(run("[ " + loop(block, top) + loop(block, side) + "] $L2fs #v{Coord[0,0,0]} $cpysf2;"), 0) << code;
    EXPECT_EQ(shellsOf(target).size(), 2u) << "faces that share an edge make one sheet";
    EXPECT_NEAR(bodyVolume(block), 150000, 1e-6) << "the source stays";
}

}  // namespace
