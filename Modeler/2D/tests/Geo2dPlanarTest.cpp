// The planar helpers: display points, squared distances, directions of pixels, lines compared, crossed and
// merged, and scale ratios.
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2d.h"

#include "EntityTesting.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

using namespace entitytest;

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Geo2dPlanar, DisplayPointsDistancesAndDirections)
{
    // Starts with z at 7, so the check for 0 below proves that z is written and not merely left
    // alone.
    Geo2dPoint point {7, 7, 7};
    Geo2dFromDisplayPoint(point, CDR2D_DisplayPoint(3, 4));
    ExpectPoint(point, 3, 4, "from a display point");
    EXPECT_EQ(point.z, 0.0);
    Geo2dMakePointZ0(point, 1, 2);
    EXPECT_EQ(point.z, 0.0);

    EXPECT_DOUBLE_EQ(Geo2dDistanceDisplayPoints(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(3, 4)), 5.0);
    const Geo2dPoint a = P(1, 1);
    const Geo2dPoint b = P(4, 5);
    // The differences are 3 and 4, so the result is 9 + 16 = 25, with no root taken.
    EXPECT_DOUBLE_EQ(Geo2dSquaredDistance(&a, &b), 25.0);

    const struct {
        int x1, y1, x2, y2;
        // Angles are expected from 0 up to a full turn: straight down in y gives 3π/2 and not
        // -π/2. Two equal pixels have no direction, and the answer is then π/2.
        double angle;
    } pixels[] = {
        {0, 0, 10, 0, 0.0}, {0, 0, 0, 10, kPi / 2}, {0, 0, -10, 0, kPi}, {0, 0, 0, -10, 3 * kPi / 2},
        {5, 5, 5, 5, kPi / 2},   // coinciding points
    };
    for (const auto& c : pixels)
        EXPECT_NEAR(Geo2dAngleOfPixels(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
    // From (1, 1) to (0, 0) both differences are -1, which lies in the third quadrant: π + π/4 =
    // 5π/4. An arctangent of the plain quotient would give π/4.
    EXPECT_NEAR(Geo2dAngleOfDisplayPoints(CDR2D_DisplayPoint(1, 1), CDR2D_DisplayPoint(0, 0)), 5 * kPi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(DegToRad(180.0), kPi);
}

TEST(Geo2dPlanar, MatricesOnDisplayPoints)
{
    Geo2dMatrix matrix;
    Geo2dMatrix inverse;
    // The arguments are the new origin, then the x, y and z axes. With x mapped to (0, 1) and y to
    // (-1, 0) this is a quarter turn followed by a move: (1, 0) turns to (0, 1) and lands on (10,
    // 21).
    Geo2dMakeMatrix(P(10, 20), Geo2dPoint {0, 1, 0}, Geo2dPoint {-1, 0, 0}, Geo2dPoint {0, 0, 1}, &matrix, &inverse);
    CDR2D_DisplayPoint out;
    Geo2dTransformDisplayPoint(matrix, CDR2D_DisplayPoint(1, 0), &out);
    EXPECT_NEAR(out.GetX(), 10.0, 1e-12);
    EXPECT_NEAR(out.GetY(), 21.0, 1e-12);
    CDR2D_DisplayPoint back;
    // Feeding the result back through the second matrix must return the first point, which ties
    // the two matrices filled by one call together.
    Geo2dTransformDisplayPoint(inverse, out, &back);
    EXPECT_NEAR(back.GetX(), 1.0, 1e-12);
    EXPECT_NEAR(back.GetY(), 0.0, 1e-12);
}

TEST(Geo2dPlanar, LinesComparedAndCrossed)
{
    const struct {
        const char* what;
        Geo2dPoint a1, a2, b1, b2;
        int cross;
        int same;
        // Asks whether b lies in a, not the reverse: 2..8 lies within 0..10, while 8..12 shares
        // the line but ends outside.
        int inside;
    } cases[] = {
        {"crossing", P(0, 0), P(10, 0), P(5, -5), P(5, 5), 1, 0, 0},
        {"parallel", P(0, 0), P(10, 0), P(0, 1), P(10, 1), 0, 0, 0},
        {"on one line, inside", P(0, 0), P(10, 0), P(2, 0), P(8, 0), 0, 1, 1},
        {"on one line, reaching out", P(0, 0), P(10, 0), P(8, 0), P(12, 0), 0, 1, 0},
    };
    for (const auto& c : cases) {
        Geo2dPoint crossing {-1, -1, 0};
        // Only a return of 1 counts as a crossing here, whereas the two tests below count any
        // nonzero value as yes. Lines that coincide have no single crossing and must not return 1.
        EXPECT_EQ(Geo2dCrossLines(c.a1, c.a2, c.b1, c.b2, &crossing) == 1, c.cross == 1) << c.what;
        if (c.cross) ExpectPoint(crossing, 5, 0, c.what);
        EXPECT_EQ(Geo2dSameLine(c.a1, c.a2, c.b1, c.b2) != 0, c.same != 0) << c.what;
        EXPECT_EQ(Geo2dSegmentInSegment(c.a1, c.a2, c.b1, c.b2) != 0, c.inside != 0) << c.what;
    }
    // The kit's form of a line: two points of x, y and z in six doubles.
    const double a[6] = {0, 0, 0, 10, 0, 0};
    const double b[6] = {5, -5, 0, 5, 5, 0};
    double out[6] = {};
    EXPECT_EQ(Geo2dIntersectLinesKit(a, b, out), 1);
    EXPECT_NEAR(out[0], 5.0, 1e-12);
}

TEST(Geo2dPlanar, CollinearSegmentsMerge)
{
    const struct {
        const char* what;
        Geo2dPoint a1, a2, b1, b2;
        // When this is 0 the expected range is b's own, since the pair passed in must come back
        // unchanged: the row "apart" keeps 5 to 6.
        int merged;
        double from, to;   // x of the merged ends
    } cases[] = {
        {"a within b", P(2, 0), P(4, 0), P(0, 0), P(10, 0), 1, 0, 10},
        {"a reaches past b's end", P(5, 0), P(15, 0), P(0, 0), P(10, 0), 1, 0, 15},
        {"a reaches past b's start", P(-5, 0), P(5, 0), P(0, 0), P(10, 0), 1, -5, 10},
        {"b within a", P(0, 0), P(10, 0), P(2, 0), P(4, 0), 1, 0, 10},
        {"apart", P(0, 0), P(1, 0), P(5, 0), P(6, 0), 0, 5, 6},
        {"not collinear", P(0, 0), P(1, 0), P(0, 1), P(1, 1), 0, 0, 1},
    };
    for (const auto& c : cases) {
        // Carries b in and the merged segment out, while a is only read. It is made afresh for
        // each row because the call overwrites it.
        Geo2dPoint inout[2] = {c.b1, c.b2};
        EXPECT_EQ(Geo2dMergeCollinearSegments(c.a1, c.a2, inout), c.merged) << c.what;
        // Taking the smaller and larger x leaves open which end of the merged segment comes first.
        EXPECT_NEAR(std::min(inout[0].x, inout[1].x), c.from, 1e-9) << c.what;
        EXPECT_NEAR(std::max(inout[0].x, inout[1].x), c.to, 1e-9) << c.what;
    }
}

// Points on one line along an axis are answered without the kit where the answer is certain: the answers must
// be the kit's, on either side of the tolerance at the segment's ends, for short segments, far from the origin
// and beyond the reach of that answer.
TEST(Geo2dPlanar, PointsOnAnAxisLineAreAnsweredAsTheKitAnswersThem)
{
    // Added below to both edges of the tolerance, -dbEps and length + dbEps. At the first edge a
    // negative offset moves the point outwards, at the second a positive one does.
    const double offsets[] = {-1e-3, -2e-8, -1e-8, -5e-9, -1e-10, 0, 1e-10, 5e-9, 1e-8, 2e-8, 1e-3};
    // Near 1e9 neighbouring doubles lie about 1.2e-7 apart, so the smaller offsets vanish in
    // rounding there. Both sides get the same rounded coordinates, so their answers can still be
    // compared.
    for (const double base : {0.0, 1234.5678, -9.87e5, 2e6, 1e9})
        for (const double length : {1.5 * dbEps, 2.5 * dbEps, 10.0, 1e5})
            for (const int axis : {0, 1})
                for (const bool reversed : {false, true}) {
                    // Turns a distance from the segment's start into a point. Reversed, the start
                    // sits at the high end: with base 0 and length 10, at(0) is 10 and at(10) is
                    // 0. The other coordinate is fixed and nonzero.
                    const auto at = [&](double along) {
                        const double v = reversed ? base + length - along : base + along;
                        return axis == 0 ? Geo2dPoint {v, 7.25, 0} : Geo2dPoint {-3.5, v, 0};
                    };
                    const Geo2dPoint start = at(0), end = at(length);
                    // The middle, and one point well outside each end. The points close to the
                    // tolerance are added by the loop below.
                    std::vector<double> alongs = {length / 2, -2 * length, 3 * length};
                    for (const double offset : offsets) {
                        alongs.push_back(-dbEps + offset);
                        alongs.push_back(length + dbEps + offset);
                    }
                    for (const double along : alongs) {
                        // q lies a third of the length further along than p, so some pairs have
                        // one point on the segment and the other off it. With length 10, p at 5
                        // puts q at 8.33, while p near 10 puts q past the end.
                        const Geo2dPoint p = at(along), q = at(along + length / 3);
                        const double a[3] = {start.x, start.y, 0}, b[3] = {end.x, end.y, 0};
                        const double pv[3] = {p.x, p.y, 0}, qv[3] = {q.x, q.y, 0};
                        const double lineA[6] = {a[0], a[1], 0, b[0], b[1], 0}, lineB[6] = {p.x, p.y, 0, q.x, q.y, 0};
                        // The kit writes a parameter here. It is not compared, and only the yes or
                        // no answers count.
                        double t = 0;
                        SCOPED_TRACE(testing::Message() << "base " << base << " length " << length << " axis "
                                                        << axis << (reversed ? " reversed" : "") << " at " << along);
                        // The returned values are compared as they are, not just as zero or
                        // nonzero, so the shortcut must return the same number as the kit.
                        EXPECT_EQ(Geo2dOnSegment(p, start, end), clOnLineSeg(pv, a, b, &t));
                        EXPECT_EQ(Geo2dSameLine(start, end, p, q), clSameLine(lineA, lineB));
                        // The expected answer is spelled out from the kit's own tests: both p and
                        // q must be on the line and both on the segment.
                        EXPECT_EQ(Geo2dSegmentInSegment(start, end, p, q),
                                  clIsLine(a, b, pv) && clIsLine(a, b, qv) && clOnLineSeg(pv, a, b, &t) &&
                                      clOnLineSeg(qv, a, b, &t));
                    }
                }
}

// The join of two segments answers as the line test, the two inside tests and the merge answer one after the
// other: on axis lines, near the tolerance at the ends, for short segments, reversed, and off the axes.
TEST(Geo2dPlanar, SegmentsJoinAsTheirSeparateTestsAnswer)
{
    // The order of the tests matters. Two equal segments lie in each other and answer bInsideA
    // because that is asked first. The merge comes last because it also accepts a segment within
    // another, and because it overwrites inout.
    const auto separately = [](Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint inout[2]) {
        if (!Geo2dSameLine(a1, a2, inout[0], inout[1])) return Geo2dSegmentJoin::otherLines;
        if (Geo2dSegmentInSegment(a1, a2, inout[0], inout[1])) return Geo2dSegmentJoin::bInsideA;
        if (Geo2dSegmentInSegment(inout[0], inout[1], a1, a2)) return Geo2dSegmentJoin::aInsideB;
        return Geo2dMergeCollinearSegments(a1, a2, inout) ? Geo2dSegmentJoin::joined : Geo2dSegmentJoin::apart;
    };
    const double offsets[] = {-1e-3, -2e-8, -1e-8, -5e-9, 0, 5e-9, 1e-8, 2e-8, 1e-3};
    // Directions: along x, along y, a diagonal, and a line a little off the x axis.
    const Geo2dPoint directions[] = {P(1, 0), P(0, 1), P(0.6, 0.8), P(1, 1e-7)};
    // Counts of the answers seen, checked after the loops so that the comparison cannot pass
    // without having reached these cases.
    int joined = 0, inside = 0, apart = 0;
    for (const Geo2dPoint& d : directions)
        for (const double length : {1.5 * dbEps, 10.0})
            for (const bool reversedA : {false, true})
                for (const bool reversedB : {false, true}) {
                    const auto at = [&](double along) { return P(250.5 + along * d.x, -7.25 + along * d.y); };
                    const Geo2dPoint a1 = at(reversedA ? length : 0), a2 = at(reversedA ? 0 : length);
                    // For length 10, b runs over -10..5, 3.3..5, -10..20, 5..30 and 20..30: past
                    // a's start, within a, around a, past a's end, and apart from it.
                    std::vector<std::pair<double, double>> others = {{-length, length / 2}, {length / 3, length / 2},
                                                                     {-length, 2 * length}, {length / 2, 3 * length},
                                                                     {2 * length, 3 * length}};
                    for (const double offset : offsets) {
                        // b begins near the tolerance at a's end, which decides between joined and
                        // apart. The next line does the same with b ending near a's start.
                        others.push_back({length + dbEps + offset, 2 * length});
                        others.push_back({-length, -dbEps + offset});
                        // Both ends of b move in or out together about a's ends, which probes the
                        // limit of the inside tests.
                        others.push_back({-dbEps + offset, length + dbEps - offset});
                    }
                    for (const auto& [from, to] : others) {
                        SCOPED_TRACE(testing::Message() << "direction " << d.x << "," << d.y << " length " << length
                                                        << (reversedA ? " a reversed" : "")
                                                        << (reversedB ? " b reversed" : "") << " b " << from << ".."
                                                        << to);
                        Geo2dPoint expected[2] = {at(reversedB ? to : from), at(reversedB ? from : to)};
                        // Must be copied before separately runs, since the merge in there writes
                        // into expected.
                        Geo2dPoint answered[2] = {expected[0], expected[1]};
                        const Geo2dSegmentJoin join = separately(a1, a2, expected);
                        ASSERT_EQ(Geo2dJoinSegments(a1, a2, answered), join);
                        joined += join == Geo2dSegmentJoin::joined;
                        inside += join == Geo2dSegmentJoin::bInsideA || join == Geo2dSegmentJoin::aInsideB;
                        apart += join == Geo2dSegmentJoin::apart;
                        // The ends are compared only for a join, the one answer for which the
                        // points are expected to change.
                        if (join != Geo2dSegmentJoin::joined) continue;
                        for (int end = 0; end < 2; ++end) {
                            // Exact equality without a tolerance: the combined function must
                            // arrive at the very same doubles as the merge.
                            EXPECT_EQ(answered[end].x, expected[end].x);
                            EXPECT_EQ(answered[end].y, expected[end].y);
                        }
                    }
                }
    // The table reaches every answer on one line.
    EXPECT_GT(joined, 0);
    EXPECT_GT(inside, 0);
    EXPECT_GT(apart, 0);
    // Off the line.
    Geo2dPoint parallel[2] = {P(0, 1), P(10, 1)};
    EXPECT_EQ(Geo2dJoinSegments(P(0, 0), P(10, 0), parallel), Geo2dSegmentJoin::otherLines);
}

TEST(Geo2dPlanar, ScaleRatios)
{
    const struct {
        // Used only when the pair comes in as 0 and 0, so 2.5 becomes 5/2. With a pair given, the
        // pair is reduced and the factor ignored: 1000/2000 gives 1/2 although the factor is 7.
        double factor;
        int numerator, denominator;
        int reducedNumerator, reducedDenominator;
    } cases[] = {
        {0.5, 0, 0, 1, 2},
        {2.5, 0, 0, 5, 2},
        {7.0, 23, 46, 23, 46},   // larger common factors stay
        {7.0, 1000, 2000, 1, 2},
        {0.0, 0, 0, 1000, 1},    // no denominator from a zero factor
    };
    for (const auto& c : cases) {
        // Read as input and overwritten with the result, so each row works on copies of the const
        // table.
        int numerator = c.numerator;
        int denominator = c.denominator;
        ScaleToRatio(c.factor, &numerator, &denominator);
        EXPECT_EQ(numerator, c.reducedNumerator) << c.factor;
        EXPECT_EQ(denominator, c.reducedDenominator) << c.factor;
    }
}

TEST(Geo2dPlanar, ClearingTheErrorWordKeepsAnErrorOnlyWhenAsked)
{
    Geo2dTakeKitError();
    // Taken as a baseline and not assumed to be 0, because the next check is only that clearing
    // with 0 leaves this value alone.
    const int before = Geo2dGetLastKitError();
    dbErrCode = 0x1002;
    Geo2dClearKitError(0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(Geo2dGetLastKitError(), before);
    // Differs from the code set above, so finding it afterwards shows that this second clear
    // stored it.
    dbErrCode = 0x2002;
    Geo2dClearKitError(1);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(Geo2dGetLastKitError(), 0x2002);
}

}  // namespace
