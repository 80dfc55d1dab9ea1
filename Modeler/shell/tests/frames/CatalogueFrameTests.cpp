// The parts catalogue in the main window: its pane (bar 121) made at the bottom over the parts folder,
// toggled by its command from the view menu, and a part the catalogue asks for taken in the open dialog "部品の追加".
#include "DocumentFixture.h"

#include "ControlBar.h"
#include "shell/DlgStatusBar.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "shell/MainFrame.h"
#include "Menu.h"
#include "PartsCatalogFrame.h"
#include "PartsCatalogTree.h"
#include "RecordingCmdUI.h"
#include "ResourceIds.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"
#include "SplitterWnd.h"

namespace {

using CatalogueFrame = DocumentFixture;

TEST_F(CatalogueFrame, ThePaneListsThePartsFolderAndIsToggledByItsCommand)
{
    EXPECT_EQ(m_shelfbook.GetRootPath(), WithoutTrailingSeparators(g_cSystemSettings.m_strPartsFolder) + "/");
    ASSERT_NE(m_shelfbook.m_wndBar.m_hWnd, nullptr);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetDlgCtrlID(), 121);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetDockBarID(), AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(m_shelfbook.IsHasFolder(), 1);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetTab(0)->label, "最近使った部品");
    // Each toggle flips the pane, its check mark and the parts browser setting the next start reads.
    const int shown = m_shelfbook.IsShowShelfbook();
    for (int expected : {shown ? 0 : 1, shown}) {
        m_app->m_pMainWnd->SendMessage(WM_COMMAND, 121);
        EXPECT_EQ(m_shelfbook.IsShowShelfbook(), expected);
        const RecordingCmdUI item = UpdateOf(m_app->m_pMainWnd, 121);
        EXPECT_EQ(item.enabled, 1);
        EXPECT_EQ(item.checked, expected);
        EXPECT_EQ(g_cSystemSettings.m_bPartsBrowser, expected);
    }
}

TEST(CatalogueMenu, TheViewMenuTogglesThePaneBesideTheWorkspace)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MODELTYPE));
    CMenu* view = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString caption;
        menu.GetMenuString(UINT(i), caption, MF_BYPOSITION);
        if (caption == "表示(&V)") view = menu.GetSubMenu(i);
    }
    ASSERT_NE(view, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < view->GetMenuItemCount(); ++i) ids.push_back(view->GetMenuItemID(i));
    const auto workspace = std::find(ids.begin(), ids.end(), 120u);
    ASSERT_NE(workspace, ids.end());
    ASSERT_NE(workspace + 1, ids.end());
    EXPECT_EQ(*(workspace + 1), 121u);
}

TEST_F(CatalogueFrame, APartAskedForIsCopiedIntoTheCataloguesFolder)
{
    const std::filesystem::path folder = std::filesystem::path(m_shelfbook.GetRootPath().c_str()) / "基礎";
    std::filesystem::create_directories(folder);
    const std::string source = PathOf("灯籠.wjf");
    WriteFileBytes(source, {'p', 'a', 'r', 't'});
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "部品の追加");
        d.Type(IDC_FILE_NAME, source.c_str());
        d.Click(IDOK);
    });
    m_shelfbook.AppendItem(folder.string().c_str());
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(ReadFileBytes((folder / "灯籠.wjf").string()), (std::vector<BYTE>{'p', 'a', 'r', 't'}));
}

// Dragged off its dock, the pane turns into the catalogue's own window with its folder tree; a double click on that
// window's caption brings the pane back into the dock it left.
TEST_F(CatalogueFrame, APaneDraggedOffItsDockBecomesTheCatalogueWindow)
{
    auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    m_shelfbook.ShowShelfbook(TRUE);
    ASSERT_EQ(m_shelfbook.IsCatalogMode(), 0);
    ASSERT_NE(m_shelfbook.m_pCatalogFrame, nullptr);
    const CSize docked = m_shelfbook.m_wndBar.m_szHorz;
    frame->FloatControlBar(&m_shelfbook.m_wndBar, CPoint(300, 200));
    frame->RecalcLayout();
    EXPECT_EQ(m_shelfbook.IsCatalogMode(), 1);
    EXPECT_TRUE(m_shelfbook.m_pCatalogFrame->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m_shelfbook.m_wndBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_shelfbook.IsShowShelfbook(), 1);
    CMultiTreeCtrl& tree = m_shelfbook.m_pCatalogFrame->GetTree()->GetTreeCtrl();
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    EXPECT_EQ(texts, (std::vector<CString>{"最近使った部品", "部品カタログ", "ごみ箱"}));

    m_shelfbook.m_pCatalogFrame->SendMessage(WM_NCLBUTTONDBLCLK, 2, 0);
    AfxPumpMessage();
    CRect bar;
    m_shelfbook.m_wndBar.GetWindowRect(&bar);
    EXPECT_EQ(bar.Height(), docked.cy) << "back at the height it had in its dock";
    EXPECT_EQ(m_shelfbook.IsCatalogMode(), 0);
    EXPECT_TRUE(m_shelfbook.m_wndBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetDockBarID(), AFX_IDW_DOCKBAR_BOTTOM);
}

// The item under the mouse in the catalogue's popups (the layer tells its list so) gives the main window's status
// line its prompt from the catalogue's own strings, and the idle prompt comes back when the popup closes.
TEST_F(CatalogueFrame, ThePromptOfACatalogueMenuItemIsOnTheStatusLine)
{
    auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CShelfbookView* view = m_shelfbook.m_wndBar.m_pRecentView;
    ASSERT_NE(view, nullptr);
    const CString idle = frame->m_wndStatusBar.GetPaneText(CDlgStatusBar::kPrompt);
    for (const auto& [id, prompt] : {std::pair{32783u, "部品削除"}, {32773u, "大"}, {32785u, "部品の検索"}}) {
        view->SendMessage(WM_SETMESSAGESTRING, id, 0);
        EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(CDlgStatusBar::kPrompt), prompt) << id;
    }
    view->SendMessage(WM_POPMESSAGESTRING, 0, 0);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(CDlgStatusBar::kPrompt), idle);
}

// The width of the tree pane in the floating catalogue window.
int TreeWidth(const CShelfbook& catalogue)
{
    int width = 0, smallest = 0;
    static_cast<CSplitterWnd*>(catalogue.m_pCatalogFrame->GetTree()->GetParent())->GetColumnInfo(0, width, smallest);
    return width;
}

// The tree's width dragged in the catalogue window is the "tWide" the main window's close stores.
TEST_F(CatalogueFrame, TheTreeWidthDraggedIsStoredWhenTheWindowCloses)
{
    ASSERT_NE(m_shelfbook.m_pCatalogFrame, nullptr);
    EXPECT_EQ(TreeWidth(m_shelfbook), 192) << "the width of a fresh section";
    auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    m_shelfbook.ShowShelfbook(TRUE);
    frame->FloatControlBar(&m_shelfbook.m_wndBar, CPoint(300, 200));
    frame->RecalcLayout();
    ASSERT_EQ(m_shelfbook.IsCatalogMode(), 1);
    CWnd* splitter = m_shelfbook.m_pCatalogFrame->GetTree()->GetParent();
    const int bar = 192 + 2 * CSplitterWnd::kPaneBorder + 1;
    splitter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar, 50));
    splitter->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar + 80, 50));
    splitter->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar + 80, 50));
    const int dragged = TreeWidth(m_shelfbook);
    EXPECT_NEAR(dragged, 192 + 80, CSplitterWnd::kSplitterBar);

    EXPECT_NE(SettingsAfterClose("Shelfbook").find("tWide=" + std::to_string(dragged) + "\r\n"), std::string::npos);
}

// A stored "tWide" of 2 or more is the width the catalogue window's tree is made with; less is 192.
class StoredTreeWidth : public DocumentFixture, public ::testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    void BeforeStart() override
    {
        std::filesystem::create_directories(UserFolder());
        const std::string program = std::filesystem::path(AfxGetModuleFileName().c_str()).stem().string();
        std::ofstream(UserFolder() / (program + ".cfg")) << "[Shelfbook]\ntWide=" << GetParam().first << "\n";
    }
};

TEST_P(StoredTreeWidth, IsTheWidthOfTheCatalogueWindowsTree)
{
    ASSERT_NE(m_shelfbook.m_pCatalogFrame, nullptr);
    EXPECT_EQ(TreeWidth(m_shelfbook), GetParam().second);
    EXPECT_EQ(m_shelfbook.m_nTreeWide, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(CatalogueFrame, StoredTreeWidth,
                         ::testing::Values(std::pair{"250", 250}, std::pair{"2", 2}, std::pair{"1", 192},
                                           std::pair{"-40", 192}));

}  // namespace
