// The hidden lines of fifty stones (each a block with a hole cut through it), seen from the front and
// isometrically: the extractor's pass into overlay primitives, the kit's igHiddenLineBody alone, and Open
// CASCADE's HLRBRep_Algo on the same shells called directly. Then one whole presentation drawing of a grave made
// by its command in the started program, and one processing sheet of four of its parts.
//
// Counters: the visible curves each run gives; the sheets and balloons the drawings give.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "framework/CommandManager.h"
#include "DialogResponder.h"
#include "drawings/DlgPartDrawingList.h"
#include "HiddenLineBaseline.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/MainFrame.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "Lib/InfModel.h"
#include "drawings/OverlayCurveExtractor.h"
#include "stone/PartsList.h"
#include "StartedKit.h"
#include "StoneModel.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// The stones' document, its bodies and the view's frame made current; null when something failed. Its kernel
// model goes with it and the model current before comes back, so that each run meets the kit as the first did.
struct Stones {
    ~Stones()
    {
        if (!document) return;
        const int model = document->GetKernelModel();
        document.reset();
        const int back = previousModel != model && rbMInStatus(previousModel) == 1 ? previousModel : 1;
        if (model > 1) stonemodel::Run(FormatString("#M{MID[%d]} $selrmdl; #M{MID[%d]} $delrmdl;", back, model).c_str());
    }
    int previousModel = rbMCurrent();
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

// ---- the presentation drawing

BenchProgram g_program;

std::filesystem::path ProjectFolder()
{
    return std::filesystem::temp_directory_path() / "kiravel-drawing-bench" / "山田家";
}

// The program started once with a grave of thirteen stones in its document: the enclosure, the base slab, the
// three-tier monument, two vases bored through, the water basin, the incense stand and the step, each a numbered
// part of a project's model. Null when something failed.
CModelerDoc* GraveDocument()
{
    static CModelerDoc* document = []() -> CModelerDoc* {
        if (!StartBenchProgram(g_program, "kiravel-drawing-bench")) return nullptr;
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_nAutosaveValid = 0;
        CModelerDoc* doc = g_program.app->GetActiveModelerDoc();
        if (!doc) return nullptr;
        struct Stone {
            double x, y, z, width, depth, height;
            const char* name;
        };
        const Stone stones[] = {
            {0, -1125, 0, 1800, 150, 200, "外柵前"},  {0, 1125, 0, 1800, 150, 200, "外柵後"},
            {-825, 0, 0, 150, 2100, 200, "外柵左"},   {825, 0, 0, 150, 2100, 200, "外柵右"},
            {0, 300, 0, 1200, 1000, 150, "芝台"},     {0, 300, 150, 900, 600, 150, "台石"},
            {0, 300, 300, 600, 400, 150, "上台"},     {0, 300, 450, 300, 250, 600, "竿石"},
            {-375, 75, 150, 150, 150, 300, "花立"},   {375, 75, 150, 150, 150, 300, "花立"},
            {0, -75, 150, 400, 150, 150, "水鉢"},     {0, -450, 0, 300, 250, 200, "香炉"},
            {0, -900, 0, 600, 300, 100, "階段"}};
        const auto run = [doc](const CString& text) { return doc->ExecuteCommand(text, 1, 0) != 0; };
        const auto firstShell = [](int body) {
            int count = 0;
            int* shells = rbBShell(body, &count);
            const int shell = count > 0 ? shells[0] : 0;
            db_Free(shells);
            return shell;
        };
        const auto placeFrame = [&](double x, double y, double z) {
            return run(FormatString("#F{FID[1]} $selfrm $pop #h{Plane[[%f,%f,%f],[0,0,1],[1,0,0]]} $deffrm1 $selfrm "
                                    "$pop $defbd $bndfrm;",
                                    x, y, z));
        };
        int number = 0;
        for (const Stone& s : stones) {
            if (!placeFrame(s.x, s.y, s.z) ||
                !run(FormatString("#c{Coord[0,0,0]} #l{%f} #l{%f} #l{%f} $Block;", s.width, s.depth, s.height)))
                return nullptr;
            int body = rbBCurrent();
            if (std::string(s.name) == "花立") {
                // Bored through by a cylinder of four faces standing out 10 below and above.
                if (!placeFrame(s.x, s.y, s.z - 10) || !run("#c{Coord[0,0,0]} #r{40} #l{320} #j{4} $Cylind;"))
                    return nullptr;
                const int cylinder = rbBCurrent();
                if (!run(FormatString("#S{SH[%d,%d]} #S{SH[%d,%d]} $differ4 $pop;", body, firstShell(body), cylinder,
                                      firstShell(cylinder))))
                    return nullptr;
            }
            if (!run(FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} #U{\"\"} #K{0} "
                                  "$SetSStoneAtter;",
                                  body, firstShell(body), s.name, ++number)))
                return nullptr;
        }
        // The project "山田家": its folder holding its list file, the model inside it.
        const std::filesystem::path folder = ProjectFolder();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "山田家.csv") << "";
        doc->GetModelInfo()->path = (folder / "山田家.wjl").string();
        return doc;
    }();
    return document;
}

// The sheet window in front, null when the model's window is.
CDr2dDoc* ActiveSheet()
{
    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    return frame && frame->GetDrawingView() ? frame->GetDrawingView()->GetDocument() : nullptr;
}

// The sheets the command wrote, counted, closed and removed, the model's window in front again.
int RemoveSheets()
{
    while (CMDIChildWnd* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive())) {
        frame->SendMessage(WM_CLOSE);
        AfxPumpMessage();
    }
    if (CModelerView* view = g_program.app->GetActiveModelerView()) g_pMainFrame->MDIActivate(view->GetParentFrame());
    int sheets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder()))
        if (entry.path().extension() == ".qdw") {
            std::filesystem::remove(entry.path());
            ++sheets;
        }
    return sheets;
}

// The grave's document; the benchmark skipped when it could not be built.
CModelerDoc* GraveFor(benchmark::State& state)
{
    CModelerDoc* document = GraveDocument();
    if (!document) state.SkipWithError("the grave could not be built");
    return document;
}

// False, the benchmark stopped with it, when the command showed a message.
bool RanQuietly(benchmark::State& state, const CMessageRecorder& messages)
{
    if (messages.Texts().empty()) return true;
    state.SkipWithError(messages.Texts().front().c_str());
    return false;
}

// The presentation drawing of the grave on A3 landscape, as its command makes it from its four pages: the
// isometric and the front view with balloons, the parts table beside them, the sheet saved. Counters: the sheets
// and the balloons of the last run.
void PresentationDrawing(benchmark::State& state)
{
    if (!GraveFor(state)) return;
    g_cPartsList.nLayoutLeft = 37610;
    g_cPartsList.nLayoutRight = 37605;
    g_cPartsList.nDirectionSub = 1;
    g_cPartsList.bWriteBallonLeft = 1;
    g_cPartsList.bWriteBallonRight = 1;
    CMessageRecorder messages;
    int sheets = 0, balloons = 0;
    for (auto _ : state) {
        CDialogResponder responder;
        responder.Then(1520, [](CDialogDriver& d) {
            d.Click(4401);   // A3
            d.Click(4409);   // landscape
            d.Click(IDOK);
        });
        for (UINT page : {1620, 1521, 1522}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(37304);
        state.PauseTiming();
        if (!RanQuietly(state, messages)) break;
        balloons = 0;
        if (CDr2dDoc* sheet = ActiveSheet())
            for (CDR2D_Entity* entity : sheet->GetKernel().GetEntities())
                balloons += dynamic_cast<CDR2D_Balloon*>(entity) ? 1 : 0;
        sheets = RemoveSheets();
        state.ResumeTiming();
    }
    state.counters["sheets"] = sheets;
    state.counters["balloons"] = balloons;
}

BENCHMARK(PresentationDrawing)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One processing sheet of four parts on A3: the base, the upper base, the die and a vase, the vase in three views,
// the others as their rows give them, dimensions and data blocks, the sheet saved. Counter: the sheets written.
void FourPartSheet(benchmark::State& state)
{
    if (!GraveFor(state)) return;
    g_cPartsList.DetailUseLayout = 4;
    g_cPartsList.nDrawLayer = 1;
    CMessageRecorder messages;
    int sheets = 0;
    for (auto _ : state) {
        CDialogResponder responder;
        responder.Then(1622, [](CDialogDriver& d) {
            d.Click(4401);   // A3
            d.Click(IDOK);
        });
        responder.Then(CDlgPartDrawingList::kTemplate, [](CDialogDriver& d) {
            CListCtrl& list = dynamic_cast<CDlgPartDrawingList&>(d.Dialog()).m_list;
            // The list's context menu: every check off, the selected checked, the selected in three views.
            d.Dialog().SendMessage(WM_COMMAND, 5140, 0);
            std::vector<CString> wanted = {"台石", "上台", "竿石", "花立"};
            for (int item = 0; item < list.GetItemCount(); ++item) {
                const auto at = std::find(wanted.begin(), wanted.end(), list.GetItemText(item, 2));
                list.SetItemState(item, at != wanted.end() ? LVIS_SELECTED : 0, LVIS_SELECTED);
                if (at != wanted.end()) wanted.erase(at);
            }
            d.Dialog().SendMessage(WM_COMMAND, 5131, 0);
            for (int item = 0; item < list.GetItemCount(); ++item)
                list.SetItemState(item, list.GetItemText(item, 2) == CString("花立") && list.GetCheck(item) ? LVIS_SELECTED : 0,
                                  LVIS_SELECTED);
            d.Dialog().SendMessage(WM_COMMAND, 4208, 0);
            d.Click(IDOK);
        });
        responder.Then(1538, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(37306);
        state.PauseTiming();
        if (!RanQuietly(state, messages)) break;
        sheets = RemoveSheets();
        state.ResumeTiming();
    }
    state.counters["sheets"] = sheets;
}

BENCHMARK(FourPartSheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
