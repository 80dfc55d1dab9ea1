// The drag data of parts: its bytes, paths without a CP932 form refused, and blocks whose counts do
// not fit their bytes.
#include "PartsDragData.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<BYTE>;

TEST(PartsDragData, OnePartIsCountLengthAndCp932Bytes)
{
    Bytes block;
    ASSERT_TRUE(WritePartsDragBlock({"/部品/台石.wjf"}, block));
    const Bytes expected = {0x01, 0x00, 0x0E, '/', 0x95, 0x94, 0x95, 0x69, '/', 0x91, 0xE4, 0x90, 0xCE,
                            '.',  'w',  'j',  'f'};
    EXPECT_EQ(block, expected);

    std::vector<CString> paths;
    block.resize(block.size() + 100, 0xCD);   // a block may be longer than its data
    ASSERT_TRUE(ReadPartsDragBlock(block.data(), block.size(), paths));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], "/部品/台石.wjf");
}

TEST(PartsDragData, PathWithoutCp932FormIsNotOffered)
{
    Bytes block = {0x55};
    EXPECT_FALSE(WritePartsDragBlock({"/parts/a.wjf", "/parts/한국.wjf"}, block));
    EXPECT_EQ(block, Bytes{0x55});
}

TEST(PartsDragData, CountsMustFitTheBytes)
{
    const struct {
        const char* name;
        Bytes block;
    } cases[] = {
        {"empty", {}},
        {"count cut short", {0x01}},
        {"more paths than bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}},
        {"path longer than the block", {0x01, 0x00, 0x10, '/', 'a'}},
        {"long length cut short", {0x01, 0x00, 0xFF, 0x10}},
    };
    for (const auto& c : cases) {
        std::vector<CString> paths = {"kept"};
        EXPECT_FALSE(ReadPartsDragBlock(c.block.data(), c.block.size(), paths)) << c.name;
        EXPECT_EQ(paths, std::vector<CString>{"kept"}) << c.name;
    }
}

}  // namespace
