// Twenty five-line text frames with edge and shadow, half of them vertical, drawn into a
// 1600 × 1200 picture: painting frames already laid out, and laying them out before painting;
// with antialiased text (quality 0) and without (quality 3).
#include "TextFrame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kPictureWidth = 1600;
constexpr int kPictureHeight = 1200;

// Builds the frames complete with text, font and layout, so that a benchmark can start painting at
// once.
std::vector<std::unique_ptr<CTextFrame>> MakeFrames(CDC& dc, BYTE quality)
{
    static const char* const kTexts[] = {
        "山田家之墓\n平成三十年建之\n施主 山田太郎\n石材 Ａ級御影石\nTEL 012-345-6789",
        "南無阿弥陀佛\n「先祖代々」\n俗名 花子、享年八十五歳。\nHanako Yamada\n令和五年十月吉日",
    };
    std::vector<std::unique_ptr<CTextFrame>> frames;
    for (int i = 0; i < 20; ++i) {
        const bool vertical = i % 2 == 1;
        auto frame = std::make_unique<CTextFrame>();
        // Five columns 320 apart and four rows 300 apart fill the picture exactly, and the smaller
        // frames leave gaps of 10.
        frame->SetFrameRect((i % 5) * 320, (i / 5) * 300, 310, 290);
        tagFontSetup font;
        // Reading the frame's font first gives the fields not set below their values.
        frame->GetFontData(&font);
        font.lf.lfHeight = vertical ? -48 : -40;
        font.lf.lfWidth = vertical ? -24 : -20;
        font.lf.lfQuality = quality;
        std::memset(font.lf.lfFaceName, 0, sizeof font.lf.lfFaceName);
        std::strcpy(font.lf.lfFaceName, vertical ? "@ＭＳ 明朝" : "ＭＳ ゴシック");
        font.Edge = 1;
        font.Shadow = 1;
        frame->SetFontData(&font);
        // Frames 0 to 15 run through all 16 pairs of positions, and 16 to 19 repeat those at the
        // top. Vertical frames have odd numbers, so their HorzPosition is 1 or 3.
        const tagTextSetup layout = {i % 4, (i / 4) % 4, vertical ? 1 : 0};
        frame->SetTextData(&layout);
        frame->SetText(kTexts[i % 2]);
        frame->SetTextWriting(layout.Writing);
        // The layout needs text, font and writing, so it comes last.
        frame->UpdateChipsRect(&dc);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void BM_PaintFrames(benchmark::State& state)
{
    CDC dc;
    dc.CreateMemoryDC(kPictureWidth, kPictureHeight);
    // Building and first layout stay outside the timed loop.
    const auto frames = MakeFrames(dc, BYTE(state.range(0)));
    for (auto _ : state) {
        for (const auto& frame : frames) frame->DrawTextA(dc.GetSafeHdc(), 0);
        // Using a pixel of the result keeps the drawing from being optimised away.
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
    }
}
BENCHMARK(BM_PaintFrames)->Arg(DEFAULT_QUALITY)->Arg(NONANTIALIASED_QUALITY)->Unit(benchmark::kMillisecond);

void BM_LayOutAndPaintFrames(benchmark::State& state)
{
    CDC dc;
    dc.CreateMemoryDC(kPictureWidth, kPictureHeight);
    const auto frames = MakeFrames(dc, BYTE(state.range(0)));
    for (auto _ : state) {
        for (const auto& frame : frames) {
            // This call is the whole difference from the painting benchmark, so the gap between
            // the two times is the cost of layout.
            frame->UpdateChipsRect(&dc);
            frame->DrawTextA(dc.GetSafeHdc(), 0);
        }
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
    }
}
BENCHMARK(BM_LayOutAndPaintFrames)->Arg(DEFAULT_QUALITY)->Arg(NONANTIALIASED_QUALITY)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
