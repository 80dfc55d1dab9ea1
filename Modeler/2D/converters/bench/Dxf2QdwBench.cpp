// Dxf2Qdw's work on a DXF file of release 12 with 100,000 entities on three layers (lines, arcs, circles,
// polylines with bulges and texts): the file read, its entities made into a drawing and the drawing file
// written, beside python3-ezdxf reading the same file (ezdxf.readfile, timed inside python, without the
// interpreter's start).
#include "CDR2D_Kernel.h"
#include "ConverterFiles.h"
#include "DrawingDxf.h"
#include "DrawingFile.h"
#include "DxfReader.h"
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
        std::ofstream out(file);
        out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < kEntities; ++i) {
            const double x = i % 1000, y = double(i / 1000);
            const char* layer = i % 3 == 0 ? "A" : i % 3 == 1 ? "B" : "C";
            switch (i % 10) {
            case 0: case 1: case 2: case 3: case 4:
                out << "0\nLINE\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n11\n" << x + 0.7 << "\n21\n"
                    << y + 0.3 << "\n";
                break;
            case 5: case 6:
                out << "0\nARC\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.4\n50\n15\n51\n200\n";
                break;
            case 7:
                out << "0\nCIRCLE\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.3\n";
                break;
            case 8:
                out << "0\nPOLYLINE\n8\n" << layer << "\n66\n1\n70\n0\n";
                for (int k = 0; k < 3; ++k)
                    out << "0\nVERTEX\n8\n" << layer << "\n10\n" << x + 0.3 * k << "\n20\n" << y << "\n42\n"
                        << (k == 1 ? 0.5 : 0.0) << "\n";
                out << "0\nSEQEND\n8\n" << layer << "\n";
                break;
            default:
                out << "0\nTEXT\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.25\n1\nT" << i << "\n";
                break;
            }
        }
        out << "0\nENDSEC\n0\nEOF\n";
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
