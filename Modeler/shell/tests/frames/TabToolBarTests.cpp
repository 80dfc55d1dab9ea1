// The tab toolbar: its six toolbars as tabs with their labels and buttons, the first shown and the
// others hidden until chosen, its size and dock sides, and a set whose toolbars could not be made.
#include "AppFixture.h"
#include "shell/MainFrame.h"
#include "shell/TabToolBarSet.h"

namespace {

class TabToolBarTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    CTabToolBarSet& Set() { return g_pMainFrame->m_wndTabToolBar; }
};

TEST_F(TabToolBarTest, SixTabsHoldTheToolbarsAndOnlyTheFirstShowsUntilAnotherIsChosen)
{
    CSizingTabToolBar& bar = Set().GetTabBar();
    CString title;
    bar.GetWindowText(title);
    EXPECT_EQ(title, "ﾀﾌﾞｺﾝﾄﾛｰﾙﾊﾞｰ");
    ASSERT_EQ(bar.GetTabCount(), 6);
    const char* labels[] = {"部材配置", "編集", "部材加工", "部材作成", "ｶﾗｰﾊﾟｰｽ作成", "ﾌｧｲﾙ"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar.GetTab(i)->label, labels[i]) << i;
        CBCGToolBar* toolBar = Set().GetTabToolBar(i);
        ASSERT_NE(toolBar, nullptr);
        EXPECT_EQ(bar.GetTab(i)->pWnd, toolBar);
        EXPECT_EQ(toolBar->GetDlgCtrlID(), 39280 + i);
        EXPECT_EQ(toolBar->IsWindowEnabled(), i == 0) << i;
        EXPECT_EQ(toolBar->IsVisible(), i == 0) << i;
        EXPECT_EQ(toolBar->GetBarStyle() & CBRS_GRIPPER, 0u);
    }
    CBCGToolBar* files = Set().GetTabToolBar(5);
    ASSERT_EQ(files->GetCount(), 6);
    EXPECT_EQ(files->GetButton(0)->m_nID, 57600u);
    EXPECT_EQ(files->GetButton(5)->m_nID, 30001u);

    bar.ChooseTab(3);
    EXPECT_TRUE(Set().GetTabToolBar(3)->IsVisible());
    EXPECT_FALSE(Set().GetTabToolBar(0)->IsVisible());
}

TEST_F(TabToolBarTest, TheBarIs800By106AndDocksOnlyAtTheTopOrTheBottom)
{
    CSizingTabToolBar& bar = Set().GetTabBar();
    EXPECT_EQ(bar.GetDlgCtrlID(), 124);
    EXPECT_EQ(bar.m_szHorz, CSize(800, 106));
    EXPECT_EQ(bar.m_szFloat, CSize(800, 106));
    EXPECT_EQ(bar.m_szMin, CSize(106, 106));
    EXPECT_EQ(bar.m_szMax, CSize(106, 106));
    EXPECT_EQ(bar.m_dwDockStyle & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    EXPECT_EQ(bar.GetDockBarID(), AFX_IDW_DOCKBAR_TOP);
    // Floating keeps its height.
    g_pMainFrame->ShowControlBar(&bar, TRUE, FALSE);
    g_pMainFrame->FloatControlBar(&bar, CPoint(30, 30));
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(client.Height(), 106);
}

TEST(TabToolBarSet, ASetWhoseToolbarsCannotBeMadeHandsTheTabBarNone)
{
    CTabToolBarSet set;   // its tab bar has no window, so no toolbar can be made in it
    EXPECT_EQ(set.CreateToolBars(nullptr), 1);
    EXPECT_EQ(set.GetTabBar().GetTabCount(), 0);
    for (int i = 0; i < CTabToolBarSet::kToolBarCount; ++i) EXPECT_EQ(set.GetTabToolBar(i), nullptr);
}

}  // namespace
