// The hover preview of a pick argument on every mouse move over a model of fifty stones: the program
// started offscreen with its first 3D view looking at the stones from above, the cursor sweeping the
// view. Face loops (the previewed face changes as the cursor crosses stones) and points snapped to
// vertices (an aperture pick and a kernel query per move).
#include <benchmark/benchmark.h>

#include "Formcore.h"
#include "GLViewport.h"
#include "Meshlane.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "PickArgument.h"
#include "PlugInManager.h"
#include "SplashWnd.h"
#include "StoneModel.h"
#include "Wnd.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

struct Program {
    CPlugInManager plugIns;
    CFormcore formcore;
    CMeshlane meshlane;
    std::unique_ptr<CModelerApp> app;
    CModelerView* view = nullptr;
    bool started = false;
};

Program& StartedProgram()
{
    static Program program;
    if (program.started || program.app) return program;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kiravel-pick-bench";
    std::filesystem::create_directories(root);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!AfxWinInit()) return program;
    CSplashWnd::EnableSplashScreen(FALSE);
    program.app = std::make_unique<CModelerApp>();
    if (!program.app->InitInstance()) return program;
    program.view = program.app->GetActiveModelerView();
    CModelerDoc* document = program.app->GetActiveModelerDoc();
    if (!program.view || !document || !stonemodel::MakeStones()) return program;
    document->UpdateMirror(0);
    program.view->SetStandardView(1);
    program.view->FitToModel();
    program.view->Redraw();
    program.started = true;
    return program;
}

void Sweep(benchmark::State& state, CPickArgument& argument)
{
    Program& program = StartedProgram();
    int width = 0, height = 0;
    program.view->GetViewport()->GetSize(width, height);
    int x = 0;
    for (auto _ : state) {
        const CPoint cursor(x, height / 2);
        program.view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
        benchmark::DoNotOptimize(argument.UpdatePreview(cursor));
        x = (x + 7) % std::max(width, 1);
    }
    state.counters["viewWidth"] = width;
}

void HoverFaces(benchmark::State& state)
{
    if (!StartedProgram().started) {
        state.SkipWithError("the program did not start");
        return;
    }
    CPickArgument argument;
    argument.SetView(StartedProgram().view);
    argument.SetKind(0x10000005, 0, 1);
    argument.SetOptions(0, 0, 1);
    Sweep(state, argument);
}

void HoverVertexPoints(benchmark::State& state)
{
    if (!StartedProgram().started) {
        state.SkipWithError("the program did not start");
        return;
    }
    CPickArgument argument;
    argument.SetView(StartedProgram().view);
    argument.SetKind(10, 1, 0);
    argument.SetFlags(0x200000);
    argument.SetOptions(0, 0, 1);
    Sweep(state, argument);
}

BENCHMARK(HoverFaces)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverVertexPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
