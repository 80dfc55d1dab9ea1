/*
 * Splits outlines that cross themselves into simple ones and checks the set that comes back, first
 * against literal coordinates, then with random outlines. The results are closed, clockwise and
 * replace whatever the set held before. In the random test the original outline serves as the
 * reference for what counts as inside.
 */
#include "DPoints.h"
#include "DRects.h"
#include "PolygonFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using fixtures::Points;
using fixtures::Text;

TEST(OwnCross, CrossedQuadrilateralSplitsAtItsCrossing)
{
    CDRegionArray out;
    // An arbitrary value, compared again after the call to show that OwnCross leaves the flag as
    // it was.
    unsigned char flag = 0x5A;
    // The sides (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5), which becomes a vertex of both
    // triangles.
    EXPECT_EQ(Points({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).OwnCross(out, flag), 1);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(Text(out[0]), "(0,0)(0,10)(5,5)(0,0)");
    EXPECT_EQ(Text(out[1]), "(5,5)(10,10)(10,0)(5,5)");
    EXPECT_EQ(flag, 0x5A);
}

TEST(OwnCross, SimpleOutlinesComeBackClosedAndClockwise)
{
    CDRegionArray out;
    unsigned char flag = 0;
    Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).OwnCross(out, flag);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(Text(out[0]), "(0,0)(0,10)(10,10)(10,0)(0,0)");

    // Adjacent edges meet at their shared vertex: no crossing is inserted there.
    CDRegionArray triangle;
    Points({{0, 0}, {0, 10}, {10, 0}, {0, 0}}).OwnCross(triangle, flag);
    ASSERT_EQ(triangle.GetSize(), 1);
    EXPECT_EQ(triangle[0].GetSize(), 4);
}

TEST(OwnCross, ASinglePointReplacesWhatTheSetHeld)
{
    CDRegionArray out;
    // Assigning an outline to the set appends it, so a size of 1 below proves that it was
    // replaced.
    out = Points({{1, 1}, {2, 2}, {3, 1}});
    unsigned char flag = 0;
    EXPECT_EQ(Points({{4, 4}}).OwnCross(out, flag), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(Text(out[0]), "(4,4)");
}

TEST(OwnCross, OutlinesCoverTheInsideOfRandomSelfCrossingOutlines)
{
    // The fixed seed makes a failing polygon come up again on the next run.
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> coordinate(0, 100);
    std::uniform_int_distribution<int> vertices(4, 25);
    for (int polygon = 0; polygon < 300; ++polygon) {
        CDPoints outline;
        for (int i = vertices(random); i > 0; --i) outline = CDPoint(coordinate(random), coordinate(random));
        CDRegionArray out;
        unsigned char flag = 0;
        outline.OwnCross(out, flag);
        int mismatches = 0;
        for (int sample = 0; sample < 200; ++sample) {
            const CDPoint p(coordinate(random), coordinate(random));
            // Random samples practically never fall on a side, where the two inside tests may give
            // different answers.
            mismatches += outline.RegionInsideCheck(p) != out.RegionInsideCheck(p);
        }
        EXPECT_EQ(mismatches, 0) << "polygon " << polygon << ": " << Text(outline);
        for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i].StokesArea(), 1) << "polygon " << polygon;
    }
}
