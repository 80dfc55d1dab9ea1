// The catalogue placement's preview over the document benchmark's fifty stones, in the program started offscreen
// with its first 3D view fitted to them: a part (a 600 × 300 × 200 block) double-clicked in the catalogue, its
// panel answered with OK, and a mouse move of the placement step with "Simulation" 2 (the part's drag lists
// shifted to the cursor, the views repainted); then the same part dragged from the catalogue over the view, the
// document's drag preview moved to the cursor; each beside a plain repaint of the same views in the same run.
//
// Counters: the stones; the state of the drag lists the preview left (above 0 when built).
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "framework/CommandFactory.h"
#include "framework/CommandManager.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "KernelText.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "commands/PartPlaceCommand.h"
#include "ResourceIds.h"
#include "Shelfbook.h"
#include "StoneModel.h"
#include "shell/SystemSettings.h"

#include <string>

namespace {

// A placement whose cursor the benchmark sets, as a mouse move over the view does.
class BenchPlace : public CPartPlaceCommand {
public:
    explicit BenchPlace(int id) : CPartPlaceCommand(id) {}
    void MoveTo(CModelerView* view, const CCoord& point)
    {
        m_ptLast = point;
        DrawFeedback(view, 1);
    }
    bool AtPlacement() const { return m_nStep == m_nPlacementStep; }
};

struct PartDragSetup {
    CShelfbook catalogue;   // before the program, whose main window makes its pane
    BenchProgram program;
    CModelerDoc* document = nullptr;
    BenchPlace* place = nullptr;
    std::string part;
};

PartDragSetup& Setup()
{
    static PartDragSetup setup;
    return setup;
}

// A fixed part file: a model of its own holding one block, written by the kit; the current model stays.
bool WritePart(CModelerDoc& document, const std::string& path)
{
    const int model = rbMCurrent();
    for (const std::string& text :
         {std::string("#F{FID[1]} #m{2} $F2h $defrmdl $selrmdl $pop;"),
          std::string("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;"),
          std::string("#c{Coord[0,0,0]} #l{600} #l{300} #l{200} $Block;"),
          "#f{" + *KernelQuote(path) + "} $getrmdl2 $write1;",
          "#M{MID[" + std::to_string(model) + "]} $selrmdl $delrmdl;"})
        if (!document.ExecuteCommand(text.c_str(), 0, 0)) return false;
    return rbMCurrent() == model;
}

// The fifty stones in view and the placement waiting for its point; false when any of it failed.
bool AtPlacementStep()
{
    static const bool ready = [] {
        PartDragSetup& setup = Setup();
        if (!StartBenchProgram(setup.program, "kiravel-part-drag-bench")) return false;
        CModelerApp* app = setup.program.app.get();
        CModelerView* view = setup.program.view;
        setup.document = app->GetActiveModelerDoc();
        setup.part = (setup.program.folder.path / "台石.wjf").string();
        const std::string& part = setup.part;
        if (!setup.document || !WritePart(*setup.document, part) || !stonemodel::MakeStones()) return false;
        setup.document->UpdateMirror(0);
        view->FitToModel();
        view->Redraw();

        RegisterCommandClass(32721, &CreateCommandOf<BenchPlace>);
        CDialogResponder responder;
        responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) { d.Click(IDOK); });
        setup.catalogue.PutParts(part.c_str());
        if (responder.Pending() != 0 || CCommandManager::GetCurrentId() != 32721) return false;
        setup.place = dynamic_cast<BenchPlace*>(CCommandManager::GetCommand(0));
        app->SetActiveModelerView(view);
        app->SetActiveModelerDoc(setup.document);
        return setup.place && setup.place->AtPlacement();
    }();
    return ready;
}

// False, the run skipped, when the placement could not reach its point.
bool Ready(benchmark::State& state)
{
    if (AtPlacementStep()) return true;
    state.SkipWithError("the program or the placement did not start");
    return false;
}

void Finish(benchmark::State& state)
{
    state.counters["stones"] = stonemodel::kStones;
    state.counters["dragLists"] = Setup().document->GetDisplayList()->m_nDragLists;
}

void MovePartPreview(benchmark::State& state)
{
    if (!Ready(state)) return;
    PartDragSetup& setup = Setup();
    g_cSystemSettings.m_bSimulation = 2;
    CModelerView* view = setup.program.view;
    setup.place->MoveTo(view, CCoord(500, 500, 0));   // builds the lists
    double x = 500;
    for (auto _ : state) {
        x = x >= 45000 ? 500 : x + 100;
        setup.place->MoveTo(view, CCoord(x, 500, 0));
    }
    Finish(state);
    setup.place->DiscardPreview(setup.document);
}

void PlainRedraw(benchmark::State& state)
{
    if (!Ready(state)) return;
    PartDragSetup& setup = Setup();
    setup.place->DiscardPreview(setup.document);
    for (auto _ : state) setup.document->RedrawViews();
    Finish(state);
}

void DragPartOverView(benchmark::State& state)
{
    if (!Ready(state)) return;
    PartDragSetup& setup = Setup();
    setup.place->DiscardPreview(setup.document);
    g_cSystemSettings.m_bSimulation = 2;
    if (!setup.document->BeginPartDrag(setup.part.c_str())) {
        state.SkipWithError("the drag preview was not made");
        return;
    }
    CModelerView* view = setup.program.view;
    double x = 500;
    for (auto _ : state) {
        x = x >= 45000 ? 500 : x + 100;
        setup.document->DragPart(view, CCoord(x, 500, 0));
    }
    Finish(state);
    setup.document->EndPartDrag();
}

}  // namespace

BENCHMARK(MovePartPreview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragPartOverView)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksThen(argc, argv, [] {
        if (Setup().place) CCommandManager::DeleteAll();
    });
}
