// Toolbar managers: sets shown and hidden together, their state saved as readable keys and loaded
// back, and the values a profile may hold wrongly; the keyboard manager, the customisation profile,
// popup menus, the menu bar and the sizing bar.
#include "BCGMenuBar.h"
#include "BarhavenFixture.h"
#include "DocTemplate.h"
#include "IniFile.h"
#include "KeyboardManager.h"
#include "PopupMenu.h"
#include "SizingControlBar.h"
#include "ToolbarManager.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <fstream>

namespace barhaven_test {
namespace {

// Drives the toolbar, keyboard, customisation and menu code against a live frame and a profile on
// disk. A typical test builds a state, saves it, changes it so that a match cannot be left over,
// then loads it and compares. MakeSet gives the toolbar tests their common three bars, and PlaceOf
// turns a bar's position into a value that can be compared. ProfileValue reads the file itself,
// while test values are written through the application, the way LoadState expects them. Cases
// with wrong values start from a known good state and expect it to survive the load.
constexpr UINT kOpen = 1001, kSave = 1002, kPrint = 1003, kCut = 1004;

// Row and index start at -1, which no docked bar has, so a bar outside the rows differs from one
// in the first row at index 0.
struct Place {
    UINT dockBar = 0;
    int row = -1;
    int index = -1;
    bool operator==(const Place& other) const
    {
        return dockBar == other.dockBar && row == other.row && index == other.index;
    }
};

// AfxGetToolBarPlace fails for a bar that stands in no row, such as a floating one. The dock bar
// ID then comes from the bar itself, so a floating bar still compares as floating.
Place PlaceOf(CBCGToolBar* toolBar)
{
    Place place;
    if (!AfxGetToolBarPlace(toolBar, place.dockBar, place.row, place.index)) place.dockBar = toolBar->GetDockBarID();
    return place;
}

class ManagerTest : public BarhavenTest {
protected:
    // Three bars: two in the first top row, one on the left; the third hidden.
    void MakeSet()
    {
        // Assigning drops an earlier manager, so a test may call MakeSet again after opening a new
        // frame. The bar pointers below are replaced with it, as the old ones belong to the closed
        // frame.
        m_manager = std::make_unique<CToolbarManager>();
        m_manager->InitContext("Bars\\", "Bars User", 39160, 39169);
        // The 0 is a separator and counts as an entry: A has four, with Save at index 1 and Print
        // at index 3.
        m_a = MakeToolBar({39301, "A", TRUE, {kOpen, kSave, 0, kPrint}});
        m_b = MakeToolBar({39302, "B", TRUE, {kCut}});
        m_c = MakeToolBar({39303, "C", FALSE, {kPrint}});
        for (CBCGToolBar* bar : {m_a, m_b, m_c}) m_manager->AddToolbar(bar);
        m_frame->DockControlBar(m_a, AFX_IDW_DOCKBAR_TOP);
        m_frame->DockControlBar(m_b, AFX_IDW_DOCKBAR_TOP);
        m_frame->DockControlBar(m_c, AFX_IDW_DOCKBAR_LEFT);
        m_manager->Activate();
    }
    // Loads the file anew at each call instead of asking the application, so a comparison covers
    // what has really reached the disk.
    CString ProfileValue(const char* section, const char* key)
    {
        CIniFile profile;
        profile.Load(m_profile.c_str());
        CString value;
        profile.GetString(section, key, value);
        return value;
    }
    void SetProfileValue(const char* section, const char* key, const char* value)
    {
        m_app.WriteProfileString(section, key, value);
    }

    // The test owns the manager but only points at the bars and never deletes them.
    std::unique_ptr<CToolbarManager> m_manager;
    CBCGToolBar* m_a = nullptr;
    CBCGToolBar* m_b = nullptr;
    CBCGToolBar* m_c = nullptr;
};

// IsShowBar answers from the set's memory and not from the window. Activate applies that memory,
// and Deactivate hides the bars without losing it.
TEST_F(ManagerTest, ASetShowsItsRememberedBarsWhenActiveAndNoneWhenNot)
{
    MakeSet();
    EXPECT_TRUE(m_manager->IsShowBar(39301));
    EXPECT_FALSE(m_manager->IsShowBar(39303));
    EXPECT_FALSE(m_manager->IsShowBar(39399));   // not in the set
    EXPECT_TRUE(m_a->IsVisible());
    EXPECT_FALSE(m_c->IsVisible());

    m_frame->ShowControlBar(m_c, TRUE, FALSE);
    m_frame->ShowControlBar(m_a, FALSE, FALSE);
    m_manager->Deactivate();
    for (CBCGToolBar* bar : {m_a, m_b, m_c}) EXPECT_FALSE(bar->IsVisible());
    // C is hidden at this point like the others, yet still counts as shown, because the user's
    // last choice was taken over before the set went inactive.
    EXPECT_TRUE(m_manager->IsShowBar(39303));
    EXPECT_FALSE(m_manager->IsShowBar(39301));
    m_manager->Activate();
    EXPECT_FALSE(m_a->IsVisible());
    EXPECT_TRUE(m_b->IsVisible());
    EXPECT_TRUE(m_c->IsVisible());

    EXPECT_TRUE(m_manager->RemoveBar(39302));
    EXPECT_EQ(m_manager->GetToolBar(39302), nullptr);
    // RemoveBar destroys the window but leaves the object, which is why m_b can still be read
    // here.
    EXPECT_EQ(m_b->m_hWnd, nullptr);
    EXPECT_FALSE(m_manager->RemoveBar(39302));
}

// The frame is replaced between saving and loading, so only the profile can carry the layout
// across.
TEST_F(ManagerTest, AChangedLayoutSavedAndLoadedInANewFrameComesBackTheSame)
{
    MakeSet();
    // The user's changes: B to its own row below A, C floating and shown, A without a button and
    // with its texts.
    const CRect a = ScreenRect(m_a);
    // The target is A's rectangle moved down by half its height. With A from 100 to 130 it spans
    // 115 to 145, which is far enough to ask for the next row although it still overlaps A.
    const CRect below(a.left, a.top + a.Height() / 2, a.left + 30, a.bottom + a.Height() / 2);
    m_frame->DockControlBar(m_b, AFX_IDW_DOCKBAR_TOP, &below);
    m_frame->FloatControlBar(m_c, CPoint(150, 120));
    m_frame->ShowControlBar(m_c, TRUE, FALSE);
    m_a->RemoveButton(1);
    // Only Open gets its text, so its saved entry carries both letters, "1001:it", while Print
    // stays "1003:i" and the separator is a bare 0.
    m_a->GetButton(0)->m_bText = TRUE;
    m_a->AdjustLayout();
    // Takes the bars' present visibility into the set before saving. C was made hidden and shown
    // only since, and its Visible key is expected to be 1.
    m_manager->StoreVisible();
    ASSERT_TRUE(m_manager->SaveState("Bars\\"));
    const Place placeA = PlaceOf(m_a), placeB = PlaceOf(m_b);
    EXPECT_EQ(placeB.row, placeA.row + 1);

    // The keys a person can read.
    EXPECT_EQ(ProfileValue("Bars\\Toolbar-39301", "Buttons"), "1001:it,0,1003:i");
    // Dock bars are saved as decimal IDs: 59419 is AFX_IDW_DOCKBAR_TOP, and 59423, expected for C
    // below, is AFX_IDW_DOCKBAR_FLOAT.
    EXPECT_EQ(ProfileValue("Bars\\Toolbar-39302", "DockBar"), "59419");
    EXPECT_EQ(ProfileValue("Bars\\Toolbar-39302", "Row"), "1");
    EXPECT_EQ(ProfileValue("Bars\\Toolbar-39303", "DockBar"), "59423");
    EXPECT_EQ(ProfileValue("Bars\\Toolbar-39303", "Visible"), "1");

    CloseFrame();
    // MakeSet is about to make bars with the same three IDs, so the rows of the first frame's bars
    // go first.
    m_rows.clear();
    OpenFrame();
    MakeSet();
    // MakeSet has already activated the default layout with C hidden and A whole. Loading replaces
    // it, and the second Activate puts the loaded visibility on screen.
    ASSERT_TRUE(m_manager->LoadState("Bars\\"));
    m_manager->Activate();
    EXPECT_EQ(PlaceOf(m_b).row, PlaceOf(m_a).row + 1);
    EXPECT_EQ(PlaceOf(m_a).index, 0);
    EXPECT_TRUE(m_c->IsFloating());
    EXPECT_TRUE(m_c->IsVisible());
    ASSERT_EQ(m_a->GetCount(), 3);
    EXPECT_EQ(m_a->GetButton(1)->IsSeparator(), TRUE);
    EXPECT_TRUE(m_a->GetButton(0)->m_bText);
    EXPECT_FALSE(m_a->GetButton(2)->m_bText);
}

TEST_F(ManagerTest, ValuesAProfileHoldsWronglyAreDroppedAndThePresentOnesKept)
{
    MakeSet();
    struct Case {
        const char* key;
        const char* value;
    };
    // One wrong part rejects the whole value: "1001:i,banana,1003:i" must leave A its four
    // entries, not the two that can be read. For DockBar, "12" is a number that names no dock bar
    // and "top" is no number at all.
    const Case cases[] = {
        {"Buttons", "1001:i,banana,1003:i"},   // not a number
        {"Buttons", "1001:x"},                 // unknown parts
        {"Buttons", "1001:i,5555:i"},          // a command nobody knows
        {"Buttons", "1001:i,,1002:i"},         // an empty entry
        {"Buttons", "0:i"},                    // a separator with parts
        {"DockBar", "12"},
        {"DockBar", "top"},
        {"Row", "-1"},
        {"Visible", "2"},
    };
    for (const Case& c : cases) {
        // A null key deletes the whole section, so each case is judged without the values of the
        // one before.
        m_app.WriteProfileString("Bars\\Toolbar-39301", nullptr, nullptr);
        SetProfileValue("Bars\\Toolbar-39301", c.key, c.value);
        // A place needs all three keys. With a valid DockBar and Index beside it, the wrong Row is
        // the only reason left to refuse the place.
        if (std::string(c.key) == "Row") {
            SetProfileValue("Bars\\Toolbar-39301", "DockBar", "59419");
            SetProfileValue("Bars\\Toolbar-39301", "Index", "0");
        }
        const Place before = PlaceOf(m_a);
        // Wrong values do not make the load fail. It still returns TRUE, so the checks below have
        // to look at the bar itself.
        ASSERT_TRUE(m_manager->LoadState("Bars\\"));
        EXPECT_EQ(m_a->GetCount(), 4) << c.key << "=" << c.value;
        EXPECT_EQ(PlaceOf(m_a), before) << c.key << "=" << c.value;
        EXPECT_TRUE(m_manager->IsShowBar(39301)) << c.key << "=" << c.value;
    }
    // A section of a bar no set has changes nothing.
    SetProfileValue("Bars\\Toolbar-39399", "DockBar", "59420");
    EXPECT_TRUE(m_manager->LoadState("Bars\\"));
    EXPECT_EQ(m_manager->GetToolBars().size(), 3u);
}

TEST_F(BarhavenTest, KeyboardShortcutsAreSavedReadablyAndATableThatDoesNotParseIsKept)
{
    // VK_F1 + 1 is VK_F2, hence "Ctrl+Shift+F2" in the saved text.
    constexpr AfxAccelerator keys[] = {{FVIRTKEY | FCONTROL, 'N', 1001}, {FVIRTKEY | FCONTROL | FSHIFT, VK_F1 + 1, 1002},
                                       {FVIRTKEY, VK_DELETE, 1004}};
    m_frame->m_hAccelTable = CreateAcceleratorTable(keys, 3);
    CBCGKeyboardManager keyboard;
    ASSERT_TRUE(keyboard.SaveState("", m_frame));
    CIniFile profile;
    profile.Load(m_profile.c_str());
    CString saved;
    profile.GetString("Keyboard-760", "Keys", saved);
    EXPECT_EQ(saved, "Ctrl+N=1001;Ctrl+Shift+F2=1002;Delete=1004");

    struct Case {
        const char* value;
        int entries;   // after loading; 3 keeps the present table
    };
    // The table is taken whole or not at all: "Ctrl+N=1001;Banana=1002" keeps the three present
    // entries instead of loading one. A missing command, command 0 and a key beyond F24 are
    // refused in the same way.
    const Case cases[] = {{"Alt+Home=1003", 1}, {"Ctrl+N=1001;Banana=1002", 3}, {"Ctrl+N", 3}, {"Ctrl+N=0", 3},
                          {"F25=1001", 3}};
    for (const Case& c : cases) {
        // The table is made anew for each case, since a successful load leaves only one entry and
        // the count of 3 would no longer mean "kept".
        m_frame->m_hAccelTable = CreateAcceleratorTable(keys, 3);
        m_app.WriteProfileString("Keyboard-760", "Keys", c.value);
        ASSERT_TRUE(keyboard.LoadState("", m_frame));
        // With a null destination CopyAcceleratorTable copies nothing and returns the number of
        // entries.
        EXPECT_EQ(CopyAcceleratorTable(m_frame->m_hAccelTable, nullptr, 0), c.entries) << c.value;
    }
    AfxAccelerator loaded{};
    // The loop ended on a refused value, so the good one is loaded again to look at its single
    // entry.
    m_app.WriteProfileString("Keyboard-760", "Keys", "Alt+Home=1003");
    keyboard.LoadState("", m_frame);
    CopyAcceleratorTable(m_frame->m_hAccelTable, &loaded, 1);
    EXPECT_EQ(loaded.fVirt, FVIRTKEY | FALT);
    EXPECT_EQ(loaded.key, VK_HOME);
    EXPECT_EQ(loaded.cmd, 1003);
}

TEST_F(BarhavenTest, TheCustomisationProfileCarriesTheOptionsAndOneThatDoesNotParseIsIgnored)
{
    const std::string path = (m_folder / "user.uct").string();
    CBCGToolBar::s_bShowTooltips = FALSE;
    CBCGToolBar::s_bLargeIcons = TRUE;
    ASSERT_TRUE(SaveCustomizeProfile(path.c_str()));
    // Both options are turned to the opposite of what was saved, so the values checked after
    // loading can only come from the file.
    CBCGToolBar::s_bShowTooltips = TRUE;
    CBCGToolBar::s_bLargeIcons = FALSE;
    ASSERT_TRUE(LoadCustomizeProfile(path.c_str()));
    EXPECT_FALSE(CBCGToolBar::s_bShowTooltips);
    EXPECT_TRUE(CBCGToolBar::s_bLargeIcons);

    // Three ways to fail: binary data, a value that is not a number, and a file without the
    // Parameters section.
    const char* broken[] = {"\x89PNG\r\n\x1a\n", "[Parameters]\r\nShowTooltips=yes\r\n", "[Other]\r\nLargeIcons=1\r\n"};
    for (const char* text : broken) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded. Binary mode keeps the line ends as written.
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_FALSE(LoadCustomizeProfile(path.c_str())) << text;
        EXPECT_FALSE(CBCGToolBar::s_bShowTooltips);
        EXPECT_TRUE(CBCGToolBar::s_bLargeIcons);
    }
    EXPECT_FALSE(LoadCustomizeProfile((m_folder / "missing.uct").string().c_str()));
    // The options are static and outlive the test, so they are set back for the tests that follow.
    CBCGToolBar::s_bShowTooltips = TRUE;
    CBCGToolBar::s_bLargeIcons = FALSE;
}

class MenuOwner : public CWnd {
public:
    std::vector<UINT> commands;
    void OnCommand1001() { commands.push_back(1001); }
    void OnCommand1002() { commands.push_back(1002); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuOwner, CWnd)
    ON_COMMAND(1001, OnCommand1001)
    ON_COMMAND(1002, OnCommand1002)
END_MESSAGE_MAP()

TEST_F(BarhavenTest, APopupMenuIsTheActiveMenuUntilItClosesAndSendsTheChosenCommand)
{
    MenuOwner owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 10, 10)));
    CMenu menu;
    menu.CreateMenu();
    menu.AppendMenu(MF_STRING, 1001, "Open");
    menu.AppendMenu(MF_STRING, 1002, "Save");
    auto* popup = new CBCGPopupMenu;
    // Detach hands the menu handle over to the popup; otherwise the local CMenu would destroy it
    // on leaving the test. The popup object is not used again once it has been hidden.
    ASSERT_TRUE(popup->Create(&owner, 40, 40, menu.Detach()));
    ASSERT_EQ(CBCGPopupMenu::GetActiveMenu(), popup);
    EXPECT_EQ(CMenu::FromHandle(popup->GetMenu())->GetMenuItemCount(), 2);
    auto* qmenu = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr;
    ASSERT_NE(qmenu, nullptr);
    ASSERT_EQ(qmenu->actions().size(), 2);
    // Triggering an action from code does not close a QMenu, so it is hidden explicitly. The loop
    // then runs briefly to let the command and the closing arrive.
    qmenu->actions().at(1)->trigger();
    qmenu->hide();
    RunLoopFor(20);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{1002}));
    EXPECT_EQ(CBCGPopupMenu::GetActiveMenu(), nullptr);
}

class MenuFrame : public CBCGMDIFrameWnd {
public:
    CBCGMenuBar menuBar;
    // The base class goes first so that the frame is set up before the menu bar is created in it.
    // Returning -1 makes the window's creation fail, and LoadFrame with it.
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CBCGMDIFrameWnd::OnCreate(cs) == -1) return -1;
        return menuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, 39150) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuFrame, CBCGMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(BarhavenTest, TheMenuBarShowsTheFramesMenuAndKeepsWhetherItIsShown)
{
    CloseFrame();
    // The menu is a flat list: a popup entry opens a submenu and an end entry closes it. Open
    // therefore lies inside File, and the bar shows one action.
    const AfxMenuEntry entries[] = {{AfxMenuEntryKind::popup, 0, "File"},
                                    {AfxMenuEntryKind::item, 1001, "Open"},
                                    {AfxMenuEntryKind::end, 0, nullptr}};
    const AfxMenuResource resource{kFrameId, entries};
    // The menu must be registered before LoadFrame looks it up, and stays so until this object
    // leaves the scope.
    const AfxResourceRegistration registration("BarhavenTests", resource);

    auto* frame = new MenuFrame;
    ASSERT_TRUE(frame->LoadFrame(kFrameId));
    m_app.m_pMainWnd = frame;
    auto* window = qobject_cast<QMainWindow*>(AfxWidgetOf(frame->m_hWnd));
    ASSERT_EQ(window->menuWidget(), AfxWidgetOf(frame->menuBar.m_hWnd));
    const auto* bar = qobject_cast<QMenuBar*>(window->menuWidget());
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().at(0)->text(), "File");

    frame->menuBar.ShowWindow(SW_HIDE);
    ASSERT_TRUE(frame->menuBar.SaveState("Bars\\"));
    // The bar is shown again after saving, so its being hidden after the load can only come from
    // the profile.
    frame->menuBar.ShowWindow(SW_SHOW);
    ASSERT_TRUE(frame->menuBar.LoadState("Bars\\"));
    EXPECT_FALSE(frame->menuBar.IsVisible());
    m_app.WriteProfileString("Bars\\Toolbar-39150", "Visible", "maybe");
    // Unlike the toolbar manager's load, this one reports a wrong Visible value by returning
    // FALSE.
    EXPECT_FALSE(frame->menuBar.LoadState("Bars\\"));
}

TEST_F(BarhavenTest, ASizingBarTakesItsSizeWhereItDocksAndItsThicknessStaysWithinItsLargest)
{
    CSizingControlBar bar;
    ASSERT_TRUE(bar.Create("Sizes", m_frame, CSize(300, 90), TRUE, 125, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    bar.m_szVert = CSize(140, 300);
    // Only the height is limited here. The width of 0 sets no limit, as the bar is still expected
    // to be 140 wide when docked on the left.
    bar.m_szMax = CSize(0, 100);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    // RecalcClient follows each docking and comes before the frame's layout, so the bar has taken
    // the size for its new side when it is measured: 90 high from Create on the top, 140 wide from
    // m_szVert on the left.
    bar.RecalcClient();
    m_frame->RecalcLayout();
    EXPECT_EQ(bar.GetDockBarID(), AFX_IDW_DOCKBAR_TOP);
    // The bar's window, its caption included, takes the size.
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 90);
    EXPECT_LE(AfxWidgetOf(bar.m_hWnd)->maximumHeight(), 100);

    m_frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    bar.RecalcClient();
    m_frame->RecalcLayout();
    bar.GetWindowRect(&rect);
    EXPECT_EQ(bar.GetDockBarID(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(rect.Width(), 140);
    // The bar is a local object while the frame lives on, so its window is destroyed before the
    // object goes.
    bar.DestroyWindow();
}

}  // namespace
}  // namespace barhaven_test
