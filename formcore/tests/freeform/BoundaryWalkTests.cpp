/*
 * Tests the walk that replaces a face's trimming edges by pieces of its natural boundary. Each
 * case gives a closed ring of points, which Edges turns into numbered edges; WalkBoundary plans
 * against the four sides of a square, and Describe turns the plan into text that a table can hold.
 * The tests cover complete plans, the effect of picking edges, and rings for which no plan is
 * possible.
 */
#include "BoundaryWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FreeformWordSession.h"

namespace {

using Segment = std::pair<WalkPoint, WalkPoint>;

// The natural boundary of the square [0, 10] x [0, 10], run counter-clockwise from the origin.
class BoundaryWalkTest : public FreeformWordSession {
protected:
    void SetUp() override
    {
        FreeformWordSession::SetUp();
        // Each side ends where the next begins and the last returns to the origin, so the four
        // curves form one closed chain in order.
        const WalkPoint corners[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        for (int i = 0; i < 4; ++i)
            m_boundary.push_back(LineCurve(corners[i].data(), corners[(i + 1) % 4].data()));
    }
    void TearDown() override
    {
        // The curves belong to the fixture and are freed before the session is torn down.
        for (dbCurve& c : m_boundary)
            cv_FreeCurve(&c);
        FreeformWordSession::TearDown();
    }

    // Edges numbered from 1 in the order given, running from point to point; those listed as trimming trim.
    static std::vector<WalkEdge> Edges(const std::vector<WalkPoint>& points, std::vector<int> trimming,
                                       std::vector<int> unpicked = {})
    {
        std::vector<WalkEdge> edges;
        for (std::size_t i = 0; i < points.size(); ++i) {
            WalkEdge e;
            // Numbers start at 1 because a piece with edge 0 stands for a boundary curve in
            // Describe. The lists of trimming and unpicked edges hold these numbers, not indexes.
            e.edge = int(i) + 1;
            e.start = points[i];
            // The last edge runs back to the first point, so the ring is closed.
            e.end = points[(i + 1) % points.size()];
            e.trimming = std::find(trimming.begin(), trimming.end(), e.edge) != trimming.end();
            e.picked = std::find(unpicked.begin(), unpicked.end(), e.edge) == unpicked.end();
            edges.push_back(e);
        }
        return edges;
    }

    // The plan as text: kept edges by number, pieces by their two ends.
    static std::string Describe(const WalkPlan& plan)
    {
        std::string text;
        // Coordinates are rounded to whole numbers, which keeps the text stable against small
        // errors. Case points therefore need whole coordinates to be told apart.
        const auto point = [](const double* p) {
            return "(" + std::to_string(int(std::lround(p[0]))) + "," + std::to_string(int(std::lround(p[1]))) + ")";
        };
        for (const WalkPiece& piece : plan.pieces) {
            if (piece.edge) {
                text += "e" + std::to_string(piece.edge) + " ";
                continue;
            }
            double a[3], b[3];
            cvStartPoint(piece.curve.get(), a);
            cvEndPoint(piece.curve.get(), b);
            text += point(a) + point(b) + " ";
        }
        return text;
    }

    std::vector<dbCurve> m_boundary;
};

TEST_F(BoundaryWalkTest, TrimmingEdgesGiveWayToTheNaturalBoundary)
{
    // In the first case edge 1 cuts the corner from (6,0) to (10,4). The plan begins at e2, the
    // first kept edge, goes round to e5, which ends at (6,0), and then follows the boundary
    // through the corner (10,0) to (10,4). Two pieces are needed, as the way runs over two curves.
    const struct {
        const char* name;
        std::vector<WalkPoint> points;
        std::vector<int> trimming;
        const char* plan;
        std::vector<int> deleted;
    } cases[] = {
        {"a corner cut off, the list starting with the cut: rotated to the first kept edge",
         {{6, 0, 0}, {10, 4, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}},
         {1},
         "e2 e3 e4 e5 (6,0)(10,0) (10,0)(10,4) ",
         {1}},
        {"a trimming edge along one curve: the piece between its ends",
         {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {2},
         "e1 (3,0)(7,0) e3 e4 e5 e6 ",
         {2}},
        {"a run leaving and rejoining one curve: one piece",
         {{0, 0, 0}, {3, 0, 0}, {5, 2, 0}, {7, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {2, 3},
         "e1 (3,0)(7,0) e4 e5 e6 e7 ",
         {2, 3}},
        {"a run round the chain's start: the one wrap from the last curve to the first",
         {{3, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 3, 0}},
         {5},
         "e1 e2 e3 e4 (0,3)(0,0) (0,0)(3,0) ",
         {5}},
        {"a run over two corners: the whole curve between",
         {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {4, 10, 0}, {0, 10, 0}},
         {2, 3},
         "e1 (6,0)(10,0) (10,0)(10,10) (10,10)(4,10) e4 e5 ",
         {2, 3}},
    };
    for (const auto& c : cases) {
        const std::vector<WalkEdge> edges = Edges(c.points, c.trimming);
        // With the last argument false no picks are asked for, and all trimming edges are to be
        // replaced.
        const WalkPlan plan = WalkBoundary(edges, m_boundary, false);
        ASSERT_EQ(plan.outcome, WalkPlan::Outcome::Done) << c.name;
        EXPECT_EQ(Describe(plan), c.plan) << c.name;
        EXPECT_EQ(plan.deleted, c.deleted) << c.name;
    }
}

TEST_F(BoundaryWalkTest, PicksLimitWhatIsReplaced)
{
    const std::vector<WalkPoint> points = {{0, 0, 0}, {3, 0, 0}, {5, 2, 0}, {7, 0, 0}, {10, 0, 0}, {10, 10, 0},
                                           {0, 10, 0}};
    const WalkPlan unpicked = WalkBoundary(Edges(points, {2, 3}, {2, 3}), m_boundary, true);
    ASSERT_EQ(unpicked.outcome, WalkPlan::Outcome::Done);
    EXPECT_EQ(Describe(unpicked), "e1 e2 e3 e4 e5 e6 e7 ") << "trimming edges not picked stay";
    EXPECT_TRUE(unpicked.deleted.empty());
    // Edges 2 and 3 form one run from (3,0) to (7,0) by way of (5,2). With only edge 2 picked,
    // replacing it would have to end at (5,2), off the boundary, so the walk reports the
    // half-picked run instead.
    EXPECT_EQ(WalkBoundary(Edges(points, {2, 3}, {3}), m_boundary, true).outcome,
              WalkPlan::Outcome::PartlyPicked);
}

TEST_F(BoundaryWalkTest, AWalkThatLosesTheBoundaryFails)
{
    // The first ring has no kept edge to start from. In the second, kept edge 1 ends at (8,2),
    // inside the square, so the run after it has no curve to join. In the third, trimming edge 3
    // starts at (5,5), also inside.
    const struct {
        const char* name;
        std::vector<WalkPoint> points;
        std::vector<int> trimming;
    } cases[] = {
        {"every edge trims", {{2, 2, 0}, {8, 2, 0}, {5, 8, 0}}, {1, 2, 3}},
        {"a kept edge off the boundary", {{2, 2, 0}, {8, 2, 0}, {5, 8, 0}}, {2, 3}},
        {"a trimming edge starting off the boundary", {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {0, 10, 0}}, {3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WalkBoundary(Edges(c.points, c.trimming), m_boundary, false).outcome, WalkPlan::Outcome::Failed)
            << c.name;
}

}  // namespace
