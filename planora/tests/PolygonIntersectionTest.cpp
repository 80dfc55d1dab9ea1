#include "DPoints.h"
#include "DRects.h"
#include "PolygonFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using fixtures::Points;
using fixtures::Text;

namespace {

const CDPoints kSquare = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

}  // namespace

TEST(PolygonIntersection, OverlappingSquaresGiveOneClockwiseOutline)
{
    CDRegionArray out;
    EXPECT_EQ(kSquare.RegionClippingPolygon(out, Points({{5, 5}, {15, 5}, {15, 15}, {5, 15}})), 1);
    ASSERT_EQ(out.GetSize(), 1);
    // The crossing (10,5) ends one run and starts the next.
    EXPECT_EQ(Text(out[0]), "(5,10)(10,10)(10,5)(10,5)(5,5)(5,10)");
    EXPECT_EQ(out[0].StokesArea(), 1);
}

TEST(PolygonIntersection, WithoutCrossingsContainmentDecides)
{
    struct Case {
        const char* name;
        CDPoints polygon, clip;
        int result;
        const char* outline;
    };
    const Case cases[] = {
        {"clip inside", kSquare, Points({{2, 2}, {4, 2}, {4, 4}}), 1, "(2,2)(4,4)(4,2)(2,2)"},
        {"this inside", Points({{2, 2}, {4, 2}, {4, 4}}), kSquare, 1, "(2,2)(4,4)(4,2)(2,2)"},
        {"disjoint", kSquare, Points({{20, 20}, {30, 20}, {30, 30}}), 0, ""},
        {"touching at a corner only", kSquare, Points({{10, 10}, {20, 10}, {20, 20}, {10, 20}}), 0, ""},
        {"inside, touching a corner", kSquare, Points({{0, 0}, {5, 2}, {2, 5}}), 1, "(0,0)(2,5)(5,2)(0,0)"},
    };
    for (const Case& c : cases) {
        CDRegionArray out;
        EXPECT_EQ(c.polygon.RegionClippingPolygon(out, c.clip), c.result) << c.name;
        EXPECT_EQ(out.GetSize(), c.result) << c.name;
        if (out.GetSize() == 1) {
            EXPECT_EQ(Text(out[0]), c.outline) << c.name;
        }
    }
}

TEST(PolygonIntersection, RefusesShortPolygonsAndAFilledResult)
{
    CDRegionArray out;
    EXPECT_EQ(kSquare.RegionClippingPolygon(out, Points({{1, 1}, {2, 2}})), 0);
    EXPECT_EQ(Points({{1, 1}, {2, 2}}).RegionClippingPolygon(out, kSquare), 0);
    out = kSquare;
    EXPECT_EQ(kSquare.RegionClippingPolygon(out, Points({{5, 5}, {15, 5}, {15, 15}})), 0);
    EXPECT_EQ(out.GetSize(), 1);
}

TEST(PolygonIntersection, CounterClockwiseInputGivesTheSameOutlines)
{
    const CDPoints clip = Points({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    const CDPoints reversedClip = Points({{5, 15}, {15, 15}, {15, 5}, {5, 5}});
    CDRegionArray first, second;
    kSquare.RegionClippingPolygon(first, clip);
    kSquare.RegionClippingPolygon(second, reversedClip);
    ASSERT_EQ(second.GetSize(), 1);
    // The same outline from another crossing: the clip starts at another vertex.
    EXPECT_EQ(Text(second[0]), "(10,5)(5,5)(5,10)(5,10)(10,10)(10,5)");
    EXPECT_DOUBLE_EQ(fixtures::TotalArea(first), fixtures::TotalArea(second));
}

TEST(PolygonIntersection, ACrossingThroughAVertexIsInsertedOnce)
{
    // The clip's vertex (10,5) lies on the square's right side, where the clip leaves the square.
    const CDPoints clip = Points({{5, 4}, {10, 5}, {15, 6}, {15, -5}, {5, -5}});
    CDRegionArray out;
    EXPECT_EQ(kSquare.RegionClippingPolygon(out, clip), 1);
    ASSERT_EQ(out.GetSize(), 1);
    // (10,5) opens and closes the outline; (5,0) is an ordinary crossing, met in the middle.
    EXPECT_EQ(Text(out[0]), "(10,5)(10,0)(5,0)(5,0)(5,4)(10,5)");
    EXPECT_NEAR(fixtures::TotalArea(out), fixtures::ClipperIntersectionArea(kSquare, clip), 1e-12);
}

TEST(PolygonIntersection, VerticesOnVerticesCrossOnlyWhereTheOutlinesPass)
{
    // A diamond whose corners lie on the square's corners (0,0) and (10,10) and which crosses the
    // square there.
    const CDPoints diamond = Points({{-5, 5}, {0, 0}, {5, -5}, {10, 10}});
    CDRegionArray out;
    EXPECT_EQ(kSquare.RegionClippingPolygon(out, diamond), 1);
    EXPECT_NEAR(fixtures::TotalArea(out), fixtures::ClipperIntersectionArea(kSquare, diamond), 1e-6);
}

TEST(PolygonIntersection, AgreesWithClipperOnRandomPolygons)
{
    std::mt19937 random(20250101);
    std::uniform_real_distribution<double> centre(40, 60);
    std::uniform_int_distribution<int> vertices(3, 40);
    int compared = 0;
    for (int pair = 0; pair < 1000; ++pair) {
        const CDPoints a = fixtures::RandomStar(random, centre(random), centre(random), vertices(random), 5, 30);
        const CDPoints b = fixtures::RandomStar(random, centre(random), centre(random), vertices(random), 5, 30);
        CDRegionArray out;
        a.RegionClippingPolygon(out, b);
        const double expected = fixtures::ClipperIntersectionArea(a, b);
        const double area = fixtures::TotalArea(out);
        EXPECT_NEAR(area, expected, 1e-6 * std::max(expected, 1e-3)) << "pair " << pair;
        for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i].StokesArea(), 1) << "pair " << pair;
        compared += expected > 0;
    }
    EXPECT_GT(compared, 900);
}
