// Saving and reopening a 3D document of fifty stones (each a block with a hole cut through it): the
// compound file with the kernel model inside, written through the document's save and read back
// into a new document, its model mirrored; beside them the reference, the same solids written and read as Open
// CASCADE's own binary shape file and nothing more (ShapeFileBaseline.h).
//
// Counters: the document file's bytes and the kernel model's share of them; the shape file's bytes.
#include <benchmark/benchmark.h>

#include "Lib/DisplayList.h"
#include "ShapeFileBaseline.h"
#include "shell/ModelerDoc.h"
#include "StartedKit.h"
#include "StoneModel.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string BenchFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiravel-document-bench";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A new document holding the fifty stones; null, the run skipped with the reason, when the kit did not start or
// the stones could not be built.
std::unique_ptr<CModelerDoc> StoneDocument(benchmark::State& state)
{
    if (!StartedKit().started) {
        state.SkipWithError("the kit did not start");
        return nullptr;
    }
    auto document = std::make_unique<CModelerDoc>();
    if (!document->OnNewDocument() || !stonemodel::MakeStones()) {
        state.SkipWithError("the stones could not be built");
        return nullptr;
    }
    document->UpdateMirror(0);
    return document;
}

void SaveFiftyStones(benchmark::State& state)
{
    std::unique_ptr<CModelerDoc> document = StoneDocument(state);
    if (!document) return;
    const std::string path = BenchFolder() + "/stones.wjl";
    for (auto _ : state)
        if (!document->OnSaveDocument(path.c_str())) state.SkipWithError("the save failed");
    state.counters["file_bytes"] = double(std::filesystem::file_size(path));
    state.counters["kernel_bytes"] = document->GetModelInfo()->dataLength;
}

void ReopenFiftyStones(benchmark::State& state)
{
    std::unique_ptr<CModelerDoc> document = StoneDocument(state);
    if (!document) return;
    const std::string path = BenchFolder() + "/reopened.wjl";
    if (!document->OnSaveDocument(path.c_str())) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    int bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto reopened = std::make_unique<CModelerDoc>();
        state.ResumeTiming();
        if (!reopened->OnOpenDocument(path.c_str())) state.SkipWithError("the document did not open");
        state.PauseTiming();
        rbMBodyNumber(reopened->GetKernelModel(), &bodies);
        reopened.release()->OnCloseDocument();   // which deletes the document
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(path));
    state.counters["bodies"] = bodies;
}

// The reference of both: the solids of the same fifty stones written to, or read from, a shape file.
void ShapeFile(benchmark::State& state, bool reading)
{
    std::unique_ptr<CModelerDoc> document = StoneDocument(state);
    if (!document) return;
    const ShapeFileBaseline baseline(document->GetKernelModel());
    const std::string path = BenchFolder() + "/stones.bin";
    if (baseline.Solids() != stonemodel::kStones || !baseline.Write(path)) {
        state.SkipWithError("the solids could not be written");
        return;
    }
    for (auto _ : state) {
        if (reading ? baseline.Read(path) != stonemodel::kStones : !baseline.Write(path))
            state.SkipWithError(reading ? "the shape file did not read" : "the shape file was not written");
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(path));
}

void WriteShapeFile(benchmark::State& state)
{
    ShapeFile(state, false);
}

void ReadShapeFile(benchmark::State& state)
{
    ShapeFile(state, true);
}

}  // namespace

BENCHMARK(SaveFiftyStones)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReopenFiftyStones)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(WriteShapeFile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ReadShapeFile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_MAIN();
