/*
 * Covers lists of points, single outlines and sets of outlines: sorting, copying, orientation,
 * inside tests, bounding boxes and the clipping of lines. Assigning one element to a list appends
 * it, and the helpers and tests build their data that way. Clipped lines travel as rectangles
 * whose left and top are the start and whose right and bottom are the end. Results are compared as
 * text, with coordinates cut to whole numbers.
 */
#include "DPoints.h"
#include "DRects.h"
#include "PlanoraMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

CDPoints Points(std::initializer_list<std::pair<double, double>> coordinates)
{
    CDPoints points;
    for (const auto& [x, y] : coordinates) points = CDPoint(x, y);
    return points;
}

std::string Text(const CDPoints& points)
{
    std::string text;
    for (int i = 0; i < points.GetSize(); ++i)
        text += "(" + std::to_string(int(points[i].x)) + "," + std::to_string(int(points[i].y)) + ")";
    return text;
}

std::string Text(const CDRects& pieces)
{
    std::string text;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        // The corners are printed as they are stored, so the direction of a piece shows in the
        // text.
        const CDRect& r = *pieces.GetAt(i);
        text += "(" + std::to_string(int(r.left)) + "," + std::to_string(int(r.top)) + ")->(" +
                std::to_string(int(r.right)) + "," + std::to_string(int(r.bottom)) + ")";
    }
    return text;
}

const CDPoints kOpenSquare = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
const CDPoints kClosedSquare = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});

}  // namespace

TEST(PointLists, SortAlongTheDominantAxisAndSqueezeRepeats)
{
    CDPoints byX = Points({{0, 0}, {5, 0}, {5, 0}, {2, 0}});
    // The points vary only in x, so they are sorted by x, which brings the two (5,0) together; one
    // of them is then dropped.
    byX.Squeeze();
    EXPECT_EQ(Text(byX), "(0,0)(2,0)(5,0)");
    CDPoints byY = Points({{0, 0}, {0, 5}, {3, 2}, {1, 2}});
    // Here y leads, and the two points at y 2 are put in order by x: 1 before 3.
    byY.SortLiner();
    EXPECT_EQ(Text(byY), "(0,0)(1,2)(3,2)(0,5)");
    CDPoints single = Points({{1, 1}});
    single.Squeeze();
    EXPECT_EQ(single.GetSize(), 1);
}

TEST(PointLists, ListsOwnCopiesAndGrowOnlyOnWrite)
{
    CDPoints points = Points({{1, 2}});
    const CDPoints& view = points;
    // Reading past the end through a const list gives a zero point and leaves the size at 1. The
    // writable index below makes the list grow to 3 instead.
    EXPECT_TRUE(view[3] == CDPoint(0, 0));
    EXPECT_EQ(points.GetSize(), 1);
    points[2] = CDPoint(7, 7);
    EXPECT_EQ(points.GetSize(), 3);
    CDPoints copy = points;
    copy[0].x = 99;
    EXPECT_DOUBLE_EQ(points[0].x, 1);
    EXPECT_TRUE(points != copy);
    // Unlike assignment, += appends nothing: it moves the points held, here (7,7) to (8,8).
    points += CDPoint(1, 1);
    EXPECT_TRUE(points[2] == CDPoint(8, 8));
    points.RemoveAll();
    EXPECT_EQ(points.GetSize(), 0);
}

TEST(PointLists, OrientationCountsEveryPoint)
{
    // The result is 1 for a clockwise outline and 0 otherwise, which includes an empty list.
    EXPECT_EQ(kOpenSquare.StokesArea(), 0);
    EXPECT_EQ(kClosedSquare.StokesArea(), 0);
    EXPECT_EQ(Points({{0, 10}, {10, 10}, {10, 0}, {0, 0}}).StokesArea(), 1);
    EXPECT_EQ(CDPoints().StokesArea(), 0);

    // A clockwise outline of 65 536 points and more: the points past 65 535 decide its orientation.
    CDPoints large;
    large = CDPoint(0, 0);
    for (int i = 1; i < 70000; ++i) large = CDPoint(i * 1e-3, 0);
    // This point has index 70000, so a 16-bit count would never reach it. It makes the outline a
    // thin counter-clockwise one; the two points at y -2 then add a larger area on the other side
    // and turn it clockwise.
    large = CDPoint(70, 1);   // the only point off the axis: the outline turns back through it
    EXPECT_EQ(large.StokesArea(), 0);
    large = CDPoint(70, -2);
    large = CDPoint(0, -2);
    EXPECT_EQ(large.StokesArea(), 1);
}

TEST(PointLists, InsideTestCountsLeftAndBottomSidesAsInside)
{
    struct Case {
        double x, y;
        int inside;
    };
    // The top side counts as inside as well; only the right side with its corners is left out. No
    // tolerance applies: 5e-9 left of the outline is already outside.
    const Case cases[] = {
        {5, 5, 1}, {0, 5, 1}, {5, 0, 1}, {5, 10, 1}, {0, 0, 1},
        {10, 5, 0}, {10, 0, 0}, {10, 10, 0}, {-5e-9, 5, 0}, {20, 5, 0},
    };
    // Both squares must agree, so the repeated closing point may not count as another side.
    for (const CDPoints* square : {&kOpenSquare, &kClosedSquare})
        for (const Case& c : cases)
            EXPECT_EQ(square->RegionInsideCheck(CDPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
}

TEST(PointLists, BoundingBoxOfPoints)
{
    CDRect box(1, 2, 3, 4);
    // An empty list reports 0 and leaves the caller's box as it was.
    EXPECT_EQ(CDPoints().GetMinMaxRect(box), 0);
    EXPECT_TRUE(box == CDRect(1, 2, 3, 4));
    EXPECT_EQ(Points({{3, -1}, {-2, 4}}).GetMinMaxRect(box), 1);
    EXPECT_DOUBLE_EQ(box.left, -2);
    EXPECT_DOUBLE_EQ(box.top, -1);
    EXPECT_DOUBLE_EQ(box.right, 3);
    EXPECT_DOUBLE_EQ(box.bottom, 4);
}

TEST(PointLists, LineClippingByAnOutline)
{
    struct Case {
        const char* name;
        const CDPoints* outline;
        CDRect line;
        int inside;
        const char* pieces;
    };
    // The reversed line runs from x 15 to -5, yet its piece comes out from 0 to 10. The line along
    // the bottom is kept from 0 to 5, as that side belongs to the inside.
    const Case cases[] = {
        {"across, inside", &kClosedSquare, CDRect(-5, 5, 15, 5), 1, "(0,5)->(10,5)"},
        {"across, outside", &kClosedSquare, CDRect(-5, 5, 15, 5), 0, "(-5,5)->(0,5)(10,5)->(15,5)"},
        {"reversed line", &kClosedSquare, CDRect(15, 5, -5, 5), 1, "(0,5)->(10,5)"},
        {"open outline closes", &kOpenSquare, CDRect(-5, 5, 15, 5), 1, "(0,5)->(10,5)"},
        {"wholly inside", &kClosedSquare, CDRect(2, 2, 8, 8), 1, "(2,2)->(8,8)"},
        {"wholly inside, outside asked", &kClosedSquare, CDRect(2, 2, 8, 8), 0, ""},
        {"along the bottom side", &kClosedSquare, CDRect(-5, 0, 5, 0), 1, "(0,0)->(5,0)"},
    };
    for (const Case& c : cases) {
        CDRects out;
        const int result = c.outline->RegionClippingLine(out, c.line, c.inside);
        EXPECT_EQ(Text(out), c.pieces) << c.name;
        EXPECT_EQ(result, out.GetSize() > 0) << c.name;
    }

    CDRects untouched;
    untouched = CDRect(1, 1, 2, 2);
    // A line only 5e-9 long is turned down before the output is touched, so the piece already
    // there survives.
    EXPECT_EQ(kClosedSquare.RegionClippingLine(untouched, CDRect(3, 3, 3 + 5e-9, 3), 1), 0);
    EXPECT_EQ(untouched.GetSize(), 1);
}

TEST(PointLists, OutlineSetsCountHolesAndRightSides)
{
    CDRegionArray withHole;
    withHole = kClosedSquare;
    // The inner outline runs the same way round as the outer one. It is a hole because the point
    // (5,5) lies within two outlines, not because of its direction.
    withHole = Points({{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}});
    EXPECT_EQ(withHole.RegionInsideCheck(CDPoint(5, 5)), 0);
    EXPECT_EQ(withHole.RegionInsideCheck(CDPoint(1, 5)), 1);
    // A set counts its right side as inside, while the single square above puts the same point
    // outside.
    EXPECT_EQ(withHole.RegionInsideCheck(CDPoint(10, 5)), 1);
    EXPECT_EQ(CDRegionArray().RegionInsideCheck(CDPoint(5, 5)), 0);

    CDRects pieces;
    // Four crossings at x 0, 2, 8 and 10 give two pieces, one on each side of the hole.
    EXPECT_EQ(withHole.RegionClippingLine(pieces, CDRect(-5, 5, 15, 5), 1), 1);
    EXPECT_EQ(Text(pieces), "(0,5)->(2,5)(8,5)->(10,5)");

    CDRect box;
    EXPECT_EQ(CDRegionArray().GetMinMaxRect(box), 0);
    // Unlike an empty point list, an empty set does overwrite the box. It leaves it inverted, left
    // above right, so the box must not be used when the result is 0.
    EXPECT_EQ(box.left, DBL_MAX);
    EXPECT_EQ(box.right, -DBL_MAX);
    EXPECT_EQ(withHole.GetMinMaxRect(box), 1);
    EXPECT_TRUE(box == CDRect(0, 0, 10, 10));
}
