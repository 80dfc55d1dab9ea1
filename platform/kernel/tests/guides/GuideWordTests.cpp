// Guide words: guide lines, circles, curves and points of the work plane, projections onto it, lines limited by
// others and deletion of the plane's guides.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "KitCurves.h"
#include "KitError.h"
#include "WordTextFixture.h"

namespace {

// Runs guide commands as text and reads back the seams and points they add to a body, checking
// positions, directions, radii, lengths and error numbers. Points are given in work plane
// coordinates and results are read from the body's curve records, which have to be freed after
// use. The first tests use single lines, one of them on a turned plane. The later fixture makes a
// body on a frame for each test and adds helpers that write command text and measure seams. Seams
// are named by number, so tests keep the number of a seam they need after making further ones.
class GuideWordTest : public WordTextTest {};

TEST_F(GuideWordTest, AGuideLineRunsThroughTwoPointsOfTheWorkPlane)
{
    // The work plane lies at height 5 with its x axis along the model's y axis.
    const int body = bodyOnFrame("#h{Plane[[0,0,5],[0,0,1],[0,1,0]]}");
    // With the plane's x axis along the model's y axis, the plane point (10,0) lies at (0,10,5) in
    // the model.
    ASSERT_EQ(run("#t{XY[[0,0]]} #t{XY[[10,0]]} #m{0} $axlnX1;"), 0) << code;
    ASSERT_EQ(rbBSeamNumber(body), 1);
    EXPECT_EQ(rbSAccess(body, 1), 1);
    EXPECT_EQ(rbSHidden(body, 1), 0);
    EXPECT_EQ(rbSIs2D(body, 1), 1);

    // Mode 1 reads the curve in model coordinates; the previous mode is put back at the end.
    const int mode = rbSetMcMode(1);
    dbCurve c{};
    ASSERT_EQ(rbSCurve(body, 1, &c), 1);
    EXPECT_EQ(c.kind, 16);
    // Bound 0 means the line is not limited, although its record still holds the two points that
    // define it.
    EXPECT_EQ(c.bound, 0);
    const auto* line = static_cast<const dbCvLine*>(c.data);
    EXPECT_EQ(std::vector<double>(line->start, line->start + 3), (std::vector<double>{0, 0, 5}));
    EXPECT_EQ(std::vector<double>(line->end, line->end + 3), (std::vector<double>{0, 10, 5}));
    cv_FreeCurve(&c);
    rbSetMcMode(mode);
}

TEST_F(GuideWordTest, TwoEqualPointsMakeNoLine)
{
    const int body = bodyOnFrame();
    EXPECT_NE(run("#t{XY[[3,4]]} #t{XY[[3,4]]} #m{0} $axlnX1;"), 0);
    // The failed command must not leave a seam behind.
    EXPECT_EQ(rbBSeamNumber(body), 0);
    run(";!");
}

}  // namespace

namespace {

constexpr double kPi = 3.14159265358979323846;

class PlaneGuideTest : public WordTextTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the body whose number the text helpers write into
        // seam names.
        WordTextTest::SetUp();
        body = bodyOnFrame();
    }
    int body = 0;

    // Takes the 12 bits above the lowest 10 of code, so it is meaningful only after a run that
    // failed.
    int kitNumber() const { return (code >> 10) & 0xFFF; }
    // Seams are numbered from 1 in the order they are made, so the count is also the number of the
    // newest one.
    int lastSeam() const { return rbBSeamNumber(body); }
    static std::string t(double x, double y) { return "#t{XY[[" + num(x) + "," + num(y) + "]]} "; }
    // Gives a point together with a seam it relates to: onSeam(0, 7, 'T', 3) on body 1 yields
    // "#t{XY[[0,7],T,SID[1,3]]} ". The relation is appended as a letter because the text to its
    // left is already a string.
    std::string onSeam(double x, double y, char relation, int seam) const
    {
        return "#t{XY[[" + num(x) + "," + num(y) + "]," + relation + ",SID[" + std::to_string(body) + "," +
               std::to_string(seam) + "]]} ";
    }
    std::string seamId(int seam) const
    {
        return "#G{SID[" + std::to_string(body) + "," + std::to_string(seam) + "]} ";
    }
    // Writes 7 as "7" where std::to_string would give "7.000000", and keeps nine significant
    // digits.
    static std::string num(double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", v);
        return text;
    }

    // The seam's curve record; the caller frees it.
    dbCurve seamCurve(int seam) const
    {
        dbCurve c{};
        rbSCurve(body, seam, &c);
        return c;
    }
    // A line seam's direction and a circle seam's radius.
    std::array<double, 3> lineDirection(int seam) const
    {
        // The seam must be a line, as the record is cast without looking at its kind. The
        // direction is copied into d and scaled to length 1 before the record is freed.
        dbCurve c = seamCurve(seam);
        const auto* line = static_cast<const dbCvLine*>(c.data);
        std::array<double, 3> d{};
        for (int i = 0; i < 3; ++i)
            d[i] = line->end[i] - line->start[i];
        const double n = std::hypot(d[0], d[1], d[2]);
        for (double& x : d)
            x /= n;
        cv_FreeCurve(&c);
        return d;
    }
    double circleRadius(int seam) const
    {
        dbCurve c = seamCurve(seam);
        // A seam that is not an arc gives -1, which matches no expected radius, so the test fails
        // instead of misreading the record.
        const double r = c.kind == dbCurveArc ? static_cast<const dbCvArc*>(c.data)->radius : -1;
        EXPECT_EQ(c.bound, 0) << "a full circle";
        cv_FreeCurve(&c);
        return r;
    }
    int seamBound(int seam) const
    {
        dbCurve c = seamCurve(seam);
        const int bound = c.bound;
        cv_FreeCurve(&c);
        return bound;
    }
    double seamLength(int seam) const
    {
        dbCurve c = seamCurve(seam);
        double length = 0;
        // Parameters 0 to 1 span the whole limited curve, so this is useful for a seam that has
        // ends.
        cvCurveLen(&c, 0, 1, &length);
        cv_FreeCurve(&c);
        return length;
    }
};

TEST_F(PlaneGuideTest, GuideLinesByAngleAxisAndParallel)
{
    // A line at 30 degrees to the x axis has a y component of sin 30 = 0.5; with the first #m at 1
    // the angle turns the other way and gives -0.5.
    ASSERT_EQ(run(t(0, 0) + "#u{Coord[1,0,0]} #a{30} #m{0} #m{0} $axlnX2;"), 0) << code;
    EXPECT_NEAR(lineDirection(lastSeam())[1], 0.5, 1e-12);
    ASSERT_EQ(run(t(0, 0) + "#u{Coord[1,0,0]} #a{30} #m{1} #m{0} $axlnX2;"), 0);
    EXPECT_NEAR(lineDirection(lastSeam())[1], -0.5, 1e-12);
    ASSERT_EQ(run(t(0, 7) + "#m{0} $axlnX3;"), 0);
    // Kept because the next line made changes what lastSeam() returns.
    const int horizontal = lastSeam();
    EXPECT_NEAR(lineDirection(horizontal)[0], 1, 1e-12);
    ASSERT_EQ(run(t(3, 0) + "#m{0} $axlnX4;"), 0);
    EXPECT_NEAR(lineDirection(lastSeam())[1], 1, 1e-12);

    ASSERT_EQ(run(onSeam(0, 7, 'T', horizontal) + "#l{5} " + t(0, -10) + "#m{0} $axlnX5;"), 0) << code;
    double p[3];
    dbCurve c = seamCurve(lastSeam());
    cvStartPoint(&c, p);
    cv_FreeCurve(&c);
    // Any point of the line will do, since it is horizontal. On the other side of the line at 7 it
    // would lie at 12.
    EXPECT_NEAR(p[1], 2, 1e-12) << "five below the line at 7, towards the side point";
    EXPECT_EQ(rbSIs2D(body, lastSeam()), 1);

    ASSERT_EQ(run(t(0, 0) + "#r{4} #m{0} $axcrcX1;"), 0);
    // The seam named here is the circle just made, and a parallel needs a straight line.
    EXPECT_EQ(run(onSeam(4, 0, 'T', lastSeam()) + "#l{5} " + t(0, -10) + "#m{0} $axlnX5;"), 2);
    EXPECT_EQ(kitNumber(), kErrGuideParallel);
}

TEST_F(PlaneGuideTest, GuideCirclesCurvesAndPoints)
{
    struct Case {
        std::string text;
        double radius;
    };
    // Made before the table, whose third case needs this line's number: a circle about the origin
    // touching y = -10 has radius 10.
    ASSERT_EQ(run(t(0, -10) + t(1, -10) + "#m{0} $axlnX1;"), 0);
    const int below = lastSeam();
    // In the fourth case the points are 10 apart, so 5 is the smallest radius that reaches both.
    // In the last, (10,0) is 10 away from all three points.
    const Case cases[] = {
        {t(0, 0) + "#r{7} #m{0} $axcrcX1;", 7},
        {t(0, 0) + t(3, 4) + "#m{0} $axcrcX2;", 5},
        {t(0, 0) + onSeam(0, -10, 'T', below) + "#m{0} $axcrcX2;", 10},
        {t(0, 0) + t(10, 0) + "#r{5} #m{0} $axcrcX3;", 5},
        {t(0, 0) + t(20, 0) + t(10, 10) + "#m{0} $axcrcX4;", 10},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.text), 0) << c.text << " " << code;
        EXPECT_NEAR(circleRadius(lastSeam()), c.radius, 1e-7) << c.text;
    }
    // Points 50 apart need a radius of at least 25.
    EXPECT_EQ(run(t(0, 0) + t(50, 0) + "#r{5} #m{0} $axcrcX3;"), 2);
    EXPECT_EQ(kitNumber(), kErrGuideRadiusSmall);

    ASSERT_EQ(run("[ " + t(0, 0) + t(10, 5) + t(20, 0) + "] $axcvX1;"), 0) << code;
    // A curve through points ends at its first and last point, so unlike the circles it is
    // limited.
    EXPECT_EQ(seamBound(lastSeam()), 1);
    EXPECT_EQ(run("[ " + t(0, 0) + "] $axcvX1;"), 2);
    EXPECT_EQ(kitNumber(), kErrGuideOnePoint);
    EXPECT_EQ(run("[ " + t(0, 0) + t(0, 0) + "] $axcvX1;"), 2);
    EXPECT_EQ(kitNumber(), kErrGuidePointsCoincide);

    // $axpntX places a point by plane coordinates and marks it as 2D, while $axpnt takes model
    // coordinates and leaves it unmarked.
    ASSERT_EQ(run(t(3, 4) + "$axpntX;"), 0);
    ASSERT_EQ(run("#c{Coord[1,2,3]} $axpnt;"), 0);
    double p[3];
    rbPPosition(body, 1, p);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{3, 4, 0}));
    rbPPosition(body, 2, p);
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(rbPIs2D(body, 1), 1);
    EXPECT_EQ(rbPIs2D(body, 2), 0);
}

TEST_F(PlaneGuideTest, EdgesAndVerticesProjectOntoThePlane)
{
    ASSERT_EQ(run("[ #c{Coord[0,0,0]} #c{Coord[10,0,10]} ] #m{0} $polyln;"), 0);
    ASSERT_EQ(run("#E{EID[" + std::to_string(body) + ",1]} $axprjX1;"), 0) << code;
    // The edge itself is about 14.14 long; dropping its rise of 10 leaves 10 along the x axis.
    EXPECT_NEAR(seamLength(lastSeam()), 10, 1e-9);
    EXPECT_EQ(rbSIs2D(body, lastSeam()), 1);
    int v1 = 0, v2 = 0;
    rbEVertex(body, 1, &v1, &v2);
    ASSERT_EQ(run("#V{VID[" + std::to_string(body) + "," + std::to_string(v2) + "]} $axprjX2;"), 0) << code;
    double p[3];
    rbPPosition(body, rbBPointNumber(body), p);
    // The second vertex, at (10,0,10), falls straight down onto the plane.
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{10, 0, 0}));
}

// A guide line limited at the pick: it runs between the crossings nearest the pick on either side.
TEST_F(PlaneGuideTest, AGuideLineRunsBetweenItsNearestCrossings)
{
    ASSERT_EQ(run(t(0, 0) + "#m{0} $axlnX3;"), 0);
    const int line = lastSeam();
    for (double x : {-10.0, 20.0, 50.0})
        ASSERT_EQ(run(t(x, 0) + "#m{0} $axlnX4;"), 0);
    // $limaxX stands in place of two named limits. From the pick at x = 5 the nearest crossings
    // are -10 and 20, giving a length of 30; the one at 50 is passed over.
    ASSERT_EQ(run(onSeam(5, 0, 'A', line) + "$limaxX #m{0} $chgaxX;"), 0) << code;
    EXPECT_EQ(seamBound(line), 1);
    EXPECT_NEAR(seamLength(line), 30, 1e-9);

    // A circle between two chosen lines: the arc over the top between x = 5 and x = -5.
    ASSERT_EQ(run(t(0, 0) + "#r{10} #m{0} $axcrcX1;"), 0);
    const int circle = lastSeam();
    ASSERT_EQ(run(t(5, 0) + "#m{0} $axlnX4;"), 0);
    ASSERT_EQ(run(t(-5, 0) + "#m{0} $axlnX4;"), 0);
    // The lines x = 5 and x = -5 cut the circle of radius 10 at 60 and 120 degrees, among other
    // places. The pick at (0,10) selects the 60 degree arc between them, 10 * pi / 3 long.
    ASSERT_EQ(run(onSeam(0, 10, 'A', circle) + seamId(lastSeam() - 1) + seamId(lastSeam()) + "#m{0} $chgaxX;"), 0)
        << code;
    EXPECT_NEAR(seamLength(circle), 10 * kPi / 3, 1e-6);
    // Seam 4 is the vertical at x = 50; naming it for both limits is refused with status 3, not 2.
    EXPECT_EQ(run(onSeam(0, 0, 'A', line) + seamId(4) + seamId(4) + "#m{0} $chgaxX;"), 3);
    ASSERT_EQ(run(t(0, 40) + "#m{0} $axlnX3;"), 0);
    EXPECT_EQ(run(onSeam(0, 40, 'A', lastSeam()) + "$limaxX #m{0} $chgaxX;"), 0) << "crossed by the verticals";
    ASSERT_EQ(run(t(0, 99) + t(1, 100) + "#m{0} $axlnX1;"), 0);
    // The line y = x + 99 would reach y = 0 at x = -99, beyond the limited line's end at -10, and
    // passes about 70 from the circle's centre.
    EXPECT_EQ(run(onSeam(0, 99, 'A', lastSeam()) + seamId(line) + seamId(circle) + "#m{0} $chgaxX;"), 2);
    EXPECT_EQ(kitNumber(), kErrGuideNotCrossed);
}

TEST_F(PlaneGuideTest, GuidesOfThePlaneAreDeletedOrKept)
{
    for (double y : {0.0, 5.0, 10.0})
        ASSERT_EQ(run(t(0, y) + "#m{0} $axlnX3;"), 0);
    ASSERT_EQ(run(t(1, 1) + "$axpntX;"), 0);
    ASSERT_EQ(run("#c{Coord[0,0,9]} $axpnt;"), 0);
    // With #m{1} the listed seams are the ones kept and the rest of the plane's lines go; with
    // #m{0} further down the listed ones are deleted. Status 1 means the element still exists.
    ASSERT_EQ(run("[ " + seamId(2) + "] #m{1} $delaxX1;"), 0) << code;
    EXPECT_EQ((std::vector<int>{rbSStatus(body, 1), rbSStatus(body, 2), rbSStatus(body, 3)}),
              (std::vector<int>{0, 1, 0}));
    // An empty list to keep deletes all the points of the plane, but not the one at height 9.
    ASSERT_EQ(run("[ ] #m{1} $delaxX2;"), 0) << code;
    EXPECT_EQ(rbPStatus(body, 1), 0);
    EXPECT_EQ(rbPStatus(body, 2), 1) << "a point off the plane stays";
    ASSERT_EQ(run("[ " + seamId(2) + "] #m{0} $delaxX1;"), 0);
    EXPECT_EQ(rbSStatus(body, 2), 0);

    ASSERT_EQ(run("#B{BID[" + std::to_string(body) + "]} $B2A #m{0} $delax1;"), 0) << "no auxiliary elements";
}

}  // namespace
