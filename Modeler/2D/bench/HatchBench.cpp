// The line hatch of a 360-gon of radius 500 (cross lines 1 apart) beside Clipper clipping the same open lines
// to the same polygon, and the stone texture over 600 × 900 at a pitch of 1.
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/HatchRandom.h"
#include "2D/LineHatch.h"
#include "2D/StoneTexture.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <numbers>

namespace {

constexpr double kScale = 1e6;   // Clipper's integer units per drawing unit

std::vector<std::pair<double, double>> Polygon360()
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 360; ++i) {
        const double t = 2 * std::numbers::pi * (i % 360) / 360;
        points.emplace_back(500 * std::cos(t), 500 * std::sin(t));
    }
    return points;
}

HatchBoundary Boundary(const std::vector<std::pair<double, double>>& points)
{
    CDR2D_DisplayPointArray array;
    for (const auto& point : points) array.Add(CDR2D_DisplayPoint(point.first, point.second));
    HatchBoundary boundary;
    boundary.Prepare(array);
    return boundary;
}

void BM_LineHatch360(benchmark::State& state)
{
    const HatchBoundary boundary = Boundary(Polygon360());
    for (auto _ : state) {
        LineHatchFamilies families;
        GenerateLineHatch(boundary, 1, 1, 0, kHatchCross, &families);
        benchmark::DoNotOptimize(families.main.size() + families.cross.size());
    }
}
BENCHMARK(BM_LineHatch360)->Unit(benchmark::kMillisecond);

ClipperLib::IntPoint Int(double x, double y)
{
    return {ClipperLib::cInt(std::llround(x * kScale)), ClipperLib::cInt(std::llround(y * kScale))};
}

// The same lines the cross hatch sweeps over the polygon's box: y = k and x = k, k whole.
void BM_ClipperOpenLines360(benchmark::State& state)
{
    ClipperLib::Path polygon;
    for (const auto& point : Polygon360()) polygon.push_back(Int(point.first, point.second));
    ClipperLib::Paths lines;
    for (int k = -501; k <= 501; ++k) {
        lines.push_back({Int(-500, k), Int(500, k)});
        lines.push_back({Int(k, -500), Int(k, 500)});
    }
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(lines, ClipperLib::ptSubject, false);
        clipper.AddPath(polygon, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctIntersection, tree);
        ClipperLib::Paths pieces;
        ClipperLib::OpenPathsFromPolyTree(tree, pieces);
        benchmark::DoNotOptimize(pieces.size());
    }
}
BENCHMARK(BM_ClipperOpenLines360)->Unit(benchmark::kMillisecond);

void BM_StoneTexture600x900(benchmark::State& state)
{
    const HatchBoundary boundary = Boundary({{0, 0}, {600, 0}, {600, 900}, {0, 900}, {0, 0}});
    for (auto _ : state) {
        HatchRandomSeed(1);
        StoneMarks marks;
        GenerateStoneTexture(boundary, 0, 1, 1, &marks);
        benchmark::DoNotOptimize(marks.edges.size());
    }
}
BENCHMARK(BM_StoneTexture600x900)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
