/*
 * Checks the plain geometry of lines, circles, arcs and elliptic arcs: equality, distances,
 * bounding boxes, transforms and division into segments. Arcs run counterclockwise from start to
 * end, and equal ends mean the whole curve; the box and division tests rest on both rules.
 * Transforms move a shape about the world origin, so they shift its centre as well as its size or
 * angle.
 */
#include "DArc.h"
#include "DCircle.h"
#include "DEllipseArc.h"
#include "DLine.h"
#include "DRect.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "Ratio.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

TEST(Curves, LinesIgnoreTheirDirection)
{
    // CorrectLine puts the end with the smaller x first and, for equal x as in the second line,
    // the one with the smaller y.
    CDLine backwards(5, 0, 0, 0);
    backwards.CorrectLine();
    EXPECT_TRUE(backwards.start == CDPoint(0, 0));
    CDLine down(0, 5, 0, 0);
    down.CorrectLine();
    EXPECT_TRUE(down.end == CDPoint(0, 5));

    EXPECT_TRUE(CDLine(0, 0, 10, 0) == CDLine(10, 0, 0, 0));
    EXPECT_FALSE(CDLine(0, 0, 10, 0) != CDLine(10, 0, 0, 0));
    // Exactly the tolerance apart: neither equal nor different.
    const CDLine a(0, 0, 10, 0), b(1e-8, 0, 10, 0);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a != b);
}

TEST(Curves, DistanceToASegmentIsToTheFootOrTheNearerEnd)
{
    const CDLine segment(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(segment.Distance(CDPoint(5, 5)), 5);
    // The foot of the perpendicular would fall before the start, so the distance runs to (0, 0):
    // the root of 9 + 16 is 5.
    EXPECT_DOUBLE_EQ(segment.Distance(CDPoint(-3, 4)), 5);
    // A line without length has no direction; its angle is given as 0.
    EXPECT_DOUBLE_EQ(CDLine(0, 0, 0, 0).CalcLineAngle().value, 0);
    EXPECT_DOUBLE_EQ(CDLine(0, 0, -1, 0).CalcLineAngle().value, kPi);
    EXPECT_NEAR(CDLine(0, 0, 0, -2).CalcLineAngle().value, -std::atan2(1.0, 0.0), 1e-15);
}

TEST(Curves, ArcBoxesWidenForEveryAxisTheSweepPasses)
{
    struct Case {
        const char* name;
        CDArc arc;
        CDRect box;
    };
    const CDPoint o(0, 0);
    // In "quadrant 2 to 1" the sweep from (-1, 0) passes (0, -1) and (1, 0) and stops at (0.6,
    // 0.8), so three sides reach the radius while the upper bound is the end's own 0.8.
    const Case cases[] = {
        {"full circle", CDArc(CDPoint(2, 3), 1, CDPoint(3, 3), CDPoint(3, 3)), CDRect(1, 2, 3, 4)},
        {"first quadrant", CDArc(o, 1, CDPoint(1, 0), CDPoint(0, 1)), CDRect(0, 0, 1, 1)},
        {"round the long way in one quadrant", CDArc(o, 1, CDPoint(0, 1), CDPoint(1, 0)), CDRect(-1, -1, 1, 1)},
        {"quadrant 1 to 2", CDArc(o, 1, CDPoint(0, 1), CDPoint(-1, 0)), CDRect(-1, 0, 0, 1)},
        {"quadrant 2 to 1", CDArc(o, 1, CDPoint(-1, 0), CDPoint(0.6, 0.8)), CDRect(-1, -1, 1, 0.8)},
        {"quadrant 4 to 3", CDArc(o, 1, CDPoint(0.6, -0.8), CDPoint(-0.6, -0.8)), CDRect(-1, -0.8, 1, 1)},
    };
    for (const Case& c : cases) {
        CDRect box;
        EXPECT_EQ(c.arc.GetMinMaxRect(box), 1);
        EXPECT_TRUE(box == c.box) << c.name << ": " << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        EXPECT_LE(box.left, box.right) << c.name;
        // In these boxes top is the smaller y.
        EXPECT_LE(box.top, box.bottom) << c.name;
    }
}

TEST(Curves, ArcDistanceDependsOnTheSideOfTheChord)
{
    const CDArc half(CDPoint(0, 0), 1, CDPoint(1, 0), CDPoint(-1, 0));   // the upper half
    EXPECT_DOUBLE_EQ(half.Distance(CDPoint(0, 3)), 2);
    // This point lies on the side of the missing half, so the nearer end (1, 0) counts, at
    // distance 1, and not the full circle, which would be only about 0.41 away.
    EXPECT_DOUBLE_EQ(half.Distance(CDPoint(1, -1)), 1);
}

TEST(Curves, ArcListsCopyDeeplyAndReadPastTheEndWithoutGrowing)
{
    CDArcs arcs;
    arcs = CDArc(CDPoint(1, 1), 2, CDPoint(3, 1), CDPoint(1, 3));
    const CDArcs& view = arcs;
    // Reading through a const reference past the end yields a default arc; the same index on the
    // non-const list, used below, makes it grow.
    EXPECT_TRUE(view[4] == CDArc());
    EXPECT_EQ(arcs.GetSize(), 1);
    arcs[2].radius = 5;
    EXPECT_EQ(arcs.GetSize(), 3);
    CDArcs copy(arcs);
    copy[0].radius = 9;
    EXPECT_DOUBLE_EQ(arcs[0].radius, 2);
    arcs.SetSize(1);
    EXPECT_EQ(arcs.GetSize(), 1);
}

TEST(Curves, TransformsActAboutTheWorldOrigin)
{
    CDCircle circle(CDPoint(1, 0), 2);
    circle += CDAngle(kPi);
    EXPECT_TRUE(circle.center == CDPoint(-1, 0));
    circle *= 2;
    EXPECT_DOUBLE_EQ(circle.radius, 4);
    // The centre is now (-2, 0). The point lies 1 from it, inside radius 4, so the distance to the
    // curve is 3.
    EXPECT_NEAR(circle.Distance(CDPoint(-2, 1)), 3, 1e-12);

    CDEllipseArc ellipse;
    ellipse.center = CDPoint(1, 0);
    ellipse.xRadius = 2;
    ellipse.yRadius = 1;
    ellipse += CDAngle(kHalfPi);
    EXPECT_TRUE(ellipse.center == CDPoint(0, 1));
    EXPECT_DOUBLE_EQ(ellipse.Angle.value, kHalfPi);
    // The ellipse's own x axis now points up: parameter 0 lies 2 above the centre.
    EXPECT_TRUE(ellipse.Start() == CDPoint(0, 3));
}

TEST(Curves, EllipseParametersFromPointsGiveThePointsBack)
{
    CDEllipseArc ellipse;
    ellipse.center = CDPoint(5, 5);
    ellipse.xRadius = 4;
    ellipse.yRadius = 2;
    ellipse.Angle = CDAngle(0.3);
    for (double t : {0.0, 0.7, 2.0, -1.2}) {
        ellipse.StartT = CDAngle(t);
        const CDPoint onEllipse = ellipse.Start();
        ellipse.SetEndT(onEllipse);
        // The parameter comes back with its sign: -1.2 is not turned into a value between 0 and
        // two pi.
        EXPECT_NEAR(ellipse.EndT.value, t, 1e-9) << t;
    }
}

TEST(Curves, EllipticArcsAreCutInTenDegreeSteps)
{
    CDEllipseArc arc;
    arc.xRadius = 3;
    arc.yRadius = 2;
    arc.EndT = CDAngle(1.5);
    CListData segments;
    EXPECT_EQ(arc.Entity(segments), 1);
    // 1.5 radians are about 85.9 degrees: eight full steps and a shorter last one that ends
    // exactly on the arc's end.
    ASSERT_EQ(segments.GetCount(), 9);
    EXPECT_TRUE(static_cast<CDLine*>(segments.GetTail())->end == arc.End());
    EXPECT_TRUE(static_cast<CDLine*>(segments.GetHead())->start == CDPoint(3, 0));

    CListData whole;
    // Equal parameters mean the whole ellipse: 360 / 10 = 36 segments.
    arc.EndT = arc.StartT;
    arc.Entity(whole);
    EXPECT_EQ(whole.GetCount(), 36);
    EXPECT_TRUE(static_cast<CDLine*>(whole.GetTail())->end == CDPoint(3, 0));
}
