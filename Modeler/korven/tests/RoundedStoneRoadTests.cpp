// A monument rounded and chamfered in the running program: the base and the die typed into the block panel, the
// die's top edges rounded and the base's front edge chamfered by clicking them in edge mode and running the rounds
// from the context menu; with what the view's picture, the kernel and the reopened file show.
#include "ModelCommand.h"
#include "StoneRoad.h"
#include "TabCtrl.h"

namespace {

constexpr UINT kRoundsBar = 39219;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kEdgePickMode = 31044;
constexpr UINT kEdgeChainOption = 39403;   // the Edit menu's 稜線の連続選択
constexpr UINT kRoundCommand = 32700;
constexpr UINT kChamferCommand = 32701;
constexpr UINT kRoundPanel = 1069;
constexpr UINT kExecuteItem = 39301;  // the context menu's 実行

constexpr double kDie = 87374306.748914;
constexpr double kChamferedBase = 99950000;

class RoundedStoneRoad : public StoneRoad {
protected:
    // The volumes of the solid shells of the model's only body, smallest first.
    static std::vector<double> SolidVolumes()
    {
        std::vector<double> volumes;
        int count = 0;
        int* shells = rbBShell(1, &count);
        for (int i = 0; i < count; ++i) {
            if (rbShType(1, shells[i]) != 3) continue;
            double volume[4] = {};
            raShVolume(1, shells[i], 5, nullptr, volume);
            volumes.push_back(volume[0]);
        }
        db_Free(shells);
        std::sort(volumes.begin(), volumes.end());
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

TEST_F(RoundedStoneRoad, TheDieRoundedAndTheBaseChamferedStayAsMadeWhenOpenedAgain)
{
    TypeBlockIntoPanel({0, 0, 0}, {1000, 500, 200}, [](CDialogDriver& d) { d.Click(IDOK); });
    TypeBlockIntoPanel({0, 0, 200}, {500, 250, 700}, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(LiveBodies(), std::vector<int>{1});
    ExpectVolumes(500.0 * 250 * 700, 1e8);
    ClickToolbarButton(kDisplayBar, kFitCommand);
    ClickToolbarButton(kDisplayBar, kShadedCommand);
    const Picture before = Grab(m_view);

    StartRounding(kRoundCommand, 20);
    ClickToolbarButton(kEditModeBar, kEdgePickMode);
    const CCoord topEdges[] = {{0, -125, 900}, {250, 0, 900}, {0, 125, 900}, {-250, 0, 900}};
    // Each edge is picked alone, not as a chain of edges that must run on smoothly.
    ASSERT_EQ(UpdateOf(m_view, kEdgeChainOption).checked, 1);
    Command(kEdgeChainOption);
    ASSERT_EQ(UpdateOf(m_view, kEdgeChainOption).checked, 0);
    for (const CCoord& midpoint : topEdges) ClickOn(midpoint);
    ChooseFromContextMenu(kExecuteItem);
    ExpectVolumes(kDie, 1e8);

    StartRounding(kChamferCommand, 10);
    ClickOn({0, -250, 200});
    ChooseFromContextMenu(kExecuteItem);
    ExpectVolumes(kDie, kChamferedBase);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    const Picture after = Grab(m_view);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    for (const CCoord& midpoint : topEdges) EXPECT_GT(ChangedAround(before, after, midpoint), 0) << "a rounded edge";
    EXPECT_GT(ChangedAround(before, after, {0, -250, 200}), 0) << "the chamfered edge";

    const std::string path = PathOf("rounded.wjl");
    SaveAndReopen(path);
    if (HasFatalFailure()) return;
    ExpectVolumes(kDie, kChamferedBase);
}

}  // namespace
