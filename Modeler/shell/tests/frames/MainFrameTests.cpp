// The main frame: its bars and toolbar sets, the modes, the messages commands send it, its context
// menus and the toolbar display commands, the saved bar state, and its timer.
#include "AppFixture.h"
#include "BCGMenuBar.h"
#include "framework/CommandManager.h"
#include "shell/ChildFrame.h"
#include "ImageHash.h"
#include "IniFile.h"
#include "shell/MainFrame.h"
#include "PopupMenu.h"
#include "LwRender/RenderOutput.h"
#include "shell/ToolbarManager2D.h"
#include "ToolBarDockContext.h"
#include "shell/ToolbarManager3D.h"

#include <map>

namespace {

// Counts steps of ten and does not read a clock: RunLoopFor(20) pumps twice.
void RunLoopFor(int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 10) AfxPumpMessage();
}

// The buttons of a toolbar: command ids in order, 0 for a separator.
std::vector<int> Buttons(CBCGToolBar* toolBar)
{
    // A null toolbar gives an empty list, so a missing bar shows up as a failed comparison and not
    // as a crash.
    std::vector<int> ids;
    for (int i = 0; toolBar && i < toolBar->GetCount(); ++i)
        ids.push_back(toolBar->GetButton(i)->IsSeparator() ? 0 : int(toolBar->GetButton(i)->m_nID));
    return ids;
}

// Row and index start at -1, which no docked bar has, so a place that was not filled in cannot
// pass for a real one.
struct Place {
    UINT dockBar = 0;
    int row = -1;
    int index = -1;
};
Place PlaceOf(CControlBar* bar)
{
    Place place;
    AfxGetToolBarPlace(bar, place.dockBar, place.row, place.index);
    return place;
}

class MainFrameTest : public AppFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use m_frame without
    // checking it again.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_frame = g_pMainFrame;
        ASSERT_NE(m_frame, nullptr);
    }
    // Goes through m_frame on each call. A test that starts the application a second time has to
    // renew m_frame before it calls this or Set2D.
    CToolbarManager3D& Set3D() { return *m_frame->GetToolbarManager3D(); }
    CToolbarManager2D& Set2D() { return *m_frame->GetToolbarManager2D(); }
    CString Title(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    // The items of the open popup menu: id, caption and whether it is checked.
    struct Item {
        UINT id;
        CString caption;
        bool checked;
    };
    // Reads the native menu behind the active popup. Without an open popup the list is empty; a
    // separator comes back with id 0.
    std::vector<Item> PopupItems()
    {
        std::vector<Item> items;
        CBCGPopupMenu* popup = CBCGPopupMenu::GetActiveMenu();
        CMenu* menu = popup ? CMenu::FromHandle(popup->GetMenu()) : nullptr;
        for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
            CString caption;
            menu->GetMenuString(UINT(i), caption, MF_BYPOSITION);
            items.push_back({menu->GetMenuItemID(i), caption, (menu->GetMenuState(UINT(i), MF_BYPOSITION) & MF_CHECKED) != 0});
        }
        return items;
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(MainFrameTest, TheSetsHoldTheirToolbarsWithTheirTitlesAndButtons)
{
    EXPECT_EQ(Set3D().GetToolBars().size(), 28u);   // rendering (1) and images (11) are the program's own
    EXPECT_EQ(Set3D().GetToolBarCount(), 28);
    // The twelfth of the 2D set is the drawing-mode bar.
    EXPECT_EQ(Set2D().GetToolBars().size(), 12u);
    EXPECT_EQ(Set2D().GetToolBarCount(), 12);
    EXPECT_EQ(Title(Set2D().GetToolBarAt(11)), "作図モード");
    CBCGToolBar* standard = Set3D().GetToolBar(39200);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(Title(standard), "標準");
    EXPECT_EQ(Buttons(standard), (std::vector<int>{57600, 30001, 57601, 30011, 57602, 57603, 57604, 0, 30040, 0, 57607, 0,
                                                   57643, 57644, 31000, 0, 57666}));
    struct Case {
        UINT id;
        const char* title;
    };
    for (const Case& c : {Case{39231, "オプション"}, Case{39213, "補助線"}, Case{39226, "サーチ設定"}})
        EXPECT_EQ(Title(Set3D().GetToolBar(c.id)), c.title) << c.id;
    EXPECT_EQ(Title(Set2D().GetToolBar(39244)), "作図");
    // Each command has its image.
    for (int i = 0; i < standard->GetCount(); ++i)
        if (!standard->GetButton(i)->IsSeparator()) EXPECT_GE(standard->GetButton(i)->GetImage(), 0) << i;
}

TEST_F(MainFrameTest, TheProgramsOwnFeaturesKeepTheirBarsAndButtons)
{
    // The estimate tools (15) keep 39231 whole; rendering (1) keeps 35070 on 39208 and the bar 39227.
    EXPECT_EQ(Buttons(Set3D().GetToolBar(39231)), (std::vector<int>{37300, 37301, 0, 37308, 37310, 37317, 0, 37312, 37307,
                                                                    0, 37311, 0, 37302, 37326, 0, 37304, 37306}));
    const std::vector<int> view = Buttons(Set3D().GetToolBar(39208));
    // Counted and not just searched for, so a second copy of the button fails as well as a missing
    // one.
    EXPECT_EQ(std::count(view.begin(), view.end(), 35070), 1);
    EXPECT_NE(Set3D().GetToolBar(39227), nullptr);
    EXPECT_EQ(Set3D().PrepareToolBar(39299), 0);
}

TEST_F(MainFrameTest, TheSearchBarIsRebuiltForTheKindOfTheStartingCommand)
{
    struct Case {
        int flag;
        std::vector<int> buttons;
    };
    // Flags 1 and 2 give the same buttons and 0 gives the shorter list. With 0 in the middle each
    // rebuild has to change the bar's contents, so buttons left over from the previous kind would
    // be noticed.
    const Case cases[] = {
        {1, {36000, 0, 39525, 39520, 0, 39524, 39512, 0, 39523, 39513, 0, 39522, 39521, 39505}},
        {0, {36000, 0, 39500, 39502, 39503, 39510, 39511, 39504, 39505}},
        {2, {36000, 0, 39525, 39520, 0, 39524, 39512, 0, 39523, 39513, 0, 39522, 39521, 39505}},
    };
    // Fetched once and used after all the rebuilds: the bar is refilled in place and its pointer
    // must stay valid.
    CBCGToolBar* search = Set3D().GetToolBar(39226);
    ASSERT_NE(search, nullptr);
    for (const Case& c : cases) {
        Set3D().RebuildSearchBar(c.flag);
        EXPECT_EQ(Buttons(search), c.buttons) << c.flag;
    }
    // A button's text is its string's part after the first line break, up to the next.
    Set3D().RebuildSearchBar(1);
    // Index 2 is the button 39525, after 36000 at 0 and the separator at 1.
    EXPECT_EQ(search->GetButton(2)->m_strText, "サーチ対象6");
    EXPECT_EQ(search->GetButton(2)->GetImage(), g_ImageHash.GetImageOfCommand(39525));
}

TEST_F(MainFrameTest, TheDefaultLayoutPutsTheBarsInTheirRows)
{
    const Place standard = PlaceOf(Set3D().GetToolBar(39200));
    const Place editMode = PlaceOf(Set3D().GetToolBar(39207));
    const Place rounds = PlaceOf(Set3D().GetToolBar(39219));
    EXPECT_EQ(standard.dockBar, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(editMode.dockBar, AFX_IDW_DOCKBAR_TOP);
    // Rows and indexes are compared with those of the standard bar, not with fixed numbers, so the
    // test holds the arrangement of the bars and not where the first row begins.
    EXPECT_EQ(editMode.row, standard.row);
    EXPECT_EQ(editMode.index, standard.index + 1);
    EXPECT_EQ(rounds.row, standard.row + 1);
    EXPECT_EQ(PlaceOf(Set3D().GetToolBar(39213)).dockBar, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(PlaceOf(Set3D().GetToolBar(39211)).dockBar, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(PlaceOf(Set3D().GetToolBar(39222)).dockBar, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(PlaceOf(Set3D().GetToolBar(39214)).row, PlaceOf(Set3D().GetToolBar(39222)).row);
    // Bars not shown float, hidden.
    CBCGToolBar* files = Set3D().GetToolBar(39201);
    EXPECT_TRUE(files->IsFloating());
    EXPECT_FALSE(files->IsVisible());
    EXPECT_TRUE(Set3D().GetToolBar(39200)->IsVisible());
}

TEST_F(MainFrameTest, AToolbarDroppedOnADockBarDocksThereAndDroppedElsewhereFloats)
{
    CBCGToolBar* viewpoint = Set3D().GetToolBar(39209);
    // EndDrag is called through the base class below, so this makes sure that the program's own
    // dock context is the one that answers.
    ASSERT_NE(dynamic_cast<CToolBarDockContext*>(viewpoint->m_pDockContext), nullptr);
    CDockContext& context = *viewpoint->m_pDockContext;
    CRect frame;
    m_frame->GetWindowRect(&frame);
    // A rectangle 190 wide and 30 high near the frame's lower edge, derived from the frame's
    // window rectangle and so in screen coordinates.
    const RECT bottom{frame.left + 10, frame.bottom - 40, frame.left + 200, frame.bottom - 10};
    // Ends a drag that was never begun with the mouse: the dock bar and the rectangle are passed
    // in directly. The loop then runs briefly so that posted work is done before the place is
    // read.
    context.EndDrag(AFX_IDW_DOCKBAR_BOTTOM, bottom);
    RunLoopFor(20);
    EXPECT_EQ(PlaceOf(viewpoint).dockBar, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(context.m_uMRUDockID, UINT(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(context.m_rectMRUDockPos, CRect(bottom));

    const RECT outside{frame.left + 60, frame.top + 80, frame.left + 160, frame.top + 110};
    // Dock bar 0 stands for a drop outside all dock bars, which leaves the toolbar floating.
    context.EndDrag(0, outside);
    RunLoopFor(20);
    EXPECT_TRUE(viewpoint->IsFloating());
    EXPECT_EQ(context.m_uMRUDockID, UINT(AFX_IDW_DOCKBAR_BOTTOM));   // the last dock place stays
}

TEST_F(MainFrameTest, TwoDModeShowsTheOtherSetAndHidesTheTabToolbarWhichThreeDModeDoesNotShowAgain)
{
    EXPECT_EQ(g_pActiveToolbarManager, &Set3D());
    // The frame starts by going through the 2D mode, which leaves the tab toolbar hidden.
    EXPECT_FALSE(m_frame->m_wndTabToolBar.GetTabBar().IsVisible());
    // Shows the tab toolbar first. It is hidden after the start, so without this step the check
    // after the switch to 2D would prove nothing.
    m_frame->SendMessage(WM_COMMAND, 39104);
    EXPECT_TRUE(m_frame->m_wndTabToolBar.GetTabBar().IsVisible());
    m_frame->SetToolbarMode(1);
    EXPECT_EQ(g_pActiveToolbarManager, &Set2D());
    // The status bar numbers its modes differently from SetToolbarMode: toolbar mode 1 goes with
    // status mode 2, and toolbar mode 0 with status mode 1.
    EXPECT_EQ(m_frame->m_wndStatusBar.GetMode(), 2);
    EXPECT_FALSE(Set3D().GetToolBar(39200)->IsVisible());
    EXPECT_TRUE(Set2D().GetToolBar(39240)->IsVisible());
    EXPECT_FALSE(m_frame->m_wndTabToolBar.GetTabBar().IsVisible());
    // Going back restores the 3D bars but not the tab toolbar, although it was visible before the
    // switch.
    m_frame->SetToolbarMode(0);
    EXPECT_EQ(g_pActiveToolbarManager, &Set3D());
    EXPECT_EQ(m_frame->m_wndStatusBar.GetMode(), 1);
    EXPECT_TRUE(Set3D().GetToolBar(39200)->IsVisible());
    EXPECT_FALSE(Set2D().GetToolBar(39240)->IsVisible());
    EXPECT_FALSE(m_frame->m_wndTabToolBar.GetTabBar().IsVisible());
}

TEST_F(MainFrameTest, TwoDModeHidesTheViewpointControllerAndThreeDModeShowsItWhenItIsToBeShown)
{
    CDlgMainFramePanel& pad = m_frame->m_wndViewpointPanel;
    ASSERT_NE(pad.m_hWnd, nullptr);
    // Three states are kept apart here: the window's visibility, the frame's flag and the pad's
    // own record. The record is read before the switches so that a change made by them would show.
    const BOOL padsOwnRecord = pad.IsPadVisible();
    // The round with 1 leaves the pad visible, so in the round with 0 the 2D switch really has to
    // hide it and the 3D switch has to leave it hidden.
    for (const int shown : {1, 0}) {
        // Set directly and not through the toggle command, so nothing but the mode switches can
        // touch the pad's own record.
        m_frame->m_bViewpointPanelVisible = shown;
        m_frame->SetToolbarMode(1);
        EXPECT_FALSE(pad.IsWindowVisible()) << shown;
        m_frame->SetToolbarMode(0);
        EXPECT_EQ(bool(pad.IsWindowVisible()), shown == 1);
        EXPECT_EQ(pad.IsPadVisible(), padsOwnRecord);   // the user's choice stays the pad's
    }
}

TEST_F(MainFrameTest, CommandNamesAndPromptsReachTheStatusBar)
{
    const AfxStringTableRegistration strings("MainFrameTests", {{21000, "点を指示\nしてください"}});
    const CDlgStatusBar& status = m_frame->m_wndStatusBar;
    EXPECT_EQ(status.GetPaneText(CDlgStatusBar::kPrompt), "コマンドを選択してください。");
    // The name: the command's string from its first line break up to the next.
    m_frame->SendMessage(0x1410, 31010);
    EXPECT_EQ(status.GetPaneText(CDlgStatusBar::kName), "移動");
    m_frame->SendMessage(0x1411, 21000);
    // Unlike the name, the prompt is shown whole, with its line break.
    EXPECT_EQ(status.GetPaneText(CDlgStatusBar::kPrompt), "点を指示\nしてください");
    // The message also leaves the id with the manager of the active set, not just the text in the
    // status bar.
    EXPECT_EQ(Set3D().GetPromptId(), 21000u);
    // Command id 0 clears the name pane.
    m_frame->SendMessage(0x1410, 0);
    EXPECT_EQ(status.GetPaneText(CDlgStatusBar::kName), "");
}

TEST_F(MainFrameTest, TheContextMenuListsTheActiveSetsBarsAndThePanesCheckedByVisibility)
{
    m_frame->SendMessage(WM_CONTEXTMENU, WPARAM(m_frame->m_hWnd), MAKELPARAM(100, 100));
    std::vector<Item> items = PopupItems();
    ASSERT_FALSE(items.empty());
    std::map<UINT, Item> byId;
    // Indexed by id for the checks below. Separators all have id 0 and share one entry, which does
    // not matter as none of the checks asks for it.
    for (const Item& item : items) byId[item.id] = item;
    EXPECT_EQ(items.front().id, 39200u);
    EXPECT_TRUE(byId[39200].checked);
    EXPECT_EQ(byId[39200].caption, "標準");
    EXPECT_FALSE(byId[39201].checked);
    // Absence is tested with count, because operator[] would insert an empty item for a missing
    // id.
    EXPECT_EQ(byId.count(39240), 0u);   // the 2D set is not active
    EXPECT_EQ(byId[120].caption, "ワークスペース");
    EXPECT_TRUE(byId[120].checked);
    EXPECT_EQ(byId[39101].caption, "ステータスバー");
    EXPECT_TRUE(byId[39101].checked);
    EXPECT_EQ(byId[39104].caption, "タブツールバー");
    EXPECT_EQ(byId.count(122), 0u);   // no console plug-in
    // Closed and pumped before the next menu is opened, so that GetActiveMenu cannot return this
    // one again.
    CBCGPopupMenu::GetActiveMenu()->CloseMenu();
    RunLoopFor(10);

    // Toggled from the menu, the status bar hides and the menu says so.
    m_frame->SendMessage(WM_COMMAND, 39101);
    EXPECT_FALSE(m_frame->m_wndStatusBar.IsVisible());
    // The menu is opened anew, since the check marks are read from the menu that is open at that
    // moment.
    m_frame->SendMessage(WM_CONTEXTMENU, WPARAM(m_frame->m_hWnd), MAKELPARAM(100, 100));
    for (const Item& item : PopupItems())
        if (item.id == 39101) EXPECT_FALSE(item.checked);
    CBCGPopupMenu::GetActiveMenu()->CloseMenu();
    RunLoopFor(10);
}

TEST_F(MainFrameTest, TheToolbarMenuSwitchesTheRememberedToolbarsButtons)
{
    CBCGToolBar* standard = Set3D().GetToolBar(39200);
    m_frame->SendMessage(BCGM_TOOLBARMENU, WPARAM(standard->m_hWnd), MAKELPARAM(50, 50));
    // The commands sent below carry no toolbar, so the frame has to remember which bar the menu
    // was opened for, even after the menu has closed.
    EXPECT_EQ(m_frame->GetToolbarMenuBarId(), 39200u);
    ASSERT_NE(CBCGPopupMenu::GetActiveMenu(), nullptr);
    CBCGPopupMenu::GetActiveMenu()->CloseMenu();
    RunLoopFor(10);

    // A button whose command has no name beside 57600, which has an image and a text.
    standard->InsertButton(CBCGToolbarButton(40999, standard->GetButton(0)->GetImage(), nullptr), 1);
    struct Case {
        UINT command;
        BOOL image;
        BOOL text;
    };
    // 107 leaves the text alone, 106 the image alone and 108 both. In this order both flags change
    // between the first two commands, so a command that did nothing would be caught.
    for (const Case& c : {Case{107, FALSE, TRUE}, Case{106, TRUE, FALSE}, Case{108, TRUE, TRUE}}) {
        m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(standard->GetButton(0)->m_bImage, c.image) << c.command;
        EXPECT_EQ(standard->GetButton(0)->m_bText, c.text) << c.command;
    }
    CBCGToolbarButton* imageOnly = standard->GetButton(1);
    EXPECT_TRUE(imageOnly->m_bImage);
    EXPECT_FALSE(imageOnly->m_bText);   // 108 without a text: the text stays off
    // 105 hides the remembered bar as a whole, where the three commands above change its buttons.
    m_frame->SendMessage(WM_COMMAND, 105);
    EXPECT_FALSE(standard->IsVisible());
}

TEST_F(MainFrameTest, AChangedLayoutSavedAtCloseComesBackAtTheNextStart)
{
    CBCGToolBar* standard = Set3D().GetToolBar(39200);
    CBCGToolBar* editMode = Set3D().GetToolBar(39207);
    // In the default layout the two bars share a row, so putting one below the other gives a
    // layout that a start from the defaults could not produce.
    Set3D().DockBelow(editMode, standard);
    // A second change of another kind: this one is about visibility and not about place.
    m_frame->ShowControlBar(Set3D().GetToolBar(39203), TRUE, FALSE);
    const Place before = PlaceOf(editMode);
    EXPECT_EQ(before.row, PlaceOf(standard).row + 1);
    // The close has to come before Finish and before the file is read, as the layout is saved on
    // the way out.
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(Finish(), 0);
    const std::string configuration = g_cSystemSettings.m_szConfigurationFile;
    CIniFile profile;
    profile.Load(configuration.c_str());
    CString visible;
    // Each bar has a section of its own, named after its set and its id, and the visibility is
    // stored as text.
    ASSERT_TRUE(profile.GetString("ToolBar\\3D\\Toolbar-39203", "Visible", visible));
    EXPECT_EQ(visible, "1");

    // The new application object is built before the assignment destroys the old one, so for a
    // moment both exist.
    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    // The old pointer belongs to the frame that was closed. Set3D goes through m_frame, so it must
    // be renewed before the bars are fetched.
    m_frame = g_pMainFrame;
    CBCGToolBar* standardAgain = Set3D().GetToolBar(39200);
    CBCGToolBar* editModeAgain = Set3D().GetToolBar(39207);
    EXPECT_EQ(PlaceOf(editModeAgain).row, PlaceOf(standardAgain).row + 1);
    // Index 0 shows that the bar stands first in the lower row, as it did when it was docked
    // there.
    EXPECT_EQ(PlaceOf(editModeAgain).index, 0);
    EXPECT_TRUE(Set3D().GetToolBar(39203)->IsVisible());
}

TEST_F(MainFrameTest, AStartAfterAnotherInTheSameProcessKeepsTheToolbarLibrarysImages)
{
    // The commands' images, looked up by their command ids, stay where the first start put them.
    std::map<UINT, int> images;
    for (int index = 0; index < CCommandManager::GetCommandCount(); ++index) {
        const tagCommandInfo row = CCommandManager::GetCommandInfoAt(index);
        // Commands without a bitmap are left out, as they have no image of their own to compare.
        if (row.nBitmapID != 0) images[UINT(row.nID)] = g_ImageHash.GetImageOfCommand(UINT(row.nID));
    }
    ASSERT_FALSE(images.empty());
    // Taken before the close. If the second start added the images again, the count would grow and
    // the comparison below would fail.
    const int count = CBCGToolBar::GetImagesCount();
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(Finish(), 0);

    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    EXPECT_EQ(CBCGToolBar::GetImagesCount(), count);
    // An equal count alone could hide images that changed places, so each command's index is
    // compared too.
    for (const auto& [command, image] : images) EXPECT_EQ(g_ImageHash.GetImageOfCommand(command), image) << command;
}

TEST_F(MainFrameTest, ClosingIsRefusedWhileAColourPerspectiveIsBeingMade)
{
    // An open render output is what makes the frame refuse to close. The assertion makes sure it
    // did open, as otherwise the close below would go through.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, m_frame->GetSafeHwnd(), 4, 3, nullptr, FALSE, nullptr), 1);
    // Drops messages from the start, so the count of one below covers the close alone.
    m_messages.Clear();
    m_frame->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text, "カラーパース作成中はアプリケーションを終了することはできません。\n"
                                             "作成が終了するのを待つか、カラーパース作成を中止してください。");
    EXPECT_NE(g_pMainFrame, nullptr) << "the frame stays open";
    EXPECT_NE(m_frame->m_hWnd, nullptr);
    // Closed here because the output would otherwise still be open when the fixture shuts the
    // application down, and a close would be refused again.
    CloseRenderOutput();
}

TEST_F(MainFrameTest, TheMainFramesTimerOneTicksEveryTenSeconds)
{
    // Reads the interval from the timer's registration, in milliseconds, so the test does not have
    // to wait for a tick.
    EXPECT_EQ(AfxGetTimerElapse(m_frame->m_hWnd, 1), 10000u);
}

}  // namespace
