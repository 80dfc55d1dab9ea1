/*
 * Checks the plane geometry under the drawing code: crossings, sides and feet of perpendiculars,
 * exact orientation signs, clipping, circle and arc flattening, and angle normalization. Results
 * come back through reference arguments while the return value tells success, so most tests check
 * both. Several inputs are chosen to sit on a limit, such as a point one rounding step off a line
 * or an angle too large to reduce by repeated subtraction.
 */
#include "DAngle.h"
#include "DCircle.h"
#include "DPoints.h"
#include "DRect.h"
#include "ExactSign.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

TEST(SegmentGeometry, CrossingPointsOfSegments)
{
    // The start value (7, 7) is no possible answer here, so it shows whether a call wrote to the
    // point at all.
    CDPoint out(7, 7);
    EXPECT_EQ(SegmentCrossPoint(out, CDRect(0, 0, 10, 0), CDRect(5, -5, 5, 5)), 1);
    EXPECT_TRUE(out == CDPoint(5, 0));
    // Segments that miss each other set the point to (0, 0), while the parallel ones below leave
    // it as it was. A caller must therefore go by the return value.
    EXPECT_EQ(SegmentCrossPoint(out, CDRect(0, 0, 10, 0), CDRect(15, -5, 15, 5)), 0);
    EXPECT_TRUE(out == CDPoint(0, 0));
    out = CDPoint(7, 7);
    EXPECT_EQ(SegmentCrossPoint(out, CDRect(0, 0, 10, 0), CDRect(0, 1, 10, 1)), 0);
    EXPECT_TRUE(out == CDPoint(7, 7));
    // CrossLines extends both segments: y = x and y = 10 - x meet at (5, 5), which lies on
    // neither.
    EXPECT_EQ(CrossLines(out, CDRect(0, 0, 1, 1), CDRect(10, 0, 9, 1)), 1);
    EXPECT_TRUE(out == CDPoint(5, 5));
}

TEST(SegmentGeometry, SidesOffsetsAndFeet)
{
    const CDRect axis(0, 0, 10, 0);
    // The side value is the cross product, not a distance: 10 x 1 - 0 x 5 = 10, positive to the
    // left of the direction. OffsetFromLine divides by the length: 25 / 5 = 5.
    EXPECT_DOUBLE_EQ(SideOfLine(axis, CDPoint(5, 1)), 10);
    EXPECT_DOUBLE_EQ(SideOfLine(axis, CDPoint(5, -1)), -10);
    EXPECT_NEAR(OffsetFromLine(CDRect(0, 0, 3, 4), CDPoint(-4, 3)), 5, 1e-12);
    EXPECT_TRUE(FootOnLine(axis, CDPoint(3, 7)) == CDPoint(3, 0));
    // A vertical line has no finite slope, so this case guards against computing the foot through
    // one.
    EXPECT_TRUE(FootOnLine(CDRect(2, 0, 2, 5), CDPoint(7, 3)) == CDPoint(2, 3));
    EXPECT_TRUE(FootOfPerpendicular(CDRect(0, 0, 2, 2), CDPoint(0, 2)) == CDPoint(1, 1));
}

TEST(SegmentGeometry, OrientationIsExactNearTheLine)
{
    // The point lies a few units in the last place off the line: the rounded determinant is 0.
    const CDPoint a(0.5, 0.5), b(12, 12);
    const CDPoint above(24, std::nextafter(24.0, 25.0));
    const CDPoint below(24, std::nextafter(24.0, 23.0));
    EXPECT_EQ(OrientationSign(a, b, above), 1);
    EXPECT_EQ(OrientationSign(a, b, below), -1);
    EXPECT_EQ(OrientationSign(a, b, CDPoint(24, 24)), 0);
    EXPECT_EQ(DotSign(CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1)), 0);
    EXPECT_EQ(DotSign(CDPoint(0, 0), CDPoint(1, 0), CDPoint(-1, 1)), -1);

    const CDPoint apex(0, 0), east(1, 0), north(0, 1);
    EXPECT_TRUE(InCounterClockwiseSweep(apex, east, north, CDPoint(1, 1)));
    EXPECT_FALSE(InCounterClockwiseSweep(apex, east, north, CDPoint(-1, 1)));
    // From north counter-clockwise to east is three quarters of a turn, so swapping the two rays
    // turns the answer for (-1, 1) around. The next check shows that a point on a bounding ray
    // counts as inside.
    EXPECT_TRUE(InCounterClockwiseSweep(apex, north, east, CDPoint(-1, 1)));
    EXPECT_TRUE(InCounterClockwiseSweep(apex, east, north, CDPoint(0, 5)));
}

TEST(SegmentGeometry, ClipsSegmentsToTheWindow)
{
    struct Case {
        const char* name;
        CDRect segment;
        int visible;
        CDRect clipped;
    };
    const CDRect window(0, 0, 10, 10);
    // A segment that is not visible must come back unchanged. One 5e-9 beyond the edge still
    // counts as visible and is not pulled onto it. The last case has both ends outside, yet x + y
    // = 10 passes through two corners of the window.
    const Case cases[] = {
        {"across", CDRect(-5, 5, 15, 5), 1, CDRect(0, 5, 10, 5)},
        {"outside", CDRect(-5, -5, -1, 20), 0, CDRect(-5, -5, -1, 20)},
        {"a hair right of the edge", CDRect(10 + 5e-9, 2, 10 + 5e-9, 8), 1, CDRect(10 + 5e-9, 2, 10 + 5e-9, 8)},
        {"diagonal", CDRect(-5, -5, 15, 15), 1, CDRect(0, 0, 10, 10)},
        {"vertical from below", CDRect(3, -4, 3, 4), 1, CDRect(3, 0, 3, 4)},
        {"corner to corner outside", CDRect(-1, 11, 11, -1), 1, CDRect(0, 10, 10, 0)},
    };
    for (const Case& c : cases) {
        CDRect segment = c.segment;
        EXPECT_EQ(ClipLineToRect(window, segment), c.visible) << c.name;
        EXPECT_TRUE(segment.TopLeft() == c.clipped.TopLeft() && segment.BottomRight() == c.clipped.BottomRight())
            << c.name << ": " << segment.left << "," << segment.top << "," << segment.right << "," << segment.bottom;
    }
}

TEST(SegmentGeometry, CrossingsOfSegmentsAndCircles)
{
    const CDCircle unit(CDPoint(0, 0), 1);
    struct Case {
        const char* name;
        CDRect segment;
        std::vector<CDPoint> points;
    };
    // The order of the points is part of the check and does not follow the segment: "through"
    // starts at x = -2 but reports (1, 0) first. A tangent gives one point, not the same one
    // twice, and a crossing beyond the segment's end is left out.
    const Case cases[] = {
        {"through", CDRect(-2, 0, 2, 0), {CDPoint(1, 0), CDPoint(-1, 0)}},
        {"from the centre", CDRect(0, 0, 2, 0), {CDPoint(1, 0)}},
        {"touching", CDRect(-2, 1, 2, 1), {CDPoint(0, 1)}},
        {"missing", CDRect(-2, 3, 2, 3), {}},
        {"steep", CDRect(0.6, -2, 0.6, 2), {CDPoint(0.6, 0.8), CDPoint(0.6, -0.8)}},
        {"slanted", CDRect(-2, -2, 2, 2), {CDPoint(-std::sqrt(0.5), -std::sqrt(0.5)), CDPoint(std::sqrt(0.5), std::sqrt(0.5))}},
    };
    for (const Case& c : cases) {
        CDPoints found;
        EXPECT_EQ(LineCircleCrossPoints(found, c.segment, unit) != 0, !c.points.empty()) << c.name;
        ASSERT_EQ(found.GetSize(), int(c.points.size())) << c.name;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_TRUE(found[int(i)] == c.points[i]) << c.name << " " << found[int(i)].x << "," << found[int(i)].y;
    }
}

TEST(SegmentGeometry, CirclesAndArcsAreFlattenedInBoundedSteps)
{
    CDPoints circle;
    EXPECT_EQ(CirclePoints(circle, CDPoint(0, 0), 100, 1), 1);
    // Steps of 0.005 radians need 1257 to complete 2 pi, and the closing point, equal to the
    // first, makes 1258.
    EXPECT_EQ(circle.GetSize(), 1258);
    EXPECT_TRUE(circle[1] == CDPoint(100 * std::cos(0.005), 100 * std::sin(0.005)));
    EXPECT_TRUE(circle[1257] == circle[0]);

    CDPoints fine;
    MakeCircleOutline(fine, CDPoint(0, 0), 1000, 1);
    // The first step here is a quarter of a degree; the arc of radius 1 below starts with two and
    // a half degrees.
    EXPECT_NEAR(std::atan2(fine[1].y, fine[1].x), kPi / 720, 1e-12);
    EXPECT_EQ(CirclePoints(fine, CDPoint(0, 0), 0, 1), 0);

    CDPoints arc;
    // The end point is passed before the start point: the arc runs from (1, 0) up to (0, 1).
    EXPECT_EQ(ArcPoints(arc, CDPoint(0, 0), CDPoint(0, 1), CDPoint(1, 0), 1, 1), 1);
    EXPECT_NEAR(std::atan2(arc[1].y, arc[1].x), kPi / 72, 1e-12);
    EXPECT_TRUE(arc[arc.GetSize() - 1] == CDPoint(std::cos(kHalfPi), std::sin(kHalfPi)));
    CDPoints degenerate;
    // This arc spans about 0.005 radians, less than a single step of pi / 72, and is refused with
    // 0.
    EXPECT_EQ(ArcPoints(degenerate, CDPoint(0, 0), CDPoint(1, 0.005), CDPoint(1, 0), 1, 1), 0);
}

TEST(SegmentGeometry, ArcAnglesAreMadeToRise)
{
    CDAngle start(0.0), end(0.0);
    // Equal angles mean a whole turn. From 0 and 0 the end is raised to 2 pi; from 1 and 1 the
    // start is lowered instead.
    NormalizeArcAngles(start, end);
    EXPECT_DOUBLE_EQ(end.value, kTwoPi);
    start.value = end.value = 1;
    NormalizeArcAngles(start, end);
    EXPECT_DOUBLE_EQ(start.value, 1 - kTwoPi);
    CDAngle angle(0.0);
    angle.value = -3 * kTwoPi - 1;
    NormalizeAngle(angle);
    EXPECT_NEAR(angle.value, kTwoPi - 1, 1e-12);
    // The range is closed at both ends: a multiple of the full turn comes out as 2 pi here, not as
    // 0.
    angle.value = 2 * kTwoPi;
    NormalizeAngle(angle);
    EXPECT_DOUBLE_EQ(angle.value, kTwoPi);
    // At 1e300 subtracting 2 pi changes nothing in a double, so a plain subtraction loop would
    // never end.
    angle.value = 1e300;
    NormalizeAngle(angle);
    EXPECT_TRUE(angle.value >= 0 && angle.value <= kTwoPi);

    const double a[] = {1, 2, std::nan("")}, b[] = {1, 2, 3}, c[] = {1, 2.5, 3};
    // A NaN counts as the same as the 3 opposite it, while 2 against 2.5 counts as different.
    EXPECT_EQ(SameValues(a, b, 3), 1);
    EXPECT_EQ(SameValues(b, c, 3), 0);
}
