// The parts list of fifty stones (each a block with a hole cut through it): Build, which measures every stone
// in its own frame (a frame definition and a roll-back per stone), with Check merging; beside it the kit's own
// box of the same shells in the world frame, the query without the frame round trips.
//
// Counters: seconds per stone.
#include <benchmark/benchmark.h>

#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "StartedKit.h"
#include "StoneModel.h"

#include <memory>

namespace {

CModelerDoc* StoneDocument()
{
    static std::unique_ptr<CModelerDoc> document;
    if (document) return document.get();
    document = std::make_unique<CModelerDoc>();
    if (!document->OnNewDocument() || !stonemodel::MakeStones()) {
        document.reset();
        return nullptr;
    }
    document->UpdateMirror(0);
    return document.get();
}

void PerStone(benchmark::State& state, int stones)
{
    state.counters["per_stone"] = benchmark::Counter(
        double(stones), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BuildAndCheckFiftyStones(benchmark::State& state)
{
    CModelerDoc* document = StartedKit().started ? StoneDocument() : nullptr;
    if (!document) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        g_cPartsList.Build(*document, 37305, 1);
        rows = g_cPartsList.m_aRows.size();
        int first = 0;
        int second = 0;
        g_cPartsList.Check(0, 1, first, second, 37305);
    }
    g_cPartsList.ClearRows();
    state.counters["rows"] = double(rows);
    PerStone(state, int(rows));
}

void KitBoxesOfFiftyStones(benchmark::State& state)
{
    CModelerDoc* document = StartedKit().started ? StoneDocument() : nullptr;
    if (!document) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    int shells = 0;
    for (auto _ : state) {
        shells = 0;
        int bodies = 0;
        rbMBodyNumber(document->GetKernelModel(), &bodies);
        for (int body = 1; body <= bodies; ++body) {
            if (rbBInStatus(body) != 1) continue;
            int count = 0;
            int* list = rbBShell(body, &count);
            for (int i = 0; i < count; ++i) {
                double box[6];
                document->QueryStoneBox(35, body, list[i], box);
                benchmark::DoNotOptimize(box);
                ++shells;
            }
            db_Free(list);
        }
    }
    state.counters["shells"] = shells;
    PerStone(state, shells);
}

}  // namespace

BENCHMARK(BuildAndCheckFiftyStones)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KitBoxesOfFiftyStones)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
