// Curve functions: divisions, measuring, nearest points, splitting, placement, conversion and comparison.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryFixtures.h"
#include "KitCore.h"
#include "KitError.h"
#include "KitGeometry.h"

namespace {

// Counter-clockwise arc about +z of radius r round the origin from angle a0 to a1.
dbCurve arcAt(double r, double a0, double a1)
{
    // Only the end points carry the angles, so a span of a full turn would put both ends on nearly
    // the same point. The full circles in these tests pass one identical point twice instead. With
    // r = 2, a0 = 0 and a1 = pi the arc runs from {2, 0, 0} to {-2, 0, 0} through {0, 2, 0}.
    return arc(r, {0, 0, 0}, {0, 0, 1}, {r * std::cos(a0), r * std::sin(a0), 0},
               {r * std::cos(a1), r * std::sin(a1), 0});
}

// The last control point alone has z = 1, so the curve lies in no plane. A test that needs a flat
// curve has to clear that z first. The curve starts at {0, 0, 0} and ends at {4, 0, 1}, and the
// caller takes over its allocated data.
dbCurve cubic()
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveBezier, 3);
    const double p[4][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 1}};
    // Twelve doubles go over in one run, which relies on the four control points being stored
    // contiguously with three doubles each.
    std::copy(&p[0][0], &p[0][0] + 12, &static_cast<dbCvBezier*>(c.data)->points[0][0]);
    return c;
}

// A unit line along x runs into a quarter circle about {1, 1, 0}, ending at {2, 1, 0}. The two
// meet at {1, 0, 0} with a common tangent. The tests count on each segment taking half the
// parameter range, so the joint sits at t = 0.5.
dbCurve composite()
{
    dbCurve c{};
    cv_MallocCurve(&c, dbCurveComposite, 2);
    auto* seq = static_cast<CurveSeq*>(c.data);
    seq->curves[0] = line({0, 0, 0}, {1, 0, 0});
    seq->curves[1] = arc(1, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {2, 1, 0});
    return c;
}

// The tolerance applies to each coordinate separately, so the points may lie up to tol * sqrt(3)
// apart. Failures are reported from inside this helper, which is why callers pass a text that
// tells their case apart.
void expectSame(P3 a, P3 b, const std::string& what, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(GeometryCurves, PolylineGivesTheCountWithBothEnds)
{
    dbCurve c = arcAt(2, 0, M_PI);
    // The count goes in as a wish and comes back as the number of points delivered. Since both
    // ends are included, requests for 1 and 0 must come back as 2.
    for (int asked : {8, 2, 1, 0}) {
        int count = asked;
        double* p = cvPolyline(&c, &count, 0, 1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(count, std::max(asked, 2));
        expectSame({p[0], p[1], p[2]}, {2, 0, 0}, "start");
        // Points are packed as x, y, z, so the last one begins at 3 * count - 3. For count = 2
        // that is index 3, right behind the start point.
        expectSame({p[3 * count - 3], p[3 * count - 2], p[3 * count - 1]}, {-2, 0, 0}, "end");
        db_Free(p);
    }
    // The limits may run downwards: from 1 to 0 the first point delivered is the curve's end.
    int count = 5;
    double* reversed = cvPolyline(&c, &count, 1, 0);
    expectSame({reversed[0], reversed[1], reversed[2]}, {-2, 0, 0}, "from b = 1 back to a = 0");
    db_Free(reversed);
    cv_FreeCurve(&c);
}

TEST(GeometryCurves, AdaptPolylineKeepsEveryChordWithinTheTolerance)
{
    Curves curves;
    // The cases hold addresses returned by curves.add while further curves are still being added,
    // so these tests depend on add leaving earlier curves where they are.
    struct Case {
        const char* name;
        dbCurve* curve;
        double tol;
        int exactCount;   // 0: only the chord test
    };
    // The coarse tolerance of 3.03 exceeds the unit circle's diameter, so the tolerance alone
    // would accept a single chord. The expected counts therefore pin the least division: 3 points
    // (two chords) for the quarter arc and 4 points (three chords) for the full circle, whose ends
    // coincide.
    const Case cases[] = {
        {"line", &curves.add(line({0, 0, 0}, {10, 0, 0})), 0.01, 2},
        {"arc", &curves.add(arcAt(10, 0, 2.0)), 0.01, 0},
        {"arc, coarse tolerance", &curves.add(arcAt(1, 0, M_PI / 2)), 3.03, 3},
        {"full circle, coarse tolerance", &curves.add(arc(1, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0})), 3.03, 4},
        {"cubic", &curves.add(cubic()), 0.001, 0},
        {"composite", &curves.add(composite()), 0.01, 0},
    };
    for (const Case& c : cases) {
        int count = 0;
        double* p = cvAdaptPolyline(c.curve, c.tol, &count);
        ASSERT_NE(p, nullptr) << c.name;
        if (c.exactCount) {
            EXPECT_EQ(count, c.exactCount) << c.name;
        }
        // The ends are held to the default 1e-9 rather than to the case's tolerance: approximation
        // is allowed between the points, not at them.
        expectSame({p[0], p[1], p[2]}, at(*c.curve, 0), std::string(c.name) + " start");
        const double* last = p + 3 * count - 3;
        expectSame({last[0], last[1], last[2]}, at(*c.curve, 1), std::string(c.name) + " end");
        // Cases with an exact count skip this loop, as their chords are either the line itself or
        // deliberately coarse.
        for (int i = 0; i + 1 < count && !c.exactCount; ++i) {
            // The middle of a chord is where an arc stands furthest from it. For radius 10 and
            // tolerance 0.01, 10 * (1 - cos(h / 2)) <= 0.01 allows a step h of about 0.0894
            // radians, so the arc of 2 radians needs at least 23 chords. The factor 1.01 below
            // leaves one percent of slack.
            const double mid[3] = {(p[3 * i] + p[3 * i + 3]) / 2, (p[3 * i + 1] + p[3 * i + 4]) / 2,
                                   (p[3 * i + 2] + p[3 * i + 5]) / 2};
            EXPECT_LE(cvDistPoint(c.curve, mid, nullptr), c.tol * 1.01) << c.name << " chord " << i;
            const double end[3] = {p[3 * i + 3], p[3 * i + 4], p[3 * i + 5]};
            EXPECT_LE(cvDistPoint(c.curve, end, nullptr), 1e-9) << c.name << " point on the curve";
        }
        db_Free(p);
    }
    // The error code is global, so it is cleared before a call that is expected to fail and again
    // afterwards, to keep the expected error out of later checks.
    dbErrCode = 0;
    int count = 0;
    // Braced initialisers are evaluated from left to right, so entry 0 is the straight line. Its
    // tolerance of zero must be refused with a null result and a count of 0, even though a line
    // would need no subdivision.
    EXPECT_EQ(cvAdaptPolyline(curves.all[0].data ? &curves.all[0] : nullptr, 0.0, &count), nullptr);
    // The lowest two bits of the code hold the error level; 2 is the level these tests expect for
    // a refused call.
    EXPECT_EQ(dbErrCode & 3, 2);
    EXPECT_EQ(count, 0);
    dbErrCode = 0;
}

TEST(GeometryCurves, LengthsDerivativesAndCurvature)
{
    Curves curves;
    dbCurve& quarter = curves.add(arcAt(2, 0, M_PI / 2));
    dbCurve& path = curves.add(composite());
    struct Case {
        const char* name;
        dbCurve* curve;
        double t0, t1, length;
    };
    // The lengths follow from radius times angle: the quarter arc has 2 * pi / 2 = pi. Across the
    // joint, t = 0.25 to 0.75 takes half the unit line and half the unit quarter circle, 0.5 + pi
    // / 4. Swapped limits still give a positive length.
    const Case cases[] = {
        {"quarter arc", &quarter, 0, 1, M_PI},
        {"middle half of the arc", &quarter, 0.25, 0.75, M_PI / 2},
        {"composite", &path, 0, 1, 1 + M_PI / 2},
        {"composite, first segment", &path, 0, 0.5, 1},
        {"composite, across the joint", &path, 0.25, 0.75, 0.5 + M_PI / 4},
        {"reversed limits", &quarter, 1, 0, M_PI},
    };
    for (const Case& c : cases) {
        // No length is negative, so an output left unwritten shows up as a mismatch.
        double length = -1;
        EXPECT_EQ(cvCurveLen(c.curve, c.t0, c.t1, &length), 1) << c.name;
        EXPECT_NEAR(length, c.length, 1e-7) << c.name;
    }
    double d[3], k[3];
    // The arc of length pi is run through while t goes from 0 to 1 at constant speed, so the
    // derivative is pi long. At {2, 0, 0} a counter-clockwise arc heads along +y.
    cvDeriv(&quarter, 0.0, d);
    expectSame({d[0], d[1], d[2]}, {0, M_PI, 0}, "derivative per unit of the normalised parameter");
    cvCurvature(&quarter, 0.3, k);
    const P3 p = at(quarter, 0.3);
    // The vector from the point to the centre is -p, of length 2. Divided by r * r = 4 it has
    // length 1/2, which is 1/r.
    expectSame({k[0], k[1], k[2]}, {-p.x / 4, -p.y / 4, 0}, "curvature vector points to the centre, length 1/r");
}

TEST(GeometryCurves, NearestPointsAndParameters)
{
    Curves curves;
    dbCurve& segment = curves.add(line({0, 0, 0}, {4, 0, 0}));
    // The final 0 makes the line unbounded: its parameter may leave the range 0 to 1, while {0, 0,
    // 0} and {4, 0, 0} still mark t = 0 and t = 1.
    dbCurve& infinite = curves.add(line({0, 0, 0}, {4, 0, 0}, 0));
    dbCurve& quarter = curves.add(arcAt(2, 0, M_PI / 2));
    // The parameterCode is what cvParameter returns: 2 when the point lies on the curve, 1 when t
    // belongs only to the nearest point.
    struct Case {
        const char* name;
        dbCurve* curve;
        P3 p;
        double distance, t;
        int parameterCode;
    };
    // Past a bounded end the distance is measured to that end: {7, 4, 0} is 3 and 4 away from {4,
    // 0, 0}, hence 5 at t = 1. On the unbounded line {8, 3, 0} drops straight down to t = 2. For
    // {-3, -1, 0} the arc's end {0, 2, 0} at sqrt(18) beats its start at sqrt(26). The rounding
    // cases must still count as on the curve although t is held at the end.
    const Case cases[] = {
        {"on the segment", &segment, {1, 0, 0}, 0, 0.25, 2},
        {"beside the segment", &segment, {3, 2, 0}, 2, 0.75, 1},
        {"beyond the end", &segment, {7, 4, 0}, 5, 1.0, 1},
        {"a rounding error before the start", &segment, {-1e-13, 0, 0}, 0, 0.0, 2},
        {"a rounding error beyond the end", &segment, {4 + 1e-12, 0, 0}, 0, 1.0, 2},
        {"beyond the end of an unbounded line", &infinite, {8, 3, 0}, 3, 2.0, 1},
        {"on the arc", &quarter, {std::sqrt(2.0), std::sqrt(2.0), 0}, 0, 0.5, 2},
        {"outside the arc's range", &quarter, {-3, -1, 0}, std::sqrt(18.0), 1.0, 1},
    };
    for (const Case& c : cases) {
        const double p[3] = {c.p.x, c.p.y, c.p.z};
        double t = -9;
        EXPECT_NEAR(cvDistPoint(c.curve, p, &t), c.distance, 1e-7) << c.name;
        EXPECT_NEAR(t, c.t, 1e-7) << c.name;
        // This call overwrites t, so the range checks below apply to cvParameter's value and not
        // to the one from cvDistPoint. They are exact, since even a tiny overshoot such as -1e-13
        // / 4 would break the range of a bounded curve.
        EXPECT_EQ(cvParameter(c.curve, p, &t), c.parameterCode) << c.name;
        if (c.curve->bound) {
            EXPECT_GE(t, 0.0) << c.name << ": a bounded curve's parameters run from 0 to 1";
            EXPECT_LE(t, 1.0) << c.name;
        }
    }
    double d = -1, p1[3], p2[3];
    // The defining points lie at z = 5 and z = 6, yet the nearest point is at z = 0, which is t =
    // -5. It is found only if the line is unbounded backwards as well.
    dbCurve& ray = curves.add(line({2, 1, 5}, {2, 1, 6}, 0));
    EXPECT_EQ(cvDistCurve(&segment, &ray, &d, p1, p2), 1);
    EXPECT_NEAR(d, 1.0, 1e-9);
    expectSame({p1[0], p1[1], p1[2]}, {2, 0, 0}, "nearest on the segment");
    expectSame({p2[0], p2[1], p2[2]}, {2, 1, 0}, "nearest on the ray");
    // Both lines are parallel to x and do not overlap, so the end {4, 0, 0} faces the start {6, 1,
    // 0}: sqrt(2 * 2 + 1 * 1) = sqrt(5).
    dbCurve& apart = curves.add(line({6, 1, 0}, {9, 1, 0}));
    EXPECT_EQ(cvDistCurve(&segment, &apart, &d, p1, p2), 1);
    EXPECT_NEAR(d, std::sqrt(5.0), 1e-9) << "nearest points at the ends";
}

TEST(GeometryCurves, DivideReverseAndAdjustEnds)
{
    Curves curves;
    const std::pair<const char*, dbCurve> cases[] = {
        {"line", line({0, 0, 0}, {4, 0, 0})}, {"arc", arcAt(2, 0, 3)}, {"cubic", cubic()}, {"composite", composite()}};
    for (const auto& [name, original] : cases) {
        dbCurve& c = curves.add(original);
        dbCurve& before = curves.add({});
        dbCurve& after = curves.add({});
        // Both parts get a parameter range of their own from 0 to 1, so the cut at t = 0.3 is t =
        // 1 on the first part and t = 0 on the second. The divided curve has to stay intact, as
        // the checks below compare against it.
        cvDivide(&c, 0.3, &before, &after);
        ASSERT_NE(before.data, nullptr) << name;
        expectSame(at(before, 0), at(c, 0), std::string(name) + " before starts at the start");
        expectSame(at(before, 1), at(c, 0.3), std::string(name) + " before ends at the cut");
        expectSame(at(after, 0), at(c, 0.3), std::string(name) + " after starts at the cut");
        expectSame(at(after, 1), at(c, 1), std::string(name) + " after ends at the end");

        dbCurve& turned = curves.add({});
        // cvChgOrder works in place, so it is given a copy and c remains as the reference.
        ASSERT_EQ(cv_CopyCurve(&c, &turned), 1);
        cvChgOrder(&turned);
        for (double t : {0.0, 0.5, 1.0})
            expectSame(at(turned, t), at(c, 1 - t), std::string(name) + " reversed");
        // The result tells direction as well as shape: 2 for the same curve run the same way, 1
        // for the same curve reversed, 0 for different curves. A part of the curve, such as the
        // piece before the cut, counts as different.
        EXPECT_EQ(cvMatch(&c, &turned), 1) << name;
        EXPECT_EQ(cvMatch(&c, &c), 2) << name;
        EXPECT_EQ(cvMatch(&c, &before), 0) << name;

        // Whichever method reshapes the curve, the same rules hold: the adjusted end lands on the
        // target and the opposite end stays put, the latter within a wider 1e-7. The target lies
        // off the plane z = 0, so flat curves have to leave their plane too.
        for (int method : {1, 2}) {
            const double target[3] = {0.5, -1, 0.25};
            dbCurve& moved = curves.add({});
            cvAdjStartPoint(&c, target, method, &moved);
            ASSERT_NE(moved.data, nullptr) << name << " method " << method;
            expectSame(at(moved, 0), {0.5, -1, 0.25}, std::string(name) + " new start");
            expectSame(at(moved, 1), at(c, 1), std::string(name) + " end kept", 1e-7);
            dbCurve& movedEnd = curves.add({});
            cvAdjEndPoint(&c, target, method, &movedEnd);
            expectSame(at(movedEnd, 1), {0.5, -1, 0.25}, std::string(name) + " new end");
            expectSame(at(movedEnd, 0), at(c, 0), std::string(name) + " start kept", 1e-7);
        }
    }
    dbErrCode = 0;
    dbCurve& c = curves.add(line({0, 0, 0}, {1, 0, 0}));
    dbCurve before{}, after{};
    // A cut at t = 1 would leave a second part of no length, so the call is refused and the output
    // stays empty.
    cvDivide(&c, 1.0, &before, &after);
    EXPECT_EQ(dbErrCode & 3, 2) << "nothing to split at an end";
    EXPECT_EQ(before.data, nullptr);
    dbErrCode = 0;
}

TEST(GeometryCurves, PlacementMovesEveryPointAndKeepsArcsTurningTheRightWay)
{
    Curves curves;
    // The arcKindAfter field holds the kind expected after the transformation. Turning, mirroring
    // and uniform scaling map circles to circles; a stretch in x alone makes an ellipse, which
    // takes a rational B-spline.
    struct Case {
        const char* name;
        dbMatrix m;
        int arcKindAfter;
    };
    // The shift stands in the last four entries, and points multiply the matrix from the left. In
    // the first case {2, 0, 0} turns to {0, 2, 0} and is then shifted to {5, 8, 7}.
    const Case cases[] = {
        {"turn and shift", {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}, dbCurveArc},
        {"mirror in x", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, dbCurveArc},
        {"uniform scale", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, dbCurveArc},
        {"stretch in x", {3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, dbCurveRationalBSpline},
    };
    for (const Case& c : cases) {
        // An arc whose turning sense is wrong after mirroring would still have the right ends but
        // cover the rest of the circle. The points at t = 0.3 and 0.5 expose that.
        dbCurve& original = curves.add(arcAt(2, 0.2, 2.0));
        dbCurve& moved = curves.add({});
        ASSERT_EQ(cv_CopyCurve(&original, &moved), 1);
        cvTrans(&moved, c.m);
        EXPECT_EQ(moved.kind, c.arcKindAfter) << c.name;
        for (double t : {0.0, 0.3, 0.5, 1.0}) {
            const P3 p = at(original, t);
            const double q[3] = {p.x, p.y, p.z};
            double image[3];
            // Each sample point is transformed by itself, which gives a reference independent of
            // how cvTrans rebuilds the curve.
            clTransPoint(c.m, q, image);
            // The image of every point lies on the moved curve, and the ends map onto its ends.
            EXPECT_LE(cvDistPoint(&moved, image, nullptr), 1e-7) << c.name << " t=" << t;
            // Inside the range only the distance to the curve is checked, because the stretched
            // arc becomes another kind whose parameter may run at a different pace.
            if (t == 0.0 || t == 1.0)
                expectSame(at(moved, t), {image[0], image[1], image[2]}, std::string(c.name) + " end");
        }
    }
    dbCurve& c = curves.add(composite());
    const double v[3] = {1, 2, 3}, centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    // The order matters for the numbers: the end {2, 1, 0} moves by {1, 2, 3} to {3, 3, 3}, and
    // the quarter turn about z then takes {x, y} to {-y, x}, giving {-3, 3, 3}.
    cvMove(&c, v);
    expectSame(at(c, 1), {3, 3, 3}, "moved composite");
    cvRotate(&c, centre, axis, M_PI / 2);
    expectSame(at(c, 1), {-3, 3, 3}, "turned composite");
    double box[6];
    dbCurve& quarter = curves.add(arcAt(2, 0, M_PI / 2));
    cvBoundBox(&quarter, box);
    // The box lists the three minima first, then the three maxima.
    const double expectedBox[6] = {0, 0, 0, 2, 2, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expectedBox[i], 1e-7) << i;

    // The normal {0, 1, 1} is not of unit length. The half circle's middle is {0, 1, -1} /
    // sqrt(2), so on the ground it reaches only 0.707 in y against 1 in x, which makes it half an
    // ellipse.
    dbCurve& slanted = curves.add(arc(1, {0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {-1, 0, 0}));
    dbCurve projected{};
    // The plane is given as a point followed by the directions +z and +x. With +z as its normal,
    // projecting just drops z.
    const double ground[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    ASSERT_EQ(cvProjPlane(&slanted, ground, &projected), 1);
    EXPECT_EQ(projected.kind, dbCurveRationalBSpline) << "a tilted arc projects to an ellipse";
    const P3 top = at(slanted, 0.5);
    expectSame(at(projected, 0.5), {top.x, top.y, 0}, "projected middle", 1e-7);
    // This curve was not handed to the collection, so the test frees it itself.
    cv_FreeCurve(&projected);
}

TEST(GeometryCurves, ConvertToPresetKinds)
{
    Curves curves;
    dbCurve& straightCubic = curves.add({});
    cv_MallocCurve(&straightCubic, dbCurveBezier, 3);
    const double s[4][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    std::copy(&s[0][0], &s[0][0] + 12, &static_cast<dbCvBezier*>(straightCubic.data)->points[0][0]);
    // Control points on one line: spaced unevenly, turning back along it, and one just off it.
    auto cubicThrough = [&curves](const double (&poles)[4][3]) -> dbCurve& {
        dbCurve& c = curves.add({});
        cv_MallocCurve(&c, dbCurveBezier, 3);
        std::copy(&poles[0][0], &poles[0][0] + 12, &static_cast<dbCvBezier*>(c.data)->points[0][0]);
        return c;
    };
    // The points lie on y = x / 2 and advance steadily, x = 0, 0.2, 2.5, 3. The shape is a plain
    // segment although its speed varies, so it must count as a line.
    dbCurve& unevenStraightCubic = cubicThrough({{0, 0, 0}, {0.2, 0.1, 0}, {2.5, 1.25, 0}, {3, 1.5, 0}});
    // At t = 0.5 the derivative in x is 3 * (4 / 4 - 10 / 4 + 4 / 4) = -1.5. The curve runs
    // backwards there and covers part of its line more than once, which a line cannot reproduce.
    dbCurve& cubicTurningBack = cubicThrough({{0, 0, 0}, {4, 0, 0}, {-1, 0, 0}, {3, 0, 0}});
    // The off-line control point contributes 2e-5 * 3t(1 - t)^2, which peaks at t = 1/3 with a
    // factor of 4/9, so the curve rises about 8.9e-6 from its chord.
    dbCurve& cubicOffItsChord = cubicThrough({{0, 0, 0}, {1, 0, 2e-5}, {2, 0, 0}, {3, 0, 0}});
    dbCurve& quarterEllipseOfACircle = curves.add({});
    cv_MallocCurve(&quarterEllipseOfACircle, dbCurveRationalBezier, 2);
    // Each row is x, y, z and weight, the coordinates not multiplied by the weight. The corner's
    // weight is the cosine of half the quarter turn, which makes the curve circular: at t = 0.5, x
    // = (2 + 2 * 0.7071 * 2) / (2 + 2 * 0.7071) = 1.4142, and likewise y, at distance 2 from the
    // origin.
    const double w[3][4] = {{2, 0, 0, 1}, {2, 2, 0, std::sqrt(0.5)}, {0, 2, 0, 1}};
    std::copy(&w[0][0], &w[0][0] + 12, &static_cast<dbCvRBezier*>(quarterEllipseOfACircle.data)->points[0][0]);

    // A result of 1 means converted and 0 means the target kind cannot hold the curve. isArc
    // distinguishes a curve stored as an arc (2) from another kind that merely has the shape of
    // one (1).
    struct Case {
        const char* name;
        dbCurve* curve;
        int target;
        int result;
        int isLine, isArc;
    };
    const Case cases[] = {
        {"line to Bezier", &curves.add(line({0, 0, 0}, {3, 1, 0})), dbCurveBezier, 1, 1, 0},
        {"quarter arc to rational Bezier", &curves.add(arcAt(2, 0, M_PI / 2)), dbCurveRationalBezier, 1, 0, 2},
        {"half circle to rational Bezier", &curves.add(arcAt(2, 0, M_PI)), dbCurveRationalBezier, 1, 0, 2},
        {"wide arc to rational Bezier", &curves.add(arcAt(2, 0.5, 0.5 + 4.5)), dbCurveRationalBezier, 1, 0, 2},
        {"full circle has no Bezier form",
         &curves.add(arc(1, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0})), dbCurveRationalBezier, 0, 0, 2},
        {"arc has no polynomial form", &curves.add(arcAt(2, 0, 1)), dbCurveBezier, 0, 0, 2},
        {"full circle to rational B-spline",
         &curves.add(arc(1, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0})), dbCurveRationalBSpline, 1, 0, 2},
        {"composite to rational B-spline", &curves.add(composite()), dbCurveRationalBSpline, 1, 0, 0},
        {"circular rational Bezier to arc", &quarterEllipseOfACircle, dbCurveArc, 1, 0, 1},
        {"straight cubic to line", &straightCubic, dbCurveLine, 1, 1, 0},
        {"cubic is no line", &curves.add(cubic()), dbCurveLine, 0, 0, 0},
        {"unevenly spaced straight cubic to line", &unevenStraightCubic, dbCurveLine, 1, 1, 0},
        {"cubic turning back along its line is no line", &cubicTurningBack, dbCurveLine, 0, 0, 0},
        // Its bulge of 9e-6 fits a wide circle.
        {"cubic with a control point off its chord is no line", &cubicOffItsChord, dbCurveLine, 0, 0, 1},
        {"line to composite", &curves.add(line({0, 0, 0}, {1, 0, 0})), dbCurveComposite, 1, 1, 0},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        EXPECT_EQ(cvIsLine(c.curve), c.isLine) << c.name;
        EXPECT_EQ(cvIsArc(c.curve), c.isArc) << c.name;
        dbCurve out{};
        // The wanted kind is passed in through the output curve, so it must be set before the
        // call.
        out.kind = c.target;
        EXPECT_EQ(cvConvert(c.curve, &out), c.result) << c.name;
        // A curve with no form in the target kind is an ordinary answer of 0, not an error, so the
        // code must stay clear in those cases too.
        EXPECT_EQ(dbErrCode & 3, 0) << c.name;
        if (c.result == 1) {
            EXPECT_EQ(out.kind, c.target) << c.name;
            // Points are compared by distance and not at equal t, since a converted curve may run
            // through its shape at another pace. The ends and the direction are checked separately
            // below.
            for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const P3 p = at(*c.curve, t);
                const double q[3] = {p.x, p.y, p.z};
                EXPECT_LE(cvDistPoint(&out, q, nullptr), 1e-7) << c.name << " t=" << t;
            }
            expectSame(at(out, 0), at(*c.curve, 0), std::string(c.name) + " start");
            expectSame(at(out, 1), at(*c.curve, 1), std::string(c.name) + " end");
            EXPECT_EQ(cvMatch(c.curve, &out), 2) << c.name;
        } else {
            EXPECT_EQ(out.data, nullptr) << c.name;
        }
        // This also runs after a refused conversion, when the curve holds no data.
        cv_FreeCurve(&out);
    }
}

TEST(GeometryCurves, DegreeElevationAndReductionKeepTheShape)
{
    Curves curves;
    dbCurve& c = curves.add(cubic());
    EXPECT_EQ(cvDegree(&c), 3);
    dbCurve& raised = curves.add({});
    // Raising the degree from 3 to 5 changes the control points but neither shape nor parameter,
    // so the points can be compared at equal t.
    ASSERT_EQ(cvElevation(&c, 2, &raised), 1);
    EXPECT_EQ(cvDegree(&raised), 5);
    for (double t : {0.0, 0.3, 0.7, 1.0})
        expectSame(at(raised, t), at(c, t), "raised t=" + std::to_string(t));
    // The reduction rewrites the curve in place. It succeeds because the two extra degrees came
    // from the elevation and carry no shape of their own.
    ASSERT_EQ(cvReduction(&raised, 2), 1);
    EXPECT_EQ(cvDegree(&raised), 3);
    for (double t : {0.0, 0.3, 0.7, 1.0})
        expectSame(at(raised, t), at(c, t), "reduced t=" + std::to_string(t), 1e-6);
    dbErrCode = 0;
    // The refused reduction must leave the curve untouched at degree 3, which is checked below.
    EXPECT_EQ(cvReduction(&c, 1), 0) << "a true cubic has no quadratic within tolerance";
    EXPECT_EQ(dbErrCode & 3, 2);
    EXPECT_EQ(cvDegree(&c), 3);
    dbErrCode = 0;

    dbCurve& quarter = curves.add(arcAt(1, 0, M_PI / 2));
    dbCurve& arcRaised = curves.add({});
    // An arc has no control points to raise, so the result changes kind: a quarter arc is a
    // rational Bezier of degree 2, and one step more gives 3.
    ASSERT_EQ(cvElevation(&quarter, 1, &arcRaised), 1);
    EXPECT_EQ(arcRaised.kind, dbCurveRationalBezier);
    EXPECT_EQ(cvDegree(&arcRaised), 3);
    EXPECT_EQ(cvMatch(&quarter, &arcRaised), 2);
}

TEST(GeometryCurves, OffsetsGoToTheSideTheVectorPicks)
{
    Curves curves;
    // The side vector gives only a direction; the distance comes from d. That is why {0, -5, 0}
    // with d = 1 moves the line by 1 and not by 5. The clockwise arc shows that the vector decides
    // the side, not the turning sense.
    struct Case {
        const char* name;
        dbCurve* curve;
        P3 side;
        double d;
        int kind;
        P3 middle;   // the offset's point at t = 0.5
    };
    const Case cases[] = {
        {"line, offset up", &curves.add(line({0, 0, 0}, {4, 0, 0})), {0, 1, 0}, 1, dbCurveLine, {2, 1, 0}},
        {"line, offset down", &curves.add(line({0, 0, 0}, {4, 0, 0})), {0, -5, 0}, 1, dbCurveLine, {2, -1, 0}},
        {"arc, outwards", &curves.add(arcAt(2, 0, M_PI)), {0, 1, 0}, 0.5, dbCurveArc, {0, 2.5, 0}},
        {"arc, inwards", &curves.add(arcAt(2, 0, M_PI)), {0, -1, 0}, 0.5, dbCurveArc, {0, 1.5, 0}},
        {"clockwise arc, outwards",
         &curves.add(arc(2, {0, 0, 0}, {0, 0, -1}, {-2, 0, 0}, {2, 0, 0})), {0, 1, 0}, 0.5, dbCurveArc, {0, 2.5, 0}},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        CurveSeq out{};
        const double side[3] = {c.side.x, c.side.y, c.side.z};
        ASSERT_EQ(cvOffsetCurve(c.curve, side, c.d, &out, 1e-6), 1) << c.name;
        ASSERT_EQ(out.count, 1) << c.name;
        EXPECT_EQ(out.curves[0].kind, c.kind) << c.name;
        expectSame(at(out.curves[0], 0.5), c.middle, c.name);
        cv_FreeCvseq(&out);
    }
    // A free-form curve: every point of the offset lies at the distance.
    dbCurve& free = curves.add(cubic());
    // Clearing the last control point's z puts the whole cubic into the plane z = 0, where the
    // side vector {0, 1, 0} also lies.
    static_cast<dbCvBezier*>(free.data)->points[3][2] = 0;
    CurveSeq out{};
    const double up[3] = {0, 1, 0};
    ASSERT_EQ(cvOffsetCurve(&free, up, 0.25, &out, 1e-6), 1);
    for (double t : {0.1, 0.5, 0.9}) {
        const P3 p = at(out.curves[0], t);
        const double q[3] = {p.x, p.y, p.z};
        EXPECT_NEAR(cvDistPoint(&free, q, nullptr), 0.25, 1e-5) << t;
    }
    // The distance is the same on both sides of the curve, so the side needs a check of its own.
    EXPECT_GT(at(out.curves[0], 0.5).y, at(free, 0.5).y) << "towards the side vector";
    cv_FreeCvseq(&out);

    dbErrCode = 0;
    const double inwards[3] = {0, -1, 0};
    // Going 3 inwards from radius 2 would leave a radius of -1. The sequence was freed above and
    // can be passed again.
    EXPECT_EQ(cvOffsetCurve(&curves.add(arcAt(2, 0, M_PI)), inwards, 3, &out, 1e-6), 0);
    // The error number occupies twelve bits from bit 10 upwards, apart from the level in the
    // lowest two.
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, 2878) << "offset larger than the radius";
    dbErrCode = 0;
}

TEST(GeometryCurves, CurvesThroughPointsAndBlends)
{
    double pts[5][3] = {{0, 0, 0}, {1, 2, 0}, {3, 3, 0}, {5, 1, 0}, {6, 0, 1}};
    // Kind 1 gives an open curve through the points, kind 2 one that returns to its start.
    for (int kind : {1, 2}) {
        CurveSeq seq{};
        ASSERT_EQ(cvGenCurve(5, pts, 3, kind, 0, 0, 0, 0, &seq), 1) << kind;
        ASSERT_EQ(seq.count, 1);
        for (const auto& p : pts)
            EXPECT_LE(cvDistPoint(&seq.curves[0], p, nullptr), 1e-7) << kind;
        if (kind == 2)
            expectSame(at(seq.curves[0], 1), at(seq.curves[0], 0), "closed");
        cv_FreeCvseq(&seq);
    }
    dbCurve spline{};
    ASSERT_EQ(cvGenBspl(5, pts, 3, 1, nullptr, nullptr, nullptr, nullptr, &spline), 1);
    expectSame(at(spline, 0), {0, 0, 0}, "spline start");
    expectSame(at(spline, 1), {6, 0, 1}, "spline end");
    for (const auto& p : pts)
        EXPECT_LE(cvDistPoint(&spline, p, nullptr), 1e-6);

    double three[3][3] = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}};
    CurveSeq arcs{};
    // Two arcs are asked for through three points, and the middle point {0, 2, 0} becomes their
    // joint. The points run counter-clockwise round the origin at distance 2, which fixes radius,
    // centre and the normal +z.
    ASSERT_EQ(cvGenArc(three, 2, &arcs), 1);
    ASSERT_EQ(arcs.count, 2);
    const auto* first = static_cast<const dbCvArc*>(arcs.curves[0].data);
    EXPECT_NEAR(first->radius, 2, 1e-12);
    expectSame({first->centre[0], first->centre[1], first->centre[2]}, {0, 0, 0}, "centre");
    expectSame({first->normal[0], first->normal[1], first->normal[2]}, {0, 0, 1}, "counter-clockwise");
    expectSame(at(arcs.curves[0], 1), at(arcs.curves[1], 0), "the arcs meet at the middle point");
    expectSame(at(arcs.curves[1], 1), {-2, 0, 0}, "end");
    cv_FreeCvseq(&arcs);
    // No circle of finite radius passes through three points on a line, so the call must fail with
    // level 2.
    double collinear[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    dbErrCode = 0;
    EXPECT_EQ(cvGenArc(collinear, 2, &arcs), 0);
    EXPECT_EQ(dbErrCode & 3, 2);
    dbErrCode = 0;

    // Blends leave along the first curve's end tangent and arrive along the second's start tangent.
    dbCurve a = line({0, 0, 0}, {1, 0, 0}), b = line({3, 2, 0}, {3, 4, 0}), blend{};
    ASSERT_EQ(cvBlendCvCv(&a, &b, &blend, 1), 1);
    expectSame(at(blend, 0), {1, 0, 0}, "blend start");
    expectSame(at(blend, 1), {3, 2, 0}, "blend end");
    double d[3];
    // The first line runs along +x and the second along +y. A vanishing cross component together
    // with a positive main component pins the direction and rules out leaving backwards.
    cvDeriv(&blend, 0, d);
    EXPECT_NEAR(d[1], 0, 1e-12);
    EXPECT_GT(d[0], 0);
    cvDeriv(&blend, 1, d);
    EXPECT_NEAR(d[0], 0, 1e-12);
    EXPECT_GT(d[1], 0);
    cv_FreeCurve(&blend);
    const double target[3] = {2, 2, 0};
    // With a point as target there is no second tangent to meet, so only the start direction is
    // checked afterwards.
    ASSERT_EQ(cvBlendCvPnt(&a, target, &blend, 1), 1);
    expectSame(at(blend, 1), {2, 2, 0}, "to the point");
    cvDeriv(&blend, 0, d);
    EXPECT_NEAR(d[1], 0, 1e-12);
    for (dbCurve* c : {&a, &b, &blend, &spline})
        cv_FreeCurve(c);
}

TEST(GeometryCurves, SplinesThroughPointsTakeTheEndTangentsGiven)
{
    // Given directions are taken at unit speed in the chord-length parameter, whatever their length: the kit's
    // derivative (per unit of the normalised parameter) is as long as the chords together.
    double four[4][3] = {{0, 0, 0}, {3, 4, 0}, {7, 4, 0}, {10, 0, 0}};
    double two[2][3] = {{0, 0, 0}, {10, 0, 0}};
    const double up[3] = {0, 2, 0}, down[3] = {0, -0.5, 0}, slant[3] = {1, 1, 1};
    // The chords field is the sum of the distances between consecutive points: 5 + 4 + 5 = 14 for
    // the four points and 10 for the two. A null start or end means that no tangent is given
    // there.
    struct Case {
        const char* name;
        int n;
        double (*points)[3];
        const double* start;
        const double* end;
        double chords;
    } cases[] = {
        {"both ends", 4, four, up, down, 14},
        {"start only", 4, four, slant, nullptr, 14},
        {"end only", 4, four, nullptr, slant, 14},
        {"two points make a bow, not a line", 2, two, up, down, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbCurve spline{};
        // The function takes plain double pointers while the tangents are const arrays, so the
        // casts hold only as long as it does not write through them.
        ASSERT_EQ(cvGenBspl(c.n, c.points, 3, 1, const_cast<double*>(c.start), const_cast<double*>(c.end), nullptr,
                            nullptr, &spline),
                  1);
        for (int i = 0; i < c.n; ++i)
            EXPECT_LE(cvDistPoint(&spline, c.points[i], nullptr), 1e-9) << "through point " << i;
        const std::pair<double, const double*> ends[2] = {{0.0, c.start}, {1.0, c.end}};
        for (const auto& [t, tangent] : ends) {
            if (!tangent)
                continue;
            double d[3];
            cvDeriv(&spline, t, d);
            const double length = std::hypot(tangent[0], tangent[1], tangent[2]);
            // Normalising the given vector takes its length out of the result: up = {0, 2, 0} is
            // expected as {0, 14, 0}, and slant as 14 / sqrt(3), about 8.08, in each coordinate.
            expectSame({d[0], d[1], d[2]},
                       {c.chords * tangent[0] / length, c.chords * tangent[1] / length, c.chords * tangent[2] / length},
                       t == 0.0 ? "start tangent" : "end tangent", 1e-6);
        }
        // Two points alone would give a straight line with y = 0 throughout. A single cubic with
        // end derivatives of +10 and -10 in y reaches y = 10 / 8 + 10 / 8 = 2.5 in the middle,
        // well past the 0.5 asked for.
        if (c.n == 2) {
            double middle[3];
            cvPosition(&spline, 0.5, middle);
            EXPECT_GT(std::fabs(middle[1]), 0.5);
        }
        cv_FreeCurve(&spline);
    }

    // A tangent of no length gives no direction; tangents belong to cubics.
    const double none[3] = {0, 0, 0};
    struct Refusal {
        const char* name;
        int degree;
        const double* start;
        int error;
    } refusals[] = {{"no length", 3, none, kit::kErrDegenerate}, {"a quadratic", 2, up, kit::kErrOutOfRange}};
    // Each refusal changes one thing against the valid calls above, so the error number can be
    // tied to that cause.
    for (const Refusal& r : refusals) {
        dbErrCode = 0;
        dbCurve spline{};
        EXPECT_EQ(cvGenBspl(4, four, r.degree, 1, const_cast<double*>(r.start), nullptr, nullptr, nullptr, &spline), 0)
            << r.name;
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, r.error) << r.name;
    }
    dbErrCode = 0;
}

TEST(GeometryCurves, SequencesSplitJoinAndTurn)
{
    dbCurve path = composite();
    CurveSeq seq{};
    ASSERT_EQ(cvSegcvToCvseq(&path, &seq), 1);
    ASSERT_EQ(seq.count, 2);
    EXPECT_EQ(seq.curves[0].kind, dbCurveLine);
    EXPECT_EQ(seq.curves[1].kind, dbCurveArc);
    dbCurve joined{};
    // Splitting and joining again must give back the same curve run the same way, which is what a
    // match of 2 says.
    ASSERT_EQ(cvCvseqToSegcv(&seq, &joined), 1);
    EXPECT_EQ(cvMatch(&joined, &path), 2);

    double box[6];
    ASSERT_EQ(cvCvseqBoundBox(&seq, box), 1);
    const double expected[6] = {0, 0, 0, 2, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-7) << i;

    CurveSeq before{}, after{};
    // The cut is named by a curve's index and a parameter on that curve. Cutting the second curve
    // in its middle gives the line plus half the arc before, and the other half after.
    ASSERT_EQ(cvCvseqDivide(&seq, 1, 0.5, &before, &after), 1);
    ASSERT_EQ(before.count, 2);
    ASSERT_EQ(after.count, 1);
    expectSame(at(before.curves[1], 1), at(seq.curves[1], 0.5), "cut inside the second curve");
    expectSame(at(after.curves[0], 1), {2, 1, 0}, "after runs to the end");
    cv_FreeCvseq(&before);
    cv_FreeCvseq(&after);
    // At parameter 0 the cut falls on the joint, so no curve is split and neither side receives a
    // piece of no length.
    ASSERT_EQ(cvCvseqDivide(&seq, 1, 0.0, &before, &after), 1);
    EXPECT_EQ(before.count, 1) << "a cut at a curve's start leaves it whole";
    EXPECT_EQ(after.count, 1);
    cv_FreeCvseq(&before);
    cv_FreeCvseq(&after);

    // Turning a sequence takes two steps that belong together: the curves swap places and each one
    // is reversed. With only one of them done, the ends checked below would not both match.
    ASSERT_EQ(cvCvseqChgOrder(&seq), 1);
    expectSame(at(seq.curves[0], 0), {2, 1, 0}, "reversed sequence starts at the old end");
    expectSame(at(seq.curves[1], 1), {0, 0, 0}, "and ends at the old start");
    cv_FreeCvseq(&seq);

    // A closed square, counter-clockwise about +z, centred at (1, 2, 3).
    CurveSeq square{};
    cv_MallocCvseq(&square, 4);
    const P3 corners[4] = {{0, 1, 3}, {2, 1, 3}, {2, 3, 3}, {0, 3, 3}};
    // The modulo leads the fourth side from {0, 3, 3} back to corner 0, which closes the square.
    // The order of the corners decides the sign of the normal.
    for (int i = 0; i < 4; ++i)
        square.curves[i] = line(corners[i], corners[(i + 1) % 4]);
    double centre[3], normal[3];
    ASSERT_EQ(cvCvseqNormal(&square, centre, normal), 1);
    expectSame({centre[0], centre[1], centre[2]}, {1, 2, 3}, "centre", 1e-9);
    expectSame({normal[0], normal[1], normal[2]}, {0, 0, 1}, "normal", 1e-9);
    cv_FreeCvseq(&square);
    cv_FreeCurve(&path);
    cv_FreeCurve(&joined);
}

TEST(GeometryCurves, MissingPointersRaiseLevelTwoInsteadOfFailingSilently)
{
    Curves curves;
    dbCurve& l = curves.add(line({0, 0, 0}, {1, 0, 0}));
    // The sequence borrows the line from the collection, so it is not freed here; doing so would
    // release the line twice.
    CurveSeq seq{1, &l};
    double p[3] = {0, 0, 0}, n[3];
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // Each call lacks a required pointer while its other arguments are usable where that matters,
    // as in the two rotation cases, which leave out the centre and the axis in turn.
    const Case cases[] = {
        {"position", [&] { cvPosition(&l, 0.5, nullptr); }},
        {"start point", [&] { cvStartPoint(&l, nullptr); }},
        {"derivative", [&] { cvDeriv(&l, 0.5, nullptr); }},
        {"curvature", [&] { cvCurvature(&l, 0.5, nullptr); }},
        {"control point", [&] { cvFNPoint(&l, 0, nullptr); }},
        {"control point moved", [&] { cvMvFNPoint(&l, nullptr, 0); }},
        {"distance from a point", [&] { cvDistPoint(&l, nullptr, nullptr); }},
        {"parameter of a point", [&] { cvParameter(&l, nullptr, nullptr); }},
        {"move", [&] { cvMove(&l, nullptr); }},
        {"rotation centre", [&] { cvRotate(&l, nullptr, p, 1.0); }},
        {"rotation axis", [&] { cvRotate(&l, p, nullptr, 1.0); }},
        {"transformation", [&] { cvTrans(&l, nullptr); }},
        {"box", [&] { cvBoundBox(&l, nullptr); }},
        {"sequence joined", [&] { cvCvseqToSegcv(&seq, nullptr); }},
        {"sequence box", [&] { cvCvseqBoundBox(&seq, nullptr); }},
        {"sequence divided", [&] {
             CurveSeq after{};
             cvCvseqDivide(&seq, 0, 0.5, nullptr, &after);
         }},
        {"sequence normal", [&] { cvCvseqNormal(&seq, nullptr, n); }},
    };
    for (const Case& c : cases) {
        // Clearing the code before every call ensures that an error found afterwards was raised by
        // that call and not left over from the previous case.
        dbErrCode = 0;
        c.call();
        EXPECT_EQ(dbErrCode & 3, 2) << c.what;
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kit::kErrNullArgument) << c.what;
    }
    expectSame(at(l, 1.0), {1, 0, 0}, "the refused edits leave the line alone");
    dbErrCode = 0;
}

}  // namespace
