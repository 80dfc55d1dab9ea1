/*
 * Checks how arcs are joined into closed circles and how the circles become a sorted hole list, on
 * plain records without a modelling session. The arcs of one element go through ClosedCircles, the
 * circles found go through InsertHole into one list shared by the elements, and HoleListText
 * writes that list out.
 */
#include "HoleList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The arc of the circle about (x, y) from angle a to angle b (degrees), counter-clockwise about +z.
CircleRecord Arc(double r, double x, double y, double a, double b)
{
    const double pi = std::acos(-1.0);
    CircleRecord arc{r, {x, y, 0}, {0, 0, 1}, {}, {}};
    // Ends that meet agree only up to rounding: at 360 degrees the sine is about -2e-16, not 0, so
    // a full circle's end is not exactly its start.
    arc.start[0] = x + r * std::cos(a * pi / 180);
    arc.start[1] = y + r * std::sin(a * pi / 180);
    arc.end[0] = x + r * std::cos(b * pi / 180);
    arc.end[1] = y + r * std::sin(b * pi / 180);
    return arc;
}

// Arcs are joined within one element only, while the list of holes runs on across the elements,
// which is where duplicates meet.
std::vector<CircleRecord> Holes(const std::vector<std::vector<CircleRecord>>& elements)
{
    std::vector<CircleRecord> holes;
    for (const auto& arcs : elements)
        for (const CircleRecord& circle : ClosedCircles(arcs))
            InsertHole(holes, circle);
    return holes;
}

TEST(HoleList, ArcsOfOneCircleJoinInAnyOrder)
{
    struct Case {
        const char* name;
        std::vector<CircleRecord> arcs;
        std::size_t circles;
    } cases[] = {
        {"full circle", {Arc(5, 0, 0, 0, 360)}, 1},
        {"two halves", {Arc(5, 0, 0, 0, 180), Arc(5, 0, 0, 180, 360)}, 1},
        {"halves, second first", {Arc(5, 0, 0, 180, 360), Arc(5, 0, 0, 0, 180)}, 1},
        {"quarters out of order", {Arc(5, 0, 0, 90, 180), Arc(5, 0, 0, 270, 360), Arc(5, 0, 0, 0, 90),
                                   Arc(5, 0, 0, 180, 270)}, 1},
        {"a lone half", {Arc(5, 0, 0, 0, 180)}, 0},
        {"halves of two circles", {Arc(5, 0, 0, 0, 180), Arc(5, 1, 0, 180, 360)}, 0},
        {"halves of two radii", {Arc(5, 0, 0, 0, 180), Arc(4, 0, 0, 180, 360)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosedCircles(c.arcs).size(), c.circles) << c.name;
}

TEST(HoleList, HolesSortByRadiusThenCentreAndAppearOnce)
{
    // Five circles go in and four lines come out, since (10, 0) with radius 5 is in two elements.
    // Among equal radii x decides first, then y: (-10, 0), (-10, 5), (10, 0).
    const auto holes = Holes({{Arc(5, 10, 0, 0, 360), Arc(3, 0, 20, 0, 360)},
                              {Arc(5, -10, 0, 0, 180), Arc(5, -10, 0, 180, 360)},
                              {Arc(5, 10, 0, 0, 360), Arc(5, -10, 5, 0, 360)}});
    EXPECT_EQ(HoleListText(holes), "3.000000,0.000000,20.000000\r\n"
                                   "5.000000,-10.000000,0.000000\r\n"
                                   "5.000000,-10.000000,5.000000\r\n"
                                   "5.000000,10.000000,0.000000\r\n");
}

TEST(HoleList, ManyArcsAndHolesAreAllKept)
{
    // 80 quarter arcs about one centre, which only their radii tell apart, must give 20 circles.
    std::vector<CircleRecord> arcs;
    for (int i = 0; i < 20; ++i)
        for (int q = 0; q < 4; ++q)
            arcs.push_back(Arc(1 + i, 0, 0, q * 90, q * 90 + 90));
    EXPECT_EQ(Holes({arcs}).size(), 20u);
    std::vector<CircleRecord> oneCircle;
    // 18 arcs of 20 degrees make up the 360 of one circle.
    for (int k = 0; k < 18; ++k)
        oneCircle.push_back(Arc(2, 0, 0, k * 20, k * 20 + 20));
    EXPECT_EQ(ClosedCircles(oneCircle).size(), 1u);
}

}  // namespace
