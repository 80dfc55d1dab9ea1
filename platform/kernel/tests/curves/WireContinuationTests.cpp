// ftLine and ftArc: edges between two points joining the open wire that ends at either of them.
#include "curves/CurveFixture.h"

namespace {

// Starts each test with one open wire from (0, 0) to (100, 0), which is edge 1 of the body. New
// edges are then made directly through ftLine, ftArc or ftExtend3, and the shell count tells
// whether they joined that wire or began another.
class WireContinuationTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        body = bodyOnFrame();
        ASSERT_EQ(run(t(0, 0) + t(100, 0) + "#m{0} $lineX1;"), 0) << code;
    }
    int shellCount() const
    {
        int count = 0;
        // The list itself is not needed, but it still has to be freed.
        db_Free(rbBShell(body, &count));
        return count;
    }
    int body = 0;
};

TEST_F(WireContinuationTest, ALineJoinsTheWireAtEitherPointOrStandsAlone)
{
    struct Case {
        Point3 from, to;
        int shells;
        double totalLength;
    };
    // The cases build on one another, so their order matters. The total grows from 100 by 20, 30
    // and 100, and the second case relies on the end at (0, 0) still being free.
    const Case cases[] = {
        {{100, 0, 0}, {120, 0, 0}, 1, 120},   // from the free end
        {{-30, 0, 0}, {0, 0, 0}, 1, 150},     // to the other free end
        {{0, 50, 0}, {100, 50, 0}, 2, 250},   // apart: a wire of its own
    };
    for (const Case& c : cases) {
        ftLine(body, c.from.data(), c.to.data());
        ASSERT_EQ(dbErrCode & 3, 0);
        EXPECT_EQ(shellCount(), c.shells);
        double length = 0;
        for (const int e : liveEdges(body)) length += edgeLength(body, e);
        EXPECT_NEAR(length, c.totalLength, 1e-9);
    }
}

TEST_F(WireContinuationTest, AnArcOnTheCircleJoinsTheWire)
{
    // The arc starts at the wire's free end, directly below its centre, and ends directly to the
    // right of it: 90 degrees at radius 20, or 10π.
    const double centre[3] = {100, 20, 0}, axis[3] = {0, 0, 1}, from[3] = {100, 0, 0}, to[3] = {120, 20, 0};
    ftArc(20, centre, axis, from, to);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(shellCount(), 1);
    const auto edges = liveEdges(body);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edgeLength(body, edges.back()), 10 * M_PI, 1e-9) << "a quarter turn counter-clockwise";
}

TEST_F(WireContinuationTest, Extend3LengthensALineEndUpToTheTargetOrSaysWhyNot)
{
    ASSERT_EQ(run(t(150, -20) + t(150, 20) + "#m{0} $lineX1;"), 0) << code;
    const int target = rbBEdgeNumber(body);
    ASSERT_EQ(run("[ " + t(0, 50) + t(30, 70) + t(60, 50) + "] #m{0} $curveX1;"), 0) << code;
    const int spline = rbBEdgeNumber(body);
    int v1 = 0, v2 = 0, s1 = 0, s2 = 0;
    rbEVertex(body, 1, &v1, &v2);
    rbEVertex(body, spline, &s1, &s2);

    struct Case {
        int edge, vertex, number;
    };
    // The first end points towards negative x, away from the target at x = 150; the second belongs
    // to a curve that is not a straight line.
    for (const Case& c : {Case{1, v1, 2327}, Case{spline, s2, 2332}}) {
        int ev[2] = {c.edge, c.vertex};
        EXPECT_EQ(ftExtend3(body, ev, target, 0), nullptr);
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, c.number) << c.edge;
        dbErrCode = 0;
    }
    int ev[2] = {1, v2};
    // The free end at (100, 0) reaches the target at (150, 0), hence the length 50. The list holds
    // the body and the new edge followed by 0, and the caller frees it.
    int* made = ftExtend3(body, ev, target, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made[0], body);
    EXPECT_NEAR(edgeLength(body, made[1]), 50, 1e-9);
    EXPECT_EQ(made[2], 0);
    db_Free(made);
    EXPECT_EQ(rbVEdgeNum(body, v2), 2) << "the wire continues";
    // The same call again: the vertex now has two edges, so it is no longer a free end.
    EXPECT_EQ(ftExtend3(body, ev, target, 0), nullptr);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, 2315) << "the end is taken";
    dbErrCode = 0;
}

}  // namespace
