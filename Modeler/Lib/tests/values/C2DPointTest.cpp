/*
 * Checks plane points, their growing array, a rectangle and the palette lookup, both by value and
 * by stored bytes. The array owns its points: it makes them on access and copies them deeply. Its
 * stored form is a count followed by the coordinates, and the bytes written here are also the ones
 * read back.
 */
#include "Lib/C2DPoint.h"

#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(C2DPoint, OffsetsAndRotation)
{
    C2DPoint p(1, 2);
    p.Offset(C2DPoint(10, 20));
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 22);
    // This undoes the Offset, so the rotation starts from (1, 2). A positive quarter turn is
    // counter-clockwise and gives (-y, x) = (-2, 1).
    p.OffsetBack(C2DPoint(10, 20));
    p.Rotate(3.141592653589793 / 2);
    EXPECT_NEAR(p.x, -2, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
}

TEST(C2DPoint, ArraysOwnAndGrowTheirPoints)
{
    C2DPoints points;
    C2DPoint& last = points.ElementAt(5);
    EXPECT_EQ(points.GetSize(), 6) << "six (0, 0) points";
    EXPECT_EQ(&last, &points.ElementAt(5));
    last.x = 7;
    points.Add(C2DPoint(1, 1));
    C2DPoints copy(points);
    EXPECT_EQ(copy.GetSize(), 7);
    EXPECT_EQ(copy.GetPoint(5).x, 7);
    EXPECT_NE(&copy.GetPoint(5), &points.GetPoint(5)) << "a deep copy";
    points.SetSize(2);
    EXPECT_EQ(points.GetSize(), 2);
    // Index 6 held the added (1, 1), so x becomes 2. The copy still has its seven points after the
    // source shrank to two.
    copy.Offset(C2DPoint(1, 0));
    EXPECT_EQ(copy.GetPoint(6).x, 2);
}

TEST(C2DPoint, StoredForms)
{
    C2DRect rect(1, 4, 3, 2);
    // The stored order differs from the constructor's: top 4, right 3, bottom 2, then left 1.
    EXPECT_EQ(Stored([&](CArchive& ar) { rect.Serialize(ar); }), Doubles({4, 3, 2, 1}));
    EXPECT_EQ(rect.Width(), 2);
    EXPECT_EQ(rect.Height(), 2);
    EXPECT_EQ(rect.BottomLeft().y, 2);

    C2DPoints points;
    points.Add(C2DPoint(1, 2));
    const Bytes bytes = Stored([&](CArchive& ar) { points.Serialize(ar); });
    EXPECT_EQ(bytes, Cat({Ints({1}), Doubles({1, 2})}));
    C2DPoints read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read.GetPoint(0).y, 2);
    // A count beyond the bytes of the stream is refused before anything is made.
    EXPECT_NE(LoadFailure(Cat({Ints({100000000}), Doubles({1, 2})}), [&](CArchive& ar) { read.Serialize(ar); }), 0);
}

TEST(C2DPoint, PaletteColours)
{
    // COLORREF keeps red in the low byte, so 0xFF0000 is blue. The last value is no palette index
    // and comes back as the colour itself.
    const struct {
        COLORREF index, colour;
    } cases[] = {{0, 0x000000}, {9, 0xFF0000}, {11, 0x0000FF}, {15, 0xFFFFFF}, {0x123456, 0x123456}};
    for (const auto& c : cases) EXPECT_EQ(LookupPaletteColor(c.index), c.colour) << c.index;
}
