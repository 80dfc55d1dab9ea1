// The entity base: its attributes and their pens and brushes, copying, display colour and width,
// the visibility tests, fills with hatch lines and grids, outline elements as entities, dumps.
#include "ArcData.h"
#include "DAngles.h"
#include "DRegion.h"
#include "EntityFixtures.h"
#include "LineData.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "PolyLineData.h"
#include "RegionData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace planora;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Unless told otherwise the layer is shown, with display flag 1, and has width 1.
CLayerData Layer(LONG number, COLORREF colour, int display = 1, BYTE width = 1)
{
    CLayerData layer;
    layer.m_nLayerNo = number;
    layer.m_crColor = colour;
    layer.m_nDisplay = display;
    layer.m_nWidth = width;
    return layer;
}

// A closed square polyline from (x, y), side long, filled by the pattern.
CPolyLineData Square(double x, double y, double side, BYTE pattern, double pitch, double angleDegrees = 0)
{
    // Assigning to Points() appends a point instead of replacing the list. The first corner is
    // given again as the fifth point, which closes the outline.
    CPolyLineData square;
    for (const auto& [px, py] : {std::pair{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}})
        square.Points() = CDPoint(px, py);
    square.SetSolidPattern(pattern);
    square.SetSolidPitchX(pitch);
    square.SetSolidPitchY(pitch);
    square.SetSolidAngle(CDAngle(angleDegrees * kDegToRad));
    return square;
}

// One drawn stroke in device pixels, with y running down.
struct Segment {
    CPoint from, to;
};

// The moves and lines the DC received, as segments.
std::vector<Segment> MoveLineSegments(const CDC& dc)
{
    std::vector<Segment> segments;
    const std::vector<CDrawCall>& log = dc.GetCallLog();
    // Only a move directly followed by a line makes a segment, so outlines drawn as polylines are
    // left out. Writing the bound as i + 1 also keeps an empty log from wrapping below zero.
    for (std::size_t i = 0; i + 1 < log.size(); ++i)
        if (log[i].kind == CDrawCall::moveTo && log[i + 1].kind == CDrawCall::lineTo)
            segments.push_back({log[i].points[0], log[i + 1].points[0]});
    return segments;
}

}  // namespace

TEST(EntityAttributes, CopiesKeepTheirOwnDisplayedFlagAndNoPens)
{
    CStanderdAttribute source;
    source.m_nDisplayed = 1;
    source.m_dwExtra[1] = 7;
    source.m_nLayer = 3;
    source.m_crColor = kRed;
    source.m_nWidth = 2;
    source.m_nStyle = 4;
    // A copy starts as not displayed, even though the source is, while the extra words come along.
    const CStanderdAttribute copy(source);
    EXPECT_EQ(copy.m_nDisplayed, 0);
    EXPECT_EQ(copy.m_dwExtra[1], 7u);
    CStanderdAttribute assigned;
    assigned.m_nDisplayed = 5;
    // Assignment takes over the attributes but leaves the target's own displayed flag at 5.
    assigned = source;
    EXPECT_EQ(assigned.m_nDisplayed, 5);
    EXPECT_EQ(assigned.m_nLayer, 3);
    EXPECT_EQ(assigned.m_nStyle, 4);

    CLineData line;
    line.SetDisplayed(1);
    line.Enable(0);
    line.SetSequence(9);
    line.SetLayer(3);
    // The caller owns the duplicate. State that belongs to one entity in its drawing starts
    // afresh, so the copy is enabled, has sequence 0 and is not displayed; the layer is an
    // attribute and is kept.
    const std::unique_ptr<CPrimitive> duplicate(line.Duplicate());
    EXPECT_EQ(duplicate->IsEnable(), 1);
    EXPECT_EQ(duplicate->GetSequence(), 0);
    EXPECT_EQ(duplicate->IsDisplayed(), 0);
    EXPECT_EQ(duplicate->GetLayer(), 3);
}

TEST(EntityAttributes, PenStylesFollowTheLineTypeInPenModeTwo)
{
    // Types 5 to 7 repeat the dash, dash-dot and dash-dot-dot pens, since the device has no
    // further styles for them; type 8 falls back to a solid pen.
    const int expected[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID};
    for (BYTE type = 0; type <= 8; ++type) EXPECT_EQ(PenStyleOfLineType(type), expected[type]) << int(type);
}

TEST(EntityAttributes, PenWidthsByPenMode)
{
    // The thickness of a horizontal line across the middle of the canvas, by pen mode and width code.
    auto thickness = [](int penMode, BYTE widthCode, BYTE lineType = 0) {
        DrawingCanvas canvas(100, 100);
        canvas.options.m_nPenMode = penMode;
        // Entry i is 3 + i wide, so the measured thickness tells which entry was used. Width code
        // n reads entry n - 1: code 2 gives 4.
        for (int i = 0; i < 5; ++i) canvas.options.m_dPenWidth[i] = 3 + i;   // sheet millimetres, one pixel each
        CLineData line(CDPoint(10, 50), CDPoint(90, 50));
        line.SetPenWidth(widthCode);
        line.SetPenStyle(lineType);
        line.Draw(canvas.dc, canvas.options);
        int ink = 0;
        // Counts the pixels in column 50 that are no longer white; for a horizontal line that is
        // its thickness.
        for (int y = 0; y < 100; ++y) ink += canvas.dc.GetPixel(50, y) != kWhite;
        return ink;
    };
    EXPECT_EQ(thickness(CCADOption::kSheetPens, 0), 1);
    EXPECT_EQ(thickness(CCADOption::kSheetPens, 2), 4);
    EXPECT_EQ(thickness(CCADOption::kSheetPens, 7), 3);   // above 5: the width of code 1
    // With device pens the code itself is the width in pixels, and the table is not used: code 3
    // would give 5 from it.
    EXPECT_EQ(thickness(CCADOption::kDevicePens, 3), 3);
    EXPECT_EQ(thickness(5, 0), 1);
}

TEST(EntityAttributes, FillPatternsSelectAHollowOrSolidBrushOrNone)
{
    CCADOption options;
    CBrush red;
    red.CreateSolidBrush(kRed);
    struct Case {
        BYTE pattern;
        COLORREF inside;
    };
    for (const Case& c : {Case{0, kWhite}, Case{1, kBlue}, Case{2, kRed}}) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(20, 20));
        // Stands for whatever brush the caller had selected. Pattern 2 leaves it in place, so the
        // inside turns red.
        dc.SelectObject(&red);
        CSolidAttribute fill;
        fill.m_nPattern = c.pattern;
        fill.SetColor(dc, kBlue, options);
        dc.Rectangle(2, 2, 18, 18);
        EXPECT_EQ(dc.GetPixel(10, 10), c.inside) << int(c.pattern);
        // Each SetColor needs its ResetColor, which selects the earlier brush again; the second
        // rectangle proves it by filling red for every pattern.
        fill.ResetColor(dc, options);
        dc.Rectangle(2, 2, 18, 18);
        EXPECT_EQ(dc.GetPixel(10, 10), kRed) << int(c.pattern);   // the brush of before is back
    }
}

TEST(EntityBase, EntitiesDrawInTheirLayersColourUnlessTheOptionsSayTheirOwn)
{
    struct Case {
        int colourSource;
        LONG layer;
        COLORREF drawn;
    };
    // The line is red and layer 5 is blue. Source 0 takes the layer's colour and source 1 the
    // entity's own; a layer missing from the table also falls back to the entity's colour.
    const Case cases[] = {{0, 5, kBlue}, {1, 5, kRed}, {0, 6, kRed}};   // layer 6 is not in the table
    for (const Case& c : cases) {
        DrawingCanvas canvas(100, 100);
        canvas.options.m_nColorSource = c.colourSource;
        canvas.options.m_LayerDataBase.InsertList(Layer(5, kBlue, 1, 3));
        CLineData line(CDPoint(10, 50), CDPoint(90, 50));
        line.SetLayer(c.layer);
        line.SetPenColor(kRed);
        EXPECT_EQ(line.GetDispPenColor(canvas.options), c.drawn);
        EXPECT_EQ(line.GetDispPenWidth(canvas.options), 0);   // the width source defaults to the entity
        EXPECT_EQ(line.Draw(canvas.dc, canvas.options), 1);
        EXPECT_EQ(canvas.Pixel(50, 50), c.drawn);
        // Drawing leaves the colour it used in the options, so the options are not constant across
        // a draw.
        EXPECT_EQ(canvas.options.m_ScreenEnv.m_crPen, c.drawn);
    }
}

TEST(EntityBase, ElementaryEntitiesNeedTheDisplayFlagOneWhileRegionsTakeAnyShownFlag)
{
    // Flag 2 separates the two kinds: CheckDisplay passes it on unchanged, the line then refuses
    // to draw and the region draws.
    for (int display : {0, 1, 2}) {
        DrawingCanvas canvas(100, 100);
        canvas.options.m_LayerDataBase.InsertList(Layer(5, kBlue, display));
        CLineData line(CDPoint(10, 50), CDPoint(90, 50));
        line.SetLayer(5);
        EXPECT_EQ(line.CheckDisplay(&canvas.options.m_LayerDataBase), display);
        EXPECT_EQ(line.Draw(canvas.dc, canvas.options), display == 1 ? 1 : 0);
        CRegionData region;
        // Assigning to Region() appends an element. The plain first one only sets the starting
        // point; the three lines that follow run from it.
        region.Region() = CDRgnElement(CDPoint(10, 10));
        for (const auto& [x, y] : {std::pair{40.0, 10.0}, {40.0, 40.0}, {10.0, 40.0}}) region.Region() = CDRgnElementLine(CDPoint(x, y));
        region.SetLayer(5);
        EXPECT_EQ(region.Draw(canvas.dc, canvas.options), display != 0 ? 1 : 0) << display;
    }
}

TEST(EntityBase, ABoundingRectangleTouchingTheViewPasses)
{
    DrawingCanvas canvas(100, 100);   // the view is (0, 0) to (100, 100)
    struct Case {
        CDPoint from, to;
        int visible;
    };
    // Only bounding boxes are compared, and the limits count as inside: x = 100 passes and 100.001
    // does not. The third line touches the view in a single corner. The last one overlaps it in x
    // but begins at y = 101, and one separate axis is enough to reject it.
    const Case cases[] = {{CDPoint(100, 10), CDPoint(150, 10), 1},
                          {CDPoint(100.001, 10), CDPoint(150, 10), 0},
                          {CDPoint(-50, -50), CDPoint(0, 0), 1},
                          {CDPoint(-50, 101), CDPoint(150, 120), 0}};
    for (const Case& c : cases) {
        CLineData line(c.from, c.to);
        EXPECT_EQ(line.CheckMinMax(canvas.options), c.visible) << c.from.x << "," << c.from.y;
    }
}

TEST(EntityFills, HatchLinesRunAlongTheAngleAPitchApartInsideTheOutline)
{
    DrawingCanvas canvas(200, 200);
    CPolyLineData square = Square(50, 50, 100, 2, 10, 45);
    ASSERT_EQ(square.OnlyDraw(canvas.dc, canvas.options), 1);
    const std::vector<Segment> pieces = MoveLineSegments(canvas.dc);
    // 141 / 10 leaves room for 14 lines; the lower bound of 12 allows for very short ones at the
    // two corners.
    ASSERT_GE(pieces.size(), 12u);   // across the diagonal of 141: 14 lines
    // Marks that there is no earlier line yet, so the first one is not compared.
    double lastOffset = -1e9;
    for (const Segment& piece : pieces) {
        const int dx = piece.to.x - piece.from.x, dy = piece.to.y - piece.from.y;
        // Rounding both ends to pixels can make the two extents differ by one.
        EXPECT_NEAR(std::abs(dx), std::abs(dy), 1);   // along 45 degrees (screen y runs down)
        EXPECT_LT(dx * dy, 0);
        for (const CPoint& p : {piece.from, piece.to}) {
            EXPECT_GE(p.x, 50);
            EXPECT_LE(p.x, 150);
            EXPECT_GE(p.y, 50);
            EXPECT_LE(p.y, 150);
        }
        // Across the lines: (x + y) / sqrt 2 changes by the pitch from one line to the next.
        const double offset = (piece.from.x + piece.from.y) / std::sqrt(2.0);
        if (lastOffset > -1e9) {
            // The lines have to come in order across the square, from either side. The slack of
            // 1.5 takes up the rounding to pixels.
            EXPECT_NEAR(std::fabs(offset - lastOffset), 10, 1.5);
        }
        lastOffset = offset;
    }
}

TEST(EntityFills, HatchAnglesNearTheAxesDrawAxisLines)
{
    struct Case {
        double degrees;
        bool horizontal;
    };
    // Over the 100 units of the square, half a degree is a drift of about 0.87, enough to put a
    // step into the line. Such angles are drawn exactly along the axis instead, and 180 and -90
    // degrees count as the axes they point along.
    for (const Case& c : {Case{180, true}, Case{0.5, true}, Case{90.5, false}, Case{-90, false}}) {
        DrawingCanvas canvas(200, 200);
        CPolyLineData square = Square(50, 50, 100, 2, 10, c.degrees);
        square.OnlyDraw(canvas.dc, canvas.options);
        const std::vector<Segment> pieces = MoveLineSegments(canvas.dc);
        ASSERT_FALSE(pieces.empty()) << c.degrees;
        for (const Segment& piece : pieces) {
            if (c.horizontal) EXPECT_EQ(piece.from.y, piece.to.y) << c.degrees;
            else EXPECT_EQ(piece.from.x, piece.to.x) << c.degrees;
        }
    }
}

TEST(EntityFills, AGridDrawsBothFamiliesAndUnusablePitchesDrawNoLines)
{
    struct Case {
        BYTE pattern;
        double pitch;
        bool lines;
    };
    // A step of zero or less would never get across the square, and a NaN or infinite one gives no
    // usable positions. These pitches must end in no hatch lines, not in an endless or failing
    // draw.
    const Case cases[] = {{3, 25, true},
                          {2, 0, false},
                          {2, -5, false},
                          {2, std::numeric_limits<double>::quiet_NaN(), false},
                          {3, std::numeric_limits<double>::infinity(), false}};
    for (const Case& c : cases) {
        DrawingCanvas canvas(200, 200);
        CPolyLineData square = Square(50, 50, 100, c.pattern, c.pitch);
        square.OnlyDraw(canvas.dc, canvas.options);
        const std::vector<Segment> pieces = MoveLineSegments(canvas.dc);
        std::size_t vertical = 0, horizontal = 0;
        for (const Segment& piece : pieces) {
            // Each comparison adds 0 or 1.
            vertical += piece.from.x == piece.to.x;
            horizontal += piece.from.y == piece.to.y;
        }
        if (!c.lines) {
            EXPECT_TRUE(pieces.empty()) << c.pitch;
            EXPECT_EQ(canvas.Count(CDrawCall::polyline), 1u);   // the outline all the same
            continue;
        }
        // At a pitch of 25 a side of 100 has at least three lines strictly inside, wherever the
        // family starts; lines that would fall on the edge are not demanded.
        EXPECT_GE(vertical, 3u);
        EXPECT_GE(horizontal, 3u);
    }
}

TEST(EntityFills, HatchLinesComeNoCloserThanOnePixel)
{
    DrawingCanvas canvas(200, 200);
    CPolyLineData square = Square(50, 50, 100, 2, 0.001);
    square.OnlyDraw(canvas.dc, canvas.options);
    // Taken literally, the pitch would ask for 100000 lines. Held to one pixel, there is at most
    // one for each of the 101 pixel rows from 50 to 150.
    EXPECT_LE(MoveLineSegments(canvas.dc).size(), 101u);
}

TEST(EntityFills, ASolidFillPaintsThePolygonWithoutOutlineHatchesKeepIt)
{
    for (BYTE pattern : {1, 2}) {
        DrawingCanvas canvas(200, 200);
        CPolyLineData square = Square(50, 50, 100, pattern, 10);
        // No fill colour is set, and the solid fill comes out in the pen's colour.
        square.SetPenColor(kRed);
        square.Draw(canvas.dc, canvas.options);
        EXPECT_EQ(canvas.Count(CDrawCall::polygon), pattern == 1 ? 1u : 0u);
        // The solid fill is a single polygon call without a separate outline; the hatch still
        // needs the polyline to show where the shape ends.
        EXPECT_EQ(canvas.Count(CDrawCall::polyline), pattern == 1 ? 0u : 1u);
        if (pattern == 1) {
            EXPECT_EQ(canvas.Pixel(100, 100), kRed);
        }
    }
}

TEST(NakedFrames, LineAndArcElementsBecomeEntitiesFromThePreviousEndPoint)
{
    CDRegion region;
    // Assignment appends here too, so the region ends up with five elements. Each one stores its
    // own end point and takes its start from the element before it.
    region = CDRgnElement(CDPoint(0, 0));
    region = CDRgnElementLine(CDPoint(10, 0));
    region = CDRgnElementCW(CDPoint(20, 10), CDPoint(10, 10), 10);
    region = CDRgnElementCCW(CDPoint(30, 0), CDPoint(30, 10), 10);
    region = CDRgnElementSpline();
    CListData frames;
    EXPECT_EQ(region.GetNakedFrame(frames), 1);
    // Three entities from five elements: the plain first one only supplies a starting point, and
    // the spline yields nothing.
    ASSERT_EQ(frames.GetCount(), 3);
    POSITION position = frames.GetHeadPosition();
    auto* line = static_cast<CLineData*>(frames.GetNext(position));
    EXPECT_EQ(line->cStart(), CDPoint(0, 0));
    EXPECT_EQ(line->cEnd(), CDPoint(10, 0));
    auto* clockwise = static_cast<CArcData*>(frames.GetNext(position));
    EXPECT_EQ(clockwise->cStart(), CDPoint(20, 10));   // the element's own point
    // Arc entities run counterclockwise, so a clockwise element is stored with its ends exchanged:
    // it ends at (10, 0), where the line before it stopped.
    EXPECT_EQ(clockwise->cEnd(), CDPoint(10, 0));
    auto* counterClockwise = static_cast<CArcData*>(frames.GetNext(position));
    EXPECT_EQ(counterClockwise->cStart(), CDPoint(20, 10));
    // A counterclockwise element keeps its direction, from the previous end point (20, 10) to its
    // own point.
    EXPECT_EQ(counterClockwise->cEnd(), CDPoint(30, 0));

    CDRegion plainOnly;
    plainOnly = CDRgnElement(CDPoint(1, 1));
    CListData none;
    // With no line or arc to convert the result is 0.
    EXPECT_EQ(plainOnly.GetNakedFrame(none), 0);
}

TEST(EntityBase, AnglesReadPastTheEndAsZeroAndGrowWhenWritten)
{
    CDAngles angles;
    // The const reference selects the reading operator, which returns a zero angle and leaves the
    // list as it is. Indexing the object itself may write, so index 2 makes room for three
    // entries.
    const CDAngles& constant = angles;
    EXPECT_EQ(constant[3].value, 0);
    EXPECT_EQ(angles.GetSize(), 0);
    angles[2] = CDAngle(1.5);
    EXPECT_EQ(angles.GetSize(), 3);
    EXPECT_EQ(constant[2].value, 1.5);
}

TEST(EntityBase, TheDumpShowsEnableFlagPenAndFill)
{
    CPolyLineData polyline;
    // With the high bit set, CheckGuide returns 1. The dump prints the whole value in hex and then
    // the layer number without that bit, 3.
    polyline.SetLayer(LONG(0x80000003));
    polyline.SetPenColor(0x0000FF);
    polyline.SetPenWidth(2);
    polyline.SetPenStyle(1);
    polyline.SetSolidPattern(3);
    EXPECT_EQ(polyline.CheckGuide(), 1);
    CPrimitive& base = polyline;
    const std::string dump = DumpOf(base, 1);
    // The base part of the polyline's dump at level 2.
    EXPECT_NE(dump.find("    有効1\n    標準属性\n      レイヤ 80000003(3)\n      ペン 色:000000ff 幅:2 線種:1\n"
                        "    塗潰属性\n      種別：3\n"),
              std::string::npos)
        << dump;
}
