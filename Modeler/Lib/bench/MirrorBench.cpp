// The mirror's update after one boolean on a model of fifty stones: each stone a block with a hole
// through it, mirrored and tessellated; one stone is cut again by a cylinder, then the mirror
// synchronises with the kernel's change flags and the changed faces tessellate as the next drawing
// would have them. The cut is undone to a fence between iterations, outside the timing.
//
// Counters: sync_ms and tessellation_ms per update, the tessellation's share of both, and the faces
// tessellated again.
#include <benchmark/benchmark.h>

#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "Meshlane.h"
#include "Lib/MirrorModel.h"
#include "Lib/PrimitivePolyline.h"
#include "StoneModel.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace stonemodel;

// The display-list manager's update: coordinate mode 1, the model pushed, its change code decides.
int Update(CModel& model, CDisplayTables& tables)
{
    const int oldMode = rbSetMcMode(1);
    g_pcFormcore->prPushModel(model.number);
    const int access = rbMAccess(model.number);
    const int changed = access == 0 ? model.Build(&tables, nullptr, 0) : model.Build(&tables, nullptr, 1);
    rbMClrAccess(model.number);
    g_pcFormcore->prPopModel();
    rbSetMcMode(oldMode);
    return changed;
}

// What the next drawing tessellates: every face whose polygons are stale. Returns their count.
int Tessellate(CModel& model)
{
    int count = 0;
    model.bodies.ForEach([&](CElement* body) {
        static_cast<CBody*>(body)->loops.ForEach([&](CElement* loop) {
            count += static_cast<CLoop*>(loop)->EnsureTessellation();
        });
    });
    return count;
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void MirrorAfterOneBoolean(benchmark::State& state)
{
    CFormcore formcore;
    CMeshlane meshlane;
    if (!formcore.Initialize() || !meshlane.Initialize(nullptr, nullptr)) {
        state.SkipWithError("the kit did not start");
        return;
    }
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 8;
    CPolyline::divisionTolerance = 3.03;
    {
        CDisplayTables tables;
        CModel model(rbMCurrent());
        tables.model = &model;
        if (!MakeStones()) {
            state.SkipWithError("the stones could not be built");
        } else {
            tables.loading = 1;
            Update(model, tables);
            tables.loading = 0;
            Tessellate(model);

            double syncMs = 0, tessellationMs = 0;
            long faces = 0;
            int iteration = 0;
            for (auto _ : state) {
                state.PauseTiming();
                const int stone = 1 + 2 * (iteration++ % kStones);   // the tools used up the even numbers
                const int fence = trMarkFence();
                NewBodyOnFrame(0, 0, 0);
                const int tool = rbBCurrent();
                const double x = 1000.0 * ((stone - 1) / 2) + 150.0;
                Run("#c{Coord[" + Number(x) + ",0,-10]} #r{25} #l{2000} #j{4} $Cylind;");
                Run("#B{BID[" + std::to_string(stone) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
                state.ResumeTiming();

                const auto start = std::chrono::steady_clock::now();
                Update(model, tables);
                const auto synced = std::chrono::steady_clock::now();
                faces += Tessellate(model);
                const auto done = std::chrono::steady_clock::now();
                syncMs += Milliseconds(synced - start);
                tessellationMs += Milliseconds(done - synced);

                state.PauseTiming();
                trUdGotoFence(fence);
                trDeleteFence(fence);
                Update(model, tables);
                Tessellate(model);
                state.ResumeTiming();
            }
            const double n = double(state.iterations());
            state.counters["sync_ms"] = syncMs / n;
            state.counters["tessellation_ms"] = tessellationMs / n;
            state.counters["tessellation_share"] = tessellationMs / (syncMs + tessellationMs);
            state.counters["faces_tessellated"] = double(faces) / n;
            state.counters["bodies"] = double(model.bodies.GetCount());
            model.ReleaseBodies(&tables);
        }
        tables.model = nullptr;
    }
    g_pcFormcore->ioInputObject(";!");
    meshlane.Terminate();
    formcore.Terminate();
}

}  // namespace

BENCHMARK(MirrorAfterOneBoolean)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
