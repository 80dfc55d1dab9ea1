/*
 * Checks the float vector type against results worked out by hand: its packed size, the zero and
 * equality tolerances, arithmetic, projections, local frames, direction angles and rotations. Many
 * inputs use axes or normals that are not of unit length, or a Y hint that is not perpendicular,
 * so that a missing normalisation shows up as a wrong result.
 */
#include "Lib/Vector3f.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const CVector3f& actual, const CVector3f& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

} // namespace

TEST(Vector3f, PackedInArrays)
{
    // Three floats without padding, so an array of vectors can be read as a plain run of floats.
    static_assert(sizeof(CVector3f) == 12);
    static_assert(sizeof(CVector3f[4]) == 48);
    EXPECT_EQ(CVector3f::UnitY.y, 1.0f);
    EXPECT_EQ(CVector3f::Zero.Length(), 0.0f);
}

TEST(Vector3f, ZeroBelowTheTenThousandth)
{
    // The limit applies to the vector's length and is exclusive: exactly 0.0001 is no longer zero.
    // In the last case each component is below the limit, but sqrt(0.00006² + 0.00008²) reaches
    // it.
    struct Case {
        CVector3f v;
        BOOL zero;
    } cases[] = {
        {{0.0001f, 0.0f, 0.0f}, 0},
        {{0.0f, 0.00009f, 0.0f}, 1},
        {{0.0f, 0.0f, -0.00009f}, 1},
        {{0.00006f, 0.00008f, 0.0f}, 0},   // length 0.0001 from two components
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.v.IsZero(), c.zero) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_TRUE(CVector3f(1.0f, 2.0f, 3.0f).IsEqual({1.00005f, 2.0f, 3.0f}));
    EXPECT_FALSE(CVector3f(1.0f, 2.0f, 3.0f).IsEqual({1.0f, 2.001f, 3.0f}));
}

TEST(Vector3f, Arithmetic)
{
    const CVector3f a(1.0f, 2.0f, 3.0f), b(4.0f, 5.0f, 6.0f);
    ExpectNear(a.Cross(b), {-3.0f, 6.0f, -3.0f}, "cross");
    EXPECT_EQ(a.Dot(b), 32.0f);
    // The weight belongs to the vector the method is called on: x is 4 + 0.25 * (1 - 4) = 3.25, so
    // t = 0 would give b and t = 1 would give a.
    ExpectNear(a.Lerp(0.25f, b), {3.25f, 4.25f, 5.25f}, "lerp towards this by t");
    ExpectNear(-a, {-1.0f, -2.0f, -3.0f}, "negated");
    CVector3f c = a;
    c += b;
    c -= {1.0f, 1.0f, 1.0f};
    c.AddValues(0.5f, 0.0f, 0.0f);
    ExpectNear(c, {4.5f, 6.0f, 8.0f}, "in place");
    CVector3f d(0.0f, 3.0f, 4.0f);
    d.Normalize();
    ExpectNear(d, {0.0f, 0.6f, 0.8f}, "normalised");
    // A vector converts to double coordinates implicitly. These values are exact in binary, so the
    // comparison needs no tolerance.
    const CCoord widened = CVector3f(0.5f, 0.25f, -1.0f);
    EXPECT_EQ(widened.y, 0.25);
    CVector3f narrowed;
    narrowed.FromCoord(CCoord(0.1, 0.2, 0.3));
    EXPECT_EQ(narrowed.x, 0.1f);
}

TEST(Vector3f, ProjectionsOntoPlaneAndLine)
{
    const CVector3f p(3.0f, 4.0f, 5.0f);
    // The normal has length 2 on purpose. The parameter t counts in normals as given: from z = 5
    // to the plane z = 1 is -4, or -2 times the normal, and the foot is p + t * n.
    const CVector3f n(0.0f, 0.0f, 2.0f), through(1.0f, 1.0f, 1.0f);
    float t = 0.0f;
    ExpectNear(p.ProjectOntoPlane(n, through, &t), {3.0f, 4.0f, 1.0f}, "plane foot");
    EXPECT_FLOAT_EQ(t, -2.0f);
    ExpectNear(p.ProjectOntoLine(n, through), {1.0f, 1.0f, 5.0f}, "line foot");
    ExpectNear(p.OffsetFromLine(n, through), {2.0f, 3.0f, 0.0f}, "offset from line");
}

TEST(Vector3f, LocalFrameRoundTrip)
{
    // Neither axis is ready for use: xAxis has length 2, and yHint leans towards it. Only the part
    // of yHint perpendicular to xAxis counts, which leaves -X. The first point lies (0, 3, 1) from
    // the origin, so its local form is (3, 0, 1).
    const CVector3f origin(1.0f, 2.0f, 3.0f), xAxis(0.0f, 2.0f, 0.0f), yHint(-1.0f, 1.0f, 0.0f);
    // X along world Y, Y along world -X, Z along world Z.
    ExpectNear(CVector3f(1.0f, 5.0f, 4.0f).ToLocal(origin, xAxis, yHint), {3.0f, 0.0f, 1.0f}, "local");
    ExpectNear(CVector3f(-1.0f, 2.0f, 3.0f).ToLocal(origin, xAxis, yHint), {0.0f, 2.0f, 0.0f}, "local y");
    ExpectNear(CVector3f(3.0f, 0.0f, 1.0f).ToWorld(origin, xAxis, yHint), {1.0f, 5.0f, 4.0f}, "world");
}

TEST(Vector3f, DirectionAnglesInDegrees)
{
    // Elevation runs against the local Z axis: a point half-way up gives -45 and one straight
    // below gives 90. Straight above is reported as 270 rather than -90.
    struct Case {
        CVector3f local;
        double azimuth, elevation;
    } cases[] = {
        {{0.0f, 0.0f, 2.0f}, 0.0, 270.0},
        {{0.0f, 0.0f, -2.0f}, 0.0, 90.0},
        {{0.0f, -3.0f, 0.0f}, 270.0, 0.0},
        {{0.0f, 3.0f, 0.0f}, 90.0, 0.0},
        {{1.0f, 0.0f, 1.0f}, 0.0, -45.0},
        {{-1.0f, -1.0f, 0.0f}, 225.0, 0.0},
    };
    const CVector3f origin(5.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        // No case expects -1, so an output that was never written fails the test.
        double azimuth = -1.0, elevation = -1.0;
        (origin + c.local).DirectionAngles(origin, CVector3f::UnitX, CVector3f::UnitY, &azimuth, &elevation);
        // Float unit vectors put the cosine of a zero angle a rounding step below 1: 0.02 degrees.
        EXPECT_NEAR(azimuth, c.azimuth, 0.05) << c.local.x << " " << c.local.y << " " << c.local.z;
        EXPECT_NEAR(elevation, c.elevation, 1e-3) << c.local.x << " " << c.local.y << " " << c.local.z;
    }
}

TEST(Vector3f, RotationsInDegrees)
{
    CVector3f p(1.0f, 0.0f, 0.0f);
    // The second angle turns about Y, taking +X to -Z.
    p.Rotate(0.0, 90.0);
    ExpectNear(p, {0.0f, 0.0f, -1.0f}, "about Y");

    struct Case {
        double angle;
        CVector3f from, to;
    } cases[] = {
        {90.0, {3.0f, 0.0f, 7.0f}, {1.0f, 2.0f, 7.0f}},   // about the Z line through (1, 0): +X turns to +Y
        {180.0, {3.0f, 0.0f, 7.0f}, {-1.0f, 0.0f, 7.0f}},
        {-90.0, {1.0f, 1.0f, 2.0f}, {2.0f, 0.0f, 2.0f}},
        {45.0, {1.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 4.0f}},   // on the axis
    };
    for (const Case& c : cases) {
        CVector3f q = c.from;
        // The axis direction has length 2, which must not affect the result. In the third case (1,
        // 1) lies (0, 1) from the axis, turns to (1, 0) and ends at (2, 0).
        q.RotateAbout(c.angle, {0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.0f});
        ExpectNear(q, c.to, "about a line");
    }
}
