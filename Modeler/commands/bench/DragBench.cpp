// The move command's preview over the document benchmark's fifty stones, all picked, in the program started
// offscreen with its first 3D view fitted to them: the trial that builds the drag lists once per target
// step, and a mouse move of the target step with "Simulation" 2 (the lists shifted, the views repainted)
// beside a plain repaint of the same views in the same run.
//
// Counters: the picked stones; the state of the drag lists the trial left (above 0 when built).
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "commands/MoveCommands.h"
#include "framework/SheetParam.h"
#include "StoneModel.h"
#include "shell/SystemSettings.h"

#include <memory>

namespace {

// A move whose cursor the benchmark sets: the old feedback erased, the cursor moved, the new drawn, as the
// command manager does on a mouse move.
class BenchMove : public CMoveCommand {
public:
    void MoveTo(CModelerView* view, const CCoord& point)
    {
        DrawFeedback(view, 0);
        m_ptLast = point;
        DrawFeedback(view, 1);
    }
};

struct DragSetup {
    BenchProgram program;
    CModelerDoc* document = nullptr;
    std::unique_ptr<BenchMove> move;
    int stones = 0;
};

DragSetup& Setup()
{
    static DragSetup setup;
    return setup;
}

// The fifty stones in view, all picked by a move waiting at its target step; false when any of it failed.
bool AtTargetStep()
{
    static const bool ready = [] {
        DragSetup& setup = Setup();
        if (!StartBenchProgram(setup.program, "kiravel-drag-bench")) return false;
        CModelerApp* app = setup.program.app.get();
        CModelerView* view = setup.program.view;
        setup.document = app->GetActiveModelerDoc();
        if (!setup.document || !stonemodel::MakeStones()) return false;
        setup.document->UpdateMirror(0);
        view->FitToModel();
        view->Redraw();

        app->SetPickMode(127, 1);
        app->SetPickModeBits(1);
        setup.move = std::make_unique<BenchMove>();
        BenchMove& move = *setup.move;
        move.HandleEvent(view, kEventStart, 0, 0, 0);
        CPickArgument& elements = *move.GetArgument(0);
        for (int body = 1; body <= rbBNumber(); ++body) {
            if (rbBInStatus(body) != 1) continue;
            int shells = 0;
            db_Free(rbBShell(body, &shells));
            if (shells == 0) continue;
            CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), setup.document);
            pick.m_nPickType = elements.GetPickType();
            elements.AddPick(pick);
            ++setup.stones;
        }
        elements.SetInputState(kInputClicked);
        CDialogResponder responder;
        responder.Then(1025, [](CDialogDriver& d) {
            if (d.Check(4301) != 0) d.Click(4301);   // no rotation
            d.Click(IDOK);
        });
        move.NextStep(kEventLButtonUp);
        move.HandleEvent(view, kEventFinishList, 0, 0, 0);
        if (move.GetStep() != 2 || !move.GetSheet()) return false;
        move.GetSheet()->SetCoordinate(257, 0, 0, 0);
        move.HandleEvent(view, kEventParamInput, 257, 0, 0);
        return move.GetStep() == 3 && setup.stones == stonemodel::kStones;
    }();
    return ready;
}

// False, the run skipped, when the move could not reach its target step.
bool Ready(benchmark::State& state)
{
    if (AtTargetStep()) return true;
    state.SkipWithError("the program or the move did not start");
    return false;
}

void Finish(benchmark::State& state)
{
    state.counters["stones"] = Setup().stones;
    state.counters["dragLists"] = Setup().document->GetDisplayList()->m_nDragLists;
}

void TrialBuildsDragLists(benchmark::State& state)
{
    if (!Ready(state)) return;
    DragSetup& setup = Setup();
    g_cSystemSettings.m_bSimulation = 2;
    for (auto _ : state) {
        state.PauseTiming();
        setup.move->RemovePreview(setup.document);
        state.ResumeTiming();
        setup.move->BuildDragPreview(setup.program.view);
    }
    Finish(state);
    setup.move->RemovePreview(setup.document);
}

void MoveWithDragLists(benchmark::State& state)
{
    if (!Ready(state)) return;
    DragSetup& setup = Setup();
    g_cSystemSettings.m_bSimulation = 2;
    CModelerView* view = setup.program.view;
    setup.move->MoveTo(view, CCoord(0, 500, 0));   // builds the lists
    double y = 500;
    for (auto _ : state) {
        y = y >= 2000 ? 500 : y + 10;
        setup.move->MoveTo(view, CCoord(0, y, 0));
    }
    Finish(state);
    setup.move->RemovePreview(setup.document);
}

void PlainRedraw(benchmark::State& state)
{
    if (!Ready(state)) return;
    DragSetup& setup = Setup();
    setup.move->RemovePreview(setup.document);
    for (auto _ : state) setup.document->RedrawViews();
    Finish(state);
}

}  // namespace

BENCHMARK(TrialBuildsDragLists)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MoveWithDragLists)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksThen(argc, argv, [] {
        DragSetup& setup = Setup();
        if (setup.move) {
            setup.move->HandleEvent(setup.program.view, kEventCancel, 0, 0, 0);
            setup.move.reset();
        }
    });
}
