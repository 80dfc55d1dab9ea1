// The colour perspective's heavy steps against their plain counterparts: painting an A4 picture at
// 180 dpi (2105 × 1488) with twenty text frames and ten scenery items at fit, again and again as a
// drag or a scroll paints it, against one stretch of the picture composed beforehand; a photograph of 3508 × 2480 (A4 at 300 dpi) blended under the render by its
// alpha, against copying the same rows; and one photo match (the start, then fifteen refinements) on
// five stone corners seen by a known camera.
#include <benchmark/benchmark.h>

#include "Gdi.h"
#include "ImageFiles.h"
#include "LwRender/perspective/PerspectivePicture.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"
#include "camfit.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 3508;
constexpr int kHeight = 2480;

RenderCopy HalfCoveredRender()
{
    RenderCopy render;
    render.width = kWidth;
    render.height = kHeight;
    render.colour.assign(std::size_t(kWidth) * kHeight * 3, 180);
    render.alpha.resize(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < render.alpha.size(); ++i) render.alpha[i] = BYTE(i % 256);
    return render;
}

CImageBitmap Photo()
{
    std::vector<BYTE> rows(DibStride(kWidth) * kHeight, 90);
    CImageBitmap photo;
    photo.SetDib(kWidth, kHeight, std::move(rows));
    return photo;
}

// ---- painting at fit: 2105 × 1488 into a window of 1000 × 800, 1000 × 706 on the screen

constexpr int kPageWidth = 2105;
constexpr int kPageHeight = 1488;
constexpr int kFitWidth = 1000;
constexpr int kFitHeight = 706;

struct PaintedPage {
    CImageBitmap picture;
    std::vector<std::unique_ptr<CSceneryBitmap>> scenery;
    std::vector<std::unique_ptr<CTextFrame>> frames;
};

// A render-coloured page; ten 200 × 100 scenery pictures placed at 710 × 355 (a third of the width and
// 16, as placed), every other one drawn with its transparent colour; twenty three-line frames, half of
// them vertical.
const PaintedPage& Page()
{
    static PaintedPage page = [] {
        PaintedPage made;
        made.picture.SetDib(kPageWidth, kPageHeight, std::vector<BYTE>(DibStride(kPageWidth) * kPageHeight, 150));
        std::vector<BYTE> tree(DibStride(200) * 100, 255);
        for (int y = 20; y < 80; ++y)
            for (int x = 60; x < 140; ++x) tree[std::size_t(y) * DibStride(200) + std::size_t(x) * 3 + 1] = 120;
        CImageBitmap picture;
        picture.SetDib(200, 100, std::move(tree));
        const std::string path = (std::filesystem::temp_directory_path() / "perspective-bench-tree.bmp").string();
        picture.SaveBmp(path.c_str());
        for (int i = 0; i < 10; ++i) {
            auto item = std::make_unique<CSceneryBitmap>();
            item->SetPath(path.c_str());
            item->Load(FALSE);
            item->LoadWithMask(nullptr);
            item->m_rect = {LONG((i % 5) * 280), LONG((i / 5) * 700), LONG((i % 5) * 280 + 710), LONG((i / 5) * 700 + 355)};
            item->m_bTransparent = i % 2;
            item->m_bValid = 1;
            made.scenery.push_back(std::move(item));
        }
        std::filesystem::remove(path);
        CDC dc;
        dc.CreateMemoryDC(1, 1);
        for (int i = 0; i < 20; ++i) {
            const bool vertical = i % 2 == 1;
            auto frame = std::make_unique<CTextFrame>();
            frame->SetFrameRect((i % 5) * 420, (i / 5) * 370, 400, 350);
            tagFontSetup font;
            frame->GetFontData(&font);
            font.lf.lfHeight = -48;
            font.lf.lfWidth = -24;
            std::memset(font.lf.lfFaceName, 0, sizeof font.lf.lfFaceName);
            std::strcpy(font.lf.lfFaceName, vertical ? "@ＭＳ 明朝" : "ＭＳ 明朝");
            frame->SetFontData(&font);
            const tagTextSetup layout = {i % 3, i % 3, vertical ? 1 : 0};
            frame->SetTextData(&layout);
            frame->SetText("山田家之墓\n平成三十年建之\n施主 山田太郎");
            frame->SetTextWriting(layout.Writing);
            frame->UpdateChipsRect(&dc);
            frame->Validate();
            made.frames.push_back(std::move(frame));
        }
        return made;
    }();
    return page;
}

void StretchToFit(CDC& screen, const CImageBitmap& picture)
{
    const BITMAPINFO info = PictureInfo(picture);
    screen.StretchDIBits(0, 0, kFitWidth, kFitHeight, 0, 0, picture.GetWidth(), picture.GetHeight(),
                         picture.DibBits().data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// What the view's painting does at fit: the picture composed with its items as the view keeps it,
// then stretched.
void PaintPageWithItems(benchmark::State& state)
{
    const PaintedPage& page = Page();
    CComposedPicture composed;
    composed.Of(page.picture, page.scenery, page.frames);   // the first paint after a change
    CDC screen;
    screen.CreateMemoryDC(1000, 800);
    for (auto _ : state) {
        StretchToFit(screen, composed.Of(page.picture, page.scenery, page.frames));
        benchmark::DoNotOptimize(screen.GetPixel(10, 10));
    }
}
BENCHMARK(PaintPageWithItems)->Unit(benchmark::kMillisecond);

void StretchTheComposedPage(benchmark::State& state)
{
    const PaintedPage& page = Page();
    const CImageBitmap composed = ComposeOverPicture(page.picture, page.scenery, page.frames);
    CDC screen;
    screen.CreateMemoryDC(1000, 800);
    for (auto _ : state) {
        StretchToFit(screen, composed);
        benchmark::DoNotOptimize(screen.GetPixel(10, 10));
    }
}
BENCHMARK(StretchTheComposedPage)->Unit(benchmark::kMillisecond);

// ---- the photo under the render

void BlendPhotoUnderRender(benchmark::State& state)
{
    const RenderCopy render = HalfCoveredRender();
    const CImageBitmap photo = Photo();
    for (auto _ : state) {
        CImageBitmap picture;
        benchmark::DoNotOptimize(BlendRenderOverPhoto(render, photo, picture));
    }
}
BENCHMARK(BlendPhotoUnderRender)->Unit(benchmark::kMillisecond);

void CopyTheSameRows(benchmark::State& state)
{
    const CImageBitmap photo = Photo();
    std::vector<BYTE> copy(photo.DibBits().size());
    for (auto _ : state) {
        std::memcpy(copy.data(), photo.DibBits().data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(CopyTheSameRows)->Unit(benchmark::kMillisecond);

// A pinhole 5 m from the stone's middle, 40° of vertical view, looking down 20°; photo y upwards.
void Project(const double point[3], double xy[2])
{
    const double pitch = 20.0 * M_PI / 180.0;
    const double eye[3] = {0.0, -5000.0 * std::cos(pitch), 450.0 + 5000.0 * std::sin(pitch)};
    const double forward[3] = {0.0, std::cos(pitch), -std::sin(pitch)};
    const double up[3] = {0.0, std::sin(pitch), std::cos(pitch)};
    const double d[3] = {point[0] - eye[0], point[1] - eye[1], point[2] - eye[2]};
    const double depth = d[0] * forward[0] + d[1] * forward[1] + d[2] * forward[2];
    const double focal = 0.5 * 1488 / std::tan(20.0 * M_PI / 180.0);
    xy[0] = 0.5 * 2105 + focal * d[0] / depth;
    xy[1] = 0.5 * 1488 + focal * (d[0] * up[0] + d[1] * up[1] + d[2] * up[2]) / depth;
}

void MatchOnePhoto(benchmark::State& state)
{
    const double corners[5][3] = {{-450, -150, 0}, {450, -150, 0}, {450, 150, 0}, {-450, 150, 900}, {450, 150, 900}};
    for (auto _ : state) {
        camfitInitialize(2105.0 / 1488, 1.0, 2105, 1488);
        camfitSetCamNum(1);
        camfitSetPointNum(5);
        for (int i = 0; i < 5; ++i) {
            double xyz[3] = {corners[i][0], corners[i][1], corners[i][2]};
            double xy[2];
            Project(xyz, xy);
            camfitSet3dPoint(i, xyz);
            camfitSet2dPoint(0, i, xy, 1);
        }
        double target[3] = {0, 0, 0};
        double angles[3] = {30, 0, -60};
        camfitCreateInitialCam(target, angles);
        benchmark::DoNotOptimize(camfitCalcCam(127, nullptr));
        double scratch[CAMFIT_PARAM_COUNT];
        for (int i = 0; i < 15; ++i) camfitRefineCam(0, 127, scratch);
        camfitTerminate();
    }
}
BENCHMARK(MatchOnePhoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
