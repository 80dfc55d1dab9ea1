// The model exports of the fifty stones of the document benchmark: DXF with faces and edges (export mode 3)
// through the program's writer, OBJ through the kit's writer, and beside them the kit's STL writer ($wrstl2) on
// the same model in the same run as the reference.
//
// Counters: the file's bytes and the time per stone.
#include <benchmark/benchmark.h>

#include "commands/ExportDxfCommand.h"
#include "KernelText.h"
#include "KitModel.h"
#include "StartedKit.h"
#include "StoneModel.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string BenchPath(const char* name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiravel-exchange-bench";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The stones built once in a model of their own, made current; false when they could not be built.
bool StonesReady()
{
    static const bool ready = StartedKit().started &&
                              stonemodel::Run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;") &&
                              stonemodel::MakeStones();
    return ready;
}

std::vector<int> LiveBodies()
{
    int count = 0;
    rbBNumber(&count);
    std::vector<int> bodies;
    for (int b = 1; b <= count; ++b)
        if (rbBInStatus(b) == 1) {
            int shells = 0;
            db_Free(rbBShell(b, &shells));
            if (shells > 0) bodies.push_back(b);
        }
    return bodies;
}

void Finish(benchmark::State& state, const std::string& path, std::size_t bodies)
{
    state.counters["file_bytes"] = double(std::filesystem::file_size(path));
    state.counters["bodies"] = double(bodies);
    state.counters["per_stone"] = benchmark::Counter(double(state.iterations()) * double(bodies),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DxfFacesAndEdges(benchmark::State& state)
{
    if (!StonesReady()) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    g_cSystemSettings.m_nDxfExportMode = 3;
    const std::string path = BenchPath("stones.dxf");
    for (auto _ : state)
        if (!CExportDxfCommand::WriteFile(path.c_str())) state.SkipWithError("the DXF file was not written");
    Finish(state, path, LiveBodies().size());
}

void ObjFaces(benchmark::State& state)
{
    if (!StonesReady()) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    const std::vector<int> bodies = LiveBodies();
    const std::vector<int> models(bodies.size(), 0);
    const std::string path = BenchPath("stones.obj");
    for (auto _ : state) {
        dbErrCode = 0;
        ifwWriteData(path.c_str(), int(bodies.size()), bodies.data(), models.data(), g_cSystemSettings.m_nPolyNumber,
                     g_cSystemSettings.m_dPolyTolerance, g_cSystemSettings.m_nPolyMode == 2 ? 1 : 0);
        if ((dbErrCode & 3) >= 2) state.SkipWithError("the OBJ file was not written");
    }
    Finish(state, path, bodies.size());
}

void KitStl(benchmark::State& state)
{
    if (!StonesReady()) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    const std::vector<int> bodies = LiveBodies();
    const std::string path = BenchPath("stones.stl");
    std::string text = *KernelQuote(path);
    text = "#f{" + text + "} [ ";
    for (int body : bodies) text += "#B{BID[" + std::to_string(body) + "]} ";
    text += "] #l{0.100000} #m{0} $wrstl2;";
    for (auto _ : state)
        if (!stonemodel::Run(text)) state.SkipWithError("the STL file was not written");
    Finish(state, path, bodies.size());
}

}  // namespace

BENCHMARK(DxfFacesAndEdges)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(ObjFaces)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(KitStl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_MAIN();
