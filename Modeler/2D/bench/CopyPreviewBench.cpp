// The copy command's preview of 5,000 lines following 100 mouse moves in an 800 × 600 view: each move the
// paint brings the copies to the cursor and draws them one after the other until the next move is due (a mouse
// reporting every 10 ms), beside the preview that draws all of them every move. The counter tells how many
// copies a move drew.
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "Gdi.h"
#include "2D/MovePreview.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kLines = 5000;
constexpr int kMoves = 100;
constexpr auto kMoveInterval = std::chrono::milliseconds(10);

struct PreviewScene {
    PreviewScene()
    {
        list.SetViewportSize(800, 600);
        list.SetCenter(200, 150);
        list.SetVisibleSize(400, 300);
        dc.CreateMemoryDC(800, 600);
        auto* pLayer = new CDR2D_Layer(1, "1", RGB(0, 0, 0));
        drawing.AddDrawLayer(pLayer, 1);
        for (int i = 0; i < kLines; ++i) {
            auto* pLine = new CDR2D_Line(pLayer);
            const Geo2dPoint a{double(i % 100), double(i / 100), 0}, b{double(i % 100) + 0.8, double(i / 100) + 0.5, 0};
            pLine->Set(&a, &b, 0, 1);
            drawing.AddEntity(pLine, 1);
            pLine->AddToDisplayList(&list);
            selection.AddTail(pLine->GetDisplayPrim());
        }
    }
    ~PreviewScene()
    {
        for (CDR2D_Entity* pEntity : drawing.GetEntities()) pEntity->RemoveFromDisplayList(&list);
    }

    CDR2D_Kernel drawing;
    CDR2D_DisplayList list;
    CObList selection;
    CDC dc;
};

void FollowMoves(benchmark::State& state, bool bGiveWay)
{
    PreviewScene scene;
    CDR2D_Feedback& feedback = scene.list.GetFeedback();
    double drawn = 0.0;
    long moves = 0;
    for (auto _ : state) {
        MovePreview preview;
        preview.Build(scene.selection, 1.0, 0.0, CDR2D_DisplayPoint(0, 0), &scene.list, false, bGiveWay);
        for (int move = 1; move <= kMoves; ++move) {
            preview.Follow(CDR2D_DisplayPoint(2.0 * move, move));
            const auto due = std::chrono::steady_clock::now() + kMoveInterval;
            scene.dc.FillSolidRect(0, 0, 800, 600, RGB(255, 255, 255));
            feedback.DrawPrimitives(&scene.dc, &scene.list, [due] { return std::chrono::steady_clock::now() >= due; });
            drawn += feedback.GetDrawnPrimitiveCount();
            ++moves;
        }
    }
    state.counters["drawn per move"] = moves ? drawn / double(moves) : 0.0;
}

void BM_CopyPreviewGivingWay(benchmark::State& state)
{
    FollowMoves(state, true);
}
BENCHMARK(BM_CopyPreviewGivingWay)->Unit(benchmark::kMillisecond);

void BM_PreviewDrawnWhole(benchmark::State& state)
{
    FollowMoves(state, false);
}
BENCHMARK(BM_PreviewDrawnWhole)->Unit(benchmark::kMillisecond);

}   // namespace
