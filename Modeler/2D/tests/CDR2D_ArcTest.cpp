// Arcs and circles: their points, lengths, nearest points, divisions, offsets, turns, parameters, the two record
// bodies and the native form.
#include "2D/CDR2D_Arc.h"

#include "2D/CDR2D_DisplayList.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace entitytest;

namespace {

// Builds arcs and circles about known centres, changes or queries them, and compares the results
// with positions worked out by hand. TestArc passes centre, start and end to Set, which takes the
// radius from the start and makes a whole circle when start and end coincide. Most expectations
// rest on two shapes of radius 5, a circle and the quarter from angle 0 to 90 degrees. The last
// two tests write an arc through a Store's kernel, compare the bytes, and read them back into a
// fresh arc.
constexpr double kPi = std::numbers::pi;
// A point at 45 degrees on a circle of radius 5 is (5 / kRoot2, 5 / kRoot2), about (3.54, 3.54).
const double kRoot2 = std::sqrt(2.0);

// What Set takes of an arc.
struct ArcDef {
    // The start fixes the radius; the end needs to give just a direction from the centre.
    Geo2dPoint centre, start, end;
};

struct TestArc : CDR2D_Arc {
    TestArc(Geo2dPoint centre, Geo2dPoint start, Geo2dPoint end, CDR2D_Layer* pLayer = nullptr) : CDR2D_Arc(pLayer)
    {
        // The addresses are those of the constructor's own parameters, which end with this call,
        // so Set must not keep the pointers.
        Set(&centre, &start, &end, 0, 1);
    }
    explicit TestArc(const ArcDef& def) : TestArc(def.centre, def.start, def.end) {}
};

// Equal start and end mean a full turn, not an arc of no length.
const ArcDef kCircle5 {P(0, 0), P(5, 0), P(5, 0)};
// Runs counter-clockwise, so it covers 90 degrees and is 5 * pi / 2 = 2.5 pi long; exchanging the
// two ends would describe the other 270 degrees.
const ArcDef kQuarter5 {P(0, 0), P(5, 0), P(0, 5)};

TEST(CDR2D_Arc, CircleFeaturesLengthAndMiddle)
{
    TestArc circle(kCircle5);
    EXPECT_EQ(circle.IsArc(), 0);
    CDR2D_DisplayPointArray points;
    ASSERT_EQ(circle.GetFeaturePoints(&points), 1);
    ExpectXYs(points, {{0, 0}, {5, 0}, {0, 5}, {-5, 0}, {0, -5}}, "centre, start, then every quarter");
    EXPECT_NEAR(circle.GetLength(), 10 * kPi, 1e-12);
    Geo2dPoint middle;
    ASSERT_TRUE(circle.GetMidPoint(&middle));
    ExpectPoint(middle, -5, 0, "opposite the start");
}

TEST(CDR2D_Arc, SetPutsTheEndOnTheCircle)
{
    // The start is 5 from the centre and the end 9, so the end is pulled in to (0, 5) and the
    // radius stays 5.
    const TestArc arc(P(0, 0), P(5, 0), P(0, 9));
    EXPECT_EQ(arc.IsArc(), 1);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 5.0);
    ExpectPoint(EndOf(arc), 0, 5, "in the direction of the given end");
    EXPECT_NEAR(arc.GetLength(), 2.5 * kPi, 1e-12);
}

TEST(CDR2D_Arc, MiddleOfArcsBeyondHalfATurnComesFromTheComplement)
{
    Geo2dPoint middle;
    // Counter-clockwise from (5, 0) to (0, -5) is 270 degrees, so the middle is at 135 degrees.
    // Halving the chord's direction alone would give the point opposite, at -45 degrees.
    ASSERT_TRUE(TestArc(P(0, 0), P(5, 0), P(0, -5)).GetMidPoint(&middle));
    ExpectPoint(middle, -5 / kRoot2, 5 / kRoot2, "three quarters");
    ASSERT_TRUE(TestArc(kQuarter5).GetMidPoint(&middle));
    ExpectPoint(middle, 5 / kRoot2, 5 / kRoot2, "a quarter");
}

TEST(CDR2D_Arc, NearestPoint)
{
    const TestArc quarter(kQuarter5);
    // Outside the sweep the nearest point is an end, not the foot on the full circle: (10, -1) is
    // about 5.1 from the start and 11.7 from the end.
    const struct {
        const char* what;
        Geo2dPoint query;
        Geo2dPoint nearest;
    } cases[] = {
        {"within the sweep", P(10, 10), P(5 / kRoot2, 5 / kRoot2)},
        {"in the gap nearer the start", P(10, -1), P(5, 0)},
        {"in the gap nearer the end", P(-1, 10), P(0, 5)},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        const double distance = quarter.GetDistance(c.query.x, c.query.y, &x, &y);
        ExpectPoint(P(x, y), c.nearest.x, c.nearest.y, c.what);
        EXPECT_NEAR(distance, std::hypot(c.query.x - c.nearest.x, c.query.y - c.nearest.y), 1e-9) << c.what;
    }
    double x = 0, y = 0;
    // The query is about 14.14 from the centre, which leaves 9.14 to the arc.
    EXPECT_NEAR(quarter.GetDistance(10, 10, &x, &y), std::sqrt(200.0) - 5, 1e-12);
    EXPECT_NEAR(TestArc(kCircle5).GetDistance(0, -1, &x, &y), 4, 1e-12) << "a circle has no gap";
}

TEST(CDR2D_Arc, Divide)
{
    TestArc quarter(kQuarter5);
    // Divide shortens the arc in place. The fraction is measured along the sweep, so 0.5 cuts at
    // 45 degrees, and the second argument picks the part kept: 1 the one after the cut, 0 the one
    // before.
    ASSERT_EQ(quarter.Divide(0.5, 1), 1);
    ExpectPoint(StartOf(quarter), 5 / kRoot2, 5 / kRoot2, "the part after the cut");
    ExpectPoint(EndOf(quarter), 0, 5, "keeps its end");
    TestArc circle(kCircle5);
    ASSERT_EQ(circle.Divide(0.25, 0), 1);
    ExpectPoint(StartOf(circle), 5, 0, "a circle's start stays");
    ExpectPoint(EndOf(circle), 0, 5, "its end goes a quarter round");
}

TEST(CDR2D_Arc, Offset)
{
    // A side of +z leads towards the centre and -z away from it. Distance 5 would leave radius 0,
    // so it is answered with 0 and the arc is untouched. Distance 7 gives |5 - 7| = 2 with the
    // ends' directions exchanged.
    const struct {
        const char* what;
        double sideZ, distance;
        int answer;
        double radius;
        Geo2dPoint start, end;
    } cases[] = {
        {"onto the centre", 1, 5, 0, 5, P(5, 0), P(0, 5)},
        {"through the centre", 1, 7, 1, 2, P(0, 2), P(2, 0)},
        {"outwards", -1, 1, 1, 6, P(6, 0), P(0, 6)},
        {"inwards", 1, 1, 1, 4, P(4, 0), P(0, 4)},
    };
    for (const auto& c : cases) {
        // Offset changes the arc itself, so each case needs a new one.
        TestArc arc(kQuarter5);
        const Geo2dVector side {0, 0, c.sideZ};
        EXPECT_EQ(arc.Offset(&side, c.distance), c.answer) << c.what;
        EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-12) << c.what;
        ExpectPoint(StartOf(arc), c.start.x, c.start.y, c.what);
        ExpectPoint(EndOf(arc), c.end.x, c.end.y, c.what);
    }
}

TEST(CDR2D_Arc, TurningOverKeepsItCounterClockwise)
{
    TestArc arc(kQuarter5);
    const Geo2dPoint centre = P(0, 0);
    const Geo2dVector xAxis {1, 0, 0};
    // Half a turn about the x axis maps (x, y) to (x, -y): the start stays at (5, 0) and the end
    // goes to (0, -5), which reverses the direction of travel. Exchanging the ends restores it.
    ASSERT_EQ(arc.Rotate(&centre, &xAxis, kPi), 1);
    ExpectPoint(StartOf(arc), 0, -5, "the turned end starts it");
    ExpectPoint(EndOf(arc), 5, 0, "the turned start ends it");
    // Normal and ends have to change together. With the ends exchanged but the normal left at -z,
    // the sweep would be 270 degrees instead of 90, which the length below would show.
    EXPECT_DOUBLE_EQ(static_cast<dbCvArc*>(arc.GetCurve()->data)->normal[2], 1.0);
    EXPECT_NEAR(arc.GetLength(), 2.5 * kPi, 1e-9);
}

TEST(CDR2D_Arc, ParametersRunOverHalvesAndQuarters)
{
    // A circle counts one unit a quarter, so 225 degrees is 2.5. An open arc counts one unit a
    // half, so its end is 2 whatever its sweep.
    const struct {
        const char* what;
        ArcDef arc;
        Geo2dPoint point;
        int answer;
        double parameter;
    } cases[] = {
        {"circle start", kCircle5, P(5, 0), 1, 0.0},
        {"circle, end of its first quarter", kCircle5, P(0, 5), 1, 1.0},
        {"circle, halfway round its third quarter", kCircle5, P(-5 / kRoot2, -5 / kRoot2), 1, 2.5},
        {"arc end", kQuarter5, P(0, 5), 1, 2.0},
        {"off the arc", kQuarter5, P(0, -5), 0, 0.0},
    };
    for (const auto& c : cases) {
        double parameter = -1;
        EXPECT_EQ(TestArc(c.arc).GetParameter(&c.point, &parameter), c.answer) << c.what;
        // When the point is off the arc, the answer 0 is all that is checked, not what the
        // parameter then holds.
        if (c.answer) { EXPECT_NEAR(parameter, c.parameter, 1e-6) << c.what; }
    }
}

TEST(CDR2D_Arc, TangentAndSides)
{
    const TestArc quarter(kQuarter5);
    Geo2dVector tangent;
    const Geo2dPoint start = P(5, 0);
    ASSERT_EQ(quarter.GetTangent(&start, &tangent), 1);
    ExpectPoint(tangent, 0, 1, "counter-clockwise at the start");
    const Geo2dPoint off = P(1, 1);
    EXPECT_EQ(quarter.GetTangent(&off, &tangent), 0);
    EXPECT_EQ(TestArc(kCircle5).IsOnInnerSide(P(5, 0)), 0) << "on the circle is not inside";
    EXPECT_EQ(TestArc(kCircle5).IsOnInnerSide(P(4.9, 0)), 1);
}

TEST(CDR2D_Arc, Stretch)
{
    // What is picked decides the effect. On a circle, the radius becomes the distance from the
    // centre to the new point, 7. Off the circle, everything moves by the pull, here (1, 0). An
    // arc's end turns to the direction of (-3, 3) at the same radius. An arc's centre carries both
    // ends along by (1, 1). For the middle pick, (4, 3) is itself 5 from the centre and the arc
    // comes out as it was.
    const struct {
        const char* what;
        ArcDef arc;
        Geo2dPoint from, to;
        double radius;
        Geo2dPoint start, end;
    } cases[] = {
        {"a circle picked on it", kCircle5, P(0, 5), P(0, 7), 7, P(7, 0), P(7, 0)},
        {"a circle picked outside", kCircle5, P(0, 6), P(1, 6), 5, P(6, 0), P(6, 0)},
        {"an arc picked at its end", kQuarter5, P(0, 5), P(-3, 3), 5, P(5, 0), P(-5 / kRoot2, 5 / kRoot2)},
        {"an arc picked at its middle", kQuarter5, P(5 / kRoot2, 5 / kRoot2), P(4, 3), 5, P(5, 0), P(0, 5)},
        {"an arc picked at its centre", kQuarter5, P(0, 0), P(1, 1), 5, P(6, 1), P(1, 6)},
    };
    for (const auto& c : cases) {
        TestArc arc(c.arc);
        EXPECT_EQ(arc.Stretch(&c.from, &c.to), 1) << c.what;
        EXPECT_NEAR(arc.GetRadius(), c.radius, 1e-9) << c.what;
        ExpectPoint(StartOf(arc), c.start.x, c.start.y, c.what);
        ExpectPoint(EndOf(arc), c.end.x, c.end.y, c.what);
    }
}

TEST(CDR2D_Arc, RecordBodies)
{
    // Declared before the arcs that refer to its layers, and so destroyed after them.
    Store store;
    TestArc circle(P(0, 0), P(5, 0), P(5, 0), store.pLayer3);
    // A circle's body holds centre and radius but no start point.
    const Bytes circleBody = RecordBody(circle, &store.kernel);
    EXPECT_EQ(circleBody, Cat({Prefix(1, 3, 0x00FF00, 1, 0), CurveHeader(0), Doubles({0, 0, 5})}));
    EXPECT_EQ(Bytes(circleBody.begin() + 17, circleBody.begin() + 23), Header(514, 29)) << "sub-record 514 of 29 bytes";

    // From (1, 2) to (4, 6) is 3 across and 4 up, so the radius is exactly 5, and (1, 7) lies 5
    // straight above the centre. Whole numbers allow a comparison byte by byte.
    TestArc arc(P(1, 2), P(4, 6), P(1, 7), store.pLayer3);
    const Geo2dPoint end = P(1, 7);
    arc.SetEndPoint(&end, 0);   // exactly where the kit puts it within rounding
    const Bytes arcBody = RecordBody(arc, &store.kernel);
    EXPECT_EQ(arcBody, Cat({Prefix(1, 3, 0x00FF00, 1, 0), Doubles({1, 2, 5, 4, 6, 1, 7})}));

    CDR2D_Arc readCircle;
    // Circles have a record type and a reader of their own, because their body is laid out
    // differently from an arc's.
    ReadRecordWith(258, circleBody, [&](CArchive& ar) { readCircle.ReadCircleQdw(ar, &store.kernel); });
    EXPECT_EQ(readCircle.IsArc(), 0);
    EXPECT_DOUBLE_EQ(readCircle.GetRadius(), 5.0);
    Geo2dPoint start;
    ExpectPoint(*readCircle.GetStartPoint(&start), 5, 0, "a circle starts at angle 0");
    CDR2D_Arc readArc;
    ReadRecord(259, arcBody, readArc, &store.kernel);
    // Comparing pointers shows that the arc is attached to the store's own layer object.
    EXPECT_EQ(readArc.GetLayer(), store.pLayer3);
    EXPECT_NEAR(readArc.GetLength(), arc.GetLength(), 1e-12);
}

TEST(CDR2D_Arc, NativeForm)
{
    Store store;
    TestArc arc(P(1, 2), P(4, 6), P(1, 7), store.pGuide);
    const Geo2dPoint end = P(1, 7);
    arc.SetEndPoint(&end, 0);
    arc.SetCurveAttribute(3);
    const Bytes bytes = NativeForm(arc, &store.kernel);
    // The radius comes last here, after the three points, whereas the record body above puts it
    // right behind the centre.
    EXPECT_EQ(bytes, Cat({Le32(4), Le32(3), Doubles({1, 2, 4, 6, 1, 7, 5}), NativeBase(kGuide1, 1, 1)}));
    CDR2D_Arc read;
    // The first four bytes are the type code, which the reader expects to have been taken already.
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel);
    EXPECT_EQ(read.GetCurveAttribute(), 3);
    EXPECT_EQ(read.GetLayer(), store.pGuide) << "a guide layer of the store";
    EXPECT_NEAR(read.GetLength(), arc.GetLength(), 1e-12);
}

}  // namespace
