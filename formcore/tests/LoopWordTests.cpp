/*
 * Checks the words that turn picked edges into wire loops, and the one that glues faces along a
 * picked edge. Each test draws lines or sheets in the session's body, passes their edges as a list
 * in mixed order, and inspects the loop the word hands back. Edge counts taken before a word runs
 * show whether it copied edges, reused a loop or refused without leaving anything behind.
 */
#include "SurfaceWordSession.h"

#include <cmath>

namespace {

class LoopWordTest : public SurfaceWordSession {
protected:
    // An empty vector gives an empty list, which the refusal test relies on.
    std::string EdgeList(const std::vector<int>& edges) const
    {
        std::string text = "[ ";
        for (const int edge : edges)
            text += EdgeId(edge);
        return text + "]";
    }
};

TEST_F(LoopWordTest, PickedEdgesBecomeOneWireLoopRunningThroughThemAll)
{
    // The square's sides picked 3, 1, 4, 2, the third and fourth drawn against the outline's direction.
    const int s3 = Line(100, 100, 0, 100), s1 = Line(0, 0, 100, 0), s4 = Line(0, 0, 0, 100),
              s2 = Line(100, 100, 100, 0);
    // New edges get higher numbers, so anything above this count was made by the word.
    const int edgesBefore = rbBEdgeNumber(body);
    const dbElemId loop = Taken(EdgeList({s3, s1, s4, s2}) + " #m{0} $E2L");
    ASSERT_EQ(loop.body, body);
    EXPECT_EQ(rbLNGType(body, loop.entity), 1);
    EXPECT_EQ(rbLShape(body, loop.entity), 1) << "closed";
    EXPECT_EQ(LoopEdgesOnce(body, loop.entity).size(), 4u);
    // Four sides of 100; a side left out or run through twice would change the sum.
    EXPECT_NEAR(LoopLength(body, loop.entity), 400, 1e-9);
    for (const int edge : LoopEdgesOnce(body, loop.entity))
        EXPECT_GT(edge, edgesBefore) << "the loop is made of copies";
    EXPECT_EQ(rbEStatus(body, s1), 1) << "$E2L keeps the picked edges";

    // Three edges closing on their start make a closed loop too.
    const int t1 = Line(200, 0, 300, 0), t2 = Line(300, 0, 250, 80), t3 = Line(250, 80, 200, 0);
    // Run in mode 1, where the square above used mode 0; both must close.
    const dbElemId triangle = Taken(EdgeList({t1, t2, t3}) + " #m{1} $E2L");
    EXPECT_EQ(LoopEdgesOnce(body, triangle.entity).size(), 3u);
    EXPECT_EQ(rbLShape(body, triangle.entity), 1);
    // The two slanted sides are about 94.34 each, which makes roughly 288.68 in all.
    EXPECT_NEAR(LoopLength(body, triangle.entity), 100 + 2 * std::hypot(50, 80), 1e-9);
}

TEST_F(LoopWordTest, EdgesThatMakeNoSingleChainAreRefused)
{
    // Three of these edges meet at (10,0), which is why all four together are no single chain
    // although each touches the next.
    const int p01 = Line(0, 0, 10, 0), p12 = Line(10, 0, 20, 0), p23 = Line(20, 0, 20, 10), p31 = Line(20, 10, 10, 0);
    const int branch = Line(10, 0, 10, -10), apart = Line(50, 50, 60, 50);
    const struct {
        const char* name;
        std::vector<int> edges;
        int number;
    } cases[] = {
        {"a Y of three edges", {p01, p12, branch}, 3853},
        {"P0-P1, P1-P2, P2-P3, P3-P1", {p01, p12, p23, p31}, 3853},
        {"edges that do not touch", {p01, apart}, 3853},
        {"no edge", {}, 3849},
    };
    const int edgesBefore = rbBEdgeNumber(body);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fails(EdgeList(c.edges) + " #m{0} $E2L;", c.number);
    }
    // An edge of another model, handed to the word straight.
    dbElemId foreign{4, rbMCurrent() + 1, body, p01, 0};
    void* items[] = {&foreign};
    int mode = 0;
    // The direct call reports through this global, so it is cleared first and again afterwards to
    // keep the error from the text sent below.
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$E2L", {ArgRecord{0, 1, items, 0, 0}, Record(&mode)}), 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3852);
    dbErrCode = 0;
    EXPECT_EQ(rbBEdgeNumber(body), edgesBefore) << "nothing was copied";
    // Without the first edge the other three run (10,0), (20,0), (20,10) and back, so the same
    // edges do make a loop once the branching is gone.
    Do(EdgeList({p12, p23, p31}) + " #m{0} $E2L $pop;");
}

TEST_F(LoopWordTest, ClosedLoopWordReturnsAnExistingLoopOrNeedsAClosedChain)
{
    Do("[ " + Free(0, 0) + Free(100, 0) + Free(100, 100) + Free(0, 100) + "] #m{1} $polylnX $pop;");
    const std::vector<int> square = LiveEdgesOf(body);
    ASSERT_EQ(square.size(), 4u);
    int a = 0, b = 0;
    rbELoop(body, square[0], &a, &b);
    // An edge lies between two loops; the one of NG type 1 is the outline the word is expected to
    // return.
    const int existing = rbLNGType(body, a) == 1 ? a : b;
    const int edgesBefore = rbBEdgeNumber(body);
    const dbElemId loop = Taken(EdgeList({square[2], square[0], square[3], square[1]}) + " #m{0} $E2LC");
    EXPECT_EQ(loop.entity, existing);
    EXPECT_EQ(rbBEdgeNumber(body), edgesBefore) << "no edge added";

    // An open wire's edges are no closed loop.
    Do("[ " + Free(200, 200) + Free(300, 200) + Free(300, 300) + "] #m{0} $polylnX $pop;");
    // The wire just drawn has two edges, and they hold the two highest numbers.
    const std::vector<int> bent = {rbBEdgeNumber(body) - 1, rbBEdgeNumber(body)};
    Fails(EdgeList(bent) + " #m{0} $E2LC;", 3876);
    const int open1 = Line(200, 0, 300, 0), open2 = Line(300, 0, 300, 100);
    Fails(EdgeList({open1, open2}) + " #m{0} $E2LC;", 3876);
    // The four are the two edges of the bent wire and the two lines; neither refused call added
    // one.
    EXPECT_EQ(rbBEdgeNumber(body), edgesBefore + 4);

    // Free edges closing a chain are copied into a closed loop.
    const int c3 = Line(300, 100, 200, 0);
    // The third line leads back to (200,0), so the pair refused a moment ago now closes.
    const dbElemId closed = Taken(EdgeList({open1, open2, c3}) + " #m{0} $E2LC");
    EXPECT_EQ(LoopEdgesOnce(body, closed.entity).size(), 3u);
}

// The edges are picked in reverse. Their status drops to 0, while the loop, made of 100 + 50,
// stays alive.
TEST_F(LoopWordTest, DeletingLoopWordTakesThePickedFreeEdgesAway)
{
    const int e1 = Line(0, 0, 100, 0), e2 = Line(100, 0, 100, 50);
    const dbElemId loop = Taken(EdgeList({e2, e1}) + " #m{0} $E2LD");
    EXPECT_EQ(rbEStatus(body, e1), 0);
    EXPECT_EQ(rbEStatus(body, e2), 0);
    EXPECT_EQ(rbLStatus(body, loop.entity), 1);
    EXPECT_NEAR(LoopLength(body, loop.entity), 150, 1e-9);
}

TEST_F(LoopWordTest, FacesAlongPickedFreeEdgesAreGluedToTheGivenFace)
{
    const int left = Sheet({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const int right = Sheet({{100, 0}, {200, 0}, {200, 100}, {100, 100}});
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    int shared = 0;
    // The sheets touch along x = 100 but each has its own edge there. This finds the one on the
    // left sheet by having both ends on that line.
    for (const int edge : LoopEdgesOnce(body, left)) {
        double start[3], end[3];
        raEVertexPosition(body, edge, start, end);
        if (std::fabs(start[0] - 100) < 1e-9 && std::fabs(end[0] - 100) < 1e-9)
            shared = edge;
    }
    ASSERT_GT(shared, 0);

    // Mode 0 only hands the face back.
    EXPECT_EQ(Taken(EdgeList({shared}) + " " + LoopId(body, right) + " #m{0} $glulp1").entity, right);
    EXPECT_EQ(Faces(body).size(), 2u);

    // The right face is given and the edge belongs to the left one, so the word has to find the
    // face to glue through the edge.
    const dbElemId glued = Taken(EdgeList({shared}) + " " + LoopId(body, right) + " #m{1} $glulp1");
    EXPECT_EQ(Faces(body), std::vector<int>{glued.entity});
    // Two squares of 10000 each: the single remaining face must cover both.
    EXPECT_NEAR(Area(body, glued.entity), 20000, 20000 * 1e-6);
}

}  // namespace
