#include "FeatureWordSession.h"

namespace {

constexpr double kPi = 3.141592653589793;

class BossWordTest : public FeatureWordSession {
protected:
    int plate = 0;
    int boss = 0;

    // A 100 x 100 x 20 plate below z = 0 and, in a body of its own, a round boss of radius 20 and height 50 on it.
    void SetUp() override
    {
        FeatureWordSession::SetUp();
        plate = BodyOnFrame("#h{Plane[[0,0,-20],[0,0,1],[1,0,0]]}");
        Do("#c{Coord[0,0,0]} #l{100} #l{100} #l{20} $Block $pop;");
        boss = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{20} #l{50} #j{4} $Cylind $pop;");
    }

    std::string Boss(int shape, int cap, int cylinder) const
    {
        const int shell = Shells(boss).front();
        return ShellId(boss, shell) + " " + ShellId(boss, TopFace(boss)) + " " + ShellId(plate, Shells(plate).front()) +
               " #m{" + std::to_string(shape) + "} #m{" + std::to_string(cap) + "} #m{" + std::to_string(cylinder) +
               "} #W{5} #W{200} #v{Coord[0,0,-1]} $ScBoss;";
    }

    static std::vector<double> Volumes(int body)
    {
        std::vector<double> volumes;
        for (const int shell : Shells(body)) {
            double v[4] = {};
            raShVolume(body, shell, 0, nullptr, v);
            volumes.push_back(v[0]);
        }
        std::sort(volumes.begin(), volumes.end());
        return volumes;
    }
};

}  // namespace

TEST_F(BossWordTest, RoundBaseGetsADomeAndJoinsTheTarget)
{
    Do(Boss(0, 1, 0));
    const std::vector<double> volumes = Volumes(plate);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 20000 * kPi + 16000 * kPi / 3, 1e-6 * volumes[0]);
    EXPECT_NEAR(volumes[1], 200000, 1e-6);
    EXPECT_EQ(Shells(boss).size(), 1u) << "the capped boss is a copy; the boss itself stays";
    double box[6];
    raBBoundBox(plate, box);
    EXPECT_NEAR(box[5], 70, 1e-6) << "the dome's top";
}

TEST_F(BossWordTest, WithoutCapTheBossMovesAndTheCylinderIsDrilledThroughBoth)
{
    Do(Boss(0, 0, 1));
    EXPECT_TRUE(Shells(boss).empty()) << "the boss itself moved";
    const std::vector<double> volumes = Volumes(plate);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 20000 * kPi - 25 * kPi * 50, 1e-6 * volumes[0]);
    EXPECT_NEAR(volumes[1], 200000 - 25 * kPi * 20, 1e-6 * volumes[1]);
}

TEST_F(BossWordTest, PointedCapIsRefused)
{
    // A square base asks for a pointed cap, a blend from the base to the apex, which cannot be made yet.
    gmDelBody(boss, 1);
    boss = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #l{40} #l{40} #l{50} $Block $pop;");
    Fails(Boss(0, 1, 0), 3908);
    EXPECT_EQ(Shells(boss).size(), 1u) << "nothing moved";
}
