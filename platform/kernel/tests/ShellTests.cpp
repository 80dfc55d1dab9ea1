// Shells as wholes: open sheets and wires with their loops without surface, negation, copies and moves.
#include <set>
#include <vector>

#include "KitFixture.h"

namespace {

// Exercises shells as wholes through calls that name bodies, loops, edges and shells by number. A
// test builds its solids, clears the access marks where it wants to see what one operation
// touched, runs that operation, and reads the topology back by number. Failures are not returned
// but show in dbErrCode, so it is compared with 0 after the calls under test. Lists handed out by
// the calls belong to the caller and go back through db_Free. topFace picks the live face whose
// centre lies above z = 9.9 and gives 0 when there is none.
int topFace(int body)
{
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
        if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4)
            continue;
        double c[3];
        raLCenter(body, loop, c);
        if (c[2] > 9.9)
            return loop;
    }
    return 0;
}

// Each (edge, vertex) pair enters its edge where the previous edge was left.
void expectChained(int body, const std::vector<int>& pairs, const char* what)
{
    const size_t count = pairs.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        int v1 = 0, v2 = 0;
        rbEVertex(body, pairs[2 * i], &v1, &v2);
        // The vertex of a pair is the end where the edge is entered, so the other end is the exit.
        const int exit = pairs[2 * i + 1] == v1 ? v2 : v1;
        // Index 2i + 3 is the entry vertex of the next pair, and the modulo closes the ring: with
        // 8 entries the last step, i = 3, reads 9 % 8 = 1, the entry of the first pair.
        EXPECT_EQ(exit, pairs[(2 * i + 3) % pairs.size()]) << what << " step " << i;
    }
}

class ShellTest : public KitTest {};

}  // namespace

TEST_F(ShellTest, AnOpenSheetHasALoopWithoutSurfaceAlongItsFreeEdges)
{
    const int body = makeBox();
    const int top = topFace(body);
    // Cleared after building, so that the access values read below come from moDelBody alone: 2
    // for the removed loop, 1 for the new one.
    rbClrAccess(0, 0, 0);
    moDelBody(body, top);
    ASSERT_EQ(dbErrCode, 0);

    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 2);
    EXPECT_EQ(rbLStatus(body, top), 0);
    EXPECT_EQ(rbLAccess(body, top), 2);
    // The removed top still counts, because its number is not reused: six box faces plus the new
    // boundary loop make 7.
    ASSERT_EQ(rbBLoopNumber(body), 7);
    const int free = 7;
    EXPECT_EQ(rbLAccess(body, free), 1);
    EXPECT_EQ(rbLGCType(body, free), 2);
    EXPECT_EQ(rbLNGType(body, free), 1);
    EXPECT_EQ(rbLShape(body, free), 1);
    // listOf gets 2 for the ints in a pair, so the list is flat. The four free edges around the
    // missing top give 4 x 2 = 8 entries.
    const std::vector<int> pairs = listOf([&](int* n) { return rbLEdgeVertex(body, free, n); }, 2);
    ASSERT_EQ(pairs.size(), 8u);
    expectChained(body, pairs, "free boundary");

    // A free edge has its face on one side and the loop without surface on the other, the face first when it
    // runs the edge forward; the two sides run the edge in opposite directions.
    for (size_t i = 0; i < pairs.size(); i += 2) {
        int l1 = 0, l2 = 0;
        rbELoop(body, pairs[i], &l1, &l2);
        EXPECT_TRUE((l1 == free) != (l2 == free)) << "edge " << pairs[i];
        int v1 = 0, v2 = 0;
        rbEVertex(body, pairs[i], &v1, &v2);
        EXPECT_EQ(pairs[i + 1] == v1, l1 == free) << "edge " << pairs[i];
    }
    // Having no surface is a plain answer of 0 here, not an error, which is why dbErrCode is
    // checked once more afterwards.
    SurfSet none{};
    EXPECT_EQ(raLSurfSet(body, free, &none), 0);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(ShellTest, AWireCopyOfAnEdgeRunsAlongAndBack)
{
    const int body = makeBox();
    rbClrAccess(0, 0, 0);
    double v[3] = {0, 0, -10};
    // Edge 1 stays where it is and a shifted copy is added as a wire: 12 + 1 edges and 8 + 2
    // vertices.
    gmMoveEdge(body, 1, v, 0);
    ASSERT_EQ(dbErrCode, 0);

    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 2u);
    const int wire = shells[1];
    // Shells are numbered by their loops, so the wire takes the next number after the six faces.
    EXPECT_EQ(wire, 7);
    EXPECT_EQ(rbBEdgeNumber(body), 13);
    EXPECT_EQ(rbBVertexNumber(body), 10);
    // A wire lying in the frame's plane has type 0, any other type 1. Asking rbEIs2D keeps the
    // test independent of which box edge carries number 1.
    EXPECT_EQ(rbShType(body, wire), rbEIs2D(body, 13) ? 0 : 1);
    EXPECT_EQ(rbLGCType(body, wire), 2);
    EXPECT_EQ(rbLShape(body, wire), 0);
    const std::vector<int> pairs = listOf([&](int* n) { return rbLEdgeVertex(body, wire, n); }, 2);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0], 13);
    EXPECT_EQ(pairs[2], 13);
    // The one edge is entered from one end and then from the other, so the two entry vertices must
    // differ.
    EXPECT_NE(pairs[1], pairs[3]);
    int l1 = 0, l2 = 0;
    rbELoop(body, 13, &l1, &l2);
    EXPECT_EQ(l1, wire);
    EXPECT_EQ(l2, wire);
    EXPECT_EQ(rbVEdgeNum(body, pairs[1]), 1);
    // The box's own edges must be left unmarked, which shows that the operation made a copy.
    for (int edge = 1; edge <= 12; ++edge)
        EXPECT_EQ(rbEAccess(body, edge), 0);
}

// A box standing on the plane of the current frame: its bottom edges and corners lie in the plane, no other edge
// or vertex does, the upright edges touching it at one end included.
TEST_F(ShellTest, OnlyTheBottomOfABoxLiesInTheFramesPlane)
{
    const int body = makeBox(10, 20, 30);
    std::vector<int> flatEdges, flatVertices;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        if (rbEIs2D(body, edge))
            flatEdges.push_back(edge);
    for (int vertex = 1; vertex <= rbBVertexNumber(body); ++vertex)
        if (rbVIs2D(body, vertex))
            flatVertices.push_back(vertex);
    EXPECT_EQ(dbErrCode, 0);
    ASSERT_EQ(flatEdges.size(), 4u);
    ASSERT_EQ(flatVertices.size(), 4u);
    for (int edge : flatEdges) {
        double box[6];
        raEBoundBox(body, edge, box);
        // Entries 2 and 5 are the lowest and highest z, so both being 0 puts the whole edge in the
        // plane, not just one end.
        EXPECT_NEAR(box[2], 0, 1e-9) << "edge " << edge;
        EXPECT_NEAR(box[5], 0, 1e-9) << "edge " << edge;
    }
}

TEST_F(ShellTest, NegatedSecondOperandIntersectedGivesTheDifference)
{
    // A minus B directly, and (not B) and A in B's body, must give the same solid.
    struct Result {
        std::vector<double> box;
        int faces = 0;
        int holes = 0;
    };
    // Each run builds its own operands, so the second never works on what the first left behind.
    auto run = [&](bool swapped) {
        const int a = makeBox();
        const int b = makeBody();
        // The cylinder runs from z = -5 to 15 and so passes through both the bottom and the top of
        // the box.
        double base[3] = {0, 0, -5};
        gmGenCyli(base, 2, 20, 1);
        const int shellA = shellsOf(a).front();
        const int shellB = shellsOf(b).front();
        int* list = nullptr;
        int count = 0;
        if (!swapped) {
            nsShellBoolean(a, shellA, b, shellB, 2, 1, &list, &count);
        } else {
            prNegate(b, shellB);
            EXPECT_EQ(gmIsShNegate(b, shellB), 1);
            // Operation 3 intersects where 2 subtracts. The negated cylinder is now the first
            // operand, and the result is read from the first operand's body, b.
            nsShellBoolean(b, shellB, a, shellA, 3, 1, &list, &count);
        }
        EXPECT_EQ(count, 1);
        db_Free(list);
        const int owner = swapped ? b : a;
        Result r;
        r.box.resize(6);
        raBBoundBox(owner, r.box.data());
        for (int loop = 1; loop <= rbBLoopNumber(owner); ++loop) {
            // Numbers of removed loops stay in the range up to rbBLoopNumber and must be skipped.
            if (rbLStatus(owner, loop) != 1)
                continue;
            r.faces += rbLGCType(owner, loop) == 4;
            // Type 1 is a hole in a face. The drilled box has one in its top and one in its
            // bottom, hence 2 below.
            r.holes += rbLGCType(owner, loop) == 1;
        }
        EXPECT_EQ(gmIsShNegate(owner, shellsOf(owner).front()), 0);
        return r;
    };
    const Result direct = run(false);
    const Result swapped = run(true);
    ASSERT_EQ(dbErrCode, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(swapped.box[i], direct.box[i], 1e-6) << i;
    EXPECT_EQ(swapped.faces, direct.faces);
    EXPECT_EQ(swapped.holes, 2);
    EXPECT_EQ(direct.holes, 2);
}

TEST_F(ShellTest, DuplicateCopiesAttributesAndReportsEachLoop)
{
    // Static, because only a lambda without captures converts to the plain function pointer that
    // atFuncSet needs.
    static std::vector<std::vector<int>> reported;
    reported.clear();
    auto copied = [](int sb, int sl, int slevel, int tb, int tl, int tlevel) -> int {
        reported.push_back({sb, sl, slevel, tb, tl, tlevel});
        return 0;
    };
    atFuncSet(nullptr, nullptr, nullptr, nullptr, reinterpret_cast<void*>(+copied), nullptr, nullptr, nullptr,
              nullptr, nullptr);
    const int body = makeBox();
    int shell = shellsOf(body).front();
    // Length 6 covers the five letters of "stone" and the closing zero. Only loop 3 is given the
    // attribute.
    atSet(body, 3, 3, "SHNAME", 6, "stone");
    const int target = makeBody();
    int copy = 0;
    prDuplicate(body, target, &shell, &copy);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(shellsOf(target), (std::vector<int>{copy}));
    EXPECT_EQ(rbBLoopNumber(target), 6);
    ASSERT_EQ(reported.size(), 6u);
    std::set<int> sources;
    for (const std::vector<int>& r : reported) {
        EXPECT_EQ(r[0], body);
        EXPECT_EQ(r[2], 3);
        EXPECT_EQ(r[3], target);
        sources.insert(r[1]);
        char name[8] = {};
        const bool named = atGet(target, r[4], 3, "SHNAME", sizeof name, name) > 0;
        // Five of the six lookups find nothing; whatever code a miss leaves must not carry over.
        dbErrCode = 0;
        EXPECT_EQ(named, r[1] == 3) << "the copy of loop " << r[1];
    }
    // Six reports from six different source loops mean that each loop was reported exactly once.
    EXPECT_EQ(sources.size(), 6u);
    EXPECT_EQ(shellsOf(body).size(), 1u) << "the original stays";
    atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(ShellTest, CopiesGoToTheCurrentBodyAndMovesKeepNumbers)
{
    const int body = makeBox();
    const int shell = shellsOf(body).front();
    // Made after the box, this is the current body, and gmCopyBody takes its target from there.
    const int target = makeBody();
    double offset[3] = {20, 0, 0};
    int* record = gmCopyBody(body, shell, offset);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record[0], target);
    EXPECT_EQ(shellsOf(target), (std::vector<int>{record[1]}));
    db_Free(record);
    double box[6];
    raBBoundBox(target, box);
    // The box starts at x = -5, and the offset of 20 brings that to 15.
    EXPECT_NEAR(box[0], 15, 1e-7);

    rbClrAccess(0, 0, 0);
    double v[3] = {0, 0, 5};
    prMove(body, shell, v);
    EXPECT_EQ(rbBLoopNumber(body), 6);
    for (int loop = 1; loop <= 6; ++loop)
        EXPECT_EQ(rbLAccess(body, loop), 4) << "moved faces keep their numbers";
    raBBoundBox(body, box);
    EXPECT_NEAR(box[2], 5, 1e-7);

    int moved = 0;
    int element = 0;
    prAdd(body, target, &moved, &element);
    EXPECT_EQ(shellsOf(target).size(), 0u);
    EXPECT_EQ(shellsOf(body).size(), 2u);
    // The shell taken over from target is renumbered behind the six loops already in body.
    EXPECT_EQ(moved, 7);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(ShellTest, CopyingAWholeBodyReportsTheBodyCopy)
{
    static std::vector<std::vector<int>> reported;
    reported.clear();
    auto copied = [](int op, int sb, int ss, int slevel, int tb, int ts, int tlevel) -> int {
        reported.push_back({op, sb, ss, slevel, tb, ts, tlevel});
        return 0;
    };
    atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, reinterpret_cast<void*>(+copied),
              nullptr);
    const int body = makeBox();
    const int target = makeBody();
    double offset[3] = {20, 0, 0};
    db_Free(gmCopyBody(body, shellsOf(body).front(), offset));
    EXPECT_TRUE(reported.empty()) << "a shell copy is no body copy";
    // Shell 0 stands for the whole body, and the report then carries 0 for both shells.
    db_Free(gmCopyBody(body, 0, offset));
    EXPECT_EQ(reported, (std::vector<std::vector<int>>{{3074, body, 0, 2, target, 0, 2}}));
    // The callback would otherwise stay registered for later tests.
    atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(ShellTest, BooleanReportsProgress)
{
    static int started = 0, ended = 0, lastStep = -1;
    started = ended = 0;
    lastStep = -1;
    // The first callback counts only starts that announce a total of 100.
    msPgsFuncSet([](int total, int) { started += total == 100; }, [] { ++ended; }, [](int v) { lastStep = v; });
    const int body = makeBox();
    double base[3] = {0, 0, -5};
    // The box's body is still current, so the cylinder becomes its second shell and both operands
    // share one body.
    gmGenCyli(base, 2, 20, 1);
    const std::vector<int> shells = shellsOf(body);
    int* list = nullptr;
    int count = 0;
    nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &list, &count);
    db_Free(list);
    msPgsClose();
    msPgsFuncReset();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1) << "ended once, and closing afterwards adds nothing";
    // Still -1 if no step was ever reported.
    EXPECT_GE(lastStep, 0);
}
