// The layout arithmetic: chip spans across the frame and byte distances along a chip.
#include "ChipLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Collects the chips' starts in text order. One missing span drops the whole list, so {} in the
// tables below means that the position is refused.
std::vector<int> Starts(std::optional<ChipSpan> (*span)(int, int, int, int, int), int position, int count,
                        int thickness, int length)
{
    std::vector<int> starts;
    for (int i = 0; i < count; ++i) {
        const std::optional<ChipSpan> s = span(position, i, count, thickness, length);
        if (!s) return {};
        EXPECT_EQ(s->end - s->start, thickness);
        starts.push_back(s->start);
    }
    return starts;
}

// Entry 0 receives the start offset and entry i + 1 the advance of byte i, so the buffer is one
// longer than the byte count. It is filled with before first; an entry that still holds it
// afterwards was not written.
std::vector<int> Distances(const std::vector<MeasuredCharacter>& characters, int textWidth, int length,
                           int alignment, int before = -1)
{
    int bytes = 0;
    for (const MeasuredCharacter& c : characters) bytes += c.bytes;
    std::vector<int> dx(std::size_t(bytes) + 1, before);
    LayOutByteDistances(characters, textWidth, length, alignment, dx);
    return dx;
}

}  // namespace

// Position 3 gives each row a third of the height, 100 / 3 = 33, and centres it there: (33 - 20) /
// 2 = 6, then 39 and 72.
TEST(ChipLayout, RowsStackFromTheTopInTextOrder)
{
    struct Case {
        int position;
        std::vector<int> tops;
    };
    // Three rows 20 high in an inner height of 100.
    const Case cases[] = {{0, {0, 20, 40}}, {1, {20, 40, 60}}, {2, {40, 60, 80}}, {3, {6, 39, 72}}, {4, {}}, {-1, {}}};
    for (const Case& c : cases) EXPECT_EQ(Starts(RowSpan, c.position, 3, 20, 100), c.tops) << c.position;
}

// The first line takes the rightmost column. For position 1 the block starts at (200 - 90) / 2 =
// 55, which is the last column's left edge; the first is two widths further, at 115.
TEST(ChipLayout, ColumnsRunRightToLeftInTextOrder)
{
    struct Case {
        int position;
        std::vector<int> lefts;
    };
    // Three columns 30 wide in an inner width of 200.
    const Case cases[] = {{0, {60, 30, 0}}, {1, {115, 85, 55}}, {2, {170, 140, 110}}, {3, {150, 84, 18}}, {7, {}}};
    for (const Case& c : cases) EXPECT_EQ(Starts(ColumnSpan, c.position, 3, 30, 200), c.lefts) << c.position;
}

TEST(ChipLayout, ContentLargerThanTheFrameTruncatesTowardsZero)
{
    EXPECT_EQ(Starts(RowSpan, 1, 3, 50, 99), (std::vector<int>{-25, 25, 75}));   // (99 - 150) / 2 = -25
    EXPECT_EQ(Starts(ColumnSpan, 1, 2, 60, 99), (std::vector<int>{50, -10}));   // -21 / 2 = -10
    EXPECT_EQ(Starts(RowSpan, 3, 1, 40, 0), (std::vector<int>{-20}));
}

TEST(ChipLayout, ByteDistancesFollowTheAlignment)
{
    // "AB漢": 24, 24 and 48 wide, 96 in all, in a strip of 200.
    const std::vector<MeasuredCharacter> text = {{1, 24}, {1, 24}, {2, 48}};
    struct Case {
        int alignment;
        std::vector<int> dx;
    };
    const Case cases[] = {
        {0, {0, 24, 24, 48, 0}},
        {1, {52, 24, 24, 48, 0}},
        {2, {104, 24, 24, 48, 0}},
        {5, {-1, 24, 24, 48, 0}},   // another alignment keeps the start offset
    };
    for (const Case& c : cases) EXPECT_EQ(Distances(text, 96, 200, c.alignment), c.dx) << c.alignment;
    EXPECT_EQ(Distances(text, 96, 50, 1), (std::vector<int>{-23, 24, 24, 48, 0})) << "wider than the strip";
}

// Spreading puts the last character against the end and divides the rest among the bytes before
// it: (100 - 10) / 3 = 30 for four letters. Positions are truncated, not steps: 10 / 3, 20 / 3 and
// 30 / 3 give 3, 6 and 10, hence steps of 3, 3 and 4. The last byte's entry stays unwritten. The
// texts of one or two bytes are centred with their own widths instead.
TEST(ChipLayout, EvenSpacingPutsEveryByteAtAnEqualStep)
{
    struct Case {
        const char* name;
        std::vector<MeasuredCharacter> text;
        int width, length;
        std::vector<int> dx;
    };
    const Case cases[] = {
        {"four letters, the last 10 wide", {{1, 10}, {1, 10}, {1, 10}, {1, 10}}, 40, 100, {0, 30, 30, 30, -1}},
        {"three double-byte characters", {{2, 20}, {2, 20}, {2, 20}}, 60, 100, {0, 20, 20, 20, 20, 20, -1}},
        {"a double-byte character before a letter, walked from the start", {{2, 48}, {1, 24}}, 72, 100,
         {0, 38, 38, -1}},
        {"steps truncate", {{1, 5}, {1, 5}, {1, 5}, {1, 5}}, 20, 15, {0, 3, 3, 4, -1}},
        {"one letter is centred", {{1, 24}}, 24, 100, {38, 24}},
        {"one double-byte character is centred", {{2, 48}}, 48, 100, {26, 48, 0}},
        {"two letters are centred as they stand", {{1, 24}, {1, 30}}, 54, 100, {23, 24, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(Distances(c.text, c.width, c.length, 3), c.dx) << c.name;
}

// With no bytes there is not even an entry 0, so the start offset must not be written either.
TEST(ChipLayout, AnEmptyTextHasNoDistances)
{
    std::vector<int> dx;
    LayOutByteDistances({}, 0, 100, 1, dx);
    EXPECT_TRUE(dx.empty());
}
