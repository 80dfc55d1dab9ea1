// Opening a drawing file of 10,000 and of 100,000 lines as the drawing view does: the file read into a store
// and every entity put on the view's display list. The two sizes are a pair: ten times the entities should
// take about ten times as long.
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/DrawingFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A plain drawing file of the lines, scattered by a fixed sequence over an A3 sheet on two layers, written
// once per size for the run and removed at its end.
class LineFile {
public:
    explicit LineFile(int count)
        : m_path(std::filesystem::temp_directory_path() /
                 ("open-bench-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".qdw"))
    {
        CDR2D_Kernel drawing;
        CDR2D_Layer* layers[2] = {new CDR2D_Layer(1, "1", RGB(0, 0, 160)), new CDR2D_Layer(2, "2", RGB(0, 160, 0))};
        drawing.AddDrawLayer(layers[0], 1);
        drawing.AddDrawLayer(layers[1], 1);
        std::uint32_t state = 11089u;
        const auto next = [&state](int range) {
            state = state * 1103515245u + 12345u;
            return double((state >> 8) % std::uint32_t(range * 16)) / 16.0;
        };
        for (int i = 0; i < count; ++i) {
            auto* pLine = new CDR2D_Line(layers[i % 2]);
            const double x = next(420), y = next(297);
            const Geo2dPoint a {x, y, 0}, b {x + next(40) - 20, y + next(40) - 20, 0};
            pLine->Set(&a, &b, 0, 1);
            drawing.AddEntity(pLine, 1);
        }
        CString message;
        if (WriteQdwFile(m_path.c_str(), drawing, QdwFileForm::plain, {}, message) == QdwWriteResult::failed)
            std::abort();
    }
    ~LineFile() { std::filesystem::remove(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const LineFile& FileOfLines(int count)
{
    static std::map<int, std::unique_ptr<LineFile>> s_files;
    std::unique_ptr<LineFile>& file = s_files[count];
    if (!file) file = std::make_unique<LineFile>(count);
    return *file;
}

void BM_OpenDrawing(benchmark::State& state)
{
    const LineFile& file = FileOfLines(int(state.range(0)));
    for (auto _ : state) {
        auto list = std::make_unique<CDR2D_DisplayList>();
        auto drawing = std::make_unique<CDR2D_Kernel>();
        CString error;
        if (!ReadQdwFile(file.Path().c_str(), *drawing, error)) {
            state.SkipWithError("the drawing file did not read");
            return;
        }
        list->AddEntities(drawing->GetEntities());
        benchmark::DoNotOptimize(list->GetPrims().data());
        // Closed as the view closes: the list goes with the view, the entities with the document.
        state.PauseTiming();
        list.reset();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = double(state.range(0));
}
BENCHMARK(BM_OpenDrawing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
