// The cemetery plot of 500 stones (PlotModel.h) built and edited through the running program, started offscreen
// with its first 3D view shaded and looking at the plot from above at an angle, beside the same kernel texts at
// library level in the same binary: the kit without the program's progress panel, a display list of their own and
// one memory viewport of the view's size and camera.
//
//   ProgramBuild/<stones>: every text of the plot sent to a new document as a command sends it (the stack cleared,
//     the mirror and the views brought up to date after each, the automatic copy asked for but turned off: it is
//     the document's work and not the texts'), all in one event, then the waiting messages handled, which paints
//     its view; the document made and closed off the clock, so that the edits' document and its history are
//     those of one plot whatever ran before.
//   LibraryBuild/<stones>: the same texts straight to the kit in a model of their own, the display list made of
//     the model once and one frame drawn.
//   ProgramEdit/<stones>: a hole cut through the middle stone's die in the same way, one event and its paint;
//     undone off the clock.
//   LibraryEdit/<stones>: the same cut straight to the kit, the display list brought up to date, one frame.
//
// Counters: the view's paints in one build or edit and its size in pixels; the stones.
//
// `program_plot_bench edits [count]` measures memory instead: the same plot cut count times (1000), each cut kept,
// stone after stone, first straight to the kit in a model of its own (each cut with its display list and frame)
// and then through the program's document (each cut one event and its paint); it prints the heap in use each cut
// keeps in both.
#define GL_GLEXT_PROTOTYPES 1
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "BenchView.h"
#include "KitModel.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "PlotModel.h"
#include "framework/RepaintFold.h"
#include "panels/KernelProgress.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/SystemSettings.h"
#include "FrameWnd.h"
#include "WinApp.h"

#include <GL/gl.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kNewModelText = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;";

struct ProgramSetup {
    BenchProgram program;
    CModelerDoc* document = nullptr;
    std::vector<int> dies;   // the plot kept in the document for the edits
};

ProgramSetup& Setup()
{
    static ProgramSetup setup;
    return setup;
}

// The view shaded and turned to a plot of the size.
void LookAtPlot(CModelerView* modelerView, int stones)
{
    CGLViewport& view = *modelerView->GetViewport();
    view.SetDisplayMode(4);
    const double width = plotmodel::kPitchX * plotmodel::kRow;
    const double depth = plotmodel::kPitchY * ((stones + plotmodel::kRow - 1) / plotmodel::kRow);
    LookFromAboveAtAnAngle(view, CCoord(width / 2, depth / 2, 400), 60000, std::max(width, depth) * 1.1);
}

// The program started once for the whole run, with its first document and no autosave; false when it did not start.
bool ProgramStarted()
{
    static const bool ready = [] {
        ProgramSetup& setup = Setup();
        if (!StartBenchProgram(setup.program, "kiravel-program-plot-bench")) return false;
        setup.document = setup.program.app->GetActiveModelerDoc();
        g_cSystemSettings.m_nAutosaveValid = 0;
        return setup.document != nullptr;
    }();
    return ready;
}

// The program started, its first view turned to a plot of the size; null when it did not start.
ProgramSetup* Started(int stones, benchmark::State& state)
{
    if (!ProgramStarted()) {
        state.SkipWithError("the program did not start");
        return nullptr;
    }
    LookAtPlot(Setup().program.view, stones);
    Setup().document->SelectModel(0);
    return &Setup();
}

// Sends a text to the document as a command's send does; false when the kernel refused it.
bool SendAsCommand(CModelerDoc* document, const std::string& text)
{
    document->ClearStack();
    const int ok = document->ExecuteCommand(CString(text.c_str()), 1, 0);
    document->AutoSaveAfterCommand();
    return ok != 0;
}

// The stones built through the document in one event, then its paint; the dies, empty when the kernel refused.
std::vector<int> BuildInProgram(CModelerDoc* document, int stones)
{
    std::vector<int> dies;
    {
        const CRepaintFold event;
        const auto send = [document](const std::string& text) { return SendAsCommand(document, text); };
        for (int i = 0; i < stones; ++i) {
            const int die = plotmodel::MakeStone(i, send);
            if (!die) return {};
            dies.push_back(die);
        }
    }
    AfxPumpMessage();
    return dies;
}

void ProgramBuild(benchmark::State& state)
{
    const int stones = int(state.range(0));
    ProgramSetup* setup = Started(stones, state);
    if (!setup) return;
    CModelerAppServices* services = GetModelerAppServices();
    int paints = 0, width = 0, height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CModelerDoc* document = services ? services->NewModelDocument() : nullptr;
        POSITION first = document ? document->GetFirstViewPosition() : nullptr;
        auto* view = first ? dynamic_cast<CModelerView*>(document->GetNextView(first)) : nullptr;
        if (!view) {
            state.SkipWithError("no new document");
            return;
        }
        LookAtPlot(view, stones);
        AfxPumpMessage();
        const int painted = view->GetPaintCount();
        state.ResumeTiming();
        const bool built = int(BuildInProgram(document, stones).size()) == stones;
        state.PauseTiming();
        paints = view->GetPaintCount() - painted;
        view->GetViewport()->GetSize(width, height);
        document->SetModifiedFlag(FALSE);
        if (CFrameWnd* frame = view->GetParentFrame()) frame->SendMessage(WM_CLOSE);
        AfxPumpMessage();
        setup->document->SelectModel(0);
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the kernel refused a text of the plot");
            return;
        }
    }
    state.counters["paints"] = paints;
    state.counters["pixels"] = double(width) * height;
    state.counters["stones"] = stones;
}

void ProgramEdit(benchmark::State& state)
{
    const int stones = int(state.range(0));
    ProgramSetup* setup = Started(stones, state);
    if (!setup) return;
    CModelerDoc* document = setup->document;
    if (setup->dies.empty()) setup->dies = BuildInProgram(document, stones);
    if (int(setup->dies.size()) != stones) {
        state.SkipWithError("the kernel refused a text of the plot");
        return;
    }
    CModelerView* view = setup->program.view;
    const int stone = stones / 2;
    const double x = plotmodel::StoneX(stone) + plotmodel::kEditHoleOffset, y = plotmodel::StoneY(stone);
    const auto send = [document](const std::string& text) { return SendAsCommand(document, text); };
    int paints = 0;
    for (auto _ : state) {
        const int fence = trMarkFence();
        const int painted = view->GetPaintCount();
        bool cut = false;
        {
            const CRepaintFold event;
            cut = plotmodel::CutHole(setup->dies[std::size_t(stone)], x, y, plotmodel::kEditHoleRadius, send);
        }
        AfxPumpMessage();
        state.PauseTiming();
        paints = view->GetPaintCount() - painted;
        trUdGotoFence(fence);
        trDeleteFence(fence);
        document->UpdateMirror(0);
        AfxPumpMessage();
        state.ResumeTiming();
        if (!cut) {
            state.SkipWithError("the kernel refused the cut");
            return;
        }
    }
    int width = 0, height = 0;
    view->GetViewport()->GetSize(width, height);
    state.counters["paints"] = paints;
    state.counters["pixels"] = double(width) * height;
    state.counters["stones"] = stones;
}

// A kernel model of its own beside the document's, with its display list and a memory viewport of the program
// view's size and camera, the kit's progress reported to nobody; the document's model is current again and the
// program's progress panel back when it goes.
class LibraryPlot {
public:
    explicit LibraryPlot(CGLViewport& programView)
    {
        int width = 0, height = 0;
        programView.GetSize(width, height);
        view = std::make_unique<CGLViewport>(width, height, FALSE);
        view->SetCamera(programView.GetCamera());
        view->SetDisplayMode(4);
        msPgsFuncReset();
        if (!stonemodel::Run(kNewModelText)) return;
        model = rbMCurrent();
        displayList = std::make_unique<CDisplayList>();
    }
    ~LibraryPlot()
    {
        displayList.reset();
        Setup().document->SelectModel(0);
        if (model) stonemodel::Run("#M{MID[" + std::to_string(model) + "]} $delrmdl;");
        InstallKernelProgressCallbacks(nullptr);
    }
    LibraryPlot(const LibraryPlot&) = delete;
    LibraryPlot& operator=(const LibraryPlot&) = delete;

    bool Build(int stones)
    {
        for (int i = 0; i < stones; ++i) {
            const int die = plotmodel::MakeStone(i);
            if (!die) return false;
            dies.push_back(die);
        }
        displayList->SetModel(model);
        return Frame();
    }

    bool Frame()
    {
        if (!view->BeginFrame()) return false;
        displayList->Draw(view.get());
        glFinish();
        view->EndFrame();
        return true;
    }

    std::unique_ptr<CGLViewport> view;
    int model = 0;
    std::unique_ptr<CDisplayList> displayList;
    std::vector<int> dies;
};

void LibraryBuild(benchmark::State& state)
{
    const int stones = int(state.range(0));
    ProgramSetup* setup = Started(stones, state);
    if (!setup) return;
    for (auto _ : state) {
        state.PauseTiming();
        auto plot = std::make_unique<LibraryPlot>(*setup->program.view->GetViewport());
        state.ResumeTiming();
        const bool built = plot->model && plot->Build(stones);
        state.PauseTiming();
        plot.reset();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the kernel refused a text of the plot");
            return;
        }
    }
    state.counters["stones"] = stones;
}

void LibraryEdit(benchmark::State& state)
{
    const int stones = int(state.range(0));
    ProgramSetup* setup = Started(stones, state);
    if (!setup) return;
    LibraryPlot plot(*setup->program.view->GetViewport());
    if (!plot.model || !plot.Build(stones)) {
        state.SkipWithError("the kernel refused a text of the plot");
        return;
    }
    const int stone = stones / 2;
    const double x = plotmodel::StoneX(stone) + plotmodel::kEditHoleOffset, y = plotmodel::StoneY(stone);
    for (auto _ : state) {
        const int fence = trMarkFence();
        const bool cut = plotmodel::CutHole(plot.dies[std::size_t(stone)], x, y, plotmodel::kEditHoleRadius);
        plot.displayList->Rebuild();
        plot.Frame();
        state.PauseTiming();
        trUdGotoFence(fence);
        trDeleteFence(fence);
        plot.displayList->Rebuild();
        plot.Frame();
        state.ResumeTiming();
        if (!cut) {
            state.SkipWithError("the kernel refused the cut");
            return;
        }
    }
    state.counters["stones"] = stones;
}

// Heap in use in bytes: the allocator's arenas and the blocks it mapped of their own.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

// Cuts holes through the plot's dies, stone after stone, a row of holes 20 apart along x in each; false when the
// kernel refused one. After each cut, `step` (the frame, or the event's paint).
template <typename Cut, typename Step>
bool CutRound(const std::vector<int>& dies, int cuts, const Cut& cut, const Step& step)
{
    const int stones = int(dies.size());
    for (int i = 0; i < cuts; ++i) {
        const int stone = i % stones;
        const double x = plotmodel::StoneX(stone) + plotmodel::kEditHoleOffset - 20.0 * (i / stones);
        if (!cut(dies[std::size_t(stone)], x, plotmodel::StoneY(stone))) return false;
        step();
    }
    return true;
}

// The heap in use each kept cut adds, in KB, straight to the kit and through the program; 1 when it failed.
int KeptCuts(int cuts)
{
    constexpr int kStones = 500;
    if (!ProgramStarted()) return 1;
    ProgramSetup& setup = Setup();
    LookAtPlot(setup.program.view, kStones);
    setup.document->SelectModel(0);
    AfxPumpMessage();

    double kit = 0;
    {
        LibraryPlot plot(*setup.program.view->GetViewport());
        if (!plot.model || !plot.Build(kStones)) return 1;
        const double before = HeapInUse();
        const auto cut = [](int die, double x, double y) {
            return plotmodel::CutHole(die, x, y, plotmodel::kEditHoleRadius);
        };
        if (!CutRound(plot.dies, cuts, cut, [&plot] {
                plot.displayList->Rebuild();
                plot.Frame();
            }))
            return 1;
        kit = (HeapInUse() - before) / cuts;
    }

    CModelerDoc* document = setup.document;
    document->SelectModel(0);
    const std::vector<int> dies = BuildInProgram(document, kStones);
    if (int(dies.size()) != kStones) return 1;
    const double before = HeapInUse();
    const auto cut = [document](int die, double x, double y) {
        const CRepaintFold event;
        return plotmodel::CutHole(die, x, y, plotmodel::kEditHoleRadius,
                                  [document](const std::string& text) { return SendAsCommand(document, text); });
    };
    if (!CutRound(dies, cuts, cut, [] { AfxPumpMessage(); })) return 1;
    const double program = (HeapInUse() - before) / cuts;
    std::printf("%d hole cuts kept in a plot of %d stones: program %.1f KB a cut, kit alone %.1f KB a cut\n", cuts,
                kStones, program / 1024, kit / 1024);
    return 0;
}

}  // namespace

// The builds first: the edits keep their plot in the program's first document.
BENCHMARK(ProgramBuild)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibraryBuild)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ProgramEdit)->Arg(500)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibraryEdit)->Arg(500)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "edits") == 0) return KeptCuts(argc > 2 ? std::atoi(argv[2]) : 1000);
    return RunBenchmarksThen(argc, argv, [] {});
}
