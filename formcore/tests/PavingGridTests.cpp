// The paving grid: origin, pitches and index ranges from the dialog's values and the paving's box.
#include "PavingGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(PavingGridTest, OriginPitchesAndRanges)
{
    const double box[6] = {0, 0, 0, 900, 600, 50};
    const struct {
        const char* name;
        bool attributes, shift;
        PavingGrid expected;
    } cases[] = {
        // Gaps: the border joint moves the origin in; pitches take the joint.
        {"gaps", false, false, {5, 5, 310, 210, 0, 4, 0, 4}},
        {"gaps, half shift", false, true, {-150, 5, 310, 210, 0, 5, 0, 4}},
        // Joint attributes: pitches are the stone sizes; the border does not move the origin.
        {"attributes", true, false, {0, 0, 300, 200, 1, 5, 1, 5}},
        {"attributes, half shift", true, true, {-150, 0, 300, 200, 0, 5, 1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PavingLayout layout{0, 0, c.attributes, c.shift, 300, 200, 10, 5};
        const PavingGrid grid = PlanPavingGrid(layout, box);
        EXPECT_DOUBLE_EQ(grid.x, c.expected.x);
        EXPECT_DOUBLE_EQ(grid.y, c.expected.y);
        EXPECT_DOUBLE_EQ(grid.px, c.expected.px);
        EXPECT_DOUBLE_EQ(grid.py, c.expected.py);
        EXPECT_EQ(grid.i0, c.expected.i0);
        EXPECT_EQ(grid.i1, c.expected.i1);
        EXPECT_EQ(grid.j0, c.expected.j0);
        EXPECT_EQ(grid.j1, c.expected.j1);
    }
}

TEST(PavingGridTest, BordersOnTheOriginStartOnePitchIn)
{
    const struct {
        const char* name;
        double box[6];
        double originX;
        int i0, i1;
    } cases[] = {
        {"minimum on the origin", {0, 0, 0, 900, 600, 50}, 0, 1, 4},
        {"maximum on the origin", {-900, 0, 0, 0, 600, 50}, 0, -2, 2},
        {"both within one pitch: the range still holds a plane", {100, 0, 0, 200, 600, 50}, 100, 1, 2},
        {"origin beyond the box: truncation toward zero", {-500, 0, 0, -100, 600, 50}, 0, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PavingGrid grid = PlanPavingGrid({c.originX, 0, false, false, 300, 200, 10, 0}, c.box);
        EXPECT_EQ(grid.i0, c.i0);
        EXPECT_EQ(grid.i1, c.i1);
    }
}

}  // namespace
