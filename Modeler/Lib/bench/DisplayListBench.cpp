// Drawing and picking the fifty-stone model through the display list, in a 800 × 600 memory viewport
// that shows the whole row of stones shaded from above at an angle (display mode 1 with shaded faces).
// The first frame, which tessellates every face and compiles the face lists, is drawn before timing.
//
// Counters: frame_ms per frame drawn (the frame opened, the display list drawn, the frame closed and
// flushed); pick_ms per pick of one stone (mode 4, nearest only) and per pick of one face (mode 9,
// refined to its nearest vertex).
#include <benchmark/benchmark.h>

#include "BenchView.h"
#include "Lib/DisplayList.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "Meshlane.h"
#include "Lib/MirrorModel.h"
#include "StoneModel.h"

#include <memory>

namespace {

using namespace stonemodel;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The kit, the model, the display list and the viewport, built once for every benchmark.
class Scene {
public:
    Scene()
    {
        if (!formcore.Initialize() || !meshlane.Initialize(nullptr, nullptr) || !view.HasContext())
            return;
        UseDefaultDrawingSettings();
        displayList = std::make_unique<CDisplayList>();
        if (!MakeStones())
            return;
        displayList->SetModel(rbMCurrent());
        LookFromAboveAtAnAngle(view, CCoord(24500, 0, 400), 30000, 40000);
        view.SetDisplayMode(1);
        view.SetOption(1, 1);
        ready = DrawFrame();
    }
    ~Scene()
    {
        displayList.reset();
        g_pcFormcore->ioInputObject(";!");
        meshlane.Terminate();
        formcore.Terminate();
    }

    bool DrawFrame()
    {
        if (!view.BeginFrame())
            return false;
        displayList->Draw(&view);
        view.EndFrame();
        return true;
    }

    CFormcore formcore;
    CMeshlane meshlane;
    CGLViewport view{kWidth, kHeight, FALSE};
    std::unique_ptr<CDisplayList> displayList;
    bool ready = false;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void DrawFiftyStones(benchmark::State& state)
{
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    for (auto _ : state)
        scene.DrawFrame();
    state.counters["bodies"] = double(scene.displayList->GetModel()->bodies.GetCount());
}

void PickInFiftyStones(benchmark::State& state)
{
    Scene& scene = TheScene();
    if (!scene.ready) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    const int mode = int(state.range(0));
    const CPoint middle = scene.view.ModelToScreen(CCoord(24000, 0, 800));
    long hits = 0;
    for (auto _ : state) {
        CIdArray ids;
        scene.displayList->Pick(mode, middle.x - 3, middle.y - 3, middle.x + 3, middle.y + 3, &scene.view, ids);
        hits += ids.GetSize();
    }
    state.counters["references"] = double(hits) / double(state.iterations());
}

}  // namespace

BENCHMARK(DrawFiftyStones)->Unit(benchmark::kMillisecond);
BENCHMARK(PickInFiftyStones)->Arg(4)->Arg(9)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
