/*
 * Separates wire edges at their shared vertices and cuts wire corners with chamfers, then judges
 * the result by topology. Each test draws its wires into the one session body, runs a word on
 * edge, vertex or J ids, and reads back how many edges meet at a vertex, how many shells the body
 * has and how long the live edges are. Refused chamfers are checked by error number, once through
 * a direct callback and once through the message the front end shows.
 */
#include "Command.h"
#include "MessageService.h"
#include "WireWordSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

class CornerAndSeparationWordTest : public WireWordSession {
protected:

    // An open polyline through the points; its edges in order.
    std::vector<int> Polyline(std::initializer_list<std::array<double, 2>> points)
    {
        // The new edges are recognised by number: those above the old count belong to this
        // polyline, in drawing order. Four points give three edges.
        const int before = rbBEdgeNumber(body);
        std::string text = "[ ";
        for (const auto& p : points) text += Free(p[0], p[1]);
        Do(text + "] #m{0} $polylnX $pop;");
        std::vector<int> edges;
        for (int e = before + 1; e <= rbBEdgeNumber(body); ++e) edges.push_back(e);
        return edges;
    }
    // Index 0 is the start and index 1 the end in drawing order, so Ends(edges[0])[1] is the first
    // corner of a polyline.
    std::array<int, 2> Ends(int edge) const
    {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        return {v1, v2};
    }
    // Every live vertex of the body at the point.
    std::vector<int> VerticesAt(double x, double y) const
    {
        // Returns a list because several vertices may share one place, as after a separation. Only
        // x and y are compared.
        std::vector<int> found;
        for (int v = 1; v <= rbBVertexNumber(body); ++v) {
            if (rbVStatus(body, v) != 1) continue;
            double p[3];
            rbVPosition(body, v, p);
            if (std::hypot(p[0] - x, p[1] - y) < 1e-9) found.push_back(v);
        }
        return found;
    }
    // Each connected wire counts as one shell, so this number rises when a wire comes apart.
    int ShellCount() const { return int(Shells(body).size()); }

};

TEST_F(CornerAndSeparationWordTest, SepEd2CutsTheMiddleEdgeLooseAtBothEnds)
{
    const auto edges = Polyline({{{0, 0}}, {{100, 0}}, {{100, 50}}, {{0, 50}}});
    // Read before the cut: the outer edges must keep these very vertices, which means the middle
    // edge is the one given new ones.
    const auto first = Ends(edges[0]), last = Ends(edges[2]);
    Do(EdgeId(edges[1]) + "$SepEd2;");
    for (const int v : Ends(edges[1])) EXPECT_EQ(rbVEdgeNum(body, v), 1);
    EXPECT_EQ(Ends(edges[0]), first);
    EXPECT_EQ(Ends(edges[2]), last);
    EXPECT_EQ(rbVEdgeNum(body, first[1]), 1);
    EXPECT_EQ(rbVEdgeNum(body, last[0]), 1);
    EXPECT_EQ(ShellCount(), 3);
}

TEST_F(CornerAndSeparationWordTest, SeparationLeavesFreeEndsAndDisjointEdgesAlone)
{
    // Three shells to begin with: the polyline and two loose lines.
    const auto edges = Polyline({{{0, 0}}, {{100, 0}}, {{100, 50}}});
    const int lone = Line(300, 0, 400, 0);
    const int other = Line(300, 100, 400, 100);
    Do(Id("V", "VID", {body, Ends(edges[0])[0]}) + " $SepEd1;");
    EXPECT_EQ(ShellCount(), 3) << "a free end";
    // Run is used instead of Do because the status of this text is not part of the test; what it
    // may leave on the stack and in the error word is cleared below.
    Run(("[ " + Id("J", "JID", {body, lone, Ends(lone)[0]}) + " " + Id("J", "JID", {body, other, Ends(other)[0]}) +
         " ] #m{2} $J2es $SepEd3;").c_str());
    Run(";!");
    dbErrCode = 0;
    EXPECT_EQ(ShellCount(), 3) << "two edges that do not touch";
    EXPECT_EQ(rbVEdgeNum(body, Ends(edges[0])[1]), 2);

    Do(Id("V", "VID", {body, Ends(edges[0])[1]}) + " $SepEd1;");
    EXPECT_EQ(ShellCount(), 4) << "the corner comes apart";
}

TEST_F(CornerAndSeparationWordTest, SepEd3CutsAChainLooseAtItsOuterEnds)
{
    // Five points give four edges. With the middle two as the chain, the cuts fall at its two
    // outer ends and leave three shells: the first edge, the chain and the last edge.
    const auto edges = Polyline({{{0, 0}}, {{100, 0}}, {{100, 50}}, {{0, 50}}, {{0, 100}}});
    const std::string chain = "[ " + Id("J", "JID", {body, edges[1], Ends(edges[1])[0]}) + " " +
                              Id("J", "JID", {body, edges[2], Ends(edges[2])[0]}) + " ] #m{2} $J2es ";
    Do(chain + "$SepEd3;");
    EXPECT_EQ(ShellCount(), 3);
    EXPECT_EQ(rbVEdgeNum(body, Ends(edges[1])[1]), 2) << "the chain holds together";
    EXPECT_EQ(rbVEdgeNum(body, Ends(edges[1])[0]), 1);
    EXPECT_EQ(rbVEdgeNum(body, Ends(edges[2])[1]), 1);
}

TEST_F(CornerAndSeparationWordTest, ChamferX1CutsTheCornerOff)
{
    const auto edges = Polyline({{{100, 0}}, {{0, 0}}, {{0, 100}}});
    Do(EdgeId(edges[0]) + EdgeId(edges[1]) + "#r{10} $chamferX1 $pop;");
    std::vector<double> lengths;
    for (const int e : LiveEdgesOf(body)) lengths.push_back(EdgeLength(body, e));
    // Sorting makes the checks independent of edge numbering. Cutting 10 off two legs of 100
    // leaves 90 and 90, and the new edge of 10 * sqrt(2), about 14.14, comes first.
    std::sort(lengths.begin(), lengths.end());
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 10 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(lengths[1], 90, 1e-6);
    EXPECT_NEAR(lengths[2], 90, 1e-6);
    EXPECT_TRUE(VerticesAt(0, 0).empty()) << "no edge at the corner";
    EXPECT_EQ(ShellCount(), 1) << "one wire";
    // One vertex with two edges at each cut point shows that the pieces are truly joined and do
    // not merely end at the same place.
    for (const auto& [x, y] : {std::pair{10.0, 0.0}, std::pair{0.0, 10.0}}) {
        const auto at = VerticesAt(x, y);
        ASSERT_EQ(at.size(), 1u) << x << "," << y;
        EXPECT_EQ(rbVEdgeNum(body, at[0]), 2);
    }
}

TEST_F(CornerAndSeparationWordTest, ChamferRefusesCornersItCannotCut)
{
    const auto corner = Polyline({{{100, 0}}, {{0, 0}}, {{0, 100}}});
    const int apart = Line(300, 0, 400, 0);
    struct Case {
        std::string text;
        int number;
    };
    // 3905 is for edges that do not meet, 3907 for a cut longer than a leg: 150 and 101 both
    // exceed 100. The wires are shared by the cases, so a refusal must leave the edge count
    // unchanged.
    const Case cases[] = {
        {EdgeId(corner[0]) + EdgeId(apart) + "#r{10} $chamferX1;", 3905},
        {EdgeId(corner[0]) + EdgeId(corner[1]) + "#r{150} $chamferX1;", 3907},
        {EdgeId(corner[0]) + EdgeId(corner[1]) + "#W{101} $chamferX2;", 3907},
    };
    for (const Case& c : cases) {
        const std::size_t before = LiveEdgesOf(body).size();
        Fails(c.text, c.number);
        EXPECT_EQ(LiveEdgesOf(body).size(), before) << c.text;
    }

    // A block's corner has three edges; the word is called straight, as the interpreter takes wire edges only.
    const int edgesBefore = rbBEdgeNumber(body);
    Do("#c{Coord[300,300,0]} #l{10} #l{10} #l{10} $Block $pop;");
    int pairCount = 0;
    // The result is an array of pairs with the edge number first in each, and the caller frees it
    // with db_Free.
    int* pairs = rbVEdgeLoop(body, Ends(edgesBefore + 1)[0], &pairCount);
    ASSERT_GE(pairCount, 3);
    std::vector<int> atCorner;
    // The same edge may occur in more than one pair, so repeats are dropped to get two different
    // edges.
    for (int i = 0; i < pairCount; ++i)
        if (std::find(atCorner.begin(), atCorner.end(), pairs[2 * i]) == atCorner.end()) atCorner.push_back(pairs[2 * i]);
    db_Free(pairs);
    ASSERT_GE(atCorner.size(), 2u);
    dbElemId a{4, 1, body, atCorner[0], 0}, b{4, 1, body, atCorner[1], 0};
    double radius = 1;
    dbErrCode = 0;
    // The callback returns 0 even when it refuses, so the refusal shows only in bits 10 to 21 of
    // the error word. A radius of 1 is well within the sides of 10, which leaves the third edge as
    // the reason.
    EXPECT_EQ(CallWord("$chamferX1", {Record(&a), Record(&b), Record(&radius)}), 0);
    EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3906);
    dbErrCode = 0;
}

TEST_F(CornerAndSeparationWordTest, TheFrontEndSaysWhyTwoEdgesGetNoChamfer)
{
    const int a = Line(0, 0, 100, 0);
    const int b = Line(300, 0, 400, 0);
    // Made before the command is entered, so that it is in place when the message is sent.
    CMessageRecorder recorder;
    CCommand command;
    command.InputCommand((EdgeId(a) + EdgeId(b) + "#r{10} $chamferX1;").c_str());
    EXPECT_EQ(recorder.Texts(), (std::vector<CString>{"ｺﾏﾝﾄﾞ実行ｴﾗｰ : [ ２本の稜線が接続していません。 ]"}));
    Run(";!");
    dbErrCode = 0;
}

TEST_F(CornerAndSeparationWordTest, ChamferX2AcceptsAnEdgesWholeLength)
{
    const auto edges = Polyline({{{100, 0}}, {{0, 0}}, {{0, 200}}});
    // The cut equals the shorter leg, which therefore disappears: the other keeps 200 - 100 = 100,
    // and the new edge is 100 * sqrt(2).
    Do(EdgeId(edges[0]) + EdgeId(edges[1]) + "#W{100} $chamferX2 $pop;");
    std::vector<double> lengths;
    for (const int e : LiveEdgesOf(body)) lengths.push_back(EdgeLength(body, e));
    std::sort(lengths.begin(), lengths.end());
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 100, 1e-6);
    EXPECT_NEAR(lengths[1], 100 * std::sqrt(2.0), 1e-6);
}

}  // namespace
