// $axlnX1: a guide line through two work-plane points, in the current body.
#include <vector>

#include "WordTextFixture.h"

namespace {

class GuideWordTest : public WordTextTest {};

TEST_F(GuideWordTest, AGuideLineRunsThroughTwoPointsOfTheWorkPlane)
{
    // The work plane lies at height 5 with its x axis along the model's y axis.
    const int body = bodyOnFrame("#h{Plane[[0,0,5],[0,0,1],[0,1,0]]}");
    ASSERT_EQ(run("#t{XY[[0,0]]} #t{XY[[10,0]]} #m{0} $axlnX1;"), 0) << code;
    ASSERT_EQ(rbBSeamNumber(body), 1);
    EXPECT_EQ(rbSAccess(body, 1), 1);
    EXPECT_EQ(rbSHidden(body, 1), 0);
    EXPECT_EQ(rbSIs2D(body, 1), 1);

    const int mode = rbSetMcMode(1);
    dbCurve c{};
    ASSERT_EQ(rbSCurve(body, 1, &c), 1);
    EXPECT_EQ(c.kind, 16);
    EXPECT_EQ(c.bound, 0);
    const auto* line = static_cast<const dbCvLine*>(c.data);
    EXPECT_EQ(std::vector<double>(line->start, line->start + 3), (std::vector<double>{0, 0, 5}));
    EXPECT_EQ(std::vector<double>(line->end, line->end + 3), (std::vector<double>{0, 10, 5}));
    cv_FreeCurve(&c);
    rbSetMcMode(mode);
}

TEST_F(GuideWordTest, TwoEqualPointsMakeNoLine)
{
    const int body = bodyOnFrame();
    EXPECT_NE(run("#t{XY[[3,4]]} #t{XY[[3,4]]} #m{0} $axlnX1;"), 0);
    EXPECT_EQ(rbBSeamNumber(body), 0);
    run(";!");
}

}  // namespace
