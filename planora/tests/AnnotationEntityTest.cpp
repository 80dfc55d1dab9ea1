// Dimensions (their geometry from snap points, counts, drawing and conversion into single
// dimensions), leaders, balloons, and the crossing-point routines they use.
#include "ArcData.h"
#include "BalloonData.h"
#include "CrossPoints.h"
#include "DArc.h"
#include "DCircle.h"
#include "DimensionConversion.h"
#include "DimensionData.h"
#include "EntityFixtures.h"
#include "LineData.h"
#include "ListData.h"
#include "PickupData.h"
#include "PlanoraMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A linear dimension along x: base (0, 0), legs upwards, top 2, leg gap 1.
CDimensionData Linear(BYTE kind, std::initializer_list<std::pair<double, double>> snaps)
{
    // The derived points are computed inside SetPointsFromSnapPoint from the kind, leg angle and
    // distances held at that moment, so these are all set before the loop. A distance changed
    // afterwards needs the snap points set again. Base and line angle stay at their defaults.
    CDimensionData dimension;
    dimension.Type() = kind;
    dimension.LegAngle() = CDAngle(kHalfPi);
    dimension.TopDistance() = 2;
    dimension.LegDistance() = 1;
    // The size comes before the points, since the loop below addresses them by index.
    dimension.SetSize(int(snaps.size()));
    int i = 0;
    for (const auto& [x, y] : snaps) dimension.SetPointsFromSnapPoint(i++, CDPoint(x, y));
    return dimension;
}

// Compares with a tolerance because the coordinates come out of sines and cosines; what names the
// point in a failure message, as one test checks many.
void ExpectPoint(const CDPoint& actual, double x, double y, const char* what)
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what;
    EXPECT_NEAR(actual.y, y, 1e-9) << what;
}

// Breaks the entity up with Entity() and returns the class type of each piece in list order, so
// callers can check the order as well as the counts.
std::vector<DWORD> PieceTypes(CPrimitive& entity)
{
    CListData pieces;
    entity.Entity(pieces);
    std::vector<DWORD> types;
    for (POSITION position = pieces.GetHeadPosition(); position;)
        types.push_back(static_cast<CPrimitive*>(pieces.GetNext(position))->GetClassDataType());
    return types;
}

}  // namespace

// Each snap point is carried along its leg onto the dimension line y = 0. From (30, -10) the arrow
// is (30, 0), the top lies 2 beyond the line at (30, 2), and the leg starts 1 short of the snap
// point, at -10 + 1 = -9.
TEST(DimensionGeometry, AChainedLinearDimensionFromTwoSnapPoints)
{
    CDimensionData dimension = Linear(0, {{0, -10}, {30, -10}});
    ExpectPoint(dimension.cArrowPoints()[0], 0, 0, "arrow 0");
    ExpectPoint(dimension.cArrowPoints()[1], 30, 0, "arrow 1");
    ExpectPoint(dimension.cTopPoints()[0], 0, 2, "top 0");
    ExpectPoint(dimension.cTopPoints()[1], 30, 2, "top 1");
    ExpectPoint(dimension.cLegPoints()[0], 0, -9, "leg 0");
    ExpectPoint(dimension.cLegPoints()[1], 30, -9, "leg 1");
    ExpectPoint(dimension.cEdgePoints()[0], 0, 0, "edge 0");
    ExpectPoint(dimension.cEdgePoints()[1], 30, 0, "edge 1");
    // Kept in a named object because text below refers into it. The text sits midway between the
    // arrows: (0 + 30) / 2 = 15.
    const CPickupData pickup = dimension.cPickUps(0);
    const CTextData& text = pickup.cString();
    EXPECT_EQ(text.cString(), "30");
    EXPECT_EQ(text.cBasePosition(), 1);
    ExpectPoint(text.cBasePoints(1), 15, 0, "text");
    // The two end marks point opposite ways: 0 along the run at the first, -pi against it at the
    // last.
    EXPECT_EQ(dimension.cMarks(1).cType(), 5);
    EXPECT_NEAR(dimension.cMarks(1).cDirection().value, -kPi, 1e-12);
    EXPECT_EQ(dimension.cMarks(0).cDirection().value, 0);
}

// A chained dimension shares its middle mark between two segments, so type 5 gains the bit 0x80
// and becomes 0x85. The last mark ends only one segment and stays 5. A cumulative dimension leaves
// the middle mark single as well.
TEST(DimensionGeometry, InteriorMarksDoubleExceptInACumulativeDimension)
{
    CDimensionData chained = Linear(0, {{0, -10}, {30, -10}, {50, -10}});
    EXPECT_EQ(chained.cMarks(1).cType(), 0x85);
    EXPECT_EQ(chained.cMarks(2).cType(), 5);
    CDimensionData cumulative = Linear(1, {{0, -10}, {30, -10}, {50, -10}});
    EXPECT_EQ(cumulative.cMarks(0).cType(), 2);   // the origin mark
    EXPECT_EQ(cumulative.cMarks(0).cParameter(), 20);
    EXPECT_EQ(cumulative.cMarks(1).cType(), 5);
    // Each text measures from the first point, turned across the line, at its top point.
    EXPECT_EQ(cumulative.cPickUps(1).cString().cString(), "50");
    EXPECT_NEAR(cumulative.cPickUps(1).cString().cAngle().value, -kHalfPi, 1e-12);
}

// With the leg angle equal to the line's angle there is no single crossing of leg and line to
// compute. The arrow then takes x = 7 from the snap point and y = 0 from the line.
TEST(DimensionGeometry, ALegParallelToTheDimensionLineFallsBackOnTheSnapPoint)
{
    CDimensionData dimension;
    dimension.SetSize(2);
    dimension.LegAngle() = CDAngle(0.0);
    dimension.SetPointsFromSnapPoint(0, CDPoint(7, -10));
    ExpectPoint(dimension.cArrowPoints()[0], 7, 0, "arrow");
}

TEST(DimensionGeometry, AngularArcLengthDiameterAndRadiusKinds)
{
    // The snap points lie at 0, 90 and 180 degrees. The second text gives 180 and not the 90
    // degrees between its neighbours, and the first mark is the origin mark of type 2, as in the
    // cumulative linear kind.
    CDimensionData angular;
    angular.Type() = 4;
    angular.Radius() = 10;
    angular.SetSize(3);
    angular.SetPointsFromSnapPoint(0, CDPoint(20, 0));
    angular.SetPointsFromSnapPoint(1, CDPoint(0, 20));
    angular.SetPointsFromSnapPoint(2, CDPoint(-20, 0));
    EXPECT_EQ(angular.cPickUps(1).cString().cString(), "180");   // from the first point
    EXPECT_EQ(angular.cMarks(0).cType(), 2);

    // Angle and LegAngle bound the arc here, 0 to 90 degrees, around the edge point (0, 0). The
    // snap point is 15 * sqrt(2) = 21.21 from that centre, 11.21 beyond the radius, so the base
    // moves by 11.21 at 45 degrees, to about (7.93, 7.93). The text is 10 * pi / 2 = 15.7, shown
    // as 16.
    CDimensionData arcLength;
    arcLength.Type() = 5;
    arcLength.Radius() = 10;
    arcLength.Angle() = CDAngle(0.0);
    arcLength.LegAngle() = CDAngle(kHalfPi);
    arcLength.SetSize(2);
    arcLength.EdgePoints(0) = CDPoint(0, 0);
    arcLength.SetPointsFromSnapPoint(0, CDPoint(15, 15));
    const double moved = 15 * std::sqrt(2.0) - 10;   // along the middle direction, 45 degrees
    ExpectPoint(arcLength.cBase(), moved / std::sqrt(2.0), moved / std::sqrt(2.0), "base");
    EXPECT_EQ(arcLength.cPickUps(0).cString().cString(), "16");   // a quarter of radius 10

    // The snap point gives only the direction, atan2(10, 10) = 45 degrees. The text shows the
    // radius 10, not the distance 14.1 to the snap point.
    CDimensionData radius;
    radius.Type() = 7;
    radius.Radius() = 10;
    radius.SetSize(1);
    radius.SetPointsFromSnapPoint(0, CDPoint(10, 10));
    EXPECT_NEAR(radius.cAngle().value, kPi / 4, 1e-12);
    EXPECT_EQ(radius.cPickUps(0).cString().cString(), "10");

    // Again the snap point sets just the direction, here straight up; its distance of 3 has no
    // effect. Edge 0 is the far end of the diameter, at -5, and the text is 2 * 5 = 10.
    CDimensionData diameter;
    diameter.Type() = 6;
    diameter.Radius() = 5;
    diameter.SetSize(2);
    diameter.SetPointsFromSnapPoint(0, CDPoint(0, 3));
    EXPECT_NEAR(diameter.cAngle().value, kHalfPi, 1e-12);
    ExpectPoint(diameter.cEdgePoints()[0], 0, -5, "edge 0");
    EXPECT_EQ(diameter.cPickUps(0).cString().cString(), "10");
}

TEST(DimensionGeometry, AParallelDimensionWithALegAlongItsLinePutsEdgesOnArrows)
{
    // The first point on the dimension line: its leg runs along the line.
    CDimensionData parallel;
    parallel.Type() = 2;
    parallel.Radius() = 5;
    parallel.LegDistance() = 3;
    parallel.LegAngle() = CDAngle(0.0);
    parallel.SetSize(3);
    parallel.SetPointsFromSnapPoint(0, CDPoint(0, 0));
    for (int i = 1; i < 3; ++i) parallel.SetPointsFromSnapPoint(i, CDPoint(10.0 * i, -10));
    // Compared exactly, without a tolerance: the edge points have to be the arrow points
    // themselves, not merely close to them. Index 0, the point on the line, is not part of this
    // check.
    for (int m = 1; m < 3; ++m) EXPECT_EQ(parallel.cEdgePoints()[m], parallel.cArrowPoints()[m]) << m;
}

TEST(DimensionParameters, CountsFollowKindAndSize)
{
    // Expected counts for a kind and a requested size. Three chained points (kind 0) enclose two
    // segments, hence 2 texts and 2 edges, while kind 2 has one mark more than points. Kind 7 has
    // a mark and a text but no points. Kind 12 keeps the size it was given and gets no marks,
    // texts or edges.
    struct Case {
        BYTE kind;
        int count, points, marks, pickups, edges;
    };
    const Case cases[] = {{0, 3, 3, 3, 2, 2}, {2, 3, 3, 4, 2, 3}, {5, 2, 2, 2, 1, 1},
                          {6, 2, 2, 2, 1, 2}, {7, 1, 0, 1, 1, 2}, {9, 4, 4, 4, 3, 0},
                          {3, 0, 0, 0, 0, 0}, {12, 3, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        CDimensionData dimension;
        dimension.Type() = c.kind;
        dimension.SetSize(c.count);
        EXPECT_EQ(dimension._GetPointCount(), c.points) << int(c.kind);
        EXPECT_EQ(dimension._GetMarkCount(), c.marks) << int(c.kind);
        EXPECT_EQ(dimension._GetPickupCount(), c.pickups) << int(c.kind);
        EXPECT_EQ(dimension._GetEdgeCount(), c.edges) << int(c.kind);
        // The mark array can be null for a kind without marks, which counts as 0 here.
        EXPECT_EQ(dimension.cMarks() ? dimension.cMarks()->GetSize() : 0, c.marks) << int(c.kind);
    }
    // GetSize and the array lengths may differ after shrinking: the size is 2 while three marks
    // remain. Code that walks the marks must go by the count and not by the array's length.
    CDimensionData shrinking = Linear(0, {{0, 0}, {10, 0}, {20, 0}});
    shrinking.SetSize(2);
    EXPECT_EQ(shrinking.GetSize(), 2);
    EXPECT_EQ(shrinking.cMarks()->GetSize(), 3);   // shrinking only changes the count
    shrinking.ReallocParameter(1);
    EXPECT_EQ(shrinking.GetSize(), 2);
    CDimensionData dual;
    dual.Type() = 3;
    // Assigning through SnapPoints(i) grows the list as needed. Kind 3 counts as dual-line with
    // five snap points and no longer does once the list is cut to four.
    for (int i = 0; i < 5; ++i) dual.SnapPoints(i) = CDPoint(i, 0);
    EXPECT_EQ(dual.IsDualLineAng(), 1);
    dual.SnapPoints().SetSize(4);
    EXPECT_EQ(dual.IsDualLineAng(), 0);
}

// The snap point lies 50 to the right of the base, exactly on the radius, so the radius line runs
// horizontally from (100, 100). Entity() gives that line as its last piece.
TEST(DimensionDrawing, ARadiusDimensionDrawsOneArrowheadAndTheRadiusLine)
{
    DrawingCanvas canvas(200, 200);
    CDimensionData radius;
    radius.Type() = 7;
    radius.Radius() = 50;
    radius.Base() = CDPoint(100, 100);
    radius.SetSize(1);
    radius.SetPointsFromSnapPoint(0, CDPoint(150, 100));
    radius.SetPenColor(kRed);
    EXPECT_EQ(radius.Draw(canvas.dc, canvas.options), 1);
    EXPECT_EQ(canvas.Count(CDrawCall::polygon), 1u);    // the arrowhead
    const std::vector<CDrawCall> lines = canvas.Calls(CDrawCall::polyline);
    ASSERT_EQ(lines.size(), 1u);                        // the radius line, no extension line
    EXPECT_EQ(lines[0].points[0], canvas.Screen(100, 100));
    EXPECT_EQ(PieceTypes(radius).back(), entity_type::kLine);
}

TEST(DimensionDrawing, ExtensionLinesOnlyWhereTopAndLegDiffer)
{
    // Linear() has already computed points with top 2 and leg gap 1. Zeroing the distances alone
    // would leave those in place, so the snap points are set again. Arrow, top and leg then
    // coincide and no extension line is left.
    CDimensionData bare = Linear(0, {{0, 0}, {30, 0}});
    bare.TopDistance() = 0;
    bare.LegDistance() = 0;
    for (int i = 0; i < 2; ++i) bare.SetPointsFromSnapPoint(i, CDPoint(30.0 * i, 0));
    std::vector<DWORD> types = PieceTypes(bare);
    EXPECT_EQ(std::count(types.begin(), types.end(), entity_type::kLine), 1);   // the dimension line only
    CDimensionData legs = Linear(0, {{0, -10}, {30, -10}});
    types = PieceTypes(legs);
    // The dimension line and one extension line for each of the two points.
    EXPECT_EQ(std::count(types.begin(), types.end(), entity_type::kLine), 3);
}

TEST(DimensionDrawing, ObliqueStrokeMarksAreDrawnByTheDimension)
{
    CDimensionData dimension = Linear(0, {{0, -10}, {30, -10}});
    // 0x86 is mark type 6 with the doubling bit 0x80. With size 8 the strokes start 8 / 8 = 1 from
    // the mark at (0, 0), upwards along the leg direction, hence the (0, 1) looked for below.
    dimension.Marks(0).Type() = 0x86;
    dimension.Marks(0).Parameter() = 8;
    CListData pieces;
    dimension.Entity(pieces);
    int strokes = 0;
    for (POSITION position = pieces.GetHeadPosition(); position;) {
        auto* piece = static_cast<CPrimitive*>(pieces.GetNext(position));
        // The list also holds pieces that are not lines, so the type is checked before the cast to
        // CLineData.
        if (piece->GetClassDataType() != entity_type::kLine) continue;
        const CLineData& line = *static_cast<CLineData*>(piece);
        // Strokes start an eighth of the size off the mark, across the text's leg direction.
        if (line.cStart() == CDPoint(0, 1)) ++strokes;
    }
    EXPECT_EQ(strokes, 2);   // the doubling bit asks for two
}

// Turning by 90 degrees goes around the origin and carries the arrow from (30, 0) to (0, 30). The
// leg angle stays at 90 degrees because it is measured from the dimension line, which has turned
// itself.
TEST(DimensionValues, MovingTurningAndCopying)
{
    CDimensionData dimension = Linear(0, {{0, -10}, {30, -10}});
    dimension += CDAngle(kHalfPi);
    EXPECT_NEAR(dimension.cAngle().value, kHalfPi, 1e-12);
    EXPECT_NEAR(dimension.cLegAngle().value, kHalfPi, 1e-12);
    ExpectPoint(dimension.cArrowPoints()[1], 0, 30, "arrow");
    ExpectPoint(dimension.cMarks(1).cCenter(), 0, 30, "mark");
    // A ratio of 2 to 1 also scales the distances: the top distance goes from 2 to 4.
    dimension *= CRatio(2, 1);
    EXPECT_EQ(dimension.cTopDistance(), 4);
    const CDimensionData copy(dimension);
    // Equal dumps with different array addresses show a deep copy: each dimension holds its own
    // marks, so changing one leaves the other alone.
    CMarkData copied = copy.cMarks(1), original = dimension.cMarks(1);
    EXPECT_EQ(DumpOf(copied), DumpOf(original));
    EXPECT_NE(copy.cMarks(), dimension.cMarks());
    EXPECT_EQ(DumpOf(const_cast<CDimensionData&>(copy)), DumpOf(dimension));
}

TEST(DimensionConversion, AChainSplitsIntoSingleDimensionsWithPairedArrowheads)
{
    // Arrowheads inside the line at both ends pointing out (legs along the run at the start,
    // against it at the end), a double one in the middle: what the chain's geometry makes.
    CDimensionData chain = Linear(0, {{0, -10}, {30, -10}, {50, -10}});
    // The double arrowhead, class 3, is shared out: it closes the first segment as class 1 and
    // opens the second as class 2.
    EXPECT_EQ(PairMarks({2, 3, 1}, false, false), (std::vector<std::pair<BYTE, BYTE>>{{2, 1}, {2, 1}}));
    CDimensionData first;
    EXPECT_EQ(DimToDimLin(chain, 0, first), 1);
    // The result has kind 8, a single linear dimension, whatever number of points the chain had.
    // Its points, marks and text are indexed from 0 again.
    EXPECT_EQ(first.cType(), 8);
    EXPECT_EQ(first.GetSize(), 2);
    EXPECT_EQ(first.cMarks(1).cType(), 5);   // the double arrowhead made single
    EXPECT_NEAR(first.cMarks(1).cDirection().value, kPi, 1e-12);
    EXPECT_EQ(first.cPickUps(0).cString().cString(), "30");
    // Segment 1 begins at the chain's middle point. Its left leg has length 0 and its leg point
    // falls on the arrow, so no extension line is drawn there.
    CDimensionData second;
    EXPECT_EQ(DimToDimLin(chain, 1, second), 1);
    EXPECT_EQ(second.cLeftLength(), 0);
    EXPECT_EQ(second.cLegPoints()[0], chain.cArrowPoints()[1]);   // an inner end has no leg of its own
}

// PairMarks gets one mark class per point and gives one pair (start, end) per segment, so n
// classes make n - 1 pairs and a lone class makes none.
TEST(DimensionConversion, PairingRules)
{
    struct Case {
        std::vector<BYTE> classes;
        bool left, right;
        std::vector<std::pair<BYTE, BYTE>> pairs;
    };
    // In {1, 3, 2} the double mark gives its 2 to the first segment's end and its 1 to the
    // second's start. For {3, 3} the two flags decide which end is settled: left set gives {0, 2},
    // right set {1, 0}, neither {0, 1}.
    const Case cases[] = {
        {{1, 2}, false, false, {{1, 2}}},
        {{1, 3, 2}, false, false, {{1, 2}, {1, 2}}},
        {{4, 2, 4}, false, false, {{1, 2}, {0, 4}}},   // the arrowhead serves the first segment
        {{0, 4}, false, false, {{0, 4}}},
        // Double arrowheads no rule takes: one end settled per segment and pass.
        {{3, 3}, true, false, {{0, 2}}},
        {{3, 3}, false, true, {{1, 0}}},
        {{3, 3}, false, false, {{0, 1}}},
        {{1}, false, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PairMarks(c.classes, c.left, c.right), c.pairs);
}

TEST(DimensionConversion, OtherKindsAndIndexesOutsideTheSource)
{
    // Two points make one segment, so index 0 is the only valid one. The radius 7 marks dst, to
    // show that a refused conversion writes nothing into it.
    CDimensionData chain = Linear(0, {{0, -10}, {30, -10}});
    CDimensionData dst;
    dst.Radius() = 7;
    EXPECT_EQ(DimToDimLin(chain, 1, dst), 0);
    EXPECT_EQ(DimToDimLin(chain, -1, dst), 0);
    CDimensionData angular;
    angular.Type() = 3;
    EXPECT_EQ(DimToDimLin(angular, 0, dst), 0);
    EXPECT_EQ(dst.cRadius(), 7);   // untouched
    // A source of kind 8 is already single and is copied whole, so the dumps agree and the 7 set
    // above is gone.
    CDimensionData single = Linear(8, {{0, -10}, {30, -10}});
    EXPECT_EQ(DimToDimLin(single, 0, dst), 1);
    EXPECT_EQ(DumpOf(dst), DumpOf(single));
    EXPECT_EQ(StartLayerNo(5), 1);
}

TEST(PickupEntities, ThePickupsPenDrawsLeaderAndText)
{
    DrawingCanvas canvas(200, 200);
    CPickupData pickup;
    // Assigning a point to a point list appends it. These two lines make a two-point leader, which
    // runs past the canvas's right edge.
    pickup.PolyLine().Points() = CDPoint(10, 10);
    pickup.PolyLine().Points() = CDPoint(500, 10);
    pickup.PolyLine().SetPenColor(RGB(0, 0, 255));
    pickup.String().String() = "A";
    pickup.String().SetBasePoint(0, CDPoint(20, 100));
    // The pickup's own pen wins over the blue given to its leader; the pixel at (50, 10) on the
    // leader comes out red.
    pickup.SetPenColor(kRed);
    EXPECT_EQ(pickup.Draw(canvas.dc, canvas.options), 1);
    EXPECT_EQ(canvas.Pixel(50, 10), kRed);
    EXPECT_EQ(canvas.Count(CDrawCall::textOut), 1u);
    canvas.HideLayer(9);
    pickup.SetLayer(9);
    EXPECT_EQ(pickup.OnlyDraw(canvas.dc, canvas.options), 0);
}

// The leader and the text come first in each case, then the frame. Shape 3 closes its outline, so
// three points give three lines, and shape 5 adds no frame even with points present.
TEST(BalloonEntities, FramesByShape)
{
    struct Case {
        BYTE shape;
        int regionPoints;
        std::vector<DWORD> types;
    };
    using namespace entity_type;
    const Case cases[] = {
        {0, 2, {kPolyLine, kText, kCircle}},     // the circle whatever the region holds
        {2, 1, {kPolyLine, kText, kLine}},       // one degenerate edge
        {3, 3, {kPolyLine, kText, kLine, kLine, kLine}},
        {5, 3, {kPolyLine, kText}},
    };
    for (const Case& c : cases) {
        CBalloonData balloon;
        balloon.Type() = c.shape;
        balloon.Radius() = 5;
        balloon.String().String() = "1";
        // Assigning through Region(i) extends the outline. The points (0, 0), (1, 1), (2, 4) are
        // not in one line.
        for (int i = 0; i < c.regionPoints; ++i) balloon.Region(i) = CDPoint(i, i * i);
        EXPECT_EQ(PieceTypes(balloon), c.types) << int(c.shape);
    }
}

TEST(BalloonEntities, TheBalloonsPenOverwritesItsPartsAndAHiddenLayerDrawsNothing)
{
    DrawingCanvas canvas(200, 200);
    CBalloonData balloon;
    balloon.Points(0) = CDPoint(10, 10);
    balloon.Points(1) = CDPoint(90, 90);
    balloon.Center() = CDPoint(100, 100);
    balloon.Radius() = 10;
    balloon.Mark().Type() = 1;
    balloon.Mark().Parameter() = 3;
    balloon.PolyLine().SetPenColor(RGB(0, 255, 0));
    balloon.SetPenColor(kRed);
    balloon.Lines(0) = CDRect(150, 150, 190, 150);
    EXPECT_EQ(balloon.Draw(canvas.dc, canvas.options), 1);
    // The leader itself now holds red in place of its green: the colour is replaced in the part,
    // not just used while drawing.
    EXPECT_EQ(balloon.cPolyLine().GetPenColor(), kRed);
    // (50, 50) lies on the leader from (10, 10) to (90, 90), and (170, 150) on the extra line, so
    // both take the balloon's pen.
    EXPECT_EQ(canvas.Pixel(50, 50), kRed);
    EXPECT_EQ(canvas.Pixel(170, 150), kRed);
    canvas.HideLayer(9);
    balloon.SetLayer(9);
    EXPECT_EQ(balloon.Draw(canvas.dc, canvas.options), 0);
}

// Each rectangle stands for a segment from (left, top) to (right, bottom).
TEST(CrossPoints, SegmentCrossingsAndProjections)
{
    struct Case {
        CDRect p, q;
        int answer;
        CDPoint crossing;
    };
    // The answer is 0 when the crossing lies on both segments, ends included, -2 when it misses
    // only q, -3 when it misses only p, and -4 when it misses both. In those cases the crossing of
    // the extended lines is still stored: q from (5, 1) to (5, 5) ends 1 above p, yet gives (5,
    // 0).
    const Case cases[] = {
        {CDRect(0, 0, 10, 0), CDRect(10, 0, 10, 10), 0, CDPoint(10, 0)},   // a shared end
        {CDRect(0, 0, 10, 0), CDRect(5, 0, 15, 0), -1, CDPoint()},         // collinear
        {CDRect(0, 0, 10, 0), CDRect(5, -5, 5, 5), 0, CDPoint(5, 0)},
        {CDRect(0, 0, 10, 0), CDRect(5, 1, 5, 5), -2, CDPoint(5, 0)},      // just past q's end
        {CDRect(0, 0, 10, 0), CDRect(15, -5, 15, 5), -3, CDPoint(15, 0)},
        {CDRect(0, 0, 10, 0), CDRect(15, 1, 15, 5), -4, CDPoint(15, 0)},
    };
    for (const Case& c : cases) {
        CDPoint out;
        EXPECT_EQ(CrossSegments(c.p, c.q, out), c.answer);
        // Collinear segments have no single crossing, so there is no point to compare.
        if (c.answer != -1) {
            EXPECT_EQ(out, c.crossing);
        }
    }
    // ProjectPointOnLine answers 0 when the foot lies on the segment, 1 when it falls beyond an
    // end, as x = 15 does on 0 to 10, and 2 when the segment has no length and so no direction.
    CDPoint foot;
    EXPECT_EQ(ProjectPointOnLine(CDPoint(5, 5), CDRect(0, 0, 10, 0), foot), 0);
    EXPECT_EQ(foot, CDPoint(5, 0));
    EXPECT_EQ(ProjectPointOnLine(CDPoint(15, 5), CDRect(0, 0, 10, 0), foot), 1);
    EXPECT_EQ(ProjectPointOnLine(CDPoint(15, 5), CDRect(3, 3, 3, 3), foot), 2);
    EXPECT_EQ(IsWithinSegment(CDRect(0, 0, 10, 0), CDPoint(10, 0)), 1);
    EXPECT_EQ(IsWithinSegment(CDRect(0, 0, 10, 0), CDPoint(11, 0)), 0);
    EXPECT_EQ(IsLeftwardAngle(90.5 * kDegToRad), 0);
    EXPECT_EQ(IsLeftwardAngle(270.5 * kDegToRad), 1);
}

TEST(CrossPoints, SegmentsWithCirclesAndArcs)
{
    CDPoints points;
    int candidates = 0;
    EXPECT_EQ(CrossLineCircle(CDRect(-5, 2, 5, 2), CDCircle(CDPoint(0, 0), 2), points, candidates), 1);   // touching
    EXPECT_EQ(candidates, 1);
    // The segment from -1 to 1 lies wholly inside the circle of radius 5. Its line meets the
    // circle at x = -5 and x = 5, so both points are stored as candidates, but neither is on the
    // segment and the answer is 0. A caller must use the returned count, not the size of the list.
    CDPoints inside;
    EXPECT_EQ(CrossLineCircle(CDRect(-1, 0, 1, 0), CDCircle(CDPoint(0, 0), 5), inside, candidates), 0);
    EXPECT_EQ(candidates, 2);
    EXPECT_EQ(inside.GetSize(), 2);
    // The full circle twice, the upper half arc once: the arc's crossing comes first.
    CDPoints arcPoints;
    const CDArc upper(CDPoint(0, 0), 5, CDPoint(5, 0), CDPoint(-5, 0));
    EXPECT_EQ(CrossLineArc(CDRect(0, -10, 0, 10), upper, arcPoints, candidates), 1);
    // The line runs upwards and meets the circle at (0, -5) first, but only (0, 5) is on the upper
    // half. The point on the arc is put in front, so the first entries, as many as the answer
    // says, are the real crossings.
    EXPECT_EQ(arcPoints[0], CDPoint(0, 5));
}
