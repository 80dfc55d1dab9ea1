/*
 * Pins down how a plane angle in radians is reduced, built from points, combined and stored. The
 * constructor and SetRadians bring a value into one turn either way and keep its sign, and sums
 * and differences are reduced in the same manner. The angle made from three points is left
 * unreduced. Within2PI is a separate step, called on a held value, that yields the non-negative
 * turn.
 */
#include "Lib/C2DAngle.h"

#include "Lib/Coord.h"
#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

TEST(C2DAngle, ValuesOutsideTwoPiAreReducedKeepingTheirSign)
{
    // A full turn of either sign is held as it is and does not become 0; the reduction acts beyond
    // it. So 7.0 becomes 7.0 - 6.283185 = 0.716815 and -7.0 becomes -0.716815.
    const struct {
        double radians;
        double held;
    } cases[] = {
        {7.0, std::fmod(7.0, kTwoPi)},
        {6.3, 6.3 - kTwoPi},
        {-kTwoPi, -kTwoPi},
        {kTwoPi, kTwoPi},
        {-7.0, -7.0 + kTwoPi},
        {1.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(C2DAngle(c.radians).GetRadians(), c.held, 1e-12) << c.radians;
        // The setter has to reduce exactly as the constructor does, so both run through the same
        // table.
        C2DAngle set;
        set.SetRadians(c.radians);
        EXPECT_NEAR(set.GetRadians(), c.held, 1e-12) << c.radians;
    }
    EXPECT_NEAR(C2DAngle(7.0).GetRadians(), 0.716815, 1e-6);
    EXPECT_NEAR(C2DAngle(6.3).GetRadians(), 0.016815, 1e-6);
}

TEST(C2DAngle, DirectionBetweenTwoPoints)
{
    // The angle runs from the first point towards the second, above -pi and up to pi. Equal points
    // have no direction and give pi / 2 by rule, not 0.
    const struct {
        CCoord p, q;
        double radians;
    } cases[] = {
        {{1, 1, 0}, {1, 1, 0}, kPi / 2},    // equal points
        {{1, 5, 0}, {1, 2, 0}, -kPi / 2},   // straight below
        {{1, 2, 0}, {1, 5, 0}, kPi / 2},    // straight above
        {{4, 2, 0}, {1, 2, 0}, kPi},        // left on the same height
        {{1, 2, 0}, {4, 2, 0}, 0.0},        // right on the same height
        {{0, 0, 0}, {1, 1, 0}, kPi / 4},
        {{0, 0, 0}, {-1, -1, 7}, -3 * kPi / 4},   // z takes no part
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(C2DAngle::FromVectors(c.p, c.q).GetRadians(), c.radians)
            << c.p.x << "," << c.p.y << " -> " << c.q.x << "," << c.q.y;
    }
}

TEST(C2DAngle, AngleAtACentreIsTheDifferenceOfDirectionsUnreduced)
{
    const CCoord centre(0, 0, 0);
    // The result is the direction of b minus the direction of a, seen from the centre. For the
    // pair on both sides of the negative x axis that is (-pi + 0.001) - (pi - 0.001), about
    // -6.281, not the short turn of 0.002.
    const struct {
        CCoord a, b;
        double radians;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, kPi / 2},
        {{0, 1, 0}, {1, 0, 0}, -kPi / 2},
        {{-1, 1e-3, 0}, {-1, -1e-3, 0}, -kTwoPi + 2 * std::atan(1e-3)},   // across the cut: not brought back
        {{2, 3, 0}, {2, 3, 0}, 0.0},                                       // coinciding points
        {{2, 3, 0}, {2, 3 + 1e-9, 0}, 0.0},                                // within the tolerance
    };
    for (const auto& c : cases)
        EXPECT_NEAR(C2DAngle::FromThreePoints(centre, c.a, c.b).GetRadians(), c.radians, 1e-9)
            << c.a.x << "," << c.a.y << " / " << c.b.x << "," << c.b.y;
}

TEST(C2DAngle, SumsAndDifferencesAreReduced)
{
    // 5.0 + 2.0 passes a full turn, so each way of adding must hold 0.716815.
    C2DAngle a(5.0);
    a.Add(C2DAngle(2.0));
    EXPECT_NEAR(a.GetRadians(), 7.0 - kTwoPi, 1e-12);
    EXPECT_NEAR(C2DAngle(5.0).Plus(C2DAngle(2.0)).GetRadians(), 7.0 - kTwoPi, 1e-12);
    EXPECT_NEAR(C2DAngle(5.0).PlusRadians(2.0).GetRadians(), 7.0 - kTwoPi, 1e-12);
    EXPECT_NEAR(C2DAngle(-5.0).MinusRadians(2.0).GetRadians(), -7.0 + kTwoPi, 1e-12);
    EXPECT_DOUBLE_EQ(C2DAngle(1.0).MinusRadians(0.5).GetRadians(), 0.5);
}

TEST(C2DAngle, WithinTwoPiGivesTheNonNegativeTurn)
{
    // A negative held value gains one turn: -1.0 becomes 5.283185, and the -0.716815 held for -7.0
    // becomes 5.566371.
    const struct {
        double radians;
        double within;
    } cases[] = {
        {-1.0, kTwoPi - 1.0},
        {1.0, 1.0},
        {-7.0, -7.0 + 2 * kTwoPi},   // reduced to about -0.72 first
        {-kTwoPi, 0.0},
    };
    for (const auto& c : cases) {
        C2DAngle a(c.radians);
        a.Within2PI();
        EXPECT_NEAR(a.GetRadians(), c.within, 1e-12) << c.radians;
    }
}

TEST(C2DAngle, DegreesComparisonsAndStoredForm)
{
    EXPECT_DOUBLE_EQ(C2DAngle(kPi).GetDegrees(), 180.0);
    EXPECT_TRUE(C2DAngle(1.0).IsGreater(0.5));
    // The comparison is strict: an equal value is not greater.
    EXPECT_FALSE(C2DAngle(1.0).IsGreater(1.0));
    EXPECT_TRUE(C2DAngle(1.0).IsLess(1.5));

    C2DAngle angle(0.25);
    EXPECT_EQ(Stored([&](CArchive& ar) { angle.Serialize(ar); }), Doubles({0.25}));
    C2DAngle loaded;
    Load(Doubles({-1.5}), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetRadians(), -1.5);
}
