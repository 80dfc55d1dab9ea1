// The parts list of fifty stones (each a block with a hole cut through it): Build, which measures every stone
// along its placement (on the model's axes here, so in the model's coordinates), with Check merging; beside it the
// kit's own box of the same shells in the world frame. And the same Build and Check late in a session, after 500
// of them on the same document, beside the early ones on a fresh document (after 10, which fill the caches a first
// build finds empty).
//
// Counters: seconds per stone.
#include <benchmark/benchmark.h>

#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "StartedKit.h"
#include "StoneModel.h"

#include <memory>
#include <vector>

namespace {

std::unique_ptr<CModelerDoc> NewStoneDocument()
{
    auto document = std::make_unique<CModelerDoc>();
    if (!document->OnNewDocument() || !stonemodel::MakeStones()) return nullptr;
    document->UpdateMirror(0);
    return document;
}

// The documents the runs made, closed at the end of main while the kit and the drawing context they use still
// stand (after main the statics that hold those go in no set order).
std::vector<std::unique_ptr<CModelerDoc>>& OpenDocuments()
{
    static std::vector<std::unique_ptr<CModelerDoc>> documents;
    return documents;
}

CModelerDoc* StoneDocument()
{
    static CModelerDoc* document = nullptr;
    if (!document) {
        OpenDocuments().push_back(NewStoneDocument());
        document = OpenDocuments().back().get();
    }
    return document;
}

// The document's model made current for the scope: the list and the kit's queries work on the current model, as
// on the active document's in the program, and the runs have documents of their own.
class DocumentModelScope {
public:
    explicit DocumentModelScope(CModelerDoc& document) : m_switched(rbMCurrent() != document.GetKernelModel())
    {
        if (m_switched) prPushModel(document.GetKernelModel());
    }
    ~DocumentModelScope()
    {
        if (m_switched) prPopModel();
    }
    DocumentModelScope(const DocumentModelScope&) = delete;
    DocumentModelScope& operator=(const DocumentModelScope&) = delete;

private:
    bool m_switched;
};

// The rows Build made.
std::size_t BuildAndCheck(CModelerDoc& document)
{
    g_cPartsList.Build(document, 37305, 1);
    const std::size_t rows = g_cPartsList.m_aRows.size();
    int first = 0;
    int second = 0;
    g_cPartsList.Check(0, 1, first, second, 37305);
    return rows;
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
    const DocumentModelScope current(*document);
    std::size_t rows = 0;
    for (auto _ : state) rows = BuildAndCheck(*document);
    g_cPartsList.ClearRows();
    state.counters["rows"] = double(rows);
    PerStone(state, int(rows));
}

// Argument: the builds made on the fresh document before the timed ones. The documents stay open to the end, so
// that no closing changes the current model under the other runs.
void BuildAfterEarlierBuilds(benchmark::State& state)
{
    CModelerDoc* document = nullptr;
    if (StartedKit().started) {
        OpenDocuments().push_back(NewStoneDocument());
        document = OpenDocuments().back().get();
    }
    if (!document) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    const DocumentModelScope current(*document);
    for (int64_t build = 0; build < state.range(0); ++build) BuildAndCheck(*document);
    std::size_t rows = 0;
    for (auto _ : state) rows = BuildAndCheck(*document);
    g_cPartsList.ClearRows();
    state.counters["frames"] = double(rbMFrameNumber(document->GetKernelModel()));
    PerStone(state, int(rows));
}

void KitBoxesOfFiftyStones(benchmark::State& state)
{
    CModelerDoc* document = StartedKit().started ? StoneDocument() : nullptr;
    if (!document) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    const DocumentModelScope current(*document);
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
BENCHMARK(BuildAfterEarlierBuilds)->Arg(10)->Arg(500)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    OpenDocuments().clear();
    benchmark::Shutdown();
    return 0;
}
