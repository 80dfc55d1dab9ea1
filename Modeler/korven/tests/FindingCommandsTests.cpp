// The roads by which a new user finds the commands: a button's tool tip and its description in the
// status bar while the mouse is over it, the running command's name, the view's context menu, the menu
// bar's command families, and a command that is not built yet.
#include "CommandIds.h"
#include "framework/CommandTable.h"
#include "DocTemplate.h"
#include "Menu.h"
#include "StoneRoad.h"

namespace {

class FindingRoad : public StoneRoad {
protected:
    CBCGToolBar* PrimitivesBar() const { return m_frame->GetToolbarManager3D()->GetToolBar(kPrimitivesBar); }
    static int IndexOf(CBCGToolBar* bar, UINT commandId)
    {
        for (int i = 0; i < bar->GetCount(); ++i)
            if (bar->GetButton(i)->m_nID == commandId) return i;
        return -1;
    }
    CString Pane(CDlgStatusBar::Pane pane) const { return m_frame->m_wndStatusBar.GetPaneText(pane); }
    // Whether the menu or one of its submenus holds the command.
    static bool Holds(CMenu* menu, UINT commandId)
    {
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            if (menu->GetMenuItemID(i) == commandId) return true;
            if (CMenu* sub = menu->GetSubMenu(i); sub && Holds(sub, commandId)) return true;
        }
        return false;
    }
    static CString Caption(CMenu* menu, int position)
    {
        CString caption;
        menu->GetMenuString(UINT(position), caption, MF_BYPOSITION);
        return caption;
    }
};

TEST_F(FindingRoad, TheBlockButtonShowsItsNameAsTooltipAndItsDescriptionWhileTheMouseIsOverIt)
{
    CBCGToolBar* bar = PrimitivesBar();
    ASSERT_NE(bar, nullptr);
    const int block = IndexOf(bar, ID_SOLID_BOX);
    ASSERT_GE(block, 0);
    EXPECT_EQ(bar->GetButtonToolTip(block), "直方体");
    EXPECT_EQ(Pane(CDlgStatusBar::kPrompt), "コマンドを選択してください。");

    CRect place;
    bar->GetItemRect(block, &place);
    ASSERT_GT(place.Width(), 0);
    bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(place.left + place.Width() / 2, place.top + place.Height() / 2));
    EXPECT_EQ(Pane(CDlgStatusBar::kPrompt), "中心と大きさで直方体を作成します。");
    bar->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(Pane(CDlgStatusBar::kPrompt), "コマンドを選択してください。");

    // Started, the command's name stands in the name pane.
    EXPECT_EQ(Pane(CDlgStatusBar::kName), "");
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
    EXPECT_EQ(Pane(CDlgStatusBar::kName), "直方体");
}

TEST_F(FindingRoad, TheViewsContextMenuNamesEveryItemOfItsDisplaySubmenu)
{
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    // The menu the view opens on a right click while the block command runs.
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(CCommandManager::BuildContextMenu(&menu, CCommandManager::GetContextMenuRow(), 0,
                                                  kContextMenuRowLength));
    CMenu* display = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString caption;
        menu.GetMenuString(UINT(i), caption, MF_BYPOSITION);
        if (caption == "表示") display = menu.GetSubMenu(i);
    }
    ASSERT_NE(display, nullptr);
    ASSERT_GT(display->GetMenuItemCount(), 0);
    for (int i = 0; i < display->GetMenuItemCount(); ++i) {
        if (display->GetMenuItemID(i) == 0) continue;   // a separator
        CString caption;
        display->GetMenuString(UINT(i), caption, MF_BYPOSITION);
        EXPECT_FALSE(caption.empty()) << display->GetMenuItemID(i);
    }
    CCommandManager::FreeContextMenus();
}

TEST_F(FindingRoad, TheMenuBarListsTheCommandFamiliesAndTheBlockStartsFromTheMakeMenu)
{
    // The menu the frame shows while a 3D document is active.
    CMenu* menu = CMenu::FromHandle(m_document->GetDocTemplate()->m_hMenuShared);
    ASSERT_NE(menu, nullptr);
    std::vector<CString> families;
    int make = -1;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        families.push_back(Caption(menu, i));
        if (families.back() == "作成(&C)") make = i;
    }
    EXPECT_EQ(families, (std::vector<CString>{"ファイル(&F)", "編集(&E)", "表示(&V)", "作成(&C)", "変形(&M)", "曲線(&U)",
                                              "石材(&S)", "レンダリング(&R)", "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
    ASSERT_GE(make, 0);

    CMenu* solids = menu->GetSubMenu(make);
    ASSERT_NE(solids, nullptr);
    std::vector<UINT> items;
    for (int i = 0; i < solids->GetMenuItemCount(); ++i) {
        const UINT id = solids->GetMenuItemID(i);
        if (id == 0 || id == UINT(-1)) continue;   // separators and popups
        items.push_back(id);
        EXPECT_FALSE(Caption(solids, i).empty()) << id;
    }
    std::vector<UINT> expected;
    for (UINT id = 32501; id <= 32513; ++id) expected.push_back(id);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(Caption(solids, 0), "直方体");

    // Chosen, the item's command goes to the frame, as the menu bar sends it.
    const RecordingCmdUI item = UpdateOf(m_frame, ID_SOLID_BOX);
    EXPECT_EQ(item.enabled, 1);
    EXPECT_EQ(item.checked, 0);
    m_frame->PostMessage(WM_COMMAND, ID_SOLID_BOX, 0);
    Pump();
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
}

TEST_F(FindingRoad, ACommandNotBuiltYetShowsGreyedAndSaysSoWhenChosen)
{
    CMenu* menu = CMenu::FromHandle(m_document->GetDocTemplate()->m_hMenuShared);
    ASSERT_NE(menu, nullptr);
    // 土盛2 stands on the stone menu and is not built yet.
    ASSERT_TRUE(Holds(menu, ID_STONE_SOIL_2));
    EXPECT_EQ(UpdateOf(m_frame, ID_STONE_SOIL_2).enabled, 0);

    // Chosen all the same (as a key or another route may), it starts nothing and says why.
    m_frame->SendMessage(WM_COMMAND, ID_STONE_SOIL_2);
    Pump();
    EXPECT_NE(CCommandManager::GetCurrentId(), ID_STONE_SOIL_2);
    EXPECT_EQ(Pane(CDlgStatusBar::kPrompt), "土盛2は、まだ使用できません。");
    EXPECT_NE(UpdateOf(m_frame, ID_STONE_SOIL_2).checked, 1);
    // A built command stays enabled.
    EXPECT_EQ(UpdateOf(m_frame, ID_SOLID_BOX).enabled, 1);
}

}  // namespace
