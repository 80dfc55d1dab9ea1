/*
 * Checks the functions that add guide lines and circles to a drawing, by comparing the geometry
 * they leave in the store with hand-computed positions. Each test runs on a fresh document with a
 * current guide layer and a display list showing 100 by 50 units, which bounds how many pitch
 * lines and parallels are made. The functions return a list that the caller must delete, or null
 * when nothing is made. Lines() takes over that list but reads every line in the drawing, so a
 * test that makes several sets calls EraseAll() between them.
 */
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Collections.h"
#include "2D/Geo2d.h"
#include "GuideLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// A drawing with a current guide layer, shown from (-50, -25) to (50, 25).
class GuideLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_guide = new CDR2D_Layer(int(0x80000001u), "補助線", 0);
        Kernel().AddGuideLayer(m_guide, 1);
        Kernel().SetCurrentGuideLayer(m_guide);
        m_list.SetCenter(0, 0);
        m_list.SetVisibleSize(100, 50);
    }
    CDR2D_Kernel& Kernel() { return m_doc.GetKernel(); }
    // The lines made, as their two stored ends.
    std::vector<std::pair<Geo2dPoint, Geo2dPoint>> Lines(CObList* pMade)
    {
        // Frees the list on return; the entities stay in the drawing. A null list is accepted, and
        // then the result shows whether a refused call left any lines behind.
        std::unique_ptr<CObList> owned(pMade);
        std::vector<std::pair<Geo2dPoint, Geo2dPoint>> lines;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* pLine = dynamic_cast<CDR2D_Line*>(pEntity)) {
                EXPECT_EQ(pLine->GetLayer(), m_guide);
                Geo2dPoint a, b;
                lines.emplace_back(*pLine->GetStartPoint(&a), *pLine->GetEndPoint(&b));
            }
        // Holds only if the drawing had no lines before the call, as the loop above collects all
        // of them and not just the new ones.
        if (pMade) EXPECT_EQ(pMade->GetCount(), int(lines.size()));
        return lines;
    }
    static std::vector<Geo2dPoint> P(std::initializer_list<Geo2dPoint> points) { return points; }
    // Every entity out of the drawing; outside an undo step the store keeps none, so they are deleted here.
    void EraseAll()
    {
        // Iterates over a copy, because EraseEntity takes entities out of the very list being
        // walked.
        for (CDR2D_Entity* pEntity : CDR2D_EntityList(Kernel().GetEntities())) {
            m_doc.EraseEntity(pEntity, &m_list);
            delete pEntity;
        }
    }

    CDr2dDoc m_doc;
    CDR2D_DisplayList m_list;
    CDR2D_Layer* m_guide = nullptr;
};

TEST_F(GuideLinesTest, LinesThroughPointsReachTheEndlessSquare)
{
    auto lines = Lines(AddGuideAxisLines(m_doc, 37533, {5, 7, 0}, &m_list));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].first.x, -1e10);
    EXPECT_DOUBLE_EQ(lines[0].first.y, 7);
    EXPECT_DOUBLE_EQ(lines[0].second.x, 1e10);
    EXPECT_DOUBLE_EQ(lines[0].second.y, 7);

    EraseAll();
    lines = Lines(AddGuideLineThrough(m_doc, 37537, P({{0, 0, 0}, {10, 0, 0}}), &m_list));
    ASSERT_EQ(lines.size(), 1u) << "the perpendicular bisector";
    EXPECT_NEAR(lines[0].first.x, 5, 1e-6);
    EXPECT_NEAR(lines[0].second.x, 5, 1e-6);
    // The direction of the bisector is left open by taking the absolute difference; the ends lie
    // 1e10 either side, so a tolerance of 1 is tight at this size.
    EXPECT_NEAR(std::fabs(lines[0].second.y - lines[0].first.y), 2e10, 1);
    // Coinciding points give no direction, so nothing is made.
    EXPECT_EQ(AddGuideLineThrough(m_doc, 37536, P({{1, 1, 0}, {1, 1, 0}}), &m_list), nullptr);
}

TEST_F(GuideLinesTest, DivisionsAndRaysSplitTheSegmentAndTheSweep)
{
    // Four parts of a segment of length 10 need three lines, at x = 2.5, 5 and 7.5; the segment's
    // own ends get none. One part has no inner division, hence the null below.
    const auto xs = Lines(AddGuideDivisions(m_doc, P({{0, 0, 0}, {10, 0, 0}}), 4, &m_list));
    ASSERT_EQ(xs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[size_t(i)].first.x, 2.5 * (i + 1), 1e-6);
        EXPECT_NEAR(xs[size_t(i)].second.x, 2.5 * (i + 1), 1e-6);
    }
    EXPECT_EQ(AddGuideDivisions(m_doc, P({{0, 0, 0}, {10, 0, 0}}), 1, &m_list), nullptr);
    EraseAll();

    // A quarter turn in three parts gives rays at 30° and 60°, again without the two limits. The
    // angle is taken from first to second end, so the order in which a ray stores its ends matters
    // here.
    const auto rays = Lines(AddGuideRays(m_doc, {0, 0, 0}, 0, kPi / 2, 3, &m_list));
    ASSERT_EQ(rays.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        double angle = std::atan2(rays[size_t(i)].second.y - rays[size_t(i)].first.y,
                                  rays[size_t(i)].second.x - rays[size_t(i)].first.x);
        EXPECT_NEAR(angle, (i + 1) * kPi / 6, 1e-9);
    }
}

TEST_F(GuideLinesTest, PitchLinesFillOnlyTheShownArea)
{
    struct Case {
        const char* name;
        UINT id;
        Geo2dPoint base, pitch;
        int expected;   // -1: refused, nothing made
    };
    // The shown area is 50 high and 100 wide, edges included: y = -20 to 20 gives 5 lines, x = -50
    // to 50 gives 11, and both together 16. Pitch 1 gives y = -25 to 25, which is 51 lines however
    // far away the base is. Pitch 0.001 would need about 50,000.
    const std::vector<Case> cases = {
        {"horizontal every 10 from the origin", 37540, {0, 0, 0}, {0, 10, 0}, 5},
        {"vertical every 10", 37541, {0, 0, 0}, {10, 0, 0}, 11},
        {"both", 37542, {0, 0, 0}, {10, 10, 0}, 16},
        {"a base far above with pitch 1 makes the shown lines only", 37540, {0, 1e9, 0}, {0, 1, 0}, 51},
        {"more than ten thousand lines are refused", 37540, {0, 0, 0}, {0, 0.001, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseAll();
        CObList* pMade = AddGuidePitchLines(m_doc, c.id, P({c.base, c.pitch}), &m_list);
        EXPECT_EQ(pMade == nullptr, c.expected < 0);
        const auto lines = Lines(pMade);
        EXPECT_EQ(int(lines.size()), std::max(c.expected, 0));
        for (const auto& line : lines) {
            // Exact comparison is enough to tell the two directions apart, as the ends of a
            // vertical line are far apart in y. It selects the limit: 25 for y, 50 for x.
            const bool horizontal = line.first.y == line.second.y;
            const double at = horizontal ? line.first.y : line.first.x;
            EXPECT_LE(std::fabs(at), horizontal ? 25 : 50) << "inside the shown area";
        }
    }
}

TEST_F(GuideLinesTest, ParallelsStepByTheWholePitchVector)
{
    // The third point is (3, 4), so the lines are 4 apart, not 5. The farthest corner (-50, -25)
    // is 55.9 from the segment; 55.9 / 4 gives 13 steps each way, and with the line through the
    // segment itself that makes 27.
    const auto lines = Lines(AddGuideParallels(m_doc, P({{0, 0, 0}, {1, 0, 0}, {3, 4, 0}}), &m_list));
    ASSERT_EQ(lines.size(), 27u) << "y = 4k for |k| up to the corners' distance from the segment over 4";
    for (const auto& line : lines) {
        EXPECT_NEAR(line.first.y, line.second.y, 1e-6);
        EXPECT_NEAR(std::fmod(std::fabs(line.first.y), 4.0), 0.0, 1e-6);
    }
    // The third point lies on the segment's own line, so the distance between parallels would be
    // zero.
    EXPECT_EQ(AddGuideParallels(m_doc, P({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}}), &m_list), nullptr);
    // The count is worked out without making any line: 55.9 / 0.001 is already over 55,000 each
    // way.
    EXPECT_GT(GuideParallelCount(P({{0, 0, 0}, {1, 0, 0}, {0, 0.001, 0}}), ShownArea(m_list)), kMostGuideLines);
    EXPECT_EQ(AddGuideParallels(m_doc, P({{0, 0, 0}, {1, 0, 0}, {0, 0.001, 0}}), &m_list), nullptr)
        << "more than ten thousand lines are refused";
}

TEST_F(GuideLinesTest, CirclesAndTheMissingGuideLayer)
{
    std::unique_ptr<CObList> pMade(AddGuideCircle(m_doc, {1, 2, 0}, 10, &m_list));
    ASSERT_TRUE(pMade);
    auto* pArc = dynamic_cast<CDR2D_Arc*>(Kernel().GetEntities().back());
    ASSERT_NE(pArc, nullptr);
    Geo2dPoint s, e;
    // Centre (1, 2) and radius 10 put the start at (11, 2). The end has the same y, and IsArc()
    // being false marks a full circle.
    EXPECT_NEAR(pArc->GetStartPoint(&s)->x, 11, 1e-9);
    EXPECT_NEAR(pArc->GetEndPoint(&e)->y, 2, 1e-9);
    EXPECT_FALSE(pArc->IsArc());

    // Without a current guide layer there is nowhere to put the entities, so each function must
    // return null even though its arguments are valid.
    Kernel().SetCurrentGuideLayer(nullptr);
    EXPECT_EQ(AddGuideAxisLines(m_doc, 37535, {0, 0, 0}, &m_list), nullptr);
    EXPECT_EQ(AddGuideCircle(m_doc, {0, 0, 0}, 5, &m_list), nullptr);
    EXPECT_EQ(AddGuidePitchLines(m_doc, 37540, P({{0, 0, 0}, {0, 5, 0}}), &m_list), nullptr);
}

}  // namespace
