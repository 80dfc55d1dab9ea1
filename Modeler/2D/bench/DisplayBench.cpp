// The drawing view's display list at 800 × 600: a redraw of 100,000 lines beside the same segments drawn as
// the device's own polylines in the same run, the same redraw stopped by a waiting wheel turn, one object snap
// over the lines, and the closed region around a point of a 30 × 30 grid of lines.
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dObj.h"
#include "Gdi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLineCount = 100000;

// Lines of a drawing on one layer in the area (0, 0)-(400, 300), shown at 2 pixels a unit.
struct LineView {
    LineView()
    {
        list.SetViewportSize(kWidth, kHeight);
        list.SetCenter(200, 150);
        list.SetVisibleSize(400, 300);
        dc.CreateMemoryDC(kWidth, kHeight);
        pLayer = new CDR2D_Layer(1, "1", RGB(0, 0, 160));
        drawing.AddDrawLayer(pLayer, 1);
    }
    ~LineView()
    {
        for (CDR2D_Entity* pEntity : drawing.GetEntities()) pEntity->RemoveFromDisplayList(&list);
    }
    void AddLine(double x1, double y1, double x2, double y2)
    {
        auto* pLine = new CDR2D_Line(pLayer);
        const Geo2dPoint a{x1, y1, 0}, b{x2, y2, 0};
        pLine->Set(&a, &b, 0, 1);
        drawing.AddEntity(pLine, 1);
        pLine->AddToDisplayList(&list);
        segments.push_back({a, b});
    }
    // Lines of a fixed sequence across the area.
    void AddScatteredLines(int count)
    {
        std::uint32_t state = 11089u;
        const auto next = [&state](int range) {
            state = state * 1103515245u + 12345u;
            return double((state >> 8) % std::uint32_t(range * 16)) / 16.0;
        };
        for (int i = 0; i < count; ++i) {
            const double x = next(400), y = next(300);
            AddLine(x, y, x + next(40) - 20, y + next(40) - 20);
        }
    }
    void Redraw()
    {
        dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        list.Draw(&dc, 1.0);
    }

    CDR2D_DisplayList list;
    CDC dc;
    CDR2D_Kernel drawing;
    CDR2D_Layer* pLayer = nullptr;
    struct Segment {
        Geo2dPoint a, b;
    };
    std::vector<Segment> segments;
};

LineView& ScatteredLines()
{
    static auto* s_view = [] {
        auto* view = new LineView;
        view->AddScatteredLines(kLineCount);
        return view;
    }();
    return *s_view;
}

void BM_DrawLines(benchmark::State& state)
{
    LineView& view = ScatteredLines();
    view.list.SetPendingInputCheck({});
    for (auto _ : state) view.Redraw();
    state.counters["lines"] = double(view.segments.size());
}
BENCHMARK(BM_DrawLines)->Unit(benchmark::kMillisecond);

// The same segments in pixels, each a polyline of two points in the layer's pen, straight on the device.
void BM_DrawRawPolylines(benchmark::State& state)
{
    LineView& view = ScatteredLines();
    std::vector<POINT> points;
    for (const LineView::Segment& s : view.segments) {
        points.push_back(view.list.WorldToScreen(CDR2D_DisplayPoint(s.a.x, s.a.y)));
        points.push_back(view.list.WorldToScreen(CDR2D_DisplayPoint(s.b.x, s.b.y)));
    }
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, view.pLayer->GetColor());
    CPen* old = view.dc.SelectObject(&pen);
    for (auto _ : state) {
        view.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        for (std::size_t i = 0; i < points.size(); i += 2) view.dc.Polyline(&points[i], 2);
    }
    view.dc.SelectObject(old);
}
BENCHMARK(BM_DrawRawPolylines)->Unit(benchmark::kMillisecond);

// A wheel turn waits from the start: the walk asks after its first stretch and stops.
void BM_DrawStoppedByWaitingWheel(benchmark::State& state)
{
    LineView& view = ScatteredLines();
    int asked = 0;
    view.list.SetPendingInputCheck([&asked] {
        ++asked;
        return true;
    });
    for (auto _ : state) view.Redraw();
    view.list.SetPendingInputCheck({});
    state.counters["checks"] = benchmark::Counter(double(asked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawStoppedByWaitingWheel)->Unit(benchmark::kMillisecond);

// End points, middles and crossings near the middle of the view.
void BM_SnapPoint(benchmark::State& state)
{
    LineView& view = ScatteredLines();
    CDR2D_DisplayPoint found;
    int hits = 0;
    for (auto _ : state) {
        CDR2D_Entity* pEntity = nullptr;
        hits += view.list.SnapPoint(400, 300, 0x115, &found, 420, 297, &pEntity);
    }
    state.counters["found"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SnapPoint)->Unit(benchmark::kMillisecond);

// 31 horizontal and 31 vertical lines 10 apart; the region around the middle of a cell near the centre.
void BM_FindRegionInGrid(benchmark::State& state)
{
    LineView view;
    for (int i = 0; i <= 30; ++i) {
        view.AddLine(0, i * 10.0, 300, i * 10.0);
        view.AddLine(i * 10.0, 0, i * 10.0, 300);
    }
    const POINT inside = view.list.WorldToScreen(CDR2D_DisplayPoint(155, 145));
    int pieces = 0;
    for (auto _ : state) {
        std::vector<CDR2D_DisplayPrim*> region;
        view.list.FindRegion(inside.x, inside.y, region);
        pieces = int(region.size());
        for (CDR2D_DisplayPrim* pPrim : region) delete pPrim->GetEntity();
    }
    state.counters["pieces"] = double(pieces);
}
BENCHMARK(BM_FindRegionInGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
