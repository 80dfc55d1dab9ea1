// Sheets from wires, surfaces for loops, lifts and face copies, through the words.
#include <array>
#include <cstdio>
#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include "FeatureResults.h"
#include "features/FeatureFixture.h"

namespace {

// Runs the sheet words on wires, bare faces and blocks, then reads the result back through loop
// and shell types, areas, volumes and numbers. In these tests a loop of type 2 is a wire or a free
// boundary, 3 a face without a surface and 4 a face with one; a shell of type 2 is an open sheet
// and 3 a solid, while a wire's shell has a type of at most 1. The fixture adds nothing to
// FeatureTest but its name, and each test makes its own bodies, so none depends on another.
class SheetTest : public FeatureTest {};

TEST_F(SheetTest, LaminaFillsAClosedWireKeepingItsLoopAndEdges)
{
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 100, 50));
    // Noted before the fill, as the comparison below asks for the same numbers in the same order.
    const std::vector<int> edgesBefore = listOf([&](int* n) { return rbShEdge(body, wire, n); });

    ASSERT_EQ(run(shell(body, wire) + "#m{1} $laminaX;"), 0) << code;
    // The fill gives the face a new number, while the wire's loop keeps its own and its type 2.
    const int face = newestFace(body);
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_NEAR(faceArea(body, face), 5000, 1e-6);
    EXPECT_EQ(rbLStatus(body, wire), 1) << "the wire's loop lives on as the sheet's boundary";
    EXPECT_EQ(rbLGCType(body, wire), 2);
    EXPECT_EQ(listOf([&](int* n) { return rbShEdge(body, face, n); }), edgesBefore);
    EXPECT_EQ(rbShType(body, face), 2);
}

// $laminaX leaves two operands, the face set on top and the face beneath it. The cases use up or
// drop one of them and check which is left for $Liffa2.
TEST_F(SheetTest, LaminaLeavesItsFaceBelowTheFaceSetOfItsOneFace)
{
    // The face set names the sheet or is lifted into a solid; the face under it is extruded.
    const struct {
        const char* words;
        int status;
        int shellType;
    } cases[] = {
        {"$L2S2 $pop #u{Coord[0,0,1]} #l{30} $Liffa2", 0, 3},
        {"#u{Coord[0,0,1]} #l{30} $liffa4", 0, 3},
        {"$exch $pop #u{Coord[0,0,1]} #l{30} $Liffa2", 3, 0},  // no face left for it: undone to the wire
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const int body = makeBody();
        const int wire = polygonWire(body, rectangle(-50, -25, 50, 25));
        // The fill and the lift go into one run, so when the lift fails the fill is undone with it
        // and the body is back to its wire, with shell type 0.
        EXPECT_EQ(run(shell(body, wire) + "#m{1} $laminaX " + c.words + ";"), c.status) << code;
        const std::vector<int> shells = shellsOf(body);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(rbShType(body, shells[0]), c.shellType);
    }
}

TEST_F(SheetTest, NestedOutlinesBecomeHoles)
{
    // The inner rectangle takes 20 x 10 = 200 out of 5000 if it becomes a hole. With #m{0} it
    // stays a wire of its own, so the full area remains and one more shell is counted.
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
        // One is added for the wire at x = 200, which lies outside the outline and is left alone
        // in each case.
        EXPECT_EQ(shellsOf(body).size(), c.shells + 1);
        EXPECT_TRUE(bodyValid(body));
    }
}

// These outlines start as faces of type 3 and not as wires, so the fill has no need of a new face:
// the outer one keeps its number and turns into type 4.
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
    // The inner outline has become part of the outer sheet, so its own shell is gone.
    EXPECT_EQ(shellsOf(body).size(), 1u);
}

TEST_F(SheetTest, WiresThatCannotBeFilledFailWithoutAChange)
{
    // In the first case the third corner lies 5 above the plane of the others. In the second, the
    // side from (20, 10) to (5, -5) cuts the first side at x = 10, and such an outline is refused
    // with the same error as an open one.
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
        // The lowest two bits of code repeat the status that run returned.
        EXPECT_EQ(code & 3, 2);
        EXPECT_LE(rbShType(body, wire), 1) << "the wire stays";
        EXPECT_EQ(rbLGCType(body, wire), 2);
    }

    // A single edge with two loose ends: a wire in the plane that does not close.
    const int body = makeBody();
    int edge = 0, v1 = 0, v2 = 0, open = 0;
    LineRecord line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    prMevvl(body, &edge, &v1, &v2, &open, &line.curve);
    EXPECT_EQ(run(shell(body, open) + "#m{1} $laminaX;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrProfileOpen);
}

// A sheet of 100 x 50 swept by 30 gives 150000. What counts as well is that the solid is one shell
// and that the edges drawn first are still live in it.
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
    // The direction along x lies in the sheet's own plane, where a sweep would enclose no volume.
    const int flat = polygonWire(other, rectangle(20, 0, 30, 10));
    EXPECT_EQ(run(shell(other, flat) + "$LaminaX1 #u{Coord[1,0,0]} #l{5} $Liffa2;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrLiftPerpendicular);
}

// After the fill and the extrusion the wire's loop is named a second time, and it has to lead to
// the face at z = 0 so that the next step can start there.
TEST_F(SheetTest, AClosedWireLoopNamesItsOtherSideOnceItsWireIsGone)
{
    // The wire's one loop lies on both of its sides: named again after the wire was filled and extruded, it stands
    // for the face left where the wire was.
    const struct {
        const char* what;
        const char* words;  // %1$d: the wire's loop
        double volume;
    } cases[] = {
        {"sheet, both sides",
         "#L{LID[%1$d,%2$d]} $L2S1 $LaminaX1 #L{LID[%1$d,%2$d]} #u{Coord[0,0,30]} #l{30} $Liffa2 $exch"
         "#L{LID[%1$d,%2$d]} #u{Coord[0,0,-20]} #l{20} $Liffa2",
         250000},
        {"interpolated, one side", "#L{LID[%1$d,%2$d]} $intpol2 #u{Coord[0,0,30]} #l{30} $Liffa2#L{LID[%1$d,%2$d]} $intpol2",
         150000},
        {"interpolated, both sides",
         "#L{LID[%1$d,%2$d]} $intpol2 #u{Coord[0,0,30]} #l{30} $Liffa2#L{LID[%1$d,%2$d]} $intpol2"
         "#u{Coord[0,0,-20]} #l{20} $Liffa2",
         250000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int body = makeBody();
        const int wire = polygonWire(body, rectangle(0, 0, 100, 50));
        char text[512];
        // The numbered placeholders let a text name the same loop several times from one pair of
        // arguments: the first stands for the body, the second for the wire.
        std::snprintf(text, sizeof text, c.words, body, wire);
        ASSERT_EQ(run(std::string(text) + ";"), 0) << code;
        EXPECT_NEAR(bodyVolume(body) / c.volume - 1.0, 0.0, 1e-9);
        EXPECT_TRUE(bodyValid(body));
    }
    // A loop that never was a filled wire stays dead.
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 10, 10));
    // A number 40 above the wire's was never given out in this small body, so the run must fail;
    // which status it returns is left open.
    EXPECT_NE(run("#L{LID[" + std::to_string(body) + "," + std::to_string(wire + 40) + "]} $intpol2;"), 0);
}

TEST_F(SheetTest, LiftingAFaceOfASolidLetsItsNeighboursFollow)
{
    // The top face measures 5000, so the volume is 5000 times the new height: 40 after going up
    // 10, 20 after going down 10 and 10 after going down 20. The words given no direction move the
    // face outwards.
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
        // Compared at the end: side strips that were made and then merged away must not have used
        // up loop numbers either.
        const int highest = rbBLoopNumber(body);
        ASSERT_EQ(run(loop(body, top) + c.word + ";"), 0) << code;
        EXPECT_NEAR(bodyVolume(body), c.volume, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        // Four strips left unmerged around the lifted face would bring the count to ten.
        EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shellsOf(body)[0], n); }).size(), 6u)
            << "the sides merged with their neighbours";
        EXPECT_EQ(rbLStatus(body, top), 1) << "the lifted face keeps its number";
        EXPECT_EQ(rbLStatus(body, bottom), 1);
        EXPECT_EQ(rbBLoopNumber(body), highest) << "no face was left over";
    }
}

TEST_F(SheetTest, LiftingFacesOfASheetJoinsThemToWhereTheyWere)
{
    // A copy of a lamina is a sheet of one side: it stays open.
    const int body = makeBody();
    const int wire = polygonWire(body, rectangle(0, 0, 10, 10));
    ASSERT_EQ(run(shell(body, wire) + "$LaminaX1 $L2S1 #v{Coord[0,0,0]} $cpyshl $dup $S2fs #u{Coord[0,0,1]} #l{5} "
                                      "$liffa4 $pop $pop;"),
              0)
        << code;
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_EQ(rbShType(body, shells[1]), 2) << "a sheet stays open";
    EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shells[1], n); }).size(), 6u)
        << "the moved face, four sides and the free boundary";
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(SheetTest, ALaminaLiftedClosesIntoASolidOnTheFaceLeftBehind)
{
    // Lifting one side of a filled wire leaves the other where it was, so a lamina lifted up and then extruded
    // down from where it was makes one solid across both (a hole's tool above and below its face).
    const int body = makeBody();
    // The later sums rest on this area of 100: the lift by 5 gives 500, and the extrusion by 20
    // adds 2000 to it.
    const int wire = polygonWire(body, rectangle(0, 0, 10, 10));
    ASSERT_EQ(run(shell(body, wire) + "#m{1} $laminaX;"), 0) << code;
    const int lamina = newestFace(body);
    ASSERT_EQ(run(loop(body, lamina) + "$L2fs #u{Coord[0,0,1]} #l{5} $liffa4;"), 0) << code;
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 3);
    EXPECT_NEAR(bodyVolume(body), 500, 1e-6);
    EXPECT_TRUE(bodyValid(body));
    EXPECT_EQ(faceFacing(body, 0, 0, -1), lamina) << "the lamina's number stays on the face left behind";

    // The lamina's number now names the bottom of the solid, so sweeping it down makes the solid
    // grow and does not start a new one.
    ASSERT_EQ(run(loop(body, lamina) + "#u{Coord[0,0,-1]} #l{20} $Liffa2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body), 2500, 1e-6);
    EXPECT_TRUE(bodyValid(body));
}

// Taking the top off a block turns its shell from type 3 into type 2. Filling the opening has to
// bring back both the type and the exact volume.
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

// The corners stand at heights 0, 2, 0 and 2, so no plane holds them. $laminaX refuses such an
// outline, while $intpol2 lays a surface through it.
TEST_F(SheetTest, AClosedWireOutOfPlaneGetsASurfaceThroughItsEdges)
{
    const int body = makeBody();
    const int wire = polygonWire(body, {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 2), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 2)});
    ASSERT_EQ(run(loop(body, wire) + "$intpol2;"), 0) << code;
    const int face = newestFace(body);
    EXPECT_EQ(rbLGCType(body, face), 4);
    EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 2);
    EXPECT_TRUE(bodyValid(body));
    // Seen from above the outline covers 10 x 10, and a surface that leaves that plane has to
    // measure more.
    EXPECT_GT(faceArea(body, face), 100);
}

// The word takes the whole body, so one run must reach the faces of both separate sheets.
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
    // Made after the block so that it is the current body, which is where the copies go; the block
    // is named just as their source.
    const int target = makeBody();
    ASSERT_EQ(run(loop(block, top) + "#v{Coord[0,0,10]} $cpysf1;"), 0) << code;
    const int copy = newestFace(target);
    EXPECT_NEAR(faceArea(target, copy), 5000, 1e-6);
    double box[6] = {};
    raLBoundBox(target, copy, box);
    // The top lies at z = 30 and was moved by 10; the copy is flat, so its lowest z is already 40.
    EXPECT_NEAR(box[2], 40, 1e-9);
    EXPECT_EQ(rbShType(target, copy), 2);

    ASSERT_EQ(run("[ " + loop(block, top) + loop(block, side) + "] $L2fs #v{Coord[0,0,0]} $cpysf2;"), 0) << code;
    // One sheet is there from the first copy. The two faces copied now add a single shell, because
    // they meet in an edge of the block.
    EXPECT_EQ(shellsOf(target).size(), 2u) << "faces that share an edge make one sheet";
    EXPECT_NEAR(bodyVolume(block), 150000, 1e-6) << "the source stays";
}

TEST_F(SheetTest, ExtensionsContinueASheetAcrossItsFreeEdges)
{
    // The 10 x 10 square sheet at z 0 and the pairs of its boundary, all of them or the edge at x 10 alone.
    struct Square {
        int body = 0;
        std::vector<int> boundary, side;
    };
    auto square = [&]() {
        Square sq;
        sq.body = makeBody();
        const int outline = polygonWire(sq.body, rectangle(0, 0, 10, 10));
        EXPECT_EQ(run(shell(sq.body, outline) + "$LaminaX1;"), 0) << code;
        int count = 0;
        // The array holds an edge and a vertex in turn, 2 x count numbers in all, and belongs to
        // the caller. It is copied into the vector and then given back with db_Free.
        int* pairs = rbLEdgeVertex(sq.body, outline, &count);
        sq.boundary.assign(pairs, pairs + 2 * count);
        db_Free(pairs);
        for (size_t i = 0; i < sq.boundary.size(); i += 2) {
            double p[3] = {}, q[3] = {};
            raEVertexPosition(sq.body, sq.boundary[i], p, q);
            if (std::abs(p[0] - 10) < 1e-9 && std::abs(q[0] - 10) < 1e-9)
                sq.side = {sq.boundary[i], sq.boundary[i + 1]};
        }
        return sq;
    };
    auto edgeEnds = [](int body, int edge) {
        double p[3] = {}, q[3] = {};
        raEVertexPosition(body, edge, p, q);
        return std::array<double, 6>{p[0], p[1], p[2], q[0], q[1], q[2]};
    };

    // One edge by 5: a 5 x 10 strip; the table names the edge, its sides and the outer edge at x 15.
    Square one = square();
    // The sequence points into the vector and copies nothing, so the square must live, and its
    // list stay unchanged, until the call is over.
    EdgeSeq seq{1, one.side.data()};
    EdgeSeqTable table{};
    smExtSfLength(one.body, &seq, 1, 5, &table);
    ASSERT_EQ(level(), 0) << number();
    // The square's 100 plus a strip of 5 x 10.
    EXPECT_NEAR(sheetArea(one.body), 150, 1e-6);
    EXPECT_EQ(shellsOf(one.body).size(), 1u);
    // The four sequences go round the extension: 0 is the edge itself, 2 the outer edge opposite,
    // 1 and 3 the sides that join them.
    ASSERT_EQ(table.count, 4);
    for (int s = 0; s < 4; ++s)
        ASSERT_EQ(table.sequences[s].count, 1);
    EXPECT_EQ(table.sequences[0].pairs[0], one.side[0]) << "the edge keeps its number";
    const std::array<double, 6> outer = edgeEnds(one.body, table.sequences[2].pairs[0]);
    EXPECT_NEAR(outer[0], 15, 1e-9);
    EXPECT_NEAR(outer[3], 15, 1e-9);
    for (int s : {1, 3}) {
        const std::array<double, 6> side = edgeEnds(one.body, table.sequences[s].pairs[0]);
        EXPECT_NEAR(std::abs(side[0] - side[3]), 5, 1e-9) << "a side runs across";
    }
    // The table is used again for the next call, so what it holds is released first.
    rb_FreeEstab(&table);

    // The whole boundary by 5: the square grows to 20 x 20, the extensions meeting on the diagonals.
    Square all = square();
    // The count is in pairs, half the length of the vector. For the closed boundary the result is
    // (10 + 5 + 5) squared = 400, corners included.
    EdgeSeq boundary{static_cast<int>(all.boundary.size() / 2), all.boundary.data()};
    smExtSfLength(all.body, &boundary, 1, 5, &table);
    ASSERT_EQ(level(), 0) << number();
    EXPECT_NEAR(sheetArea(all.body), 400, 1e-6);
    EXPECT_EQ(table.sequences[2].count, 4);
    EXPECT_TRUE(bodyValid(all.body));
    rb_FreeEstab(&table);

    // A quarter of a cylinder r 10, 10 high, ending along the line x 0, y 10: the extension continues it flat in -x.
    const int curved = makeBody();
    {
        // The arc runs from (10, 0) to (0, 10). At its end the tangent points along -x, which is
        // the way the extension must go.
        const TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10), 0,
                                                        M_PI / 2);
        const TopoDS_Shape quarter = BRepPrimAPI_MakePrism(arc, gp_Vec(0, 0, 10));
        kit::Model& model = *kit::currentModel();
        kit::replaceShells(model, curved, {kit::shellsOf(quarter)}, nullptr);
    }
    int straight = 0, start = 0;
    for (int e = 1; e <= rbBEdgeNumber(curved); ++e) {
        double p[3] = {}, q[3] = {};
        raEVertexPosition(curved, e, p, q);
        // Two ends at x = 0 and y = 10 at the first end single out the upright straight edge where
        // the quarter stops; its first vertex is kept to start the pair.
        if (rbEStatus(curved, e) == 1 && std::abs(p[0]) < 1e-9 && std::abs(q[0]) < 1e-9 && std::abs(p[1] - 10) < 1e-9) {
            int v2 = 0;
            straight = e;
            rbEVertex(curved, e, &start, &v2);
        }
    }
    ASSERT_NE(straight, 0);
    int curvedPair[2] = {straight, start};
    EdgeSeq curvedEdge{1, curvedPair};
    smExtSfLength(curved, &curvedEdge, 1, 5, &table);
    ASSERT_EQ(level(), 0) << number();
    // The quarter measures 15.71 along the arc and 10 in height, 157.08 in all, and the flat strip
    // adds 5 x 10.
    EXPECT_NEAR(sheetArea(curved), M_PI * 10 / 2 * 10 + 50, 1e-6);
    const std::array<double, 6> flat = edgeEnds(curved, table.sequences[2].pairs[0]);
    EXPECT_NEAR(flat[0], -5, 1e-9);
    EXPECT_NEAR(flat[1], 10, 1e-9);
    EXPECT_NEAR(flat[3], -5, 1e-9);
    rb_FreeEstab(&table);

    // Up to the plane x = 25.
    Square toPlane = square();
    EdgeSeq edge{1, toPlane.side.data()};
    // Nine numbers: a point of the plane, its normal along x, and a direction lying in it. From x
    // = 10 to 25 the strip is 15 x 10, which with the square makes 250.
    double plane[9] = {25, 0, 0, 1, 0, 0, 0, 1, 0};
    smExtSfPlane(toPlane.body, &edge, 1, plane, &table);
    ASSERT_EQ(level(), 0) << number();
    EXPECT_NEAR(sheetArea(toPlane.body), 250, 1e-6);
    rb_FreeEstab(&table);

    // A plane behind the edge, a zero length, an edge no longer free and the edges of a solid extend nothing.
    Square fresh = square();
    EdgeSeq freeEdge{1, fresh.side.data()};
    // The plane x = 5 cuts through the square itself, on the inner side of the edge at x = 10, so
    // there is nothing to extend towards.
    double behind[9] = {5, 0, 0, 1, 0, 0, 0, 1, 0};
    smExtSfPlane(fresh.body, &freeEdge, 1, behind, &table);
    EXPECT_EQ(number(), kErrDegenerate);
    // A failed call leaves the table empty, so there is nothing to release after it.
    EXPECT_EQ(table.count, 0);
    dbErrCode = 0;
    smExtSfLength(fresh.body, &freeEdge, 1, 0, &table);
    EXPECT_EQ(number(), kErrOutOfRange);
    dbErrCode = 0;
    // This edge was extended up to x = 25 above and now has a face on either side, so it is no
    // longer a free edge.
    smExtSfLength(toPlane.body, &edge, 1, 5, &table);
    EXPECT_EQ(number(), kErrWrongKind);
    dbErrCode = 0;
    const int block = blockB();
    int count = 0;
    int* pairs = rbLEdgeVertex(block, faceFacing(block, 0, 0, 1), &count);
    EdgeSeq solid{1, pairs};
    smExtSfLength(block, &solid, 1, 5, &table);
    db_Free(pairs);
    EXPECT_EQ(number(), kErrWrongKind);
    // The refused extension has to leave the sheet at the area it had before.
    EXPECT_NEAR(sheetArea(toPlane.body), 250, 1e-6);
}

TEST_F(SheetTest, RefinedEdgesJoinTheirFacesTangentially)
{
    // A sheet folded along the y axis: flat for x < 0, rising 1 in 2 for x > 0.
    const int body = makeBody();
    const int fold = foldedSheet(body);
    ASSERT_NE(fold, 0);
    // The list of faces is taken before the refinement, to show afterwards that the two faces were
    // altered in place and not replaced.
    const std::vector<int> faces = listOf([&](int* n) { return rbShLoop(body, shellsOf(body)[0], n); });
    smRfnLpG0ToG1(body, fold);
    ASSERT_EQ(level(), 0) << number();
    ASSERT_EQ(shellsOf(body).size(), 1u);
    EXPECT_TRUE(bodyValid(body));
    EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shellsOf(body)[0], n); }), faces) << "faces keep numbers";
    // Across the fold the two faces now share their tangent plane.
    const double angle = foldAngle(body, fold, gp_Pnt(0, 5, 0));
    ASSERT_GE(angle, 0) << "two faces beside the fold";
    EXPECT_LT(angle, 1e-3) << "they met at atan(1 / 2) before";

    // A wire edge has no faces to refine.
    const int wire = lineWire(body, gp_Pnt(0, 0, 20), gp_Pnt(5, 0, 20));
    smRfnLpG0ToG1(body, listOf([&](int* n) { return rbShEdge(body, wire, n); })[0]);
    EXPECT_EQ(number(), kErrWrongKind);
}

}  // namespace
namespace {

TEST_F(SheetTest, EitherSideOfAWireFilledOnBothSidesLiftsIntoASolid)
{
    // Filled on both of its sides, a closed wire is a lamina of two faces back to back: lifting either face either
    // way sweeps it, the other face staying; lifting the other face away then grows the solid.
    const struct {
        bool second;   // the face filled second is lifted first
        double z;
    } cases[] = {{true, -1}, {true, 1}, {false, -1}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.second) + " " + std::to_string(c.z));
        const int body = makeBody();
        const int wire = polygonWire(body, rectangle(0, 0, 10, 10));
        // The loop is doubled first, so each $intpol2 has its own operand: the first fills one
        // side of the wire, and after the exchange the second fills the other.
        ASSERT_EQ(run(loop(body, wire) + "$dup $intpol2 $exch $intpol2;"), 0) << code;
        // The two fills number their faces one after the other, so the earlier face is one below
        // the newest; the assertion below guards this.
        const int second = newestFace(body), first = second - 1;
        ASSERT_EQ(rbLStatus(body, first), 1);
        const int lifted = c.second ? second : first, staying = c.second ? first : second;
        const std::string along = "#u{Coord[0,0," + std::to_string(c.z) + "]}";
        ASSERT_EQ(run(loop(body, lifted) + along + " #l{20} $liffa2;"), 0) << code;
        // 100 x 20 in each case, whichever face is lifted and whichever way it goes.
        EXPECT_NEAR(bodyVolume(body), 2000, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        EXPECT_EQ(rbLStatus(body, staying), 1) << "the other side stays";
        // The second lift goes opposite to the first, out of the solid, so 100 x 5 is added; going
        // the same way it would cut into it.
        const std::string away = "#u{Coord[0,0," + std::to_string(-c.z) + "]}";
        ASSERT_EQ(run(loop(body, staying) + away + " #l{5} $liffa2;"), 0) << code;
        EXPECT_NEAR(bodyVolume(body), 2500, 1e-6);
        EXPECT_TRUE(bodyValid(body));
    }
}

}  // namespace
