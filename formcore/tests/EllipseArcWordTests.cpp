#include "CustomWordSession.h"
#include "wires/EllipseArc.h"
#include "WireWordSession.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

TEST(EllipseAngles, EndFollowsStartWithinOneTurn)
{
    struct Case {
        double start, end;
        double wantStart, wantEnd;
    };
    const Case cases[] = {
        {30, 60, 30, 60},
        {0, 360, 0, 360},
        {-90, 300, 270, 300},     // more than a turn: the end comes back a turn, then both up a turn
        {60, 30, -300, 30},       // start beyond the end, above zero: the start goes back a turn
        {-30, -60, -30, 300},     // start beyond the end, below zero: the end goes up a turn
        {-120, -30, 240, 330},    // both below zero: both go up a turn
    };
    for (const Case& c : cases) {
        const auto [start, end] = NormaliseEllipseAngles(c.start * kDeg, c.end * kDeg);
        EXPECT_NEAR(start, c.wantStart * kDeg, 1e-12) << c.start << " " << c.end;
        EXPECT_NEAR(end, c.wantEnd * kDeg, 1e-12) << c.start << " " << c.end;
    }
}

TEST(EllipseAngles, PiecesSplitAtQuadrantBoundaries)
{
    struct Case {
        double start, end;
        std::vector<int> quadrants;
        bool trimFirst, trimLast;
    };
    const Case cases[] = {
        {0, 360, {1, 2, 3, 4}, false, false},
        {30, 60, {1}, true, true},
        {45, 200, {1, 2, 3}, true, true},
        {-300, 30, {1, 2, 3, 4, 1}, true, true},
        {90, 180, {2}, false, false},
        {-45, 45, {4, 1}, true, true},
    };
    for (const Case& c : cases) {
        const auto pieces = EllipseQuadrantPieces(c.start * kDeg, c.end * kDeg);
        std::vector<int> quadrants;
        for (const EllipsePiece& p : pieces) quadrants.push_back(p.quadrant);
        EXPECT_EQ(quadrants, c.quadrants) << c.start << " " << c.end;
        if (pieces.empty()) continue;
        EXPECT_EQ(pieces.front().trimFrom, c.trimFirst) << c.start;
        EXPECT_EQ(pieces.back().trimTo, c.trimLast) << c.end;
        EXPECT_NEAR(pieces.front().from, c.start * kDeg, 1e-12);
        EXPECT_NEAR(pieces.back().to, c.end * kDeg, 1e-12);
    }
    EXPECT_TRUE(EllipseQuadrantPieces(2 * kPi, 2.5 * kPi).empty()) << "a start a whole turn up";
}

class EllipseArcWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        body = BodyOnFrame();
    }

    void Arc(const std::string& u, double start, double end)
    {
        Do("#t{XY[[0,0]]} #u{Coord[" + u + "]} #r{20} #r{10} #a{" + std::to_string(start) + "} #a{" +
           std::to_string(end) + "} $EllipseArcX1 $pop;");
    }
    std::vector<int> LiveEdges() const { return LiveEdgesOf(body); }
    double Length(int edge) const { return EdgeLength(body, edge); }
    // The angle about the centre, from the first radius, of the point's direction.
    static double Direction(const double p[3], double turn) { return std::atan2(p[1], p[0]) - turn; }
    // Whether the point lies on the ellipse of radii 20 and 10 turned by the angle.
    static double EllipseValue(const double p[3], double turn)
    {
        const double x = p[0] * std::cos(turn) + p[1] * std::sin(turn);
        const double y = -p[0] * std::sin(turn) + p[1] * std::cos(turn);
        return x * x / 400 + y * y / 100;
    }

    int body = 0;
};

// The angle range leaves out a whole turn's ends: a full turn runs from -90 to 270 degrees.
TEST_F(EllipseArcWordTest, AFullTurnIsFourQuartersInOneClosedWire)
{
    Arc("1,0,0", -90, 270);
    const auto edges = LiveEdges();
    ASSERT_EQ(edges.size(), 4u);
    double length = 0;
    for (const int e : edges) length += Length(e);
    EXPECT_NEAR(length, 96.884, 1e-3);
    EXPECT_EQ(Shells(body).size(), 1u) << "one wire";
    for (const int e : edges) {
        int v1 = 0, v2 = 0;
        rbEVertex(body, e, &v1, &v2);
        EXPECT_EQ(rbVEdgeNum(body, v1), 2) << "closed at every vertex";
        EXPECT_EQ(rbVEdgeNum(body, v2), 2);
    }
}

TEST_F(EllipseArcWordTest, APartialArcEndsInTheDirectionsOfItsAngles)
{
    for (const auto& [u, turn] : {std::pair<std::string, double>{"1,0,0", 0.0}, {"0,1,0", kPi / 2}}) {
        const std::size_t before = LiveEdges().size();
        Arc(u, 30, 60);
        const auto edges = LiveEdges();
        ASSERT_EQ(edges.size(), before + 1) << u;
        double start[3], end[3];
        raEVertexPosition(body, edges.back(), start, end);
        EXPECT_NEAR(Direction(start, turn), 30 * kDeg, 1e-6) << u;
        EXPECT_NEAR(Direction(end, turn), 60 * kDeg, 1e-6) << u;
        EXPECT_NEAR(EllipseValue(start, turn), 1, 1e-9) << u;
        EXPECT_NEAR(EllipseValue(end, turn), 1, 1e-9) << u;
    }
}

}  // namespace
