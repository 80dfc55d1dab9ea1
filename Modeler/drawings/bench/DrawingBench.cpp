// The hidden lines of fifty stones (each a block with a hole cut through it), seen from the front and
// isometrically: the extractor's pass into overlay primitives, the kit's igHiddenLineBody alone, and Open
// CASCADE's HLRBRep_Algo on the same shells called directly.
//
// Counters: the visible curves each run gives.
#include <benchmark/benchmark.h>

#include "Collections.h"
#include "HiddenLineBaseline.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "ModelerDoc.h"
#include "OverlayCurveExtractor.h"
#include "StartedKit.h"
#include "StoneModel.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct View {
    const char* frame;   // the plane whose z axis points at the eye
};
const View kFront {"#h{Plane[[0,0,0],[0,-1,0],[1,0,0]]}"};
const View kIsometric {"#h{Plane[[0,0,0],[0.5773502691896258,-0.5773502691896258,0.5773502691896258],"
                       "[0.7071067811865476,0.7071067811865476,0]]}"};

// The stones' document, its bodies and the view's frame made current; null when something failed.
struct Stones {
    std::unique_ptr<CModelerDoc> document;
    std::vector<int> bodies;
    std::vector<int> models;
};
std::unique_ptr<Stones> StonesSeenFrom(const View& view)
{
    if (!StartedKit().started) return nullptr;
    auto stones = std::make_unique<Stones>();
    stones->document = std::make_unique<CModelerDoc>();
    if (!stones->document->OnNewDocument()) return nullptr;
    int before = 0;
    rbMBodyNumber(rbMCurrent(), &before);
    if (!stonemodel::MakeStones()) return nullptr;
    int after = 0;
    rbMBodyNumber(rbMCurrent(), &after);
    for (int body = before + 1; body <= after; ++body)
        if (rbBInStatus(body) == 1) stones->bodies.push_back(body);
    stones->models.assign(stones->bodies.size(), rbMCurrent());
    if (!stonemodel::Run(std::string("#F{FID[1]} $selfrm $pop ") + view.frame + " $deffrm1 $selfrm $pop;"))
        return nullptr;
    stones->document->UpdateMirror(0);
    return stones;
}

const double kEye[3] = {0, 0, -1}, kUp[3] = {0, 1, 0}, kOrigin[3] = {0, 0, 0};

void Extractor(benchmark::State& state, const View& view)
{
    const std::unique_ptr<Stones> stones = StonesSeenFrom(view);
    if (!stones) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    COverlayCurveExtractor extractor(nullptr);
    extractor.m_aBodies = stones->bodies;
    extractor.m_nHiddenMode = 1;
    int curves = 0;
    for (auto _ : state) {
        CObList list;
        extractor.SetOutput(&list, 0);
        if (!extractor.ExtractHiddenLines()) state.SkipWithError("the pass was stopped");
        curves = list.GetCount();
        while (!list.IsEmpty()) delete list.RemoveHead();
    }
    state.counters["curves"] = curves;
}

void Kit(benchmark::State& state, const View& view)
{
    const std::unique_ptr<Stones> stones = StonesSeenFrom(view);
    if (!stones) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    int curves = 0;
    for (auto _ : state) {
        int nVisible = 0, nHidden = 0;
        dbCurve *visible = nullptr, *hidden = nullptr;
        igHiddenLineBody(int(stones->bodies.size()), stones->bodies.data(), stones->models.data(), kEye, kUp,
                         kOrigin, 0x2A, &nVisible, &visible, &nHidden, &hidden, 0);
        curves = nVisible;
        for (int i = 0; i < nVisible; ++i) cv_FreeCurve(&visible[i]);
        db_Free(visible);
        db_Free(hidden);
    }
    state.counters["curves"] = curves;
}

void Direct(benchmark::State& state, const View& view)
{
    const std::unique_ptr<Stones> stones = StonesSeenFrom(view);
    if (!stones) {
        state.SkipWithError("the stones could not be built");
        return;
    }
    int curves = 0;
    for (auto _ : state)
        curves = HideLinesDirectly(int(stones->bodies.size()), stones->bodies.data(), stones->models.data(), kEye, kUp,
                                   kOrigin);
    state.counters["curves"] = curves;
}

BENCHMARK_CAPTURE(Extractor, front, kFront)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Extractor, isometric, kIsometric)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Kit, front, kFront)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Kit, isometric, kIsometric)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Direct, front, kFront)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Direct, isometric, kIsometric)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
