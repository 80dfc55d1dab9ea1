// Entity numbering through the C interface: a box, a cylinder cut through it, compaction.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "KitFixture.h"
#include "Lookup.h"
#include "Model.h"

namespace {

// Tries each number from 1 to highest and keeps those whose status is 1, so the result is
// ascending and may have gaps. Callers pass a body's loop, edge or vertex number as highest; after
// a deletion that is larger than the count of live entities.
std::vector<int> liveNumbers(int highest, int (*status)(int, int), int body)
{
    std::vector<int> live;
    for (int i = 1; i <= highest; ++i)
        if (status(body, i) == 1)
            live.push_back(i);
    return live;
}

using AccessFn = int (*)(int, int);

// Numbers of a kind grouped by their access code.
std::map<int, std::set<int>> byAccess(int body, int highest, AccessFn access)
{
    // The map holds an entry just for codes that occur. Reading an absent code with at() throws,
    // so the tests check count() first wherever a missing group should be a plain failure. In the
    // tests below 0 stands for untouched, 1 for new, 2 for deleted and 4 for changed.
    std::map<int, std::set<int>> groups;
    for (int i = 1; i <= highest; ++i)
        groups[access(body, i)].insert(i);
    return groups;
}

class NumberingTest : public KitTest {
protected:
    // A 10 x 10 x 10 box (z 0 ... 10) and a cylinder of radius 2 (z -5 ... 15, four side faces) in one body.
    int boxAndCylinder(int& box, int& cylinder)
    {
        const int body = makeBox();
        // Read before the cylinder exists, while the box is still the only shell in the body;
        // afterwards front() would depend on the order of the shells.
        box = shellsOf(body).front();
        // Starting at z -5 with height 20, the cylinder sticks out 5 beyond the box at both ends.
        // Its caps therefore never coincide with a box face, and a cut gives a through hole.
        double base[3] = {0, 0, -5};
        gmGenCyli(base, 2, 20, 4);
        // The cylinder is whichever shell is not the box. If none was made, the caller's variable
        // keeps its initial 0.
        for (int shell : shellsOf(body))
            if (shell != box)
                cylinder = shell;
        return body;
    }
};

}  // namespace

TEST_F(NumberingTest, BoxHasSixFaceLoopsTwelveEdgesEightVertices)
{
    const int body = makeBox();
    ASSERT_EQ(dbErrCode, 0);

    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 3);
    EXPECT_EQ(rbBLoopNumber(body), 6);
    EXPECT_EQ(rbBEdgeNumber(body), 12);
    EXPECT_EQ(rbBVertexNumber(body), 8);
    EXPECT_EQ(liveNumbers(6, rbLStatus, body), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(liveNumbers(12, rbEStatus, body).size(), 12u);
    EXPECT_EQ(liveNumbers(8, rbVStatus, body).size(), 8u);

    // A shell of a fresh box lists all its loops in increasing number, so the comparison checks
    // the order as well as the members.
    EXPECT_EQ(listOf([&](int* n) { return rbShLoop(body, shells[0], n); }), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Every face is a closed cycle of four edges, entered where the previous edge ends.
    for (int loop = 1; loop <= 6; ++loop) {
        EXPECT_EQ(rbLGCType(body, loop), 4);
        EXPECT_EQ(rbLShape(body, loop), 1);
        EXPECT_EQ(rbLEdgeNum(body, loop), 4);
        // Each step around the loop takes two integers, the edge and the vertex where it is
        // entered, so four edges give eight values.
        const std::vector<int> pairs = listOf([&](int* n) { return rbLEdgeVertex(body, loop, n); }, 2);
        ASSERT_EQ(pairs.size(), 8u);
        for (int i = 0; i < 4; ++i) {
            int v1 = 0, v2 = 0;
            rbEVertex(body, pairs[2 * i], &v1, &v2);
            // The edge is left at whichever end it was not entered at. This works for either
            // direction of the edge, which a face may run backwards.
            const int exit = pairs[2 * i + 1] == v1 ? v2 : v1;
            // The index picks the entry vertex of the next pair and wraps at the end: step 0 reads
            // index 3, and step 3 reads 9 % 8 = 1, the first pair's vertex. That last comparison
            // is what closes the cycle.
            EXPECT_EQ(exit, pairs[(2 * i + 3) % 8]) << "loop " << loop << " step " << i;
        }
    }
    // Each edge lies between two different faces, one running it forward; each vertex joins three edges.
    for (int edge = 1; edge <= 12; ++edge) {
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        EXPECT_NE(l1, l2);
        // Both sides must name a real loop; a 0 on either side would mean an edge with a face on
        // one side only.
        EXPECT_GE(std::min(l1, l2), 1);
        EXPECT_EQ(rbEType(body, edge), 16);
    }
    for (int vertex = 1; vertex <= 8; ++vertex) {
        EXPECT_EQ(rbVEdgeNum(body, vertex), 3);
        // The list holds two integers per edge, so the three edges at a corner give six.
        EXPECT_EQ(listOf([&](int* n) { return rbVEdgeLoop(body, vertex, n); }, 2).size(), 6u);
    }
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(NumberingTest, AnotherShellInTheBodyLeavesTheBoxNumbersAlone)
{
    const int body = makeBox();
    std::vector<std::vector<double>> before;
    for (int v = 1; v <= 8; ++v) {
        double p[3];
        rbVPosition(body, v, p);
        before.push_back({p[0], p[1], p[2]});
    }
    // Without this clear the box would still report its own creation, and the zeros expected below
    // could not show that the second block left it alone.
    rbClrAccess(0, 0, 0);
    // The small block lies well apart from the box, so the two shells share no geometry that could
    // change the box.
    double centre[3] = {50, 0, 0};
    gmGenBlock(centre, 2, 2, 2);

    EXPECT_EQ(rbBLoopNumber(body), 12);
    for (int v = 1; v <= 8; ++v) {
        double p[3];
        rbVPosition(body, v, p);
        // Compared exactly, without a tolerance: adding a shell has no reason to recompute the old
        // vertices, so even a rounding difference counts as a change.
        EXPECT_EQ(std::vector<double>(p, p + 3), before[v - 1]) << "vertex " << v;
        EXPECT_EQ(rbVAccess(body, v), 0);
    }
    for (int loop = 1; loop <= 6; ++loop)
        EXPECT_EQ(rbLAccess(body, loop), 0);
    for (int loop = 7; loop <= 12; ++loop)
        EXPECT_EQ(rbLAccess(body, loop), 1);
    // The body counts as changed (4) because it gained a shell, although every loop it had before
    // still reports 0.
    EXPECT_EQ(rbBExtAccess(body), 4);
}

TEST_F(NumberingTest, CutKeepsUntouchedNumbersAndReportsAccessUntilCleared)
{
    int box = 0, cylinder = 0;
    const int body = boxAndCylinder(box, cylinder);
    ASSERT_EQ(dbErrCode, 0);
    // These highest numbers from before the cut are the thresholds: whatever the cut creates must
    // be numbered above them, even where it has deleted entities and left gaps.
    const int loopsBefore = rbBLoopNumber(body);
    const int edgesBefore = rbBEdgeNumber(body);
    const int verticesBefore = rbBVertexNumber(body);
    EXPECT_EQ(loopsBefore, 12);  // 6 box faces, 4 side faces and 2 caps

    // Face positions before: the untouched sides must keep number and place.
    std::map<int, std::vector<double>> centres;
    for (int loop = 1; loop <= 6; ++loop) {
        double c[3];
        raLCenter(body, loop, c);
        centres[loop] = {c[0], c[1], c[2]};
    }
    // Which of loops 7 to 12 are caps isn't fixed by their number, so they are sorted by surface
    // type. Four sides out of six leaves two caps.
    std::vector<int> cylinderSides, cylinderCaps;
    for (int loop = 7; loop <= 12; ++loop)
        (rbLType(body, loop) == 48 ? cylinderSides : cylinderCaps).push_back(loop);
    ASSERT_EQ(cylinderSides.size(), 4u);
    // Box and cylinder are both still marked as new here. Clearing first makes every code read
    // below a result of the cut alone.
    rbClrAccess(0, 0, 0);

    int* result = nullptr;
    int count = 0;
    // Operation 2 subtracts the second shell from the first; the union test further down passes 1.
    // Both shells are in the same body here, so the cylinder's numbers are retired in the body
    // that is being checked.
    nsShellBoolean(body, box, body, cylinder, 2, 1, &result, &count);
    ASSERT_EQ(dbErrCode, 0);
    const std::vector<int> shells = takeList(result, count);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells.front(), box) << "the shell keeps its number while its loop lives";
    EXPECT_EQ(shellsOf(body), shells);

    // The highest numbers are read again, since the cut has raised them; using the earlier ones
    // would miss every new entity.
    const auto loops = byAccess(body, rbBLoopNumber(body), rbLAccess);
    const auto edges = byAccess(body, rbBEdgeNumber(body), rbEAccess);
    const auto vertices = byAccess(body, rbBVertexNumber(body), rbVAccess);

    // The four sides of the box are untouched; top and bottom got a hole.
    int sidesUntouched = 0, boxChanged = 0;
    // Each box loop should fall in one of two groups, untouched or changed. The totals of 4 and 2
    // add up to all six, so a loop that was deleted or renumbered fails the check.
    for (int loop = 1; loop <= 6; ++loop) {
        if (loops.at(0).count(loop)) {
            ++sidesUntouched;
            double c[3];
            raLCenter(body, loop, c);
            EXPECT_EQ(std::vector<double>(c, c + 3), centres[loop]);
        } else if (loops.count(4) && loops.at(4).count(loop)) {
            ++boxChanged;
        }
    }
    EXPECT_EQ(sidesUntouched, 4);
    EXPECT_EQ(boxChanged, 2);
    // The cylinder's side faces were trimmed (changed), its caps deleted; new loops (the holes) are numbered
    // above every old loop.
    for (int loop : cylinderSides)
        EXPECT_EQ(rbLAccess(body, loop), 4) << "side face " << loop;
    for (int loop : cylinderCaps) {
        // A deleted loop still answers to its old number: its access is 2 and its status 0.
        // Callers that walk the numbers rely on this to tell a gap from a live loop.
        EXPECT_EQ(rbLAccess(body, loop), 2) << "cap " << loop;
        EXPECT_EQ(rbLStatus(body, loop), 0);
    }
    // Asserted first, because at(1) in the loop header would throw if the cut had made no new
    // loops.
    ASSERT_TRUE(loops.count(1));
    for (int loop : loops.at(1)) {
        EXPECT_GT(loop, loopsBefore);
        EXPECT_EQ(rbLGCType(body, loop), 1) << "new loops are the two holes";
    }
    EXPECT_EQ(loops.at(1).size(), 2u);

    // All twelve box edges survive unchanged; the new circle edges are numbered above the old ones.
    for (int edge = 1; edge <= 12; ++edge)
        EXPECT_EQ(rbEAccess(body, edge), 0) << "box edge " << edge;
    ASSERT_TRUE(edges.count(1) && edges.count(2) && edges.count(4));
    for (int edge : edges.at(1))
        EXPECT_GT(edge, edgesBefore);
    // Box edges 1 to 12 were just found untouched, so the deleted edges all come from the
    // cylinder.
    for (int edge : edges.at(2))
        EXPECT_EQ(rbEStatus(body, edge), 0);
    ASSERT_TRUE(vertices.count(1) && vertices.count(2));
    for (int vertex : vertices.at(1))
        EXPECT_GT(vertex, verticesBefore);
    for (int vertex = 1; vertex <= 8; ++vertex)
        EXPECT_EQ(rbVAccess(body, vertex), 0);
    EXPECT_EQ(rbBExtAccess(body), 4);

    // Clearing resets the live entities; the dead ones keep reporting "deleted".
    rbClrAccess(0, 0, 0);
    EXPECT_EQ(rbBExtAccess(body), 0);
    // The upper bound is the highest number given out, not the count of live loops, so the walk
    // also meets the dead caps, which must still read 2.
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
        EXPECT_EQ(rbLAccess(body, loop), rbLStatus(body, loop) ? 0 : 2) << "loop " << loop;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        EXPECT_EQ(rbEAccess(body, edge), rbEStatus(body, edge) ? 0 : 2) << "edge " << edge;
    EXPECT_EQ(dbErrCode, 0);
}

// New faces, edges and vertices take their numbers in the order TopExp_Explorer finds them in their shell:
// fresh primitives (seams, a sphere's poles on edges that are no kit edges) and the pieces a cut makes.
TEST_F(NumberingTest, NewEntitiesAreNumberedInTheOrderTheirShellIsExplored)
{
    // Each case is a function rather than a ready body, so that its shapes are made when its turn
    // comes, after the previous case has been checked and its marks cleared.
    const struct {
        const char* name;
        std::function<int()> make;  // the body
    } cases[] = {
        {"box", [&] { return makeBox(); }},
        {"cylinder of four faces",
         [&] {
             const int body = makeBody();
             double base[3] = {0, 0, 0};
             gmGenCyli(base, 3, 8, 4);
             return body;
         }},
        {"sphere",
         [&] {
             const int body = makeBody();
             double centre[3] = {0, 0, 0};
             gmGenSphere(centre, 4);
             return body;
         }},
        {"box cut by a cylinder of two faces from another body",
         [&] {
             const int body = makeBox();
             const int tool = makeBody();
             double base[3] = {2, 1, -5};
             gmGenCyli(base, 2, 20, 2);
             // Box and tool are cleared together before the cut, so in this case only what the cut
             // brings into the box body counts as new.
             rbClrAccess(0, 0, 0);
             int* result = nullptr;
             int count = 0;
             nsShellBoolean(body, shellsOf(body).front(), tool, shellsOf(tool).front(), 2, 1, &result, &count);
             db_Free(result);
             return body;
         }},
    };
    for (const auto& c : cases) {
        const int body = c.make();
        ASSERT_EQ(dbErrCode, 0) << c.name;
        // Bodies are stored from index 0 while their numbers start at 1, hence the - 1.
        const kit::Body& b = *kit::currentModel()->content.bodies[body - 1];
        // The exploration below covers the first shell only, so a second one would go unchecked.
        ASSERT_EQ(b.shells.size(), 1u) << c.name;
        const TopoDS_Shape& shell = b.shells[0].shape;
        // The new numbers of a kind as the explorer meets their shapes, each once.
        auto newInOrder = [&](TopAbs_ShapeEnum kind, auto numberOf, AccessFn access) {
            std::vector<int> numbers;
            for (TopExp_Explorer it(shell, kind); it.More(); it.Next()) {
                // The edges at a sphere's poles have no length and get no kit number. Without this
                // skip they would fail the check that each shape has a number above 0.
                if (kind == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(it.Current())))
                    continue;
                const int n = numberOf(it.Current());
                EXPECT_GT(n, 0) << c.name;
                // The explorer reaches a shared edge once for each face it bounds, so a box's 12
                // edges come up 24 times. Only the first meeting counts; a repeat would put a
                // lower number after a higher one and break the sorted check.
                if (access(body, n) == 1 && std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                    numbers.push_back(n);
            }
            return numbers;
        };
        const std::vector<int> faces =
            newInOrder(TopAbs_FACE, [&](const TopoDS_Shape& s) { return b.loopOf(s); }, rbLAccess);
        const std::vector<int> edges =
            newInOrder(TopAbs_EDGE, [&](const TopoDS_Shape& s) { return b.edgeOf(s); }, rbEAccess);
        const std::vector<int> vertices =
            newInOrder(TopAbs_VERTEX, [&](const TopoDS_Shape& s) { return b.vertexOf(s); }, rbVAccess);
        // An empty list counts as sorted, so without these two checks a case that made nothing new
        // would pass.
        EXPECT_FALSE(edges.empty()) << c.name;
        EXPECT_FALSE(vertices.empty()) << c.name;
        // Sorted means rising, not dense: 13, 15, 16 would pass. Gaps are allowed because new
        // numbers may be mixed with others that are no longer new or live.
        for (const std::vector<int>* numbers : {&faces, &edges, &vertices})
            EXPECT_TRUE(std::is_sorted(numbers->begin(), numbers->end())) << c.name;
        rbClrAccess(0, 0, 0);
    }
}

TEST_F(NumberingTest, BooleanWithAnotherBodyMovesTheResultIntoTheFirst)
{
    const int boxBody = makeBox();
    const int box = shellsOf(boxBody).front();
    const int toolBody = makeBody();
    double base[3] = {0, 0, -5};
    gmGenCyli(base, 2, 20, 1);
    const int tool = shellsOf(toolBody).front();
    // A shell is addressed by the number of one of its loops, so this attribute sits on a single
    // loop of the tool. It is set before the clear and before the union that has to carry it over.
    atSet(toolBody, tool, 3, "MAT", 4, "\x07\0\0\0");
    rbClrAccess(0, 0, 0);

    int* result = nullptr;
    int count = 0;
    nsShellBoolean(boxBody, box, toolBody, tool, 1, 1, &result, &count);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(takeList(result, count).size(), 1u);
    // The tool body outlives the union but is emptied: it reports changed, not deleted, and its
    // old loop numbers can still be queried and read 2.
    EXPECT_TRUE(shellsOf(toolBody).empty());
    EXPECT_EQ(rbBExtAccess(toolBody), 4);
    for (int loop = 1; loop <= rbBLoopNumber(toolBody); ++loop)
        EXPECT_EQ(rbLAccess(toolBody, loop), 2);

    // The cylinder's faces arrive as new loops of the box body, with their attributes.
    int carried = 0;
    // The box owns loops 1 to 6, so whatever came from the cylinder starts at 7. Dead numbers are
    // skipped, as only loops that survived the union can carry the name.
    for (int loop = 7; loop <= rbBLoopNumber(boxBody); ++loop) {
        if (rbLStatus(boxBody, loop) != 1)
            continue;
        EXPECT_EQ(rbLAccess(boxBody, loop), 1);
        carried += atIsName(boxBody, loop, 3, "MAT");
    }
    // One loop of the tool had the attribute, so one carrier is enough; more are accepted in case
    // the union splits that loop.
    EXPECT_GE(carried, 1);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(NumberingTest, CompactRenumbersDenselyInOrder)
{
    int box = 0, cylinder = 0;
    const int body = boxAndCylinder(box, cylinder);
    int* result = nullptr;
    int count = 0;
    nsShellBoolean(body, box, body, cylinder, 2, 1, &result, &count);
    db_Free(result);
    // Counted before compaction, as the value the highest number must shrink to.
    const int liveLoops = static_cast<int>(liveNumbers(rbBLoopNumber(body), rbLStatus, body).size());
    const int liveEdges = static_cast<int>(liveNumbers(rbBEdgeNumber(body), rbEStatus, body).size());
    // Length 5 is the four letters of the name and its terminator, the same length atGet must
    // return below.
    atSet(body, 3, 3, "LPNAME", 5, "side");
    // Makes sure the cut has left gaps. With all numbers live, compaction would have nothing to
    // close and the test would prove nothing.
    ASSERT_LT(liveLoops, rbBLoopNumber(body));
    rbClrAccess(0, 0, 0);

    prCompact(body);
    // Highest number equal to live count means there is no gap left; the status check two lines
    // down confirms that each number from 1 up is live.
    EXPECT_EQ(rbBLoopNumber(body), liveLoops);
    EXPECT_EQ(rbBEdgeNumber(body), liveEdges);
    EXPECT_EQ(liveNumbers(liveLoops, rbLStatus, body).size(), static_cast<size_t>(liveLoops));
    // A compacted body reports 5, apart from the 4 of an ordinary change, and its loops read as
    // new even where their number stayed the same. Numbers remembered from before should not be
    // matched by access code alone.
    EXPECT_EQ(rbBExtAccess(body), 5);
    EXPECT_EQ(rbLAccess(body, 1), 1);
    char name[8] = {};
    EXPECT_EQ(atGet(body, 3, 3, "LPNAME", sizeof name, name), 5) << "loop 3 was live, so it keeps its place";
    // The shell's number is a loop number too, so it must have been renumbered along with the
    // loops and still name a live one.
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbLStatus(body, shells.front()), 1);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(NumberingTest, CreatedAndDeletedBeforeAClearReportsDeleted)
{
    const int body = makeBox();
    const int shell = shellsOf(body).front();
    gmDelShell(body, &shell, 1, 1);
    ASSERT_EQ(dbErrCode, 0);
    // Creation and deletion both happened since the last clear, and deletion wins: the loops read
    // 2, not 1.
    for (int loop = 1; loop <= 6; ++loop)
        EXPECT_EQ(rbLAccess(body, loop), 2);
    EXPECT_EQ(rbBExtAccess(body), 1) << "the body itself is still new";
    EXPECT_EQ(raBNoTopology(body), 1);
}

// A shell lists the edges and vertices its shape holds, in increasing number: two shells side by side, and the
// one left by a cut whose renumbering kept the body's index up to date.
TEST_F(NumberingTest, AShellListsTheEdgesAndVerticesItsShapeHolds)
{
    int box = 0, cylinder = 0;
    const int body = boxAndCylinder(box, cylinder);
    // Compares, for each shell of the body, what the query returns with what exploring the shell's
    // shape finds. It runs before and after the cut, and the text passed in tells the two apart in
    // a failure.
    auto check = [&](const char* what) {
        const kit::Body* b = kit::liveBody(body);
        ASSERT_NE(b, nullptr) << what;
        for (const int shell : shellsOf(body)) {
            // liveShell turns the shell's number into its index in the body's list; the two aren't
            // interchangeable.
            const TopoDS_Shape& shape = b->shells[size_t(kit::liveShell(*b, shell))].shape;
            for (const auto& [kind, query] : {std::pair{TopAbs_EDGE, &rbShEdge}, std::pair{TopAbs_VERTEX, &rbShVertex}}) {
                // A set gives rising order and drops the repeats of shared edges and vertices,
                // which is exactly the form the query must return.
                std::set<int> held;
                // Shapes without a kit number give 0 and are left out.
                for (TopExp_Explorer it(shape, kind); it.More(); it.Next())
                    if (const int n = kind == TopAbs_EDGE ? b->edgeOf(it.Current()) : b->vertexOf(it.Current()))
                        held.insert(n);
                EXPECT_EQ(listOf([&](int* n) { return query(body, shell, n); }),
                          std::vector<int>(held.begin(), held.end()))
                    << what << ", shell " << shell << (kind == TopAbs_EDGE ? ", edges" : ", vertices");
            }
        }
    };
    check("box and cylinder");
    int* result = nullptr;
    int count = 0;
    nsShellBoolean(body, box, body, cylinder, 2, 1, &result, &count);
    ASSERT_EQ(dbErrCode, 0);
    takeList(result, count);
    // The shells are read afresh inside the check, so this run covers only what the cut left, with
    // its trimmed and new edges.
    check("after the cut");
    EXPECT_EQ(dbErrCode, 0);
}
