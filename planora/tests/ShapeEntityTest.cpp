// Ellipses, polylines with their splines, marks, filled regions, placeholders and groups.
#include "CADOption.h"
#include "EllipseData.h"
#include "EntityFixtures.h"
#include "GroupData.h"
#include "LineData.h"
#include "ListData.h"
#include "MarkData.h"
#include "OleItemDummyData.h"
#include "PlanoraMath.h"
#include "PolyLineData.h"
#include "RegionData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

CPolyLineData PolyLine(BYTE kind, std::initializer_list<std::pair<double, double>> points)
{
    CPolyLineData polyline;
    polyline.Type() = kind;
    // Assigning to Points() appends a point instead of replacing the list, so the loop builds the
    // polyline in the order given.
    for (const auto& [x, y] : points) polyline.Points() = CDPoint(x, y);
    return polyline;
}

// The lines of the mark's pieces, as "x1,y1>x2,y2" rounded.
std::vector<std::string> MarkLines(CMarkData& mark)
{
    CListData pieces;
    mark.Entity(pieces);
    std::vector<std::string> lines;
    for (POSITION position = pieces.GetHeadPosition(); position;) {
        auto* piece = static_cast<CPrimitive*>(pieces.GetNext(position));
        // Pieces of other kinds are skipped, and the cast below is valid only after this check. A
        // mark made of anything but lines would thus give an empty list.
        if (piece->GetClassDataType() != entity_type::kLine) continue;
        const auto* line = static_cast<CLineData*>(piece);
        // Rounding to whole units keeps the expected strings short; 3.54 is written as 4.
        auto r = [](double v) { return std::to_string(int(std::lround(v))); };
        lines.push_back(r(line->cStart().x) + "," + r(line->cStart().y) + ">" + r(line->cEnd().x) + "," + r(line->cEnd().y));
    }
    return lines;
}

// A region of an outer square and, when asked, an inner square hole, in red.
CRegionData Ring(bool hole)
{
    // Assigning to Region() appends an element. A plain CDRgnElement opens a new loop at its point
    // and each line element extends that loop, the last one returning to the start. Both squares
    // run in the same direction, so the hole does not depend on opposite winding.
    CRegionData region;
    auto square = [&](double low, double high) {
        region.Region() = CDRgnElement(CDPoint(low, low));
        for (const auto& [x, y] : {std::pair{high, low}, {high, high}, {low, high}, {low, low}})
            region.Region() = CDRgnElementLine(CDPoint(x, y));
    };
    square(10, 190);
    if (hole) square(60, 140);
    region.SetPenColor(kRed);
    return region;
}

}  // namespace

TEST(EllipseEntities, TheChainStepsFiveDegreesWithHalfStepsNearTheXAxis)
{
    CEllipseData ellipse;
    ellipse.xRadius() = ellipse.yRadius() = 10;
    CDPoints chain, plotter;
    EXPECT_EQ(ellipse.GetRound(chain), 1);
    // 108 points are 107 steps, against 72 if each step were five degrees; the half steps make up
    // the difference. The chain starts and ends at the left end of the x axis.
    EXPECT_EQ(chain.GetSize(), 108);
    EXPECT_NEAR(chain[0].x, -10, 1e-9);
    EXPECT_NEAR(chain[107].x, -10, 1e-9);
    ellipse.GetPlotterRound(plotter);
    // The plotter form gives twice as many points, 2 x 108.
    EXPECT_EQ(plotter.GetSize(), 216);

    CEllipseArcData arc;
    arc.xRadius() = 20;
    arc.yRadius() = 10;
    CDPoints full, short_;
    arc.GetRound(full);   // start and end 0: a whole turn
    EXPECT_NEAR(full[full.GetUpperBound()].x, 20, 1e-9);
    EXPECT_GT(full.GetSize(), 72);
    arc.StartT() = CDAngle(1.0);
    arc.EndT() = CDAngle(1.02);
    arc.GetRound(short_);
    // From 1.0 to 1.02 is little more than one degree, less than a half step, so only the two end
    // points remain.
    EXPECT_EQ(short_.GetSize(), 2);
}

TEST(EllipseEntities, ParametersFromPointsAndScalingByRatios)
{
    CEllipseArcData arc;
    arc.xRadius() = 20;
    arc.yRadius() = 10;
    // Only the direction from the centre counts: (0, 30) lies well off the ellipse, whose y radius
    // is 10, yet gives a quarter turn. The centre itself has no direction and gives 0.
    arc.SetStartT(CDPoint(0, 30));
    EXPECT_NEAR(arc.cStartT().value, kHalfPi, 1e-12);
    arc.SetEndT(CDPoint(0, 0));
    EXPECT_EQ(arc.cEndT().value, 0);
    CEllipseData ellipse;
    ellipse.Angle() = CDAngle(0.3);
    ellipse.xRadius() = 4;
    ellipse.yRadius() = 2;
    ellipse *= CRatio(2, 1);
    EXPECT_EQ(ellipse.cAngle().value, 0.3);
    EXPECT_EQ(ellipse.cxRadius(), 8);
    EXPECT_EQ(ellipse.cyRadius(), 8);
}

TEST(EllipseEntities, FarParametersFromAFileStillEndTheChain)
{
    CEllipseArcData arc;
    arc.xRadius() = arc.yRadius() = 10;
    // Writing to value directly puts in numbers no drawing operation would give. Adding five
    // degrees to 1e300 leaves it unchanged, so a chain stepping from there would never reach its
    // end; the angles have to be brought into range first. A NaN cannot be brought into range, and
    // the call reports 0.
    arc.StartT().value = 1e300;
    arc.EndT().value = -1e300;
    CDPoints chain;
    EXPECT_EQ(arc.GetRound(chain), 1);
    EXPECT_LT(chain.GetSize(), 300);
    arc.StartT().value = std::nan("");
    CDPoints none;
    EXPECT_EQ(arc.GetRound(none), 0);
}

TEST(EllipseEntities, AFilledEllipseOutsideTheViewDrawsNothingAHollowOneAnswersOne)
{
    DrawingCanvas canvas(100, 100);
    CEllipseData ellipse;
    // The canvas is 100x100 and the ellipse lies around (500, 500), wholly out of view. The return
    // value therefore depends on the fill alone: 1 when hollow, 0 when solid.
    ellipse.Center() = CDPoint(500, 500);
    ellipse.xRadius() = ellipse.yRadius() = 10;
    EXPECT_EQ(ellipse.OnlyDraw(canvas.dc, canvas.options), 1);
    ellipse.SetSolidPattern(1);
    EXPECT_EQ(ellipse.OnlyDraw(canvas.dc, canvas.options), 0);
    EXPECT_EQ(ellipse.Draw(canvas.dc, canvas.options), 0);
    CListData lines;
    // Splitting into lines does not look at the view or the fill: the 108 points of the chain give
    // 107 lines.
    EXPECT_EQ(ellipse.Entity(lines), 1);
    EXPECT_EQ(lines.GetCount(), 107);
}

TEST(PolyLineEntities, SplineKindsDrawThroughTheirCurves)
{
    struct Case {
        BYTE kind;
        int points;
        int drawn;
    };
    // Two points cannot bend, so both spline kinds then give just the points. For kind 2, three
    // points make two spans of 19 divisions: 2 x 19 + 1 = 39 points, which puts the middle point
    // at index 19 and the last at 38.
    for (const Case& c : {Case{1, 3, 13}, Case{2, 3, 39}, Case{1, 2, 2}, Case{2, 2, 2}, Case{0, 3, 3}}) {
        CPolyLineData polyline = c.points == 3 ? PolyLine(c.kind, {{0, 0}, {10, 20}, {30, 0}}) : PolyLine(c.kind, {{0, 0}, {10, 20}});
        CDPoints outline;
        EXPECT_EQ(polyline.GetRound(outline), 1);
        EXPECT_EQ(outline.GetSize(), c.drawn) << int(c.kind) << " " << c.points;
        if (c.kind == 2 && c.points == 3) {
            // Through all three points: the first, the last of the first span and the last.
            EXPECT_EQ(outline[0], CDPoint(0, 0));
            EXPECT_EQ(outline[19], CDPoint(10, 20));
            EXPECT_EQ(outline[38], CDPoint(30, 0));
        }
    }
    CPolyLineData empty;
    CDPoints none;
    EXPECT_EQ(empty.GetRound(none), 0);
}

TEST(PolyLineEntities, DivisionNumbersBelowOneCountAsOne)
{
    // The division numbers are static and shared by all polylines, so they must be put back at the
    // end or later outlines would change their point counts. The first setter returns the old
    // value for this; the second is put back to 19, on which the 39 points expected above rest.
    const int previous = CCADOption::SetDivnumSpline1(-3);
    CCADOption::SetDivnumSpline2(0);
    // With -3 and 0 taken as they are, a span would have no steps or a division by zero. Taken as
    // 1, each span adds only a few points.
    for (BYTE kind : {1, 2}) {
        CPolyLineData polyline = PolyLine(kind, {{0, 0}, {10, 20}, {30, 0}});
        CDPoints outline;
        EXPECT_EQ(polyline.GetRound(outline), 1);
        EXPECT_LE(outline.GetSize(), 6);
    }
    CCADOption::SetDivnumSpline1(previous);
    CCADOption::SetDivnumSpline2(19);
}

TEST(PolyLineEntities, FillingClosesTheOutlineAndUnknownPatternsDrawNothing)
{
    DrawingCanvas canvas(100, 100);
    CPolyLineData triangle = PolyLine(0, {{10, 10}, {90, 10}, {50, 90}});
    triangle.SetSolidPattern(1);
    EXPECT_EQ(triangle.Draw(canvas.dc, canvas.options), 1);
    const std::vector<CDrawCall> polygons = canvas.Calls(CDrawCall::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The triangle was given with three different points; the filled polygon repeats the first at
    // the end so that its outline closes.
    EXPECT_EQ(polygons[0].points.front(), polygons[0].points.back());

    CPolyLineData two = PolyLine(0, {{10, 10}, {90, 10}});
    // Two points enclose no area, so the solid pattern is passed over and the plain line is drawn.
    two.SetSolidPattern(1);
    DrawingCanvas line(100, 100);
    EXPECT_EQ(two.Draw(line.dc, line.options), 1);
    EXPECT_EQ(line.Count(CDrawCall::lineTo), 1u);   // not filled

    // An unknown pattern stops the drawing before anything goes out: not even the outline appears
    // in the log.
    triangle.SetSolidPattern(4);
    DrawingCanvas unknown(100, 100);
    EXPECT_EQ(triangle.Draw(unknown.dc, unknown.options), 0);
    EXPECT_TRUE(unknown.dc.GetCallLog().empty());
}

TEST(PolyLineEntities, MarksMoveWithThePolylineAndAddTheirPieces)
{
    CPolyLineData polyline = PolyLine(0, {{0, 0}, {10, 0}});
    // The mark has its own centre, which moving the polyline must carry along: (10, 0) + (5, 5) =
    // (15, 5). Left behind, it would appear in the wrong place once it is given a kind.
    polyline.EndMark().Center() = CDPoint(10, 0);
    polyline += CDOffset(5, 5);
    EXPECT_EQ(polyline.cEndMark().cCenter(), CDPoint(15, 5));   // moved though of kind 0
    polyline.StartMark().Type() = 7;
    polyline.SetPenColor(kRed);
    CListData pieces;
    EXPECT_EQ(polyline.Entity(pieces), 1);
    // The tick of the start mark comes first and the polyline last, both as separate pieces. The
    // tick takes the polyline's pen colour, not its own.
    ASSERT_EQ(pieces.GetCount(), 2);
    auto* tick = static_cast<CPrimitive*>(pieces.GetHead());
    EXPECT_EQ(tick->GetClassDataType(), entity_type::kLine);
    EXPECT_EQ(tick->GetPenColor(), kRed);
    auto* bare = static_cast<CPolyLineData*>(pieces.GetTail());
    // The polyline among the pieces has lost its marks. Had it kept them, splitting it again would
    // add the tick a second time.
    EXPECT_EQ(bare->cStartMark().cType(), 0);

    // A polyline without points still gives the piece of its mark.
    CPolyLineData empty;
    empty.StartMark().Type() = 1;
    CListData markOnly;
    empty.Entity(markOnly);
    EXPECT_EQ(markOnly.GetCount(), 1);
}

TEST(MarkEntities, KindsBuildTheirSymbols)
{
    struct Case {
        BYTE type;
        double degrees;
        double size;
        std::vector<std::string> lines;
    };
    // Kind 3 is an open arrow with its tip on the centre and its ends 10 along and about 3 to each
    // side. Adding 0x80 mirrors it to the other side of the tip, and kind 4 closes the open end
    // with a third line. For kinds 8 and 9 the size is the length of a stroke: half of it, 5, lies
    // on each side, which on the diagonal is 3.54 in x and y, rounded to 4. Kinds 0 and 10 build
    // nothing.
    const Case cases[] = {
        {3, 0, 10, {"0,0>10,3", "0,0>10,-3"}},
        {0x83, 0, 10, {"0,0>10,3", "0,0>10,-3", "0,0>-10,-3", "0,0>-10,3"}},
        {4, 0, 10, {"0,0>10,3", "0,0>10,-3", "10,3>10,-3"}},
        {6, 0, 8, {"0,-1>8,-1"}},
        {7, 0, 1, {"-1,1>1,-1"}},
        {8, 90, 10, {"-5,0>5,0", "0,5>0,-5"}},   // crosses do not turn
        {9, 45, 10, {"-4,-4>4,4", "-4,4>4,-4"}},
        {0, 0, 10, {}},
        {10, 0, 10, {}},
    };
    for (const Case& c : cases) {
        CMarkData mark;
        mark.Type() = c.type;
        mark.Direction() = CDAngle(c.degrees * kDegToRad);
        mark.Parameter() = c.size;
        EXPECT_EQ(MarkLines(mark), c.lines) << int(c.type);
        // A second, fresh list is used to check the return value, which MarkLines drops: 0 exactly
        // when the mark has no pieces.
        CListData pieces;
        EXPECT_EQ(mark.Entity(pieces), c.lines.empty() ? 0 : 1);
    }
    CMarkData dot;
    dot.Type() = 2;
    CListData pieces;
    dot.Entity(pieces);
    // Kind 2 is a single filled piece, so it is judged by its solid pattern and not by line
    // coordinates.
    ASSERT_EQ(pieces.GetCount(), 1);
    EXPECT_EQ(static_cast<CPrimitive*>(pieces.GetHead())->GetSolidPattern(), 1);
}

TEST(MarkEntities, AMarkOnAHiddenLayerDrawsNothing)
{
    DrawingCanvas canvas(100, 100);
    canvas.HideLayer(4);
    CMarkData mark;
    mark.Type() = 5;
    mark.Center() = CDPoint(50, 50);
    mark.SetLayer(4);
    EXPECT_EQ(mark.Draw(canvas.dc, canvas.options), 0);
    mark.SetLayer(1);
    EXPECT_EQ(mark.Draw(canvas.dc, canvas.options), 1);
    // The log covers both calls, so a count of one also proves that the hidden mark put out no
    // polygon.
    EXPECT_EQ(canvas.Count(CDrawCall::polygon), 1u);
}

TEST(MarkEntities, MarkArraysReadDefaultsPastTheEndAndHandReplacedMarksBack)
{
    CMarks marks;
    // The constant reference selects the reading form of the index operator. It answers a default
    // mark past the end and leaves the size at 0, while the writing form used below grows the
    // array to hold index 1.
    const CMarks& constant = marks;
    EXPECT_EQ(constant[4].cType(), 0);
    EXPECT_EQ(constant[4].cParameter(), 50);
    EXPECT_EQ(marks.GetSize(), 0);
    marks[1].Type() = 5;
    EXPECT_EQ(marks.GetSize(), 2);
    // SetAt stores the new mark without deleting the old one. The pointer has to be fetched before
    // the exchange and deleted by the caller, here through the unique_ptr; the new mark passes to
    // the array.
    std::unique_ptr<CMarkData> replaced(marks.GetAt(1));
    marks.SetAt(1, new CMarkData);
    EXPECT_EQ(replaced->cType(), 5);   // still the caller's to delete
    marks.RemoveAt(0);
    EXPECT_EQ(marks.GetSize(), 1);
    CMarks copy;
    copy = marks;
    // Assignment clones the marks. With shared pointers, changing or deleting a mark in one array
    // would reach into the other.
    EXPECT_NE(copy.GetAt(0), marks.GetAt(0));
}

TEST(RegionEntities, ARingFillsAroundItsHole)
{
    for (BYTE fillKind : {1, 2}) {
        DrawingCanvas canvas(200, 200);
        CRegionData ring = Ring(true);
        ring.FillKind() = fillKind;
        EXPECT_EQ(ring.Draw(canvas.dc, canvas.options), 1);
        // x = 30 lies between the outer edge at 10 and the hole's edge at 60, so it is painted;
        // (100, 100) is in the middle of the hole and keeps the white background.
        EXPECT_EQ(canvas.Pixel(30, 100), kRed) << int(fillKind);
        EXPECT_EQ(canvas.Pixel(100, 100), kWhite) << int(fillKind);
        EXPECT_EQ(canvas.Count(CDrawCall::paintRgn), 1u);
    }
    DrawingCanvas frame(200, 200);
    CRegionData outline = Ring(true);
    // Kind 3 leaves the inside unpainted and draws the frame only, four lines for each of the two
    // loops.
    outline.FillKind() = 3;
    outline.Draw(frame.dc, frame.options);
    EXPECT_EQ(frame.Pixel(30, 100), kWhite);
    EXPECT_EQ(frame.Count(CDrawCall::lineTo), 8u);   // both squares' edges
}

TEST(RegionEntities, ADashedFrameRunsOnePatternPerLoop)
{
    DrawingCanvas canvas(200, 200);
    canvas.options.m_nPenMode = CCADOption::kDevicePens;
    canvas.options.m_PatternList.SetDefAllData(CLinePitchData());
    CRegionData ring = Ring(true);
    ring.FillKind() = 0;
    ring.SetPenStyle(2);
    ring.Draw(canvas.dc, canvas.options);
    // Eight is the count of the solid frame above, one line per edge, so only a frame broken into
    // dashes can exceed it.
    EXPECT_GT(canvas.Count(CDrawCall::lineTo), 8u);   // dashes, not one line per edge
}

TEST(RegionEntities, ClockwiseArcsGiveTheCounterClockwisePointsReversed)
{
    // Both regions describe the same three quarters of the circle. Clockwise from (10, 0) to (0,
    // 10) and counter-clockwise from (0, 10) to (10, 0) cover the same points from opposite ends.
    // The arc elements take the end point, the centre and the radius; the start is the point of
    // the element before.
    CRegionData clockwise, counterClockwise;
    clockwise.Region() = CDRgnElement(CDPoint(10, 0));
    clockwise.Region() = CDRgnElementCW(CDPoint(0, 10), CDPoint(0, 0), 10);
    counterClockwise.Region() = CDRgnElement(CDPoint(0, 10));
    counterClockwise.Region() = CDRgnElementCCW(CDPoint(10, 0), CDPoint(0, 0), 10);
    CDPoints a, b;
    clockwise.GetRound(a);
    counterClockwise.GetRound(b);
    ASSERT_EQ(a.GetSize(), b.GetSize());
    // Both start at their start point; the arc points run in opposite directions.
    for (int i = 1; i < a.GetSize(); ++i) EXPECT_EQ(a[i], b[b.GetSize() - i]) << i;
}

TEST(RegionEntities, TurningMovesTheTileOnlyForARasterFill)
{
    for (BYTE fillKind : {1, 2}) {
        CRegionData region = Ring(false);
        region.FillKind() = fillKind;
        region.TileOrigin() = CDPoint(10, 0);
        // A quarter turn takes the tile origin (10, 0) to (0, 10), so x becomes 0. With fill kind
        // 1 both the origin and the tile angle stay as they were.
        region += CDAngle(kHalfPi);
        const bool follows = fillKind == 2;
        EXPECT_NEAR(region.TileOrigin().x, follows ? 0 : 10, 1e-9);
        EXPECT_NEAR(region.TileAngle().value, follows ? kHalfPi : 0, 1e-12);
    }
    // The sum is a new region whose elements have all been shifted: the first point (10, 10) moves
    // to (15, 10).
    const CRegionData moved = Ring(false) + CDPoint(5, 0);
    EXPECT_EQ(moved.cRegion().GetHead()->EndPoint(), CDPoint(15, 10));
    CRegionData empty;
    CDRect box;
    // Without elements there is nothing to enclose; the 0 tells the caller not to use the box.
    EXPECT_EQ(empty.GetMinMaxRect(box), 0);
}

TEST(PlaceholderEntities, TurningMovesTheCentreAndKeepsTheRectangleUpright)
{
    COleItemDummyData placeholder;
    placeholder.Height() = 50;
    placeholder += CDAngle(kHalfPi);
    // The default width is 100, so the centre is (50, 25). A quarter turn takes it to (-25, 50),
    // and going back by half the unchanged width and height gives the origin (-75, 25).
    EXPECT_NEAR(placeholder.Origin().x, -75, 1e-9);
    EXPECT_NEAR(placeholder.Origin().y, 25, 1e-9);
    EXPECT_EQ(placeholder.Width(), 100);
    placeholder *= 2;
    EXPECT_EQ(placeholder.Height(), 100);
    DrawingCanvas canvas(100, 100);
    COleItemDummyData outside;
    outside.Origin() = CDPoint(500, 500);
    EXPECT_EQ(outside.Draw(canvas.dc, canvas.options), 0);
    COleItemDummyData inside;
    inside.Width() = inside.Height() = 50;
    EXPECT_EQ(inside.Draw(canvas.dc, canvas.options), 1);
    // The placeholder outside the view returned 0 and sent out no lines, so the four lines are the
    // frame of the inner one.
    EXPECT_EQ(canvas.Count(CDrawCall::lineTo), 4u);
}

TEST(GroupEntities, AnEmptyGroupDrawsNothingAndHasNoRectangle)
{
    DrawingCanvas canvas(100, 100);
    CGroupData group;
    CListData pieces;
    CDRect box;
    EXPECT_EQ(group.Draw(canvas.dc, canvas.options), 0);
    EXPECT_EQ(group.OnlyDraw(canvas.dc, canvas.options), 0);
    EXPECT_EQ(group.Entity(pieces), 0);
    EXPECT_EQ(group.GetMinMaxRect(box), 0);
}

TEST(GroupEntities, TheCachedRectangleWidensWithMembersAndIsRebuiltNestedFirst)
{
    CCADOption options;
    CGroupData outer;
    auto* inner = new CGroupData;
    // The group takes over the pointer it is given, which is why nothing is deleted here. The
    // options are passed so that the cached rectangle can widen as members arrive.
    inner->AddTail(new CLineData(CDPoint(0, 0), CDPoint(10, 10)), options);
    outer.AddTail(inner, options);
    outer.AddTail(new CPrimitive, options);   // no rectangle: the cache stays
    EXPECT_EQ(outer.cMinMax(), CDRect(0, 0, 10, 10));
    // Changing the line through the list goes past both caches. ReCalcMinMax must rebuild the
    // inner group before the outer one reads it, or the outer rectangle would stay at (10, 10).
    static_cast<CLineData*>(inner->ListData().GetHead())->End() = CDPoint(20, 30);
    outer.ReCalcMinMax();
    EXPECT_EQ(inner->cMinMax(), CDRect(0, 0, 20, 30));
    EXPECT_EQ(outer.cMinMax(), CDRect(0, 0, 20, 30));
    outer += CDOffset(1, 2);
    // Moving shifts the cached rectangle along with the members, so no new calculation is needed.
    EXPECT_EQ(outer.cMinMax(), CDRect(1, 2, 21, 32));

    CPolyLineData three = PolyLine(2, {{0, 0}, {10, 0}, {10, 10}});
    three.SetPenColor(kRed);
    CGroupData lines;
    lines.PolyLineToGroup(three, options);
    ASSERT_EQ(lines.ListData().GetCount(), 2);   // the points' segments, not the spline's
    EXPECT_EQ(static_cast<CPrimitive*>(lines.ListData().GetTail())->GetPenColor(), kRed);
    CPolyLineData one = PolyLine(0, {{0, 0}});
    CGroupData none;
    none.PolyLineToGroup(one, options);
    // One point makes no segment, so the group stays empty.
    EXPECT_TRUE(none.IsEmpty());
}
