// Rounds through the edge round command beside the same kernel texts sent straight to the loader: fifty dies in
// one body, their 200 top edges given round data one pick at a time (each pick a data text, the mirror brought up
// to date) and rounded by one execute item; then the same 200 data texts and one rounding run through
// CFormcore::ioInputObject, the mirror brought up to date once. The counters give the surfaces the kit tessellated,
// by the picks alone and in all, and the view's paints during the picks. With the argument 1 the waiting messages
// are handled after every pick, as the program's loop does between two clicks, so each pick's mark is in sight before
// the next pick, and once before the first, so that the dies are in sight before they are picked.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "DialogResponder.h"
#include "EdgeRoundWithQueuedPicks.h"
#include "commands/EdgeRoundCommand.h"
#include "framework/ElementRef.h"
#include "KitCallCounter.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

BenchProgram& StartedProgram()
{
    static BenchProgram program;
    static const bool started = [] {
        if (!StartBenchProgram(program, "kiravel-round-bench")) return false;
        g_cSystemSettings.SetUnit(0);
        // The automatic copy every hundred commands is the document's and not the command's: timed apart.
        g_cSystemSettings.m_nAutosaveValid = 0;
        return true;
    }();
    (void)started;
    return program;
}

// A new body with fifty dies 500 x 250 x 700 in a grid; the top edges as (edge, vertex) pairs.
std::vector<std::pair<int, int>> FiftyDies(CModelerDoc* document)
{
    document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0);
    for (int i = 0; i < 50; ++i) {
        const double x = 800.0 * (i % 10), y = 500.0 * (i / 10);
        document->ExecuteCommand(
            FormatString("#c{Coord[%f,%f,0]}  #l{500} #l{250} #l{700} $Block $pop;", x, y), 1, 0);
    }
    std::vector<std::pair<int, int>> tops;
    const int body = rbBCurrent();
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        double a[3], b[3];
        rbVPosition(body, v1, a);
        rbVPosition(body, v2, b);
        if (std::fabs(a[2] - 700) < 1e-6 && std::fabs(b[2] - 700) < 1e-6) tops.emplace_back(edge, v1);
    }
    return tops;
}

void ThroughTheCommand(benchmark::State& state)
{
    BenchProgram& program = StartedProgram();
    if (!program.view) {
        state.SkipWithError("the program did not start");
        return;
    }
    CModelerDoc* document = program.view->GetDocument();
    CMessageRecorder messages;
    for (auto _ : state) {
        state.PauseTiming();
        const auto tops = FiftyDies(document);
        const int body = rbBCurrent();
        QueuedRound command;
        command.SetRestarted(1);
        command.m_values.size[0] = 20;
        command.HandleEvent(program.view, kEventStart, 0, 0, 0);
        if (state.range(0)) AfxPumpMessage();
        const long meshed = kitcalls::tessellations;
        const int painted = program.view->GetPaintCount();
        state.ResumeTiming();
        for (const auto& [edge, vertex] : tops) {
            command.picks.push_back(CElementRef(CId(4, rbMCurrent(), body, edge, vertex), document));
            command.HandleEvent(program.view, kEventLButtonDown, 0, 10, 10);
            if (state.range(0)) AfxPumpMessage();
        }
        const long meshedByPicks = kitcalls::tessellations - meshed;
        state.counters["paints"] = double(program.view->GetPaintCount() - painted);
        command.HandleEvent(program.view, kEventExecute, 0, 0, 0);
        state.PauseTiming();
        state.counters["meshedByPicks"] = double(meshedByPicks);
        state.counters["meshed"] = double(kitcalls::tessellations - meshed);
        if (command.HasFailed()) state.SkipWithError("the rounds failed");
        document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0);
        state.ResumeTiming();
    }
}

void StraightToTheLoader(benchmark::State& state)
{
    BenchProgram& program = StartedProgram();
    if (!program.view) {
        state.SkipWithError("the program did not start");
        return;
    }
    CModelerDoc* document = program.view->GetDocument();
    for (auto _ : state) {
        state.PauseTiming();
        const auto tops = FiftyDies(document);
        const int body = rbBCurrent();
        const long meshed = kitcalls::tessellations;
        state.ResumeTiming();
        for (const auto& [edge, vertex] : tops)
            program.formcore.ioInputObject(
                FormatString("#J{JID[%d,%d,%d,%d]} #m{2} #r{20.000000} $spedrd6;", rbMCurrent(), body, edge, vertex)
                    .c_str());
        program.formcore.ioInputObject("$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lFillet2 } $map;");
        document->UpdateMirror(0);
        state.PauseTiming();
        state.counters["meshed"] = double(kitcalls::tessellations - meshed);
        document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(ThroughTheCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(StraightToTheLoader)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
