/*
 * Checks the space point and vector: comparison within a length tolerance, arithmetic, rotation
 * and a stored form of three doubles. The main divide runs between calls that return a changed
 * copy and calls that change the object and can be chained. Comparisons depend on the global
 * dbEps, so a test that changes it has to put the old value back.
 */
#include "Lib/Coord.h"
#include "KernelTolerance.h"
#include "Lib/Vector.h"

#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Coord, EqualWithinTheLengthTolerance)
{
    struct Case {
        double dx, dy, dz;
        BOOL equal;
    } cases[] = {
        {0.0, 0.0, 0.0, 1},
        {0.5, 0.0, 0.0, 1},   // half the tolerance
        {0.0, -1.0, 0.0, 1},  // exactly the tolerance
        {0.0, 0.0, 2.0, 0},   // twice the tolerance
        {-2.0, 0.0, 0.0, 0},
    };
    // Powers of two keep the offsets exact against a base point of small integers.
    const double saved = dbEps;
    // The offsets below are multiples of this value. The limit itself counts as equal: y = 2 -
    // 1/1024 still matches, two tolerances do not.
    dbEps = 1.0 / 1024.0;
    const CCoord base(1.0, 2.0, 3.0);
    for (const Case& c : cases) {
        const CCoord other(1.0 + c.dx * dbEps, 2.0 + c.dy * dbEps, 3.0 + c.dz * dbEps);
        EXPECT_EQ(base.IsEqual(other), c.equal) << c.dx << " " << c.dy << " " << c.dz;
        EXPECT_EQ(base.IsDifferent(other), !c.equal) << c.dx << " " << c.dy << " " << c.dz;
    }
    // The EXPECT macros do not leave the function, so this runs after a failed case too and later
    // tests see the usual tolerance.
    dbEps = saved;
}

TEST(Coord, CopiesLeaveTheOriginalAndInPlaceFormsChangeIt)
{
    CCoord p(1.0, 2.0, 3.0);
    EXPECT_TRUE(p.Plus(CCoord(1.0, 1.0, 1.0)).IsEqual(CCoord(2.0, 3.0, 4.0)));
    EXPECT_TRUE(p.Minus(CCoord(1.0, 1.0, 1.0)).IsEqual(CCoord(0.0, 1.0, 2.0)));
    EXPECT_TRUE(p.Times(2.0).IsEqual(CCoord(2.0, 4.0, 6.0)));
    EXPECT_TRUE(p.DividedBy(2.0).IsEqual(CCoord(0.5, 1.0, 1.5)));
    EXPECT_TRUE(p.IsEqual(CCoord(1.0, 2.0, 3.0)));

    EXPECT_TRUE(p.Scale(2.0).IsEqual(CCoord(2.0, 4.0, 6.0)));
    EXPECT_TRUE(p.Negate().IsEqual(CCoord(-2.0, -4.0, -6.0)));
    EXPECT_TRUE(p.IsEqual(CCoord(-2.0, -4.0, -6.0)));
    // Add returns the point itself, so the subtraction also lands in p: z goes from -6 to 0 and
    // then to 3.
    p.Add(CCoord(2.0, 4.0, 6.0)).Subtract(CCoord(0.0, 0.0, -3.0));
    EXPECT_TRUE(p.IsEqual(CCoord(0.0, 0.0, 3.0)));
    EXPECT_DOUBLE_EQ(p.Distance(CCoord(4.0, 0.0, 0.0)), 5.0);
}

TEST(Coord, UnitCopyChangesThePointButVectorUnitDoesNot)
{
    CCoord p(0.0, 3.0, 4.0);
    // The length is 5. This call scales p itself as well as returning the result, whereas Unit
    // below leaves its vector at (0, 3, 4).
    const CCoord unit = p.UnitCopy();
    EXPECT_TRUE(unit.IsEqual(CCoord(0.0, 0.6, 0.8)));
    EXPECT_TRUE(p.IsEqual(CCoord(0.0, 0.6, 0.8)));

    const CVector v(0.0, 3.0, 4.0);
    EXPECT_TRUE(v.Unit().IsEqual(CCoord(0.0, 0.6, 0.8)));
    EXPECT_EQ(v.y, 3.0);
    EXPECT_EQ(v.z, 4.0);
}

TEST(Coord, DivisionByZeroIsNotFinite)
{
    CCoord p(1.0, -1.0, 0.0);
    // Plain IEEE division applies: a nonzero number over 0 is infinite and 0 / 0 is not a number.
    // Callers that may have a zero divisor must check first.
    p.DivideBy(0.0);
    EXPECT_TRUE(std::isinf(p.x));
    EXPECT_TRUE(std::isinf(p.y));
    EXPECT_TRUE(std::isnan(p.z));
}

TEST(Coord, TwoAngleRotationTurnsAboutYThenZ)
{
    // Angles are in degrees, and b is applied before a. With 90 and 90, (0, 0, 1) goes to (1, 0,
    // 0) about y and then to (0, 1, 0) about z; the other order would end at (1, 0, 0).
    struct Case {
        double a, b;
        CCoord from, to;
    } cases[] = {
        {90.0, 0.0, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
        {0.0, 90.0, {1.0, 0.0, 0.0}, {0.0, 0.0, -1.0}},
        {0.0, 90.0, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
        {90.0, 90.0, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}},
        {180.0, 0.0, {1.0, 2.0, 3.0}, {-1.0, -2.0, 3.0}},
        {0.0, 0.0, {1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}},
    };
    for (const Case& c : cases) {
        CCoord p = c.from;
        p.Rotate(c.a, c.b);
        EXPECT_NEAR(p.x, c.to.x, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(p.y, c.to.y, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(p.z, c.to.z, 1e-12) << c.a << " " << c.b;
    }
}

TEST(Coord, OffsetPolarMovesInTheXyPlane)
{
    // The angle here is in radians, unlike in Rotate. A quarter turn with length 2 adds (0, 2).
    const CCoord p = CCoord(1.0, 1.0, 5.0).OffsetPolar(std::acos(-1.0) / 2.0, 2.0);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, 3.0, 1e-12);
    EXPECT_EQ(p.z, 5.0);
}

TEST(Coord, StoredAsThreeDoubles)
{
    CCoord point(1.5, -2.0, 1e10);
    const Bytes expected = Doubles({1.5, -2.0, 1e10});
    EXPECT_EQ(Stored([&](CArchive& ar) { point.Serialize(ar); }), expected);
    EXPECT_EQ(Stored([&](CArchive& ar) { WriteCoord(ar, point); }), expected);

    CVector vector(1.5, -2.0, 1e10);
    EXPECT_EQ(Stored([&](CArchive& ar) { vector.Serialize(ar); }), expected);

    CCoord loaded;
    CVector loadedVector;
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    Load(expected, [&](CArchive& ar) { loadedVector.Serialize(ar); });
    EXPECT_EQ(loaded.x, 1.5);
    EXPECT_EQ(loaded.y, -2.0);
    EXPECT_EQ(loaded.z, 1e10);
    EXPECT_EQ(loadedVector.z, 1e10);
}

TEST(Vector, ZeroWithinTheLengthTolerance)
{
    const double eps = dbEps;
    // (eps, -eps, eps) has a length of 1.73 eps and still counts as zero, so comparing the length
    // with eps would not do.
    struct Case {
        CVector v;
        BOOL zero;
    } cases[] = {
        {{0.0, 0.0, 0.0}, 1},
        {{eps, -eps, eps}, 1},
        {{0.0, 0.0, 3.0 * eps}, 0},
        {{-3.0 * eps, 0.0, 0.0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.v.IsZero(), c.zero) << c.v.x << " " << c.v.y << " " << c.v.z;
}
