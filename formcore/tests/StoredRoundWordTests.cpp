#include "CustomWordSession.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStone = 81'000'000;  // 600 x 150 x 900

class StoredRoundWordTest : public CustomWordSession {
protected:
    // The stone's vertical edges (900 long) as {edge, start vertex}.
    static std::vector<std::pair<int, int>> VerticalEdges(int body)
    {
        std::vector<std::pair<int, int>> edges;
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            double a[3], b[3];
            raEVertexPosition(body, e, a, b);
            if (std::fabs(std::fabs(a[2] - b[2]) - 900) < 1e-6) {
                int v1 = 0, v2 = 0;
                rbEVertex(body, e, &v1, &v2);
                edges.push_back({e, v1});
            }
        }
        return edges;
    }
    static void StoreRound(int body, std::pair<int, int> edge, double size)
    {
        Do(Id("J", "JID", {body, edge.first, edge.second}) + " #m{2} #r{" + std::to_string(size) + "} $spedrd6;");
    }
};

TEST_F(StoredRoundWordTest, StoredRoundsAreCarriedOutAsFilletsOrChamfers)
{
    const struct {
        const char* word;
        double removed;
    } cases[] = {
        {"$lFillet1", 90'000 * (1 - kPi / 4)},
        {"$lChamfer1", 45'000},
        {"#m{1} $lChamfer2", 45'000},
        {"#m{0} $lFillet2", 90'000 * (1 - kPi / 4)},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const int body = BlockBody();
        StoreRound(body, VerticalEdges(body)[0], 10);
        if (*c.word)
            Do(BodyId(body) + " " + c.word + ";");
        EXPECT_NEAR(Volume(body), kStone - c.removed, kStone * 1e-6);
    }
}

TEST_F(StoredRoundWordTest, EveryBodyOfTheModelIsRounded)
{
    const int first = BlockBody();
    StoreRound(first, VerticalEdges(first)[0], 10);
    const int second = BlockBody("#h{Plane[[2000,0,0],[0,0,1],[1,0,0]]}");
    StoreRound(second, VerticalEdges(second)[0], 10);
    Do("$lFillet0;");
    for (const int body : {first, second})
        EXPECT_NEAR(Volume(body), kStone - 90'000 * (1 - kPi / 4), kStone * 1e-6);
}

TEST_F(StoredRoundWordTest, AFailedVertexPassLeavesTheBodyAndTheEdgePassRuns)
{
    // Together the two rounds fail (200 is wider than the stone is thick); edge by edge the first one is made.
    const int body = BlockBody();
    const auto vertical = VerticalEdges(body);
    StoreRound(body, vertical[0], 10);
    StoreRound(body, vertical[1], 200);
    dbErrCode = 0;
    rdFillet(body);
    EXPECT_EQ((dbErrCode >> 10) & 0xfff, 3552) << "the rounds together fail";
    dbErrCode = 0;
    Do(BodyId(body) + " $lFillet1;");
    EXPECT_NEAR(Volume(body), kStone - 90'000 * (1 - kPi / 4), kStone * 1e-6);
    EXPECT_EQ(rbERound(body, vertical[1].first), 1) << "the round that failed keeps its data";
}

}  // namespace
