// Benchmarks of the entities: drawing 10 000 lines and 1 000 circles through the entity list
// beside the same shapes drawn straight on the device with one pen; 1 000 texts beside TextOut of
// their characters; reading a list of 10 000 entities from a file buffered and seeking.
#include "Archive.h"
#include "CADDB.h"
#include "CADOption.h"
#include "CircleData.h"
#include "File.h"
#include "Gdi.h"
#include "LineData.h"
#include "PolyLineData.h"
#include "RecordLayer.h"
#include "TextData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// World units are device pixels.
void SetUpScreen(CCADOption& options)
{
    options.m_ScreenEnv.m_dScale = 1;
    options.m_ScreenEnv.m_rcScreen = CRect(0, 0, kWidth, kHeight);
    options.m_ScreenEnv.MakeupClipRegion();
    options.m_ScreenEnv.m_nDrawFlags = 8;
}

// Scattered over the screen by a fixed sequence.
struct Scatter {
    // Each Scatter starts from the same seed, so benchmarks that draw the same number of values
    // over the same ranges get the same sequence on every run.
    unsigned state = 12345;
    double Next(double range)
    {
        // Unsigned arithmetic wraps modulo 2^32, so the overflow of this product is well defined.
        state = state * 1103515245u + 12345u;
        // The low eight bits are dropped because they repeat with short periods in a generator of
        // this kind. The remainder gives 100 000 steps from 0 up to, but not including, range; for
        // 1920 a step is 0.0192.
        return (state >> 8) % 100000 / 100000.0 * range;
    }
};

struct Shapes {
    std::vector<CDPoint> lineEnds;          // two per line
    std::vector<std::pair<CDPoint, double>> circles;
};

// A fresh Scatter per call gives both line and circle benchmarks the same shapes, which is what
// makes their times comparable.
Shapes MakeShapes()
{
    Shapes shapes;
    Scatter scatter;
    for (int i = 0; i < 10000; ++i) {
        shapes.lineEnds.emplace_back(scatter.Next(kWidth), scatter.Next(kHeight));
        shapes.lineEnds.emplace_back(scatter.Next(kWidth), scatter.Next(kHeight));
    }
    // Centres keep 100 units from each edge and radii run from 30 to just under 80, so each circle
    // stays at least 20 units inside the screen and none is clipped.
    for (int i = 0; i < 1000; ++i)
        shapes.circles.emplace_back(CDPoint(100 + scatter.Next(kWidth - 200), 100 + scatter.Next(kHeight - 200)),
                                    30 + scatter.Next(50));
    return shapes;
}

void BM_AllDrawLinesAndCircles(benchmark::State& state)
{
    const Shapes shapes = MakeShapes();
    CCADOption options;
    SetUpScreen(options);
    CCADDB list;
    // Ends i and i + 1 make one line, hence the step of two. Filling the list happens before the
    // timed loop, so only AllDraw is measured.
    for (std::size_t i = 0; i < shapes.lineEnds.size(); i += 2)
        list.InsertList(options, new CLineData(shapes.lineEnds[i], shapes.lineEnds[i + 1]));
    for (const auto& [centre, radius] : shapes.circles) list.InsertList(options, new CCircleData(centre, radius));
    CDC dc;
    dc.CreateMemoryDC(kWidth, kHeight);
    for (auto _ : state) list.AllDraw(dc, options);
}

void BM_StraightLinesAndCircles(benchmark::State& state)
{
    const Shapes shapes = MakeShapes();
    CCADOption options;
    SetUpScreen(options);
    const CScreenEnvironment& screen = options.m_ScreenEnv;
    CDC dc;
    dc.CreateMemoryDC(kWidth, kHeight);
    CPen pen;
    // Width 0 asks for a pen one device pixel wide whatever the mapping.
    pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    // Without the null brush, Ellipse would also fill the inside of each circle and the comparison
    // would measure that too.
    dc.SelectStockObject(NULL_BRUSH);
    for (auto _ : state) {
        // WorldToScreen is called inside the timed loop, so this baseline includes the coordinate
        // conversion as well as the device calls.
        for (std::size_t i = 0; i < shapes.lineEnds.size(); i += 2) {
            const POINT points[2] = {screen.WorldToScreen(shapes.lineEnds[i]), screen.WorldToScreen(shapes.lineEnds[i + 1])};
            dc.Polyline(points, 2);
        }
        for (const auto& [centre, radius] : shapes.circles) {
            const CPoint a = screen.WorldToScreen(centre.x - radius, centre.y - radius);
            const CPoint b = screen.WorldToScreen(centre.x + radius, centre.y + radius);
            // Ellipse leaves out the right and bottom edges of its box, so one pixel is added to
            // each. Corner b supplies the top and a the bottom, which fits a mapping where the
            // larger world y lands higher on the screen.
            dc.Ellipse(a.x, b.y, b.x + 1, a.y + 1);
        }
    }
}

constexpr const char* kTextStrings[] = {"寸法 1250", "御影石", "W=600 D=900", "墓石 正面"};

void BM_TextEntities(benchmark::State& state)
{
    CCADOption options;
    SetUpScreen(options);
    // The registration passes 0 and 1, so this benchmark runs once with each value of the text
    // batch option.
    options.m_ScreenEnv.m_nTextBatch = int(state.range(0));
    CCADDB list;
    Scatter scatter;
    for (int i = 0; i < 1000; ++i) {
        auto* text = new CTextData(kTextStrings[i % 4]);
        text->FaceName() = "ＭＳ 明朝";
        text->Height() = 16;
        text->Width() = 8;
        // The margins of 200 and 40 hold the base points back from the far edges, leaving room for
        // the characters.
        text->SetBasePoint(0, CDPoint(scatter.Next(kWidth - 200), scatter.Next(kHeight - 40)));
        list.InsertList(options, text);
    }
    CDC dc;
    dc.CreateMemoryDC(kWidth, kHeight);
    for (auto _ : state) list.AllDraw(dc, options);
}

void BM_StraightTextOut(benchmark::State& state)
{
    CDC dc;
    dc.CreateMemoryDC(kWidth, kHeight);
    CFont font;
    // The negative height asks for a character height of 16 rather than a cell height. Size, width
    // and face repeat what BM_TextEntities sets on its texts, so keep the two in step.
    font.CreateFont(-16, 8, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0x12, 1, 4, "ＭＳ 明朝");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    Scatter scatter;
    std::vector<CPoint> places;
    // Places come from the same seed and ranges as in BM_TextEntities, cut to whole pixels here so
    // that the timed loop holds nothing but TextOut.
    for (int i = 0; i < 1000; ++i) places.emplace_back(int(scatter.Next(kWidth - 200)), int(scatter.Next(kHeight - 40)));
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) dc.TextOut(places[std::size_t(i)].x, places[std::size_t(i)].y, kTextStrings[i % 4]);
}

// The path is built anew at each call; writing, reading and removing the file all go through here,
// so they agree as long as TMPDIR does not change in between.
std::string ListFile()
{
    return (std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/planora-entity-list.bin");
}

// A list of 10 000 lines, circles, polylines and texts, written once.
void WriteEntityList()
{
    CCADOption options;
    CCADDB list;
    Scatter scatter;
    for (int i = 0; i < 10000; ++i) {
        const CDPoint p(scatter.Next(1000), scatter.Next(1000));
        switch (i % 4) {
        case 0: list.InsertList(options, new CLineData(p, p + CDPoint(10, 20))); break;
        case 1: list.InsertList(options, new CCircleData(p, 5)); break;
        case 2: {
            auto* polyline = new CPolyLineData;
            // Assigning a point to the list appends it, so the polyline gets six points, from p to
            // p + (5, 25).
            for (int k = 0; k < 6; ++k) polyline->Points() = p + CDPoint(k, k * k);
            list.InsertList(options, polyline);
            break;
        }
        default: {
            // In this branch i % 4 is 3, so each of the 2500 texts in the file carries the fourth
            // string.
            auto* text = new CTextData(kTextStrings[i % 4]);
            text->SetBasePoint(0, p);
            list.InsertList(options, text);
        }
        }
    }
    CFile out(ListFile().c_str(), CFile::modeCreate | CFile::modeWrite);
    // The archive is declared after the file and so is destroyed first, while the file is still
    // open to take the bytes it holds.
    CArchive ar(&out, CArchive::store);
    list.Serialize(ar);
}

void ReadEntityList(benchmark::State& state, int seekMode)
{
    WriteEntityList();
    for (auto _ : state) {
        // Only mode 0 needs the buffer, since reading through it requires both a buffer and seek
        // mode 0. Allocating it, opening the file and destroying the list all fall inside the
        // timed loop.
        if (seekMode == 0) MakeFileBuffer();
        SetUseFileSeek(seekMode);
        CFile in(ListFile().c_str(), CFile::modeRead);
        CArchive ar(&in, CArchive::load);
        CCADDB list;
        list.Serialize(ar);
        benchmark::DoNotOptimize(list.GetCount());
        // The buffer belongs to the whole process, so it is released on each pass; otherwise a
        // seeking run could start with one left from a buffered run.
        ClearFileBuffer();
    }
    std::remove(ListFile().c_str());
}

void BM_ReadEntityListBuffered(benchmark::State& state) { ReadEntityList(state, 0); }
void BM_ReadEntityListSeeking(benchmark::State& state) { ReadEntityList(state, 1); }

}  // namespace

BENCHMARK(BM_AllDrawLinesAndCircles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightLinesAndCircles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextEntities)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightTextOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEntityListBuffered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEntityListSeeking)->Unit(benchmark::kMillisecond);
