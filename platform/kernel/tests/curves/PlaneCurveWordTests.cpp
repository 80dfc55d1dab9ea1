// Curves on the work plane: lines, circles, arcs, ellipses, polylines and interpolated curves from free picks and
// picks tied to edges, and the fc* solvers that share their code.
#include "curves/CurveFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs one curve word at a time and measures the edge it adds, mostly by its length, against a
// value worked out by hand. Picks are given in frame coordinates, while modelPosition answers in
// model coordinates. Later words refer to earlier edges by number, so a test must read lastEdge()
// straight after the word that made the edge.
class PlaneCurveTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        body = bodyOnFrame();
    }
    int body = 0;

    // The edge a word made last: the body's highest edge number.
    int lastEdge() const { return rbBEdgeNumber(body); }
};

// The acceptance case: the work frame turned 30 degrees about z at (100, 0, 50).
TEST_F(PlaneCurveTest, CurvesLieOnTheTurnedWorkFrame)
{
    // Replaces the body from SetUp, whose frame is not turned, so that frame and model coordinates
    // differ in this test.
    body = bodyOnTurnedFrame(30, {100, 0, 50});
    const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
    // Turns the point by 30 degrees and then shifts it to the origin of the frame. (30, 40)
    // becomes x = 100 + 25.98 - 20 = 105.98 and y = 15 + 34.64 = 49.64, at z = 50.
    auto onFrame = [&](double x, double y) { return Point3{100 + x * c - y * s, x * s + y * c, 50}; };

    ASSERT_EQ(run(t(0, 0) + t(30, 40) + "#m{0} $lineX1 $pop;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 50, 1e-9);
    int v1 = 0, v2 = 0;
    rbEVertex(body, lastEdge(), &v1, &v2);
    EXPECT_NEAR(distance(modelPosition(body, v1), onFrame(0, 0)), 0, 1e-9);
    EXPECT_NEAR(distance(modelPosition(body, v2), onFrame(30, 40)), 0, 1e-9);

    // The three points lie on the circle of radius 10 about (10, 0). The text has no closing
    // semicolon, so the edge and the centre stay on the stack to be read.
    const auto circle = stackAfter(t(0, 0) + t(20, 0) + t(10, 10) + "#m{0} $circX4");
    ASSERT_EQ(circle.size(), 2u);
    EXPECT_NEAR(circle[1].geometry[0], 10, 1e-9) << "the centre, in frame coordinates";
    EXPECT_NEAR(circle[1].geometry[1], 0, 1e-9);
    EXPECT_NEAR(edgeLength(body, circle[0].element.entity), 2 * kPi * 10, 1e-9);
    int seam = 0, other = 0;
    rbEVertex(body, circle[0].element.entity, &seam, &other);
    EXPECT_EQ(seam, other);
    EXPECT_EQ(rbVEdgeNum(body, seam), 2) << "closed: the circle leaves and enters its one vertex";
    // Ends the command that stackAfter left open before the next one begins.
    ASSERT_EQ(run(";"), 0);

    // A chord of 20 at radius 20 spans 60 degrees, so the short arc is 20 × π/3 = 20.944. With the
    // first flag at 1 the other 300 degrees are taken, 20 × 5π/3 = 104.720.
    ASSERT_EQ(run(t(0, 0) + t(20, 0) + "#r{20} #m{0} #m{0} $arcX4;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 20.944, 5e-4);
    ASSERT_EQ(run(t(0, 0) + t(20, 0) + "#r{20} #m{1} #m{0} $arcX4;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 104.720, 5e-4);

    // The closed polyline makes one edge per point, so its edges are the four numbers above this
    // mark, with the perimeter 2 × (100 + 50) = 300.
    const int before = rbBEdgeNumber(body);
    ASSERT_EQ(run("[ " + t(0, 0) + t(100, 0) + t(100, 50) + t(0, 50) + "] #m{1} $polylnX $E2S2;"), 0) << code;
    double length = 0;
    for (int e = before + 1; e <= rbBEdgeNumber(body); ++e)
        length += edgeLength(body, e);
    EXPECT_EQ(rbBEdgeNumber(body) - before, 4);
    EXPECT_NEAR(length, 300, 1e-9);
    int v = 0;
    // The first vertex of the first new edge; v2 merely takes the other end, which is not used.
    rbEVertex(body, before + 1, &v, &v2);
    EXPECT_EQ(rbVEdgeNum(body, v), 2) << "closed: the first vertex joins the last edge";
}

// Picks tied to edges: tangents, feet of perpendiculars and points on curves.
TEST_F(PlaneCurveTest, LinesTouchOrMeetTheCurvesOfTheirPicks)
{
    ASSERT_EQ(run(t(0, 0) + "#r{10} #m{0} $circX1;"), 0) << code;
    const int circle = lastEdge();
    ASSERT_EQ(run(t(-50, -20) + t(50, -20) + "#m{0} $lineX1;"), 0) << code;
    const int line = lastEdge();

    ASSERT_EQ(run(t(30, 0) + t(0, 10, 'T', body, circle) + "#m{0} $lineX1;"), 0) << code;
    // The tangent from a point 30 from the centre of a circle of radius 10 has length √(900 -
    // 100), about 28.28.
    EXPECT_NEAR(edgeLength(body, lastEdge()), std::sqrt(30.0 * 30 - 100), 1e-6);

    // The foot lies straight below the first point, at (7, -20), and not at the pick itself. A
    // line to the pick (0, -20) would measure about 50.49 instead of 50.
    ASSERT_EQ(run(t(7, 30) + t(0, -20, 'P', body, line) + "#m{0} $lineX1;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 50, 1e-9) << "the foot of the perpendicular";

    // The pick lies off the circle and is drawn to (10, 0), so the line measures 30; from the pick
    // itself it would be 20.
    ASSERT_EQ(run(t(20, 0, 'A', body, circle) + t(40, 0) + "#m{0} $lineX1;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 30, 1e-9) << "a point on the circle nearest its pick";

    struct Case {
        std::string text;
        int number;
    };
    // In turn: a straight edge has no tangent from a point off it, the foot at x = 80 lies past
    // the edge's end at x = 50, and two equal picks give no line.
    const Case failures[] = {
        {t(0, 30) + t(0, -20, 'T', body, line) + "#m{0} $lineX1;", kit::kErrLineTangentToLine},
        {t(80, 30) + t(49, -20, 'P', body, line) + "#m{0} $lineX1;", kit::kErrLineFootOffEdge},
        {t(5, 5) + t(5, 5) + "#m{0} $lineX1;", kit::kErrDegenerate},
    };
    for (const Case& f : failures) {
        // run answers 2 for a refused command, and kitNumber() takes the reason out of the code
        // that run left.
        EXPECT_EQ(run(f.text), 2) << f.text;
        EXPECT_EQ(kitNumber(), f.number) << f.text;
    }
}

TEST_F(PlaneCurveTest, CirclesThroughAndTouchingTheirPicks)
{
    // A triangle of lines whose inner circle has radius 10 about (10, 10).
    ASSERT_EQ(run(t(0, 0) + t(40, 0) + "#m{0} $lineX1;"), 0);
    const int bottom = lastEdge();
    ASSERT_EQ(run(t(0, 0) + t(0, 30) + "#m{0} $lineX1;"), 0);
    const int side = lastEdge();
    ASSERT_EQ(run(t(40, 0) + t(0, 30) + "#m{0} $lineX1;"), 0);
    const int slope = lastEdge();

    // The legs 40 and 30 with the hypotenuse 50 give the inner radius (40 + 30 - 50) / 2 = 10.
    // Four circles touch three such lines when the lines are extended, so the picks sit at the
    // inner circle's own contact points, (16, 18) being the one on the slope.
    const auto inner =
        stackAfter(t(10, 0, 'T', body, bottom) + t(0, 10, 'T', body, side) + t(16, 18, 'T', body, slope) + "#m{0} $circX4");
    ASSERT_EQ(inner.size(), 2u) << code;
    EXPECT_NEAR(inner[1].geometry[0], 10, 1e-6);
    EXPECT_NEAR(inner[1].geometry[1], 10, 1e-6);
    EXPECT_NEAR(edgeLength(body, inner[0].element.entity), 2 * kPi * 10, 1e-6);
    ASSERT_EQ(run(";"), 0);

    // The centre (20, 50) is 50 above the line y = 0, which fixes the radius.
    ASSERT_EQ(run(t(20, 50) + t(20, 0, 'T', body, bottom) + "#m{0} $circX2;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 2 * kPi * 50, 1e-6) << "about the centre, touching the line";

    // The limiting case: points 20 apart need a radius of at least 10, and at exactly 10 the
    // centre is their midpoint (110, 0). The first failure below uses points 30 apart, which need
    // 15.
    ASSERT_EQ(run(t(100, 0) + t(120, 0) + "#r{10} #m{0} $circX3;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), 2 * kPi * 10, 1e-6);

    struct Case {
        std::string text;
        int number;
    };
    // After the radius that cannot span the points come three points on one line, through which no
    // circle passes, and a radius too small to count as one.
    const Case failures[] = {
        {t(100, 0) + t(130, 0) + "#r{10} #m{0} $circX3;", kit::kErrCircleRadiusSmall},
        {t(0, 0) + t(10, 0) + t(20, 0) + "#m{0} $circX4;", kit::kErrCircleNone},
        {t(0, 0) + "#r{0.0000001} #m{0} $circX1;", kit::kErrCircleRadiusSmall},
    };
    for (const Case& f : failures) {
        EXPECT_EQ(run(f.text), 2) << f.text;
        EXPECT_EQ(kitNumber(), f.number) << f.text;
    }
}

TEST_F(PlaneCurveTest, ArcsFromCentresEndsAndRadii)
{
    struct Case {
        std::string text;
        double length;
    };
    // In the $arcX2 case the third pick (0, -3) is not on the circle and gives just the direction
    // of the end: from (10, 0) counter-clockwise to straight down is 270 degrees, 15π at radius
    // 10. The $arcX4 case has a chord equal to the diameter, so it is a half circle.
    const Case cases[] = {
        {t(0, 0) + t(10, 0) + "#a{90} #m{0} #m{0} $arcX1;", kPi * 5},
        {t(0, 0) + t(10, 0) + "#a{90} #m{1} #m{0} $arcX1;", kPi * 5},
        {t(0, 0) + t(10, 0) + t(0, -3) + "#m{0} $arcX2;", kPi * 15},
        {t(0, 0) + "#r{10} #u{Coord[0,1,0]} #a{180} #m{0} #m{0} $arcX3;", kPi * 10},
        {t(0, 0) + t(10, 10) + t(20, 0) + "#m{0} $arcX5;", kPi * 10},
        {t(0, 0) + t(20, 0) + "#r{10} #m{0} #m{1} $arcX4;", kPi * 10},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.text), 0) << c.text << " " << code;
        EXPECT_NEAR(edgeLength(body, lastEdge()), c.length, 1e-6) << c.text;
    }
    // Clockwise from (10, 0) about the origin ends below it.
    run(t(0, 0) + t(10, 0) + "#a{90} #m{1} #m{0} $arcX1;");
    int v1 = 0, v2 = 0;
    rbEVertex(body, lastEdge(), &v1, &v2);
    // Both directions give the length 5π, so the end point has to be checked: (0, -10) clockwise,
    // where counter-clockwise would give (0, 10).
    EXPECT_NEAR(distance(modelPosition(body, v2), {0, -10, 0}), 0, 1e-9);

    struct Failure {
        std::string text;
        int number;
    };
    // The chord of 30 needs a radius of 15, equal ends have no chord, and the direction (0, 0, 1)
    // stands upright on the work plane and so leaves no start direction in it.
    const Failure failures[] = {
        {t(0, 0) + t(30, 0) + "#r{10} #m{0} #m{0} $arcX4;", kit::kErrArcRadiusSmall},
        {t(0, 0) + t(0, 0) + "#r{10} #m{0} #m{0} $arcX4;", kit::kErrArcDegenerate},
        {t(0, 0) + "#r{10} #u{Coord[0,0,1]} #a{90} #m{0} #m{0} $arcX3;", kit::kErrZeroPlaneVector},
    };
    for (const Failure& f : failures) {
        EXPECT_EQ(run(f.text), 2) << f.text;
        EXPECT_EQ(kitNumber(), f.number) << f.text;
    }
}

TEST_F(PlaneCurveTest, EllipsesByAxesAndByThreePoints)
{
    // Ramanujan's perimeter of the 20 x 10 ellipse.
    const double a = 20, b = 10, h = (a - b) * (a - b) / ((a + b) * (a + b));
    // With h = 100/900 this comes to about 96.88. The formula is itself an approximation, hence
    // the wider tolerance of 1e-3 below.
    const double perimeter = kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    ASSERT_EQ(run(t(0, 0) + "#u{Coord[0,1,0]} #r{10} #r{20} $ellipX2;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), perimeter, 1e-3);
    // The same half axes, given by the end of one axis and a point on the curve, so the perimeter
    // is the same.
    ASSERT_EQ(run(t(0, 0) + t(20, 0) + t(0, 10) + "#m{0} $ellipX1;"), 0) << code;
    EXPECT_NEAR(edgeLength(body, lastEdge()), perimeter, 1e-3);
    // The first axis ends 20 from the centre, and no ellipse with that axis reaches a point 25
    // along it.
    EXPECT_EQ(run(t(0, 0) + t(20, 0) + t(25, 1) + "#m{0} $ellipX1;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrEllipseNone);
}

TEST_F(PlaneCurveTest, PolylinesAndCurvesThroughPoints)
{
    ASSERT_EQ(run("[ " + t(0, 0) + t(10, 0) + t(10, 10) + "] #m{0} $polylnX;"), 0) << code;
    EXPECT_EQ(wireEdgeCounts(body), std::vector<int>{2});
    ASSERT_EQ(run("[ " + t(0, 0) + t(10, 5) + t(20, 0) + "] #m{0} $curveX1;"), 0) << code;
    // The curve passes through its middle point.
    dbCurve curve{};
    // The curve filled in here belongs to the test, which frees it after measuring the distance.
    rbECurve(body, lastEdge(), &curve);
    double near = 0;
    const double middle[3] = {10, 5, 0};
    EXPECT_NEAR(cvDistPoint(&curve, middle, &near), 0, 1e-7);
    cv_FreeCurve(&curve);

    // A repeated point, a single point, and a closed polyline of two points, which would run back
    // over itself.
    for (const std::string text : {"[ " + t(0, 0) + t(0, 0) + t(5, 0) + "] #m{0} $polylnX;",
                                   "[ " + t(0, 0) + "] #m{0} $curveX1;", "[ " + t(0, 0) + t(5, 0) + "] #m{1} $polylnX;"}) {
        EXPECT_EQ(run(text), 2) << text;
        EXPECT_EQ(kitNumber(), kit::kErrWireDegenerate) << text;
    }
}

TEST_F(PlaneCurveTest, TheSolversOfTheCommandsRubberBands)
{
    ASSERT_EQ(run(t(0, 0) + t(40, 0) + "#m{0} $lineX1;"), 0);
    const int bottom = lastEdge();
    ASSERT_EQ(run(t(0, 0) + t(0, 30) + "#m{0} $lineX1;"), 0);
    const int side = lastEdge();

    // The circle of radius 5 tangent to both lines near their picks.
    CircSolve rec{};
    rec.mode = 2;
    rec.radius = 5;
    rec.items[0].flag = 2;
    rbECurve(body, bottom, &rec.items[0].curve);
    rec.items[0].hint[0] = 6;
    rec.items[1].flag = 2;
    rbECurve(body, side, &rec.items[1].curve);
    rec.items[1].hint[1] = 6;
    // Extended, the two lines are touched by four circles of radius 5, one in each quadrant. The
    // hints on the positive sides select the one about (5, 5).
    ASSERT_EQ(fcGetCirc(&rec), 1);
    EXPECT_NEAR(rec.centre[0], 5, 1e-7);
    EXPECT_NEAR(rec.centre[1], 5, 1e-7);
    EXPECT_NEAR(rec.points[0][0], 5, 1e-7) << "where it touches the first line";
    EXPECT_NEAR(rec.points[1][1], 5, 1e-7);

    double foot[3];
    const double p[3] = {12, 9, 0};
    // Uses the first line again, so the curves in the record are freed after this call and not
    // straight after the circle.
    ASSERT_EQ(fcPVline(p, &rec.items[0].curve, foot), 1);
    EXPECT_NEAR(foot[0], 12, 1e-9);
    EXPECT_NEAR(foot[1], 0, 1e-9);
    cv_FreeCurve(&rec.items[0].curve);
    cv_FreeCurve(&rec.items[1].curve);

    // The lines a and b cross at (10, 10), beyond the points that define them, so the solver
    // treats them as endless. The line "same" is a moved up by 1.
    const double a[2][3] = {{0, 0, 0}, {1, 1, 0}}, b[2][3] = {{10, 0, 0}, {10, 1, 0}}, same[2][3] = {{0, 1, 0}, {1, 2, 0}};
    double crossing[3];
    ASSERT_EQ(fcLineLine(a, b, crossing), 1);
    EXPECT_NEAR(crossing[1], 10, 1e-9);
    EXPECT_EQ(fcLineLine(a, same, crossing), 0) << "parallel";

    double crossings[2][3];
    const double centre[3] = {0, 0, 0}, ref[3] = {-20, 0, 0}, axis[2][3] = {{-20, 0, 0}, {20, 0, 0}};
    // The return value counts the crossings. The line runs from x = -20 to 20 and ref is its
    // start, so -5 comes before 5.
    ASSERT_EQ(fcLineCirc(axis, centre, 5, ref, crossings), 2);
    EXPECT_NEAR(crossings[0][0], -5, 1e-9) << "in order along the line";
}

}  // namespace
