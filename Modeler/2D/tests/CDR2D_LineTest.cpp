/*
 * Exercises the geometry of lines, points and the base entity by comparing coordinates before and
 * after each operation. Most line checks use small helpers that set both ends and read them back,
 * with tables of cases in which a lambda performs the operation and the row gives the expected
 * result. Operations report 1 when done and 0 when refused. Lines on a guide layer get a test of
 * their own, because moving them extends them again to a fixed square. Queries are called with
 * preset output values, so the tests can tell a written result from an untouched one.
 */
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// Absolute tolerance, meant for coordinates of ordinary size; near 1e10 it is smaller than the gap
// between neighbouring doubles and so demands equality.
constexpr double kTol = 1e-9;

Geo2dPoint P(double x, double y)
{
    return Geo2dPoint {x, y, 0.0};
}

struct Ends {
    double x0, y0, x1, y1;
};

void SetLine(CDR2D_Line& line, const Ends& ends)
{
    const Geo2dPoint start = P(ends.x0, ends.y0);
    const Geo2dPoint end = P(ends.x1, ends.y1);
    line.Set(&start, &end, 0, 1);
}

// Drops z, so a test that cares about the plane has to read the points itself.
Ends EndsOf(const CDR2D_Line& line)
{
    Geo2dPoint start;
    Geo2dPoint end;
    line.GetStartPoint(&start);
    line.GetEndPoint(&end);
    return Ends {start.x, start.y, end.x, end.y};
}

// Start and end are compared in order, so a line with its ends swapped fails.
void ExpectEnds(const CDR2D_Line& line, const Ends& expected)
{
    const Ends ends = EndsOf(line);
    EXPECT_NEAR(ends.x0, expected.x0, kTol);
    EXPECT_NEAR(ends.y0, expected.y0, kTol);
    EXPECT_NEAR(ends.x1, expected.x1, kTol);
    EXPECT_NEAR(ends.y1, expected.y1, kTol);
}

// The pairs are compared with ==, without tolerance and in order, so this suits coordinates that
// come out exact.
std::vector<std::pair<double, double>> XYs(const CDR2D_DisplayPointArray& points)
{
    std::vector<std::pair<double, double>> xys;
    for (int i = 0; i < points.GetSize(); ++i) xys.emplace_back(points[i].GetX(), points[i].GetY());
    return xys;
}

// The values fill the matrix in storage order, row by row. The count is not checked: the callers
// pass all 16, and a longer list than matrix.m holds must not be given.
Geo2dMatrix Matrix(std::initializer_list<double> values)
{
    Geo2dMatrix matrix;
    std::copy(values.begin(), values.end(), matrix.m);
    return matrix;
}

TEST(CDR2D_Line, OperationsMoveTheEndsWhereExpected)
{
    // Declared outside the table because several lambdas capture it by reference; it has to
    // outlive the loop that calls them.
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    const struct {
        const char* what;
        Ends before;
        std::function<int(CDR2D_Line&)> operation;
        int answer;
        Ends after;
    } cases[] = {
        // Divide: the parameter runs from 0 at the start to 1 at the end.
        {"divide at 0.5, keep second", {0, 0, 10, 0}, [](CDR2D_Line& l) { return l.Divide(0.5, 1); }, 1, {5, 0, 10, 0}},
        {"divide at 0.5, keep first", {0, 0, 10, 0}, [](CDR2D_Line& l) { return l.Divide(0.5, 0); }, 1, {0, 0, 5, 0}},
        {"divide at 0.25, keep second", {0, 0, 0, 8}, [](CDR2D_Line& l) { return l.Divide(0.25, 1); }, 1, {0, 2, 0, 8}},
        {"divide a slanted line at 0.75", {2, 2, 6, 10}, [](CDR2D_Line& l) { return l.Divide(0.75, 0); }, 1,
         {2, 2, 5, 8}},
        // Offset: a positive z picks the left of the direction start to end, any other the right.
        {"offset to the left", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             // The direction is (1, 0) and its left normal (0, 1), so a distance of 2 lifts both
             // ends to y 2.
             const Geo2dVector side {0, 0, 1};
             return l.Offset(&side, 2);
         },
         1, {0, 2, 10, 2}},
        {"offset to the right", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             // The x and y of 5 have no effect on the result; the sign of z alone picks the side.
             const Geo2dVector side {5, 5, -1};
             return l.Offset(&side, 2);
         },
         1, {0, -2, 10, -2}},
        {"offset a rising line to the left", {0, 0, 0, 10},
         [](CDR2D_Line& l) {
             // The size of z does not scale the offset: 0.5 still moves by the full 3. Left of an
             // upward line is towards negative x.
             const Geo2dVector side {0, 0, 0.5};
             return l.Offset(&side, 3);
         },
         1, {-3, 0, -3, 10}},
        {"offset a slanted line to the right", {0, 0, 3, 4},
         [](CDR2D_Line& l) {
             // Zero counts as right. The direction is (0.6, 0.8), its right normal (0.8, -0.6),
             // and 5 times that is (4, -3), added to both ends.
             const Geo2dVector side {0, 0, 0};
             return l.Offset(&side, 5);
         },
         1, {4, -3, 7, 1}},
        // Stretch: from an end moves that end only, from anywhere else the whole line.
        {"stretch the start", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             const Geo2dPoint from = P(0, 0), to = P(0, 5);
             return l.Stretch(&from, &to);
         },
         1, {0, 5, 10, 0}},
        {"stretch the end", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             const Geo2dPoint from = P(10, 0), to = P(12, 3);
             return l.Stretch(&from, &to);
         },
         1, {0, 0, 12, 3}},
        {"stretch from within 1e-6 of the end", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             // The end lands on the target itself. Adding the difference of the two points instead
             // would give (9.9999995, 4.0000005), which is outside the tolerance.
             const Geo2dPoint from = P(10.0000005, -0.0000005), to = P(10, 4);
             return l.Stretch(&from, &to);
         },
         1, {0, 0, 10, 4}},
        {"stretch from the middle", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             // The point is at neither end, so the difference (0, 5) is added to both.
             const Geo2dPoint from = P(4, 0), to = P(4, 5);
             return l.Stretch(&from, &to);
         },
         1, {0, 5, 10, 5}},
        // Rotate: counter-clockwise about (0, 0, 1).
        {"rotate a quarter turn about the origin", {0, 0, 10, 0},
         [&](CDR2D_Line& l) {
             const Geo2dPoint centre = P(0, 0);
             return l.Rotate(&centre, &zAxis, kPi / 2);
         },
         1, {0, 0, 0, 10}},
        {"rotate a half turn about the middle", {0, 0, 10, 0},
         [&](CDR2D_Line& l) {
             // The ends trade places and are not reordered, so the line's direction is reversed.
             const Geo2dPoint centre = P(5, 0);
             return l.Rotate(&centre, &zAxis, kPi);
         },
         1, {10, 0, 0, 0}},
        {"rotate a quarter turn clockwise about (1, 1)", {1, 1, 4, 1},
         [&](CDR2D_Line& l) {
             // The far end lies (3, 0) from the centre; a quarter turn clockwise makes that (0,
             // -3), hence (1, -2).
             const Geo2dPoint centre = P(1, 1);
             return l.Rotate(&centre, &zAxis, -kPi / 2);
         },
         1, {1, 1, 1, -2}},
        // Transform: row-vector matrices, the translation in the last row.
        {"transform: scale 2, then move by (1, 2)", {0, 0, 10, 0},
         [](CDR2D_Line& l) { return l.Transform(Matrix({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 0, 1})); }, 1,
         {1, 2, 21, 2}},
        {"transform: quarter turn, then move by (5, 0)", {1, 0, 3, 0},
         [](CDR2D_Line& l) { return l.Transform(Matrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1})); }, 1,
         {5, 1, 5, 3}},
        {"transform: mirror in the y axis", {1, 1, 3, 2},
         [](CDR2D_Line& l) { return l.Transform(Matrix({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})); }, 1,
         {-1, 1, -3, 2}},
        // Move and the end setters.
        {"move", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             const Geo2dVector offset {-3, 7, 0};
             return l.Move(&offset);
         },
         1, {-3, 7, 7, 7}},
        {"set start and end", {0, 0, 10, 0},
         [](CDR2D_Line& l) {
             // The z of 9 must be flattened to 0, which the z checks at the end of the loop verify
             // for these setters.
             const Geo2dPoint start {1, 2, 9}, end {3, 4, 9};
             l.SetStartPoint(&start, 0);
             l.SetEndPoint(&end, 0);
             return 1;
         },
         1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Line line;
        SetLine(line, c.before);
        EXPECT_EQ(c.operation(line), c.answer);
        ExpectEnds(line, c.after);
        // Read again because ExpectEnds compares x and y alone, while the ends must also stay in
        // the plane z = 0.
        Geo2dPoint start;
        Geo2dPoint end;
        line.GetStartPoint(&start);
        line.GetEndPoint(&end);
        EXPECT_NEAR(start.z, 0.0, kTol);
        EXPECT_NEAR(end.z, 0.0, kTol);
    }
}

// Dividing at parameter 0 or 1 would leave a piece of no length, and a line of no length has no
// direction to offset from. These cases answer 0 and must leave both ends as they were.
TEST(CDR2D_Line, RefusedOperationsChangeNothing)
{
    const Geo2dVector left {0, 0, 1};
    const struct {
        const char* what;
        Ends line;
        std::function<int(CDR2D_Line&)> operation;
    } cases[] = {
        {"divide at the start", {0, 0, 10, 0}, [](CDR2D_Line& l) { return l.Divide(0.0, 1); }},
        {"divide at the end", {0, 0, 10, 0}, [](CDR2D_Line& l) { return l.Divide(1.0, 0); }},
        {"offset a line of no length", {3, 3, 3, 3}, [&](CDR2D_Line& l) { return l.Offset(&left, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Line line;
        SetLine(line, c.line);
        EXPECT_EQ(c.operation(line), 0);
        ExpectEnds(line, c.line);
    }
}

TEST(CDR2D_Line, GuideLinesStayExtendedAfterAMove)
{
    CDR2D_Layer guide(int(0x80000001u), "補助線1", 0xFF0000);
    CDR2D_Layer draw(0, "0", 0);
    CDR2D_Line guideLine(&guide);
    CDR2D_Line drawLine(&draw);
    // Guide lines reach to a square of plus and minus 1e10 around the origin, which stands for an
    // endless line.
    SetLine(guideLine, {-1e10, 0, 1e10, 0});
    SetLine(drawLine, {0, 0, 10, 0});
    const Geo2dVector offset {7, 5, 0};
    guideLine.Move(&offset);
    drawLine.Move(&offset);
    const Ends ends = EndsOf(guideLine);
    // A plain move by 7 would put the start at -1e10 + 7. The exact -1e10 shows that the line was
    // extended to the square again, while the y shift of 5 stays.
    EXPECT_DOUBLE_EQ(ends.x0, -1e10);
    EXPECT_DOUBLE_EQ(ends.x1, 1e10);
    EXPECT_NEAR(ends.y0, 5.0, kTol);
    EXPECT_NEAR(ends.y1, 5.0, kTol);
    ExpectEnds(drawLine, {7, 5, 17, 5});
    EXPECT_NEAR(drawLine.GetLength(), 10.0, kTol);

    // A slanted guide line meets the square on its left and right sides.
    SetLine(guideLine, {0, 0, 1, 1});
    const Geo2dVector up {0, 1, 0};
    guideLine.Move(&up);
    // After the move the line is y = x + 1. It meets the left side at y = -1e10 + 1 and the top at
    // x = 1e10 - 1, so the ends stop where the square is reached first.
    ExpectEnds(guideLine, {-1e10, -1e10 + 1, 1e10 - 1, 1e10});

    // A stretch does not extend it again.
    const Geo2dPoint from = P(1e10 - 1, 1e10), to = P(0, 0);
    guideLine.Stretch(&from, &to);
    ExpectEnds(guideLine, {-1e10, -1e10 + 1, 0, 0});
}

TEST(CDR2D_Line, MeasuresAndPicks)
{
    CDR2D_Line line;
    SetLine(line, {0, 0, 10, 0});
    EXPECT_DOUBLE_EQ(line.GetLength(), 10.0);

    CDR2D_DisplayPointArray features;
    EXPECT_EQ(line.GetFeaturePoints(&features), 1);
    // The order is start, end, middle; GetEndPoints gives the first two.
    EXPECT_EQ(XYs(features), (std::vector<std::pair<double, double>> {{0, 0}, {10, 0}, {5, 0}}));
    CDR2D_DisplayPointArray ends;
    EXPECT_EQ(line.GetEndPoints(&ends), 1);
    EXPECT_EQ(XYs(ends), (std::vector<std::pair<double, double>> {{0, 0}, {10, 0}}));

    // Beyond an end the nearest point is that end, not the foot on the extended line: from (-4, 3)
    // the start is 5 away, from (13, -4) the end is 5 away.
    const struct {
        double x, y;
        double distance, nearX, nearY;
    } picks[] = {
        {5, 3, 3, 5, 0},
        {-4, 3, 5, 0, 0},
        {13, -4, 5, 10, 0},
        {7, 0, 0, 7, 0},
    };
    for (const auto& p : picks) {
        // Preset to -1, which is no expected answer, so an output left unwritten shows up.
        double nearX = -1;
        double nearY = -1;
        EXPECT_NEAR(line.GetDistance(p.x, p.y, &nearX, &nearY), p.distance, kTol) << p.x << ", " << p.y;
        EXPECT_NEAR(nearX, p.nearX, kTol);
        EXPECT_NEAR(nearY, p.nearY, kTol);
    }
}

// The side follows the sign of the cross product of the direction and the vector from the start to
// the point, with zero counted as inner. For (0, 0) to (-10, -10) and the point (-6, -5) it is
// (-10)(-5) - (-10)(-6) = -10, so outer. The line counts as endless: (-5, 0.1) lies before the
// start and still gets an answer. Reversing the ends swaps the sides.
TEST(CDR2D_Line, InnerSideIsLeftOfTheDirection)
{
    const struct {
        Ends line;
        double x, y;
        int inner;
    } cases[] = {
        {{0, 0, 10, 0}, 5, 3, 1},
        {{0, 0, 10, 0}, 5, 0, 1},
        {{0, 0, 10, 0}, 5, -3, 0},
        {{0, 0, 10, 0}, -5, 0.1, 1},
        {{10, 0, 0, 0}, 5, 3, 0},
        {{10, 0, 0, 0}, 5, -3, 1},
        {{0, 0, 0, 10}, -1, 5, 1},
        {{0, 0, 0, 10}, 1, 5, 0},
        {{0, 0, -10, -10}, -6, -5, 0},
        {{0, 0, -10, -10}, -5, -6, 1},
    };
    for (const auto& c : cases) {
        CDR2D_Line line;
        SetLine(line, c.line);
        EXPECT_EQ(line.IsOnInnerSide(P(c.x, c.y)), c.inner)
            << "(" << c.line.x0 << ", " << c.line.y0 << ") to (" << c.line.x1 << ", " << c.line.y1 << "), point ("
            << c.x << ", " << c.y << ")";
    }
}

// The answer is 1 for a line wholly inside, edges included, -1 for one partly inside and 0 for one
// outside. Both ends may be outside and still give -1, as for the rectangle from (4, 4) to (6, 6)
// on the diagonal. Overlapping extents are not enough: the diagonal is at y 6 when it reaches x 6,
// above the rectangle that ends at y 3.
TEST(CDR2D_Line, RectangleTest)
{
    const struct {
        Ends line;
        Geo2dPoint lowerLeft, upperRight;
        int answer;
    } cases[] = {
        {{0, 0, 10, 0}, P(0, 0), P(10, 0), 1},
        {{0, 0, 10, 0}, P(-1, -1), P(11, 1), 1},
        {{0, 0, 10, 0}, P(2, -1), P(3, 1), -1},
        {{0, 0, 10, 0}, P(5, -1), P(20, 1), -1},
        {{0, 0, 10, 0}, P(20, 20), P(30, 30), 0},
        {{0, 0, 10, 10}, P(6, 0), P(10, 3), 0},
        {{0, 0, 10, 10}, P(4, 4), P(6, 6), -1},
    };
    for (const auto& c : cases) {
        CDR2D_Line line;
        SetLine(line, c.line);
        EXPECT_EQ(line.TestRect(c.lowerLeft, c.upperRight, 0), c.answer)
            << "rectangle (" << c.lowerLeft.x << ", " << c.lowerLeft.y << ") to (" << c.upperRight.x << ", "
            << c.upperRight.y << ")";
    }
}

TEST(CDR2D_Line, ParameterAndTangentOfPointsOnTheLine)
{
    CDR2D_Line line;
    // The ends are (4, 3) apart, a length of 5, which gives the unit direction (0.8, 0.6) expected
    // below.
    SetLine(line, {2, 2, 6, 5});
    // At x 4 the line is at y 3.5, so (4, 3.5) is its middle and (4, 4) is off it. The parameter
    // of 0 in that last row is a filler that is not compared.
    const struct {
        Geo2dPoint point;
        int on;
        double parameter;
    } cases[] = {
        {P(2, 2), 1, 0.0},
        {P(4, 3.5), 1, 0.5},
        {P(6, 5), 1, 1.0},
        {P(4, 4), 0, 0.0},
    };
    for (const auto& c : cases) {
        double parameter = -1.0;
        EXPECT_EQ(line.GetParameter(&c.point, &parameter), c.on) << c.point.x << ", " << c.point.y;
        if (c.on) {
            EXPECT_NEAR(parameter, c.parameter, kTol);
        }

        // A unit vector cannot have a component of 9, so these values reveal whether the call
        // wrote anything.
        Geo2dVector tangent {9, 9, 9};
        Geo2dVector direction {9, 9, 9};
        EXPECT_EQ(line.GetTangent(&c.point, &tangent), c.on);
        EXPECT_EQ(line.GetDirection(&c.point, &direction, 1), c.on);
        if (c.on) {
            EXPECT_NEAR(tangent.x, 0.8, kTol);
            EXPECT_NEAR(tangent.y, 0.6, kTol);
            EXPECT_NEAR(direction.x, 0.8, kTol) << "the reverse flag is not used";
            EXPECT_NEAR(direction.y, 0.6, kTol);
        } else {
            EXPECT_EQ(tangent.x, 9.0) << "untouched";
        }
    }
}

TEST(CDR2D_Line, CloneIsALooseCopy)
{
    CDR2D_Layer layer(2, "", 0);
    CDR2D_Line line(&layer);
    SetLine(line, {1, 2, 3, 4});
    line.SetCurveAttribute(5);
    line.SetPenWidth(4);
    line.SetColor(9);
    CDR2D_Entity* pCopy = line.Clone();
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetType(), DR2D_TYPE_LINE);
    // The clone is not live, yet it points to the same layer object as the source; the layer is
    // shared, not duplicated.
    EXPECT_EQ(pCopy->IsLive(), 0);
    EXPECT_EQ(pCopy->GetLayer(), &layer);
    EXPECT_EQ(pCopy->GetCurveAttribute(), 5);
    EXPECT_EQ(pCopy->GetPenWidth(), 4);
    EXPECT_EQ(pCopy->GetColor(), 9);
    ASSERT_NE(pCopy->GetCurve(), line.GetCurve()) << "a block of its own";
    const Geo2dVector offset {1, 1, 0};
    // Moving the copy and finding the source in place shows that the two do not share coordinates,
    // which a differing curve pointer alone would not prove in full.
    pCopy->Move(&offset);
    ExpectEnds(line, {1, 2, 3, 4});
    ExpectEnds(*static_cast<CDR2D_Line*>(pCopy), {2, 3, 4, 5});
    // The clone belongs to the caller, who has to delete it.
    delete pCopy;
}

TEST(CDR2D_Point, OperationsAndPicking)
{
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    const struct {
        const char* what;
        std::function<int(CDR2D_Point&)> operation;
        double x, y;
    } cases[] = {
        {"move",
         [](CDR2D_Point& p) {
             const Geo2dVector offset {1, -2, 0};
             return p.Move(&offset);
         },
         4, 2},
        {"rotate a quarter turn about the origin",
         [&](CDR2D_Point& p) {
             const Geo2dPoint centre = P(0, 0);
             return p.Rotate(&centre, &zAxis, kPi / 2);
         },
         -4, 3},
        {"stretch from anywhere",
         [](CDR2D_Point& p) {
             // A point has no ends to choose from, so wherever the stretch begins, the difference
             // (1, -2) is added: (3, 4) becomes (4, 2).
             const Geo2dPoint from = P(100, 100), to = P(101, 98);
             return p.Stretch(&from, &to);
         },
         4, 2},
        {"transform: scale 2 and move by (1, 1)",
         [](CDR2D_Point& p) { return p.Transform(Matrix({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 1, 0, 1})); }, 7, 9},
    };
    for (const auto& c : cases) {
        // A fresh point at (3, 4) for each row keeps the cases independent of their order.
        CDR2D_Point point;
        const Geo2dPoint at = P(3, 4);
        point.SetPoint(&at);
        EXPECT_EQ(c.operation(point), 1) << c.what;
        EXPECT_NEAR(point.GetPoint().x, c.x, kTol) << c.what;
        EXPECT_NEAR(point.GetPoint().y, c.y, kTol) << c.what;
    }

    CDR2D_Point point;
    const Geo2dPoint at = P(3, 4);
    point.SetPoint(&at);
    double nearX = 0;
    double nearY = 0;
    // The distance from the origin to (3, 4) is 5. Unlike a line, which returns its nearest
    // position, the point gives back the coordinates that were asked about.
    EXPECT_DOUBLE_EQ(point.GetDistance(0, 0, &nearX, &nearY), 5.0);
    EXPECT_EQ(nearX, 0.0) << "the queried position comes back";
    EXPECT_EQ(nearY, 0.0);
    // The rectangle plainly contains (3, 4), so the 0 is a rule of this kind and not a miss.
    EXPECT_EQ(point.TestRect(P(-10, -10), P(10, 10), 0), 0) << "a rectangle never selects a point";
    CDR2D_DisplayPointArray features;
    EXPECT_EQ(point.GetFeaturePoints(&features), 1);
    EXPECT_EQ(XYs(features), (std::vector<std::pair<double, double>> {{3, 4}}));
}

// These answers are what a derived kind gets if it does not override the method, so changing one
// changes such kinds too.
TEST(CDR2D_Entity, BaseAnswersOfKindsWithoutGeometry)
{
    CDR2D_Entity entity;
    double nearX = 7;
    double nearY = 8;
    // A very large distance keeps an entity without geometry from winning a nearest-entity
    // comparison. The nearest position is not written, so 7 and 8 remain.
    EXPECT_EQ(entity.GetDistance(1, 1, &nearX, &nearY), 1e16);
    EXPECT_EQ(nearX, 7.0);
    EXPECT_EQ(nearY, 8.0);
    EXPECT_EQ(entity.TestRect(P(-1, -1), P(1, 1), 0), 0);
    EXPECT_EQ(entity.GetCurve(), nullptr);
    EXPECT_EQ(entity.Clone(), nullptr);
    EXPECT_EQ(entity.DeepCopy(), nullptr);
    Geo2dVector tangent;
    const Geo2dPoint origin = P(0, 0);
    // The call answers 0, yet the tangent's x is 1 afterwards, so callers must go by the return
    // value and not by the vector.
    EXPECT_EQ(entity.GetTangent(&origin, &tangent), 0);
    EXPECT_EQ(tangent.x, 1.0);
    EXPECT_EQ(entity.IsOnInnerSide(origin), 1);
    // Asked before a layer is set: an entity without a layer is not on a guide layer.
    EXPECT_EQ(entity.IsOnGuideLayer(), 0);
    CDR2D_Layer guide(int(0x80000002u), "", 0x00C0FFEE);
    entity.SetLayer(&guide);
    // Compared with 0 and not with 1, because the answer is a truth value whose exact number is
    // not promised.
    EXPECT_NE(entity.IsOnGuideLayer(), 0);
    EXPECT_EQ(entity.GetLayerColor(), 0x00C0FFEE);
}

}  // namespace
