// prMve at an edge's end: the edge takes a fresh vertex there and comes loose from its wire.
#include "KitEdits.h"
#include "curves/CurveFixture.h"

namespace {

// Builds polylines on a fresh body, then calls prMve at parameter 0 or 1 of an edge and checks
// vertices, edge counts and shells through the kit's queries. The edge and vertex numbers are read
// before the call, because the checks compare the wire with its earlier state.
class EdgeEndSeparationTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        body = bodyOnFrame();
    }
    // A polyline through the points, closed when asked; its edges in order.
    std::vector<int> polyline(std::initializer_list<std::array<double, 2>> points, bool closed)
    {
        // New edges take the numbers after the highest one so far, so everything above this mark
        // belongs to the polyline made here.
        const int before = rbBEdgeNumber(body);
        std::string text = "[ ";
        for (const auto& p : points) text += t(p[0], p[1]);
        EXPECT_EQ(run(text + "] #m{" + (closed ? "1" : "0") + "} $polylnX;"), 0) << code;
        std::vector<int> edges;
        for (int e = before + 1; e <= rbBEdgeNumber(body); ++e) edges.push_back(e);
        return edges;
    }
    std::array<int, 2> ends(int edge) const
    {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        return {v1, v2};
    }
    int body = 0;
};

TEST_F(EdgeEndSeparationTest, TheEdgeTakesAFreshVertexAndItsNeighboursKeepTheirs)
{
    const auto edges = polyline({{{0, 0}}, {{100, 0}}, {{100, 50}}, {{0, 50}}}, false);
    ASSERT_EQ(edges.size(), 3u);
    const auto firstBefore = ends(edges[0]);
    const auto lastBefore = ends(edges[2]);
    // The start of the middle edge, at (100, 0), which the first edge also uses until the
    // separation.
    const int shared = ends(edges[1])[0];

    // Both passes work on the same body: the second cuts the far end of an edge whose start is
    // already loose. That is why the shell count after the loop is three and not two.
    for (const double end : {0.0, 1.0}) {
        // The piece starts at -1 so that the 0 checked below must have been written by the call.
        int middle = edges[1], vertex = 0, piece = -1;
        double t = end;
        prMve(body, &vertex, &piece, &middle, &t);
        ASSERT_EQ(dbErrCode & 3, 0) << end;
        EXPECT_EQ(piece, 0) << "no piece at an end";
        EXPECT_EQ(middle, edges[1]) << "the edge keeps its number";
        ASSERT_NE(vertex, 0);
        // One edge at the new vertex: the middle edge alone has moved to it.
        EXPECT_EQ(rbVEdgeNum(body, vertex), 1);
        const auto now = ends(edges[1]);
        EXPECT_EQ(end == 0.0 ? now[0] : now[1], vertex);
        double fresh[3], old[3];
        rbVPosition(body, vertex, fresh);
        // The old vertex at the far end is the start of the third edge, at (100, 50), read before
        // the loop because the middle edge no longer leads to it.
        rbVPosition(body, end == 0.0 ? shared : lastBefore[0], old);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(fresh[i], old[i], 1e-12) << "at the same place";
    }
    EXPECT_EQ(ends(edges[0]), firstBefore);
    EXPECT_EQ(ends(edges[2]), lastBefore);
    // Each old vertex had two edges and keeps the one neighbour that stayed.
    EXPECT_EQ(rbVEdgeNum(body, shared), 1);
    EXPECT_EQ(rbVEdgeNum(body, lastBefore[0]), 1);
    EXPECT_EQ(rbShType(body, 1), 0);
    int shells = 0;
    db_Free(rbBShell(body, &shells));
    EXPECT_EQ(shells, 3) << "the wire fell into three";
}

TEST_F(EdgeEndSeparationTest, AClosedWireOpensThereAndAFaceEdgeIsRefused)
{
    const auto square = polyline({{{0, 0}}, {{100, 0}}, {{100, 100}}, {{0, 100}}}, true);
    ASSERT_EQ(square.size(), 4u);
    const int corner = ends(square[1])[0];
    int edge = square[1], vertex = 0, piece = 0;
    double t = 0.0;
    prMve(body, &vertex, &piece, &edge, &t);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(rbVEdgeNum(body, vertex), 1);
    EXPECT_EQ(rbVEdgeNum(body, corner), 1);
    int shells = 0;
    db_Free(rbBShell(body, &shells));
    // One cut in a ring of four edges leaves a single chain, whereas a cut inside an open wire
    // splits it.
    EXPECT_EQ(shells, 1) << "still one wire, open at the corner";

    ASSERT_EQ(run("#c{Coord[300,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
    // The block was made last, so the highest edge number is one of its own edges.
    edge = rbBEdgeNumber(body);
    // Cleared so that the check below shows the refused call has not written a vertex.
    vertex = 0;
    prMve(body, &vertex, &piece, &edge, &t);
    EXPECT_EQ(dbErrCode & 3, 2) << "an edge of a solid's faces";
    // The error number sits in bits 10 to 21 of dbErrCode, above the severity in the low two bits.
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, 2005);
    EXPECT_EQ(vertex, 0);
    // dbErrCode is global, so the expected failure is cleared here rather than left standing after
    // the test.
    dbErrCode = 0;
}

}  // namespace
