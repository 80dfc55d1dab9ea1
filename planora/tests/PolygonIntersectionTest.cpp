#include "DOffset.h"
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
    // The clip touches the square there, so the outlines are overlaid: (10,5) and (5,0) are corners
    // of the outline, each once.
    EXPECT_EQ(Text(out[0]), "(5,4)(10,5)(10,0)(5,0)(5,4)");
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

// Vertices a ten-thousandth apart, clear of each other's outline: the walk starts an outline at a
// crossing whose next points along both outlines lie that close.
TEST(PolygonIntersection, OutlinesPassingCloseByEachOthersVertices)
{
    const CDPoints cases[][2] = {
        {Points({{5, 5}, {7, 9}, {3, 10}, {0, 7}, {-1, 3}, {4, 4}, {5, 0}, {7, 3}}),
         Points({{6.9999, 7.0008}, {3.9994, 9.9999}, {5, 5.0001}, {6.0003, 4.0008}})},
        {Points({{6, 5}, {7, 8}, {3, 7}, {-1, 6}, {0, 3}, {1, 0}, {5, -1}, {5, 3}}),
         Points({{9.9991, 4.9999}, {6.0009, 5.9993}, {4.9991, 5}, {1.999, 4.9994}, {4.9994, 3.0006}, {6.9997, 1.0007},
                 {9.0005, 1.0001}})},
    };
    for (const auto& [polygon, clip] : cases) {
        CDRegionArray out;
        EXPECT_EQ(polygon.RegionClippingPolygon(out, clip), 1) << Text(clip);
        EXPECT_NEAR(fixtures::TotalArea(out), fixtures::ClipperIntersectionArea(polygon, clip), 1e-6) << Text(clip);
    }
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

// Outlines that share edges or vertices, or lie one on the other: the common area, none when they
// share only a boundary.
TEST(PolygonIntersection, TouchingOutlinesGiveTheirCommonArea)
{
    struct Case {
        const char* name;
        CDPoints polygon, clip;
        double area;
    };
    const CDPoints rectangle = Points({{0, 0}, {2, 0}, {2, 5}, {0, 5}});
    const Case cases[] = {
        {"identical", kSquare, kSquare, 100},
        {"identical, the other way round", kSquare, Points({{0, 10}, {10, 10}, {10, 0}, {0, 0}}), 100},
        {"identical, starting elsewhere", kSquare, Points({{10, 10}, {0, 10}, {0, 0}, {10, 0}}), 100},
        {"sharing an edge", rectangle, Points({{2, 1}, {3, 1}, {3, 5}, {2, 5}}), 0},
        {"sharing a whole edge", rectangle, Points({{2, 0}, {3, 0}, {3, 5}, {2, 5}}), 0},
        {"sharing a vertex", kSquare, Points({{10, 10}, {20, 5}, {20, 20}}), 0},
        {"inside, on one edge", kSquare, Points({{2, 0}, {6, 0}, {6, 4}, {2, 4}}), 16},
        {"inside, in a corner", kSquare, Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), 16},
        {"inside, on three edges", kSquare, Points({{0, 0}, {10, 0}, {10, 4}, {0, 4}}), 40},
        {"around, on one edge", Points({{2, 0}, {6, 0}, {6, 4}, {2, 4}}), kSquare, 16},
        {"overlapping, one edge along another", kSquare, Points({{5, 0}, {15, 0}, {15, 5}, {5, 5}}), 25},
        {"overlapping on a shared line", rectangle, Points({{1, 1}, {3, 1}, {3, 5}, {1, 5}}), 4},
        {"a vertex on an edge, outside", kSquare, Points({{10, 5}, {15, 0}, {15, 10}}), 0},
        {"two vertices on an edge, reaching in", kSquare, Points({{10, 2}, {14, 5}, {10, 8}, {6, 5}}), 12},
        {"inside, its vertices on two edges", Points({{11, 8}, {2, 8}, {5, 2}}), Points({{8, 8}, {5, 6}, {6, 3}}), 5.5},
    };
    for (const Case& c : cases) {
        CDRegionArray out;
        EXPECT_EQ(c.polygon.RegionClippingPolygon(out, c.clip), c.area > 0 ? 1 : 0) << c.name;
        EXPECT_NEAR(fixtures::TotalArea(out), c.area, 1e-9) << c.name;
        EXPECT_NEAR(fixtures::ClipperIntersectionArea(c.polygon, c.clip), c.area, 1e-9) << c.name << ": the table";
        for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i].StokesArea(), 1) << c.name;
    }
}

// An outline on the other's edges from a hair outside, its vertices beyond the other's box by less
// than the tolerance: it touches the other all the same, and is the common area, its vertices as
// they are.
TEST(PolygonIntersection, OutlinesTouchingFromAHairOutsideKeepTheirVertices)
{
    struct Case {
        const char* name;
        CDPoints polygon, clip, inner;
    };
    const double hair = 5e-9;
    const CDPoints onOneEdge = Points({{2, -hair}, {6, -hair}, {6, 4}, {2, 4}});
    const CDPoints onThreeEdges = Points({{-hair, -hair}, {10 + hair, -hair}, {10 + hair, 4}, {-hair, 4}});
    const CDPoints inACorner = Points({{-hair, -hair}, {4, -hair}, {4, 4}, {-hair, 4}});
    const Case cases[] = {
        {"inside, on one edge", kSquare, onOneEdge, onOneEdge},
        {"inside, on three edges", kSquare, onThreeEdges, onThreeEdges},
        {"inside, in a corner", kSquare, inACorner, inACorner},
        {"around, on one edge", onOneEdge, kSquare, onOneEdge},
    };
    for (const Case& c : cases) {
        CDRegionArray out;
        ASSERT_EQ(c.polygon.RegionClippingPolygon(out, c.clip), 1) << c.name;
        ASSERT_EQ(out.GetSize(), 1) << c.name;
        ASSERT_EQ(out[0].GetSize(), 5) << c.name << ": " << Text(out[0]);
        for (int i = 0; i < c.inner.GetSize(); ++i) {
            const CDPoint& vertex = *c.inner.GetAt(i);
            int found = 0;
            for (int k = 0; k < 4; ++k) found += out[0][k].x == vertex.x && out[0][k].y == vertex.y;
            EXPECT_EQ(found, 1) << c.name << ": vertex " << i << " in " << Text(out[0]);
        }
    }
}

TEST(PolygonIntersection, AgreesWithClipperOnRandomTouchingPolygons)
{
    // Polygons on a small grid share vertices and edges. Of every four pairs, one is a polygon twice,
    // one a polygon and itself moved by whole units, one a polygon and another whose vertices are
    // moved by less than the tolerance.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> move(-3, 3);
    std::uniform_real_distribution<double> hair(-3e-9, 3e-9);
    for (int pair = 0; pair < 2000; ++pair) {
        const CDPoints a = fixtures::RandomGridStar(random, 5);
        CDPoints b = fixtures::RandomGridStar(random, 5);
        if (pair % 4 == 0) b = a;
        if (pair % 4 == 1) b = a + CDOffset(move(random), move(random));
        if (pair % 4 == 2) {
            CDPoints moved;
            for (int i = 0; i < b.GetSize(); ++i) moved = CDPoint(b.GetAt(i)->x + hair(random), b.GetAt(i)->y + hair(random));
            b = moved;
        }
        CDRegionArray out;
        a.RegionClippingPolygon(out, b);
        // Clipper works on coordinates rounded to 1e-9, where the outlines cross between grid points.
        EXPECT_NEAR(fixtures::TotalArea(out), fixtures::ClipperIntersectionArea(a, b), 1e-6)
            << "pair " << pair << ": " << Text(a) << " and " << Text(b);
        for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i].StokesArea(), 1) << "pair " << pair;
    }
}
