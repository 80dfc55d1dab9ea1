// Drawing a cemetery plot of 50 to 500 stones (PlotModel.h) through the display list into a 1280 × 960 memory
// viewport that shows the whole plot from above at an angle, beside the same meshes drawn as one vertex buffer.
//
//   PlotFrame/<stones>/<mode>: one frame of the display list in display mode 4 (shaded), 11 (shaded with edges)
//     or 8 (hidden lines), after a first frame that tessellates and compiles.
//   SingleBufferFrame/<stones>/<edges>: the reference: the same triangles (and with edges 1 the same edge
//     polylines as line segments) in one vertex buffer each, drawn with one state set and one call each.
//   EditOneStone/<stones>: one boolean edit of a stone (a hole cut through its die), the mirror rebuilt and the
//     plot redrawn shaded as a view that keeps its last frame redraws it (only the part the die's boxes before and
//     after reach), undone off the clock; the growth per stone is the difference of the times over the difference
//     of the counts.
//   CutThenSingleBufferFrame/<stones>: the edit's reference: Open CASCADE's bare cut of the same hole through the
//     same die (CutBaseline.h), then the single-buffer frame, one after the other as in an edit, so that each cut
//     meets the caches a frame leaves, as the edit's cut does; its growth per stone is the edit growth's reference.
//
// Every frame ends with glFinish, so the rasteriser's work is inside the time.
#define GL_GLEXT_PROTOTYPES 1
#include <benchmark/benchmark.h>

#include "BenchView.h"
#include "CutBaseline.h"
#include "Lib/DisplayList.h"
#include "Lib/Edge.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "Lib/Loop.h"
#include "Meshlane.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "PlotModel.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;

// The kit, a plot of some stones, its display list and the viewport; one plot at a time.
class Plot {
public:
    explicit Plot(int stones) : stones(stones)
    {
        if (!formcore.Initialize() || !meshlane.Initialize(nullptr, nullptr) || !view.HasContext())
            return;
        UseDefaultDrawingSettings();
        displayList = std::make_unique<CDisplayList>();
        for (int i = 0; i < stones; ++i) {
            const int die = plotmodel::MakeStone(i);
            if (!die)
                return;
            dies.push_back(die);
        }
        displayList->SetModel(rbMCurrent());
        const double width = plotmodel::kPitchX * plotmodel::kRow;
        const double depth = plotmodel::kPitchY * ((stones + plotmodel::kRow - 1) / plotmodel::kRow);
        LookFromAboveAtAnAngle(view, CCoord(width / 2, depth / 2, 400), 60000, std::max(width, depth) * 1.1);
        ready = Frame(4, 0) && Frame(1, 1) && Frame(8, 0) && Frame(4, 0);
    }
    ~Plot()
    {
        DeleteBuffers();
        displayList.reset();
        g_pcFormcore->ioInputObject(";!");
        meshlane.Terminate();
        formcore.Terminate();
    }

    bool Frame(int mode, int option1)
    {
        view.SetDisplayMode(mode);
        view.SetOption(1, option1);
        if (!view.BeginFrame())
            return false;
        displayList->Draw(&view);
        glFinish();
        view.EndFrame();
        return true;
    }

    // A shaded frame after an edit: only the part of the last frame the edit reaches drawn anew, or the whole
    // frame where that part cannot be told.
    bool ChangedFrame()
    {
        view.SetDisplayMode(4);
        view.SetOption(1, 0);
        GLFramePart part;
        if (!displayList->FindChangedPart(&view, part) || !view.BeginFrame(part))
            return Frame(4, 0);
        displayList->Draw(&view);
        glFinish();
        view.EndFrame();
        ++partFrames;
        return true;
    }

    // Every face's triangles (points and normals) and every edge's segments, each into one buffer.
    void MakeBuffers()
    {
        if (triangleVertices)
            return;
        std::vector<float> triangles, segments;
        displayList->GetModel()->bodies.ForEach([&](CElement* b) {
            auto* body = static_cast<CBody*>(b);
            body->loops.ForEach([&](CElement* l) {
                auto* loop = static_cast<CLoop*>(l);
                for (int p = 0; p < loop->PolygonCount(); ++p) {
                    const dbPolygon& polygon = loop->PolygonAt(p);
                    for (const dbPolyRun* run = polygon.runs; run; run = run->next) {
                        if (run->kind != 1 || run->count < 3)
                            continue;
                        // Strips and single triangles alike as triangles.
                        for (int k = 2; k < run->count; ++k) {
                            const int corner[3] = {run->indices[k - 2], run->indices[k - 1], run->indices[k]};
                            for (int index : corner) {
                                triangles.insert(triangles.end(), polygon.points[index], polygon.points[index] + 3);
                                triangles.insert(triangles.end(), polygon.normals[index], polygon.normals[index] + 3);
                            }
                            if (run->count == 3)
                                break;
                        }
                    }
                }
            });
            body->edges.ForEach([&](CElement* e) {
                const CPolyline& curve = static_cast<CEdge*>(e)->curve;
                for (int i = 1; i < curve.GetCount(); ++i)
                    for (int end : {i - 1, i})
                        segments.insert(segments.end(), curve.Points()[end], curve.Points()[end] + 3);
            });
        });
        triangleVertices = int(triangles.size() / 6);
        segmentVertices = int(segments.size() / 3);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.size() * sizeof(float)), triangles.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(segments.size() * sizeof(float)), segments.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void DeleteBuffers()
    {
        if (triangleVertices && view.BeginGL()) {
            glDeleteBuffers(2, buffers);
            view.EndGL();
        }
        triangleVertices = 0;
    }

    bool SingleBufferFrame(bool edges)
    {
        view.SetDisplayMode(4);
        if (!view.BeginFrame())
            return false;
        MakeBuffers();
        displayList->GetLayer(0)->attribute.ApplyGL(1);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), nullptr);
        glNormalPointer(GL_FLOAT, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
        if (edges) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1, 1);
        }
        glDrawArrays(GL_TRIANGLES, 0, triangleVertices);
        glDisableClientState(GL_NORMAL_ARRAY);
        if (edges) {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_LIGHTING);
            displayList->Attribute(DA_BODY).ApplyGL(0);
            glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            glDrawArrays(GL_LINES, 0, segmentVertices);
            glEnable(GL_LIGHTING);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glFinish();
        view.EndFrame();
        return true;
    }

    int Faces() const
    {
        int faces = 0;
        displayList->GetModel()->bodies.ForEach(
            [&](CElement* b) { faces += static_cast<CBody*>(b)->loops.GetCount(); });
        return faces;
    }

    const int stones;
    CFormcore formcore;
    CMeshlane meshlane;
    CGLViewport view{kWidth, kHeight, FALSE};
    std::unique_ptr<CDisplayList> displayList;
    std::vector<int> dies;
    GLuint buffers[2] = {};
    int triangleVertices = 0;
    int segmentVertices = 0;
    int partFrames = 0;
    bool ready = false;
};

// The plot the benchmarks share. main lets it go before exit: the kit's own statics, made while the first plot
// was built, would be gone before a static plot went, and its kit ends by running a command.
std::unique_ptr<Plot> g_plot;

Plot* ThePlot(int stones, benchmark::State& state)
{
    if (!g_plot || g_plot->stones != stones) {
        g_plot.reset();
        g_plot = std::make_unique<Plot>(stones);
    }
    if (!g_plot->ready) {
        state.SkipWithError("the plot could not be built");
        return nullptr;
    }
    return g_plot.get();
}

void PlotFrame(benchmark::State& state)
{
    Plot* plot = ThePlot(int(state.range(0)), state);
    if (!plot)
        return;
    const int mode = int(state.range(1));
    plot->Frame(mode / 10 ? mode / 10 : mode, mode / 10 ? mode % 10 : 0);
    for (auto _ : state)
        plot->Frame(mode / 10 ? mode / 10 : mode, mode / 10 ? mode % 10 : 0);
    state.counters["faces"] = plot->Faces();
}

void SingleBufferFrame(benchmark::State& state)
{
    Plot* plot = ThePlot(int(state.range(0)), state);
    if (!plot)
        return;
    const bool edges = state.range(1) != 0;
    plot->SingleBufferFrame(edges);
    for (auto _ : state)
        plot->SingleBufferFrame(edges);
    state.counters["triangles"] = plot->triangleVertices / 3;
}

void EditOneStone(benchmark::State& state)
{
    Plot* plot = ThePlot(int(state.range(0)), state);
    if (!plot)
        return;
    // A small hole through the middle stone's die, beside its own hole; undone off the clock, so that every edit
    // meets the die as the plot has it.
    const int stone = plot->stones / 2;
    const double x = plotmodel::StoneX(stone) + plotmodel::kEditHoleOffset, y = plotmodel::StoneY(stone);
    for (auto _ : state) {
        const int fence = trMarkFence();
        if (!plotmodel::CutHole(plot->dies[std::size_t(stone)], x, y, plotmodel::kEditHoleRadius)) {
            state.SkipWithError("the kernel refused the cut");
            return;
        }
        plot->displayList->Rebuild();
        plot->ChangedFrame();
        state.PauseTiming();
        trUdGotoFence(fence);
        trDeleteFence(fence);
        plot->displayList->Rebuild();
        plot->ChangedFrame();
        state.ResumeTiming();
    }
    state.counters["stones"] = plot->stones;
    // The share of the frames, timed or not, that drew a part anew.
    state.counters["part frames"] = double(plot->partFrames) / double(2 * state.iterations());
    plot->partFrames = 0;
}

void CutThenSingleBufferFrame(benchmark::State& state)
{
    Plot* plot = ThePlot(int(state.range(0)), state);
    if (!plot)
        return;
    const CutBaseline baseline(plot->stones / 2);
    plot->SingleBufferFrame(false);
    for (auto _ : state) {
        if (!baseline.Cut()) {
            state.SkipWithError("Open CASCADE refused the cut");
            return;
        }
        plot->SingleBufferFrame(false);
    }
}

}  // namespace

// The 50-stone runs first, so that each plot is built once.
BENCHMARK(EditOneStone)->Arg(50)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(CutThenSingleBufferFrame)->Arg(50)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(PlotFrame)->ArgsProduct({{500}, {4, 11, 8}})->Unit(benchmark::kMillisecond);
BENCHMARK(SingleBufferFrame)->ArgsProduct({{500}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(EditOneStone)->Arg(500)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(CutThenSingleBufferFrame)->Arg(500)->Iterations(40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_plot.reset();
    benchmark::Shutdown();
    return 0;
}
