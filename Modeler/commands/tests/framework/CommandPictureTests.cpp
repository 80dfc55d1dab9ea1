// The commands' button pictures as the toolbars take them: every bitmap the command table names is
// there, pictures of different bitmaps differ, and each carries enough ink to be read at 16 × 15.
#include "framework/CommandTable.h"
#include "Gdi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// The bitmap's pixels (blue, green, red, 0), empty when it does not load at 16 × 15.
std::vector<std::uint32_t> PixelsOf(int bitmapId)
{
    CBitmap bitmap;
    BITMAP info;
    if (!bitmap.LoadBitmap(UINT(bitmapId)) || !bitmap.GetBitmap(&info) || info.bmWidth != kWidth ||
        info.bmHeight != kHeight)
        return {};
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    bitmap.GetBitmapBits(DWORD(pixels.size() * 4), pixels.data());
    return pixels;
}

std::map<int, std::vector<std::uint32_t>> CommandPictures()
{
    std::map<int, std::vector<std::uint32_t>> pictures;
    for (int index = 0; index < GetCommandTableSize(); ++index) {
        const tagCommandInfo row = GetCommandInfoAt(index);
        if (row.nBitmapID != 0) pictures.emplace(row.nBitmapID, PixelsOf(row.nBitmapID));
    }
    return pictures;
}

TEST(CommandPictures, EveryBitmapOfTheTableLoadsAtButtonSize)
{
    for (const auto& [bitmapId, pixels] : CommandPictures()) EXPECT_FALSE(pixels.empty()) << bitmapId;
}

TEST(CommandPictures, PicturesOfDifferentBitmapsDiffer)
{
    std::map<std::vector<std::uint32_t>, int> seen;
    for (const auto& [bitmapId, pixels] : CommandPictures()) {
        if (pixels.empty()) continue;
        const auto [at, inserted] = seen.emplace(pixels, bitmapId);
        EXPECT_TRUE(inserted) << bitmapId << " looks like " << at->second;
    }
}

// The button face is the pictures' transparent colour; everything else is ink.
TEST(CommandPictures, EachPictureInksAFifthOfItsPixels)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t facePixel = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    for (const auto& [bitmapId, pixels] : CommandPictures()) {
        int ink = 0;
        for (std::uint32_t pixel : pixels) ink += (pixel & 0xFFFFFF) != facePixel;
        EXPECT_GE(ink * 5, kWidth * kHeight) << bitmapId << ": " << ink << " pixels of ink";
    }
}

}  // namespace
