/*
 * Runs the stroke font decoder against font images built in memory and compares the glyphs, points
 * and header values it returns with hand-worked numbers. FontBytes lays out the image, and
 * OpenFont puts a memory file over a copy of it and reads the index once. A test then finds a
 * glyph and reads its points one by one. The find has to come first, because the decoder keeps the
 * open glyph between calls. Word decoding and the shift for vertical text are static and are
 * tested without a font.
 */
#include "StrokeFontDecoder.h"

#include "MemFile.h"
#include "testing/StrokeFontBytes.h"

#include <gtest/gtest.h>

#include <vector>

using strokefont::FontBytes;
using strokefont::Word;

namespace {

// A decoder with the font read, over a memory copy of the font's bytes.
class OpenFont {
public:
    // The file is laid over m_bytes' own buffer, so m_bytes must stay declared before m_file and
    // must not be resized afterwards.
    explicit OpenFont(const FontBytes& font)
        : m_bytes(font.bytes), m_file(m_bytes.data(), unsigned(m_bytes.size()))
    {
        // The result is kept rather than asserted, since some tests open fonts that have to be
        // refused.
        loaded = decoder.ReadIndex(m_file);
    }
    CFile& File() { return m_file; }

    // Every point of the glyph of code until the last-point flag or the end of the data.
    std::vector<StrokeFontPoint> Glyph(unsigned code)
    {
        std::vector<StrokeFontPoint> points;
        if (!decoder.FindGlyph(m_file, code))
            return points;
        for (;;) {
            StrokeFontPoint point;
            // ReadPoint leaves the point alone when there is nothing to read. A decoded x has
            // seven bits, 0 to 127, so -1000 can only mean that no point came.
            point.x = -1000;
            const int flags = decoder.ReadPoint(m_file, point);
            if (point.x == -1000)
                break;
            points.push_back(point);
            if (flags & StrokeFontDecoder::kLastPoint)
                break;
        }
        return points;
    }

    StrokeFontDecoder decoder;
    bool loaded = false;

private:
    std::vector<std::uint8_t> m_bytes;
    CMemFile m_file;
};

// The font is taken by value, so cutting it leaves the caller's font whole.
FontBytes Truncated(FontBytes font, std::size_t size)
{
    font.bytes.resize(size);
    return font;
}

TEST(StrokeFontDecoder, HeaderGivesCellHeightAndBaseline)
{
    struct Case {
        const char* name;
        FontBytes font;
        bool loaded;
        int cellHeight;
        int baseline;
    };
    // The cell height is top minus baseline: 50 - 10 = 40, and 20 - (-4) = 24. The first case
    // gives the same 31 and 6 as the defaults, so the second and third are the ones that prove the
    // header is used.
    const Case cases[] = {
        {"top 37, baseline 6", FontBytes(37, 6), true, 31, 6},
        {"top 50, baseline 10", FontBytes(50, 10), true, 40, 10},
        {"negative baseline", FontBytes(20, -4), true, 24, -4},
        {"header cut short keeps the defaults", Truncated(FontBytes(50, 10), 15), false, 31, 6},
        {"index cut short keeps the defaults", Truncated(FontBytes(50, 10), 1023), false, 31, 6},
        {"empty cell is no font", FontBytes(6, 6), false, 31, 6},
        {"top below the baseline is no font", FontBytes(3, 6), false, 31, 6},
    };
    for (const Case& c : cases) {
        OpenFont open(c.font);
        EXPECT_EQ(open.loaded, c.loaded) << c.name;
        EXPECT_EQ(open.decoder.CellHeight(), c.cellHeight) << c.name;
        EXPECT_EQ(open.decoder.Baseline(), c.baseline) << c.name;
    }
}

TEST(StrokeFontDecoder, FailedReadKeepsThePreviousIndex)
{
    // Height 40 - 8 = 32 differs from the default 31, so the checks below tell a kept index from
    // one reset to the defaults.
    FontBytes first(40, 8);
    first.SetSingleByteOffset('A', 2000);
    OpenFont open(first);
    ASSERT_TRUE(open.loaded);
    const std::vector<std::uint8_t> shortFile(100, 0);
    // The memory file needs a writable buffer, hence the copy of the const bytes.
    std::vector<std::uint8_t> bytes = shortFile;
    CMemFile other(bytes.data(), unsigned(bytes.size()));
    EXPECT_FALSE(open.decoder.ReadIndex(other));
    EXPECT_EQ(open.decoder.CellHeight(), 32);
    EXPECT_EQ(open.decoder.SingleByteOffset('A'), 2000);
}

TEST(StrokeFontDecoder, StrokeWordsDecode)
{
    struct Case {
        unsigned word;
        int x;
        int y;
        int flags;
    };
    // In 0x8A85 the low byte 0x85 holds pen up in its top bit and x = 5 below it. The high byte
    // 0x8A holds the last-point flag in its top bit and 10 below it, and 10 less the baseline 6
    // gives y = 4.
    const Case cases[] = {
        {0x8A85, 5, 4, 3},      // pen up and last point
        {0x0000, 0, -6, 0},
        {0x7F7F, 127, 121, 0},
        {0x0680, 0, 0, 1},      // pen up only
        {0x8600, 0, 0, 2},      // last point only
    };
    for (const Case& c : cases) {
        // The low byte goes first, as it lies in the file; the last argument is the baseline.
        const StrokeFontPoint p = StrokeFontDecoder::DecodeWord(std::uint8_t(c.word & 0xFF), std::uint8_t(c.word >> 8), 6);
        EXPECT_EQ(p.x, c.x) << std::hex << c.word;
        EXPECT_EQ(p.y, c.y) << std::hex << c.word;
        EXPECT_EQ(p.flags, c.flags) << std::hex << c.word;
    }
}

TEST(StrokeFontDecoder, GlyphLookup)
{
    FontBytes font;
    font.AddGlyph('A', {Word(1, 6, true), Word(2, 7, false, true)});
    font.SetSingleByteOffset('B', 0);
    font.SetSingleByteOffset('C', -5);
    font.SetSingleByteOffset('D', 1 << 20);               // beyond the file
    font.SetDoubleByteOffset(0x82A1, 1 << 20);
    font.AddGlyph(0x82A0, {Word(3, 9, true, true)});
    // The offset is worked out from the size at this moment, so this line has to follow the calls
    // that add glyphs.
    font.SetSingleByteOffset('E', std::int32_t(font.bytes.size()) - 1);   // one byte of data only

    struct Case {
        unsigned code;
        bool found;
    };
    // Entries that are found stand before entries that are not, so a lookup that failed but left
    // the earlier glyph open would show up in IsGlyphOpen.
    const Case cases[] = {
        {'A', true}, {'B', false}, {'C', false}, {'D', false}, {'E', false}, {31, false}, {0, false},
        {0x82A0, true}, {0x82A1, false},
        {0xFF00, false},   // its entry lies beyond the file
    };
    OpenFont open(font);
    ASSERT_TRUE(open.loaded);
    for (const Case& c : cases) {
        EXPECT_EQ(open.decoder.FindGlyph(open.File(), c.code), c.found) << std::hex << c.code;
        EXPECT_EQ(open.decoder.IsGlyphOpen(), c.found) << std::hex << c.code;
    }
}

TEST(StrokeFontDecoder, DoubleByteCodeReadsItsOffsetAtFourTimesTheLowFourteenBits)
{
    FontBytes font;
    const std::int32_t glyph = font.AppendWords({Word(9, 16, true, true)});
    font.SetDoubleByteOffset(0x82A0, glyph);
    // 0x82A0 & 0x3FFF is 0x02A0 = 672, and 672 * 4 = 2688. Only the two low bytes are compared,
    // which is enough while the glyph starts below 65536.
    ASSERT_EQ(font.bytes[2688] | (font.bytes[2689] << 8), glyph);
    OpenFont open(font);
    const auto points = open.Glyph(0x82A0);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 9);
    EXPECT_EQ(points[0].y, 10);
}

TEST(StrokeFontDecoder, PointsFollowAcrossBufferRefills)
{
    // 40 words: the 64-byte buffer is refilled once in the middle of the glyph.
    std::vector<std::uint16_t> words;
    // The 6 added to y cancels the baseline, so y comes back as i % 7. The buffer holds 32 words,
    // which puts the refill between points 31 and 32.
    for (int i = 0; i < 40; ++i)
        words.push_back(Word(i, 6 + (i % 7), i == 0 || i == 20, i == 39));
    FontBytes font;
    font.SetSingleByteOffset('W', font.AppendWords(words));
    font.AppendWords({Word(100, 100)});   // data after the glyph stay unread
    OpenFont open(font);
    const auto points = open.Glyph('W');
    ASSERT_EQ(points.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(points[i].x, i);
        EXPECT_EQ(points[i].y, i % 7);
        EXPECT_EQ(points[i].flags & StrokeFontDecoder::kPenUp, i == 0 || i == 20 ? 1 : 0);
    }
    EXPECT_EQ(points.back().flags & StrokeFontDecoder::kLastPoint, StrokeFontDecoder::kLastPoint);
}

TEST(StrokeFontDecoder, DataEndingBeforeTheLastPointEndTheGlyph)
{
    FontBytes font;
    font.SetSingleByteOffset('Z', font.AppendWords({Word(1, 6, true), Word(2, 6), Word(3, 6)}));
    font.bytes.push_back(0x11);   // half a word
    OpenFont open(font);
    ASSERT_TRUE(open.decoder.FindGlyph(open.File(), 'Z'));
    StrokeFontPoint point;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(open.decoder.ReadPoint(open.File(), point) & StrokeFontDecoder::kLastPoint, 0);
        EXPECT_EQ(point.x, i);
    }
    // A marker value: the half word must end the glyph without touching the point.
    point.x = 77;
    EXPECT_EQ(open.decoder.ReadPoint(open.File(), point), StrokeFontDecoder::kLastPoint);
    EXPECT_EQ(point.x, 77);
}

TEST(StrokeFontDecoder, NoOpenGlyphReadsNothing)
{
    FontBytes font;
    font.AddGlyph('A', {Word(1, 6, true, true)});
    OpenFont open(font);
    StrokeFontPoint point;
    point.x = 55;
    // With no glyph open the result is 0, unlike data that run out, which return kLastPoint.
    EXPECT_EQ(open.decoder.ReadPoint(open.File(), point), 0);
    ASSERT_TRUE(open.decoder.FindGlyph(open.File(), 'A'));
    EXPECT_FALSE(open.decoder.FindGlyph(open.File(), 'B'));   // a failed find closes the glyph
    EXPECT_EQ(open.decoder.ReadPoint(open.File(), point), 0);
    EXPECT_EQ(point.x, 55);
}

TEST(StrokeFontDecoder, VerticalPunctuationMovesOrTurns)
{
    struct Case {
        unsigned code;
        int x, y;
        int expectedX, expectedY;
    };
    // With a cell height of 31 the move is (7, 20) in whole numbers, so (3, 5) becomes (10, 25).
    // The turn gives (5, 31 - 3) = (5, 28). Unchanged codes such as 0x8145, 0x8152 and 0x817B
    // stand right after changed ones to pin down where the ranges end.
    const Case cases[] = {
        {0x8141, 0, 0, 7, 20},    // moved by (31/4, 62/3)
        {0x8142, 3, 5, 10, 25},
        {0x8144, 3, 5, 10, 25},
        {0x8145, 3, 5, 3, 5},     // not punctuation
        {0x8150, 3, 5, 5, 28},    // a quarter turn: (y, 31 - x)
        {0x8151, 3, 5, 5, 28},
        {0x8152, 3, 5, 3, 5},
        {0x815B, 3, 5, 5, 28},
        {0x815D, 3, 5, 5, 28},
        {0x815E, 3, 5, 3, 5},
        {0x8160, 3, 5, 5, 28},
        {0x8164, 3, 5, 5, 28},
        {0x8169, 3, 5, 5, 28},
        {0x817A, 3, 5, 5, 28},
        {0x817B, 3, 5, 3, 5},
        {0x81A8, 3, 5, 5, 28},
        {0x81AC, 3, 5, 5, 28},
        {0x81AD, 3, 5, 3, 5},
        {'A', 3, 5, 3, 5},
    };
    for (const Case& c : cases) {
        int x = c.x;
        int y = c.y;
        StrokeFontDecoder::FaceShift(x, y, c.code, 31);
        EXPECT_EQ(x, c.expectedX) << std::hex << c.code;
        EXPECT_EQ(y, c.expectedY) << std::hex << c.code;
    }
}

}  // namespace
