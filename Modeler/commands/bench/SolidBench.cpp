// Solids made through their commands with typed panel values, one after another in one document: the
// program started offscreen, each solid typed into the command's panel (answered by the scripted responder),
// its kernel text run and the model mirror and views brought up to date. Fifty blocks in one body, the time
// per solid; then three springs side by side in a body of their own, the time of the third. The counters
// give the surfaces the kit tessellated and the bounding boxes it computed per solid.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "commands/BlockCommand.h"
#include "DialogResponder.h"
#include "KitCallCounter.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "commands/SolidMembers.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <string>

namespace {

BenchProgram& StartedProgram()
{
    static BenchProgram program;
    static const bool started = [] {
        if (!StartBenchProgram(program, "kiravel-solid-bench")) return false;
        g_cSystemSettings.SetUnit(0);
        // No autosave copy: its confirmation would stop the run after the hundredth command.
        g_cSystemSettings.m_nAutosaveValid = 0;
        return true;
    }();
    (void)started;
    return program;
}

// The kit's work for one solid.
struct KitWork {
    long tessellations = kitcalls::tessellations;
    long boxes = kitcalls::boxes;
    void Report(benchmark::State& state, const char* what) const
    {
        state.counters[std::string("meshed") + what] = double(kitcalls::tessellations - tessellations);
        state.counters[std::string("boxes") + what] = double(kitcalls::boxes - boxes);
    }
};

void TypedBlocks(benchmark::State& state)
{
    BenchProgram& program = StartedProgram();
    if (!program.view) {
        state.SkipWithError("the program did not start");
        return;
    }
    CBlockCommand command(32501);
    command.HandleEvent(program.view, kEventStart, 0, 0, 0);
    CDialogResponder responder;
    int n = 0;
    KitWork last;
    for (auto _ : state) {
        const std::string x = std::to_string(200 * (n % 10)), y = std::to_string(300 * (n / 10));
        ++n;
        responder.Then(1051, [&](CDialogDriver& d) {
            d.Type(4101, x.c_str());
            d.Type(4102, y.c_str());
            d.Type(4104, "150");
            d.Type(4105, "100");
            d.Type(4106, "600");
            d.Click(IDOK);
        });
        last = KitWork();
        command.HandleEvent(program.view, kEventToggleSheet, 0, 0, 0);
        if (command.HasFailed()) state.SkipWithError("a block failed");
    }
    last.Report(state, "ForLast");
}

void ThirdSpring(benchmark::State& state)
{
    BenchProgram& program = StartedProgram();
    if (!program.view) {
        state.SkipWithError("the program did not start");
        return;
    }
    KitWork third;
    for (auto _ : state) {
        state.PauseTiming();
        int body = 0;
        prCreCurBody(&body);
        CDialogResponder responder;
        CSpringCommand command(32513);
        command.HandleEvent(program.view, kEventStart, 0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const std::string x = std::to_string(100 * i);
            responder.Then(1062, [&](CDialogDriver& d) {
                d.Type(4101, x.c_str());
                d.Type(4104, "30");
                d.Type(4105, "100");
                d.Click(IDOK);
            });
            if (i == 2) {
                third = KitWork();
                state.ResumeTiming();
            }
            command.HandleEvent(program.view, kEventToggleSheet, 0, 0, 0);
            if (command.HasFailed()) state.SkipWithError("a spring failed");
        }
    }
    third.Report(state, "");
}

}  // namespace

BENCHMARK(TypedBlocks)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ThirdSpring)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
