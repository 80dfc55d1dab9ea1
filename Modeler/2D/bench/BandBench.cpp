// A dimension command's band per mouse move in an 800 × 600 view: the combined dimension at its line position
// moves its band and the band's two XOR polylines (the old one taken away, the new one drawn) go onto the kept
// picture, beside the same two polylines drawn straight on the device; and the same move when the view is
// repainted for it, over a drawing of 1,000 lines.
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dObj.h"
#include "Gdi.h"
#include "2D/LinearDimensionCommands.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The view of the drawing area (0, 0)-(400, 300) at 2 pixels a unit, the switchboard's active list.
struct BandView {
    BandView()
    {
        list.SetViewportSize(kWidth, kHeight);
        list.SetCenter(200, 150);
        list.SetVisibleSize(400, 300);
        dc.CreateMemoryDC(kWidth, kHeight);
        dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        g_cDr2dObj.m_pActiveList = &list;
    }
    ~BandView() { g_cDr2dObj.m_pActiveList = nullptr; }

    CDR2D_DisplayList list;
    CDC dc;
};

// The combined dimension of (100, 100)-(300, 160) waiting for its line position, its band shown.
struct WaitingDimension {
    explicit WaitingDimension(BandView& view) : command(&g_cDr2dObj, 37648)
    {
        command.m_nStep = 2;
        command.m_ptFirstScreen = view.list.WorldToScreen(CDR2D_DisplayPoint(100, 100));
        command.m_ptSecondScreen = view.list.WorldToScreen(CDR2D_DisplayPoint(300, 160));
        command.OnMouseMove(0, Cursor(0).x, Cursor(0).y);
        command.RestoreRubberBand();
    }
    // Below the middle, moving down and up by a pixel a move.
    static POINT Cursor(int move) { return {400, 420 + move % 40}; }

    CReg_DimComb command;
};

void BM_BandMove(benchmark::State& state)
{
    BandView view;
    WaitingDimension waiting(view);
    CDR2D_Feedback& feedback = view.list.GetFeedback();
    feedback.Draw(&view.dc);
    int move = 0;
    for (auto _ : state) {
        const POINT cursor = WaitingDimension::Cursor(++move);
        feedback.Draw(&view.dc);   // the band shown so far taken away
        waiting.command.OnMouseMove(0, cursor.x, cursor.y);
        feedback.Draw(&view.dc);
    }
}
BENCHMARK(BM_BandMove)->Unit(benchmark::kMicrosecond);

// The same two outlines as polylines straight on the device: the band from the first point along the second,
// to the cursor's row and back.
void BM_BandStraightXor(benchmark::State& state)
{
    BandView view;
    const POINT a = view.list.WorldToScreen(CDR2D_DisplayPoint(100, 100));
    const POINT b = view.list.WorldToScreen(CDR2D_DisplayPoint(300, 160));
    auto outline = [a, b](int y) { return std::vector<POINT>{a, b, {b.x, y}, {a.x, y}, a}; };
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, g_cDr2dObj.m_display.rubber1);
    view.dc.SelectObject(&pen);
    view.dc.SetROP2(R2_XORPEN);
    int move = 0;
    std::vector<POINT> shown = outline(WaitingDimension::Cursor(0).y);
    view.dc.Polyline(shown.data(), int(shown.size()));
    for (auto _ : state) {
        view.dc.Polyline(shown.data(), int(shown.size()));
        shown = outline(WaitingDimension::Cursor(++move).y);
        view.dc.Polyline(shown.data(), int(shown.size()));
    }
}
BENCHMARK(BM_BandStraightXor)->Unit(benchmark::kMicrosecond);

// The move as the drawing view takes it: the band moved in the set of live figures, then the view painted
// again (background, the drawing's 1,000 lines, the figures over them).
void BM_BandMoveRepaint(benchmark::State& state)
{
    BandView view;
    CDR2D_Kernel drawing;
    auto* pLayer = new CDR2D_Layer(1, "1", RGB(0, 0, 0));
    drawing.AddDrawLayer(pLayer, 1);
    for (int i = 0; i < 1000; ++i) {
        auto* pLine = new CDR2D_Line(pLayer);
        const Geo2dPoint a{double(i % 400), double(i * 7 % 300), 0}, b{double((i * 13) % 400), double(i % 300), 0};
        pLine->Set(&a, &b, 0, 1);
        drawing.AddEntity(pLine, 1);
        pLine->AddToDisplayList(&view.list);
    }
    WaitingDimension waiting(view);
    int move = 0;
    for (auto _ : state) {
        const POINT cursor = WaitingDimension::Cursor(++move);
        waiting.command.OnMouseMove(0, cursor.x, cursor.y);
        view.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        view.list.Draw(&view.dc, 1.0);
        view.list.GetFeedback().Draw(&view.dc);
    }
    for (CDR2D_Entity* pEntity : drawing.GetEntities()) pEntity->RemoveFromDisplayList(&view.list);
}
BENCHMARK(BM_BandMoveRepaint)->Unit(benchmark::kMicrosecond);

}   // namespace
