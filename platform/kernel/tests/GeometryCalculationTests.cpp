// Geometric calculation: result codes, angle senses, matrices and the warnings of degenerate input.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "KitCore.h"
#include "KitGeometry.h"

namespace {

// Checks the plain geometry functions against tables of hand-worked cases, ordinary and
// degenerate. A table row carries its input, the expected code or value and, where there are any,
// the expected points, which expectPoint compares coordinate by coordinate. The functions work on
// bare double arrays: three for a point, six for a box or a line through two points, nine for a
// plane, sixteen for a matrix. Errors and warnings go to the global dbErrCode, with the level in
// its low two bits; no fixture clears it here, so each test that reads it sets it to zero first.
void expectPoint(const double p[3], double x, double y, double z, const std::string& what, double tol = 1e-9)
{
    EXPECT_NEAR(p[0], x, tol) << what;
    EXPECT_NEAR(p[1], y, tol) << what;
    EXPECT_NEAR(p[2], z, tol) << what;
}

// Turns a vector by a known angle and expects clGetAngle to give that angle back. The result runs
// over the whole turn, not over half a turn with a sign: 5.9 must come back as 5.9, not as about
// -0.383. Reversing the axis reverses the sense, so both calls have to be given the same axis.
TEST(GeometryCalculation, GetAngleMeasuresTheTurnThatRotatePointMakes)
{
    struct Case {
        double from[3];
        double axis[3];
        double angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 0.3},
        {{1, 0, 0}, {0, 0, 1}, M_PI / 2},
        {{1, 0, 0}, {0, 0, 1}, 2.5},
        {{1, 0, 0}, {0, 0, 1}, M_PI + 0.4},
        {{1, 0, 0}, {0, 0, 1}, 5.9},
        {{1, 0, 0}, {0, 0, -1}, 1.0},
        {{0, 2, 1}, {1, 1, 1}, 4.0},
        {{1, 0, 3}, {0, 0, 2}, 0.7},   // not perpendicular to the axis: measured in projection
    };
    const double centre[3] = {0, 0, 0};
    for (const Case& c : cases) {
        double to[3];
        clRotatePoint(centre, c.axis, c.angle, c.from, to);
        // In the last row the z part of (1, 0, 3) does not turn, so the plain angle between the
        // two vectors would be about 0.22. Projected along the axis it is 0.7, and the axis length
        // of 2 does not count.
        EXPECT_NEAR(clGetAngle(c.from, to, c.axis), c.angle, 1e-9) << "angle " << c.angle;
        double turned[3];
        clRotateVector(c.axis, c.angle, c.from, turned);
        expectPoint(turned, to[0], to[1], to[2], "rotate vector = rotate point about the origin");
    }
    // This vector lies on the axis, so nothing of it is left after projection and no turn is
    // defined; the answer is then a fixed right angle.
    const double along[3] = {0, 0, 5}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    EXPECT_NEAR(clGetAngle(along, x, z), M_PI / 2, 1e-12) << "a vanishing projection gives a right angle";
    const double p[3] = {2, 0, 0}, centre2[3] = {1, 0, 0};
    double q[3];
    clRotatePoint(centre2, z, M_PI / 2, p, q);
    expectPoint(q, 1, 1, 0, "counter-clockwise about +z through the centre");
}

TEST(GeometryCalculation, LineLineCodes)
{
    // a and b hold two points each, which stand for endless lines; p and q are the nearest points
    // on a and on b.
    struct Case {
        const char* name;
        double a[6], b[6];
        int code;
        double p[3], q[3];
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0, 2, 0, 0}, {1, -1, 0, 1, 1, 0}, 1, {1, 0, 0}, {1, 0, 0}},
        {"crossing beyond the given points", {0, 0, 0, 1, 0, 0}, {5, 1, 0, 5, 2, 0}, 1, {5, 0, 0}, {5, 0, 0}},
        {"skew", {0, 0, 0, 1, 0, 0}, {2, -1, 3, 2, 1, 3}, 6, {2, 0, 0}, {2, 0, 3}},
        {"parallel", {0, 0, 0, 1, 0, 0}, {0, 1, 0, 3, 1, 0}, 7, {}, {}},
        {"coincident", {0, 0, 0, 1, 0, 0}, {3, 0, 0, -2, 0, 0}, 2, {}, {}},
    };
    for (const Case& c : cases) {
        double out[6] = {};
        EXPECT_EQ(clLineLine(c.a, c.b, out), c.code) << c.name;
        // Crossing (1) and skew (6) lines have one definite nearest pair. Parallel (7) and
        // coincident (2) lines have none, so their points in the table are left empty and not
        // compared.
        if (c.code == 1 || c.code == 6) {
            expectPoint(out, c.p[0], c.p[1], c.p[2], std::string(c.name) + " on a");
            expectPoint(out + 3, c.q[0], c.q[1], c.q[2], std::string(c.name) + " on b");
        }
    }
}

TEST(GeometryCalculation, LinePlaneAndPointPlaneCodes)
{
    // Point, normal, then a direction in the plane. The normal's length of 2 checks that distances
    // are not scaled by it: z = 2 must give 1.0, not 2.0.
    const double plane[9] = {0, 0, 1, 0, 0, 2, 1, 0, 0};   // z = 1, normal +z (not unit)
    struct LineCase {
        const char* name;
        double line[6];
        int code;
        double p[3];
    };
    const LineCase lines[] = {
        {"crossing", {1, 1, 0, 1, 1, 3}, 1, {1, 1, 1}},
        {"slanted, beyond its points", {0, 0, 4, 1, 1, 3}, 1, {3, 3, 1}},
        {"in the plane", {0, 0, 1, 5, 2, 1}, 2, {}},
        {"parallel above", {0, 0, 3, 5, 2, 3}, 7, {}},
    };
    for (const LineCase& c : lines) {
        double out[3] = {};
        EXPECT_EQ(clLinePlane(c.line, plane, out), c.code) << c.name;
        if (c.code == 1) {
            expectPoint(out, c.p[0], c.p[1], c.p[2], c.name);
        }
    }
    // inPlane is 2 in the plane, 3 on the side the normal points to and 4 on the other side;
    // onPlane is just 1 or 0.
    struct PointCase {
        double p[3];
        int inPlane, onPlane;
        double distance;
    };
    const PointCase points[] = {
        {{5, -3, 1}, 2, 1, 0.0},
        {{0, 0, 1 + 1e-7}, 2, 1, 1e-7},
        {{0, 0, 2}, 3, 0, 1.0},
        {{0, 0, -1}, 4, 0, -2.0},
    };
    for (const PointCase& c : points) {
        EXPECT_EQ(clInPlane(c.p, plane), c.inPlane) << c.p[2];
        EXPECT_EQ(clOnPlane(c.p, plane), c.onPlane) << c.p[2];
        // The distance is signed by the normal, and the tolerance of the two checks above does not
        // round it: 1e-7 counts as in the plane and is still reported as 1e-7.
        EXPECT_NEAR(clDistPlane(c.p, plane), c.distance, 1e-12) << c.p[2];
    }
    double mirrored[3], projected[3];
    const double p[3] = {2, 3, 4};
    clMirrorPoint(p, plane, mirrored);
    expectPoint(mirrored, 2, 3, -2, "mirror");
    clProjPlane(p, plane, projected);
    expectPoint(projected, 2, 3, 1, "projection");

    const double other[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};   // x = 0
    double point[3], dir[3];
    ASSERT_EQ(clPlanePlane(plane, other, point, dir), 1);
    // The two planes meet in the line x = 0, z = 1. Its direction may point either way along y and
    // the point may be anywhere on it, hence the abs and no check of point[1].
    EXPECT_NEAR(std::abs(dir[1]), 1.0, 1e-12);
    EXPECT_NEAR(point[0], 0.0, 1e-12);
    EXPECT_NEAR(point[2], 1.0, 1e-12);
    EXPECT_EQ(clPlanePlane(plane, plane, point, dir), 0);
}

TEST(GeometryCalculation, MatricesUseRowVectorsWithTheTranslationLast)
{
    const double origin[3] = {1, 2, 3}, x[3] = {0, 2, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
    dbMatrix m, inv;
    clMakeMatrix(origin, x, y, z, m, inv);
    EXPECT_EQ(m[3], 0.0);
    EXPECT_EQ(m[15], 1.0);
    expectPoint(m + 12, 1, 2, 3, "translation in elements 12-14");
    const double p[3] = {1, 1, 1};
    double q[3], back[3], v[3];
    clTransPoint(m, p, q);
    expectPoint(q, 1 + 0 - 1 + 0, 2 + 2 + 0 + 0, 3 + 1, "x·row0 + y·row1 + z·row2 + row3");
    clTransPoint(inv, q, back);
    expectPoint(back, 1, 1, 1, "inverse");
    clTransVector(m, p, v);
    expectPoint(v, -1, 2, 1, "vectors skip the translation");
    clTransCoord(m, p, v, 0);
    expectPoint(v, -1, 2, 1, "coordinates as a vector");
    clTransCoord(m, p, v);
    expectPoint(v, 0, 4, 4, "coordinates as a point");

    // a then b: the product applies a first.
    const double o2[3] = {10, 0, 0}, x2[3] = {1, 0, 0}, y2[3] = {0, 1, 0}, z2[3] = {0, 0, 1};
    dbMatrix shift, product;
    clMakeMatrix(o2, x2, y2, z2, shift, nullptr);
    // p goes to (0, 4, 4) and then to (10, 4, 4). With the shift first it would go through (11, 1,
    // 1) to (0, 24, 4).
    clMulMatrix(m, shift, product);
    clTransPoint(product, p, v);
    expectPoint(v, 10, 4, 4, "m then shift");
    clMulMatrix(m, inv, product);
    dbMatrix identity;
    clMakeMatrix(o2, x2, y2, z2, identity, nullptr);
    identity[12] = 0;
    EXPECT_EQ(clSameMatrix(product, identity), 1);
    EXPECT_EQ(clSameMatrix(product, m), 0);

    double o[3], ax[3], ay[3], az[3];
    clMakeAxes(m, o, ax, ay, az);
    expectPoint(o, 1, 2, 3, "origin");
    expectPoint(ax, 0, 2, 0, "x axis as given");
    expectPoint(ay, -1, 0, 0, "y axis");
    expectPoint(az, 0, 0, 1, "z axis");

    dbErrCode = 0;
    // A z axis of zero length makes the determinant zero, and the call asks for the inverse as
    // well.
    const double flat[3] = {0, 0, 0};
    clMakeMatrix(origin, x, y, flat, m, inv);
    EXPECT_EQ(dbErrCode & 3, 2) << "a singular matrix has no inverse";
}

TEST(GeometryCalculation, DegenerateInputWarnsWithoutHidingAnError)
{
    dbErrCode = 0;
    double zero[3] = {0, 0, 0};
    clUnitVector(zero);
    EXPECT_EQ(dbErrCode & 3, 1);
    expectPoint(zero, 0, 0, 0, "a zero vector stays zero");

    dbErrCode = 0;
    const double a[3] = {0, 0, 0}, b[3] = {1, 1, 1}, c[3] = {2, 2, 2};
    double n[3];
    EXPECT_EQ(clNormal3(a, b, c, n), 0);
    EXPECT_EQ(dbErrCode & 3, 1);

    dbErrCode = 0;
    const double d[3] = {1, 0, 0}, e[3] = {0, 1, 0};
    EXPECT_EQ(clNormal3(a, d, e, n), 1);
    EXPECT_EQ(dbErrCode, 0);
    expectPoint(n, 0, 0, 1, "counter-clockwise points give +z");

    // Number 7 in the bits from 10 up and level 2 in the low two, 7170 in all. The zero vector
    // alone would raise level 1, which must not overwrite it.
    dbErrCode = (7 << 10) | 2;
    clUnitVector(zero);
    EXPECT_EQ(dbErrCode, (7 << 10) | 2) << "a warning does not replace a pending error";
    dbErrCode = 0;
}

// Each function given a null pointer answers its failure value with 2006 raised, and writes nothing.
TEST(GeometryCalculation, NullPointersRaiseInsteadOfCrashing)
{
    const double* none = nullptr;
    double* out = nullptr;
    const dbCurve* noCurve = nullptr;
    double* t = nullptr;
    const double p[3] = {1, 2, 3};
    struct Case {
        const char* name;
        std::function<double()> call;  // the answer as a double; void functions answer 0
    };
    const Case cases[] = {
        {"clUnitVector", [&] { return clUnitVector(out), 0.0; }},
        {"clDistPoint", [&] { return clDistPoint(p, none); }},
        {"clDistPoint2", [&] { return clDistPoint2(none, p); }},
        {"clDistPlane", [&] { return clDistPlane(p, none); }},
        {"clDistLine", [&] { return clDistLine(p, p, none); }},
        {"clDistBoxPoint", [&] { return clDistBoxPoint(none, p); }},
        {"clVectorAngle", [&] { return clVectorAngle(p, none); }},
        {"clGetAngle", [&] { return clGetAngle(p, p, none); }},
        {"clSameVector", [&] { return double(clSameVector(none, p)); }},
        {"clParaVector", [&] { return double(clParaVector(p, none)); }},
        {"clVertVector", [&] { return double(clVertVector(none, none)); }},
        {"clIsLine", [&] { return double(clIsLine(p, p, none)); }},
        {"clRotateVector", [&] { return clRotateVector(p, 1, p, out), 0.0; }},
        {"clRotatePoint", [&] { return clRotatePoint(none, p, 1, p, out), 0.0; }},
        {"clMirrorPoint", [&] { return clMirrorPoint(p, none, out), 0.0; }},
        {"clMakeMatrix", [&] { return clMakeMatrix(none, p, p, p, out, nullptr), 0.0; }},
        {"clMakeAxes", [&] { return clMakeAxes(none, out, out, out, out), 0.0; }},
        {"clMulMatrix", [&] { return clMulMatrix(none, none, out), 0.0; }},
        {"clSameMatrix", [&] { return double(clSameMatrix(none, none)); }},
        {"clTransPoint", [&] { return clTransPoint(none, p, out), 0.0; }},
        {"clTransVector", [&] { return clTransVector(none, p, out), 0.0; }},
        {"clTransCoord", [&] { return clTransCoord(none, p, out, 0), 0.0; }},
        {"clInPlane", [&] { return double(clInPlane(p, none)); }},
        {"clOnPlane", [&] { return double(clOnPlane(none, p)); }},
        {"clPlanePlane", [&] { return double(clPlanePlane(none, none, out, out)); }},
        {"clLinePlane", [&] { return double(clLinePlane(none, none, out)); }},
        {"clLineLine", [&] { return double(clLineLine(none, none, out)); }},
        {"clLinePosition", [&] { return clLinePosition(p, p, 0.5, out), 0.0; }},
        {"clProjPlane", [&] { return clProjPlane(p, none, out), 0.0; }},
        {"clProjLine", [&] { return clProjLine(p, p, p, out), 0.0; }},
        {"clProjCirc", [&] { return clProjCirc(p, noCurve, out), 0.0; }},
        {"clNormal3", [&] { return double(clNormal3(p, p, p, out)); }},
        {"clOnLineSeg", [&] { return double(clOnLineSeg(none, p, p, t)); }},
        {"clOnArc", [&] { return double(clOnArc(p, noCurve)); }},
        {"clSameLine", [&] { return double(clSameLine(none, p)); }},
        {"clArcPosition", [&] { return clArcPosition(1, p, p, p, none, 0.5, out), 0.0; }},
        {"clBoxBox", [&] { return double(clBoxBox(none, none)); }},
        {"clBoxLine", [&] { return double(clBoxLine(none, none)); }},
        {"clBoxPoint", [&] { return double(clBoxPoint(none, p)); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or a function that raises nothing would pass on the code left by
        // the one before.
        dbErrCode = 0;
        EXPECT_EQ(c.call(), 0.0) << c.name;
        EXPECT_EQ(dbErrCode & 3, 2) << c.name;
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, 2006) << c.name;
    }
    dbErrCode = 0;
}

TEST(GeometryCalculation, VectorPredicates)
{
    // minusX points the other way and is three times as long: still parallel, but at an angle of
    // pi. slant is off x by about 0.001 radian, already too much for parallel or same.
    const double x[3] = {1, 0, 0}, minusX[3] = {-3, 0, 0}, y[3] = {0, 2, 0}, slant[3] = {1, 1e-3, 0};
    EXPECT_EQ(clParaVector(x, minusX), 1);
    EXPECT_EQ(clParaVector(x, slant), 0);
    EXPECT_EQ(clVertVector(x, y), 1);
    EXPECT_EQ(clVertVector(x, slant), 0);
    EXPECT_EQ(clSameVector(x, x), 1);
    EXPECT_EQ(clSameVector(x, slant), 0);
    EXPECT_NEAR(clVectorAngle(x, minusX), M_PI, 1e-12);
    EXPECT_NEAR(clVectorAngle(x, y), M_PI / 2, 1e-12);
    const double p[3] = {0, 0, 0}, q[3] = {2, 2, 2}, r[3] = {1, 1, 1}, s[3] = {1, 1, 1.01};
    EXPECT_EQ(clIsLine(p, q, r), 1);
    EXPECT_EQ(clIsLine(p, r, q), 1);
    EXPECT_EQ(clIsLine(p, q, s), 0);
    // The expected 2.0 is 1 * 1 + 1 * 1: the z difference of 1.01 does not count and no root is
    // taken.
    EXPECT_NEAR(clDistPoint2(p, s), 2.0, 1e-12);
    // s is 0.01 above r, which is on the line. Only the part of that offset square to (1, 1, 1)
    // counts, sqrt(2/3) of it, about 0.00816.
    EXPECT_NEAR(clDistLine(s, p, q), 0.01 * std::sqrt(2.0 / 3.0), 1e-9);
}

TEST(GeometryCalculation, SegmentsArcsAndBoxes)
{
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    struct SegmentCase {
        double p[3];
        int on;
        double t;
    };
    // t is the fraction of the way from a to b, so x = 1 of 4 gives 0.25. Both ends belong to the
    // segment.
    const SegmentCase segments[] = {
        {{1, 0, 0}, 1, 0.25}, {{4, 0, 0}, 1, 1.0}, {{4.1, 0, 0}, 0, 0}, {{2, 0.1, 0}, 0, 0}, {{0, 0, 0}, 1, 0.0}};
    for (const SegmentCase& c : segments) {
        double t = -1;
        EXPECT_EQ(clOnLineSeg(c.p, a, b, &t), c.on) << c.p[0] << "," << c.p[1];
        if (c.on) {
            EXPECT_NEAR(t, c.t, 1e-12);
        }
    }
    const double l1[6] = {0, 0, 0, 1, 1, 0}, l2[6] = {3, 3, 0, -2, -2, 0}, l3[6] = {3, 3, 0, -2, -2, 1};
    EXPECT_EQ(clSameLine(l1, l2), 1);
    EXPECT_EQ(clSameLine(l1, l3), 0);

    // Arc from (1, 0) to (0, 1) about +z: a quarter, the rest of the circle is off it.
    dbCurve arc{};
    cv_MallocCurve(&arc, dbCurveArc);
    auto* d = static_cast<dbCvArc*>(arc.data);
    *d = dbCvArc{1, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    // The opposite point is on the circle but outside the quarter; off is within the quarter's
    // angle but only about 0.707 from the centre.
    const double mid[3] = {std::sqrt(0.5), std::sqrt(0.5), 0}, opposite[3] = {-1, 0, 0}, off[3] = {0.5, 0.5, 0};
    EXPECT_EQ(clOnArc(mid, &arc), 1);
    EXPECT_EQ(clOnArc(opposite, &arc), 0);
    EXPECT_EQ(clOnArc(off, &arc), 0);
    double q[3];
    clArcPosition(d->radius, d->centre, d->normal, d->start, d->end, 0.5, q);
    expectPoint(q, mid[0], mid[1], 0, "arc position");
    const double far[3] = {-3, -3, 7};
    // The height of 7 drops out and (-3, -3) is scaled to the radius of 1. The result lies outside
    // the quarter, since the arc's ends do not limit this function.
    clProjCirc(far, &arc, q);
    expectPoint(q, -std::sqrt(0.5), -std::sqrt(0.5), 0, "nearest point of the whole circle");
    cv_FreeCurve(&arc);

    // Smallest corner, then largest. The second box shares just the corner (1, 2, 3) with the
    // first, which counts as meeting.
    const double box[6] = {0, 0, 0, 1, 2, 3}, other[6] = {1, 2, 3, 4, 4, 4}, apart[6] = {1.1, 0, 0, 2, 2, 2};
    EXPECT_EQ(clBoxBox(box, other), 1);
    EXPECT_EQ(clBoxBox(box, apart), 0);
    const double through[6] = {-5, 1, 1, -4, 1, 1}, miss[6] = {-5, 3, 1, -4, 3, 1};
    EXPECT_EQ(clBoxLine(box, through), 1) << "the line continues past its two points";
    EXPECT_EQ(clBoxLine(box, miss), 0);
    // The inside point has z = 3, the box's upper limit, so the boundary belongs to the box. The
    // outside point is past it only in x, by 1, which is the distance.
    const double inside[3] = {0.5, 1, 3}, outside[3] = {2, 2, 3};
    EXPECT_EQ(clBoxPoint(box, inside), 1);
    EXPECT_EQ(clBoxPoint(box, outside), 0);
    EXPECT_EQ(clDistBoxPoint(box, inside), 0.0);
    EXPECT_NEAR(clDistBoxPoint(box, outside), 1.0, 1e-12);
}

TEST(GeometryCalculation, LineCircleCrossingsInOrderAlongTheLine)
{
    const double centre[3] = {1, 1, 0}, ref[3] = {6, 1, 0};
    struct Case {
        const char* name;
        double line[2][3];
        int count;
        double first[3];
        double second[3];
    };
    // The chord x = 4 is 3 from the centre, so it runs sqrt(25 - 9) = 4 to either side of y = 1,
    // from -3 to 5. Crossings come in the line's direction, so turning the line round swaps them.
    const Case cases[] = {
        {"through the centre", {{-10, 1, 0}, {-9, 1, 0}}, 2, {-4, 1, 0}, {6, 1, 0}},
        {"the other way", {{9, 1, 0}, {8, 1, 0}}, 2, {6, 1, 0}, {-4, 1, 0}},
        {"a chord", {{4, -9, 0}, {4, 0, 0}}, 2, {4, -3, 0}, {4, 5, 0}},
        {"touching", {{6, 0, 0}, {6, 2, 0}}, 1, {6, 1, 0}, {}},
        {"missing", {{7, 0, 0}, {7, 2, 0}}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        double out[2][3] = {};
        ASSERT_EQ(fcLineCirc(c.line, centre, 5, ref, out), c.count) << c.name;
        if (c.count >= 1) expectPoint(out[0], c.first[0], c.first[1], c.first[2], c.name);
        if (c.count == 2) expectPoint(out[1], c.second[0], c.second[1], c.second[2], c.name);
    }
    // A miss also answers 0, so the level in dbErrCode is what tells this input apart.
    const double point[2][3] = {{2, 2, 0}, {2, 2, 0}};
    double out[2][3];
    dbErrCode = 0;
    EXPECT_EQ(fcLineCirc(point, centre, 5, ref, out), 0);
    EXPECT_EQ(dbErrCode & 3, 2) << "a line needs two distinct points";
    dbErrCode = 0;
}

}  // namespace
