// Texts: the extent by the characters of the string's CP932 form, the box and its corners, the band that
// picks it, rectangle tests, turns and transformations, reference points and the two stored forms.
#include "2D/CDR2D_Text.h"

#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace entitytest;

namespace {

// Checks the layout of texts and the two forms in which they are stored. Character counts give the
// length along the baseline, and from it follow the extent, the box corners, the picking band and
// the reference points. Most tests use "ABC" at (10, 20) with height 5, width 4 and spacing 0.5,
// so the same baseline end (17, 20) recurs in them. Neither stored form is relied on for the
// baseline end, which is worked out again after reading.
constexpr double kPi = std::numbers::pi;

// Fixes the sizes so that each test varies only string, angle, direction, position or layer. A
// half-width character is 4 / 2 = 2 wide.
struct TestText : CDR2D_Text {
    explicit TestText(const CString& text, double angle = 0, int vertical = 0, Geo2dPoint at = P(10, 20),
                      CDR2D_Layer* pLayer = nullptr)
        : CDR2D_Text(pLayer)
    {
        Set(text, 5, 4, 0.5, angle, vertical, 0, 0, &at, "ＭＳ ゴシック");
    }
    // Gives only the corner opposite the insertion point, which is enough to check an extent whose
    // start is known.
    Geo2dPoint Far() const
    {
        Geo2dPoint insertion, far;
        GetExtent(&insertion, &far);
        return far;
    }
};

TEST(CDR2D_Text, CountingCharacters)
{
    // The byte 0x1E halves what follows until 0x10, so "AB" counts 1 and "C" counts 1. Parts
    // stacked between 0x0C and 0x0B take the width of the widest, here 4. Literals are split after
    // an escape where a letter such as A or C follows, because the compiler would read it as
    // another hex digit.
    const struct {
        const char* what;
        const char* text;
        double full, half;
    } cases[] = {
        {"three letters", "ABC", 0, 3},
        {"two double-byte characters", "文字", 2, 0},
        {"halved", "\x1E文字", 1, 0},
        {"halved and back", "\x1E" "AB\x10" "C", 0, 2},
        {"stacked parts share their width", "\x0C" "ABCD\x0B" "EF", 0, 4},
        {"the longest run comes back", "ABC\x0C" "D\x0B\x05", 0, 4},
    };
    for (const auto& c : cases) {
        TestText text(c.text);
        // No count can be -1, so an output left unset is noticed.
        double full = -1, half = -1;
        text.CountCharacters(&full, &half);
        EXPECT_DOUBLE_EQ(full, c.full) << c.what;
        EXPECT_DOUBLE_EQ(half, c.half) << c.what;
    }
}

TEST(CDR2D_Text, ExtentAndBaselineEnd)
{
    const TestText horizontal("ABC");
    // Three half-width letters take 3 * 2 = 6 and two gaps of 0.5 add 1, which puts the far corner
    // at 10 + 7 = 17 and 20 + 5 = 25.
    ExpectPoint(horizontal.Far(), 17, 25, "1.5 widths and two spacings");
    ExpectPoint(*horizontal.GetBaselineEnd(), 17, 20, "along the baseline");
    const TestText vertical("ABC", 0, 1);
    // In vertical text each letter advances by the full height, 3 * 5 + 2 * 0.5 = 16. The length
    // still runs along x at angle 0, and the width 4 becomes the extent across it.
    ExpectPoint(vertical.Far(), 26, 24, "three heights and two spacings");
    // Vertical text uses the face with a leading "@", while the font name stays without it.
    EXPECT_EQ(vertical.GetFontFace(), "@ＭＳ ゴシック");
    EXPECT_EQ(vertical.GetFontName(), "ＭＳ ゴシック");
    const TestText turned("ABC", kPi / 2);
    ExpectPoint(*turned.GetBaselineEnd(), 10, 27, "turned about the insertion point");
}

TEST(CDR2D_Text, TheBoxTurnsOnlyBeyondAThousandthOfARadian)
{
    const struct {
        double angle;
        bool turned;
    } cases[] = {{0.0005, false}, {0.002, true}, {-0.002, true}};
    for (const auto& c : cases) {
        TestText text("ABC", c.angle);
        CDR2D_DisplayPointArray corners;
        ASSERT_EQ(text.GetFeaturePoints(&corners), 1);
        ASSERT_EQ(corners.GetSize(), 4);
        // The second corner is the baseline end. At length 7 even the smallest angle would lift it
        // by 0.0035, far above 1e-9, so the result shows whether the angle was applied and not how
        // large it was.
        const bool turned = std::fabs(corners[1].GetY() - 20) > 1e-9;
        EXPECT_EQ(turned, c.turned) << c.angle;
        EXPECT_EQ(std::fabs(text.GetBaselineEnd()->y - 20) > 1e-9, c.turned) << c.angle;
    }
    CDR2D_DisplayPointArray none;
    EXPECT_EQ(TestText("").GetFeaturePoints(&none), 0) << "an empty string has no box";
}

// The band lies between the baseline at y = 20 and the top line at y = 25. A query between them
// has distance 0 and is its own nearest point; outside, the nearer line counts.
TEST(CDR2D_Text, DistanceToTheBand)
{
    const TestText text("ABC");
    const struct {
        const char* what;
        Geo2dPoint query;
        double distance;
        Geo2dPoint nearest;
    } cases[] = {
        {"midway between the lines", P(12, 22.5), 0, P(12, 22.5)},
        {"below the baseline", P(12, 18), 2, P(12, 20)},
        {"above the top line", P(12, 26), 1, P(12, 25)},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        EXPECT_NEAR(text.GetDistance(c.query.x, c.query.y, &x, &y), c.distance, 1e-9) << c.what;
        ExpectPoint(P(x, y), c.nearest.x, c.nearest.y, c.what);
    }
}

TEST(CDR2D_Text, RectangleTestOfTheTurnedBox)
{
    // At 45 degrees the baseline lies on y = x and the box above it. The last rectangle has x from
    // 3.6 and y up to 0.6, so it stays below that line although it overlaps the upright rectangle
    // around the box.
    const TestText turned("ABC", kPi / 4, 0, P(0, 0));
    const struct {
        const char* what;
        Geo2dPoint lowerLeft, upperRight;
        int answer;
    } cases[] = {
        {"around it", P(-10, -10), P(20, 20), 1},
        {"apart from it", P(30, 30), P(40, 40), 0},
        {"over its middle", P(2, 2), P(4, 4), -1},
        {"in a corner of its box that it leaves empty", P(3.6, -0.4), P(4.9, 0.6), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(turned.TestRect(c.lowerLeft, c.upperRight, 0), c.answer) << c.what;
}

TEST(CDR2D_Text, TurnsAndTransformations)
{
    TestText text("ABC");
    const Geo2dPoint centre = P(0, 0);
    const Geo2dVector xAxis {1, 0, 0};
    // A half turn about the x axis changes the sign of y and would leave the text mirrored.
    // Exchanging the ends of the baseline, (10, -20) and (17, -20), and setting the angle to pi
    // avoids that.
    text.Rotate(&centre, &xAxis, kPi);
    ExpectPoint(*text.GetOrigin(), 17, -20, "the turned baseline end inserts it");
    ExpectPoint(*text.GetBaselineEnd(), 10, -20, "so that it still reads forwards");
    EXPECT_NEAR(text.GetAngle(), kPi, 1e-9);

    TestText scaled("ABC");
    Geo2dMatrix doubling;
    // Elements 0, 5 and 10 are the diagonal of the matrix, so the scale is 2 along all three axes
    // and height, width and spacing double alike.
    doubling.m[0] = doubling.m[5] = doubling.m[10] = 2;
    scaled.Transform(doubling);
    EXPECT_NEAR(scaled.GetCharHeight(), 10, 1e-12);
    EXPECT_NEAR(scaled.GetCharWidth(), 8, 1e-12);
    EXPECT_NEAR(scaled.GetCharSpacing(), 1, 1e-12);
    ExpectPoint(*scaled.GetOrigin(), 20, 40, "the insertion point");
    EXPECT_NEAR(scaled.GetAngle(), 0, 1e-12);
}

TEST(CDR2D_Text, BaselineEndMovesOnlyByAMillionthOrMore)
{
    TestText text("ABC");
    // The shift of 1e-7 is below the threshold, and the exact comparison with 17.0 shows that the
    // old end is kept rather than nearly matched.
    const Geo2dPoint nearly = P(17 + 1e-7, 20);
    text.SetBaselineEnd(&nearly);
    EXPECT_EQ(text.GetBaselineEnd()->x, 17.0);
    const Geo2dPoint further = P(18, 20);
    text.SetBaselineEnd(&further);
    EXPECT_EQ(text.GetBaselineEnd()->x, 18.0);
}

TEST(CDR2D_Text, ReferencePointsRowByRow)
{
    TestText text("ABC");
    // The points do not exist until this call. They form a grid of three by three over the box,
    // from the baseline upwards and from left to right in each row.
    text.BuildReferencePoints();
    const CDR2D_PointArray& points = text.GetReferencePoints();
    ASSERT_EQ(points.GetSize(), 9);
    const double expected[9][2] = {{10, 20}, {13.5, 20}, {17, 20}, {10, 22.5}, {13.5, 22.5},
                                   {17, 22.5}, {10, 25}, {13.5, 25}, {17, 25}};
    for (int i = 0; i < 9; ++i) ExpectPoint(points[i], expected[i][0], expected[i][1], "reference point");
}

TEST(CDR2D_Text, RecordBody)
{
    Store store;
    CDR2D_Text text(store.pLayer3);
    const Geo2dPoint at = P(10, 20);
    // Two half-width letters and one gap of 1 make a length of 2 * 2 + 1 = 5, so the grid's
    // columns stand at 10, 12.5 and 15.
    text.Set("AB", 5, 4, 1, 0, 0, 1, 0, &at, "ＭＳ 明朝");
    const Bytes body = RecordBody(text, &store.kernel);
    Bytes references;
    for (double y : {20.0, 22.5, 25.0})
        for (double x : {10.0, 12.5, 15.0}) references = Cat({references, Doubles({x, y})});
    const std::string face = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";   // ＭＳ 明朝
    // The record holds the half width 2 and a pitch ratio of (2 + 1) / 2 = 1.5 in place of the
    // spacing. Reading reverses this: width 2 * 2 = 4 and spacing 2 * 1.5 - 2 = 1.
    EXPECT_EQ(body, Cat({Prefix(1, 3, 0x00FF00, 1, 0), Doubles({10, 20}), Le32(9), references, LeDouble(0), B({0}),
                         Doubles({5, 2}), Str(face), Str("AB"), B({0, 0, 1}), Doubles({1.5, 1}), B({0, 0})}))
        << "sizes (height, half width) and the pitch ratio 1.5";
    EXPECT_TRUE(text.GetReferencePoints().IsEmpty()) << "emptied after writing";

    CDR2D_Text read;
    ReadRecord(262, body, read, &store.kernel);
    EXPECT_DOUBLE_EQ(read.GetCharHeight(), 5.0);
    EXPECT_DOUBLE_EQ(read.GetCharWidth(), 4.0);
    EXPECT_DOUBLE_EQ(read.GetCharSpacing(), 1.0);
    EXPECT_EQ(read.IsBold(), 1);
    EXPECT_EQ(*read.GetString(), "AB");
    EXPECT_EQ(read.GetFontFace(), "ＭＳ 明朝");
    ExpectPoint(*read.GetBaselineEnd(), 15, 20, "recomputed");
    EXPECT_EQ(read.GetReferencePoints().GetSize(), 9) << "kept until the reader clears them";
}

TEST(CDR2D_Text, VerticalRecordSwapsTheSizes)
{
    Store store;
    TestText vertical("AB", 0, 1, P(0, 0), store.pLayer0);
    // The body itself is not inspected. Height 5 and width 4 must come back unexchanged, which
    // needs the reader to undo the writer's swap, and the "@" of the vertical face must be there
    // again.
    const Bytes body = RecordBody(vertical, &store.kernel);
    CDR2D_Text read;
    ReadRecord(262, body, read, &store.kernel);
    EXPECT_EQ(read.IsVertical(), 1);
    EXPECT_DOUBLE_EQ(read.GetCharHeight(), 5.0);
    EXPECT_DOUBLE_EQ(read.GetCharWidth(), 4.0);
    EXPECT_DOUBLE_EQ(read.GetCharSpacing(), 0.5);
    EXPECT_EQ(read.GetFontFace(), "@ＭＳ ゴシック");
}

TEST(CDR2D_Text, RecordWithoutReferencePointsKeepsItsInsertionPoint)
{
    Store store;
    // With a count of 0 there is no grid to take a position from, so the insertion point has to
    // come from the first two doubles, (7, 8).
    const Bytes body = Cat({Prefix(1, 3, 0, 1, 0), Doubles({7, 8}), Le32(0), LeDouble(0), B({0}), Doubles({5, 2}),
                            Str("F"), Str("X"), B({0, 0, 0}), Doubles({1, 1}), B({0, 0})});
    CDR2D_Text read;
    ReadRecord(262, body, read, &store.kernel);
    ExpectPoint(*read.GetOrigin(), 7, 8, "fields 1 and 2");
    // The count promises 200 points but the data for one follows.
    const Bytes tooMany = Cat({Prefix(1, 3, 0, 1, 0), Doubles({7, 8}), Le32(200), Doubles({1, 2})});
    CDR2D_Text damaged;
    WithReadBuffer([&] {
        EXPECT_EQ(LoadFailure(Record(262, tooMany),
                              [&](CArchive& ar) {
                                  RecReadFrame frame;
                                  // The record's frame must be opened before the body is read, as
                                  // its length is the limit against which the count is judged.
                                  RecBeginRead(ar, frame);
                                  damaged.SerializeQdw(ar, &store.kernel);
                              }),
                  CArchiveException::badIndex)
            << "more reference points than the record holds";
    });
}

TEST(CDR2D_Text, NativeForm)
{
    Store store;
    TestText text("AB", 0.25, 0, P(1, 2), store.pLayer3);
    text.SetSecondVertical(1);
    text.SetSpareFlag(7);
    text.UpdateExtent();   // the second flag lays the text out vertically too
    const Bytes bytes = NativeForm(text, &store.kernel);
    const std::string face = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";   // ＭＳ ゴシック
    // Strings carry a one-byte length that counts CP932 bytes, 13 for this face and not its 7
    // characters. The second vertical flag and the spare flag 7 are stored as 32-bit values.
    EXPECT_EQ(bytes, Cat({Le32(16), B({2, 'A', 'B'}), Doubles({5, 4, 0.25}), Le32(0), Le32(1), Le32(0), Le32(0),
                          Le32(7), Doubles({1, 2}), B({int(face.size())}), Bytes(face.begin(), face.end()),
                          LeDouble(0.5), NativeBase(3, 1, 1)}));
    CDR2D_Text read;
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &store.kernel);
    EXPECT_EQ(read.GetSecondVertical(), 1);
    EXPECT_EQ(read.GetSpareFlag(), 7);
    // The end is not among the stored values. It matches only if the second flag is read before
    // the extent is computed, giving a length of 2 * 5 + 0.5 = 10.5 and not the horizontal 4.5.
    ExpectPoint(*read.GetBaselineEnd(), text.GetBaselineEnd()->x, text.GetBaselineEnd()->y, "recomputed on loading");
}

}  // namespace
