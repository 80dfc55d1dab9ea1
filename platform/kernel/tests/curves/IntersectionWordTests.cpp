// Intersection curves of two overlapping blocks and of a block and a plane, by shells and by faces: the wires they
// add to the current body, and the error of elements that do not meet.
#include "curves/CurveFixture.h"

#include "KitModel.h"

namespace {

class IntersectionWordTest : public CurveTest {
protected:
    // Block A (x -50..50, y -25..25, z 0..30) in the first body, block B (x 0..100, y -15..35, z 10..40) in the
    // second, which stays current.
    void SetUp() override
    {
        CurveTest::SetUp();
        a = bodyOnFrame();
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;"), 0) << code;
        b = bodyOnFrame();
        ASSERT_EQ(run("#c{Coord[50,10,10]} #l{100} #l{50} #l{30} $Block $pop;"), 0) << code;
    }

    static std::string shell(int body)
    {
        return "#L{LID[" + std::to_string(rbMCurrent()) + "," + std::to_string(body) + "," +
               std::to_string(firstFace(body)) + "]} $L2S1 ";
    }
    static int firstFace(int body)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
            if (rbLStatus(body, loop) == 1) return loop;
        return 0;
    }
    // The live face of the body whose centre lies at the point.
    static std::string face(int body, double x, double y, double z)
    {
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            double c[3] = {};
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4) continue;
            raLSfCenter(body, loop, c);
            if (std::fabs(c[0] - x) + std::fabs(c[1] - y) + std::fabs(c[2] - z) < 1e-6)
                return "#L{LID[" + std::to_string(rbMCurrent()) + "," + std::to_string(body) + "," +
                       std::to_string(loop) + "]} ";
        }
        return "";
    }

    int a = 0, b = 0;
};

TEST_F(IntersectionWordTest, EachPairAddsTheWiresWhereItMeets)
{
    const std::string frontOfB = face(b, 50, -15, 25);   // y = -15, x 0..100, z 10..40
    const std::string topOfA = face(a, 0, 0, 30);        // z = 30
    ASSERT_FALSE(frontOfB.empty());
    ASSERT_FALSE(topOfA.empty());
    const struct {
        std::string text;
        double length;
    } cases[] = {
        // The overlap's six edges that lie on a face of each block.
        {shell(a) + shell(b) + "$IntCurve2;", 220},
        // Both faces meet along x 0..50 at y = -15, z = 30.
        {"[ " + topOfA + "] [ " + frontOfB + "] $IntCurve3;", 50},
        {topOfA + "[ " + frontOfB + "] $IntCurve3;", 50},
        // The plane y = 0 cuts block A in a 100 × 30 rectangle.
        {shell(a) + "#h{Plane[[0,0,0],[0,1,0],[1,0,0]]} $IntCurve5;", 260},
        {"[ " + topOfA + "] #h{Plane[[0,0,0],[0,1,0],[1,0,0]]} $IntCurve6;", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double before = totalLength(b);
        ASSERT_EQ(run(c.text), 0) << kitNumber();
        EXPECT_NEAR(totalLength(b) - before, c.length, 1e-6);
    }
}

TEST_F(IntersectionWordTest, ElementsThatDoNotMeetAddNothing)
{
    const double before = totalLength(b);
    EXPECT_EQ(run(shell(a) + "#h{Plane[[0,0,500],[0,0,1],[1,0,0]]} $IntCurve5;"), 2);
    EXPECT_EQ(kitNumber(), kErrDivideNoCrossing);
    const int far = bodyOnFrame();
    ASSERT_EQ(run("#c{Coord[500,0,0]} #l{10} #l{10} #l{10} $Block $pop;"), 0) << code;
    EXPECT_EQ(run(shell(a) + shell(far) + "$IntCurve2;"), 2);
    EXPECT_EQ(kitNumber(), kErrDivideFacesNoCross);
    EXPECT_NEAR(totalLength(b), before, 1e-9);
}

}  // namespace
