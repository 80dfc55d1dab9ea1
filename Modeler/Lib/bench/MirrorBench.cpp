// The mirror's update after one boolean on a model of fifty stones: each stone a block with a hole
// through it, mirrored and tessellated; one stone is cut again by a cylinder, then the mirror
// synchronises with the kernel's change flags and the changed faces tessellate as the next drawing
// would have them. The cut is undone to a fence between iterations, outside the timing.
//
// Counters: sync_ms and tessellation_ms per update, the tessellation's share of both, and the faces
// tessellated again.
#include <benchmark/benchmark.h>

#include "DisplayTables.h"
#include "Formcore.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "Loop.h"
#include "Meshlane.h"
#include "MirrorModel.h"
#include "PrimitivePolyline.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kStones = 50;

bool Run(const std::string& text)
{
    const ioCiStat* stat = g_pcFormcore->ioInputObject(text.c_str());
    if (!stat || stat->status != 0) {
        std::fprintf(stderr, "kernel text failed: %s\n", text.c_str());
        return false;
    }
    return true;
}

std::string Number(double v)
{
    return std::to_string(v);
}

// A body on a frame of its own at x, holding a block with a cylindrical hole cut through it.
bool MakeStone(int i)
{
    const double x = 1000.0 * i;
    const double lx = 500.0 + 10.0 * (i % 11), ly = 180.0 + 5.0 * (i % 5), lz = 800.0 + 20.0 * (i % 7);
    const std::string frame =
        "#h{Plane[[" + Number(x) + ",0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;";
    const std::string sizes = "#l{" + Number(lx) + "} #l{" + Number(ly) + "} #l{" + Number(lz) + "}";
    if (!Run(frame) || !Run("#c{Coord[0,0,0]} " + sizes + " $Block;"))
        return false;
    const int stone = rbBCurrent();
    if (!Run(frame) ||
        !Run("#c{Coord[" + Number(100.0 * (i % 3 - 1)) + ",0,-10]} #r{" + Number(30.0 + 2.0 * (i % 6)) + "} #l{" +
             Number(lz + 20.0) + "} #j{4} $Cylind;"))
        return false;
    const int tool = rbBCurrent();
    return Run("#B{BID[" + std::to_string(stone) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
}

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
        bool built = true;
        for (int i = 0; i < kStones && built; ++i)
            built = MakeStone(i);
        if (!built) {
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
                Run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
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
