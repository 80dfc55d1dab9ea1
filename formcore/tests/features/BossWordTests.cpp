#include <cmath>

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

    // The word on the boss, its top face the base unless another base is given.
    std::string Boss(int shape, int cap, int cylinder, const std::string& base = "") const
    {
        const int shell = Shells(boss).front();
        return ShellId(boss, shell) + " " + (base.empty() ? ShellId(boss, TopFace(boss)) : base) + " " +
               ShellId(plate, Shells(plate).front()) +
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

    // The boss made a 40 x 40 square standing 50 high on the plate.
    void SquareBoss()
    {
        gmDelBody(boss, 1);
        boss = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #l{40} #l{40} #l{50} $Block $pop;");
    }

    static bool HasVertexAt(int body, const double p[3])
    {
        for (int vertex = 1; vertex <= rbBVertexNumber(body); ++vertex) {
            double q[3];
            if (rbVStatus(body, vertex) != 1)
                continue;
            rbVPosition(body, vertex, q);
            if (std::abs(q[0] - p[0]) < 1e-6 && std::abs(q[1] - p[1]) < 1e-6 && std::abs(q[2] - p[2]) < 1e-6)
                return true;
        }
        return false;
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

TEST_F(BossWordTest, SquareBaseGetsAPointedCap)
{
    SquareBoss();
    Do(Boss(0, 1, 0));
    EXPECT_EQ(Shells(boss).size(), 1u) << "the capped boss is a copy; the boss itself stays";
    const std::vector<double> volumes = Volumes(plate);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[1], 200000, 1e-6);
    // The apex lies the mean corner distance 20 sqrt 2 above the top face's centre.
    const double height = 20 * std::sqrt(2.0);
    const double apex[3] = {0, 0, 50 + height};
    EXPECT_TRUE(HasVertexAt(plate, apex));
    double box[6];
    raBBoundBox(plate, box);
    EXPECT_NEAR(box[5], apex[2], 1e-6);
    // The cap's faces rise from the top face's edges to the apex and stay over the top face.
    int capFaces = 0;
    for (const int shell : Shells(plate))
        for (const int loop : Loops(plate, shell)) {
            double b[6];
            raLBoundBox(plate, loop, b);
            if (b[2] < 50 - 1e-6)
                continue;
            ++capFaces;
            EXPECT_NEAR(b[2], 50, 1e-6);
            for (const double side : {b[0], b[1], b[3], b[4]})
                EXPECT_LE(std::abs(side), 20 + 1e-6);
        }
    EXPECT_EQ(capFaces, 4);
    // Its side edges leave the corners upright and bend in to the apex, so it holds more than the straight pyramid
    // on the top face and, lying over that face below the apex, less than the prism of the apex's height.
    const double cap = volumes[0] - 40 * 40 * 50;
    EXPECT_GT(cap, 1600 * height / 3);
    EXPECT_LT(cap, 1600 * height);
}

TEST_F(BossWordTest, PointedCapIsDroppedWhenNoBossFaceLiesOnTheBase)
{
    // The plate's bottom face asks for a pointed cap, but no face of the boss is centred on it.
    SquareBoss();
    int bottom = 0;
    for (const int loop : Loops(plate, Shells(plate).front())) {
        double n[3] = {0, 0, 0};
        rbLNormal(plate, loop, n);
        bottom = !bottom && n[2] < -0.99 ? loop : bottom;
    }
    Do(Boss(1, 1, 0, ShellId(plate, bottom)));
    EXPECT_TRUE(Shells(boss).empty()) << "the boss itself moved";
    const std::vector<double> volumes = Volumes(plate);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 80000, 1e-6);
    EXPECT_NEAR(volumes[1], 200000, 1e-6);
}
