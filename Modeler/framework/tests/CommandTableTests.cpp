/*
 * Pins the command table and the context menu table to known totals, id ranges and sample rows, so
 * that a dropped, added or altered row shows up as a changed count. Rows are read by index to
 * count them and by id to check the lookup. One test writes an image index into the shared table
 * and leaves it there.
 */
#include "framework/CommandTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Counts the leading rows of the table, row 0 included. Tests that use GetCommandTableSize walk
// the whole table instead.
constexpr int kPartRows = 534;

TEST(CommandTable, PartRowsKeepTheirTotals)
{
    int row4 = 0, row3 = 0, main = 0, transparent = 0, noBitmap = 0;
    for (int i = 0; i < kPartRows; ++i) {
        const tagCommandInfo row = GetCommandInfoAt(i);
        row4 += row.nMenuRow == 4;
        row3 += row.nMenuRow == 3;
        main += row.nStackMode == 0;
        transparent += row.nStackMode == 1;
        noBitmap += row.nBitmapID == 0;
        // 37007 is exempt because its bitmap is 1534, as the lookup test pins, which lies below
        // the range.
        if (row.nBitmapID && row.nID != 37007) {
            EXPECT_GE(row.nBitmapID, 10000) << row.nID;
            EXPECT_LE(row.nBitmapID, 12000) << row.nID;
        }
    }
    EXPECT_EQ(row4, 447);
    EXPECT_EQ(row3, 87);
    // 410 and 123 make 533 of the 534 rows: one row has neither mode, which fits the -1 expected
    // for id 0.
    EXPECT_EQ(main, 410);
    EXPECT_EQ(transparent, 123);
    EXPECT_EQ(noBitmap, 15);   // 39003 and 39004 have their pictures
}

TEST(CommandTable, BlocksHoldTheirRowCounts)
{
    struct Block {
        int first;
        int last;
        int rows;
    };
    const Block blocks[] = {
        {57600, 57670, 19}, {30000, 30089, 34}, {31000, 31105, 39}, {32000, 32021, 16}, {32100, 32211, 40},
        {32301, 32454, 19}, {32501, 32728, 37}, {32800, 32912, 17}, {33101, 33223, 23}, {34001, 34013, 12},
        {35000, 35071, 50}, {36000, 36011, 12}, {36104, 36112, 7},  {36300, 36351, 5},  {36911, 36919, 3},
        {37000, 37052, 22}, {37300, 37327, 17}, {37501, 37660, 134}, {38003, 38003, 1}, {39003, 39004, 2},
        {39400, 39527, 24},
    };
    for (const Block& block : blocks) {
        int rows = 0;
        // Row 0 is left out. The block counts add up to 533 and the ranges do not overlap, so each
        // remaining row belongs to exactly one block; a new row needs its block's count and
        // kPartRows raised together.
        for (int i = 1; i < kPartRows; ++i) {
            const int id = GetCommandInfoAt(i).nID;
            rows += id >= block.first && id <= block.last;
        }
        EXPECT_EQ(rows, block.rows) << block.first;
    }
}

TEST(CommandTable, LookupAnswersRowsAndRowZero)
{
    struct Case {
        int id;
        int bitmap;
        int menuRow;
        int mode;
    };
    // A bitmap of -1: the row's bitmap is not pinned.
    const Case cases[] = {
        {0, 0, 4, -1},      {12345, 0, 4, -1},  {30054, 10064, 4, 0}, {37007, 1534, 4, 0}, {57643, -1, 4, 1},
        {57602, -1, 3, 1},  {35004, -1, 3, 1},  {35050, -1, 4, 0},    {36919, -1, 4, 1},   {30067, -1, 4, 1},
        {37010, 0, 3, 1},   {39003, 10838, 3, 1},   {37526, -1, 4, 1},    {31041, -1, 3, 1},   {36302, 0, 4, 0},
    };
    for (const Case& c : cases) {
        // The unknown id 12345 must answer just as id 0 does: no bitmap, menu row 4, mode -1. The
        // two single-value getters have to agree with the row found here.
        const tagCommandInfo row = FindCommandInfo(c.id);
        if (c.bitmap >= 0) EXPECT_EQ(row.nBitmapID, c.bitmap) << c.id;
        EXPECT_EQ(row.nMenuRow, c.menuRow) << c.id;
        EXPECT_EQ(row.nStackMode, c.mode) << c.id;
        EXPECT_EQ(GetCommandStackMode(c.id), c.mode) << c.id;
        EXPECT_EQ(GetCommandMenuRow(c.id), c.menuRow) << c.id;
    }
    // 30011 has two rows; the first is found, both take an image.
    int rows30011 = 0;
    for (int i = 0; i < GetCommandTableSize(); ++i) rows30011 += GetCommandInfoAt(i).nID == 30011;
    EXPECT_EQ(rows30011, 2);
}

TEST(CommandTable, SharedBitmapsAndImageIndexes)
{
    const std::vector<std::vector<int>> groups = {
        {32721, 32800}, {35015, 35016, 35017, 35018, 35024}, {32713, 32725}, {37308, 37309}, {57607, 37650}};
    for (const auto& group : groups)
        for (int id : group) EXPECT_EQ(FindCommandInfo(id).nBitmapID, FindCommandInfo(group[0]).nBitmapID) << id;
    // Apart from the shared ones, every button has a bitmap of its own.
    std::set<int> seen;
    int shared = 0;
    for (int i = 0; i < GetCommandTableSize(); ++i) {
        const tagCommandInfo row = GetCommandInfoAt(i);
        // A bitmap used by n rows counts n - 1 times, so the group of five gives 4 and the total
        // is 9. Rows with bitmap 0 have no picture and are passed over.
        if (row.nBitmapID && !seen.insert(row.nBitmapID).second) ++shared;
    }
    EXPECT_EQ(shared, 1 + 4 + 1 + 1 + 1 + 1);   // 30011's second row and the groups' other members
    SetCommandImageIndex(5, 42);
    EXPECT_EQ(GetCommandInfoAt(5).nImage, 42);
}

TEST(CommandTable, ClassesWithoutAPartRowRunAsMainCommands)
{
    // Mode 0 is what sets these ids apart from an unknown id, which answers -1; the menu row is 4
    // in both cases.
    for (int id : {31011, 31014, 31036, 31037, 31038, 31039, 32007, 32105, 32204, 32440, 32441, 32442, 33115,
                   36200, 36201, 36202, 36203}) {
        EXPECT_EQ(GetCommandStackMode(id), 0) << id;
        EXPECT_EQ(GetCommandMenuRow(id), 4) << id;
    }
}

TEST(ContextMenuTable, RowsEndWithASeparatorAndBalanceTheirSubmenus)
{
    EXPECT_EQ(GetContextMenuRowLength(), 41);
    const int* row = nullptr;
    // An index outside the table is refused with 0; a valid one answers 1 and points row at its
    // cells.
    EXPECT_EQ(GetContextMenuTable(42, &row), 0);
    for (int r = 0; r < kContextMenuRowCount; ++r) {
        ASSERT_EQ(GetContextMenuTable(r, &row), 1);
        EXPECT_EQ(row[40], 0) << r;
        int depth = 0;
        for (int i = 0; i < 40; ++i) {
            // A 1 opens a submenu and the cell after it belongs to that mark, so it is skipped and
            // cannot be taken for a mark itself; a 2 closes the submenu. In row 39 below, 1 raises
            // the depth to 1, 20122 is skipped and the later 2 brings it back to 0.
            if (row[i] == 1) ++depth, ++i;
            else if (row[i] == 2) --depth;
        }
        EXPECT_EQ(depth, 0) << r;
    }
    GetContextMenuTable(39, &row);
    // Only the first 28 of the row's 41 cells are pinned.
    const int expected[] = {39316, 39317, 0, 39318, 39319, 0, 39303, 0, 39300, 39310, 39311, 0, 39301, 0,
                            1, 20122, 36000, 36001, 36003, 35000, 35020, 35022, 0, 36911, 36912, 2, 0, 39305};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(row[i], expected[i]) << i;
    GetContextMenuTable(16, &row);
    EXPECT_EQ(row[5], 36005);   // T2 holds 36005 where T1 holds 35000
}

}  // namespace
