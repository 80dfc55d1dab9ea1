// Booleans of bodies and shells and the shell words the boolean texts use.
#include <cmath>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Solid.hxx>

#include "BodyBoolean.h"
#include "BodyMeasures.h"
#include "KitErrors.h"
#include "KitFixture.h"
#include "Lookup.h"
#include "Model.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

namespace {

// Supplies boxes in model coordinates to the tests that call the kit functions directly. Each box
// gets its own body and frame, so a test can hold the returned numbers and need not assume which
// numbers the model gives out.
class BodyBooleanTest : public KitTest {
protected:
    // A body with a 10 x 10 x 10 box whose bottom centre is at the point.
    int boxAt(double x, double y, double z)
    {
        const double origin[3] = {x, y, z};
        const int body = makeBody(origin);
        // The centre is given in the new body's frame, whose origin is already the wanted point,
        // so zero puts the bottom centre at (x, y, z).
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, 10, 10, 10);
        return body;
    }
};

// With 1000 in each box and 125 shared, the union holds 1000 + 1000 - 125 = 1875, the difference
// 1000 - 125 = 875 and the intersection 125.
TEST_F(BodyBooleanTest, VolumesOfOverlappingBoxes)
{
    // Boxes [-5,5]x[-5,5]x[0,10] and [0,10]x[0,10]x[5,15] share a 5 x 5 x 5 cube.
    const struct {
        kit::BodyOperation op;
        double volume;
    } cases[] = {
        {kit::kBodyUnion, 1875},
        {kit::kBodyDifference, 875},
        {kit::kBodyIntersection, 125},
    };
    // The passes share one model and their bodies pile up in it. That does no harm, since each
    // pass works only on the two numbers boxAt has just returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        const int a = boxAt(0, 0, 0);
        const int b = boxAt(5, 5, 5);
        ASSERT_TRUE(kit::bodyBoolean(a, b, c.op));
        EXPECT_EQ(level(), 0);
        EXPECT_NEAR(bodyVolume(a), c.volume, 1e-6);
        EXPECT_EQ(shellsOf(a).size(), 1u);
        EXPECT_NEAR(bodyVolume(b), 1000, 1e-6) << "the second body is left as it was";
    }
}

TEST_F(BodyBooleanTest, CylinderThroughABlockLeavesTheAnalyticVolume)
{
    const int block = makeBox(600, 150, 900);
    // A 300-radius cylinder across the block's thickness, its axis 100 above the top face.
    const double origin[3] = {0, 100, 1000}, x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
    // The frame's z axis is x cross y = (0, -1, 0), so a cylinder built along it runs across the
    // block's thickness instead of up its height.
    const int tool = makeBody(origin, x, y);
    double base[3] = {0, 0, 0};
    // Starting at y = 100 with length 200, the cylinder ends at y = -100 and so passes right
    // through the block, which is 150 thick. No end cap lies inside the block to change the cut.
    gmGenCyli(base, 300, 200, 4);

    ASSERT_TRUE(kit::bodyBoolean(block, tool, kit::kBodyDifference));
    // The quotient makes the tolerance relative. The expected volume is about 68.6 million, so
    // 1e-6 allows a difference of about 69, where an absolute 1e-6 would ask for more digits than
    // the integration can promise.
    EXPECT_NEAR(bodyVolume(block) / notchedBlockVolume() - 1, 0, 1e-6);
}

TEST_F(BodyBooleanTest, EveryShellOfTheFirstBodyMeetsTheSecond)
{
    // In model coordinates this box spans x from -15 to -5. The one added below is placed in the
    // same frame, 20 further on, and spans 5 to 15, so the two don't touch and stay separate
    // shells.
    const int a = boxAt(-10, 0, 0);
    double centre[3] = {20, 0, 0};
    gmGenBlock(centre, 10, 10, 10);  // a second box in a's frame, at x in [15, 25]
    ASSERT_EQ(shellsOf(a).size(), 2u);
    const int b = makeBody();
    double slab[3] = {0, 0, 8};
    gmGenBlock(slab, 100, 100, 4);  // z in [8, 12] cuts the top 2 off both boxes

    ASSERT_TRUE(kit::bodyBoolean(a, b, kit::kBodyDifference));
    EXPECT_EQ(shellsOf(a).size(), 2u);
    // Each box keeps its lower 8 of 10 in height: 10 x 10 x 8 = 800. If only the first shell were
    // cut, the sum would be 1800.
    EXPECT_NEAR(bodyVolume(a), 2 * 800, 1e-6);
}

TEST_F(BodyBooleanTest, UnionWithAnEmptyBodyKeepsTheOtherSide)
{
    // This body has a frame but no shells, so the union has to bring b's shell into a body that
    // starts with none.
    const int a = makeBody();
    const int b = boxAt(0, 0, 0);
    ASSERT_TRUE(kit::bodyBoolean(a, b, kit::kBodyUnion));
    EXPECT_NEAR(bodyVolume(a), 1000, 1e-6);
    // b still has its box here because the union above leaves its second operand alone. Meeting an
    // empty body then takes everything away, and that counts as success, not as an error.
    ASSERT_TRUE(kit::bodyBoolean(b, makeBody(), kit::kBodyIntersection));
    EXPECT_TRUE(shellsOf(b).empty());
}

TEST_F(BodyBooleanTest, RefusedOperandsRaiseAndChangeNothing)
{
    const int a = boxAt(0, 0, 0);
    const int b = boxAt(5, 5, 5);
    // The shell is turned before the revision is read, so that the comparison at the end covers
    // the refused booleans alone.
    prNegate(b, shellsOf(b)[0]);
    const std::uint64_t revision = kit::currentModel()->content.revision;
    const struct {
        int a, b, error;
    } cases[] = {
        {a, a, 3498},  // the same body
        {a, 99, 2003}, // no such body
        {a, b, 2005},  // a negated shell
    };
    for (const auto& c : cases) {
        // The error code outlives a call, so it is cleared for each case. Otherwise an error left
        // by the case before could pass for this one's.
        dbErrCode = 0;
        EXPECT_FALSE(kit::bodyBoolean(c.a, c.b, kit::kBodyUnion));
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), c.error);
    }
    EXPECT_EQ(kit::currentModel()->content.revision, revision);
}

// The box [0,10]x[0,10]x[5,15] with its faces turned inwards: the solid of everything outside it.
TopoDS_Shape insideOutBox()
{
    // The same region as boxAt(5, 5, 5) gives, so swapping it in changes only which side of the
    // faces counts as inside.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 5), 10, 10, 10).Solid();
    BRep_Builder builder;
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    // Reversing the shell as it is added flips the sense of all its faces at once and leaves their
    // geometry as it is.
    for (TopExp_Explorer shell(box, TopAbs_SHELL); shell.More(); shell.Next())
        builder.Add(solid, shell.Current().Reversed());
    return solid;
}

TEST_F(BodyBooleanTest, OnlySolidsMadeFacingOutwardsGoUncheckedForBeingInsideOut)
{
    // Body b's box as the primitive made it, or swapped for the inside-out box by changing the shell's shape in
    // place, as a transfer does. The swapped box no longer counts as made outwards, so the boolean still finds it
    // inside out and the cut leaves what the boxes share.
    const struct {
        const char* name;
        bool swapped;
        bool shellBoolean;
        double volume;
    } cases[] = {
        {"as made, body boolean", false, false, 875},
        {"as made, shell boolean", false, true, 875},
        {"swapped, body boolean", true, false, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int a = boxAt(0, 0, 0);
        const int b = boxAt(5, 5, 5);
        if (c.swapped)
            kit::editBodyRecords(*kit::currentModel(), b).shells.editAll([](kit::Shell& shell) {
                shell.shape = insideOutBox();
            });
        // The mark must go when the shape is replaced. If it stayed, the boolean would skip its
        // check and take the swapped box for an ordinary one.
        EXPECT_EQ(kit::liveBody(b)->shells[0].knownOutward(), !c.swapped);

        if (c.shellBoolean) {
            int* shells = nullptr;
            int count = 0;
            // Here the operands are single shells, and the list of resulting shells is handed to
            // the caller, who must release it with db_Free.
            nsShellBoolean(a, shellsOf(a).at(0), b, shellsOf(b).at(0), kit::kBodyDifference, 1, &shells, &count);
            db_Free(shells);
        } else {
            ASSERT_TRUE(kit::bodyBoolean(a, b, kit::kBodyDifference));
        }
        EXPECT_EQ(level(), 0);
        // Taking away everything outside b's box leaves the part of a inside it, 5 x 5 x 5 = 125,
        // where the box as made leaves 1000 - 125 = 875.
        EXPECT_NEAR(bodyVolume(a), c.volume, 1e-6);
        const kit::Body& result = *kit::liveBody(a);
        ASSERT_EQ(result.shells.size(), 1u);
        EXPECT_EQ(result.shells[0].knownOutward(), !c.swapped) << "a cut of outward solids faces outwards";
    }
}

// ---- Through command text -------------------------------------------------------------------------------------------

class BooleanTextTest : public WordTextTest {
protected:
    // Two 10 x 10 x 10 boxes on their own frames: [-5,5]x[-5,5]x[0,10] in body 1, [0,10]x[0,10]x[5,15] in body 2.
    void twoBoxes()
    {
        // The command texts name the bodies as BID[1] and BID[2], so the numbers are asserted
        // here. The helper therefore needs an empty model: a test that calls it again must first
        // restart the kit with coTerm and coInit.
        ASSERT_EQ(bodyOnFrame(), 1);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
        ASSERT_EQ(bodyOnFrame("#h{Plane[[5,5,5],[0,0,1],[1,0,0]]}"), 2);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
    }

    // The first shell of the body. A body without shells makes at() throw, so this must be called
    // while the body still holds one.
    int shellOf(int body) { return shellsOf(body).at(0); }
    std::string shellText(int body)
    {
        // Shell 1 of body 2, for example, becomes #S{SH[2,1]}. The number is looked up when the
        // text is built, so build the text before a command moves or replaces the shell.
        return "#S{SH[" + std::to_string(body) + "," + std::to_string(shellOf(body)) + "]}";
    }
};

TEST_F(BooleanTextTest, CylinderThroughABlockThenUndo)
{
    ASSERT_EQ(bodyOnFrame(), 1);
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{600} #l{150} #l{900} $Block $pop;"), 0) << code;
    // The plane's second triple is its normal, (0, -1, 0), so this is the frame of the direct
    // cylinder test above, and the same analytic volume applies.
    ASSERT_EQ(bodyOnFrame("#h{Plane[[0,100,1000],[0,-1,0],[1,0,0]]}"), 2);
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{300} #l{200} #j{4} $Cylind $pop;"), 0) << code;
    const std::vector<int> blockShells = shellsOf(1);
    const int blockLoops = rbBLoopNumber(1);
    double blockBox[6];
    raBBoundBox(1, blockBox);
    // Everything undo must restore is recorded before the cut: shell numbers, loop count, bounding
    // box and the current history node.
    void* before = trGetCurrentNode();

    ASSERT_EQ(run("#B{BID[1]} #B{BID[2]} $differ2 $pop;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1) / notchedBlockVolume() - 1, 0, 1e-6);
    EXPECT_EQ(shellsOf(1).size(), 1u);
    EXPECT_EQ(rbBInStatus(2), 0) << "the tool body is used up";
    // The new node's parent is the old one, so the whole text made a single step and one undo
    // takes it back.
    EXPECT_EQ(trGetParentNode(trGetCurrentNode()), before);

    ASSERT_EQ(run("$undo;"), 0) << code;
    EXPECT_EQ(trGetCurrentNode(), before);
    // Compared exactly, not within a tolerance: undo must bring back the earlier shape itself, and
    // a rebuilt one could differ in the last digits.
    EXPECT_EQ(bodyVolume(1), 600.0 * 150 * 900);
    EXPECT_EQ(shellsOf(1), blockShells);
    EXPECT_EQ(rbBLoopNumber(1), blockLoops);
    double box[6];
    raBBoundBox(1, box);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(box[i], blockBox[i]);
    EXPECT_EQ(rbBInStatus(2), 1);
}

TEST_F(BooleanTextTest, BodyOperationTexts)
{
    // The first three texts keep a spare copy of the first body below the operands. The stack goes
    // B1 B2, then B1 B2 B1 after $index, then B1 B1 B2 after $exch; the operation takes the upper
    // two, and the two $pop words drop its result and the spare.
    const struct {
        const char* text;
        double first;
        bool secondStays;
    } cases[] = {
        {"#B{BID[1]} #B{BID[2]} #K{1} $index $exch $union2 $pop $pop;", 1875, false},
        {"#B{BID[1]} #B{BID[2]} #K{1} $index $exch $differ2 $pop $pop;", 875, false},
        {"#B{BID[1]} #B{BID[2]} #K{1} $index $exch $inter2 $pop $pop;", 125, false},
        {"#B{BID[1]} #B{BID[2]} $differ1 $pop;", 875, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        twoBoxes();
        ASSERT_EQ(run(c.text), 0) << code;
        EXPECT_NEAR(bodyVolume(1), c.first, 1e-6);
        EXPECT_EQ(rbBInStatus(2), c.secondStays ? 1 : 0);
        if (c.secondStays) {
            EXPECT_NEAR(bodyVolume(2), 1000, 1e-6);
        }
        // Restarting empties the model, so that the next pass of twoBoxes gets body numbers 1 and
        // 2 again.
        coTerm();
        coInit(1);
    }
}

TEST_F(BooleanTextTest, ShellOperationTexts)
{
    // As the boolean command sends them, with the first body current: the tool shell is copied in first.
    twoBoxes();
    // Frame 2 belongs to body 1, so selecting it makes body 1 current, and $cpyshl puts its copies
    // there.
    ASSERT_EQ(run("#F{FID[2]} $selfrm $pop;"), 0) << code;
    // $cpyshl takes the second shell and the vector and leaves the copy in their place, so
    // $differ4 finds the first shell and the copy on the stack.
    ASSERT_EQ(run(shellText(1) + " " + shellText(2) + " #v{Coord[0,0,0]} $cpyshl $differ4;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 875, 1e-6);
    EXPECT_NEAR(bodyVolume(2), 1000, 1e-6) << "the tool's copy is used up, the tool stays";

    coTerm();
    coInit(1);
    twoBoxes();
    ASSERT_EQ(run("#F{FID[2]} $selfrm $pop;"), 0) << code;
    // Both operands are copies this time, so the operation uses those up and the original box
    // stays in body 1 beside the result.
    ASSERT_EQ(run(shellText(1) + " #v{Coord[0,0,0]} $cpyshl " + shellText(2) +
                  " #v{Coord[0,0,0]} $cpyshl $inter4 $count;"),
              0)
        << code;
    EXPECT_NEAR(bodyVolume(1), 1000 + 125, 1e-6) << "the original and the common part";
    EXPECT_EQ(shellsOf(1).size(), 2u);
    EXPECT_NEAR(bodyVolume(2), 1000, 1e-6);
}

TEST_F(BooleanTextTest, ShellBooleanResultsArePushed)
{
    twoBoxes();
    // The text has no closing semicolon, so its results are still on the stack to be looked at.
    // $unlist spreads the result list into its items with their count on top: here one shell, then
    // 1.
    ASSERT_EQ(run(shellText(1) + " " + shellText(2) + " $inter3 $unlist"), 0) << code;
    kit::lang::Interpreter& in = kit::lang::interpreter();
    ASSERT_EQ(in.stack().size(), 2u);
    EXPECT_EQ(in.stack()[1].value.integer, 1);
    const kit::lang::Value& shell = in.stack()[0].value;
    EXPECT_EQ(shell.kind, kit::lang::Kind::Shell);
    EXPECT_EQ(shell.element.body, 1);
    EXPECT_EQ(shellsOf(1), std::vector<int>{shell.element.entity});
    EXPECT_TRUE(shellsOf(2).empty()) << "the second shell leaves its body";
    EXPECT_NEAR(bodyVolume(1), 125, 1e-6);
    run(";");
}

TEST_F(BooleanTextTest, ShellWords)
{
    twoBoxes();
    rbSetMcMode(1);  // boxes read in model coordinates
    // Body 2's frame is current, so body 2 is the current body.
    ASSERT_EQ(run(shellText(1) + " #v{Coord[100,0,0]} $cpyshl $pop;"), 0) << code;
    ASSERT_EQ(shellsOf(2).size(), 2u);
    double box[6];
    raBBoundBox(2, box);
    // The box array holds the three minima and then the three maxima, so box[3] is the greatest x:
    // 5 + 100 = 105, well beyond body 2's own 10.
    EXPECT_NEAR(box[3], 105, 1e-6) << "the copy lies 100 along x";
    EXPECT_EQ(shellsOf(1).size(), 1u);

    ASSERT_EQ(run(shellText(1) + " #v{Coord[0,0,50]} $cmbshl $pop;"), 0) << code;
    EXPECT_TRUE(shellsOf(1).empty()) << "the shell left its body";
    EXPECT_EQ(rbBInStatus(1), 1) << "the body stays";
    ASSERT_EQ(shellsOf(2).size(), 3u);
    raBBoundBox(2, box);
    // The first body's box reached z = 10 and is raised by 50, which puts its top at 60.
    EXPECT_NEAR(box[5], 60, 1e-6);

    const std::vector<int> inTwo = shellsOf(2);
    // The first shell is body 2's own box, with y from 0 to 10. Moved by -30 it spans -30 to -20
    // and sets the body's least y.
    ASSERT_EQ(run("#S{SH[2," + std::to_string(inTwo[0]) + "]} #v{Coord[0,-30,0]} $mvshl $pop;"), 0) << code;
    raBBoundBox(2, box);
    EXPECT_NEAR(box[1], -30, 1e-6);
    EXPECT_EQ(shellsOf(2), inTwo) << "a moved shell keeps its number";

    // A quarter turn about the z axis through (100, 0, 0) takes y in [-30, -20] to x in [120, 130].
    ASSERT_EQ(run("#S{SH[2," + std::to_string(inTwo[0]) + "]} #d{Line[[100,0,0],[100,0,1]]} #a{90} #m{0} $rotshl;"),
              0)
        << code;
    raBBoundBox(2, box);
    // 130 can only come from the turned shell, as the copy made earlier reaches no further than x
    // = 105.
    EXPECT_NEAR(box[3], 130, 1e-6);
    EXPECT_EQ(shellsOf(2), inTwo) << "a turned shell keeps its number";

    ASSERT_EQ(run("[ #S{SH[2," + std::to_string(inTwo[0]) + "]} ] #m{1} $delshl;"), 0) << code;
    EXPECT_EQ(shellsOf(2), std::vector<int>{inTwo[0]}) << "mode 1 keeps only the listed shells";
    // $list with a count of 1 gathers the shell into a list, the other way to write the bracketed
    // form used just before.
    ASSERT_EQ(run("#S{SH[2," + std::to_string(inTwo[0]) + "]} #K{1} $list #m{0} $delshl;"), 0) << code;
    EXPECT_TRUE(shellsOf(2).empty());
    EXPECT_EQ(rbBInStatus(2), 1) << "an emptied body stays";
}

TEST_F(BooleanTextTest, CombineWithoutVectorMovesIntoTheCurrentBody)
{
    twoBoxes();
    const int shell = shellOf(1);
    ASSERT_EQ(run(shellText(1) + " $CMBSHL;"), 0) << code;
    EXPECT_TRUE(shellsOf(1).empty());
    EXPECT_EQ(shellsOf(2).size(), 2u);
    // The boxes overlap, yet the sum is 2000 and not 1875: combining only gathers the shells in
    // one body and doesn't fuse them.
    EXPECT_NEAR(bodyVolume(2), 2000, 1e-6);
    EXPECT_NE(shell, 0);
}

TEST_F(BooleanTextTest, FailuresLeaveTheModelAsItWas)
{
    twoBoxes();
    void* node = trGetCurrentNode();
    const std::uint64_t revision = kit::currentModel()->content.revision;
    const struct {
        std::string text;
        int status, code;
    } cases[] = {
        {"#B{BID[1]} #B{BID[1]} $union2;", 2, 3498},
        {shellText(1) + " " + shellText(1) + " $differ4;", 2, 3498},
        {"#B{BID[1]} #B{BID[7]} $differ2;", 3, -4},
        {"#B{BID[1]} $union2;", 3, -4},
        {"[ " + shellText(1) + " ] #m{2} $delshl;", 3, -4},
        {"#B{BID[1]} #B{BID[2]} $differ2 #B{BID[1]} #B{BID[1]} $union2;", 2, 3498},
    };
    // The model is not rebuilt between cases, so each one also depends on the case before having
    // left both bodies untouched. In the last case the first operation succeeds before the second
    // fails, and the whole text must still be taken back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(run(c.text), c.status);
        // Status 2 carries a kit error, whose number sits in the twelve bits above the lowest ten
        // of the code. With status 3 the code is the plain number, such as -4.
        EXPECT_EQ(c.status == 2 ? (code >> 10) & 0xFFF : code, c.code);
        run(";!");
        EXPECT_EQ(kit::currentModel()->content.revision, revision);
        EXPECT_EQ(trGetCurrentNode(), node);
    }
    EXPECT_NEAR(bodyVolume(1), 1000, 1e-6);
    EXPECT_NEAR(bodyVolume(2), 1000, 1e-6);
}

// A 40 cube [-20,20]x[-20,20]x[0,40] in body 1 and, in body 2, a 100 x 70 sheet in the plane x = 5 crossing it
// (or, in the plane z = 20, reaching into it from x = 0 on) meet in a 40 x 40 square.
class SolidAndSheetTest : public BooleanTextTest {
protected:
    void cubeAndSheet(bool through = true)
    {
        ASSERT_EQ(bodyOnFrame(), 1);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{40} #l{40} #l{40} $Block $pop;"), 0) << code;
        ASSERT_EQ(bodyOnFrame(), 2);
        // Both sheets measure 100 x 70. The first overshoots the cube on all sides; the second has
        // its edge at x = 0, inside the cube, so it cuts in without reaching the far side.
        const std::string corners = through ? "#c{Coord[5,-50,-10]} #c{Coord[5,50,-10]} #c{Coord[5,50,60]} "
                                              "#c{Coord[5,-50,60]}"
                                            : "#c{Coord[0,-50,20]} #c{Coord[70,-50,20]} #c{Coord[70,50,20]} "
                                              "#c{Coord[0,50,20]}";
        ASSERT_EQ(run("[ " + corners + " ] #m{1} $polyln $E2S2 #m{0} $laminaX;"), 0) << code;
        // Type 2 is a sheet and type 3 a solid. The tests below depend on this difference, so it
        // is checked before any boolean runs.
        ASSERT_EQ(rbShType(2, shellOf(2)), 2);
    }

    // Volume of a solid, area of a sheet.
    static double measure(int body, int shell)
    {
        if (rbShType(body, shell) == 3) {
            double result[4] = {};
            raShVolume(body, shell, 5, nullptr, result);
            return result[0];
        }
        double area = 0;
        for (int loop : loopsOf(body, shell)) {
            double a = 0;
            // Only loops of type 4 are measured. For the others the area stays 0, so they add
            // nothing to the sum.
            if (rbLGCType(body, loop) == 4)
                raLSfarea(body, loop, 5, &a);
            area += a;
        }
        return area;
    }
};

TEST_F(SolidAndSheetTest, ASheetHasNoInsideSoItDividesOrIsTrimmedByTheSolid)
{
    // Results in body 1 or 2 (the first operand's), in order: solids by volume, sheets by area.
    const struct {
        int op;
        bool solidFirst;
        // The cube holds 40 x 40 x 40 = 64000. The sheet has 7000, of which 40 x 40 = 1600 lies in
        // the cube and 5400 around it. Cut at x = 5, the cube falls into 25 x 1600 = 40000 and 15
        // x 1600 = 24000.
        std::vector<double> results;
    } cases[] = {
        {1, true, {64000, 5400}},   // the solid and the sheet around it
        {1, false, {5400, 64000}},
        {2, true, {40000, 24000}},  // the cube divided
        {2, false, {5400}},         // the sheet around the cube
        {3, true, {1600}},          // the square inside
        {3, false, {1600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.op) + (c.solidFirst ? " solid first" : " sheet first"));
        cubeAndSheet();
        const int a = c.solidFirst ? 1 : 2, b = c.solidFirst ? 2 : 1;
        int* shells = nullptr;
        int count = 0;
        dbErrCode = 0;
        nsShellBoolean(a, shellOf(a), b, shellOf(b), c.op, 1, &shells, &count);
        ASSERT_EQ(dbErrCode, 0);
        const std::vector<int> made = takeList(shells, count);
        ASSERT_EQ(made.size(), c.results.size());
        // The results are matched by position, so their order counts too: a union lists the first
        // operand's part first, and a divided cube its larger piece.
        for (size_t i = 0; i < made.size(); ++i)
            EXPECT_NEAR(measure(a, made[i]), c.results[i], 1e-6) << i;
        EXPECT_EQ(shellsOf(a), made) << "the results replace both operands";
        EXPECT_TRUE(shellsOf(b).empty());
        coTerm();
        coInit(1);
    }
}

TEST_F(SolidAndSheetTest, ASheetThatDoesNotDivideTheSolidLeavesItWhole)
{
    cubeAndSheet(false);
    int* shells = nullptr;
    int count = 0;
    nsShellBoolean(1, shellOf(1), 2, shellOf(2), 2, 1, &shells, &count);
    ASSERT_EQ(dbErrCode, 0);
    const std::vector<int> made = takeList(shells, count);
    ASSERT_EQ(made.size(), 1u);
    // The sheet covers only x from 0 to 20 of the cube, so the two sides stay joined through x
    // below 0 and the full 64000 must come back as one solid.
    EXPECT_NEAR(measure(1, made[0]), 64000, 1e-6);
    EXPECT_EQ(rbShType(1, made[0]), 3);

    // An inside-out solid has no meaning beside a sheet.
    coTerm();
    coInit(1);
    cubeAndSheet();
    prNegate(1, shellOf(1));
    // Even a union is refused here, and the sheet must still be in its own body afterwards,
    // although a successful call would have moved it out.
    nsShellBoolean(1, shellOf(1), 2, shellOf(2), 1, 1, &shells, &count);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kErrWrongKind);
    EXPECT_EQ(shellsOf(2).size(), 1u);
    // The expected error is cleared so that it doesn't stay set after this test.
    dbErrCode = 0;
}

}  // namespace
