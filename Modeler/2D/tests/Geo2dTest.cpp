// The geometry helpers the entities stand on: polar points, where lines and segments meet each other, arcs and
// curves, projections, distances to arcs, boxes of arcs, and the quarter-ellipse pieces.
#include "2D/Geo2d.h"

#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace entitytest;

namespace {

constexpr double kPi = std::numbers::pi;

// Builds a flat arc with normal +z, so it runs counter-clockwise from start to end, and equal ends
// stand for the full circle. The radius is not checked against the points, so the caller must pass
// a matching one.
dbCvArc Arc(double r, Geo2dPoint centre, Geo2dPoint start, Geo2dPoint end)
{
    return dbCvArc {r, {centre.x, centre.y, 0}, {0, 0, 1}, {start.x, start.y, 0}, {end.x, end.y, 0}};
}

TEST(Geo2d, PolarPoint)
{
    Geo2dPoint out;
    // The function returns a pointer to the point it filled, hence the dereference. A quarter turn
    // points along +y: (1, 2 + 3) = (1, 5).
    ExpectPoint(*Geo2dPolarPoint(P(1, 2), kPi / 2, 3, &out), 1, 5, "a quarter turn");
    ExpectPoint(*Geo2dPolarPoint(P(1, 2), 0, -3, &out), -2, 2, "a negative distance goes the other way");
}

TEST(Geo2d, LinesAndSegments)
{
    const struct {
        const char* what;
        Geo2dPoint a1, a2, b1, b2;
        // Concerns the endless lines. In the first row y = 0 and x = 5 meet at (5, 0), outside
        // both segments, so the segment test still answers 0.
        int meet;
        Geo2dPoint crossing;
    } lines[] = {
        {"crossing beyond both pairs", P(0, 0), P(1, 0), P(5, 5), P(5, 6), 1, P(5, 0)},
        {"parallel", P(0, 0), P(1, 0), P(0, 1), P(1, 1), 0, P(-7, -7)},
        {"coincident", P(0, 0), P(1, 0), P(2, 0), P(3, 0), 0, P(-7, -7)},
    };
    for (const auto& c : lines) {
        // A mark no row can produce as a crossing. Finding it again shows that the call left the
        // point alone. The check has to stand before the segment test, which is given the same
        // point.
        Geo2dPoint out = P(-7, -7);
        EXPECT_EQ(Geo2dIntersectLines(c.a1, c.a2, c.b1, c.b2, &out) != 0, c.meet != 0) << c.what;
        ExpectPoint(out, c.crossing.x, c.crossing.y, std::string(c.what) + ": unwritten without a crossing");
        EXPECT_EQ(Geo2dIntersectSegments(c.a1, c.a2, c.b1, c.b2, &out), 0) << c.what << ": not on the segments";
    }

    Geo2dPoint foot;
    Geo2dProjectOnLine(P(3, 4), P(0, 0), P(10, 0), &foot);
    ExpectPoint(foot, 3, 0, "the foot on the line");
    Geo2dProjectOnLine(P(30, 4), P(0, 0), P(10, 0), &foot);
    ExpectPoint(foot, 30, 0, "beyond the two points");
    // Two equal points give no direction to project along, so the result falls back to the point
    // itself.
    Geo2dProjectOnLine(P(3, 4), P(1, 1), P(1, 1), &foot);
    ExpectPoint(foot, 1, 1, "a line of two coinciding points gives its point");

    const struct {
        Geo2dPoint point;
        // Both ends count as on the segment. A point 0.1 past the end or 0.1 beside it does not.
        int on;
    } onSegment[] = {{P(5, 0), 1}, {P(0, 0), 1}, {P(10, 0), 1}, {P(10.1, 0), 0}, {P(5, 0.1), 0}};
    for (const auto& c : onSegment)
        EXPECT_EQ(Geo2dOnSegment(c.point, P(0, 0), P(10, 0)) != 0, c.on != 0) << c.point.x << ", " << c.point.y;
}

TEST(Geo2d, SegmentMeetsArc)
{
    const dbCvArc quarter = Arc(5, P(0, 0), P(5, 0), P(0, 5));
    // Runs from angle 0 through 90 and 180 to 270 degrees, leaving only the fourth quadrant open.
    const dbCvArc threeQuarters = Arc(5, P(0, 0), P(5, 0), P(0, -5));
    const dbCvArc circle = Arc(5, P(0, 0), P(5, 0), P(5, 0));
    const struct {
        const char* what;
        dbCvArc arc;
        Geo2dPoint from, to;
        // Ends of the arc count: the chord line x + y = 5 meets the quarter exactly at (5, 0) and
        // (0, 5). A tangent counts once. The line x = 3 meets the circle at (3, -4), in the gap of
        // the three quarters, and so gives 0.
        int count;
    } cases[] = {
        {"across the circle", circle, P(-10, 0), P(10, 0), 2},
        {"into the circle", circle, P(0, 0), P(10, 0), 1},
        {"inside it", circle, P(-1, 0), P(1, 0), 0},
        {"touching it", circle, P(5, -3), P(5, 3), 1},
        {"the quarter's chord line, twice on it", quarter, P(6, -1), P(-1, 6), 2},
        {"across the quarter's gap", quarter, P(-10, 0), P(0, 0), 0},
        {"across the three quarters' far side", threeQuarters, P(-10, 0), P(10, 0), 2},
        {"across its gap only", threeQuarters, P(3, -10), P(3, -1), 0},
    };
    for (const auto& c : cases) {
        Geo2dPoint out[2];
        EXPECT_EQ(Geo2dIntersectSegmentArc(c.from, c.to, c.arc, out), c.count) << c.what;
    }
    Geo2dPoint out[2];
    // Pins the order of the two results, which follows the direction of the segment and not that
    // of the arc.
    ASSERT_EQ(Geo2dIntersectSegmentArc(P(-10, 0), P(10, 0), circle, out), 2);
    ExpectPoint(out[0], -5, 0, "first along the segment");
    ExpectPoint(out[1], 5, 0, "second along the segment");
}

TEST(Geo2d, SegmentMeetsCurve)
{
    dbCvLine diagonal {{0, 0, 0}, {10, 10, 0}};
    const dbCurve line = Geo2dCurveOver(dbCurveLine, &diagonal);
    Geo2dPoint out[2];
    // Unlike the arc version, a single crossing fills both places of out, so the array needs room
    // for two even when the answer is 1.
    ASSERT_EQ(Geo2dIntersectSegmentCurve(P(0, 10), P(10, 0), &line, out), 1);
    ExpectPoint(out[0], 5, 5, "the crossing", 1e-7);
    ExpectPoint(out[1], 5, 5, "a single crossing is given twice", 1e-7);
    // Extended, this segment would meet the diagonal at its end (10, 10), but the segment itself
    // only covers x from 20 to 30.
    EXPECT_EQ(Geo2dIntersectSegmentCurve(P(20, 0), P(30, -10), &line, out), 0) << "beyond the line's end";
    EXPECT_EQ(Geo2dIntersectSegmentCurve(P(0, 1), P(10, 11), &line, out), 0) << "parallel";
}

TEST(Geo2d, ArcDistanceFromAnglesBeyondAQuarterTurn)
{
    dbCvArc half = Arc(5, P(0, 0), P(5, 0), P(-5, 0));
    const dbCurve curve = Geo2dCurveOver(dbCurveArc, &half);
    const struct {
        const char* what;
        Geo2dPoint query;
        // t runs from 0 at the arc's start to 1 at its end. The half circle covers y >= 0, so (1,
        // -10) has no nearest point inside the arc and takes the end (5, 0): 4 across and 10 up.
        double t, distance;
    } cases[] = {
        {"above the middle", P(0, 10), 0.5, 5},
        {"below, nearer the start", P(1, -10), 0.0, std::hypot(4, 10)},
        {"below, nearer the end", P(-1, -10), 1.0, std::hypot(4, 10)},
    };
    for (const auto& c : cases) {
        // Begin at values no row expects, so a result left unwritten shows up.
        double t = -1, distance = -1;
        ASSERT_TRUE(Geo2dCurveDistance(&curve, &c.query, &t, &distance)) << c.what;
        EXPECT_NEAR(t, c.t, 1e-9) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-9) << c.what;
    }
}

TEST(Geo2d, BoxOfAnArcReachesOnlyWhereItPasses)
{
    dbCvArc threeQuarters = Arc(5, P(0, 0), P(5, 0), P(0, -5));
    const dbCurve curve = Geo2dCurveOver(dbCurveArc, &threeQuarters);
    // Least x, y, z first, then greatest x, y, z. Index 4 is therefore the greatest y.
    double box[6];
    ASSERT_TRUE(Geo2dCurveBox(&curve, box));
    EXPECT_NEAR(box[0], -5, 1e-7);
    EXPECT_NEAR(box[1], -5, 1e-7);
    EXPECT_NEAR(box[3], 5, 1e-7);
    EXPECT_NEAR(box[4], 5, 1e-7);
    // Passes no axis point between its ends, so the box comes from the ends alone: x from 0 to 5
    // and y from -5 to 0. A box of the whole circle would fail here.
    dbCvArc quarter = Arc(5, P(0, 0), P(0, -5), P(5, 0));
    const dbCurve small = Geo2dCurveOver(dbCurveArc, &quarter);
    ASSERT_TRUE(Geo2dCurveBox(&small, box));
    EXPECT_NEAR(box[0], 0, 1e-7) << "the fourth quadrant alone";
    EXPECT_NEAR(box[4], 0, 1e-7);
}

TEST(Geo2d, QuarterEllipsePieces)
{
    dbCurve piece;
    const Geo2dPoint origin;
    ASSERT_TRUE(Geo2dMakeQuarterArcCurve(3, &origin, 20, 10, 0, 0, 0, 0, 0, &piece));
    ASSERT_EQ(piece.kind, dbCurveRationalBezier);
    const auto* data = static_cast<const dbCvRBezier*>(piece.data);
    EXPECT_EQ(data->degree, 2);
    // Each control point holds x, y, z and a weight. For a quarter the middle weight is cos 45° =
    // √2/2, which makes a degree 2 curve follow the ellipse exactly.
    EXPECT_NEAR(data->points[1][3], std::sqrt(2.0) / 2.0, 1e-15) << "the corner's weight";
    Geo2dPoint start, end, middle;
    ASSERT_TRUE(Geo2dCurveStartPoint(&piece, &start));
    ASSERT_TRUE(Geo2dCurveEndPoint(&piece, &end));
    ASSERT_TRUE(Geo2dCurvePosition(&piece, 0.5, &middle));
    ExpectPoint(start, -20, 0, "quadrant 3 starts on the negative x axis");
    ExpectPoint(end, 0, -10, "and ends on the negative y axis");
    // The half axes are 20 and 10, so x²/400 + y²/100 must be 1.
    EXPECT_NEAR(middle.x * middle.x / 400 + middle.y * middle.y / 100, 1.0, 1e-9) << "on the ellipse";
    // Freed before piece is filled again below, or the first curve's data would be lost.
    Geo2dFreeCurve(&piece);

    // Cut at 45 degrees and turned and moved: a piece from the cut to (0, b), then turned a quarter.
    const Geo2dPoint centre = P(100, 50);
    ASSERT_TRUE(Geo2dMakeQuarterArcCurve(1, &centre, 10, 10, kPi / 2, 1, kPi / 4, 0, 0, &piece));
    ASSERT_TRUE(Geo2dCurveStartPoint(&piece, &start));
    ASSERT_TRUE(Geo2dCurveEndPoint(&piece, &end));
    // The cut at 45 degrees is (7.07, 7.07). A quarter turn makes it (-7.07, 7.07), and the move
    // by the centre gives (92.93, 57.07). Turning after the move would land elsewhere.
    ExpectPoint(start, 100 - 10 / std::sqrt(2.0), 50 + 10 / std::sqrt(2.0), "the cut, turned", 1e-6);
    ExpectPoint(end, 90, 50, "(0, 10) turned a quarter", 1e-9);
    Geo2dFreeCurve(&piece);
}

}  // namespace
