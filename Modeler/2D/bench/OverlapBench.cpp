// The overlap clean-up of 10,000 collinear segments on one line, each overlapping the next, into one line;
// beside the same intervals merged by a plain sort and sweep. The drawing is made and destroyed outside the
// timing: the clean-up's own step, the erasures and the joined line recorded for undo, is what is timed.
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Collections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kSegments = 10000;

// Segment i runs from 2i to 2i + 3 along y = 0, in a shuffled order.
std::vector<std::pair<double, double>> Segments()
{
    std::vector<std::pair<double, double>> segments;
    for (int i = 0; i < kSegments; ++i) {
        const int k = int((long(i) * 7919) % kSegments);
        segments.push_back({2.0 * k, 2.0 * k + 3.0});
    }
    return segments;
}

void BM_OverlapCollinear(benchmark::State& state)
{
    const auto segments = Segments();
    for (auto _ : state) {
        state.PauseTiming();
        auto pDoc = std::make_unique<CDr2dDoc>();
        CDr2dDoc& doc = *pDoc;
        auto pList = std::make_unique<CDR2D_DisplayList>();
        CDR2D_DisplayList& list = *pList;
        CDR2D_Layer* pLayer = doc.GetKernel().SerchLayer(1);
        if (!pLayer) {
            pLayer = new CDR2D_Layer(1, "1", RGB(0, 0, 0));
            doc.GetKernel().AddDrawLayer(pLayer, 1);
        }
        CObList selection;
        for (const auto& [from, to] : segments) {
            auto* pLine = new CDR2D_Line(pLayer);
            const Geo2dPoint a{from, 0, 0}, b{to, 0, 0};
            pLine->Set(&a, &b, 0, 1);
            doc.GetKernel().AddEntity(pLine, 1);
            pLine->AddToDisplayList(&list);
            selection.AddTail(pLine->GetDisplayPrim());
        }
        state.ResumeTiming();
        doc.BeginOperation(37634);
        doc.Overlap(selection, 0, &list);
        doc.EndOperation();
        state.PauseTiming();
        long live = 0;
        for (CDR2D_Entity* pEntity : doc.GetKernel().GetEntities()) live += pEntity->GetType() == DR2D_TYPE_LINE;
        state.counters["lines left"] = double(live);
        for (CDR2D_Entity* pEntity : doc.GetKernel().GetEntities()) pEntity->RemoveFromDisplayList(&list);
        pList.reset();
        pDoc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OverlapCollinear)->Unit(benchmark::kMillisecond);

void BM_SortAndSweepIntervals(benchmark::State& state)
{
    const auto segments = Segments();
    for (auto _ : state) {
        auto work = segments;
        std::sort(work.begin(), work.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto& segment : work)
            if (!merged.empty() && segment.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, segment.second);
            else
                merged.push_back(segment);
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_SortAndSweepIntervals)->Unit(benchmark::kMillisecond);

}  // namespace
