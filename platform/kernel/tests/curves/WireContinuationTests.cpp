// ftLine and ftArc: edges between two points joining the open wire that ends at either of them.
#include "curves/CurveFixture.h"

namespace {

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
    const double centre[3] = {100, 20, 0}, axis[3] = {0, 0, 1}, from[3] = {100, 0, 0}, to[3] = {120, 20, 0};
    ftArc(20, centre, axis, from, to);
    ASSERT_EQ(dbErrCode & 3, 0);
    EXPECT_EQ(shellCount(), 1);
    const auto edges = liveEdges(body);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edgeLength(body, edges.back()), 10 * M_PI, 1e-9) << "a quarter turn counter-clockwise";
}

}  // namespace
