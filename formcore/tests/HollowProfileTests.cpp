/*
 * Checks the section outlines computed for the hollow modes, as pure geometry without a modelling
 * session. ScHollowProfile and ScHollowProfile5 turn a ProfileInput into points and closing curves
 * or a failure, and ProfileOutline joins these into one closed run of curves. The edge lies at the
 * origin, and in the rebate the section reaches A towards -x and B towards -y.
 */
#include "HollowProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// How far a section sticks out past the faces. It is twice the 1e-6 given to ProfileOutline below,
// so segments as long as the margin are kept, and far above the 1e-12 of ExpectPoints, so a
// missing margin shows.
constexpr double kMargin = 2e-6;

// The face boxes, the radius checks and the reversed flag keep their defaults; a test that needs
// them sets them afterwards.
ProfileInput Input(int mode, double a, double b, double c, double d, double e)
{
    ProfileInput in;
    in.mode = mode;
    in.a = a;
    in.b = b;
    in.c = c;
    in.d = d;
    in.e = e;
    in.margin = kMargin;
    return in;
}

void ExpectPoints(const Profile& p, std::vector<ProfilePoint> expected)
{
    // Stops before the loop would index past the shorter list. It leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(p.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(p.points[i].x, expected[i].x, 1e-12) << "P" << i;
        EXPECT_NEAR(p.points[i].y, expected[i].y, 1e-12) << "P" << i;
    }
}

TEST(HollowProfileTest, ARebateOnARightAngledEdgeIsItsRectangleAndTheMargin)
{
    const ProfileResult r = ScHollowProfile(Input(1, 20, 10, 0, 0, 0));
    ASSERT_TRUE(r.profile);
    // From the edge up by the margin, 20 along, down to -10, back past the other face by the
    // margin and up to y = 0. The closing line then leads back to the start.
    ExpectPoints(*r.profile, {{0, 0}, {0, kMargin}, {-20, kMargin}, {-20, -10}, {kMargin, -10}, {kMargin, 0}});
    ASSERT_EQ(r.profile->closing.size(), 1u);
    EXPECT_EQ(r.profile->closing[0].kind, ProfileCurve::Kind::Line);
}

TEST(HollowProfileTest, WallAnglesLeanTheRebatesWalls)
{
    const ProfileResult r = ScHollowProfile(Input(1, 20, 5, 10, 30, 0));
    ASSERT_TRUE(r.profile);
    const double tan10 = std::tan(10 * std::numbers::pi / 180), tan30 = std::tan(30 * std::numbers::pi / 180);
    // The walls lean about the inner corner (-20, -5), so their outer ends move: P2 by tan 10
    // times the wall's height of 5, to about x = -20.88, and P4 by tan 30 times its length of 20,
    // to about y = -16.55.
    EXPECT_NEAR(r.profile->points[2].x, -20 - tan10 * (5 + kMargin), 1e-12);
    EXPECT_NEAR(r.profile->points[4].y, -5 - tan30 * (kMargin + 20), 1e-12);
}

TEST(HollowProfileTest, TheCornerPieceMovesItsCentreWhereAFaceIsNarrow)
{
    ProfileInput in = Input(4, 0, 0, 0, 0, 10);
    in.faceA = {0, 0, 0, 0, 50, 600};  // face A reaches 50 along y
    in.faceB = {0, 0, 0, 6, 0, 600};   // face B only 6 along x
    const ProfileResult r = ScHollowProfile(in);
    ASSERT_TRUE(r.profile);
    // Face B is 6 wide, less than E = 10, so the centre moves to 6 - 10 = -4 in x. Face A reaches
    // 50, more than 10, so y stays 0.
    EXPECT_NEAR(r.profile->points[3].x, 6 - 10, 1e-12);
    EXPECT_NEAR(r.profile->points[3].y, 0, 1e-12);
    ASSERT_EQ(r.profile->closing.size(), 1u);
    EXPECT_EQ(r.profile->closing[0].kind, ProfileCurve::Kind::Arc);
    EXPECT_NEAR(r.profile->closing[0].centre.x, -4, 1e-12);
}

TEST(HollowProfileTest, AReversedEdgeSwapsTheSteppedOgeesInTheLaterTable)
{
    // In the later table mode 24 on a reversed edge must give the very points of mode 27 on a
    // plain one.
    ProfileInput reversed = Input(24, 20, 10, 5, 4, 0);
    reversed.reversed = true;
    const ProfileResult swapped = ScHollowProfile5(reversed);
    ProfileInput plain = Input(27, 20, 10, 5, 4, 0);
    const ProfileResult expected = ScHollowProfile5(plain);
    // Both results are dereferenced below, so both have to hold a profile.
    ASSERT_TRUE(swapped.profile && expected.profile);
    ExpectPoints(*swapped.profile, expected.profile->points);
    ASSERT_EQ(swapped.profile->closing.size(), 1u);
    EXPECT_EQ(swapped.profile->closing[0].kind, ProfileCurve::Kind::Quartic);
    EXPECT_DOUBLE_EQ(swapped.profile->closing[0].weight, 0.4);

    // The earlier table keeps the mode's own shape.
    EXPECT_EQ(ScHollowProfile(reversed).profile->points.size(), 7u);
}

TEST(HollowProfileTest, ModesWithoutAProfileAndSectionsTooWideFail)
{
    for (const int mode : {0, 10, 12, 30, -1}) {
        const ProfileResult r = ScHollowProfile(Input(mode, 5, 5, 5, 5, 5));
        EXPECT_FALSE(r.profile) << mode;
        EXPECT_EQ(r.failure, ProfileFailure::NoProfile) << mode;
    }
    ProfileInput curved = Input(3, 5, 5, 0, 0, 10);
    curved.checkX = true;
    // A 5 + E 10 = 15, so a radius of exactly 15 already fails and 15.1 passes.
    curved.minRadius = 15;  // A + E reaches the centre of curvature
    EXPECT_EQ(ScHollowProfile(curved).failure, ProfileFailure::TooWide);
    curved.minRadius = 15.1;
    EXPECT_TRUE(ScHollowProfile(curved).profile);
    curved.checkX = false;
    curved.checkY = true;
    // With the y check on, B counts in place of A: 6 + 10 = 16 is over 15.1.
    curved.b = 6;
    EXPECT_EQ(ScHollowProfile(curved).failure, ProfileFailure::TooWide);
}

TEST(HollowProfileTest, EveryOutlineClosesEndToEnd)
{
    for (const int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, -3}) {
        ProfileInput in = Input(mode, 20, 12, 6, 4, 8);
        // Each box gives its lowest corner, then its highest. Both faces are 30 wide, more than
        // any of the five values.
        in.faceA = {-30, 0, 0, 0, 30, 100};
        in.faceB = {0, -30, 0, 30, 0, 100};
        const ProfileResult r = ScHollowProfile(in);
        ASSERT_TRUE(r.profile) << mode;
        const std::vector<ProfileCurve> outline = ProfileOutline(*r.profile, 1e-6);
        ASSERT_GE(outline.size(), 3u) << mode;
        // Where the end point is stored depends on the kind: a conic has three points, a quartic
        // five, a line or an arc keeps its end second.
        auto end = [](const ProfileCurve& c) {
            switch (c.kind) {
            case ProfileCurve::Kind::Conic: return c.points[2];
            case ProfileCurve::Kind::Quartic: return c.points[4];
            default: return c.points[1];
            }
        };
        for (size_t i = 0; i < outline.size(); ++i) {
            // The remainder takes the last curve back to the first, so the closing joint is tested
            // as well.
            const ProfilePoint to = end(outline[i]), next = outline[(i + 1) % outline.size()].points[0];
            EXPECT_NEAR(to.x, next.x, 1e-9) << "mode " << mode << " curve " << i;
            EXPECT_NEAR(to.y, next.y, 1e-9) << "mode " << mode << " curve " << i;
        }
    }
}

TEST(HollowProfileTest, CoincidentPolylinePointsLeaveNoSegment)
{
    // The cove's P2 -> P3 is only the margin long; with no margin it vanishes from the outline.
    ProfileInput in = Input(2, 0, 0, 0, 0, 10);
    in.margin = 0;
    const ProfileResult r = ScHollowProfile(in);
    ASSERT_TRUE(r.profile);
    const std::vector<ProfileCurve> outline = ProfileOutline(*r.profile, 1e-6);
    for (const ProfileCurve& c : outline) {
        // Only straight pieces are measured; an arc's length is not the distance between its ends.
        if (c.kind == ProfileCurve::Kind::Line) {
            EXPECT_GT(std::hypot(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y), 1e-6);
        }
    }
    EXPECT_EQ(outline.size(), 3u);  // (0,-E) -> (0,0) -> (-E,0), then the arc
}

}  // namespace
