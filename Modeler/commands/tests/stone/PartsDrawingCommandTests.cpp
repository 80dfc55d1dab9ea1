// The processing-drawing command on real stones: its three dialogs answered as a user would, the sheets it makes
// (layers, views, frame, file) and the model and history it leaves as they were; the order of the parts and
// their sheets; and the messages without numbered parts.
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "testing/FileSizeLimit.h"
#include "GenerationSettingsProbe.h"
#include "drawings/DlgPartDrawingList.h"
#include "drawings/DlgPartDrawingOutput.h"
#include "Gdi.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/MainFrame.h"
#include "PartsDrawingCommand.h"
#include "stone/PartsList.h"
#include "Wnd.h"

#include <filesystem>
#include <map>

namespace {

class PartsDrawingCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_dataFolder = g_cSystemSettings.m_strDataFolder;
        g_cSystemSettings.m_strDataFolder = (Files().string() + "/").c_str();
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        g_cDr2dObj.m_display.gridDisp = 0;
        g_cDr2dObj.m_display.scaleDisp = 0;
    }
    void TearDown() override
    {
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        g_cPartsList.Clear();
        g_cSystemSettings.m_strDataFolder = m_dataFolder;
        CommandFixture::TearDown();
    }

    void TagFirstShell(int body, const char* name, int number)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, shell, name, number);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }

    static std::map<CString, int> LinesByLayer(const CDR2D_Kernel& kernel)
    {
        std::map<CString, int> lines;
        for (CDR2D_Entity* pEntity : kernel.GetEntities())
            if (dynamic_cast<const CDR2D_Line*>(pEntity) && pEntity->GetLayer()) ++lines[pEntity->GetLayer()->GetName()];
        return lines;
    }

    CString m_dataFolder;
    std::unique_ptr<CStoneSettings> m_settings;
};

TEST_F(PartsDrawingCommandTest, WithoutNumberedPartsNothingIsDrawn)
{
    CCommandManager::Execute(37306);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"部材がありません"});
    EXPECT_TRUE(std::filesystem::is_empty(Files()));

    // A stone without a number: the user is sent to the parts list command.
    ASSERT_GT(AddStone(0), 0);
    m_messages.Clear();
    CCommandManager::Execute(37306);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{"部材がありません\n\n【部材一覧コマンド】 で番号を付与してください　　"});
    EXPECT_TRUE(std::filesystem::is_empty(Files()));
}

TEST_F(PartsDrawingCommandTest, TwoStonesMakeOneSheetOfFourCells)
{
    const int first = AddStone(0, 600, 300, 200);
    const int second = AddStone(1000, 300, 250, 600);
    TagFirstShell(first, "上台", 1);
    TagFirstShell(second, "竿石", 2);
    g_cPartsList.DetailUseLayout = 4;
    g_cPartsList.DetailPaperDir = 1;
    g_cPartsList.nDrawLayer = 0;
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();
    const GenerationSettingsProbe settings;

    CDialogResponder responder;
    responder
        .Then(1622,
              [](CDialogDriver& d) {
                  d.Click(4404);
                  EXPECT_EQ(d.Text(4101), CString("514"));
                  EXPECT_EQ(d.Text(4102), CString("368"));
                  EXPECT_FALSE(d.IsEnabled(4101));
                  d.Click(4407);
                  EXPECT_TRUE(d.IsEnabled(4101));
                  d.Type(4101, "0.5");
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  // The width still reads 0.5: a good height alone does not make the size good.
                  d.Type(4102, "100");
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  d.Click(4401);
                  EXPECT_TRUE(d.IsEnabled(IDOK));
                  d.Click(IDOK);
              })
        .Then(1623,
              [](CDialogDriver& d) {
                  auto& list = dynamic_cast<CDlgPartDrawingList&>(d.Dialog()).m_list;
                  ASSERT_EQ(list.GetItemCount(), 2);
                  EXPECT_EQ(list.GetItemText(0, 2), CString("上台"));
                  EXPECT_EQ(list.GetItemText(0, 3), CString("４部材"));
                  EXPECT_EQ(list.GetItemText(0, 4), CString("アイソメ"));
                  EXPECT_EQ(list.GetItemText(0, 7), CString("横"));
                  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
                  d.Dialog().SendMessage(WM_COMMAND, 4208, 0);
                  EXPECT_EQ(list.GetItemText(1, 4), CString("３面図"));
                  d.Click(IDOK);
              })
        .Then(1538, [](CDialogDriver& d) {
            auto& list = dynamic_cast<CDlgPartDrawingOutput&>(d.Dialog()).m_list;
            ASSERT_EQ(list.GetItemCount(), 2);
            EXPECT_EQ(list.GetItemText(0, 1), CString("上台"));
            EXPECT_EQ(list.GetItemText(0, 2), CString("4"));
            EXPECT_EQ(list.GetItemText(1, 3), CString("３面図"));
            d.Click(IDOK);
        });
    CCommandManager::Execute(37306);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(m_messages.Texts().empty());

    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);
    EXPECT_TRUE(std::filesystem::exists(Files() / "_部材_01.qdw"));
    settings.ExpectBack(*m_document);

    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CDr2dView* pView = frame->GetDrawingView();
    ASSERT_NE(pView, nullptr);
    CDr2dDoc* pDoc = pView->GetDocument();
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_NEAR(kernel.GetPaperWidth(), 420, 1e-9);
    EXPECT_NEAR(kernel.GetPaperHeight(), 297, 1e-9);
    std::vector<CString> names;
    for (const CDR2D_Layer* pLayer : kernel.GetDrawLayers()) names.push_back(pLayer->GetName());
    EXPECT_EQ(names, (std::vector<CString>{"レイヤ_1", "上台", "竿石", "レイヤ_4", "レイヤ_5", "レイヤ_6", "その他"}));
    std::map<CString, int> lines = LinesByLayer(kernel);
    // Frame and divider of each empty cell, the frame around all cells.
    EXPECT_EQ(lines["レイヤ_4"], 5);
    EXPECT_EQ(lines["レイヤ_6"], 4);
    // The block's isometric view has 9 visible edges; the three views add 4 each.
    EXPECT_GE(lines["上台"], 5 + 9);
    EXPECT_GE(lines["竿石"], 5 + 9 + 12);

    // The drawn sheet: the view lines of the first cell are on the screen, the empty cell's middle is not.
    pView->Invalidate();
    pView->UpdateWindow();
    AfxPumpMessage();
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(pView->m_hWnd, &width, &height);
    const COLORREF back = g_cDr2dObj.m_display.back;
    auto pixel = [&](double x, double y) {
        const POINT p = pView->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height ? pixels[size_t(p.y) * size_t(width) + size_t(p.x)]
                                                                   : CLR_INVALID;
    };
    auto inked = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (double x = x0; x <= x1; x += 0.5)
            for (double y = y0; y <= y1; y += 0.5) n += pixel(x, y) != back && pixel(x, y) != CLR_INVALID;
        return n;
    };
    // The outer frame's left edge at x 10 and the first cell's left edge at x 12.
    EXPECT_GT(inked(9.5, 100, 10.5, 200), 0);
    EXPECT_GT(inked(11.5, 160, 12.5, 250), 0);
    // Cell 0 holds a view between x 12 and 209, cell 3 (lower right) is empty inside.
    EXPECT_GT(inked(40, 160, 180, 240), 10);
    EXPECT_EQ(inked(250, 40, 380, 100), 0);
    pDoc->OnCloseDocument();
}

// A sheet that cannot be written says so and stays open with its changes; the model is left as it was.
TEST_F(PartsDrawingCommandTest, ASheetThatCannotBeWrittenStaysOpenAndModified)
{
    TagFirstShell(AddStone(0, 600, 300, 200), "上台", 1);
    g_cPartsList.DetailUseLayout = 4;
    g_cPartsList.nDrawLayer = 0;
    const std::filesystem::path sheetPath = Files() / "_部材_01.qdw";
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();

    CDialogResponder responder;
    responder.Then(1622, [](CDialogDriver& d) { d.Click(IDOK); })
        .Then(1623, [](CDialogDriver& d) { d.Click(IDOK); })
        .Then(1538, [](CDialogDriver& d) { d.Click(IDOK); });
    // No file may grow past a few bytes, as on a full disk.
    WithFileSizeLimit(64, [] { CCommandManager::Execute(37306); });
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString> {"ファイルを保存できません。"});
    EXPECT_FALSE(std::filesystem::exists(sheetPath));
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);

    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetDrawingView(), nullptr);
    CDr2dDoc* pDoc = frame->GetDrawingView()->GetDocument();
    EXPECT_EQ(pDoc->GetPathName(), CString(sheetPath.string()));
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_FALSE(pDoc->GetKernel().GetEntities().empty());
}

TEST_F(PartsDrawingCommandTest, RowsAreOrderedAndCutIntoSheets)
{
    std::vector<std::unique_ptr<CStoneAttr>> rows;
    auto row = [&](int layout, int dir) {
        rows.push_back(std::make_unique<CStoneAttr>());
        rows.back()->m_nDetailLayout = layout;
        rows.back()->m_nDetailPaperDir = dir;
        rows.back()->m_nNumber = int(rows.size());
        return rows.back().get();
    };
    g_cPartsList.Clear();
    for (auto [layout, dir] : {std::pair {4, 1}, {1, 0}, {4, 0}, {7, 1}}) g_cPartsList.m_aRows.push_back(std::make_unique<CStoneAttr>(*row(layout, dir)));
    std::vector<int> order;
    const std::vector<CStoneAttr*> collected = CPartsDrawingCommand::CollectRows();
    for (const CStoneAttr* p : collected) order.push_back(p->m_nNumber);
    // A stored layout of 7 counts as one part a sheet; upright before lying.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    const auto sheets = CPartsDrawingCommand::CutIntoSheets(collected);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(sheets[1].parts, 1);

    std::vector<CStoneAttr*> five;
    for (int i = 0; i < 5; ++i) five.push_back(row(2, 1));
    const auto twos = CPartsDrawingCommand::CutIntoSheets(five);
    ASSERT_EQ(twos.size(), 3u);
    EXPECT_NE(twos[1].slots[1], nullptr);
    EXPECT_EQ(twos[2].slots[1], nullptr);

    // Every output row whose viewing direction chose one of its shells gives that shell's record, with the row's
    // layout; a row left out gives nothing.
    g_cPartsList.Clear();
    std::vector<const CStoneAttr*> chosen;
    for (int output : {1, 1, 0}) {
        auto chooser = std::make_unique<CStoneAttr>();
        chooser->m_bOutput = output;
        chooser->m_nLayoutKind = 1;
        chooser->m_aChildren.push_back(std::make_unique<CStoneAttr>());
        chooser->m_pLeftPart = chooser->m_aChildren.back().get();
        if (output) chosen.push_back(chooser->m_pLeftPart);
        g_cPartsList.m_aRows.push_back(std::move(chooser));
    }
    const std::vector<CStoneAttr*> variants = CPartsDrawingCommand::CollectRows();
    EXPECT_EQ(std::vector<const CStoneAttr*>(variants.begin(), variants.end()), chosen);
    for (const CStoneAttr* p : variants) EXPECT_EQ(p->m_nLayoutKind, 1);
    g_cPartsList.Clear();
}

}  // namespace
