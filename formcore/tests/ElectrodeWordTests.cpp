/*
 * Runs the $MoldElec word on a square wire lying 10 below a block's face and measures what the
 * wire's body holds afterwards. The fixture builds block and profile in separate bodies, and each
 * test composes one command with Elec, varying point, source, depth or taper. The straight and the
 * failing case also compare the live bodies and the current frame with those before the word.
 */
#include "MouldTestSupport.h"
#include "KitFeatures.h"

#include <cmath>

namespace {

class ElectrodeWordTest : public MouldWordSession {
protected:
    void SetUp() override
    {
        MouldWordSession::SetUp();
        // The cavity: the bottom face (z = 10) of a 100 x 100 x 20 block above the profile.
        m_cavityBody = BodyOnFrame();
        Do("#c{Coord[0,0,10]} #l{100} #l{100} #l{20} $Block $pop;");
        m_cavityFace = FaceFacing(m_cavityBody, -1);
        // The profile: a 20 x 20 square wire at z = 0 in a body of its own.
        m_profileBody = BodyOnFrame();
        double corners[4][3] = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
        int body = 0;
        int* edges = nullptr;
        // The edge list comes back in memory of the kit, so it is released with db_Free; only the
        // wire itself is needed.
        smGenPolyline(corners, 4, 1, &body, &edges);
        db_Free(edges);
        // The polyline must land in the body just made, since Elec and the tests address the
        // profile through m_profileBody.
        ASSERT_EQ(body, m_profileBody);
        m_profile = Shells(m_profileBody).front();
        // Kept after all setup is done, so that a test can tell whether the word left another
        // frame current.
        m_frame = rbFCurrent();
    }

    std::string Elec(double px, double py, double pz, int source, double depth, int taper, double angle) const
    {
        return ShellId(m_profileBody, m_profile) + " [ " + LoopId(m_cavityBody, m_cavityFace) + " ] $L2fs " +
               Coord(px, py, pz) + " #K{" + std::to_string(source) + "} #W{" + std::to_string(depth) + "} #m{" +
               std::to_string(taper) + "} #W{" + std::to_string(angle) + "} $MoldElec;";
    }

    static std::array<double, 6> Box(int body)
    {
        std::array<double, 6> box{};
        raBBoundBox(body, box.data());
        return box;
    }

    // The width in x of the electrode's face at the height (its loop facing +z or -z there).
    static double WidthAt(int body, double z)
    {
        // A box holds its minimum in 0 to 2 and its maximum in 3 to 5, so a loop is flat at the
        // height when both z values equal it. Without such a loop the result is -1, which no real
        // width matches.
        for (const int shell : Shells(body))
            for (const int loop : Loops(body, shell)) {
                double box[6];
                raLBoundBox(body, loop, box);
                if (std::fabs(box[2] - z) < 1e-6 && std::fabs(box[5] - z) < 1e-6)
                    return box[3] - box[0];
            }
        return -1;
    }

    int m_cavityBody = 0, m_cavityFace = 0, m_profileBody = 0, m_profile = 0, m_frame = 0;
};

int LiveBodies()
{
    int live = 0;
    // Body numbers start at 1 and may have gaps, so the status of each number up to the highest is
    // asked.
    for (int b = 1; b <= rbBNumber(); ++b)
        live += rbBInStatus(b) == 1;
    return live;
}

TEST_F(ElectrodeWordTest, StraightElectrodeReachesTheCavity)
{
    ASSERT_NE(m_cavityFace, 0);
    const int bodies = LiveBodies();
    Do(Elec(0, 0, 0, 1, 0, 0, 0));
    const auto shells = Shells(m_profileBody);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(m_profileBody, shells[0]), 3) << "a solid in place of the wire";
    const auto box = Box(m_profileBody);
    const std::array<double, 6> prism{-10, -10, 0, 10, 10, 10};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], prism[i], 1e-6) << i;
    EXPECT_NEAR(WidthAt(m_profileBody, 10), 20, 1e-6);
    // One point lies halfway up the prism, the other 0.5 beyond the cavity face at z = 10; the kit
    // answers 3 for the inner one and 4 for the outer.
    double inside[3] = {0, 0, 5}, above[3] = {0, 0, 10.5};
    EXPECT_EQ(nsChkInclusion(m_profileBody, shells[0], inside), 3);
    EXPECT_EQ(nsChkInclusion(m_profileBody, shells[0], above), 4);
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(rbFCurrent(), m_frame);
    EXPECT_EQ(rbGetMcMode(), 0);
}

// An offset depth keeps the electrode that far short of the cavity.
TEST_F(ElectrodeWordTest, DepthLeavesAGap)
{
    // The cavity is at z = 10, so a depth of 2 puts the top at 8 while the bottom stays on the
    // profile's plane.
    Do(Elec(0, 0, 0, 1, 2, 0, 0));
    const auto box = Box(m_profileBody);
    EXPECT_NEAR(box[2], 0, 1e-6);
    EXPECT_NEAR(box[5], 8, 1e-6);
}

TEST_F(ElectrodeWordTest, TaperNarrowsTheFarFace)
{
    Do(Elec(0, 0, 0, 1, 0, 1, 10));
    // Each side leans by 10 * tan(10 degrees), about 1.763 over the height of 10, so the two sides
    // together change the width by about 3.527.
    const double lean = 2 * 10 * std::tan(10 * std::acos(-1.0) / 180);
    const double far = WidthAt(m_profileBody, 10);
    EXPECT_NEAR(std::fabs(far - 20), lean, 1e-4) << far;
    EXPECT_NEAR(WidthAt(m_profileBody, 0), 20, 1e-6);
}

TEST_F(ElectrodeWordTest, DirectionAwayFromTheCavityFindsNoPiece)
{
    const int bodies = LiveBodies();
    // The cavity lies above the profile and the z given here is -2, so the word has to stop with
    // error 3848 and undo its work.
    Fails(Elec(0, 0, -2, 0, 0, 0, 0), 3848);
    EXPECT_EQ(LiveBodies(), bodies) << "no working body remains";
    EXPECT_EQ(rbFCurrent(), m_frame);
    EXPECT_EQ(rbGetMcMode(), 0);
    EXPECT_EQ(rbShType(m_profileBody, m_profile), 0) << "the profile stays";
}

}  // namespace
