// The colour perspective's heavy steps against their plain counterparts: a photograph of 3508 × 2480
// (A4 at 300 dpi) blended under the render by its alpha, against copying the same rows; and one photo
// match (the start, then fifteen refinements) on five stone corners seen by a known camera.
#include <benchmark/benchmark.h>

#include "ImageFiles.h"
#include "PerspectivePicture.h"
#include "camfit.h"

#include <cmath>
#include <cstring>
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
