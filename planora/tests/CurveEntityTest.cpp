// Lines, circles and arcs: how they reach the device, their pieces in the view, crossings, copies.
#include "ArcData.h"
#include "CircleData.h"
#include "DPoints.h"
#include "EntityFixtures.h"
#include "LineData.h"
#include "PlanoraMath.h"
#include "SegmentBatch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Center() and Radius() hand out references to write through. The fill attribute stays present
// with its default pattern, so a test can turn the circle into a filled one later.
CCircleData HollowCircle(double x, double y, double r)
{
    CCircleData circle;
    circle.Center() = CDPoint(x, y);
    circle.Radius() = r;
    return circle;
}

// The point at an angle counted counterclockwise from the positive x axis, with world y running
// up: 90 degrees gives (x, y + r).
CDPoint OnCircle(const CDPoint& centre, double r, double degrees)
{
    return centre + CDPoint(r * std::cos(degrees * kDegToRad), r * std::sin(degrees * kDegToRad));
}

}  // namespace

TEST(CircleDrawing, ACircleInTheViewIsOneDeviceCall)
{
    struct Case {
        double radius;
        int flags;
        CDrawCall::Kind kind;
        std::size_t points;
    };
    // A closed polyline repeats its first point, so it has one point more than sides: 24 sides
    // give 25 points and 144 give 145. With flag value 8 set, radius 20 is still a polyline while
    // 21 already goes out as a device ellipse, which logs just the two corners of its box.
    const Case cases[] = {
        {20, 8, CDrawCall::polyline, 25},     // 8 x 3 sides, closed
        {21, 8, CDrawCall::ellipse, 2},
        {1, 0, CDrawCall::polyline, 9},       // at least 8 sides
        {1000, 0, CDrawCall::polyline, 145},  // at most 144
    };
    for (const Case& c : cases) {
        // Large enough for radius 1000 about (1100, 1100), which spans 100 to 2100; a circle cut
        // by the view would take another path.
        DrawingCanvas canvas(2200, 2200);
        canvas.options.m_ScreenEnv.m_nDrawFlags = c.flags;
        CCircleData circle = HollowCircle(1100, 1100, c.radius);
        EXPECT_EQ(circle.Draw(canvas.dc, canvas.options), 1);
        ASSERT_EQ(canvas.dc.GetCallLog().size(), 1u) << c.radius;
        const CDrawCall& call = canvas.dc.GetCallLog()[0];
        EXPECT_EQ(call.kind, c.kind) << c.radius;
        EXPECT_EQ(call.points.size(), c.points) << c.radius;
        if (c.kind == CDrawCall::polyline) {
            EXPECT_EQ(call.points.front(), call.points.back());
        }
    }
}

TEST(CircleDrawing, ATinyCircleIsOnePixelInThePenColourAndANegativeRadiusTurnsPositive)
{
    DrawingCanvas canvas(100, 100);
    CCircleData dot = HollowCircle(40, 60, 0.2);
    dot.SetPenColor(kRed);
    EXPECT_EQ(dot.Draw(canvas.dc, canvas.options), 1);
    EXPECT_EQ(canvas.Count(CDrawCall::pixel), 1u);
    EXPECT_EQ(canvas.Pixel(40, 60), kRed);

    CCircleData negative = HollowCircle(50, 50, -10);
    negative.Draw(canvas.dc, canvas.options);
    // Drawing itself writes the positive radius back, so Draw can change the entity it is called
    // on.
    EXPECT_EQ(negative.cRadius(), 10);
}

TEST(CircleDrawing, OnlyThePiecesInTheViewAreDrawnAsDeviceArcs)
{
    DrawingCanvas canvas(200, 200);
    CCircleData circle = HollowCircle(0, 100, 50);   // its left half lies outside
    EXPECT_EQ(circle.Draw(canvas.dc, canvas.options), 1);
    const std::vector<CDrawCall> arcs = canvas.Calls(CDrawCall::arc);
    ASSERT_FALSE(arcs.empty());
    // Nothing but arcs may be in the log, so the sum of the calls equals the number of arcs.
    EXPECT_EQ(canvas.dc.GetCallLog().size(), arcs.size());
    // The pieces run from the bottom of the circle round to its top, through its rightmost point.
    for (const CDrawCall& arc : arcs)
        for (const CPoint& end : {arc.points[2], arc.points[3]}) EXPECT_GE(end.x, 0);
    EXPECT_EQ(canvas.Pixel(50, 100), RGB(0, 0, 0));
    // World x -1 lies left of the bitmap, where reading a pixel yields CLR_INVALID.
    EXPECT_EQ(canvas.Pixel(-1, 100), CLR_INVALID);

    // The circle reaches from x -150 to -50, wholly left of the view, and Draw reports 0 without
    // drawing.
    CCircleData outside = HollowCircle(-100, 100, 50);
    EXPECT_EQ(outside.Draw(canvas.dc, canvas.options), 0);
}

TEST(CircleDrawing, BrokenLineTypesAndHugeCirclesGoThroughPolylinesOrDashes)
{
    {
        DrawingCanvas canvas(200, 200);
        canvas.options.m_nPenMode = 3;
        canvas.options.m_PatternList.SetDefAllData(CLinePitchData());
        CCircleData dashed = HollowCircle(100, 100, 50);
        // Style 1 is a broken line type. In pen mode 3 the dashes are drawn one by one, so no
        // device arc may appear.
        dashed.SetPenStyle(1);
        EXPECT_EQ(dashed.Draw(canvas.dc, canvas.options), 1);
        EXPECT_EQ(canvas.Count(CDrawCall::arc), 0u);
        EXPECT_GT(canvas.Count(CDrawCall::lineTo), 10u);   // one move and line per dash
    }
    {
        DrawingCanvas canvas(200, 200);
        canvas.options.m_nPenMode = CCADOption::kDevicePens;
        // The topmost point is at y = -2900 + 3000 = 100, the middle of the view. At x = 0 the
        // circle has dropped only to about 98.3, so one flat piece runs from the left edge to the
        // right one.
        CCircleData huge = HollowCircle(100, -2900, 3000);   // its top crosses the view
        EXPECT_EQ(huge.Draw(canvas.dc, canvas.options), 1);
        const std::vector<CDrawCall> polylines = canvas.Calls(CDrawCall::polyline);
        ASSERT_EQ(polylines.size(), 1u);
        // More than two points show that the piece is still divided as a curve and not replaced by
        // its chord.
        EXPECT_GT(polylines[0].points.size(), 2u);
    }
}

TEST(CircleDrawing, FilledCirclesFillInsideTheView)
{
    DrawingCanvas canvas(200, 200);
    CCircleData filled = HollowCircle(100, 100, 40);
    filled.SetSolidPattern(1);
    filled.SetPenColor(kRed);
    EXPECT_EQ(filled.Draw(canvas.dc, canvas.options), 1);
    EXPECT_EQ(canvas.Count(CDrawCall::polygon), 1u);
    EXPECT_EQ(canvas.Pixel(100, 100), kRed);

    DrawingCanvas flagged(200, 200);
    // The same entity is drawn again with flag value 8, which turns the fill from a polygon into a
    // device ellipse.
    flagged.options.m_ScreenEnv.m_nDrawFlags = 8;
    filled.Draw(flagged.dc, flagged.options);
    EXPECT_EQ(flagged.Count(CDrawCall::ellipse), 1u);

    filled.SetSolidPattern(4);
    DrawingCanvas unknown(200, 200);
    // A pattern without a way to fill still returns 1, so the result does not prove that anything
    // was drawn.
    EXPECT_EQ(filled.Draw(unknown.dc, unknown.options), 1);
    EXPECT_TRUE(unknown.dc.GetCallLog().empty());
}

TEST(ArcDrawing, EndsOnNeighbouringPixelsDrawALineOrTheWholeArcByTheirTurn)
{
    const CDPoint centre(100, 100);
    struct Case {
        double from, to;   // degrees
        bool line;
    };
    // At radius 50 half a degree is about 0.44 units, less than a pixel. Arcs run counterclockwise
    // from start to end, so 10 to 10.5 is that tiny piece, while 10.5 to 10 is the other 359.5
    // degrees. The end pixels alone cannot tell the two apart; the order of the angles has to.
    for (const Case& c : {Case{10, 10.5, true}, Case{10.5, 10, false}}) {
        DrawingCanvas canvas(200, 200);
        CArcData arc(centre, 50, OnCircle(centre, 50, c.from), OnCircle(centre, 50, c.to));
        EXPECT_EQ(arc.Draw(canvas.dc, canvas.options), 1);
        EXPECT_EQ(canvas.Count(CDrawCall::lineTo), c.line ? 1u : 0u) << c.from;
        EXPECT_EQ(canvas.Count(CDrawCall::arc), c.line ? 0u : 1u) << c.from;
    }
}

TEST(ArcDrawing, AnArcWithoutASweepIsTheWholeCircle)
{
    DrawingCanvas canvas(200, 200);
    const CDPoint centre(100, 100);
    // Start and end are the same point. The sweep of zero is taken as a full turn, not as an empty
    // arc.
    CArcData arc(centre, 30, OnCircle(centre, 30, 40), OnCircle(centre, 30, 40));
    arc.SetPenStyle(3);   // a whole circle drawn this way takes no line type
    EXPECT_EQ(arc.Draw(canvas.dc, canvas.options), 1);
    const std::vector<CDrawCall> polylines = canvas.Calls(CDrawCall::polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].points.size(), 41u);   // 8 x 5 sides, closed
}

TEST(ArcDrawing, EndsAtQuarterPointsMoveAPixelForABoxOfOddWidth)
{
    DrawingCanvas canvas(200, 200);
    const CDPoint centre(100, 100);
    // A quarter counterclockwise, from the rightmost point to the topmost one.
    CArcData arc(centre, 30, OnCircle(centre, 30, 0), OnCircle(centre, 30, 90));
    arc.Draw(canvas.dc, canvas.options);
    const std::vector<CDrawCall> arcs = canvas.Calls(CDrawCall::arc);
    ASSERT_EQ(arcs.size(), 1u);
    // Box from x 70 to 131: 70 + 130 + 1 is odd.
    const CPoint start = canvas.Screen(130, 100), end = canvas.Screen(100, 130);
    // Both ends move one pixel along the arc towards its inside: the start goes up, since screen y
    // runs down, and the end goes right, back towards the start.
    EXPECT_EQ(arcs[0].points[2], CPoint(start.x, start.y - 1));
    EXPECT_EQ(arcs[0].points[3], CPoint(end.x + 1, end.y));
}

TEST(ArcDrawing, CopiesPutEndsFarOffTheCircleOnIt)
{
    struct Case {
        double startDistance;
        bool moved;
    };
    // For a radius of 10, an end 2 off the circle is pulled onto it by copying, while one 0.9 off
    // is kept as given. The limit lies between the two.
    for (const Case& c : {Case{12, true}, Case{10.9, false}}) {
        CArcData source(CDPoint(0, 0), 10, CDPoint(c.startDistance, 0), CDPoint(0, 10));
        const CArcData copy(source);
        // The start lies on the x axis, so its x is its distance from the centre and pulling it in
        // gives exactly the radius.
        EXPECT_NEAR(copy.cStart().x, c.moved ? 10 : c.startDistance, 1e-12) << c.startDistance;
        EXPECT_NEAR(copy.cEnd().y, 10, 1e-12);
    }
}

TEST(LineDrawing, OnlyTheVisiblePieceIsDrawnOrBatched)
{
    DrawingCanvas canvas(100, 100);
    CLineData outside(CDPoint(-50, -50), CDPoint(-10, -20));
    EXPECT_EQ(outside.Draw(canvas.dc, canvas.options), 0);
    CLineData across(CDPoint(-50, 50), CDPoint(50, 50));
    EXPECT_EQ(across.Draw(canvas.dc, canvas.options), 1);
    const std::vector<CDrawCall> polylines = canvas.Calls(CDrawCall::polyline);
    ASSERT_EQ(polylines.size(), 1u);
    // The line began at x = -50; the drawn piece begins at the left edge of the view.
    EXPECT_EQ(polylines[0].points[0], canvas.Screen(0, 50));

    SegmentBatch batch;
    canvas.options.m_pSegmentBatch = &batch;
    canvas.options.m_ScreenEnv.m_nSegmentBatch = 1;
    // Enabling the log again starts it afresh, so the polyline from above is not counted in the
    // single call expected below.
    canvas.dc.EnableCallLog(TRUE);
    // The test never flushes the batch: by the hundredth line it has sent its contents to the
    // device by itself, as one call.
    for (int i = 0; i < 100; ++i) CLineData(CDPoint(10, i), CDPoint(90, i)).Draw(canvas.dc, canvas.options);
    ASSERT_EQ(canvas.dc.GetCallLog().size(), 1u);
    EXPECT_EQ(canvas.dc.GetCallLog()[0].kind, CDrawCall::polyPolyline);
}

TEST(LineDrawing, BrokenLineTypesDashOutsidePenModeTwo)
{
    for (int mode : {3, CCADOption::kDevicePens}) {
        DrawingCanvas canvas(100, 100);
        canvas.options.m_nPenMode = mode;
        canvas.options.m_PatternList.SetDefAllData(CLinePitchData());
        CLineData line(CDPoint(0, 50), CDPoint(100, 50));
        line.SetPenStyle(1);
        line.Draw(canvas.dc, canvas.options);
        // With device pens the pen makes the dashes, so the line stays one polyline. In mode 3 it
        // is split into separate moves and lines instead.
        EXPECT_EQ(canvas.Count(CDrawCall::polyline), mode == CCADOption::kDevicePens ? 1u : 0u);
        EXPECT_EQ(canvas.Count(CDrawCall::lineTo) > 1, mode != CCADOption::kDevicePens);
    }
}

TEST(LineCrossings, WithLinesCirclesAndArcs)
{
    CLineData line(CDPoint(0, 0), CDPoint(10, 0));
    CDPoints points;
    CLineData parallel(CDPoint(0, 5), CDPoint(10, 5));
    EXPECT_EQ(line.CalcCrossPoints(points, &parallel), 0);
    EXPECT_EQ(points.GetSize(), 0);
    CLineData away(CDPoint(20, -5), CDPoint(20, 5));   // their segments do not meet
    // Crossings of two lines are those of their infinite extensions: x = 20 lies beyond the first
    // line's end at 10 and is reported all the same.
    EXPECT_EQ(line.CalcCrossPoints(points, &away), 1);
    EXPECT_EQ(points[0], CDPoint(20, 0));

    CDPoints onCircle;
    CCircleData circle(CDPoint(5, 0), 3);
    // The result says whether there is a crossing, not how many: it is 1 although two points, (2,
    // 0) and (8, 0), are added.
    EXPECT_EQ(line.CalcCrossPoints(onCircle, &circle), 1);
    EXPECT_EQ(onCircle.GetSize(), 2);

    // The upper half of the circle: the line through its middle crosses its ends only; a line
    // above crosses the arc twice, and one whose other crossing lies on the missing half once.
    CArcData upper(CDPoint(5, 0), 3, CDPoint(8, 0), CDPoint(2, 0));
    CDPoints twice;
    CLineData chord(CDPoint(0, 2), CDPoint(10, 2));
    // At y = 2 the circle is met at x = 5 plus or minus the root of 5, about 2.76 and 7.24, both
    // on the upper half.
    EXPECT_EQ(chord.CalcCrossPoints(twice, &upper), 1);
    EXPECT_EQ(twice.GetSize(), 2);
    CDPoints once;
    CLineData slanted(CDPoint(5, -4), CDPoint(5, 4));
    // This line is vertical at x = 5 and meets the full circle at (5, 3) and (5, -3). The arc has
    // no lower half, so only the first point stays.
    EXPECT_EQ(slanted.CalcCrossPoints(once, &upper), 1);
    ASSERT_EQ(once.GetSize(), 1);
    EXPECT_EQ(once[0], CDPoint(5, 3));
    CDPoints none;
    // A null partner is accepted and counts as no crossing.
    EXPECT_EQ(line.CalcCrossPoints(none, nullptr), 0);
}

TEST(CircleValues, ValueOperatorsMakeCirclesWithoutFillAndRatiosScaleByTheirFirstValue)
{
    CCircleData circle = HollowCircle(10, 20, 5);
    EXPECT_NE(circle.cSolid(), nullptr);
    const CCircleData moved = circle + CDOffset(1, 1);
    EXPECT_EQ(moved.cSolid(), nullptr);
    EXPECT_EQ(moved.cCenter(), CDPoint(11, 21));
    // Radius and x take the first value: 5 * 2 = 10 and 10 * 2 = 20. The y coordinate becomes 20 *
    // 2 * 2 / 1 = 80.
    const CCircleData scaled = circle * CRatio(2, 1);
    EXPECT_EQ(scaled.cRadius(), 10);
    EXPECT_EQ(scaled.cCenter(), CDPoint(20, 80));   // y by X * X / Y
    DrawingCanvas canvas(100, 100);
    CCircleData hollow = moved;
    // The red ground goes down before the circle, so a fill in another colour would show at the
    // centre.
    canvas.dc.FillSolidRect(0, 0, 100, 100, kRed);
    hollow.Draw(canvas.dc, canvas.options);
    EXPECT_EQ(canvas.Pixel(11, 21), kRed);   // not filled
}
