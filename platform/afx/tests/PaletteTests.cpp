/*
 * Checks CPalette's creation, its entry copying and nearest-colour search, and how CDC swaps
 * palettes. One small table of entries feeds all the tests, which pass its first one, two or five
 * entries as needed.
 */
#include "Gdi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Indices 1 and 4 are the same red and 3 is close to it, so that ties and near misses can be told
// apart.
const std::vector<PALETTEENTRY> kEntries = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {250, 10, 10, 0}, {255, 0, 0, 0}};

} // namespace

TEST(Palette, CreationRules)
{
    const struct {
        const char* name;
        WORD version;
        UINT count;
        BOOL created;
    } cases[] = {
        {"entries of version 0x300", 0x300, 5, TRUE},
        {"no entries", 0x300, 0, FALSE},
        {"another version", 0x200, 5, FALSE},
    };
    for (const auto& c : cases) {
        CPalette palette;
        EXPECT_EQ(palette.CreatePalette(c.version, kEntries.data(), c.count), c.created) << c.name;
        EXPECT_EQ(palette.GetEntryCount(), c.created ? c.count : 0u) << c.name;
    }
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(0x300, kEntries.data(), 2));
    // A palette that exists refuses to be created again and keeps its two entries.
    EXPECT_FALSE(palette.CreatePalette(0x300, kEntries.data(), 5));
    EXPECT_EQ(palette.GetEntryCount(), 2u);
}

TEST(Palette, EntriesAndNearestIndex)
{
    CPalette empty;
    EXPECT_EQ(empty.GetNearestPaletteIndex(RGB(1, 2, 3)), CLR_INVALID);

    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(0x300, kEntries.data(), UINT(kEntries.size())));
    PALETTEENTRY copied[4] = {};
    // Four entries are asked for from index 3 of 5, so two are copied. A start at 5 is past the
    // end and copies none.
    EXPECT_EQ(palette.GetPaletteEntries(3, 4, copied), 2u);
    EXPECT_EQ(copied[0].peRed, 250);
    EXPECT_EQ(copied[1].peRed, 255);
    EXPECT_EQ(palette.GetPaletteEntries(5, 1, copied), 0u);

    // Pure red matches 1 and 4 equally, and the lower index wins. RGB(240, 10, 10) is 10 away from
    // entry 3 in red alone, but 15, 10 and 10 away from entry 1.
    const struct {
        COLORREF colour;
        UINT index;
    } cases[] = {
        {RGB(0, 0, 0), 0}, {RGB(20, 20, 20), 0}, {RGB(255, 0, 0), 1}, {RGB(240, 10, 10), 3}, {RGB(0, 200, 0), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette.GetNearestPaletteIndex(c.colour), c.index) << std::hex << c.colour;
}

TEST(Palette, SelectingHandsBackThePreviousPalette)
{
    CDC dc;
    CPalette first;
    CPalette second;
    CPalette notCreated;
    ASSERT_TRUE(first.CreatePalette(0x300, kEntries.data(), 1));
    ASSERT_TRUE(second.CreatePalette(0x300, kEntries.data(), 2));
    EXPECT_EQ(dc.SelectPalette(&first, FALSE), nullptr);
    // A palette that was never created is refused and the first stays selected, as the next call
    // shows by handing it back.
    EXPECT_EQ(dc.SelectPalette(&notCreated, FALSE), nullptr);
    EXPECT_EQ(dc.SelectPalette(&second, TRUE), &first);
    EXPECT_EQ(dc.RealizePalette(), 0u);
    EXPECT_EQ(dc.SelectPalette(&first, FALSE), &second);
}
