/*
 * Pins down the numeric rules of the planar value types: when an angle is corrected by a full
 * turn, where the tolerance applies, how points scale and turn, and when word arrays grow. Each
 * test builds its own values and shares no state with the others, so they can run in any order.
 * Results that pass through trigonometry or sums of angles are mostly checked with a margin of
 * 1e-12, the rest to within floating-point rounding.
 */
#include "DAngle.h"
#include "DOffset.h"
#include "DPoint.h"
#include "DRect.h"
#include "PlanoraMath.h"
#include "Ratio.h"
#include "Words.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planora;

TEST(PlanarValues, AnglesAreCorrectedOnlyOutsideTwoTurns)
{
    struct Case {
        const char* name;
        CDAngle angle;
        double expected;
    };
    // An int argument is read as degrees and a double as radians: CDAngle(370) comes out as 10
    // degrees, while CDAngle(7.0) loses one turn of two pi.
    const Case cases[] = {
        {"7 rad", CDAngle(7.0), 7.0 - kTwoPi},
        {"-7 rad", CDAngle(-7.0), -(7.0 - kTwoPi)},
        {"two pi stays", CDAngle(kTwoPi), kTwoPi},
        {"-pi stays", CDAngle(-kPi), -kPi},
        {"370 degrees", CDAngle(370), 10 * kDegToRad},
        {"sum corrected", CDAngle(6.0) + CDAngle(1.0), 7.0 - kTwoPi},
        {"difference corrected", CDAngle(-6.0) - 1.0, -(7.0 - kTwoPi)},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.angle.value, c.expected) << c.name;

    // ToRad and ToRad10 store the plain conversion, so 370 degrees stays above a full turn here,
    // unlike in the constructor.
    CDAngle uncorrected;
    uncorrected.ToRad(370);
    EXPECT_DOUBLE_EQ(uncorrected.value, 370 * kDegToRad);
    uncorrected.ToRad10(3700);
    EXPECT_DOUBLE_EQ(uncorrected.value, 3700 * 0.1 * kDegToRad);
}

TEST(PlanarValues, SweepsAndBisectorsRunCounterClockwise)
{
    // Difference sweeps counter-clockwise from the object to the argument: 350 to 10 is 20
    // degrees, 10 to 350 is 340. Middle adds half that sweep, so 10 + 170 gives pi.
    const CDAngle at10(10), at350(350);
    EXPECT_NEAR(at350.Difference(at10).value, 20 * kDegToRad, 1e-12);
    EXPECT_NEAR(at10.Difference(at350).value, 340 * kDegToRad, 1e-12);
    EXPECT_NEAR(at10.Middle(at350).value, kPi, 1e-12);
    // Not reduced to 0: two pi lies within the correction range.
    EXPECT_DOUBLE_EQ(at350.Middle(at10).value, kTwoPi);

    EXPECT_DOUBLE_EQ(CDAngle(-kPi).Within2PI().value, kPi);
    EXPECT_DOUBLE_EQ(CDAngle(-kTwoPi).Within2PI().value, 0.0);
}

TEST(PlanarValues, AngleComparisonsUseTheToleranceOnlyForEquality)
{
    // The two values are 1e-9 apart, so they are equal and ordered at the same time; code that
    // branches on both must choose which test comes first.
    const CDAngle a(1.0), b(1.0 + 1e-9);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(CDAngle(0.0) == CDAngle(kTwoPi));
    EXPECT_TRUE(a == 1.0 + 5e-9);
}

TEST(PlanarValues, DegreesRoundHalvesAwayFromZero)
{
    EXPECT_EQ(CDAngle(2.5 * kDegToRad).ToDeg(), 3);
    EXPECT_EQ(CDAngle(-2.5 * kDegToRad).ToDeg(), -3);
    EXPECT_EQ(CDAngle(0.25 * kDegToRad).ToDeg10(), 3);
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.5), 3.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5), -3.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.4), -2.0);
    // Values beyond the int range stop at its limit and NaN becomes 0, which avoids an undefined
    // conversion.
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(PlanarValues, DirectionsBetweenPoints)
{
    struct Case {
        CDPoint from, to;
        double expected;
    };
    const Case cases[] = {
        {CDPoint(0, 0), CDPoint(1, 1), std::atan2(1.0, 1.0)},
        {CDPoint(0, 0), CDPoint(-1, 0), kPi},
        {CDPoint(0, 0), CDPoint(0, -1), -kHalfPi},
        {CDPoint(0, 0), CDPoint(0, 0), 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(CDAngle(c.from, c.to).value, c.expected) << c.to.x << "," << c.to.y;

    const CDPoint apex(0, 0);
    EXPECT_DOUBLE_EQ(CDAngle(apex, CDPoint(1, 0), CDPoint(0, 1)).value, kHalfPi);
    EXPECT_DOUBLE_EQ(CDAngle(apex, CDPoint(1, 0), CDPoint(1, 0)).value, 0.0);
    // A point on the apex counts as straight above it.
    EXPECT_DOUBLE_EQ(CDAngle(apex, CDPoint(1, 0), apex).value, kHalfPi);
}

TEST(PlanarValues, PointsScaleByRatiosAndTurnAboutTheOrigin)
{
    // The ratio (2, 1) multiplies x by 2 but y by 4, so y does not simply follow the second
    // argument.
    CDPoint p(3, 5);
    p *= CRatio(2, 1);
    EXPECT_DOUBLE_EQ(p.x, 6);
    EXPECT_DOUBLE_EQ(p.y, 20);
    p /= CRatio(2, 1);
    EXPECT_DOUBLE_EQ(p.y, 5);

    const CDPoint turned = CDPoint(1, 0) + CDAngle(kHalfPi);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
    EXPECT_TRUE((turned - CDAngle(kHalfPi)) == CDPoint(1, 0));

    EXPECT_TRUE(CDPoint(1, 1) == CDPoint(1 + 9e-9, 1));
    EXPECT_FALSE(CDPoint(0, 1) == CDPoint(1e-8, 1));   // exactly the tolerance apart
    EXPECT_TRUE(CDPoint(2, 2) + CDOffset(1, -1) == CDPoint(3, 1));
    // The result lies 10 units from the start: the direction (0.6, 0.8) gives (6, 8). A target
    // within the tolerance of the start gives no direction, and the start comes back.
    EXPECT_TRUE(CDPoint(0, 0).Extend(CDPoint(3, 4), 10) == CDPoint(6, 8));
    EXPECT_TRUE(CDPoint(0, 0).Extend(CDPoint(5e-9, 0), 10) == CDPoint(0, 0));
}

TEST(PlanarValues, RectanglesCompareTheirExtents)
{
    EXPECT_TRUE(CDRect(0, 0, 10, 5) == CDRect(10, 5, 0, 0));
    EXPECT_FALSE(CDRect(0, 0, 10, 5) == CDRect(0, 0, 10, 6));
    CDRect r(10, 5, 0, 0);
    r.CorrectRect();
    EXPECT_DOUBLE_EQ(r.left, 0);
    EXPECT_DOUBLE_EQ(r.bottom, 5);
    r.ReCorrectRect();
    EXPECT_DOUBLE_EQ(r.top, 5);
    EXPECT_DOUBLE_EQ(r.Width(), 10);
    // The rectangle still has top 5 and bottom 0 here, and inflating must move both outwards all
    // the same.
    r.InflateRect(1, 2);
    EXPECT_TRUE(r == CDRect(-1, -2, 11, 7));
}

TEST(PlanarValues, RectanglePointTestWidensOnlyThinSides)
{
    const CDRect square(0, 0, 10, 10);
    EXPECT_TRUE(square.PtInRect(CDPoint(10, 10)));
    EXPECT_TRUE(square.PtInRect(CDPoint(0, 0)));
    EXPECT_FALSE(square.PtInRect(CDPoint(10.000001, 5)));
    // The zero-width side accepts points 5e-9 away but not 2e-8, while the wide square above
    // refuses even 1e-6.
    const CDRect thin(0, 0, 0, 10);
    EXPECT_TRUE(thin.PtInRect(CDPoint(5e-9, 5)));
    EXPECT_FALSE(thin.PtInRect(CDPoint(2e-8, 5)));
}

TEST(PlanarValues, WordsGrowOnWriteOnly)
{
    CWords words;
    const CWords& view = words;
    EXPECT_EQ(view[3], 0);
    EXPECT_EQ(words.GetSize(), 0);
    // Writing index 5 makes six elements with zeros in the gap; assigning a WORD then appends at
    // index 6.
    words[5] = 7;
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(view[4], 0);
    EXPECT_EQ(words = WORD(9), 9);
    EXPECT_EQ(view[6], 9);
    const CWords copy(words);
    EXPECT_EQ(copy.GetSize(), 7);
}
