// Dxf2Qdw's work on a DXF file of release 12 with 100,000 entities on three layers (lines, arcs, circles,
// polylines with bulges and texts): the file read, its entities made into a drawing and the drawing file
// written, beside python3-ezdxf reading the same file (ezdxf.readfile, timed inside python, without the
// interpreter's start).
#include "2D/CDR2D_Kernel.h"
#include "2D/ConverterFiles.h"
#include "2D/DrawingDxf.h"
#include "2D/DrawingFile.h"
#include "DxfReader.h"
#include "GeneratedDxf.h"
#include "testing/IndependentReaders.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kEntities = 100000;

std::string Folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/dxf2qdw-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

// The DXF file, written once for the run.
const std::string& SourceFile()
{
    static const std::string path = [] {
        const std::string file = Folder() + "/big.dxf";
        std::ofstream(file) << GeneratedDrawingDxf(kEntities);
        return file;
    }();
    return path;
}

void BM_Dxf2Qdw(benchmark::State& state)
{
    const std::string source = SourceFile();
    const std::string target = Folder() + "/big.qdw";
    for (auto _ : state) {
        const std::optional<std::string> bytes = ReadWholeFile(source);
        DxfDrawing drawing;
        if (!bytes || ReadDxfDrawing(*bytes, drawing) != DxfReadResult::ok) {
            state.SkipWithError("the DXF file was not read");
            return;
        }
        CDR2D_Kernel kernel;
        const DxfToDrawingCounts counts = DxfToDrawing(drawing, kernel);
        CString message;
        if (WriteQdwFile(target.c_str(), kernel, QdwFileForm::plain, {}, message) == QdwWriteResult::failed) {
            state.SkipWithError("the drawing file was not written");
            return;
        }
        state.counters["entities"] = counts.made;
    }
}
BENCHMARK(BM_Dxf2Qdw)->Unit(benchmark::kMillisecond);

void BM_EzdxfReadfile(benchmark::State& state)
{
    const std::string source = SourceFile();
    const std::string script =
        "import sys, time, ezdxf\n"
        "t = time.perf_counter()\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "print(time.perf_counter() - t, len(doc.modelspace()))\n";
    for (auto _ : state) {
        const ReaderRun run = RunPython("ezdxf", script, {source});
        if (!run.readerFound || !run.ran) {
            state.SkipWithError("python3-ezdxf is not there or did not read the file");
            return;
        }
        std::istringstream figures(run.output);
        double seconds = 0.0;
        int entities = 0;
        figures >> seconds >> entities;
        state.SetIterationTime(seconds);
        state.counters["entities"] = entities;
    }
}
BENCHMARK(BM_EzdxfReadfile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
