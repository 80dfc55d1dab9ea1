/*
 * Checks how a chain of dimensions is built from points and which layer is picked for a set of
 * entities. Points pass through AddPointInWindow, which drops those outside the window and keeps
 * the rest sorted along the axis; BuildMultiChain then merges points at one level and makes the
 * texts. IsChainUsable judges the same sorted points. The layer test stands apart and needs only
 * lines that point to layers.
 */
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "KernelTolerance.h"
#include "MultiChain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// %g drops trailing zeros, so a distance of 10.0 gives "10".
CString Text(double v) { return FormatString("%g", v); }

// The window is far larger than the test points, so none is dropped and only their order and
// merging count.
std::vector<Geo2dPoint> Collect(const std::vector<Geo2dPoint>& points, bool vertical = false)
{
    std::vector<Geo2dPoint> collected;
    for (const Geo2dPoint& p : points) AddPointInWindow(collected, {-1000, -1000, 0}, {1000, 1000, 0}, p, vertical);
    return collected;
}

TEST(MultiChain, WindowsCollectEndPointsInOrderAlongTheAxis)
{
    // Given as 10, 0, 25, 10 and kept as 0, 10, 10, 25: duplicates stay until the chain is built,
    // and points on the window's edge count as inside.
    std::vector<Geo2dPoint> collected;
    // The end points of (0, 0)-(10, 0) and (10, 0)-(25, 0) in a window; a point beyond it stays out.
    for (const Geo2dPoint& p : {Geo2dPoint {10, 0, 0}, Geo2dPoint {0, 0, 0}, Geo2dPoint {25, 0, 0}, Geo2dPoint {10, 0, 0}})
        EXPECT_TRUE(AddPointInWindow(collected, {0, -1, 0}, {25, 1, 0}, p, false));
    EXPECT_FALSE(AddPointInWindow(collected, {0, -1, 0}, {25, 1, 0}, {26, 0, 0}, false));
    ASSERT_EQ(collected.size(), 4u);
    EXPECT_EQ(collected.front().x, 0);
    EXPECT_EQ(collected.back().x, 25);

    const MultiChain chain = BuildMultiChain(collected, {0, 15, 0}, false, Text);
    ASSERT_EQ(chain.points.size(), 3u) << "x = 10 once";
    // The steps 10 - 0 and 25 - 10, then the whole length 25 with its prefix.
    EXPECT_EQ(chain.texts, (std::vector<CString> {"10", "15", "親：25"}));
}

// Of the points at one level, the one nearest the dimension line stays. At x = 10, a line at y =
// 20 is 12 from y = 8 and 20 from y = 0, so 8 wins; with the line at -20, 0 wins.
TEST(MultiChain, PointsAtOneLevelMergeTowardTheLine)
{
    const struct {
        const char* name;
        std::vector<Geo2dPoint> points;
        bool vertical;
        Geo2dPoint line;
        Geo2dPoint merged;
    } cases[] = {
        {"line above", {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {20, 0, 0}}, false, {0, 20, 0}, {10, 8, 0}},
        {"line below", {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {20, 0, 0}}, false, {0, -20, 0}, {10, 0, 0}},
        {"vertical, line right", {{0, 0, 0}, {0, 10, 0}, {7, 10, 0}, {0, 20, 0}}, true, {30, 0, 0}, {7, 10, 0}},
    };
    for (const auto& test : cases) {
        const MultiChain chain = BuildMultiChain(Collect(test.points, test.vertical), test.line, test.vertical, Text);
        ASSERT_EQ(chain.points.size(), 3u) << test.name;
        EXPECT_EQ(chain.points[1].x, test.merged.x) << test.name;
        EXPECT_EQ(chain.points[1].y, test.merged.y) << test.name;
    }
}

// Only the distance along the chain's axis counts: half of dbEps in x is one level even with 5
// between the points in y.
TEST(MultiChain, AChainIsUsableOnlyWhenItsEndsStandApart)
{
    EXPECT_FALSE(IsChainUsable(Collect({{0, 0, 0}}), false));
    EXPECT_FALSE(IsChainUsable(Collect({{0, 0, 0}, {dbEps / 2, 5, 0}}), false)) << "points that merge";
    EXPECT_TRUE(IsChainUsable(Collect({{0, 0, 0}, {1, 5, 0}}), false));
    EXPECT_FALSE(IsChainUsable(Collect({{0, 0, 0}, {1, 0, 0}}, true), true)) << "apart across the axis only";
}

TEST(MultiChain, TheLayerMostEntitiesLieOn)
{
    CDR2D_Layer zero(0, "0", 0), two(2, "2", 0), three(3, "3", 0), far(2000000000, "far", 0), guide(-5, "g", 0);
    // Owns the lines and is declared after the layers, so the lines are destroyed before the
    // layers they point to.
    std::vector<std::unique_ptr<CDR2D_Line>> lines;
    auto on = [&lines](std::initializer_list<CDR2D_Layer*> layers) {
        std::vector<const CDR2D_Entity*> entities;
        for (CDR2D_Layer* pLayer : layers) {
            lines.push_back(std::make_unique<CDR2D_Line>(pLayer));
            entities.push_back(lines.back().get());
        }
        return entities;
    };
    EXPECT_EQ(MostUsedLayerNumber(on({&two, &three, &three})), 3);
    EXPECT_EQ(MostUsedLayerNumber(on({&three, &two})), 2) << "the lowest of a tie";
    EXPECT_EQ(MostUsedLayerNumber(on({&far, &far, &two})), 2000000000);
    EXPECT_EQ(MostUsedLayerNumber(on({&zero, &zero, &two})), 0) << "the caller makes no layer 0 current";
    // Neither a layer with a negative number nor a line without a layer counts, and -1 says that
    // none was found.
    EXPECT_EQ(MostUsedLayerNumber(on({&guide, nullptr})), -1);
}

}   // namespace
