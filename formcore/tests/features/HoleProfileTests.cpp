/*
 * Checks hole outlines as plain point lists, with no kit session. A point is (radius, 0, height):
 * an outline starts on the axis at the face, runs out to the rim and down the wall, and returns to
 * the axis at the bottom. One test covers stepped and plain outlines, the other the bottom depth
 * and the outline chosen by hole kind.
 */
#include "HoleProfiles.h"

#include <gtest/gtest.h>

namespace {

void ExpectProfile(const HoleProfile& got, const HoleProfile& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[i][k], expected[i][k], 1e-3) << "point " << i << " coordinate " << k;
}

}  // namespace

TEST(HoleProfileTest, StepRunsAtSixtyDegreesWhenTheShankHasRoomForIt)
{
    // A 60 degree step from radius 5 to 2.5 drops 2.5 * tan 60 = 4.330, from -3 to -7.330. A depth
    // of 6 leaves just 3 below the step, so it is flat. RightPoint goes 2.5 deeper, DrillPoint 2.5
    // / tan 60 = 1.443.
    struct Case {
        double d2;
        ShankEnd end;
        HoleProfile expected;
    } cases[] = {
        {10, ShankEnd::Flat, {{0, 0, 0}, {5, 0, 0}, {5, 0, -3}, {2.5, 0, -7.330}, {2.5, 0, -10}, {0, 0, -10}}},
        {6, ShankEnd::Flat, {{0, 0, 0}, {5, 0, 0}, {5, 0, -3}, {2.5, 0, -3}, {2.5, 0, -6}, {0, 0, -6}}},
        {10, ShankEnd::RightPoint, {{0, 0, 0}, {5, 0, 0}, {5, 0, -3}, {2.5, 0, -7.330}, {2.5, 0, -10}, {0, 0, -12.5}}},
        {10, ShankEnd::DrillPoint, {{0, 0, 0}, {5, 0, 0}, {5, 0, -3}, {2.5, 0, -7.330}, {2.5, 0, -10}, {0, 0, -11.443}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d2);
        ExpectProfile(SteppedProfile(5, 3, 2.5, c.d2, c.end), c.expected);
    }
    ExpectProfile(PlainProfile(5, 20), {{0, 0, 0}, {5, 0, 0}, {5, 0, -20}, {0, 0, -20}});
}

TEST(HoleProfileTest, FeatureHolesByKindAndBottom)
{
    EXPECT_EQ(HoleBottomDepth(5, 10, false, 7), -10.0) << "a flat bottom ignores the point kind";
    EXPECT_EQ(HoleBottomDepth(5, 10, true, 0), -15.0);
    EXPECT_NEAR(*HoleBottomDepth(5, 10, true, 1), -12.887, 1e-3);
    EXPECT_FALSE(HoleBottomDepth(5, 10, true, 2));

    ExpectProfile(FeatureHoleProfile(0, 5, 10, -15, 0, 0), {{0, 0, 0}, {5, 0, 0}, {5, 0, -10}, {0, 0, -15}});
    ExpectProfile(FeatureHoleProfile(1, 5, 10, -10, 8, 3),
                  {{0, 0, 0}, {8, 0, 0}, {8, 0, -3}, {5, 0, -3}, {5, 0, -10}, {0, 0, -10}});
    // For kind 2 the last argument is the full cone angle: 90 gives a depth of (8 - 5) / tan 45 =
    // 3, 120 gives 3 / tan 60 = 1.732.
    ExpectProfile(FeatureHoleProfile(2, 5, 10, -10, 8, 90), {{0, 0, 0}, {8, 0, 0}, {5, 0, -3}, {5, 0, -10}, {0, 0, -10}});
    ExpectProfile(FeatureHoleProfile(2, 5, 10, -10, 8, 120),
                  {{0, 0, 0}, {8, 0, 0}, {5, 0, -1.732}, {5, 0, -10}, {0, 0, -10}});
    EXPECT_TRUE(FeatureHoleProfile(3, 5, 10, -10, 8, 3).empty());
}
