// The render image buffer: its row sizes, pictures copied into it, and what happens when memory runs out.
#include "BridgeFixture.h"

#include "testing/AddressSpaceLimit.h"

namespace {

using RenderBuffer = BridgeTest;

TEST_F(RenderBuffer, RowsArePaddedTo4BytesAndTheWidthCountsWholePixels)
{
    struct Case {
        int requested;
        int width;
        int rowSize;
    };
    for (const Case& c : {Case {2105, 2105, 6316}, Case {7, 8, 24}, Case {8, 8, 24}, Case {1, 1, 4}, Case {3, 4, 12}}) {
        CRenderImageBuffer buffer;
        ASSERT_EQ(buffer.Allocate(RenderBufferWidth(c.requested), 2), 1);
        EXPECT_EQ(buffer.GetWidth(), c.width) << c.requested;
        EXPECT_EQ(buffer.GetRowSize(), c.rowSize) << c.requested;
        EXPECT_EQ(buffer.GetRow(2), nullptr);
        buffer.Fill(9);
        EXPECT_EQ(buffer.GetRow(1)[c.rowSize - 1], 9) << "the padding too";
        EXPECT_EQ(buffer.GetAlphaRow(1)[c.width - 1], 9);
    }
}

TEST_F(RenderBuffer, PicturesOfTheBuffersSizeAreCopiedBottomUp)
{
    ASSERT_EQ(ResizeRenderBuffer(2, 2), 1);
    FillRenderBuffer(255);
    // 24 bits: rows from the top, bytes 0, 1, 2 of each pixel.
    const BYTE colour[] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    CopyImageToRenderBuffer({2, 2, 24, 8, colour});
    EXPECT_EQ(GetRenderImageRow(1)[0], 1) << "the image's top row is the buffer's last";
    EXPECT_EQ(GetRenderImageRow(1)[5], 6);
    EXPECT_EQ(GetRenderImageRow(0)[3], 10);
    // 8 bits: the byte and two zeros; 32 bits: the first three bytes.
    const BYTE grey[] = {50, 60, 0, 0, 70, 80, 0, 0};
    CopyImageToRenderBuffer({2, 2, 8, 4, grey});
    EXPECT_EQ(GetRenderImageRow(0)[3], 80);
    EXPECT_EQ(GetRenderImageRow(0)[4], 0);
    const BYTE wide[] = {1, 1, 1, 99, 2, 2, 2, 99, 3, 3, 3, 99, 4, 4, 4, 99};
    CopyImageToRenderBuffer({2, 2, 32, 8, wide});
    EXPECT_EQ(GetRenderImageRow(1)[3], 2);
    // Alpha takes byte 0 of each pixel.
    CopyAlphaToRenderBuffer({2, 2, 8, 4, grey});
    EXPECT_EQ(GetRenderAlphaRow(1)[1], 60);
    EXPECT_EQ(GetRenderAlphaRow(0)[0], 70);

    // Another size changes nothing.
    const BYTE other[3 * 3 * 3] = {};
    CopyImageToRenderBuffer({3, 3, 24, 9, other});
    CopyAlphaToRenderBuffer({2, 3, 8, 4, other});
    EXPECT_EQ(GetRenderImageRow(1)[3], 2);
    EXPECT_EQ(GetRenderAlphaRow(1)[1], 60);
}

TEST_F(RenderBuffer, RunningOutOfMemoryShowsTheMessageAndLeavesNoRows)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator does not keep to an address-space limit";
#endif
    ASSERT_EQ(ResizeRenderBuffer(4, 4), 1);
    // Room for what the process maps now and a gigabyte more: less than 30000 rows of 30000 pixels.
    int result = -1;
    WithAddressSpaceLimit(1ull << 30, [&] { result = ResizeRenderBuffer(30000, 30000); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "メモリが不足しています。");
    int width = -1;
    int height = -1;
    GetRenderBufferSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(GetRenderImageRow(0), nullptr);
    // A later allocation that fits succeeds.
    EXPECT_EQ(ResizeRenderBuffer(4, 4), 1);
}

}  // namespace
