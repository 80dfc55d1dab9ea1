/*
 * Tests bands and grooves run round a stone, first as flat sections and then as solids. The
 * section test checks offsets and outlines without a session. The word tests pass the stone's side
 * faces to a word and compare volume, bounding box and band heights with values worked out by
 * hand. The last of them uses a round column instead of the block.
 */
#include "FeatureWordSession.h"
#include "SashSection.h"

namespace {

constexpr double kPi = 3.141592653589793;
// 600 * 150 * 900, the volume of the uncut block.
constexpr double kStone = 81000000.0;

class SashWordTest : public FeatureWordSession {
protected:
    int stone = 0;

    // The 600 x 150 x 900 block of the session.
    void SetUp() override
    {
        FeatureWordSession::SetUp();
        stone = BlockBody();
    }

    // The stone's four side faces as a loop list.
    std::string Sides() const
    {
        std::string text = "[ ";
        for (const int loop : Loops(stone, Shells(stone).front())) {
            double n[3];
            rbLNormal(stone, loop, n);
            // Side faces are those with a level normal; the top and bottom have a z part of 1 or
            // -1 and drop out.
            if (std::abs(n[2]) < 1e-9)
                text += LoopId(stone, loop) + " ";
        }
        return text + "]";
    }

    double Volume() const
    {
        double v[4] = {};
        raBVolume(stone, 0, nullptr, v);
        return v[0];
    }

    std::array<double, 6> Box() const
    {
        std::array<double, 6> box{};
        raBBoundBox(stone, box.data());
        return box;
    }

    // The heights where the stone is wider than the block: the band's extent in z, sampled on a side.
    std::pair<double, double> BandHeights() const
    {
        double low = 1e9, high = -1e9;
        // The samples lie at half heights, 2 outside the side at x = 300, so the band must stand
        // out by more than that. A band from 440 to 460 is hit from 440.5 to 459.5, and widening
        // by 0.5 at each end gives its exact limits, as long as they are whole numbers. With no
        // hit, low stays far above high and the comparisons fail.
        for (double z = 0.5; z < 900; z += 1.0) {
            double p[3] = {302, 0, z};
            if (nsChkInclusion(stone, 0, p) == 3) {
                low = std::min(low, z);
                high = std::max(high, z);
            }
        }
        return {low - 0.5, high + 0.5};
    }
};

}  // namespace

TEST(SashSectionTest, OffsetsAndOutlines)
{
    // The first argument places the width of 20 against the line: 0 puts it all below, 2 all
    // above, 1 half on each side.
    EXPECT_EQ(OffsetsFor(0, 20).above, 0);
    EXPECT_EQ(OffsetsFor(0, 20).below, 20);
    EXPECT_EQ(OffsetsFor(2, 20).above, 20);
    EXPECT_EQ(OffsetsFor(1, 20).above, 10);
    EXPECT_EQ(OffsetsFor(1, 20).below, 10);

    const auto rectangle = SashSection(false, {10, 10}, 5, 5, false);
    ASSERT_EQ(rectangle.size(), 4u);
    EXPECT_EQ(rectangle[0].start, (std::array<double, 2>{5, 10}));
    EXPECT_EQ(rectangle[1].start, (std::array<double, 2>{-5, 10}));
    EXPECT_EQ(rectangle[2].start, (std::array<double, 2>{-5, -10}));
    EXPECT_EQ(rectangle[3].end, (std::array<double, 2>{5, 10}));

    // The offsets set the circle: radius (20 + 0) / 2 = 10 and centre height (20 - 0) / 2 = 10. It
    // comes as four quarter arcs from the top point.
    const auto circle = SashSection(true, {20, 0}, 20, 20, false);
    ASSERT_EQ(circle.size(), 4u);
    EXPECT_EQ(circle[0].centre, (std::array<double, 2>{0, 10}));
    EXPECT_EQ(circle[0].radius, 10);
    EXPECT_EQ(circle[0].start, (std::array<double, 2>{0, 20}));
    EXPECT_EQ(circle[0].end, (std::array<double, 2>{-10, 10}));

    // On an arc path of radius 6 the circle of radius 10 is cut off at x = -6, 8 either side of its centre.
    const auto cut = SashSection(true, {10, 10}, 6, 20, true);
    ASSERT_EQ(cut.size(), 5u);
    EXPECT_FALSE(cut[1].arc);
    EXPECT_NEAR(cut[1].start[0], -6, 1e-12);
    EXPECT_NEAR(cut[1].start[1], 8, 1e-12);
    EXPECT_NEAR(cut[1].end[1], -8, 1e-12);
    EXPECT_EQ(SashSection(true, {10, 10}, 12, 20, true).size(), 4u) << "the circle does not reach x = -R";
}

TEST_F(SashWordTest, RaisedBandRunsRoundTheSidesWithRoundCorners)
{
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{1} #W{20} #W{5} $FeaSash;");
    // The sides add their length of 1500 * 20 * 5 = 150000. The four rounded corners are quarter
    // discs of radius 5 that make one full disc, 25 pi * 20 = 500 pi.
    EXPECT_NEAR(Volume(), kStone + 150000 + 500 * kPi, 1e-6 * kStone);
    EXPECT_EQ(Shells(stone).size(), 1u);
    const auto [low, high] = BandHeights();
    EXPECT_NEAR(low, 440, 1e-6);
    EXPECT_NEAR(high, 460, 1e-6);
    const auto box = Box();
    EXPECT_NEAR(box[3], 305, 1e-6);
    EXPECT_NEAR(box[4], 80, 1e-6);
}

TEST_F(SashWordTest, GrooveAndShiftedBand)
{
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{0} #K{1} #W{20} #W{5} $FeaSash;");
    // The third #K is 0 here, which cuts instead of raising. The side grooves overlap in the
    // corners, so 4 * 5 * 5 * 20 = 2000 is taken off the 150000.
    EXPECT_NEAR(Volume(), kStone - 148000, 1e-6 * kStone);

    Restart();
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{1} #W{20} #W{5} #K{1} #W{30} #c{Coord[0,0,2000]} $FeaSash2;");
    // The shift of 30 moves the middle from 450 to 480, and the width of 20 gives 470 to 490.
    const auto [low, high] = BandHeights();
    EXPECT_NEAR(low, 470, 1e-6);
    EXPECT_NEAR(high, 490, 1e-6);
}

TEST_F(SashWordTest, CircularSectionTakesItsDepthFromTheWidth)
{
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{1} #K{1} #K{1} #W{20} #W{5} $FeaSash;");
    const double thin = Volume();
    Restart();
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{1} #K{1} #K{1} #W{20} #W{50} $FeaSash;");
    // Depths of 5 and 50 must give the same volume, since the radius is half the width.
    EXPECT_NEAR(Volume(), thin, 1e-6 * kStone);
    // This is a lower bound only: a half disc of 50 pi along 1500 of side, less a tenth.
    EXPECT_GT(thin, kStone + 100 * kPi / 2 * 1500 * 0.9) << "a half round of radius 10 along the sides";
    EXPECT_NEAR(Box()[3], 310, 1e-6);
}

TEST_F(SashWordTest, BadInputChangesNothing)
{
    Fails(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{1} #W{0} #W{5} $FeaSash;", 2617);
    Fails(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{1} #W{20} #W{0} $FeaSash;", 2617);
    // The top and bottom faces have no horizontal normal to orient the cut by; without orient the plane misses them.
    std::string flats = "[ ";
    for (const int loop : Loops(stone, Shells(stone).front())) {
        double n[3];
        rbLNormal(stone, loop, n);
        if (std::abs(n[2]) > 0.99)
            flats += LoopId(stone, loop) + " ";
    }
    flats += "]";
    Fails(flats + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{1} #W{20} #W{5} $FeaSash;", 2617);
    Fails(flats + " #c{Coord[0,0,450]} #K{0} #K{0} #K{1} #K{1} #W{20} #W{5} $FeaSash;", 2617);
    EXPECT_NEAR(Volume(), kStone, 1e-6);
    // Work bodies get numbers after the stone's, so a live one in this range was left behind by a
    // failed call.
    for (int body = stone + 1; body <= rbMBodyNumber(rbMCurrent()); ++body)
        EXPECT_EQ(rbBInStatus(body), 0) << "work body " << body << " is gone";
    EXPECT_EQ(rbFCurrent(), rbBFirstFrame(stone)) << "the frame is restored";
}

TEST_F(SashWordTest, MitredCapsFillTheCorners)
{
    Do(Sides() + " #c{Coord[0,0,450]} #K{1} #K{0} #K{1} #K{0} #K{1} #W{20} #W{5} #K{0} #W{0} #c{Coord[0,0,0]} $FeaSash3;");
    // Square corners add 5 * 5 * 20 = 500 each, where the rounded ones add 125 pi each.
    EXPECT_NEAR(Volume(), kStone + 150000 + 4 * 500, 1e-6 * kStone);
}

TEST_F(SashWordTest, NarrowRoundStoneIsRevolvedRound)
{
    // A column of radius 4: its side is cut in a circle no larger than the depth, so the band is a ring revolved
    // round the axis, reaching in to the axis and 5 out.
    const int column = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #r{4} #l{100} #j{4} $Cylind $pop;");
    std::string side = "[ ";
    for (const int loop : Loops(column, Shells(column).front()))
        if (rbLType(column, loop) != 16)
            side += LoopId(column, loop) + " ";
    side += "]";
    double before[4] = {};
    raBVolume(column, 0, nullptr, before);
    Do(side + " #c{Coord[4,0,50]} #K{1} #K{0} #K{1} #K{1} #W{20} #W{5} $FeaSash;");
    double after[4] = {};
    raBVolume(column, 0, nullptr, after);
    // The ring reaches to radius 4 + 5 = 9. The part within the column adds nothing, which leaves
    // (81 - 16) pi over the height of 20.
    EXPECT_NEAR(after[0] - before[0], kPi * (81 - 16) * 20, 1e-6 * after[0]);
}
