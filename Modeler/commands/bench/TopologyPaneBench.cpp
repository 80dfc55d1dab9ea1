// The model pane's tree over the fifty stones of the document benchmark with the topology shown (each shell's
// loops, edges and vertices, about 1350 items): the program started offscreen, the pane's refresh after a
// document update (every item checked against the mirror) and its tree emptied and filled anew, each beside the mirror's own
// update of the same model timed in the same run.
//
// Counters: the tree's items, the pane's and the mirror's milliseconds per update and their ratio.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "Lib/DisplayList.h"
#include "shell/ModelerDoc.h"
#include "StoneModel.h"
#include "shell/TopologyView.h"

#include <chrono>
#include <functional>

namespace {

BenchProgram& Program()
{
    static BenchProgram program;
    return program;
}

CModelerDoc* Document() { return Program().app ? Program().app->GetActiveModelerDoc() : nullptr; }

// The pane of the program's document with the topology shown over the fifty stones; null when the program or
// the stones did not come up.
CTopologyView* StonesPane()
{
    static CTopologyView* const pane = []() -> CTopologyView* {
        if (!StartBenchProgram(Program(), "kiravel-topology-pane-bench")) return nullptr;
        CModelerDoc* document = Document();
        if (!document || !stonemodel::MakeStones()) return nullptr;
        CTopologyView* found = nullptr;
        for (POSITION position = document->GetFirstViewPosition(); position && !found;)
            found = dynamic_cast<CTopologyView*>(document->GetNextView(position));
        if (!found) return nullptr;
        found->m_bShowTopology = TRUE;
        document->UpdateMirror(0);
        return found;
    }();
    return pane;
}

int CountItems(CTreeCtrl& tree, HTREEITEM parent)
{
    int count = 0;
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        count += 1 + CountItems(tree, item);
    return count;
}

double MillisecondsOf(const std::function<void()>& run, int times)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i) run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / times;
}

// The pane's work per iteration; afterwards the mirror's update over as many iterations.
void BesideTheMirror(benchmark::State& state, const std::function<void(CTopologyView&)>& paneWork)
{
    CTopologyView* pane = StonesPane();
    if (!pane) {
        state.SkipWithError("the program or the stones did not come up");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) paneWork(*pane);
    const double paneMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    CDisplayList* list = Document()->GetDisplayList();
    const double mirrorMs = MillisecondsOf([list] { list->SyncFromKernel(); }, int(state.iterations()));
    state.counters["items"] = CountItems(pane->GetTreeCtrl(), nullptr);
    state.counters["pane_ms"] = paneMs;
    state.counters["mirror_ms"] = mirrorMs;
    state.counters["pane_per_mirror"] = mirrorMs > 0 ? paneMs / mirrorMs : 0.0;
}

void PaneRefreshOfFiftyStones(benchmark::State& state)
{
    BesideTheMirror(state, [](CTopologyView& pane) { pane.RefreshTree(); });
}

void PaneRebuildOfFiftyStones(benchmark::State& state)
{
    // The tree emptied down to the model, then filled again as a document update fills it.
    BesideTheMirror(state, [](CTopologyView& pane) {
        pane.RebuildTree();
        pane.RefreshTree();
    });
}

}  // namespace

BENCHMARK(PaneRefreshOfFiftyStones)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PaneRebuildOfFiftyStones)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
