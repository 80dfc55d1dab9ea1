// Wires in space and their edits: polylines and curves through points, wire shells of connected edges, copies,
// offsets, rounded corners, extensions, blends and projections.
#include "curves/CurveFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds wires with one word, then passes their edges or edge ends as text to the word under test
// and checks edge counts, lengths and positions. Edge numbers carry the tests: each one notes
// lastEdge() after a step and reaches neighbouring edges by counting from it. Several steps use
// wires left by earlier ones, so their order matters.
class WireTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        body = bodyOnFrame();
    }
    int body = 0;

    int lastEdge() const { return rbBEdgeNumber(body); }
    std::string edge(int e) const { return "#E{EID[" + std::to_string(body) + "," + std::to_string(e) + "]} "; }
    // Names an edge together with one of its vertices, which tells a word at which end to work or
    // from which end to run along the edge.
    std::string end(int e, int v) const
    {
        return "#J{JID[" + std::to_string(body) + "," + std::to_string(e) + "," + std::to_string(v) + "]} ";
    }
    // The start as the edge stores it, which need not be the end a chain enters by.
    int startOf(int e) const
    {
        int a = 0, b = 0;
        rbEVertex(body, e, &a, &b);
        return a;
    }
    int endOf(int e) const
    {
        int a = 0, b = 0;
        rbEVertex(body, e, &a, &b);
        return b;
    }
};

TEST_F(WireTest, PolylinesAndCurvesInSpace)
{
    ASSERT_EQ(run("[ " + c(0, 0, 0) + c(10, 0, 0) + c(10, 0, 10) + "] #m{1} $polyln;"), 0) << code;
    // Closing adds a third edge from the last point to the first, √200 long, after the two sides
    // of 10.
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{3});
    EXPECT_NEAR(totalLength(body), 20 + std::sqrt(200.0), 1e-9);

    ASSERT_EQ(run("[ " + c(0, 0, 0) + c(10, 10, 5) + c(20, 0, 10) + "] #m{0} $curve1;"), 0) << code;
    ASSERT_EQ(run("[ " + c(0, 0, 0) + c(10, 10, 0) + c(20, 0, 0) + c(30, 10, 0) + "] #m{0} #m{3} $curve3;"), 0);
    // The second flag is the degree: the same word makes one edge at degree 3 and one edge per
    // span at degree 1, which gives the final 1 and 2 in the counts below.
    ASSERT_EQ(run("[ " + c(0, 0, 0) + c(10, 10, 0) + c(20, 0, 0) + "] #m{0} #m{1} $curve3;"), 0);
    EXPECT_EQ(wireEdgeCounts(body), (std::vector<int>{3, 1, 1, 2})) << "degree 1 is a polyline";
    EXPECT_EQ(run("[ " + c(0, 0, 0) + c(0, 0, 0) + "] #m{0} $polyln;"), 2);
    EXPECT_EQ(kitNumber(), kErrWireDegenerate);
}

// Separate edges whose ends meet become one wire, closed when its ends meet; edges apart do not.
TEST_F(WireTest, ConnectedEdgesBecomeOneWire)
{
    std::string edges;
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Sides drawn out of turn, so that none starts where the one before it ends (which would continue its wire).
    for (int i : {0, 2, 1, 3}) {
        ASSERT_EQ(run(t(corners[i][0], corners[i][1]) + t(corners[(i + 1) % 4][0], corners[(i + 1) % 4][1]) +
                      "#m{0} $lineX1;"),
                  0);
        edges += edge(lastEdge());
    }
    // Confirms that the drawing order kept the sides apart; otherwise the join below would prove
    // nothing.
    EXPECT_EQ(wireEdgeCounts(body), (std::vector<int>{1, 1, 1, 1}));
    ASSERT_EQ(run("[ " + edges + "] $E2S2;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{4});
    EXPECT_EQ(rbVEdgeNum(body, startOf(1)), 2) << "closed";
    EXPECT_EQ(liveEdges(body), (std::vector<int>{1, 2, 3, 4})) << "the edges keep their numbers";

    ASSERT_EQ(run(t(50, 0) + t(60, 0) + "#m{0} $lineX1;"), 0);
    const int apart = lastEdge();
    // With several edges given they must form one chain, so an edge 40 away from the square
    // refuses the whole command.
    EXPECT_EQ(run("[ " + edge(1) + edge(apart) + "] $E2S2;"), 2);
    EXPECT_EQ(kitNumber(), kErrChainNotContinuous);
    ASSERT_EQ(run(edge(apart) + "$E2S2;"), 0) << "one edge: its own wire";
}

// One edge given: the open wires touching its wire end to end join it when together they close, as a wall's two
// sides and the lines across its ends; wires that leave an end open are left apart.
TEST_F(WireTest, TouchingOpenWiresThatCloseJoinTheEdgeGiven)
{
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const auto side = [&](int i) {
        EXPECT_EQ(run(t(corners[i][0], corners[i][1]) + t(corners[(i + 1) % 4][0], corners[(i + 1) % 4][1]) +
                      "#m{0} $lineX1;"),
                  0);
        return lastEdge();
    };
    const int first = side(0);
    side(2);
    side(1);
    // The command succeeds although nothing is joined, so the edge counts are what shows the
    // result.
    ASSERT_EQ(run(edge(first) + "$E2S2;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), (std::vector<int>{1, 1, 1})) << "three sides leave two ends open";

    // The fourth side closes the gap from (0, 10) to (0, 0), and the same command now gathers all
    // four edges.
    side(3);
    ASSERT_EQ(run(edge(first) + "$E2S2;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{4});
    EXPECT_EQ(rbVEdgeNum(body, startOf(first)), 2) << "closed";
}

TEST_F(WireTest, CopiesOfCurvesAndChainsAreMoved)
{
    ASSERT_EQ(run("[ " + t(0, 0) + t(10, 0) + t(10, 10) + "] #m{0} $polylnX;"), 0);
    // The value left on the stack carries the new edge and, as its sub-element, the copy of the
    // vertex that was picked. The start (0, 0) therefore turns up at (0, 0, 5).
    const auto copied = stackAfter(end(1, startOf(1)) + "#v{Coord[0,0,5]} $cpycv1");
    ASSERT_EQ(copied.size(), 1u);
    const int copy = copied[0].element.entity;
    EXPECT_NEAR(edgeLength(body, copy), 10, 1e-9);
    EXPECT_NEAR(distance(modelPosition(body, copied[0].element.sub), {0, 0, 5}), 0, 1e-9);
    ASSERT_EQ(run(";"), 0);

    // Each link names the vertex by which the chain enters the edge: the first edge by its start,
    // the second by the vertex the two share. The result is one list with an item for each copied
    // edge.
    const auto chain = stackAfter("[ " + end(1, startOf(1)) + end(2, endOf(1)) + "] #m{2} $J2es #v{Coord[0,0,9]} $cpycv2");
    ASSERT_EQ(chain.size(), 1u) << code;
    ASSERT_EQ(chain[0].items.size(), 2u);
    EXPECT_NEAR(distance(modelPosition(body, chain[0].items[0].element.sub), {0, 0, 9}), 0, 1e-9);
    ASSERT_EQ(run(";"), 0);
}

TEST_F(WireTest, OffsetsOfCurvesAndChains)
{
    // In space, across a direction: a line moves aside, a circle grows.
    ASSERT_EQ(run(t(0, 0) + t(10, 0) + "#m{0} $lineX1;"), 0);
    const int line = lastEdge();
    ASSERT_EQ(run(end(line, startOf(line)) + "#l{5} #u{Coord[0,0,1]} $offcv1;"), 0) << code;
    int a = 0, b = 0;
    rbEVertex(body, lastEdge(), &a, &b);
    // The absolute value accepts either side, since the direction (0, 0, 1) gives the plane of the
    // offset and the test does not fix its sign.
    EXPECT_NEAR(std::abs(modelPosition(body, a)[1]), 5, 1e-9);
    ASSERT_EQ(run(t(50, 0) + "#r{10} #m{0} $circX1;"), 0);
    const int circle = lastEdge();
    ASSERT_EQ(run("[ " + end(circle, startOf(circle)) + "] #m{2} $J2es #l{2} #u{Coord[0,0,1]} $offcv2;"), 0) << code;
    const double length = edgeLength(body, lastEdge());
    // The radius 10 becomes 12 or 8, depending on the side the offset falls to.
    EXPECT_TRUE(std::abs(length - 2 * kPi * 12) < 1e-6 || std::abs(length - 2 * kPi * 8) < 1e-6) << length;
    // This direction runs along the line itself, so there is no way across to offset in.
    EXPECT_EQ(run(end(line, startOf(line)) + "#l{5} #u{Coord[1,0,0]} $offcv1;"), 2);
    EXPECT_EQ(kitNumber(), kErrOffsetParallel);

    // On the work plane towards a side point: a square grows by the distance on each side, corners extended.
    ASSERT_EQ(run("[ " + t(100, 0) + t(120, 0) + t(120, 20) + t(100, 20) + "] #m{1} $polylnX;"), 0);
    // The polyline made four edges, so the first is three below the last.
    const int square = lastEdge() - 3;
    std::string chain = "[ ";
    // v is the vertex by which the walk enters edge e. The step first moves v to the other end of
    // the edge just written and then raises e; the other way round it would look up the wrong
    // edge.
    for (int e = square, v = startOf(square); e <= square + 3; v = (startOf(e) == v ? endOf(e) : startOf(e)), ++e)
        chain += end(e, v);
    // The side point (90, 10) lies outside the square, so each side grows from 20 to 20 + 2 × 3 =
    // 26.
    ASSERT_EQ(run(chain + "] #m{2} $J2es #l{3} " + t(90, 10) + "#m{0} $offcvX2;"), 0) << code;
    double grown = 0;
    for (int e = lastEdge() - 3; e <= lastEdge(); ++e)
        grown += edgeLength(body, e);
    EXPECT_NEAR(grown, 4 * 26, 1e-6);

    // Inwards it shrinks, until the distance reaches half its width and would turn it over.
    const struct {
        double distance;
        double length;  // 0: refused as too large
    } inwards[] = {{5, 4 * 10}, {10, 0}, {12, 0}};
    // The side point (110, 10) is the square's centre. A distance of 5 leaves sides of 20 - 10 =
    // 10, a distance of 10 leaves no width at all, and 12 would make it negative.
    for (const auto& c : inwards) {
        // Noted before the command, to show that a refused offset leaves no stray edges behind.
        const int edges = lastEdge();
        const int result = run(chain + "] #m{2} $J2es #l{" + std::to_string(c.distance) + "} " + t(110, 10) +
                               "#m{0} $offcvX2;");
        if (c.length == 0) {
            EXPECT_EQ(result, 2) << c.distance;
            EXPECT_EQ(kitNumber(), kErrOffsetTooLarge) << c.distance;
            EXPECT_EQ(lastEdge(), edges) << "nothing added at " << c.distance;
            continue;
        }
        ASSERT_EQ(result, 0) << code;
        double shrunk = 0;
        for (int e = lastEdge() - 3; e <= lastEdge(); ++e)
            shrunk += edgeLength(body, e);
        EXPECT_NEAR(shrunk, c.length, 1e-6) << c.distance;
    }

    ASSERT_EQ(run(t(5, 0, 'A', body, line) + "#l{4} " + t(5, -10) + "#m{0} $offcvX1;"), 0) << code;
    rbEVertex(body, lastEdge(), &a, &b);
    EXPECT_NEAR(modelPosition(body, a)[1], -4, 1e-9) << "towards the side point";
}

TEST_F(WireTest, RoundedCornerExtensionsAndBlends)
{
    ASSERT_EQ(run("[ " + t(0, 0) + t(20, 0) + t(20, 20) + "] #m{0} $polylnX;"), 0);
    // The rounding takes 5 off each side at the corner (20, 0) and adds a quarter circle of 5π/2,
    // so the total is 40 - 10 + 7.85.
    ASSERT_EQ(run(t(10, 0, 'A', body, 1) + t(20, 10, 'A', body, 2) + "#r{5} #m{0} $roundX1;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{3});
    EXPECT_NEAR(totalLength(body), 40 - 10 + kPi * 5 / 2, 1e-9);
    EXPECT_NEAR(edgeLength(body, 1), 15, 1e-9) << "the edges keep their numbers";

    // The free end at (0, 0) extended straight on by 10 (180 degrees at an edge's start).
    ASSERT_EQ(run(end(1, startOf(1)) + "#l{10} #a{180} #m{0} $extndX1;"), 0) << code;
    // The edge grows in place from 15 to 25 and no new edge is made, so lastEdge() is still the
    // rounding arc in the lines below.
    EXPECT_NEAR(edgeLength(body, 1), 25, 1e-9);
    EXPECT_NEAR(distance(modelPosition(body, startOf(1)), {-10, 0, 0}), 0, 1e-9);

    const int top = 2;
    // Takes the end of the second edge that is not the arc's end vertex, because an extension
    // needs the free end of the wire.
    const int topEnd = endOf(top) == endOf(lastEdge()) ? startOf(top) : endOf(top);
    ASSERT_EQ(run(end(top, topEnd) + "#r{10} #a{90} #m{0} $extndX2;"), 0) << code;
    // Unlike $extndX1 above, this word adds an edge: an arc of 90 degrees at radius 10, the wire's
    // fourth.
    EXPECT_NEAR(edgeLength(body, lastEdge()), kPi * 5, 1e-9);
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{4});

    ASSERT_EQ(run(t(100, 0) + t(110, 0) + "#m{0} $lineX1;"), 0);
    const int first = lastEdge();
    ASSERT_EQ(run(t(120, 10) + t(130, 10) + "#m{0} $lineX1;"), 0);
    const int second = lastEdge();
    // The blend runs from (110, 0) to (120, 10) and makes one wire of three edges out of two
    // lines. The next blend continues that wire from its far end to a point and adds a fourth.
    ASSERT_EQ(run(end(first, endOf(first)) + end(second, startOf(second)) + "$blncvX1;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), (std::vector<int>{4, 3}));
    ASSERT_EQ(run(end(second, endOf(second)) + t(140, 20) + "$blncvX2;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), (std::vector<int>{4, 4}));

    EXPECT_EQ(run(t(10, 0, 'A', body, 1) + t(10, 0, 'A', body, 1) + "#r{5} #m{0} $roundX1;"), 2);
    EXPECT_EQ(kitNumber(), kErrRoundSameEdge);
}

TEST_F(WireTest, CurvesProjectedOntoFaces)
{
    ASSERT_EQ(run(c(0, 0, 0) + "#l{100} #l{100} #l{30} $Block;"), 0);
    // Finds the flat face whose normal points upwards. The faces are searched by direction because
    // their numbers are not known beforehand; 0 means that none was found.
    const int top = [&] {
        for (int l = 1; l <= rbBLoopNumber(body); ++l) {
            double n[3];
            rbLNormal(body, l, n);
            if (rbLGCType(body, l) == 4 && n[2] > 0.5)
                return l;
        }
        return 0;
    }();
    ASSERT_EQ(run("[ " + c(-10, -10, 80) + c(10, -10, 80) + c(10, 10, 80) + "] #m{0} $polyln;"), 0);
    // The polyline of three points made the last two edges, and this is the first of them.
    const int e1 = lastEdge() - 1;
    // The second edge is entered by the vertex it shares with the first, so the chain runs on
    // without a gap.
    const std::string chain = "[ " + end(e1, startOf(e1)) + end(e1 + 1, endOf(e1)) + "] #m{2} $J2es ";
    const std::string faces = "[ #L{LID[" + std::to_string(body) + "," + std::to_string(top) + "]} ] $L2fs ";
    const size_t wires = wireEdgeCounts(body).size();
    // The chain floats at z = 80, and the projection goes straight down onto the top of the block
    // at z = 30.
    ASSERT_EQ(run(faces + chain + "#u{Coord[0,0,-1]} $prjcv2;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body).size(), wires + 1);
    // The highest vertex number belongs to the wire the projection has just added.
    EXPECT_NEAR(modelPosition(body, rbBVertexNumber(body))[2], 30, 1e-7) << "on the top face";
}

}  // namespace
