// The interpreter's cost per command: 1000 small commands sent as text through ioInputObject against the same kit
// calls made directly. One command asks for a frame's origin; the other moves a frame, so it also makes the
// command's undo record and history node.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kCommands = 1000;

int frameOrigin(int, void* args)
{
    const auto* records = static_cast<const ArgRecord*>(args);
    const int frame = static_cast<const dbElemId*>(records[0].value)->body;
    dbMatrix m;
    rbFMatrix(frame, m, nullptr);
    int handle = 0;
    auto* origin = static_cast<double*>(agAllocArg(&handle, 0x8103, 1));
    origin[0] = m[12];
    origin[1] = m[13];
    origin[2] = m[14];
    return handle;
}

int moveFrame(int, void* args)
{
    const auto* records = static_cast<const ArgRecord*>(args);
    gmMoveFrame(static_cast<const dbElemId*>(records[0].value)->body, static_cast<double*>(records[1].value));
    return 0;
}

// A started kit with a frame of its own (frame 2) and the two words.
class Kit {
public:
    Kit()
    {
        coInit(1);
        double origin[3] = {1, 2, 3}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        prCreFrame(&frame, 0, origin, x, y);
        ioDefineCommand("$frmOrigin <frame> <&coord>", frameOrigin);
        ioDefineCommand("$mvFrame <frame> <vector>", moveFrame);
    }
    ~Kit() { coTerm(); }

    int frame = 0;
};

void TextQuery(benchmark::State& state)
{
    Kit kit;
    const std::string text = "#F{FID[" + std::to_string(kit.frame) + "]} $frmOrigin;";
    for (auto _ : state)
        for (int i = 0; i < kCommands; ++i)
            benchmark::DoNotOptimize(ioInputObject(text.c_str())->status);
    state.SetItemsProcessed(state.iterations() * kCommands);
}

void DirectQuery(benchmark::State& state)
{
    Kit kit;
    for (auto _ : state)
        for (int i = 0; i < kCommands; ++i) {
            dbMatrix m;
            rbFMatrix(kit.frame, m, nullptr);
            benchmark::DoNotOptimize(m[12]);
        }
    state.SetItemsProcessed(state.iterations() * kCommands);
}

// Each round starts from a fresh kit, so the history the moves build stays at one round's length.
void TextMove(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto kit = std::make_unique<Kit>();
        const std::string text = "#F{FID[" + std::to_string(kit->frame) + "]} #v{Coord[0.001,0,0]} $mvFrame;";
        state.ResumeTiming();
        for (int i = 0; i < kCommands; ++i)
            benchmark::DoNotOptimize(ioInputObject(text.c_str())->status);
        state.PauseTiming();
        kit.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}

void DirectMove(benchmark::State& state)
{
    double v[3] = {0.001, 0, 0};
    for (auto _ : state) {
        state.PauseTiming();
        auto kit = std::make_unique<Kit>();
        state.ResumeTiming();
        for (int i = 0; i < kCommands; ++i)
            gmMoveFrame(kit->frame, v);
        state.PauseTiming();
        kit.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}

}  // namespace

BENCHMARK(TextQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(TextMove)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectMove)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
