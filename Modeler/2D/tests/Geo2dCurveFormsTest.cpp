// Curves compared, normalised, projected and made through points.
#include "2D/Geo2d.h"

#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace entitytest;

namespace {

// The curves from Geo2dCurveOver are built on the address of a local struct and never passed to
// Geo2dFreeCurve. Curves filled by Geo2dAllocCurveN, Geo2dCopyCurve or cvConvert in the next test
// are freed.
TEST(Geo2dCurveForms, SameCurves)
{
    dbCvLine ab {{0, 0, 0}, {10, 0, 0}};
    dbCvLine ba {{10, 0, 0}, {0, 0, 0}};
    // Shares its start with ab and differs only in y at the end, so a comparison that looked at
    // starts or at x alone would wrongly pass.
    dbCvLine other {{0, 0, 0}, {10, 1, 0}};
    dbCvArc arc {5, {0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {0, 5, 0}};
    const dbCurve lineAb = Geo2dCurveOver(dbCurveLine, &ab);
    const dbCurve lineBa = Geo2dCurveOver(dbCurveLine, &ba);
    const dbCurve lineOther = Geo2dCurveOver(dbCurveLine, &other);
    const dbCurve quarter = Geo2dCurveOver(dbCurveArc, &arc);
    const struct {
        const char* what;
        const dbCurve* a;
        const dbCurve* b;
        int same;
    } cases[] = {
        {"itself", &lineAb, &lineAb, 1},
        {"a line run the other way", &lineAb, &lineBa, 1},
        {"another line", &lineAb, &lineOther, 0},
        {"an arc and a line", &quarter, &lineAb, 0},
        {"an arc and itself", &quarter, &quarter, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Geo2dSameCurve(c.a, c.b), c.same) << c.what;
}

TEST(Geo2dCurveForms, NormalisedToLinesAndCounterClockwiseArcs)
{
    // A straight Bézier segment becomes a line.
    dbCurve straight;
    Geo2dInitCurve(&straight);
    // Degree 2 means three control points, which is why the loop below fills rows 0 to 2.
    ASSERT_TRUE(Geo2dAllocCurveN(&straight, dbCurveBezier, 2));
    auto* bezier = static_cast<dbCvBezier*>(straight.data);
    const double points[3][3] = {{0, 0, 0}, {5, 5, 0}, {10, 10, 0}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) bezier->points[i][k] = points[i][k];
    // Normalising works in place and may change the kind, so the bezier pointer must not be used
    // after this call.
    ASSERT_EQ(Geo2dNormaliseCurve(&straight), 1);
    EXPECT_EQ(straight.kind, dbCurveLine);
    Geo2dFreeCurve(&straight);

    // A quarter circle turning clockwise about +z becomes an arc turning counter-clockwise.
    dbCvArc clockwise {5, {0, 0, 0}, {0, 0, -1}, {0, 5, 0}, {5, 0, 0}};
    dbCurve copy;
    Geo2dInitCurve(&copy);
    const dbCurve source = Geo2dCurveOver(dbCurveArc, &clockwise);
    // cvConvert takes its source through a non-const pointer, so it gets a copy that can be freed,
    // while the curve over the local arc stays as it is.
    ASSERT_TRUE(Geo2dCopyCurve(&source, &copy));
    dbCurve rational;
    Geo2dInitCurve(&rational);
    // The kind is set before cvConvert to name the form wanted.
    rational.kind = dbCurveRationalBezier;
    ASSERT_EQ(cvConvert(&copy, &rational), 1);
    Geo2dFreeCurve(&copy);
    ASSERT_EQ(Geo2dNormaliseCurve(&rational), 1);
    // An ASSERT, because the cast below reads the data as an arc and would misread another kind.
    ASSERT_EQ(rational.kind, dbCurveArc);
    const auto* arc = static_cast<const dbCvArc*>(rational.data);
    EXPECT_NEAR(arc->normal[2], 1.0, 1e-9);
    // Turning the normal over has to swap the ends as well. Counter-clockwise from (0, 5) to (5,
    // 0) would cover the other 270 degrees of the circle.
    ExpectPoint(Geo2dFromArray(arc->start), 5, 0, "the start of the turned arc");
    ExpectPoint(Geo2dFromArray(arc->end), 0, 5, "its end");
    Geo2dFreeCurve(&rational);
}

TEST(Geo2dCurveForms, ProjectedOntoAPlane)
{
    dbCvLine slanted {{0, 0, 5}, {10, 0, 15}};
    const dbCurve line = Geo2dCurveOver(dbCurveLine, &slanted);
    // Three triples: the origin, the normal +z and the direction +x. Projecting along z drops the
    // heights 5 and 15 and leaves x running from 0 to 10.
    const double xy[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    dbCurve projected;
    ASSERT_EQ(Geo2dProjectCurveToPlane(&line, xy, &projected), 1);
    ASSERT_EQ(projected.kind, dbCurveLine);
    const auto* flat = static_cast<const dbCvLine*>(projected.data);
    EXPECT_NEAR(flat->start[2], 0.0, 1e-9);
    EXPECT_NEAR(flat->end[0], 10.0, 1e-9);
    Geo2dFreeCurve(&projected);

    // Starts empty with a null array. The call fills it, and Geo2dFreeCurveSeq releases it.
    CurveSeq pieces {0, nullptr};
    EXPECT_EQ(Geo2dProjectCurveSegments(&line, xy, &pieces), 1);
    ASSERT_EQ(pieces.count, 1);
    EXPECT_EQ(pieces.curves[0].kind, dbCurveLine);
    Geo2dFreeCurveSeq(&pieces);
}

TEST(Geo2dCurveForms, CircleThroughThreePoints)
{
    const struct {
        const char* what;
        double points[3][3];
        int made;
        // 1 for points met counter-clockwise, 2 for clockwise. The first two rows hold the same
        // three points in opposite order, so only the sense may differ.
        int sense;
    } cases[] = {
        {"counter-clockwise", {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}}, 1, 1},
        {"clockwise", {{-5, 0, 0}, {0, 5, 0}, {5, 0, 0}}, 1, 2},
        {"in a row", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        // The table is const and the function takes a plain array, so the nine numbers are copied
        // out first.
        double points[3][3];
        std::copy(&c.points[0][0], &c.points[0][0] + 9, &points[0][0]);
        // Starts away from the expected (0, 0), so a centre left unwritten fails the check.
        Geo2dPoint centre {9, 9, 9};
        double radius = 0.0;
        int sense = 0;
        EXPECT_EQ(Geo2dArcThroughPoints(points, &centre, &radius, &sense), c.made) << c.what;
        // Points in a row have no circle, so centre, radius and sense are not looked at.
        if (!c.made) continue;
        ExpectPoint(centre, 0, 0, c.what);
        EXPECT_NEAR(radius, 5.0, 1e-9) << c.what;
        EXPECT_EQ(sense, c.sense) << c.what;
    }
}

}  // namespace
