/*
 * Clips circles, arcs, a segment and polygons to a rectangle and checks what is left. Curves and
 * the segment are compared by their end points, worked out by hand, and random polygons by area
 * against Clipper. Each call fills an output container that starts empty. In the fixed cases its
 * return value is 0 or 1, telling whether anything was left and not how many pieces there are.
 */
#include "DArc.h"
#include "DCircle.h"
#include "DPoints.h"
#include "DRect.h"
#include "DRects.h"
#include "PolygonFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

struct ArcEnds {
    CDPoint start, end;
};

std::vector<ArcEnds> Ends(const CDArcs& arcs)
{
    std::vector<ArcEnds> ends;
    for (int i = 0; i < arcs.GetSize(); ++i) ends.push_back({arcs[i].start, arcs[i].end});
    return ends;
}

const CDRect kWindow(0, 0, 10, 10);

}  // namespace

TEST(RectClipping, CirclesAreCutIntoTheArcsInsideTheRectangle)
{
    const double root3 = std::sqrt(3.0);
    struct Case {
        const char* name;
        CDCircle circle;
        std::vector<ArcEnds> arcs;
    };
    // The second circle meets x = 0 at y = 1 + root3 and y = 0 at x = 1 + root3. Its inside part
    // runs through the start point (3, 1) and is split there, giving two arcs. In the third case
    // the start point is itself a crossing, so an entry with equal ends precedes the quarter arc.
    // Equal ends also stand for the whole circle in the first case.
    const Case cases[] = {
        {"wholly inside", CDCircle(CDPoint(5, 5), 1), {{CDPoint(6, 5), CDPoint(6, 5)}}},
        {"across a corner, split at the start point",
         CDCircle(CDPoint(1, 1), 2),
         {{CDPoint(3, 1), CDPoint(0, 1 + root3)}, {CDPoint(1 + root3, 0), CDPoint(3, 1)}}},
        {"crossing on the start point", CDCircle(CDPoint(0, 0), 2), {{CDPoint(2, 0), CDPoint(2, 0)}, {CDPoint(2, 0), CDPoint(0, 2)}}},
        {"wholly outside", CDCircle(CDPoint(20, 20), 2), {}},
    };
    for (const Case& c : cases) {
        CDArcs out;
        EXPECT_EQ(kWindow.RectClippingCircle(out, c.circle), c.arcs.empty() ? 0 : 1) << c.name;
        const std::vector<ArcEnds> ends = Ends(out);
        ASSERT_EQ(ends.size(), c.arcs.size()) << c.name;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_TRUE(ends[i].start == c.arcs[i].start && ends[i].end == c.arcs[i].end)
                << c.name << " arc " << i << ": (" << ends[i].start.x << "," << ends[i].start.y << ")->("
                << ends[i].end.x << "," << ends[i].end.y << ")";
            EXPECT_TRUE(out[int(i)].center == c.circle.center);
        }
    }
}

TEST(RectClipping, ArcsKeepOnlyTheirOwnSweep)
{
    // The upper half of a circle about (5,0): the part below y = 0 is not on the arc.
    CDArcs out;
    // The sides x = 0 and x = 10 are both 5 from the centre, so they cut the arc at y = sqrt(64 -
    // 25) = sqrt(39).
    EXPECT_EQ(kWindow.RectClippingArc(out, CDArc(CDPoint(5, 0), 8, CDPoint(13, 0), CDPoint(-3, 0))), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_TRUE(out[0].start == CDPoint(10, std::sqrt(39.0)));
    EXPECT_TRUE(out[0].end == CDPoint(0, std::sqrt(39.0)));

    CDArcs none;
    EXPECT_EQ(kWindow.RectClippingArc(none, CDArc(CDPoint(5, -20), 2, CDPoint(7, -20), CDPoint(3, -20))), 0);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(RectClipping, SegmentsAndPolygonsGoThroughTheRectangleOutline)
{
    CDPoints outline;
    // The outline follows the corners as given, without sorting them: it starts at (10, 0) and
    // closes there.
    CDRect(10, 0, 0, 10).GetRound(outline);
    EXPECT_EQ(outline.GetSize(), 5);
    EXPECT_TRUE(outline[0] == CDPoint(10, 0) && outline[1] == CDPoint(0, 0) && outline[4] == CDPoint(10, 0));

    CDRects pieces;
    EXPECT_EQ(kWindow.RectClippingLine(pieces, CDRect(-5, 5, 15, 5), 1), 1);
    ASSERT_EQ(pieces.GetSize(), 1);
    EXPECT_TRUE(pieces[0].TopLeft() == CDPoint(0, 5) && pieces[0].BottomRight() == CDPoint(10, 5));

    // A rectangle inside the polygon comes back as the prepared rectangle outline.
    CDRegionArray inside;
    EXPECT_EQ(CDRect(2, 2, 4, 4).RectClippingPolygon(inside, fixtures::Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 1);
    ASSERT_EQ(inside.GetSize(), 1);
    EXPECT_EQ(inside[0].GetSize(), 5);
    EXPECT_EQ(inside[0].StokesArea(), 1);
}

TEST(RectClipping, PolygonsAgreeWithClipper)
{
    std::mt19937 random(99);
    std::uniform_real_distribution<double> corner(-20, 40);
    for (int pair = 0; pair < 200; ++pair) {
        const CDRect window(corner(random), corner(random), corner(random), corner(random));
        // The vertex count runs from 3 to 32. The window's corners are random too, so its sides
        // can come in reversed order.
        const CDPoints polygon = fixtures::RandomStar(random, 10, 10, 3 + pair % 30, 5, 25);
        CDRegionArray out;
        window.RectClippingPolygon(out, polygon);
        CDPoints outline;
        window.GetRound(outline);
        const double expected = fixtures::ClipperIntersectionArea(outline, polygon);
        // The tolerance is a millionth of the area but at least 1e-9, which still allows rounding
        // when nothing is common.
        EXPECT_NEAR(fixtures::TotalArea(out), expected, 1e-6 * std::max(expected, 1e-3)) << "pair " << pair;
    }
}
