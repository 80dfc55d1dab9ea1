// The output drivers as the bridge opens them: scan lines into the render image buffer bottom-up,
// progress, aborts, file renders, the kept buffer and the closing message.
#include "BridgeFixture.h"

#include "Controls.h"
#include "ImageFiles.h"

namespace {

using RenderOutput = BridgeTest;

// Counts from the last time the recorder was cleared, which SetUp does before it starts the kit.
int CountCalls(const std::string& prefix)
{
    return int(LiRecorderCallsStartingWith(prefix).size());
}

// The progress bar the output module moves: a window that keeps the position it is sent.
class CProgressRecorder : public CWnd {
public:
    // No message has arrived while these are -1; a range that starts at 0 is thereby told apart
    // from no range at all.
    int lower = -1;
    int upper = -1;
    std::vector<int> positions;

protected:
    LRESULT OnSetRange(WPARAM, LPARAM range)
    {
        // PBM_SETRANGE packs both limits into one value, the lower in the low 16 bits. The range 0
        // to 100 arrives as 0x640000.
        lower = int(range & 0xFFFF);
        upper = int((range >> 16) & 0xFFFF);
        return 0;
    }
    LRESULT OnSetPos(WPARAM position, LPARAM)
    {
        // Positions are kept in the order they arrive, so a test can check the steps and not just
        // the end.
        positions.push_back(int(position));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Only the two progress messages are handled here; the rest go on to CWnd.
BEGIN_MESSAGE_MAP(CProgressRecorder, CWnd)
    ON_MESSAGE(PBM_SETRANGE, OnSetRange)
    ON_MESSAGE(PBM_SETPOS, OnSetPos)
END_MESSAGE_MAP()

TEST_F(RenderOutput, AWindowRenderFillsTheBufferBottomUpWithColourAndCoverage)
{
    MakeBallScene(1.0f, 0.0f, 0.0f);
    const LtView view = LiViewCreate();
    LookAtBall(view, 7, 3);
    CProgressRecorder bar;
    ASSERT_TRUE(bar.CreateTopLevel("bar", RECT {0, 0, 10, 10}));

    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 7, 3, nullptr, FALSE, &bar), 1);
    EXPECT_TRUE(IsRenderOutputOpen());
    // The 8 callbacks are fetched once in a run of the kit, as the second window render below
    // shows.
    EXPECT_EQ(CountCalls("LiCallBackGet"), 8) << "the driver's own callbacks, fetched on its first use";
    EXPECT_EQ(CountCalls("LiDriverSetCallBack"), 7);
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    EXPECT_EQ(width, 8) << "a row of 7 pixels is padded by 3 bytes: one more whole pixel";
    EXPECT_EQ(height, 3);
    ASSERT_EQ(LiExecute(LI_STYLE_DIRECT), 0);
    CloseRenderOutput();
    EXPECT_FALSE(IsRenderOutputOpen());
    EXPECT_EQ(window.done, 1) << "RENDERING_DONE reaches the window driver's window";

    // The top scan line is the last buffer row; the ball's middle is red and covered, the corners
    // show the background, uncovered; the padding pixel stays white.
    const BYTE* middle = GetRenderImageRow(1) + 3 * 3;
    // Row 1 of 3 and pixel 3 of 7 are the exact middle. Bytes 0 and 1 are red and green, so a red
    // ball gives a high and then a low value.
    EXPECT_GT(middle[0], 200);
    EXPECT_LT(middle[1], 30);
    EXPECT_EQ(GetRenderAlphaRow(1)[3], 255);
    EXPECT_EQ(GetRenderAlphaRow(2)[0], 0) << "top-left corner";
    EXPECT_EQ(GetRenderAlphaRow(0)[6], 0) << "bottom-right corner";
    EXPECT_EQ(GetRenderImageRow(1)[7 * 3], 255);
    EXPECT_EQ(GetRenderAlphaRow(1)[7], 255);

    EXPECT_EQ(bar.lower, 0);
    EXPECT_EQ(bar.upper, 100);
    // Opening sends 0, then each of the 3 rows sends its share of 100 rounded down: 33, 66 and
    // 100.
    EXPECT_EQ(bar.positions, (std::vector<int> {0, 33, 66, 100}));

    // A second window render fetches nothing again.
    LiRecorderClearCalls();
    // The bar pointer is null here, which the output accepts: a render needs no progress bar.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 7, 3, nullptr, FALSE, nullptr), 1);
    EXPECT_EQ(CountCalls("LiCallBackGet"), 0);
    CloseRenderOutput();
    bar.DestroyWindow();
}

TEST_F(RenderOutput, AnOutputWithoutRowsLeavesItsProgressBarAlone)
{
    CProgressRecorder bar;
    ASSERT_TRUE(bar.CreateTopLevel("bar", RECT {0, 0, 10, 10}));
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 0, nullptr, FALSE, &bar), 1);
    // RenderOutputCallback returns a general pointer, so it is cast to the callback's real type
    // before the call. Calling it by hand tests the progress step without a render.
    const auto progress = reinterpret_cast<LtProgressCallback>(RenderOutputCallback(LI_CALLBACK_PROGRESS));
    // With a height of 0 there is no total to take a percentage of, so the callback must return
    // without dividing or moving the bar.
    progress(1, 1);
    CloseRenderOutput();
    EXPECT_EQ(bar.positions, (std::vector<int> {0})) << "only the set-up's position";
    bar.DestroyWindow();
}

TEST_F(RenderOutput, AnAbortRequestStopsTheNextRenderOnceAndNoRowFollows)
{
    MakeBallScene(0.0f, 1.0f, 0.0f);
    const LtView view = LiViewCreate();
    LookAtBall(view, 7, 3);
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 7, 3, nullptr, FALSE, nullptr), 1);
    // The request is made after the output is open and before the execution, so the render finds
    // it waiting.
    RequestRenderAbort();
    LiExecute(LI_STYLE_DIRECT);
    CloseRenderOutput();
    // Opening fills colour and alpha with 255, while a rendered background pixel gets alpha 0.
    // Finding 255 everywhere, corners included, therefore proves that no row arrived.
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(GetRenderAlphaRow(row)[x], 255) << "untouched white";

    // The request was answered: the next render runs whole.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 7, 3, nullptr, FALSE, nullptr), 1);
    LiExecute(LI_STYLE_DIRECT);
    CloseRenderOutput();
    EXPECT_GT(GetRenderImageRow(1)[3 * 3 + 1], 200) << "green ball";
    // Alpha 0 in the top-left corner shows that the background was written too, so this time the
    // rows did arrive.
    EXPECT_EQ(GetRenderAlphaRow(2)[0], 0);
}

TEST_F(RenderOutput, AFileRenderWritesItsFileAndLeavesTheClearedBufferAlone)
{
    MakeBallScene(0.0f, 0.0f, 1.0f);
    const LtView view = LiViewCreate();
    LookAtBall(view, 5, 4);
    // A window render first: its window keeps its picture through the file render that follows.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 5, 4, nullptr, FALSE, nullptr), 1);
    CloseRenderOutput();
    // Nothing was executed, yet the message came: closing a window output is enough to send it.
    ASSERT_EQ(window.done, 1);
    // The window render above made callback calls of its own; after clearing, the counts below
    // belong to the file render alone.
    LiRecorderClearCalls();
    // Black is put in first, so the white found later can only come from opening the file output.
    FillRenderBuffer(0);
    const std::string path = Path("ball.bmp");
    ASSERT_EQ(OpenRenderOutput(kRenderOutputBmp, nullptr, 5, 4, path.c_str(), FALSE, nullptr), 1);
    EXPECT_EQ(CountCalls("LiDriverSetCallBack"), 0);
    EXPECT_EQ(CountCalls("LiCallBackGet"), 0);
    LiExecute(LI_STYLE_DIRECT);
    CloseRenderOutput();
    EXPECT_EQ(window.done, 1) << "no RENDERING_DONE: nothing was rendered into the window";

    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    // Five pixels take 15 bytes and are padded by 1, less than a whole pixel, so the width stays
    // 5.
    ASSERT_EQ(width, 5);
    ASSERT_EQ(height, 4);
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(GetRenderImageRow(row)[x * 3], 255) << "white, no pixels";
    BmpFileImage file;
    ASSERT_TRUE(ReadBmpFile(path.c_str(), file));
    EXPECT_EQ(file.width, 5);
    EXPECT_EQ(file.height, 4);
    BYTE rgb[5 * 3];
    // Row 2 and pixel 2 lie within the ball. The converted row is red, green, blue, so byte 2 is
    // the blue part.
    BmpRowToRgb(file, 2, rgb);
    EXPECT_GT(rgb[2 * 3 + 2], 200) << "the blue ball in the file";
}

TEST_F(RenderOutput, AFileThatCannotBeOpenedLeavesTheOutputClosed)
{
    // The folder doesn't exist, so each type has to fail while opening its file.
    for (const int type : {kRenderOutputBmp, kRenderOutputTiff, kRenderOutputJpeg, kRenderOutputMovie}) {
        const std::string path = Path("missing/folder/picture.out");
        EXPECT_EQ(OpenRenderOutput(type, nullptr, 4, 4, path.c_str(), FALSE, nullptr), 0) << type;
        EXPECT_FALSE(IsRenderOutputOpen()) << type;
    }
    // The combined output fails as a whole: when its file can't be made, the window part must not
    // stay open either.
    EXPECT_EQ(OpenRenderFileWindowOutput(window.GetSafeHwnd(), 4, 4, Path("no/such.bmp").c_str(), FALSE, nullptr), 0);
    EXPECT_FALSE(IsRenderOutputOpen());
}

TEST_F(RenderOutput, AKeptBufferIsNeitherResizedNorCleared)
{
    ASSERT_EQ(ResizeRenderBuffer(4, 2), 1);
    FillRenderBuffer(7);
    SetRenderKeepBuffer(TRUE);
    // The output asks for 9 × 9 on purpose. With the flag set the buffer stays 4 × 2 and keeps its
    // sevens.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 9, 9, nullptr, FALSE, nullptr), 1);
    CloseRenderOutput();
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(GetRenderImageRow(1)[0], 7);

    // Without the flag, the same size keeps the rows but clears them, unless asked to keep them.
    SetRenderKeepBuffer(FALSE);
    // The TRUE argument keeps the contents for this one opening. The FALSE in the next call lets
    // the same buffer be cleared to 255.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 2, nullptr, TRUE, nullptr), 1);
    CloseRenderOutput();
    EXPECT_EQ(GetRenderImageRow(1)[0], 7);
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 2, nullptr, FALSE, nullptr), 1);
    CloseRenderOutput();
    EXPECT_EQ(GetRenderImageRow(1)[0], 255);
}

TEST_F(RenderOutput, LinesAndPointsAreDrawnBlackIntoTheBufferClipped)
{
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 8, 4, nullptr, FALSE, nullptr), 1);
    // The callbacks are called directly, with no scene and no execution, so the white buffer holds
    // nothing but these lines and points.
    const auto line = reinterpret_cast<LtLineCallback>(RenderOutputCallback(LI_CALLBACK_LINE));
    const auto point = reinterpret_cast<LtPointCallback>(RenderOutputCallback(LI_CALLBACK_POINT));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(point, nullptr);
    line(0, 0, 6, 2);
    point(7, 3);
    // These two points lie one column outside the buffer, whose columns run from 0 to 7, and must
    // be dropped.
    point(-1, 2);
    point(8, 0);
    // The line runs from above the picture to below it; only its part in rows 0 to 3 may be drawn.
    line(6, -5, 6, 10);
    CloseRenderOutput();
    const auto black = [](int x, int y) {
        // Scan lines count from the top and buffer rows from the bottom, so with 4 rows, y 0 is
        // row 3 and y 3 is row 0.
        const BYTE* pixel = GetRenderImageRow(3 - y) + x * 3;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    };
    // Bresenham from (0, 0) to (6, 2), both ends included; y counts like scan lines.
    for (const auto& [x, y] : std::vector<std::pair<int, int>> {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}})
        EXPECT_TRUE(black(x, y)) << x << "," << y;
    // The line rises 2 in 6 columns. At x 1 the exact height is 0.33, rounded to 0, and at x 2 it
    // is 0.67, rounded to 1, so these two neighbours stay white.
    EXPECT_FALSE(black(1, 1));
    EXPECT_FALSE(black(2, 0));
    EXPECT_TRUE(black(7, 3));
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(black(6, y)) << "the clipped vertical line at row " << y;
    EXPECT_FALSE(black(5, 3));
}

TEST_F(RenderOutput, TheWindowAndFileOutputFeedsBothTheBufferAndTheFile)
{
    MakeBallScene(1.0f, 1.0f, 0.0f);
    const LtView view = LiViewCreate();
    LookAtBall(view, 6, 6);
    const std::string path = Path("both.bmp");
    ASSERT_EQ(OpenRenderFileWindowOutput(window.GetSafeHwnd(), 6, 6, path.c_str(), FALSE, nullptr), 1);
    EXPECT_EQ(CountCalls("LiCallBackGet"), 8);
    // A single execution serves both outputs; the file is read only after closing.
    LiExecute(LI_STYLE_DIRECT);
    CloseRenderOutput();
    EXPECT_EQ(window.done, 1);
    // Yellow has full red and green. The buffer is checked by its green byte and the file below by
    // its red one.
    EXPECT_GT(GetRenderImageRow(3)[3 * 3 + 1], 200) << "yellow in the buffer";
    BmpFileImage file;
    ASSERT_TRUE(ReadBmpFile(path.c_str(), file));
    BYTE rgb[6 * 3];
    BmpRowToRgb(file, 3, rgb);
    EXPECT_GT(rgb[3 * 3], 200) << "and in the file";
}

}  // namespace
