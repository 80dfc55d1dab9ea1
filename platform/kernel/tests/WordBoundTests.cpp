// Counts and lengths past the kit's sense of scale: refused at once with the model as it was, while a count at the
// bound is worked in time that grows with the pieces, not with their square.
#include <algorithm>
#include <string>

#include "BodyMeasures.h"
#include "KitError.h"
#include "features/FeatureFixture.h"
#include "testing/RunCost.h"

namespace {

class WordBoundTest : public FeatureTest {
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        body = blockB();
        double normal[3] = {};
        for (int loop = 1; loop <= rbBLoopNumber(body) && !side; ++loop)
            if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) == 4 && (rbLNormal(body, loop, normal), normal[1] < -0.5))
                side = loop;
        ASSERT_NE(side, 0);
        // The 100 long edge along the bottom of that side.
        for (int e = 1; e <= rbBEdgeNumber(body) && !edge100; ++e) {
            int v1 = 0, v2 = 0;
            rbEVertex(body, e, &v1, &v2);
            double p[3], q[3];
            rbVPosition(body, v1, p);
            rbVPosition(body, v2, q);
            if (std::abs(std::abs(p[0] - q[0]) - 100) < 1e-9 && p[1] < 0 && q[1] < 0 && p[2] < 1 && q[2] < 1) {
                edge100 = e;
                end100 = v2;
            }
        }
        ASSERT_NE(edge100, 0);
    }

    // The text with {E} the 100 long edge, {S} the chain of that edge alone, {L} the side face, {C} three colours.
    std::string filled(std::string text) const
    {
        const std::pair<std::string, std::string> fields[] = {
            {"{E}", edge(body, edge100)},
            {"{S}", "[ " + pair(body, edge100, end100) + "] #m{2} $J2es "},
            {"{L}", loop(body, side)},
            {"{C}", " #C{CTS[3,0,0]} #C{CTS[2,0,0]} #C{CTS[5,0,0]} "},
        };
        for (const auto& [field, value] : fields)
            for (auto at = text.find(field); at != std::string::npos; at = text.find(field))
                text.replace(at, field.size(), value);
        return text;
    }

    int body = 0, side = 0, edge100 = 0, end100 = 0;
};

TEST_F(WordBoundTest, HostileCountsAreRefusedAtOnceLeavingTheModel)
{
    const char* const texts[] = {
        "{E} #j{100000} $dived3;",
        "{E} #j{2147483647} $dived3;",
        "{E} #j{10001} $dived3;",
        "{E} #l{0.001} $dived2;",
        "{E} #l{0.00999} $dived2;",
        "{S} #j{2147483647} $dived6;",
        "{S} #l{0.001} $dived10;",
        "{L} #h{Plane[[0,0,5],[0,0,1],[1,0,0]]} #j{2147483647} #k{100} #l{0.001} #m{0} {C} $crssec;",
        "{L} #j{2147483647} #l{4} #m{0} {C} $prndir;",
        "{L} #j{101} #l{4} #m{0} {C} $prndir;",
    };
    const BodyNumbers before = numbersOf(body);
    for (const char* hostile : texts) {
        const std::string text = filled(hostile);
        SCOPED_TRACE(text);
        int status = 0;
        const RunCost cost = CostOf([&] { status = run(text); });
        EXPECT_EQ(status, 2);
        EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrOutOfRange);
        EXPECT_LT(cost.cpuSeconds, 3.0);
        EXPECT_LT(cost.peakGrowthBytes, 1e9);
        EXPECT_EQ(numbersOf(body), before);
    }
}

TEST_F(WordBoundTest, EdgeDividedIntoTheMostPiecesInLinearTime)
{
    const int edges = rbBEdgeNumber(body);
    struct Case {
        const char* quarter;   // a quarter of the pieces, for the time the whole should take
        const char* text;
        int pieces;
    } cases[] = {
        {"{E} #j{2500} $dived3;", "{E} #j{10000} $dived3;", 10000},
        {"{E} #l{0.04} $dived2;", "{E} #l{0.01} $dived2;", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        body = blockB();
        int status = 0;
        const RunCost quarter = CostOf([&] { status = run(filled(c.quarter)); });
        ASSERT_EQ(status, 0) << code;
        body = blockB();
        const RunCost cost = CostOf([&] { status = run(filled(c.text)); });
        ASSERT_EQ(status, 0) << code;
        // Four times the pieces take about four times as long when each piece is checked on its own (up to nine
        // times under the address checks), sixteen times when each is checked against every other vertex of the
        // faces; the ratio of the working thread's user times holds on a slow or loaded machine as a fixed time
        // would not.
        EXPECT_LT(cost.threadUserSeconds, 12.0 * std::max(quarter.threadUserSeconds, 0.01));
        EXPECT_EQ(rbBEdgeNumber(body), edges + c.pieces - 1);
        EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    }
}

}  // namespace
