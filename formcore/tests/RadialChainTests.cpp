/*
 * Checks how picked edges become an ordered chain and what is then derived from it. Chain passes
 * the picks to ScArgToEdgeSeq3 and returns its records, which the later tests hand on to
 * ScGetRadialSweepVector and ScGetRadialNrmVector. The recorder is cleared before each chain is
 * built, so Messages has to be read before the next call to Chain. Directions are compared without
 * their sign wherever the kit may choose either way.
 */
#include "SurfaceWordSession.h"
#include "MessageService.h"
#include "surfaces/RadialChains.h"

#include <cmath>

namespace {

class RadialChainTest : public SurfaceWordSession {
protected:
    // Picks go in as kind 4, with vertex 0 unless one is given; the chain comes back as kind 17
    // with the entry vertex in sub.
    dbElemId Pick(int edge, int vertex = 0) const { return {4, rbMCurrent(), body, edge, vertex}; }

    std::vector<dbElemId> Chain(std::vector<dbElemId> picks, int& result)
    {
        // The input list only points into picks, which is taken by value and outlives the call.
        // The output starts empty, so a refusal that writes no records gives an empty vector.
        ScIdList input{int(picks.size()), picks.data()}, output{};
        m_recorder.Clear();
        result = ScArgToEdgeSeq3(&input, &output);
        std::vector<dbElemId> chain(output.records, output.records + output.count);
        // The records were allocated by the call and are released once copied.
        db_Free(output.records);
        return chain;
    }

    // The beep-and-box pairs recorded since the last chain.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        const auto& recorded = m_recorder.Messages();
        // Entries come in twos, a beep and then its text; the bound keeps i + 1 inside the list.
        for (std::size_t i = 0; i + 1 < recorded.size(); i += 2) {
            EXPECT_TRUE(recorded[i].beep);
            texts.push_back(recorded[i + 1].text.c_str());
        }
        return texts;
    }

    // The vertex an edge was drawn from. A chain record whose sub equals it runs along the edge,
    // otherwise against it.
    int StartVertex(int edge) const
    {
        int first = 0, second = 0;
        rbEVertex(body, edge, &first, &second);
        return first;
    }

    CMessageRecorder m_recorder;
};

TEST_F(RadialChainTest, PicksAreOrderedIntoAChainFromTheFirstTowardTheSecond)
{
    const int e1 = Line(0, 0, 100, 0), e2 = Line(100, 0, 50, 80), e3 = Line(50, 80, 0, 0);
    int result = 0;
    const std::vector<dbElemId> chain = Chain({Pick(e2), Pick(e3), Pick(e1), Pick(e3)}, result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(chain.size(), 3u) << "the twice-picked edge is taken once";
    // The triangle was drawn head to tail, so from e2 toward e3 the way round is e2, e3, e1, each
    // along its own direction.
    const int expected[] = {e2, e3, e1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chain[i].kind, 17);
        EXPECT_EQ(chain[i].entity, expected[i]);
        EXPECT_EQ(chain[i].sub, StartVertex(expected[i])) << "each edge is entered at its start";
    }
    EXPECT_TRUE(Messages().empty());

    // Picked against the chain's way round: the chain is turned, so that it runs from the first pick (now last)
    // round to the second, entering each edge at its end.
    const std::vector<dbElemId> back = Chain({Pick(e2), Pick(e1), Pick(e3)}, result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(back.size(), 3u);
    // Traced by corners: e1 from (100,0) to (0,0), e3 on to (50,80), e2 back to (100,0), each
    // against the way it was drawn.
    const int turned[] = {e1, e3, e2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].entity, turned[i]);
        EXPECT_NE(back[i].sub, StartVertex(turned[i]));
    }
}

TEST_F(RadialChainTest, BadPicksShowTheirMessageWithABeep)
{
    const int a = Line(0, 0, 100, 0), apart = Line(200, 0, 300, 0);
    // Starts at -1, so the 0 below shows that the call wrote its result.
    int result = -1;
    EXPECT_TRUE(Chain({Pick(a), Pick(apart)}, result).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"指定した稜線群は繋がっていません。"});

    EXPECT_TRUE(Chain({}, result).empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"指定した稜線が少なすぎます。"});

    dbElemId foreign = Pick(a);
    foreign.model += 1;
    EXPECT_TRUE(Chain({foreign}, result).empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"複数モデルは指定できません。"});

    // The first two picks must be neighbours in the chain: the second and fourth edges of an open run are not.
    const int b = Line(100, 0, 100, 100), c = Line(100, 100, 0, 100), d = Line(0, 100, 0, 200);
    // All four edges do connect, in the order a, b, c, d, so only the choice of the first two
    // picks makes this fail.
    EXPECT_TRUE(Chain({Pick(b), Pick(d), Pick(a), Pick(c)}, result).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"指定した稜線群は繋がっていません。"});
}

TEST_F(RadialChainTest, SweepVectorsLieSquareToTheNormalAllTurnedOneWay)
{
    const int s1 = Line(0, 0, 100, 0), s2 = Line(100, 0, 100, 100), s3 = Line(100, 100, 0, 100),
              s4 = Line(0, 100, 0, 0);
    int result = 0;
    std::vector<dbElemId> chain = Chain({Pick(s1), Pick(s2), Pick(s3), Pick(s4)}, result);
    ASSERT_EQ(result, 1);
    ScIdList list{int(chain.size()), chain.data()};
    double vectors[4][3] = {};
    ASSERT_EQ(ScGetRadialSweepVector(&list, 0, 0, 1, vectors), 1);
    const double mids[4][2] = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};
    int outward = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(vectors[i][2], 0, 1e-12);
        EXPECT_NEAR(std::hypot(vectors[i][0], vectors[i][1]), 1, 1e-12);
        // The dot product of the unit vector with the way from the centre (50,50) to the side's
        // middle. For the bottom side that way is (0,-50), so a vector square to the side gives 50
        // or -50, and a slanted one gives less. A positive value points outward.
        const double away = (mids[i][0] - 50) * vectors[i][0] + (mids[i][1] - 50) * vectors[i][1];
        EXPECT_NEAR(std::fabs(away), 50, 1e-9) << "square to side " << i;
        outward += away > 0;
    }
    // Either way is accepted, but a mix such as 3 outward and 1 inward is not.
    EXPECT_TRUE(outward == 0 || outward == 4);

    // The 7 is a marker: with 0 as the fourth argument the call must fail without writing to the
    // array.
    double untouched[4][3] = {{7, 7, 7}};
    EXPECT_EQ(ScGetRadialSweepVector(&list, 0, 0, 0, untouched), 0);
    EXPECT_EQ(untouched[0][0], 7);
}

TEST_F(RadialChainTest, AnOpenProfileIsClosedForItsNormalAndNothingStays)
{
    const int a = Line(0, 0, 100, 0), b = Line(100, 0, 100, 100);
    int result = 0;
    std::vector<dbElemId> chain = Chain({Pick(a), Pick(b)}, result);
    ASSERT_EQ(result, 1);
    // Taken before the call, because closing the profile works on copies that have to be gone
    // afterwards.
    const std::vector<int> edgesBefore = LiveEdgesOf(body);
    const int bodiesBefore = rbMBodyNumber(rbMCurrent());
    ScIdList list{int(chain.size()), chain.data()};
    double normal[3] = {}, centre[3] = {};
    ASSERT_EQ(ScGetRadialNrmVector(&list, normal, centre), 1);
    EXPECT_NEAR(std::fabs(normal[2]), 1, 1e-9);
    // The centre of the closed outline's edges: two sides of 100 and the closing diagonal.
    const double diagonal = 100 * std::sqrt(2.0), length = 200 + diagonal;
    // The mean of the edges' midpoints weighted by length: 22071.07 / 341.42 = 64.64 in x and
    // 12071.07 / 341.42 = 35.36 in y.
    EXPECT_NEAR(centre[0], (50 * 100 + 100 * 100 + 50 * diagonal) / length, 1e-6);
    EXPECT_NEAR(centre[1], (0 * 100 + 50 * 100 + 50 * diagonal) / length, 1e-6);
    EXPECT_EQ(LiveEdgesOf(body), edgesBefore) << "the copies are gone again";
    EXPECT_EQ(rbMBodyNumber(rbMCurrent()), bodiesBefore);

    // One straight edge spans no plane; the vector then lies along the edge itself, and the centre
    // is its midpoint.
    ScIdList single{1, chain.data()};
    ASSERT_EQ(ScGetRadialNrmVector(&single, normal, centre), 1);
    EXPECT_NEAR(std::fabs(normal[0]), 1, 1e-12);
    EXPECT_NEAR(centre[0], 50, 1e-9);
}

}  // namespace
