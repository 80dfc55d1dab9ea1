/*
 * Copies shells in a grid, divides bodies by a plane, by a face set or by each other, and expands
 * shell tree nodes. The division and copy words leave shell lists on the interpreter's stack;
 * capture words defined for these tests end the command text, take those lists and store them in
 * two globals, which the test then checks by volume and bounding box. Each capture replaces what
 * the one before stored, so results must be read before the next text runs.
 */
#include "CustomWordSession.h"
#include "ShellMeasures.h"
#include "ShellTree.h"

#include "KitErrors.h"

#include <cmath>

namespace {

// "$DvTake <shell*+> <shell*+>" keeps the two shell lists a word left on the stack.
std::vector<dbElemId> g_first, g_second;

// A list record holds an array of pointers to element ids. The ids are copied out so that the test
// can read them after the callback has returned.
int TakeShellLists(int, void* args)
{
    const auto* records = static_cast<const ArgRecord*>(args);
    for (auto [record, out] : {std::pair{&records[0], &g_first}, std::pair{&records[1], &g_second}}) {
        out->clear();
        for (int i = 0; i < record->count; ++i)
            out->push_back(*static_cast<const dbElemId*>(static_cast<void**>(record->value)[i]));
    }
    return 0;
}

// "$DvTake1 <shell*+>" keeps one list, "$DvTakeOne <shell>" one shell.
int TakeShellList(int, void* args)
{
    const auto& record = static_cast<const ArgRecord*>(args)[0];
    g_first.clear();
    // One callback serves both templates: type 0x8083 marks a list of pointers, and otherwise the
    // value points straight at a single id.
    if (record.type == 0x8083) {
        for (int i = 0; i < record.count; ++i)
            g_first.push_back(*static_cast<const dbElemId*>(static_cast<void**>(record.value)[i]));
    } else {
        g_first.push_back(*static_cast<const dbElemId*>(record.value));
    }
    return 0;
}

class DivisionWordTest : public CustomWordSession {
protected:
    // The base goes first, because the kit has to be started before words can be defined in it.
    void SetUp() override
    {
        CustomWordSession::SetUp();
        ioDefineCommand("$DvTake <shell*+> <shell*+>", TakeShellLists);
        ioDefineCommand("$DvTake1 <shell*+>", TakeShellList);
        ioDefineCommand("$DvTakeOne <shell>", TakeShellList);
    }

    // The coordinate is the centre of the base, not a corner: a cube of 100 at (0,0,0) spans -50
    // to 50 in x and y and 0 to 100 in z, with a volume of 1e6.
    static std::string Cube(double x, double y, double z, double size = 100)
    {
        const std::string s = "#l{" + std::to_string(size) + "} ";
        return Coord(x, y, z) + " " + s + s + s + "$Block $pop;";
    }

    static void ExpectVolume(int body, int shell, double volume)
    {
        EXPECT_NEAR(ShellVolume(body, shell), volume, volume * 1e-6) << "shell " << shell;
    }

    static std::string Plane(double z) { return "#h{Plane[[0,0," + std::to_string(z) + "],[0,0,1],[1,0,0]]} "; }
};

TEST_F(DivisionWordTest, ArrayCopyListsTheCopiesGridPointByGridPoint)
{
    const int body = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const int source = Shells(body).front();
    // The counts are copies beyond the source in each direction: 2 and 1 make a grid of 3 x 2 x 1
    // places, less the source's own, which gives five. The list runs through x first, then y.
    Do(ShellId(body, source) + " #K{2} #K{1} #K{0} #W{200} #W{300} #W{0} $arCpyShl2 $DvTake1;");
    const double offsets[][2] = {{200, 0}, {400, 0}, {0, 300}, {200, 300}, {400, 300}};
    ASSERT_EQ(g_first.size(), 5u);
    for (std::size_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(g_first[n].kind, 35);
        EXPECT_EQ(g_first[n].body, body);
        EXPECT_EQ(g_first[n].sub, 0);
        const auto box = ShellBox(body, g_first[n].entity);
        EXPECT_NEAR(box[0], offsets[n][0] - 50, 1e-6);
        EXPECT_NEAR(box[1], offsets[n][1] - 50, 1e-6);
        EXPECT_NEAR(box[2], 0, 1e-6);
        ExpectVolume(body, g_first[n].entity, 1e6);
    }

    // Counts of zero are accepted and give an empty list, so the body still has the source and its
    // five copies.
    Do(ShellId(body, source) + " #K{0} #K{0} #K{0} #l{10} #l{10} #l{10} $arCpyShl $DvTake1;");
    EXPECT_TRUE(g_first.empty());
    EXPECT_EQ(Shells(body).size(), 6u);
}

TEST_F(DivisionWordTest, ArrayCopyRefusesNegativeAndOverflowingCounts)
{
    const int body = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const std::string shell = ShellId(body, Shells(body).front());
    // A negative count is refused in any position, and so is a product too large for an int: 65536
    // x 65536 x 2 places is 2^33. In the last entry a single count is already the largest int.
    for (const char* counts : {"#K{-1} #K{0} #K{0}", "#K{0} #K{0} #K{-1}", "#K{65535} #K{65535} #K{1}",
                               "#K{2147483647} #K{0} #K{0}"}) {
        SCOPED_TRACE(counts);
        Fails(shell + " " + counts + " #W{1} #W{1} #W{1} $arCpyShl2;", kErrOutOfRange);
        EXPECT_EQ(Shells(body).size(), 1u) << "nothing copied";
    }
}

TEST_F(DivisionWordTest, PlaneDivisionSortsThePiecesByThePointAndMovesTheNearOnes)
{
    // The plane at z 300 cuts the 600 x 150 x 900 block into 27e6 below and 54e6 above, and the
    // point lies above. In mode 0 the upper piece comes second and moves by 50, so its lowest z is
    // 350. Mode 1 swaps the lists, and the lower piece rises to 50. In the last row the vector is
    // shorter than the tolerance of the check.
    const struct {
        const char* mode;
        const char* vector;
        double firstVolume, secondVolume;
        double secondLow;  // the lowest z of the second list's shell
    } cases[] = {
        {"#m{0}", "#v{Coord[0,0,50]}", 27e6, 54e6, 350},
        {"#m{1}", "#v{Coord[0,0,50]}", 54e6, 27e6, 50},
        {"#m{2}", "#v{Coord[0,0,0]}", 27e6, 54e6, 300},
        {"#m{0}", "#v{Coord[0,0,0.0000001]}", 27e6, 54e6, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.vector);
        // Division changes the body, so each case needs a block of its own.
        const int body = BlockBody();
        Do(BodyId(body) + " " + Plane(300) + Coord(0, 0, 1000) + " " + c.mode + " " + c.vector + " $divbd5 $DvTake;");
        ASSERT_EQ(g_first.size(), 1u);
        ASSERT_EQ(g_second.size(), 1u);
        ExpectVolume(body, g_first[0].entity, c.firstVolume);
        ExpectVolume(body, g_second[0].entity, c.secondVolume);
        EXPECT_NEAR(ShellBox(body, g_second[0].entity)[2], c.secondLow, 1e-6);
    }
}

TEST_F(DivisionWordTest, PlaneDivisionThatMeetsNothingSortsTheShellsAsTheyAre)
{
    const int body = BlockBody();
    // The plane lies above the block, which ends at z 900, and the point is on the block's side.
    // The undivided shell therefore goes into the second list and still gets the move.
    Do(BodyId(body) + " " + Plane(2000) + Coord(0, 0, -1000) + " #m{0} #v{Coord[0,0,10]} $divbd5 $DvTake;");
    EXPECT_TRUE(g_first.empty()) << "nothing lies beyond the plane";
    ASSERT_EQ(g_second.size(), 1u);
    EXPECT_NEAR(ShellBox(body, g_second[0].entity)[2], 10, 1e-6) << "the near shell moved";
}

class FaceSetDivisionTest : public DivisionWordTest {
protected:
    // The top face of a 2000 x 2000 x 10 block from z 290 to 300, in a body of its own; the face-set text.
    std::string CuttingFace()
    {
        // The cutter has its own body, so its shell is not among those divided. Its face reaches
        // 1000 each way from the origin and overlaps the block on all sides.
        const int cutter = BodyOnFrame();
        Do(Coord(0, 0, 290) + " #l{2000} #l{2000} #l{10} $Block $pop;");
        for (const int shell : Shells(cutter))
            for (const int loop : Loops(cutter, shell)) {
                // The upward normal tells the top face from the bottom and the sides, and class 4
                // keeps to outer loops. The text returned turns that loop into a face set on the
                // stack.
                double n[3] = {0, 0, 0};
                rbLNormal(cutter, loop, n);
                if (rbLGCType(cutter, loop) == 4 && n[2] > 0.99)
                    return LoopId(cutter, loop) + " $L2fs ";
            }
        ADD_FAILURE() << "no top face";
        return {};
    }
};

TEST_F(FaceSetDivisionTest, ThePieceAtAPointIsReturnedOrTheWordFails)
{
    const std::string face = CuttingFace();
    const int body = BlockBody();
    // The point at z 100 lies in the piece from 0 to 300, whose volume is 600 x 150 x 300 = 27e6.
    Do(BodyId(body) + " " + face + Coord(0, 0, 100) + " $Divbdp $DvTakeOne;");
    ASSERT_EQ(g_first.size(), 1u);
    EXPECT_EQ(g_first[0].body, body);
    ExpectVolume(body, g_first[0].entity, 27e6);

    const int other = BlockBody();
    // At z 2000 the point is in neither piece, which the word reports as error 3848.
    Fails(BodyId(other) + " " + face + Coord(0, 0, 2000) + " $Divbdp;", 3848);
}

TEST_F(FaceSetDivisionTest, FaceSetDivisionSortsByTheSideOfThePoint)
{
    const std::string face = CuttingFace();
    // The first list takes the side away from the point in mode 0: 27e6 for a point above the
    // face, 54e6 for one below. Mode 2 turns this round, so the third row expects 54e6 for the
    // same point as the first.
    const struct {
        const char* word;
        double point;      // z of the point; above the face is in front of it
        double farVolume;  // the first list's shell
    } cases[] = {
        {"#m{0} #v{Coord[0,0,0]} $divbd6", 1000, 27e6},
        {"#m{0} #v{Coord[0,0,0]} $divbd6", 100, 54e6},
        {"#m{2} #v{Coord[0,0,0]} #m{1} $divbd8", 1000, 54e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.point));
        const int body = BlockBody();
        Do(BodyId(body) + " " + face + Coord(0, 0, c.point) + " " + c.word + " $DvTake;");
        ASSERT_EQ(g_first.size(), 1u);
        ASSERT_EQ(g_second.size(), 1u);
        ExpectVolume(body, g_first[0].entity, c.farVolume);
    }
}

TEST_F(FaceSetDivisionTest, AStrictDivisionReturnsTheKitErrorWhereTheLenientOneSortsAsItIs)
{
    const std::string face = CuttingFace();
    const int body = BodyOnFrame();
    // The cube starts at x 4950, far beyond the face's edge at 1000, so nothing can be divided.
    Do(Cube(5000, 0, 0));
    Fails(BodyId(body) + " " + face + Coord(0, 0, 1000) + " #m{0} #v{Coord[0,0,0]} #m{1} $divbd8;",
          kErrDivideFaceSet);
    // The last #m chooses strict or lenient: 1 gave the error above, 0 passes the whole shell on.
    // The sum is checked because only its presence in one of the lists matters here.
    Do(BodyId(body) + " " + face + Coord(0, 0, 1000) + " #m{0} #v{Coord[0,0,0]} #m{0} $divbd8 $DvTake;");
    EXPECT_EQ(g_first.size() + g_second.size(), 1u);
}

TEST_F(DivisionWordTest, ShellsOfOneBodyDivideEachOtherUntilNothingDivides)
{
    const int body = BodyOnFrame();
    Do(Cube(0, 0, 0));
    Do(BodyId(body) + " $DivShell1 $DvTake1;");
    ASSERT_EQ(g_first.size(), 1u) << "one shell stays as it is";
    ExpectVolume(body, g_first[0].entity, 1e6);

    // The cubes overlap from x 0 to 50, so each is cut into two halves of 5e5. The overlap is kept
    // twice, once from each cube, which makes four shells.
    Do(Cube(50, 0, 0));
    Do(BodyId(body) + " $DivShell1 $DvTake1;");
    ASSERT_EQ(g_first.size(), 4u);
    for (const dbElemId& shell : g_first)
        ExpectVolume(body, shell.entity, 5e5);
}

TEST_F(DivisionWordTest, EveryPieceOfOneBodyDividesAgainstEveryPieceOfTheOther)
{
    const int a = BodyOnFrame();
    Do(Cube(0, 0, 0));
    const int b = BodyOnFrame();
    // The cubes of the second body meet at x 0, the middle of the first body's cube, and split it
    // in two. Its faces at x -50 and 50 in turn halve each of them, which gives four.
    Do(Cube(50, 0, 0));
    Do(Cube(-50, 0, 0));
    Do(BodyId(a) + " " + BodyId(b) + " $DivShell2 $pop $pop;");
    for (const auto& [body, count] : {std::pair{a, 2u}, std::pair{b, 4u}}) {
        const std::vector<int> shells = Shells(body);
        EXPECT_EQ(shells.size(), count) << "body " << body;
        for (const int shell : shells)
            ExpectVolume(body, shell, 5e5);
    }
}

TEST_F(DivisionWordTest, ATreeNodeExpandsOnceWithTheLivingSurfaceAndSolidShellsReversed)
{
    const int body = BodyOnFrame();
    Do(Cube(0, 0, 0));
    Do(Cube(500, 0, 0));
    const std::vector<int> shells = Shells(body);
    // 9999 is no shell of the body and must be skipped without stopping the expansion, so three
    // listed numbers give two children.
    const int listed[] = {shells[0], 9999, shells[1]};
    ShellTreeNode node;
    InitShellTreeNode(node, body, 0);
    EXPECT_EQ(ExpandShellTreeNode(node, body, 3, listed), 1);
    ASSERT_TRUE(node.children);
    ASSERT_EQ(node.children->size(), 2u);
    EXPECT_EQ(node.children->front().shell, shells[1]);
    EXPECT_EQ(node.children->back().shell, shells[0]);
    EXPECT_EQ(ExpandShellTreeNode(node.children->front(), body, 1, listed), 1);
    // The result is 1 when children are made and 0 when the node already has some. Destroying them
    // resets the node to having none.
    EXPECT_EQ(ExpandShellTreeNode(node, body, 1, listed), 0) << "children stay";
    EXPECT_EQ(node.children->size(), 2u);
    DestroyShellTreeChildren(node);
    EXPECT_FALSE(node.children);
    dbErrCode = 0;
}

}  // namespace
