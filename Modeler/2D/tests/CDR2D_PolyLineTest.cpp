// Polylines: the record a free curve travels in, its conversion into lines or a spline, smoothing, and the
// start marks a file may carry.
#include "CDR2D_PolyLine.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"
#include "2D/Geo2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace entitytest;

namespace {

// Builds polyline records byte by byte, reads them into a CDR2D_PolyLine and checks what
// ToEntities makes of the result. A record of type 263 holds a prefix, a curve header, a mode
// byte, a start mark, an end mark and the points, in that order. The marks are nested records with
// prefixes of their own, which is why several tests check whose layer, pen width or colour wins. A
// free curve is written in this same form, so it comes back as a polyline and turns into a curve
// again only through ToEntities. Start marks take another path: reading puts their lines and
// circles straight into the kernel.
constexpr double kPi = std::numbers::pi;

// The empty mark sub-record the writer puts at both ends.
Bytes EmptyMark(const Bytes& prefix)
{
    // Type 0 stands for no mark, yet the four values are still present, so a reader has to consume
    // them to reach what follows.
    return Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})}));
}

// Takes a prefix separately from the polyline's so that a mark can differ from it in layer, pen
// width or colour. In the circle case below, the first two values are the centre and the fourth is
// the radius.
Bytes Mark(const Bytes& prefix, int type, std::initializer_list<double> values)
{
    return Record(266, Cat({prefix, B({type}), Doubles(values)}));
}

// The points are preceded by a 32-bit count, and each takes two doubles without a z value.
Bytes PointBytes(std::initializer_list<std::pair<double, double>> points)
{
    Bytes bytes = Le32(std::uint32_t(points.size()));
    for (const auto& [x, y] : points) bytes = Cat({bytes, Doubles({x, y})});
    return bytes;
}

// Returns entities that own themselves apart from the polyline, which ends with this function. The
// success check has to be EXPECT_TRUE, because the ASSERT macros return without a value and so
// work only in void functions.
std::vector<std::unique_ptr<CDR2D_Entity>> Convert(int mode, std::initializer_list<Geo2dPoint> points)
{
    CDR2D_PolyLine polyline;
    polyline.SetCurveMode(mode);
    for (const Geo2dPoint& point : points) polyline.GetPoints().Add(point);
    std::vector<std::unique_ptr<CDR2D_Entity>> entities;
    EXPECT_TRUE(polyline.ToEntities(entities));
    return entities;
}

TEST(CDR2D_PolyLine, FreeCurveTravelsAsASplineThroughItsPoints)
{
    Store store;
    CDR2D_Curve curve(store.pLayer3);
    // The curve's geometry is a plain line while its defining points zigzag. The record must show
    // the four points, which proves that they are written and not samples of the geometry.
    dbCvLine lineData {{0, 0, 0}, {3, 0, 0}};
    const dbCurve line = Geo2dCurveOver(dbCurveLine, &lineData);
    ASSERT_TRUE(curve.Set(&line, 2, 1));
    for (const Geo2dPoint& point : {P(0, 0), P(1, 1), P(2, -1), P(3, 0)}) curve.GetDefiningPoints().Add(point);

    // The second value is the layer number and the last one the curve attribute, which
    // GetCurveAttribute returns as 2 after reading.
    const Bytes prefix = Prefix(1, 3, 0x00FF00, 1, 2);
    const Bytes body = RecordBody(curve, &store.kernel);
    // The mode byte 2 marks a spline and is what makes the reader report kSpline.
    EXPECT_EQ(body, Cat({prefix, CurveHeader(0x00FF00), B({2}), EmptyMark(prefix), EmptyMark(prefix),
                         PointBytes({{0, 0}, {1, 1}, {2, -1}, {3, 0}})}));

    CDR2D_PolyLine read;
    ReadRecord(263, body, read, &store.kernel);
    EXPECT_EQ(read.GetCurveMode(), CDR2D_PolyLine::kSpline);
    EXPECT_EQ(read.GetLayer(), store.pLayer3);
    EXPECT_EQ(read.GetCurveAttribute(), 2);
    std::vector<std::unique_ptr<CDR2D_Entity>> entities;
    ASSERT_TRUE(read.ToEntities(entities));
    ASSERT_EQ(entities.size(), 1u);
    ASSERT_EQ(entities[0]->GetType(), DR2D_TYPE_CURVE);
    // The cast is valid only because the type was asserted just above.
    auto& spline = static_cast<CDR2D_Curve&>(*entities[0]);
    EXPECT_EQ(spline.GetLayer(), store.pLayer3);
    ASSERT_EQ(spline.GetDefiningPoints().GetSize(), 4);
    for (const Geo2dPoint& point : spline.GetDefiningPoints()) {
        // Starting the distance at 1 makes a call that leaves it unset fail the check below.
        double t = 0, distance = 1;
        ASSERT_TRUE(Geo2dCurveDistance(spline.GetCurve(), &point, &t, &distance));
        EXPECT_NEAR(distance, 0, 1e-6);
    }
}

TEST(CDR2D_PolyLine, Conversion)
{
    // Type 2 is a line and type 8 a curve. In mode 0, n points give n - 1 lines, so four points
    // give three and one point gives none, which still counts as success. Modes 1 and 2 give a
    // single curve.
    const struct {
        const char* what;
        int mode;
        std::vector<Geo2dPoint> points;
        std::vector<int> types;
    } cases[] = {
        {"four straight points", 0, {P(0, 0), P(1, 0), P(1, 1), P(0, 1)}, {2, 2, 2}},
        {"one point", 0, {P(0, 0)}, {}},
        {"two straight points", 0, {P(0, 0), P(1, 0)}, {2}},
        {"two points to smooth", 1, {P(0, 0), P(1, 0)}, {8}},
        {"a spline", 2, {P(0, 0), P(1, 1), P(2, 0)}, {8}},
    };
    for (const auto& c : cases) {
        CDR2D_PolyLine polyline;
        polyline.SetCurveMode(c.mode);
        for (const Geo2dPoint& point : c.points) polyline.GetPoints().Add(point);
        std::vector<std::unique_ptr<CDR2D_Entity>> entities;
        ASSERT_TRUE(polyline.ToEntities(entities)) << c.what;
        std::vector<int> types;
        for (const auto& entity : entities) types.push_back(entity->GetType());
        EXPECT_EQ(types, c.types) << c.what;
    }
    // The last of the three lines ends at (0, 1), so the outline is not closed back to its first
    // point.
    const auto lines = Convert(0, {P(0, 0), P(1, 0), P(1, 1), P(0, 1)});
    Geo2dPoint start, end;
    lines[2]->GetStartPoint(&start);
    lines[2]->GetEndPoint(&end);
    ExpectPoint(start, 1, 1, "the third line joins the third and fourth points");
    ExpectPoint(end, 0, 1, "the third line joins the third and fourth points");
    const auto smoothed = Convert(1, {P(0, 0), P(1, 0)});
    EXPECT_EQ(static_cast<const CDR2D_Curve&>(*smoothed[0]).GetDefiningPoints().GetSize(), 2)
        << "two points are not smoothed";
}

TEST(CDR2D_PolyLine, SmoothingSamplesTheQuadraticSpansOnce)
{
    CDR2D_PolyLine polyline;
    for (double x : {0.0, 1.0, 2.0, 3.0, 4.0}) polyline.GetPoints().Add(P(x, 0));
    polyline.Smooth();
    std::vector<double> xs;
    for (const Geo2dPoint& point : polyline.GetPoints()) {
        EXPECT_EQ(point.y, 0.0);
        xs.push_back(point.x);
    }
    // The ends 0 and 4 are kept. Between them run three quadratic spans from midpoint to midpoint,
    // 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3.5, each sampled at its thirds. The midpoint shared by
    // two spans appears once, so there are 1 + 3 * 3 + 2 = 12 points.
    const std::vector<double> expected = {0, 0.5, 5.0 / 6, 7.0 / 6, 1.5, 11.0 / 6, 13.0 / 6, 2.5, 17.0 / 6, 19.0 / 6,
                                          3.5, 4};
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-12) << i;
}

TEST(CDR2D_PolyLine, StartMarksBecomeEntitiesOfTheDrawing)
{
    const double r2 = std::sqrt(2.0);
    // An arrow of size 10 has its tip at the mark's position and barbs 15 degrees to either side,
    // ending at about (9.66, 2.59) and (9.66, -2.59). Type 4 adds a line joining the barbs and
    // type 3 does not. The cross has two strokes of length 10 at 45 degrees, so each end is 5 /
    // r2, about 3.54, from the centre along both axes.
    const struct {
        const char* what;
        int type;
        std::initializer_list<double> values;
        std::vector<std::pair<Geo2dPoint, Geo2dPoint>> lines;
        int circles;
    } cases[] = {
        {"arrow", 4, {0, 0, 0, 10},
         {{P(0, 0), P(10 * std::cos(kPi / 12), 10 * std::sin(kPi / 12))},
          {P(0, 0), P(10 * std::cos(kPi / 12), -10 * std::sin(kPi / 12))},
          {P(10 * std::cos(kPi / 12), 10 * std::sin(kPi / 12)), P(10 * std::cos(kPi / 12), -10 * std::sin(kPi / 12))}},
         0},
        {"open arrow", 3, {0, 0, 0, 10},
         {{P(0, 0), P(10 * std::cos(kPi / 12), 10 * std::sin(kPi / 12))},
          {P(0, 0), P(10 * std::cos(kPi / 12), -10 * std::sin(kPi / 12))}},
         0},
        {"turned cross", 9, {0, 0, 0, 10}, {{P(5 / r2, 5 / r2), P(-5 / r2, -5 / r2)}, {P(-5 / r2, 5 / r2), P(5 / r2, -5 / r2)}}, 0},
        {"circle", 1, {2, 3, 0, 4}, {}, 1},
        {"unknown mark", 7, {1, 2, 3, 4}, {}, 0},
    };
    for (const auto& c : cases) {
        // A fresh store for each case keeps the entities of earlier marks out of the count.
        Store store;
        const Bytes prefix = Prefix(1, 3, 0, 2, 0);
        // The mark has layer 0 and pen width 3 where the polyline has layer 3 and width 2, so a
        // mix-up between the two prefixes shows.
        const Bytes body = Cat({prefix, CurveHeader(0), B({0}), Mark(Prefix(1, 0, 0, 3, 0), c.type, c.values),
                                EmptyMark(prefix), PointBytes({{0, 0}, {1, 0}})});
        CDR2D_PolyLine polyline;
        ReadRecord(263, body, polyline, &store.kernel);
        EXPECT_EQ(polyline.GetLayer(), store.pLayer3) << c.what << ": the polyline keeps its own layer";
        // Finding both points proves that the reader consumed the whole mark, including one of a
        // type it does not draw.
        EXPECT_EQ(polyline.GetPoints().GetSize(), 2) << c.what;
        std::size_t line = 0;
        int circles = 0;
        // Lines are matched in the order in which they entered the kernel, while circles are only
        // counted and checked against the one circle case.
        for (const CDR2D_Entity* pEntity : store.kernel.GetEntities()) {
            EXPECT_EQ(pEntity->GetLayer(), store.pLayer0) << c.what << ": the mark's layer";
            EXPECT_EQ(pEntity->GetPenWidth(), 3) << c.what << ": the mark's pen width";
            if (pEntity->GetType() == DR2D_TYPE_ARC) {
                ++circles;
                const auto* pArc = static_cast<const CDR2D_Arc*>(pEntity);
                Geo2dPoint centre;
                ExpectPoint(*pArc->GetCenter(&centre), 2, 3, c.what);
                EXPECT_DOUBLE_EQ(pArc->GetRadius(), 4.0) << c.what;
                EXPECT_EQ(pArc->IsArc(), 0) << c.what;
                continue;
            }
            // Guards the index into the expected lines if more are made than expected; too few are
            // caught after the loop.
            ASSERT_LT(line, c.lines.size()) << c.what;
            Geo2dPoint start, end;
            pEntity->GetStartPoint(&start);
            pEntity->GetEndPoint(&end);
            ExpectPoint(start, c.lines[line].first.x, c.lines[line].first.y, c.what);
            ExpectPoint(end, c.lines[line].second.x, c.lines[line].second.y, c.what);
            ++line;
        }
        EXPECT_EQ(line, c.lines.size()) << c.what;
        EXPECT_EQ(circles, c.circles) << c.what;
    }
}

TEST(CDR2D_PolyLine, EndMarksMakeNothing)
{
    Store store;
    // Type 4 with these values makes three lines as a start mark, so an empty kernel shows that
    // the position alone decides.
    const Bytes body = Cat({Prefix(1, 3, 0, 1, 0), CurveHeader(0), B({0}), EmptyMark(Prefix(1, 3, 0, 1, 0)),
                            Mark(Prefix(9, 0, 0, 1, 0), 4, {0, 0, 0, 10}), PointBytes({{0, 0}, {1, 0}})});
    CDR2D_PolyLine polyline;
    ReadRecord(263, body, polyline, &store.kernel);
    EXPECT_TRUE(store.kernel.GetEntities().empty());
    // Reading the end mark replaces the polyline's colour 1 by the mark's 9, but the mark's layer
    // 0 does not replace layer 3.
    EXPECT_EQ(polyline.GetColor(), 9) << "the end mark's colour stays";
    EXPECT_EQ(polyline.GetLayer(), store.pLayer3);
}

}  // namespace
