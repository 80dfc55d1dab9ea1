// Benchmarks of the library beside Clipper: a rectangle clipping a 1441-point circle and a
// 2000-point star, the self-crossing split of a 500-point outline beside Clipper's simplification,
// and reading 20 000 point-list records from a file buffered and seeking.
#include "Archive.h"
#include "DPoints.h"
#include "DRects.h"
#include "File.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"
#include "SegmentGeometry.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Clipper works on integer coordinates. This factor keeps six decimals: 0.5 becomes 500 000 and
// the radius 1000 becomes 1e9.
constexpr double kScale = 1e6;

// Rounds to the nearest integer instead of truncating, so negative and positive coordinates are
// treated alike.
ClipperLib::Path ToPath(const CDPoints& points)
{
    ClipperLib::Path path;
    for (int i = 0; i < points.GetSize(); ++i)
        path.emplace_back(ClipperLib::cInt(std::llround(points.GetAt(i)->x * kScale)),
                          ClipperLib::cInt(std::llround(points.GetAt(i)->y * kScale)));
    return path;
}

CDPoints Circle()
{
    CDPoints circle;
    CirclePoints(circle, CDPoint(0, 0), 1000, 1);   // the finest step: 1441 points
    return circle;
}

CDPoints Star()
{
    CDPoints star;
    for (int i = 0; i < 2000; ++i) {
        // Odd points lie at radius 1000 and even ones at 400, which gives 1000 tips; the first
        // point is (400, 0).
        const double a = i * 2 * M_PI / 2000;
        const double r = i % 2 ? 1000 : 400;
        // Assigning a point appends it to the list; it does not replace what is there.
        star = CDPoint(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

// A figure eight with a wavy rim: an outline of 500 points that crosses itself.
CDPoints FigureEight()
{
    CDPoints outline;
    for (int i = 0; i < 500; ++i) {
        // The outline passes the origin at t = pi/2 and 3 pi/2, that is at points 125 and 375, so
        // the crossing falls on vertices, up to rounding. The wave makes 40 periods and changes
        // the radius by 2 percent at most.
        const double t = i * 2 * M_PI / 500;
        const double wave = 1 + 0.02 * std::sin(40 * t);
        outline = CDPoint(1000 * std::cos(t) * wave, 600 * std::sin(2 * t) * wave);
    }
    return outline;
}

// Circle and star reach out to 1000, so the sides at -700, 500 and -300 cut them while the one at
// 1200 lies beyond them.
const CDRect kWindow(-700, -300, 500, 1200);

// The polygon may be a temporary of the caller, as it lives until this call returns. A new result
// array on each pass means that its construction and release are timed too.
void ClipByRectangle(benchmark::State& state, const CDPoints& polygon)
{
    for (auto _ : state) {
        CDRegionArray out;
        benchmark::DoNotOptimize(kWindow.RectClippingPolygon(out, polygon));
    }
}

void ClipperIntersection(benchmark::State& state, const CDPoints& polygon)
{
    CDPoints rectangle;
    kWindow.GetRound(rectangle);
    // Both paths are converted before the loop, so the scaling to integers is not charged to
    // Clipper.
    const ClipperLib::Path subject = ToPath(polygon), clip = ToPath(rectangle);
    for (auto _ : state) {
        // A Clipper object keeps its paths after Execute, so reusing one would pile up further
        // copies of the polygons on each pass.
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        clipper.Execute(ClipperLib::ctIntersection, solution);
        benchmark::DoNotOptimize(solution.data());
    }
}

void BM_RectClippingCircle(benchmark::State& state) { ClipByRectangle(state, Circle()); }
void BM_ClipperCircle(benchmark::State& state) { ClipperIntersection(state, Circle()); }
void BM_RectClippingStar(benchmark::State& state) { ClipByRectangle(state, Star()); }
void BM_ClipperStar(benchmark::State& state) { ClipperIntersection(state, Star()); }

void BM_OwnCross(benchmark::State& state)
{
    const CDPoints outline = FigureEight();
    for (auto _ : state) {
        CDRegionArray out;
        // The flag is handed over by reference and set to 0 for each call, so no value carries
        // over from the pass before.
        unsigned char flag = 0;
        outline.OwnCross(out, flag);
        benchmark::DoNotOptimize(out.GetSize());
    }
}

void BM_ClipperSimplify(benchmark::State& state)
{
    const ClipperLib::Path path = ToPath(FigureEight());
    for (auto _ : state) {
        ClipperLib::Paths out;
        // Under the even-odd rule both lobes of the eight count as inside, although they run in
        // opposite directions.
        ClipperLib::SimplifyPolygon(path, out, ClipperLib::pftEvenOdd);
        benchmark::DoNotOptimize(out.data());
    }
}

// 20 000 records of ten points each in a file on disk.
const std::string& PointRecordFile()
{
    // The static is initialised by the first call, which writes the file; later calls just return
    // the path. The process id in the name keeps concurrent runs apart.
    static const std::string path = [] {
        const std::string file = "/tmp/planora_bench_records." + std::to_string(getpid());
        CFile out(file.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store);
        CDPoints points;
        for (int i = 0; i < 10; ++i) points = CDPoint(i, -i);
        for (int record = 0; record < 20000; ++record) WriteRecordWith(ar, 263, [&] { points.Serialize(ar); });
        // Closing the archive writes out what it still holds; the file itself is closed when the
        // lambda ends.
        ar.Close();
        return file;
    }();
    return path;
}

void ReadPointRecords(benchmark::State& state, int seekMode)
{
    // Fetched before the loop so that the writing done by a first call is not timed.
    const std::string& path = PointRecordFile();
    for (auto _ : state) {
        // The buffer is made in both modes, so its allocation costs both the same; with seek mode
        // 1 the records are still read from the archive.
        MakeFileBuffer();
        SetUseFileSeek(seekMode);
        CFile in(path.c_str(), CFile::modeRead);
        CArchive ar(&in, CArchive::load);
        int points = 0;
        for (int i = 0; i < 20000; ++i) {
            // Each opened record is finished before the next one is begun, which leaves the
            // archive exactly at the following header.
            const PlanoraRecord record = BeginReadRecord(ar);
            CDPoints read;
            read.Serialize(ar);
            // The total, 200 000 for a complete file, goes to DoNotOptimize so that the reading
            // cannot be dropped as unused.
            points += read.GetSize();
            FinishReadRecord(ar, record);
        }
        benchmark::DoNotOptimize(points);
        ClearFileBuffer();
    }
}

void BM_ReadRecordsBuffered(benchmark::State& state) { ReadPointRecords(state, 0); }
void BM_ReadRecordsSeeking(benchmark::State& state) { ReadPointRecords(state, 1); }

}  // namespace

BENCHMARK(BM_RectClippingCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipperCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectClippingStar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipperStar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwnCross)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperSimplify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecordsBuffered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecordsSeeking)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The file has to outlive all benchmarks, so it is removed here. If a filter left out both
    // record benchmarks, this call first writes the file and then removes it.
    std::remove(PointRecordFile().c_str());
    return 0;
}
