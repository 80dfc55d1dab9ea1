// A monument rounded, chamfered and drilled in the running program: the base and the die typed into the block
// panel, the die's top edges rounded and the base's front edge chamfered by clicking them in edge mode and running
// the rounds from the context menu, two vase holes drilled by clicking the base's top and a circle on it; with what
// the view's picture, the kernel and the reopened file show. And a chain of edges rounded through its prompts, its
// marks and the context menu's execute item.
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "Lib/KitScopes.h"
#include "MessageService.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "ResourceIds.h"
#include "shell/DlgStatusBar.h"
#include "StoneRoad.h"
#include "TabCtrl.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr UINT kRoundsBar = 39219;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kRoundPanel = 1069;
constexpr UINT kHolePanel = 1090;

constexpr double kDie = 87374306.748914;
constexpr double kChamferedBase = 99950000;
// The chamfered base less two holes of radius 40, 150 deep.
constexpr double kDrilledBase = 98442035.526276;

class RoundedStoneRoad : public StoneRoad {
protected:
    // The solid shells of the model's only body with their volumes, smallest first.
    static std::vector<std::pair<double, int>> SolidShells()
    {
        std::vector<std::pair<double, int>> solids;
        int count = 0;
        int* shells = rbBShell(1, &count);
        for (int i = 0; i < count; ++i) {
            if (rbShType(1, shells[i]) != 3) continue;
            double volume[4] = {};
            raShVolume(1, shells[i], 5, nullptr, volume);
            solids.emplace_back(volume[0], shells[i]);
        }
        db_Free(shells);
        std::sort(solids.begin(), solids.end());
        return solids;
    }
    static std::vector<double> SolidVolumes()
    {
        std::vector<double> volumes;
        for (const auto& [volume, shell] : SolidShells()) volumes.push_back(volume);
        return volumes;
    }
    static void ExpectVolumes(double die, double base)
    {
        const std::vector<double> volumes = SolidVolumes();
        ASSERT_EQ(volumes.size(), 2u);
        EXPECT_NEAR(volumes[0] / die - 1, 0, 1e-6) << "the die";
        EXPECT_NEAR(volumes[1] / base - 1, 0, 1e-6) << "the base";
    }

    // The round or chamfer command from its toolbar, the size typed on the panel's first tab.
    void StartRounding(UINT command, double size)
    {
        CDialogResponder responder;
        responder.Then(kRoundPanel, [=](CDialogDriver& d) {
            auto* tabs = dynamic_cast<CTabCtrl*>(d.Dialog().GetDlgItem(5356));
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->GetCurSel(), 0) << "the panel opens on 一定";
            d.Type(4101, FormatString("%g", size).c_str());
            d.Click(IDOK);
        });
        ClickToolbarButton(kRoundsBar, command);
        EXPECT_EQ(responder.Pending(), 0) << "the panel ran";
        ASSERT_EQ(CCommandManager::GetCurrentId(), int(command));
    }

    // The faces of the largest solid shell of the model's only body.
    static int FacesOfTheBase()
    {
        const auto solids = SolidShells();
        if (solids.empty()) return 0;
        int loops = 0, faces = 0;
        int* listed = rbShLoop(1, solids.back().second, &loops);
        for (int k = 0; k < loops; ++k)
            if (rbLStatus(1, listed[k]) == 1 && rbLGCType(1, listed[k]) >= 3) ++faces;
        db_Free(listed);
        return faces;
    }

    // A hole drilled by the hole command: the face and the profile clicked, the depth typed on its panel.
    void Drill(const CCoord& onFace, const CCoord& onProfile, double depth)
    {
        // The faces under the click are offered one by one: the one on the base's top is taken, the one behind
        // it passed over.
        const auto onTheTop = [&](const CId& face) {
            double box[6] = {};
            {
                const ModelCoordinates model;
                raLBoundBox(face.body, face.entity, box);
            }
            return std::fabs(box[2] - onFace.z) < 1e-6 && std::fabs(box[5] - onFace.z) < 1e-6;
        };
        const auto faces = [] { return CCommandManager::GetCommand(CCommandManager::GetCurrentMode())->GetArgument(0); };
        {
            CDialogResponder offers;
            const auto offered = [&](CDialogDriver& d) {
                d.Click(onTheTop(faces()->GetCurrentCandidate()) ? IDOK : IDNO);
            };
            // The click's ray meets two faces of the base; an answer to spare.
            for (int i = 0; i < 3; ++i) offers.Then(IDD_MAINFRAME_KEYS, offered);
            ClickOn(onFace);
        }
        ASSERT_EQ(faces()->GetPickCount(), 1);
        ASSERT_TRUE(onTheTop(faces()->GetPickedId(0))) << "the base's top face picked";
        CDialogResponder responder;
        responder.Then(kHolePanel, [=](CDialogDriver& d) {
            d.Type(5421, FormatString("%g", depth).c_str());
            d.Click(5422);   // along the work plane's Z axis
            d.Click(IDOK);
        });
        CMessageRecorder messages;
        ClickOn(onProfile);
        EXPECT_EQ(responder.Pending(), 0) << "the hole panel ran";
        EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
    }

    // How many pixels of the square of the given half side around the model point differ between the pictures.
    int ChangedAround(const Picture& before, const Picture& after, const CCoord& point, int half = 3) const
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(point);
        int changed = 0;
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x)
                if (x >= 0 && y >= 0 && x < after.width && y < after.height && after.At(x, y) != before.At(x, y))
                    ++changed;
        return changed;
    }
};

TEST_F(RoundedStoneRoad, TheDieRoundedTheBaseChamferedAndDrilledStayAsMadeWhenOpenedAgain)
{
    TypeBlockIntoPanel({0, 0, 0}, {1000, 500, 200}, [](CDialogDriver& d) { d.Click(IDOK); });
    TypeBlockIntoPanel({0, 0, 200}, {500, 250, 700}, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(LiveBodies(), std::vector<int>{1});
    ExpectVolumes(500.0 * 250 * 700, 1e8);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    const Picture before = Grab(m_view);

    StartRounding(ID_ROUND_EDGES, 20);
    ClickToolbarButton(kEditModeBar, ID_PICK_EDGE);
    const CCoord topEdges[] = {{0, -125, 900}, {250, 0, 900}, {0, 125, 900}, {-250, 0, 900}};
    // Each edge is picked alone, not as a chain of edges that must run on smoothly.
    ASSERT_EQ(UpdateOf(m_view, ID_PICK_EDGE_SEQUENCE).checked, 1);
    Command(ID_PICK_EDGE_SEQUENCE);
    ASSERT_EQ(UpdateOf(m_view, ID_PICK_EDGE_SEQUENCE).checked, 0);
    for (const CCoord& midpoint : topEdges) ClickOn(midpoint);
    ChooseFromContextMenu(ID_CONTEXT_EXECUTE);
    ExpectVolumes(kDie, 1e8);

    StartRounding(ID_CHAMFER_EDGES, 10);
    ClickOn({0, -250, 200});
    ChooseFromContextMenu(ID_CONTEXT_EXECUTE);
    ExpectVolumes(kDie, kChamferedBase);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    // Two vase holes in the base's top beside the die: the work plane lifted onto the top, as the frame command
    // puts it there, and the circles on it, as the circle command sends them.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,200],[0,0,1],[1,0,0]]} $deffrm2 $selfrm $delfrm;", 1, 0));
    const CCoord centres[] = {{375, 0, 200}, {-375, 0, 200}};
    for (const CCoord& c : centres)
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#t{XY[[%f,%f]]} #r{40.000000} #m{0} $circX1 $pop;", c.x, c.y), 1, 0));
    ClickToolbarButton(kPrimitivesBar, ID_FEATURE_HOLE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_FEATURE_HOLE));
    for (const CCoord& c : centres) Drill({c.x, -170, 200}, {c.x, c.y - 40, c.z}, 150);
    ExpectVolumes(kDie, kDrilledBase);
    EXPECT_EQ(FacesOfTheBase(), 11);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    const Picture after = Grab(m_view);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    for (const CCoord& midpoint : topEdges) EXPECT_GT(ChangedAround(before, after, midpoint), 0) << "a rounded edge";
    EXPECT_GT(ChangedAround(before, after, {0, -250, 200}), 0) << "the chamfered edge";
    for (const CCoord& c : centres) {
        EXPECT_GT(ChangedAround(before, after, {c.x, c.y - 40, c.z}), 0) << "a hole's rim at x " << c.x;
        EXPECT_GT(ChangedAround(before, after, c), 0) << "into a hole at x " << c.x;
    }

    const std::string path = PathOf("rounded.wjl");
    SaveAndReopen(path);
    if (HasFatalFailure()) return;
    ExpectVolumes(kDie, kDrilledBase);
    EXPECT_EQ(FacesOfTheBase(), 11);
}

// A chain of edges rounded as a user meets it: the chain's first edge clicked, edges off it left out with the
// prompt saying so, the chain stored on Enter and marked, then rounded by the context menu's execute item.
TEST_F(RoundedStoneRoad, AnEdgeChainIsStoredOnEnterMarkedAndRoundedByTheMenusExecuteItem)
{
    constexpr double kRadius = 20;
    constexpr double kLength = 1000;
    TypeBlockIntoPanel({0, 0, 0}, {kLength, 500, 200}, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(SolidVolumes(), std::vector<double>{1e8});
    ASSERT_EQ(FacesOfTheBase(), 6);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const auto prompt = [&] { return m_frame->GetToolbarManager3D()->GetPromptId(); };
    const auto promptText = [&] { return std::string(m_frame->m_wndStatusBar.GetPaneText(CDlgStatusBar::kPrompt)); };
    const auto marks = [&] { return m_document->GetDisplayList()->GetTemporaryPrimitiveCount(); };

    StartRounding(ID_ROUND_EDGES, kRadius);
    ClickToolbarButton(kEditModeBar, ID_PICK_EDGE);
    ASSERT_EQ(UpdateOf(m_view, ID_PICK_EDGE_SEQUENCE).checked, 1) << "edges are picked as a chain";
    const auto picks = [] { return CCommandManager::GetCommand(CCommandManager::GetCurrentMode())->GetArgument(0); };
    ClickOn({0, -250, 200});
    ASSERT_EQ(picks()->GetPickCount(), 1) << "the front top edge";
    EXPECT_EQ(prompt(), 20795u);
    EXPECT_NE(promptText().find("「丸め・面取り実行」"), std::string::npos) << promptText();

    const struct {
        const char* why;
        CCoord middle;
    } refused[] = {{"meets the chain at a corner", {500, 0, 200}}, {"does not touch it", {0, 250, 200}}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        ClickOn(r.middle);
        EXPECT_EQ(picks()->GetPickCount(), 1);
        EXPECT_EQ(prompt(), 20799u);
        EXPECT_EQ(promptText(), "指示した稜線は稜線列の端に滑らかにつながっていないため、稜線列に加えられません。");
    }

    const int before = marks();
    PressEnter();
    EXPECT_EQ(marks(), before + 1) << "the stored chain is marked";
    EXPECT_EQ(SolidVolumes(), std::vector<double>{1e8}) << "Enter stores the data, it does not round";

    // The context menu offers the item the prompt names, and choosing it rounds the chain.
    const auto shown = ChooseFromContextMenu(ID_CONTEXT_EXECUTE);
    const auto execute =
        std::find_if(shown.begin(), shown.end(), [](const auto& item) { return item.id == ID_CONTEXT_EXECUTE; });
    ASSERT_NE(execute, shown.end());
    EXPECT_EQ(execute->text, CString("丸め・面取り実行"));
    const std::vector<double> volumes = SolidVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_NEAR(1e8 - volumes[0], (1 - std::numbers::pi / 4) * kRadius * kRadius * kLength, 1e-3) << "one edge rounded";
    EXPECT_EQ(FacesOfTheBase(), 7);
    EXPECT_EQ(marks(), before) << "no data is left to mark";
    EXPECT_TRUE(m_messages.Texts().empty()) << "every edge of the chain rounded";
}

}  // namespace
