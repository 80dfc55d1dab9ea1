// The 3D document window: its splitter of views, the workspace bar placed from the profile section
// "WorkSpace" and writing its place back, the workspace's panes and tabs, and the window's title.
#include "AppFixture.h"
#include "CameraView.h"
#include "shell/ChildFrame.h"
#include "DocTemplate.h"
#include "Document.h"
#include "shell/HistoryView.h"
#include "shell/LayerView.h"
#include "shell/MainFrame.h"
#include "shell/ModelerView.h"
#include "Registry.h"
#include "shell/TopologyView.h"

#include <malloc.h>

namespace {

void Pump()
{
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
}

class ChildFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    CChildFrame* ActiveChild() { return dynamic_cast<CChildFrame*>(g_pMainFrame->MDIGetActive()); }
    // A new document window made after the profile holds the values.
    CChildFrame* OpenWindowWith(const std::vector<std::pair<const char*, int>>& values)
    {
        CRegistry registry;
        for (const auto& [key, value] : values) registry.WriteInt("WorkSpace", key, value);
        m_app->NewModelDocument();
        Pump();
        return ActiveChild();
    }
    int ReadValue(const char* key)
    {
        CRegistry registry;
        int value = -1;
        registry.ReadInt("WorkSpace", key, &value);
        return value;
    }
    CRect ClientOfMdiArea()
    {
        CRect client;
        g_pMainFrame->GetClientRect(&client);
        return client;
    }
};

TEST_F(ChildFrameTest, TheWindowHoldsASplitterOfThreeDViewsAndTheWorkspaceWithFourPanes)
{
    CChildFrame* child = ActiveChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_wndSplitter.GetRowCount(), 1);
    EXPECT_NE(dynamic_cast<CModelerView*>(child->m_wndSplitter.GetPane(0, 0)), nullptr);
    CSizingTabCtrlBar& workspace = child->m_wndWorkspace;
    CString title;
    workspace.GetWindowText(title);
    EXPECT_EQ(title, "ワークスペース");
    EXPECT_EQ(workspace.GetDlgCtrlID(), 120);
    ASSERT_EQ(workspace.GetTabCount(), 4);
    const char* labels[] = {"モデル", "履歴", "色", "視点"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(workspace.GetTab(i)->label, labels[i]) << i;
    EXPECT_NE(dynamic_cast<CTopologyView*>(workspace.GetTab(0)->pWnd), nullptr);
    EXPECT_NE(dynamic_cast<CHistoryView*>(workspace.GetTab(1)->pWnd), nullptr);
    EXPECT_NE(dynamic_cast<CLayerView*>(workspace.GetTab(2)->pWnd), nullptr);
    EXPECT_NE(dynamic_cast<CCameraView*>(workspace.GetTab(3)->pWnd), nullptr);
    // Every pane is a view of the document.
    EXPECT_EQ(static_cast<CView*>(workspace.GetTab(2)->pWnd)->GetDocument(), child->GetActiveDocument());
    EXPECT_EQ(workspace.GetDockBarID(), AFX_IDW_DOCKBAR_LEFT);   // the default place
}

TEST_F(ChildFrameTest, APaneStaysHiddenAndDisabledUntilItsTabIsChosen)
{
    CSizingTabCtrlBar& workspace = ActiveChild()->m_wndWorkspace;
    CWnd* model = workspace.GetTab(0)->pWnd;
    CWnd* history = workspace.GetTab(1)->pWnd;
    EXPECT_TRUE(model->IsWindowVisible());
    EXPECT_FALSE(history->IsWindowVisible());
    EXPECT_FALSE(history->IsWindowEnabled());
    EXPECT_EQ(workspace.GetActiveWnd(), model);
    workspace.ChooseTab(0);   // the current one: nothing happens
    EXPECT_TRUE(model->IsWindowVisible());
    // A click on the tab chooses it.
    CRect tab;
    ASSERT_TRUE(workspace.GetTabControl().GetItemRect(1, &tab));
    workspace.GetTabControl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tab.left + 3, tab.top + 3));
    EXPECT_EQ(workspace.GetActiveTab(), 1);
    EXPECT_TRUE(history->IsWindowVisible());
    EXPECT_TRUE(history->IsWindowEnabled());
    EXPECT_FALSE(model->IsWindowVisible());
    EXPECT_FALSE(model->IsWindowEnabled());
    EXPECT_EQ(workspace.GetActiveWnd(), history);
}

TEST_F(ChildFrameTest, WithTwoRowsOfTabsThePanesAreARowShorter)
{
    CSizingTabCtrlBar& workspace = ActiveChild()->m_wndWorkspace;
    CTabCtrl& tabs = workspace.GetTabControl();
    const auto paneHeight = [&] {
        CRect pane;
        workspace.GetTab(0)->pWnd->GetClientRect(&pane);
        return int(pane.Height());
    };
    ASSERT_EQ(tabs.GetRowCount(), 1);
    // Tabs that wrap: the workspace narrower than its four tabs.
    tabs.ModifyStyle(0, TCS_MULTILINE);
    ActiveChild()->DockControlBar(&workspace, AFX_IDW_DOCKBAR_TOP);
    ActiveChild()->DockControlBar(&workspace, AFX_IDW_DOCKBAR_LEFT);
    workspace.m_szVert = CSize(90, 300);
    ActiveChild()->DockControlBar(&workspace, AFX_IDW_DOCKBAR_RIGHT);
    Pump();
    const int rows = tabs.GetRowCount();
    ASSERT_GE(rows, 2);
    CRect client;
    workspace.GetClientRect(&client);
    EXPECT_EQ(paneHeight(), int(client.Height()) - 6 - rows * CTabCtrl::kRowHeight);
    // A row of tabs fewer, a row taller.
    tabs.ModifyStyle(TCS_MULTILINE, 0);
    ActiveChild()->DockControlBar(&workspace, AFX_IDW_DOCKBAR_LEFT);
    Pump();
    ASSERT_EQ(tabs.GetRowCount(), 1);
    workspace.GetClientRect(&client);
    EXPECT_EQ(paneHeight(), int(client.Height()) - 6 - CTabCtrl::kRowHeight);
}

TEST_F(ChildFrameTest, ALongTabLabelIsCutAtThirtyOneBytesOnACharacterBoundary)
{
    CSizingTabCtrlBar& workspace = ActiveChild()->m_wndWorkspace;
    struct Case {
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},   // 31 bytes: kept
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        // Sixteen two-byte characters: the sixteenth would end at byte 32.
        {"あいうえおかきくけこさしすせそた", "あいうえおかきくけこさしすせそ"},
        {"Aあいうえおかきくけこさしすせそた", "Aあいうえおかきくけこさしすせそ"},
    };
    for (const Case& c : cases) {
        const int index = workspace.AddView(c.label, RUNTIME_CLASS(CLayerView));
        ASSERT_GE(index, 0) << c.label;
        EXPECT_EQ(workspace.GetTab(index)->label, c.shown) << c.label;
    }
}

TEST(WorkspaceSize, StoredSizesOutOfRangeGiveTheDefaults)
{
    const CSize client(800, 600);
    struct Case {
        int floating;
        int sizeX;
        int sizeY;
        CSize size;
    };
    const Case cases[] = {
        {0, 796, 80, {200, 80}},    // the client width less 4
        {0, 795, 80, {795, 80}},
        {0, 0, 80, {200, 80}},
        {0, -3, 80, {200, 80}},
        {0, 150, 596, {150, 100}},
        {0, 150, 595, {150, 595}},
        {1, 900, 700, {900, 700}},  // floating, a bar may be larger than the client
        {1, 0, -1, {200, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CChildFrame::WorkspaceSize(c.floating, c.sizeX, c.sizeY, client), c.size) << c.sizeX << " " << c.sizeY;
}

TEST_F(ChildFrameTest, TheWorkspaceIsMadeAtItsStoredSize)
{
    CChildFrame* child = OpenWindowWith({{"bFloat", 0}, {"nDoc", 59420}, {"sizeX", 150}, {"sizeY", 90}});
    ASSERT_NE(child, nullptr);
    CRect window;
    child->m_wndWorkspace.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 150);
    child = OpenWindowWith({{"sizeX", int(ClientOfMdiArea().Width()) - 4}});
    child->m_wndWorkspace.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 200);
}

TEST_F(ChildFrameTest, TheWorkspaceWritesWhereItIsDocked)
{
    CChildFrame* child = ActiveChild();
    CSizingTabCtrlBar& workspace = child->m_wndWorkspace;
    child->DockControlBar(&workspace, AFX_IDW_DOCKBAR_RIGHT);
    Pump();
    workspace.SaveWorkspacePlacement();
    CRect window;
    workspace.GetWindowRect(&window);
    EXPECT_EQ(ReadValue("bFloat"), 0);
    EXPECT_EQ(ReadValue("nDoc"), 59421);
    EXPECT_EQ(ReadValue("sizeX"), int(window.Width()));

    child->DockControlBar(&workspace, AFX_IDW_DOCKBAR_BOTTOM);
    Pump();
    // Its own place handler writes it while its frame has an active view.
    CRegistry().WriteInt("WorkSpace", "sizeY", -1);
    workspace.MoveWindow(0, 0, 300, 120);
    Pump();
    workspace.GetWindowRect(&window);
    EXPECT_EQ(ReadValue("nDoc"), 59422);
    EXPECT_EQ(ReadValue("sizeY"), int(window.Height()));

    child->FloatControlBar(&workspace, CPoint(40, 50));
    Pump();
    workspace.SaveWorkspacePlacement();
    workspace.GetWindowRect(&window);
    EXPECT_EQ(ReadValue("bFloat"), 1);
    EXPECT_EQ(ReadValue("Left"), int(window.left));
    EXPECT_EQ(ReadValue("Top"), int(window.top));
}

TEST_F(ChildFrameTest, AStoredFloatDocksFirstAndFloatsAtItsPlaceOnceTheFirstViewIsReady)
{
    CChildFrame* child = OpenWindowWith({{"bFloat", 1}, {"nDoc", 59421}, {"Left", 60}, {"Top", 70}});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_bFloatPending, 0);
    EXPECT_TRUE(child->m_wndWorkspace.IsFloating());
    CRect window;
    child->m_wndWorkspace.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(60, 70));
}

TEST_F(ChildFrameTest, ASecondWindowNumbersTheTitlesOnlyWhenTheDocumentHasTwoThreeDViews)
{
    CChildFrame* first = ActiveChild();
    Pump();
    CString title;
    first->GetWindowText(title);
    EXPECT_EQ(title.find(':'), CString::npos);   // four panes and one 3D view: no number
    g_pMainFrame->SendMessage(WM_COMMAND, 57648);
    Pump();
    m_app->OnIdle(0);   // titles follow when the program is idle
    CChildFrame* second = ActiveChild();
    ASSERT_NE(second, first);
    second->GetWindowText(title);
    EXPECT_EQ(title.substr(title.size() - 2), ":2");
    first->GetWindowText(title);
    EXPECT_EQ(title.substr(title.size() - 2), ":1") << title;
}

// The heap in use in bytes: the allocator's arenas and the blocks it mapped of their own.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

TEST_F(ChildFrameTest, ADocumentWindowClosedGivesBackWhatItHeld)
{
    // A new document's window painted and closed as the user closes it, with the waiting messages run as the
    // program's loop runs them: once the first rounds have filled what the program keeps for any window, a
    // round keeps next to nothing (its window surfaces and the grid compiled for its view were megabytes).
    const auto round = [this] {
        CChildFrame* child = OpenWindowWith({});
        ASSERT_NE(child, nullptr);
        auto* view = dynamic_cast<CModelerView*>(child->GetActiveView());
        ASSERT_NE(view, nullptr);
        const int paints = view->GetPaintCount();
        view->Invalidate();
        Pump();
        ASSERT_GT(view->GetPaintCount(), paints);
        child->GetActiveDocument()->SetModifiedFlag(FALSE);
        child->SendMessage(WM_CLOSE);
        Pump();
    };
    for (int i = 0; i < 4; ++i) round();
    const double before = HeapInUse();
    constexpr int kRounds = 8;
    for (int i = 0; i < kRounds; ++i) round();
    EXPECT_LT((HeapInUse() - before) / kRounds, 64 * 1024.0);
}

}  // namespace
