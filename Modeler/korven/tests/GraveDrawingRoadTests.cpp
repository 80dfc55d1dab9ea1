// A grave of four stones typed into the block panel of the running program, the vase bored through by the
// difference with a cylinder typed into its panel, the stones named and numbered in the numbering dialog, its
// project made, then drawn for the customer (the presentation drawing with its balloons and parts table, its
// window showing the lines) and for the workshop (the processing drawings, the vase in three views): both sheets
// saved beside the project and read back from their files, the model and its history left as they were.
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandIds.h"
#include "drawings/DlgPartDrawingList.h"
#include "drawings/DlgPartsList.h"
#include "FileDialog.h"
#include "stone/PartsList.h"
#include "ResourceIds.h"
#include "Lib/Shell.h"
#include "stone/ShellStoneAttributes.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "StoneRoad.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr UINT kCylinderPanel = 1053;
constexpr UINT kBooleanBar = 39218;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kConfirmPick = 1017;   // the question whether the shell offered under the cursor is the one meant
constexpr UINT kPartsListDialog = 1618;

class GraveDrawingRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        StoneRoad::SetUp();
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        static_cast<CStoneSettings&>(g_cPartsList) = CStoneSettings();
        m_display = g_cDr2dObj.m_display;
    }
    void TearDown() override
    {
        g_cDr2dObj.m_display = m_display;
        g_cPartsList.ClearRows();
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        StoneRoad::TearDown();
    }

    // A click on the model point for the command's operand; where several shells lie under the cursor, the
    // offered one is taken when it is the shell meant, else the next is asked for.
    void ClickOnShell(const CCoord& point, int operand, int shell)
    {
        CDialogResponder responder;
        for (int offered = 0; offered < 8; ++offered)
            responder.Then(kConfirmPick, [=](CDialogDriver& d) {
                CPickArgument* pArgument = CCommandManager::GetCommand(0)->GetArgument(operand);
                d.End(pArgument->GetCurrentCandidate().entity == shell ? IDOK : IDNO);
            });
        ClickOn(point);
        ASSERT_EQ(CCommandManager::GetCommand(0)->GetArgument(operand)->GetPickCount(), 1);
        EXPECT_EQ(CCommandManager::GetCommand(0)->GetArgument(operand)->GetPickedId(0).entity, shell);
    }

    static std::vector<int> BodyShells(int body)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        std::vector<int> list(shells, shells + count);
        db_Free(shells);
        return list;
    }
    // The body's newest shell.
    static int NewestShell(int body)
    {
        const std::vector<int> shells = BodyShells(body);
        return shells.empty() ? 0 : *std::max_element(shells.begin(), shells.end());
    }
    static double ShellVolume(int body, int shell)
    {
        double volume[4] = {};
        raShVolume(body, shell, 5, nullptr, volume);
        return volume[0];
    }

    // The vertical lines of the layer, by whether they are drawn as hidden.
    struct Verticals {
        std::vector<double> visible, hidden;
    };
    static Verticals VerticalsOf(const CDR2D_Kernel& kernel, const CString& layer)
    {
        Verticals v;
        for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
            const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
            if (!pLine || dynamic_cast<CDR2D_Dimension*>(pEntity->GetOwnerGroup()) || !pEntity->GetLayer() ||
                pEntity->GetLayer()->GetName() != layer)
                continue;
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            if (std::abs(a.x - b.x) > 1e-6) continue;
            (pLine->GetCurveAttribute() == 0 ? v.visible : v.hidden).push_back(a.x);
        }
        for (auto* xs : {&v.visible, &v.hidden}) std::sort(xs->begin(), xs->end());
        return v;
    }

    std::unique_ptr<CStoneSettings> m_settings;
    DisplaySettings m_display;
};

TEST_F(GraveDrawingRoad, AGraveTypedIntoThePanelIsDrawnForTheCustomerAndForTheWorkshop)
{
    // The base, the upper base and the die stacked, the vase on the base: each typed into the block panel, a shell
    // of the model's body.
    struct Stone {
        CCoord centre, size;
        const char* name;
        int number;
    };
    const Stone stones[] = {{{0, 0, 0}, {900, 600, 150}, "台石", 1},
                            {{0, 0, 150}, {600, 400, 150}, "上台", 2},
                            {{0, 0, 300}, {300, 250, 600}, "竿石", 3},
                            {{-375, -225, 150}, {150, 150, 300}, "花立", 4}};
    std::vector<int> shells;
    for (const Stone& stone : stones) {
        TypeBlockIntoPanel(stone.centre, stone.size, [](CDialogDriver& d) { d.Click(IDOK); });
        m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        Pump();
        shells.push_back(NewestShell(1));
    }
    ASSERT_EQ(LiveBodies(), std::vector<int> {1});
    std::vector<int> sorted = shells;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "a shell a stone";

    // The vase cut through by a cylinder of radius 40 typed into its panel, standing out 10 below and above it:
    // the difference of the picked shells, the vase the target, the cylinder the tool.
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_CYLINDER);
    {
        CDialogResponder responder;
        responder.Then(kCylinderPanel, [](CDialogDriver& d) {
            const std::pair<int, const char*> typed[] = {
                {4101, "-375"}, {4102, "-225"}, {4103, "140"}, {4104, "40"}, {4105, "320"}};
            for (const auto& [id, value] : typed) d.Type(id, value);
            d.Click(IDOK);
        });
        m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
        Pump();
        ASSERT_EQ(responder.Pending(), 0);
    }
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    const int cylinder = NewestShell(1);
    ASSERT_EQ(LiveBodies(), std::vector<int> {1});
    ASSERT_EQ(std::find(shells.begin(), shells.end(), cylinder), shells.end()) << "the cylinder a shell of its own";
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kEditModeBar, ID_PICK_SHELL);
    ClickToolbarButton(kBooleanBar, ID_BOOLEAN_DIFFERENCE);
    ClickOnShell(CCoord(-375, -300, 300), 0, shells[3]);   // the vase's front
    PressEnter();
    ClickOnShell(CCoord(-375, -225, 460), 1, cylinder);   // the cylinder's top above the vase
    PressEnter();
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    {
        const std::vector<int> left = BodyShells(1);
        ASSERT_EQ(left.size(), 4u) << "the cylinder taken away";
        for (std::size_t i = 0; i < 3; ++i)
            ASSERT_NE(std::find(left.begin(), left.end(), shells[i]), left.end()) << stones[i].name;
        ASSERT_EQ(std::find(left.begin(), left.end(), cylinder), left.end());
    }
    shells[3] = NewestShell(1);
    EXPECT_NEAR(ShellVolume(1, shells[3]), 150.0 * 150 * 300 - M_PI * 40 * 40 * 300, 1.0) << "the vase bored through";

    // Every stone named and numbered in the numbering dialog: its row selected, its attributes typed into the
    // panel the row's button opens.
    const Stone* pTyped = nullptr;
    CDialogResponder naming;
    naming.Then(kPartsListDialog, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), CString("部材番号付与"));
        CListCtrl& list = dynamic_cast<CDlgPartsList&>(d.Dialog()).m_list;
        ASSERT_EQ(list.GetItemCount(), 4);
        for (int item = 0; item < list.GetItemCount(); ++item) {
            const auto* pRow = reinterpret_cast<const CStoneAttr*>(list.GetItemData(item));
            ASSERT_TRUE(pRow && !pRow->m_aShells.empty());
            CId id;
            pRow->m_aShells.front()->GetId(id);
            const auto at = std::find(shells.begin(), shells.end(), id.entity);
            ASSERT_NE(at, shells.end());
            pTyped = &stones[at - shells.begin()];
            for (int other = 0; other < list.GetItemCount(); ++other)
                list.SetItemState(other, other == item ? LVIS_SELECTED : 0, LVIS_SELECTED);
            d.Click(4204);
        }
        d.Click(IDOK);
    });
    for (int i = 0; i < 4; ++i)
        naming.Then(IDD_STONE_ATTRIBUTE, [&](CDialogDriver& d) {
            d.Type(4501, pTyped->name);
            d.Type(4101, std::to_string(pTyped->number).c_str());
            d.Type(4502, "白御影");
            d.Type(4503, "本磨き");
            d.Click(IDOK);
        });
    Command(ID_STONE_RENUMBER);
    ASSERT_EQ(naming.Pending(), 0);
    for (std::size_t i = 0; i < 4; ++i) {
        CStoneAttr attr;
        GetShellStoneAttributes(1, shells[i], attr);
        EXPECT_EQ(attr.m_strName, CString(stones[i].name));
        EXPECT_EQ(attr.m_nNumber, stones[i].number);
    }
    const std::vector<int> bodies = LiveBodies();

    // Saved, then the project: its folder with the document moved into it.
    SaveIntoProject(PathOf("grave.wjl"), {{4101, "山田家"}, {4113, "1800"}, {4114, "2400"}});
    CDialogResponder responder;
    const fs::path project = Files() / "山田家";
    ASSERT_TRUE(fs::exists(project));

    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();

    // The presentation drawing on A3 landscape, the front view with its balloons.
    g_cPartsList.nLayoutLeft = 37605;
    g_cPartsList.bWriteBallonLeft = 1;
    responder.Then(1520, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(4409);
        d.Click(IDOK);
    });
    for (UINT page : {1620, 1521, 1522}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
    g_cDr2dObj.m_display.gridDisp = 0;
    g_cDr2dObj.m_display.scaleDisp = 0;
    Command(ID_STONE_PRESENTATION_DRAWING);
    ASSERT_EQ(responder.Pending(), 0);
    // The sheet's window, as the screen shows it: the view's outline, the frame and the table's rules are inked.
    {
        auto* pFrame = dynamic_cast<CChildFrame2D*>(m_frame->MDIGetActive());
        ASSERT_TRUE(pFrame && pFrame->GetDrawingView());
        CDr2dView* pView = pFrame->GetDrawingView();
        const Picture picture = Grab(pView);
        const COLORREF back = g_cDr2dObj.m_display.back;
        const auto inked = [&](const Geo2dPoint& at) {
            const POINT p = pView->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(at.x, at.y));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = int(p.x) + dx, y = int(p.y) + dy;
                    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y) != back)
                        return true;
                }
            return false;
        };
        std::map<CString, int> drawn, missing;   // long lines by layer
        for (CDR2D_Entity* pEntity : pView->GetDocument()->GetKernel().GetEntities()) {
            const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
            if (!pLine || !pEntity->GetLayer() || !pEntity->GetLayer()->IsVisible()) continue;
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            if (std::hypot(b.x - a.x, b.y - a.y) < 20) continue;
            const Geo2dPoint middle {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
            (inked(middle) ? drawn : missing)[pEntity->GetLayer()->GetName()]++;
        }
        EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
        EXPECT_GT(drawn["正面図"], 0);
        EXPECT_GE(drawn["レイヤ_1"], 4) << "the frame and the table's rules";
        int ink = 0;
        for (COLORREF pixel : picture.pixels) ink += pixel != back ? 1 : 0;
        EXPECT_LT(ink, int(picture.pixels.size()) / 4) << "lines on a clear sheet";
    }
    {
        CDr2dDoc sheet;
        ASSERT_TRUE(sheet.OpenQdw((project / "山田家_加工_01.qdw").string().c_str()));
        const CDR2D_Kernel& kernel = sheet.GetKernel();
        const CDR2D_Layer* pView = nullptr;
        for (CDR2D_Layer* pLayer : kernel.GetDrawLayers())
            if (pLayer->GetNumber() == 125) pView = pLayer;
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetName(), CString("正面図"));
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
            const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
            if (!pLine || pLine->GetLayer() != pView) continue;
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            x0 = std::min({x0, a.x, b.x}), x1 = std::max({x1, a.x, b.x});
            y0 = std::min({y0, a.y, b.y}), y1 = std::max({y1, a.y, b.y});
        }
        // The grave is 900 wide and 900 high: one factor for both.
        ASSERT_GT(x1 - x0, 0);
        EXPECT_NEAR((y1 - y0) / (x1 - x0), 1, 1e-6);
        EXPECT_NEAR(x1 - x0, (195 - 8.4 * g_cDr2dObj.m_balloon.radius), 1e-6) << "the left half less the balloons";
        std::vector<CString> numbers;
        for (CDR2D_Entity* pEntity : kernel.GetEntities())
            if (const auto* pBalloon = dynamic_cast<const CDR2D_Balloon*>(pEntity)) numbers.push_back(pBalloon->GetNumber());
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<CString> {"1", "2", "3", "4"}));
        std::vector<CString> texts;
        for (CDR2D_Entity* pEntity : kernel.GetEntities())
            if (const auto* pText = dynamic_cast<const CDR2D_Text*>(pEntity)) texts.push_back(*pText->GetString());
        for (const Stone& stone : stones)
            EXPECT_NE(std::find(texts.begin(), texts.end(), CString(stone.name)), texts.end()) << stone.name;
        // The table's heading line gives the site the project was given.
        const auto site =
            std::find_if(texts.begin(), texts.end(), [](const CString& t) { return t.rfind("間口：", 0) == 0; });
        ASSERT_NE(site, texts.end());
        EXPECT_EQ(*site, "間口：" + FormatStoneLength(1800, 0) + "  奥行き：" + FormatStoneLength(2400, 0) + " (単位：" +
                             g_cPartsList.m_strUnit + ")");
    }
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);

    // Back in the model's window, the processing drawings on A3, four parts a sheet, the vase in three views on
    // layers of their own.
    m_frame->MDIActivate(m_view->GetParentFrame());
    Pump();
    g_cPartsList.DetailUseLayout = 4;
    g_cPartsList.nDrawLayer = 1;
    responder.Then(1622, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(IDOK);
    });
    responder.Then(CDlgPartDrawingList::kTemplate, [](CDialogDriver& d) {
        CListCtrl& list = dynamic_cast<CDlgPartDrawingList&>(d.Dialog()).m_list;
        for (int item = 0; item < list.GetItemCount(); ++item)
            list.SetItemState(item, list.GetItemText(item, 2) == CString("花立") ? LVIS_SELECTED : 0, LVIS_SELECTED);
        d.Dialog().SendMessage(WM_COMMAND, 4208, 0);
        d.Click(IDOK);
    });
    responder.Then(1538, [](CDialogDriver& d) { d.Click(IDOK); });
    m_messages.Clear();
    Command(ID_STONE_PARTS_DRAWING);
    ASSERT_EQ(responder.Pending(), 0) << testing::PrintToString(m_messages.Texts());
    {
        CDr2dDoc sheet;
        ASSERT_TRUE(sheet.OpenQdw((project / "山田家_部材_01.qdw").string().c_str()));
        // The hole behind the vase's front: its two sides dotted, 80 apart where the outline is 150.
        const Verticals front = VerticalsOf(sheet.GetKernel(), "花立-正面図");
        ASSERT_EQ(front.hidden.size(), 2u);
        ASSERT_EQ(front.visible.size(), 2u);
        EXPECT_NEAR((front.hidden[1] - front.hidden[0]) / (front.visible[1] - front.visible[0]), 80.0 / 150.0, 1e-6);
    }
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);
}

}  // namespace
