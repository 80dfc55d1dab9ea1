// The hover preview of a pick argument on every mouse move over a model of fifty stones: the program
// started offscreen with its first 3D view looking at the stones from above, the cursor sweeping the
// view. Face loops (the previewed face changes as the cursor crosses stones) and points snapped to
// vertices (an aperture pick and a kernel query per move).
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "Lib/GLViewport.h"
#include "shell/ModelerDoc.h"
#include "framework/PickArgument.h"
#include "StoneModel.h"

#include <algorithm>

namespace {

BenchProgram& Program()
{
    static BenchProgram program;
    return program;
}

// The program started with fifty stones in its first view, seen from above.
bool StonesInView()
{
    static const bool ready = [] {
        BenchProgram& program = Program();
        if (!StartBenchProgram(program, "kiravel-pick-bench")) return false;
        CModelerDoc* document = program.app->GetActiveModelerDoc();
        if (!document || !stonemodel::MakeStones()) return false;
        document->UpdateMirror(0);
        program.view->SetStandardView(1);
        program.view->FitToModel();
        program.view->Redraw();
        return true;
    }();
    return ready;
}

void Sweep(benchmark::State& state, CPickArgument& argument)
{
    BenchProgram& program = Program();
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
    if (!StonesInView()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CPickArgument argument;
    argument.SetView(Program().view);
    argument.SetKind(0x10000005, 0, 1);
    argument.SetOptions(0, 0, 1);
    Sweep(state, argument);
}

void HoverVertexPoints(benchmark::State& state)
{
    if (!StonesInView()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CPickArgument argument;
    argument.SetView(Program().view);
    argument.SetKind(10, 1, 0);
    argument.SetFlags(0x200000);
    argument.SetOptions(0, 0, 1);
    Sweep(state, argument);
}

BENCHMARK(HoverFaces)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverVertexPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
