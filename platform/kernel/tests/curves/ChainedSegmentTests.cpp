// Segments drawn one after another on the work plane, as the text outlines send them: each figure one closed wire,
// and the closed outlines that lie inside others.
#include "curves/CurveFixture.h"

#include "KitModel.h"

namespace {

// Runs segment words against one fresh body per test and reads back the shells they leave. A
// segment that starts where the last one ended continues that wire, so figures are told apart just
// by their coordinates. The tests then ask prCheckCloop which outline lies inside which.
class ChainedSegmentTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        body = bodyOnFrame();
    }
    std::vector<int> shells() const
    {
        // rbBShell hands over a list the caller must free, so the numbers are copied into the
        // vector before db_Free.
        int count = 0;
        int* list = rbBShell(body, &count);
        std::vector<int> out(list, list + count);
        db_Free(list);
        return out;
    }
    // A square figure from (x, y) of the side, its first segment made a shell and the others popped.
    static std::string square(double x, double y, double side)
    {
        // The four sides run head to tail and the last returns to (x, y). square(20, 20, 60) goes
        // (20,20), (80,20), (80,80), (20,80) and back to (20,20).
        return t(x, y) + t(x + side, y) + "#m{0} $lineX1 $E2S2 " + t(x + side, y) + t(x + side, y + side) +
               "#m{0} $lineX1 $pop " + t(x + side, y + side) + t(x, y + side) + "#m{0} $lineX1 $pop " +
               t(x, y + side) + t(x, y) + "#m{0} $lineX1 $pop ";
    }
    int body = 0;
};

TEST_F(ChainedSegmentTest, EachFigureOfConsecutiveSegmentsIsOneClosedWire)
{
    ASSERT_EQ(run(square(0, 0, 100) + square(20, 20, 60) + ";"), 0) << code;
    const std::vector<int> made = shells();
    ASSERT_EQ(made.size(), 2u);
    for (int shell : made) {
        int loops = 0;
        int* list = rbShLoop(body, shell, &loops);
        ASSERT_GE(loops, 1);
        EXPECT_EQ(rbLShape(body, list[0]), 1) << "closed";
        db_Free(list);
    }
    // Perimeters 4 × 100 and 4 × 60: no side is lost or doubled when the wires close.
    EXPECT_NEAR(totalLength(body), 400 + 240, 1e-6);

    // The result depends on argument order: 0 when the second outline lies inside the first, 1 for
    // the reverse and for a shell against itself.
    EXPECT_EQ(prCheckCloop(body, made[0], made[1]), 0) << "the inner square is the outer one's hole";
    EXPECT_EQ(prCheckCloop(body, made[1], made[0]), 1);
    EXPECT_EQ(prCheckCloop(body, made[0], made[0]), 1);
}

TEST_F(ChainedSegmentTest, ASegmentAwayFromTheLastEndStartsAWireOfItsOwn)
{
    ASSERT_EQ(run(t(0, 0) + t(10, 0) + "#m{0} $lineX1 " + t(20, 0) + t(30, 0) + "#m{0} $lineX1;"), 0) << code;
    EXPECT_EQ(shells().size(), 2u);
    // This is a new command, yet it still continues the wire left by the one before, so the count
    // stays at two.
    ASSERT_EQ(run(t(30, 0) + t(40, 5) + "#m{0} $lineX1;"), 0) << code;
    EXPECT_EQ(shells().size(), 2u) << "joined to the wire that ends at (30, 0)";
}

TEST_F(ChainedSegmentTest, OutlinesSideBySideStayLaminasOfTheirOwn)
{
    ASSERT_EQ(run(square(0, 0, 10) + square(20, 0, 10) + ";"), 0) << code;
    const std::vector<int> made = shells();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(prCheckCloop(body, made[0], made[1]), 1);
    EXPECT_EQ(prCheckCloop(body, made[1], made[0]), 1);
    ASSERT_EQ(run(t(50, 0) + t(60, 0) + "#m{0} $lineX1;"), 0) << code;
    // Taking the last entry relies on rbBShell listing the newest shell at the end.
    const int open = shells().back();
    EXPECT_EQ(prCheckCloop(body, made[0], open), 1);
    // The return value 1 also means "not inside", so the severity in the low two bits of dbErrCode
    // is what tells a refused open wire apart.
    EXPECT_GE(dbErrCode & 3, 2) << "an open wire is no outline";
}

}  // namespace
