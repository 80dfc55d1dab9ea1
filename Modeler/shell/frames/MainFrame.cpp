/*
 * Runs the main window, which owns a 2D and a 3D toolbar set and lets them share one menu bar and
 * one status bar. OnCreate builds the bars, LoadBarState restores their stored state and
 * SetToolbarMode picks the set in force; OnClose stores that state again before the base class
 * closes the window. Messages from panels, keyboard, console and parts catalogue are passed on to
 * the current command or the active document. Command names, prompts and toolbar commands go
 * through ActiveManager, so they reach only a set of this frame.
 */
#include "shell/MainFrame.h"

#include "shell/CValueInputWnd.h"
#include "shell/ChildFrame.h"
#include "CommandIds.h"
#include "CommandRelay.h"
#include "framework/CommandManager.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerView.h"
#include "Dialog.h"
#include "shell/DlgQueryPanels.h"
#include "DocTemplate.h"
#include "Gdi.h"
#include "shell/FileKinds.h"
#include "FileDialog.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "LwRender/RenderOutput.h"
#include "plugins/PlugInManager.h"
#include "PopupMenu.h"
#include "Registry.h"
#include "ResourceIds.h"
#include "Screens.h"
#include "Shelfbook.h"
#include "shell/SplashWnd.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManager2D.h"
#include "shell/ToolbarManager3D.h"
#include "View.h"

#include <filesystem>
#include <map>
#include <utility>

// Set by the constructor and again whenever a main frame is activated. The destructor clears it
// only if it still points to the frame being destroyed.
CMainFrame* g_pMainFrame = nullptr;

IMPLEMENT_DYNCREATE(CMainFrame, CBCGMDIFrameWnd)

namespace {

// The timer whose ticks poll the 3D documents' autosave, and its period.
constexpr UINT_PTR kAutosaveTimer = 1;
// Ten seconds, as timers count in milliseconds.
constexpr UINT kAutosavePeriod = 10000;
// Another program asks the frame to open an IGES file.
constexpr UINT kIgesOpen = 0x1600;
// The event of a typed character.
constexpr UINT kCharacterEvent = 0x1801;
// Bars and panes the frame shows and hides.
constexpr UINT kWorkspaceBar = 120;
constexpr UINT kCatalogueBar = 121;
constexpr UINT kConsoleBar = 122;
constexpr UINT kStatusBar = 39101;
// Outside the ranges of OnToggleBar, because the panel is shown and hidden through its own pair of
// handlers.
constexpr UINT kViewpointController = 39103;
// The cursors shown while a query panel waits for a pick: the candidate query's and the confirmation's.
constexpr int kCandidateQueryCursor = 5;
constexpr int kConfirmationCursor = 6;
constexpr UINT kTabToolBar = 39104;
constexpr UINT kMenuBarId = 39150;
constexpr UINT kStatusBarId = 9;
constexpr UINT kTabToolBarId = 124;
// The toolbar display commands: hide, image only, text only, image and text.
constexpr UINT kHideToolbar = 105;
// The four display ids form one range in the message map, so they have to stay consecutive, with
// hide first and image and text last.
constexpr UINT kImageOnly = 106;
constexpr UINT kTextOnly = 107;
constexpr UINT kImageAndText = 108;
// The prompt of no command.
constexpr UINT kReadyPrompt = 20700;
// The IGES file another program asks the frame to open.
constexpr const char* kIgesKey = "HKEY_CURRENT_USER\\Software\\VANTREL\\Exchange\\IGES 3D";
// A longer path is refused as a whole, not cut.
constexpr std::size_t kIgesPathBytes = 512;

// False also when there is no plug-in manager, so after a true answer g_pPlugInManager can be used
// without another test.
bool Available(int plugIn)
{
    return g_pPlugInManager && g_pPlugInManager->IsAvailable(plugIn);
}

// Null when no document window is active, or when the active one has no active view.
CView* ActiveView(CMDIFrameWnd* frame)
{
    CMDIChildWnd* child = frame->MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

// Null when there is no child window or when the active one is of another class. The handlers use
// this as their test for a 3D window.
CChildFrame* ActiveChildFrame(CMDIFrameWnd* frame)
{
    return dynamic_cast<CChildFrame*>(frame->MDIGetActive());
}

}  // namespace

// Each id range sent to OnToggleBar appears again for OnUpdateToggleBar; a new range needs both
// entries, or its menu items get no check mark. 39160 to 39169 and 39170 to 39179 are the ranges
// the constructor gives to the 3D and the 2D set.
BEGIN_MESSAGE_MAP(CMainFrame, CBCGMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(kParamInput, OnParamInput)
    ON_MESSAGE(kFinishList, OnFinishList)
    ON_MESSAGE(kEnterKey, OnEnterKey)
    ON_MESSAGE(kCancelCommand, OnCancelCommand)
    ON_MESSAGE(kCommandName, OnCommandName)
    ON_MESSAGE(kPromptId, OnPromptId)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnFlyBy)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnFlyByEnd)
    ON_WM_ACTIVATE()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_WM_CHAR()
    ON_WM_SETCURSOR()
    ON_COMMAND_RANGE(kHideToolbar, kImageAndText, OnToolbarDisplay)
    ON_UPDATE_COMMAND_UI_RANGE(kHideToolbar, kImageAndText, OnUpdateToolbarDisplay)
    ON_MESSAGE(kIgesOpen, OnIgesOpen)
    ON_REGISTERED_MESSAGE(g_nConsoleExecMessage, OnConsoleExecute)
    ON_COMMAND(ID_OPTIONS_CUSTOMIZE_TOOLBARS, OnCustomize)
    ON_UPDATE_COMMAND_UI(ID_OPTIONS_CUSTOMIZE_TOOLBARS, OnUpdateCustomize)
    ON_COMMAND_RANGE(39200, 39232, OnToggleBar)
    ON_COMMAND_RANGE(39240, 39255, OnToggleBar)
    ON_COMMAND_RANGE(39260, 39271, OnToggleBar)
    ON_COMMAND_RANGE(39160, 39169, OnToggleBar)
    ON_COMMAND_RANGE(39170, 39179, OnToggleBar)
    ON_COMMAND_RANGE(120, 123, OnToggleBar)
    ON_COMMAND_RANGE(kStatusBar, kStatusBar, OnToggleBar)
    ON_COMMAND(kViewpointController, OnToggleViewpointPanel)
    ON_COMMAND_RANGE(kTabToolBar, kTabToolBar, OnToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(39200, 39232, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(39240, 39255, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(39260, 39271, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(39160, 39169, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(39170, 39179, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(120, 123, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(kStatusBar, kStatusBar, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(kViewpointController, OnUpdateToggleViewpointPanel)
    ON_UPDATE_COMMAND_UI_RANGE(kTabToolBar, kTabToolBar, OnUpdateToggleBar)
    ON_REGISTERED_MESSAGE(BCGM_TOOLBARMENU, OnToolbarMenu)
    ON_REGISTERED_MESSAGE(BCGM_CUSTOMIZEHELP, OnCustomizeHelp)
    ON_REGISTERED_MESSAGE(BCGM_RESETTOOLBAR, OnResetToolbar)
    ON_REGISTERED_MESSAGE(SHELFBOOK_APPENDITEM, OnShelfbookAppendItem)
    ON_REGISTERED_MESSAGE(SHELFBOOK_PUTPARTS, OnShelfbookPutParts)
    ON_REGISTERED_MESSAGE(SHELFBOOK_SELPARTS, OnShelfbookSelParts)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
    m_pToolbarManager3D = new CToolbarManager3D;
    m_pToolbarManager3D->InitContext("ToolBar\\3D\\", "ToolBar\\3D User", 39160, 39169);
    // The kind is what SetToolbarMode compares with its mode argument: 0 for the 3D set, 1 for the
    // 2D set.
    m_pToolbarManager3D->m_nKind = 0;
    m_pToolbarManager2D = new CToolbarManager2D;
    m_pToolbarManager2D->InitContext("ToolBar\\2D\\", "ToolBar\\2D User", 39170, 39179);
    m_pToolbarManager2D->m_nKind = 1;
    m_imagesPanes.Create(IDB_PANE_IMAGES, 16, 0, RGB(255, 0, 0));
    LoadCommandImages();
    m_userImages.Load(g_cSystemSettings.m_strUserIconsFile.c_str());
    // The library holds a pointer to this member from here on, which is why the destructor
    // withdraws it.
    CBCGToolBar::SetUserImages(&m_userImages);
    m_imagesLarge.Create(IDB_LARGE_IMAGES, 36, 0, RGB(255, 0, 0));
    m_imagesSmall.Create(IDB_SMALL_IMAGES, 16, 0, RGB(255, 0, 0));
    // A value of 0 makes PreTranslateMessage drop the accelerator table.
    m_bAccelerators = 1;
}

CMainFrame::~CMainFrame()
{
    delete m_pToolbarManager3D;
    delete m_pToolbarManager2D;
    // Withdrawn only if the library still points to this frame's list; a list registered by
    // another main window stays in place.
    if (CBCGToolBar::GetUserImages() == &m_userImages) CBCGToolBar::SetUserImages(nullptr);
    if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

// Walks the command table and fills two image lists. The frame's own list is built anew for each
// window, and its index goes back into the table; the library's index is stored in g_ImageHash
// under the command id. Two commands with the same bitmap get two entries in the first list but
// share one image in the library.
void CMainFrame::LoadCommandImages()
{
    m_imagesCommands.Create(16, 15, ILC_MASK | ILC_COLOR24, 0, 0);
    // The mask colour: pixels in the system's button face colour become transparent in both lists.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The toolbar library's images last as long as the process, across main windows: each bitmap goes into
    // them once.
    static std::map<UINT, int> s_libraryImageOfBitmap;
    for (int index = 0; index < CCommandManager::GetCommandCount(); ++index) {
        const tagCommandInfo row = CCommandManager::GetCommandInfoAt(index);
        CBitmap bitmap;
        // A command without a bitmap, or with one that does not load, is passed over and gets no
        // image index in either place.
        if (row.nBitmapID == 0 || !bitmap.LoadBitmap(UINT(row.nBitmapID))) continue;
        CCommandManager::SetCommandImageIndex(index, m_imagesCommands.Add(&bitmap, face));
        // The 0 is a placeholder, replaced at once when the bitmap is new. A second main window
        // finds the bitmap already here and only sets the hash again.
        const auto [added, isNew] = s_libraryImageOfBitmap.try_emplace(UINT(row.nBitmapID), 0);
        if (isNew) added->second = CBCGToolBar::AddImage(&bitmap, face);
        g_ImageHash.Set(UINT(row.nID), added->second, FALSE);
    }
    CBCGToolBar::ShowImagesInMenus();
}

// Size and corner are treated apart. A width or height that is not positive or exceeds the area
// becomes the area's, and a corner outside the area moves to its top left. In an area from 0,0 to
// 1920,1040, a stored 2000,100 to 2800,700 keeps its 800 by 600 and becomes 0,0 to 800,600. A
// corner inside the area is kept even if the window then reaches past the right or bottom edge.
RECT CMainFrame::PlaceInWorkArea(const RECT& stored, const RECT& workArea)
{
    RECT placed = stored;
    const LONG areaWidth = workArea.right - workArea.left;
    const LONG areaHeight = workArea.bottom - workArea.top;
    LONG width = stored.right - stored.left;
    LONG height = stored.bottom - stored.top;
    if (width <= 0 || width > areaWidth) width = areaWidth;
    if (height <= 0 || height > areaHeight) height = areaHeight;
    // The right and bottom edges do not belong to the area: with right at 1920, a left of 1919 is
    // inside and 1920 is outside.
    const bool outside = placed.left < workArea.left || placed.left >= workArea.right ||
                         placed.top < workArea.top || placed.top >= workArea.bottom;
    if (outside) {
        placed.left = workArea.left;
        placed.top = workArea.top;
    }
    placed.right = placed.left + width;
    placed.bottom = placed.top + height;
    return placed;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    const RECT& stored = g_cSystemSettings.m_rcWindow;
    // The centre chooses the screen, so a window lying across two screens opens on the one that
    // holds its middle. If no screen holds that point, the one nearest to 0,0 is taken; if that
    // fails too, the base class places the window.
    const POINT centre{(stored.left + stored.right) / 2, (stored.top + stored.bottom) / 2};
    RECT workArea;
    if (!GetWorkAreaFromPoint(centre, &workArea) && !AfxGetWorkAreaNearPoint(POINT{0, 0}, &workArea))
        return CBCGMDIFrameWnd::PreCreateWindow(cs);
    const RECT placed = PlaceInWorkArea(stored, workArea);
    cs.x = placed.left;
    cs.y = placed.top;
    cs.cx = placed.right - placed.left;
    cs.cy = placed.bottom - placed.top;
    if (OpensMaximized(stored, g_cSystemSettings.m_bWindowMaximize)) cs.style |= WS_MAXIMIZE;
    return CBCGMDIFrameWnd::PreCreateWindow(cs);
}

// A stored rectangle without positive width and height gives no usable size, so the window opens
// maximized whatever the stored flag says.
bool CMainFrame::OpensMaximized(const RECT& stored, int storedMaximized)
{
    return storedMaximized == 1 || stored.right <= stored.left || stored.bottom <= stored.top;
}

// Sets up the catalogue from the settings and from the registry values that OnClose writes under
// the same key names; renaming a key on one side only would lose the stored size.
void CMainFrame::CreateCatalogue(CShelfbook& catalogue)
{
    catalogue.SetRootPath(g_cSystemSettings.m_strPartsFolder);
    CRegistry registry;
    const auto size = [&](const char* width, const char* height) {
        int cx = 0, cy = 0;
        registry.ReadInt("Shelfbook", width, &cx);
        registry.ReadInt("Shelfbook", height, &cy);
        // Each dimension falls back on its own: a stored 320 by 1 gives 320 by 200.
        return CSize(cx > 1 ? cx : 200, cy > 1 ? cy : 200);
    };
    catalogue.m_sizeHorz = size("HorzX", "HorzY");
    catalogue.m_sizeVert = size("VertX", "VertY");
    catalogue.m_sizeFloat = size("FloatX", "FloatY");
    int treeWide = 0;
    registry.ReadInt("Shelfbook", "tWide", &treeWide);
    catalogue.SetTreeWide(treeWide >= 2 ? treeWide : 192);
    catalogue.AddExtension(".WJF", 0);
    catalogue.AddExtension(".WJP", 1);
    CModelerAppServices* app = GetModelerAppServices();
    // Without an application object the program counts as not embedded. When embedded, the
    // catalogue still gets its folder and profile but no pane.
    if (!app || !app->m_bEmbedded) {
        catalogue.Create(this, kCatalogueBar, AFX_IDW_DOCKBAR_BOTTOM);
        catalogue.ShowShelfbook(g_cSystemSettings.m_bPartsBrowser);
    }
    catalogue.ReadProfile();
    // Has to follow ReadProfile: the parts folder is added only when the profile brought no folder
    // of its own.
    if (!catalogue.IsHasFolder()) catalogue.AddFolder(g_cSystemSettings.m_strPartsFolder);
    catalogue.SelectLastItem();
}

// Builds the parts in the order in which they depend on each other: the shared bars before the
// sets are given them, the toolbars before their state is loaded, and the state before a mode is
// chosen. If the frame, the menu bar or a toolbar set fails, -1 makes the framework give up the
// window. A status bar or tab toolbar that cannot be made is passed over, and the start goes on.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // 1. The frame, with the start-up picture over it.
    if (CBCGMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CSplashWnd::ShowSplashScreen(this);

    // 2. The menu bar; both sets know it.
    if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, kMenuBarId)) return -1;
    m_wndMenuBar.SetBarStyle(m_wndMenuBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_pToolbarManager3D->SetMenuBar(&m_wndMenuBar);
    m_pToolbarManager2D->SetMenuBar(&m_wndMenuBar);

    // 3. The status bar, where both sets show command names and prompts.
    if (m_wndStatusBar.Create(this, IDD_STATUS_BAR,
                              WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                              kStatusBarId)) {
        m_wndStatusBar.ShowWindow(SW_SHOW);
        // Both sets learn of the status bar only if it was created. DestroyWindow takes it away
        // from them again.
        m_pToolbarManager3D->SetStatusBar(&m_wndStatusBar);
        m_pToolbarManager2D->SetStatusBar(&m_wndStatusBar);
    }

    // 4. Docking on every side; the menu bar keeps the frame's menu place at the top.
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);

    // 5. The parts catalogue: the parts folder as its root, its pane's sizes, the two part extensions, its
    // pane at the bottom (not when embedded), its recent parts. 6. The console bar, made by its library.
    if (g_pcShelfbook) CreateCatalogue(*g_pcShelfbook);
    if (Available(0)) g_pPlugInManager->GetConsole()->Create(this, kConsoleBar);

    // 7. Both toolbar sets and the tab toolbar.
    if (m_pToolbarManager3D->CreateToolBars(this, this) != 1 || m_pToolbarManager2D->CreateToolBars(this, this) != 1)
        return -1;
    if (m_wndTabToolBar.Create(this, kTabToolBarId, AFX_IDW_DOCKBAR_BOTTOM)) {
        m_wndTabToolBar.CreateToolBars(this);
        ShowControlBar(&m_wndTabToolBar.GetTabBar(), TRUE, FALSE);
    }

    // 8, 9. The saved state, then the 3D mode.
    LoadBarState();
    // Going through 2D first makes each set active once with its loaded state, and the second call
    // leaves the 3D set in force.
    SetToolbarMode(1);
    SetToolbarMode(0);

    // 10. The documents' autosave poll.
    SetTimer(kAutosaveTimer, kAutosavePeriod);

    // 11. The prompt of no command.
    if (CToolbarManagerEx* manager = ActiveManager()) manager->SetPromptId(kReadyPrompt);

    // 12. The viewpoint controller.
    m_wndViewpointPanel.Create(this);
    // The pad is created after the mode was set, so SetToolbarMode found no window for it until
    // now. The flag read here decides whether later switches to 3D show it.
    m_bViewpointPanelVisible = m_wndViewpointPanel.IsPadVisible();
    return 0;
}

// Reads back what OnClose wrote, under the same names. It needs the toolbars of both sets to exist
// already.
void CMainFrame::LoadBarState()
{
    LoadCustomizeProfile(g_cSystemSettings.m_strCustomizeFile.c_str());
    CBCGToolBar::LoadParameters("ToolBars\\");
    m_wndMenuBar.LoadState("ToolBar\\Menu Bars\\", -1);
    m_pToolbarManager3D->LoadState("ToolBar\\3D\\");
    m_pToolbarManager2D->LoadState("ToolBar\\2D\\");
    m_wndTabToolBar.LoadState("ToolBar\\TAB\\");
    // Follows the loading, so that bars brought back by a stored state are covered as well. A
    // missing plug-in 1 removes bar 39227 and has 39208 prepared again; a missing plug-in 11
    // removes 39229.
    if (!Available(1)) m_pToolbarManager3D->RemoveBar(39227);
    if (!Available(11)) m_pToolbarManager3D->RemoveBar(39229);
    if (!Available(1)) m_pToolbarManager3D->PrepareToolBar(39208);
    m_pToolbarManager3D->PrepareToolBar(39231);
}

// The active set is a global that another frame can take over, as the in-place frame does when it
// is activated. The answer is then null, and the callers leave their set-related work undone.
CToolbarManagerEx* CMainFrame::ActiveManager() const
{
    if (g_pActiveToolbarManager == m_pToolbarManager3D || g_pActiveToolbarManager == m_pToolbarManager2D)
        return g_pActiveToolbarManager;
    return nullptr;
}

// Mode 1 is 2D and every other value is 3D. The set in force is deactivated before the other is
// made active, and only if its kind differs; repeating the current mode skips that step but makes
// the set active again. The status bar counts differently: its mode is 2 for 2D and 1 for 3D.
void CMainFrame::SetToolbarMode(int mode)
{
    if (g_pActiveToolbarManager && g_pActiveToolbarManager->m_nKind != mode) g_pActiveToolbarManager->Deactivate();
    // The pad's own record of whether it is shown stays the user's choice.
    const bool pad = m_wndViewpointPanel.m_hWnd != nullptr;
    if (mode == 1) {
        m_pToolbarManager2D->MakeActive();
        ShowControlBar(&m_wndTabToolBar.GetTabBar(), FALSE, FALSE);
        if (pad) m_wndViewpointPanel.ShowWindow(SW_HIDE);
        m_wndStatusBar.SetMode(2);
    } else {
        m_pToolbarManager3D->MakeActive();
        // Shown without activation, so that the keyboard focus stays where it was, and only if the
        // user had the pad open.
        if (pad) m_wndViewpointPanel.ShowWindow(m_bViewpointPanelVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        m_wndStatusBar.SetMode(1);
    }
    m_wndStatusBar.Invalidate();
}

// Without a given dock bar, the alignment in the bar's own style picks the side. The library's
// dock bars have a docking call of their own; any other kind goes to the framework's.
void CMainFrame::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, const RECT* lpRect)
{
    if (!pBar) return;
    if (!pDockBar) pDockBar = GetDockBar(AfxDockBarIdOfAlignment(pBar->GetBarStyle()));
    if (auto* toolDockBar = dynamic_cast<CBCGToolDockBar*>(pDockBar))
        toolDockBar->DockControlBarEx(pBar, lpRect);
    else
        CFrameWnd::DockControlBar(pBar, pDockBar, lpRect);
}

BOOL CMainFrame::DestroyWindow()
{
    // The sets live until the destructor, longer than the windows. Without this, a command name or
    // prompt arriving during the teardown could reach a status bar that is already gone.
    m_pToolbarManager3D->SetStatusBar(nullptr);
    m_pToolbarManager2D->SetStatusBar(nullptr);
    return CBCGMDIFrameWnd::DestroyWindow();
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // Clears the handle before the base class can translate a key with it, and does so for each
    // message while the flag is 0. Setting the flag back to 1 does not restore the table by
    // itself.
    if (m_bAccelerators == 0) m_hAccelTable = nullptr;
    return CBCGMDIFrameWnd::PreTranslateMessage(pMsg);
}

// Refuses to close while a rendering is being made or a stone template is being edited, before
// anything is stored. After that the state of all bars is written while their windows still exist;
// the base class, which may destroy them, comes last.
void CMainFrame::OnClose()
{
    if (IsRenderOutputOpen()) {
        AfxMessageBox("カラーパース作成中はアプリケーションを終了することはできません。\n"
                      "作成が終了するのを待つか、カラーパース作成を中止してください。",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    if (CCommandManager::GetCurrentId() == ID_STONE_TEMPLATE_EDIT) {
        AfxMessageBox("テンプレート作成／編集中はアプリケーションを終了することはできません。\n",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    CCommandManager::CanStartAll();
    if (g_pcShelfbook) {
        CSize horz, vert, floating;
        g_pcShelfbook->GetBarSize(horz, vert, floating);
        CRegistry registry;
        // The same seven keys that CreateCatalogue reads. The tree width is cast to LONG because
        // all pairs of the list must have one type.
        for (const auto& [key, value] : {std::pair{"HorzX", horz.cx}, {"HorzY", horz.cy}, {"VertX", vert.cx},
                                         {"VertY", vert.cy}, {"FloatX", floating.cx}, {"FloatY", floating.cy},
                                         {"tWide", LONG(g_pcShelfbook->m_nTreeWide)}})
            registry.WriteInt("Shelfbook", key, int(value));
    }
    // Comes before SaveState, so that the active set has recorded which of its bars are shown when
    // its state is written.
    if (CToolbarManagerEx* manager = ActiveManager()) manager->StoreVisible();
    CBCGToolBar::SaveParameters("ToolBars\\");
    m_wndMenuBar.SaveState("ToolBar\\Menu Bars\\", -1);
    m_pToolbarManager3D->SaveState("ToolBar\\3D\\");
    m_pToolbarManager2D->SaveState("ToolBar\\2D\\");
    m_wndTabToolBar.SaveState("ToolBar\\TAB\\");
    m_KeyboardManager.SaveState("", this);
    SaveCustomizeProfile(g_cSystemSettings.m_strCustomizeFile.c_str());
    // With no user images nothing is written, so an icon file from an earlier run stays as it is.
    if (m_userImages.GetCount() > 0) m_userImages.Save(g_cSystemSettings.m_strUserIconsFile.c_str());
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    g_cSystemSettings.m_bWindowMaximize = IsZoomed() ? 1 : 0;
    // The normal position is the rectangle a maximized or minimized window returns to, so the next
    // start has a usable size. Whether the window was maximized is kept apart in the flag; a
    // minimized window stores 0 there.
    g_cSystemSettings.m_rcWindow = placement.rcNormalPosition;
    if (m_wndViewpointPanel.m_hWnd) m_wndViewpointPanel.SavePlacement();
    CBCGMDIFrameWnd::OnClose();
}

void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (nState != WA_INACTIVE) g_pMainFrame = this;
    CBCGMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_ACTIVE && nState != WA_CLICKACTIVE) return;
    CView* view = ActiveView(this);
    if (!view) return;
    // Asks the view as if a press of the left button had activated the frame, and gives it the
    // focus only on one of the two activating answers. A view that answers MA_NOACTIVATE leaves
    // the focus where it is.
    const LRESULT answer = view->SendMessage(WM_MOUSEACTIVATE, WPARAM(m_hWnd), MAKELPARAM(18, WM_LBUTTONDOWN));
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) view->SetFocus();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    // Only the autosave timer counts the documents' autosave time.
    CModelerAppServices* app = GetModelerAppServices();
    if (nIDEvent == kAutosaveTimer && app && app->m_pTemplate3D) {
        // The documents are gathered first, so that the walk through the template's list is
        // finished before an autosave runs code that might change that list.
        std::vector<CModelerDoc*> documents;
        for (POSITION position = app->m_pTemplate3D->GetFirstDocPosition(); position;)
            if (auto* document = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->GetNextDoc(position)))
                documents.push_back(document);
        for (CModelerDoc* document : documents) document->AutoSaveOnTimer();
    }
    CBCGMDIFrameWnd::OnTimer(nIDEvent);
}

// A running query panel takes over the cursor of the whole frame. The candidate query is tested
// first, so it wins if both panels run. TRUE ends the cursor handling here; without a running
// panel the default handling applies.
BOOL CMainFrame::OnSetCursor(CWnd*, UINT, UINT message)
{
    const std::pair<CQueryPanel*, int> queries[] = {{&g_dlgMainFrameKeys, kCandidateQueryCursor},
                                                    {&g_dlgMainFramePanel2, kConfirmationCursor}};
    for (const auto& [panel, cursor] : queries) {
        if (!panel->IsRunning() || !panel->m_hWnd) continue;
        // Only the kind of mouse message is passed on, with both parameters 0: the panel learns
        // what the mouse did, but not where.
        panel->PostMessage(message, 0, 0);
        if (auto* app = dynamic_cast<CModelerAppServices*>(AfxGetApp())) app->SetCursorKind(cursor);
        return TRUE;
    }
    return BOOL(Default());
}

void CMainFrame::OnToggleViewpointPanel()
{
    if (!m_wndViewpointPanel.m_hWnd) return;
    // Uses ShowPad, not ShowWindow, because this is the user's own choice and has to enter the
    // pad's record. The flag read back afterwards is what SetToolbarMode follows on the next
    // switch to 3D.
    m_wndViewpointPanel.ShowPad(!m_wndViewpointPanel.IsWindowVisible());
    m_bViewpointPanelVisible = m_wndViewpointPanel.IsPadVisible();
}

void CMainFrame::OnUpdateToggleViewpointPanel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndViewpointPanel.m_hWnd != nullptr);
    // Follows what is on the screen, so a pad hidden by the 2D mode appears unchecked although its
    // record still says shown.
    pCmdUI->SetCheck(m_wndViewpointPanel.m_hWnd && m_wndViewpointPanel.IsWindowVisible());
}

void CMainFrame::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A character typed in the view before the panel it opened came up belongs to that panel's
    // field, not to the command, which would open a second panel over the first.
    if (CWnd* focus = AfxGetModalKeyboardFocus()) {
        // Packed as WM_CHAR expects it, with the repeat count in the low word and the flags in the
        // high word.
        focus->SendMessage(WM_CHAR, nChar, MAKELPARAM(int(nRepCnt), int(nFlags)));
        return;
    }
    // In a 3D window the keyboard value window has the first say; what it refuses goes to the
    // current command.
    if (ActiveChildFrame(this)) {
        // An answer of 2 is the refusal. The event then carries the flags first, followed by the
        // character and the repeat count. Taken or refused, the character ends here and does not
        // reach the default handling.
        if (g_wndValueInput.OnKeyChar(nChar, nRepCnt, nFlags) == 2)
            CCommandManager::DispatchEvent(ActiveView(this), kCharacterEvent, nFlags, nChar, nRepCnt);
        return;
    }
    Default();
}

// This relay and the next three differ only in their message. The view is looked up when the
// message arrives, so the event belongs to the window that is active at that moment.
LRESULT CMainFrame::OnParamInput(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(ActiveView(this), kParamInput, wParam);
}

LRESULT CMainFrame::OnFinishList(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(ActiveView(this), kFinishList, wParam);
}

LRESULT CMainFrame::OnEnterKey(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(ActiveView(this), kEnterKey, wParam);
}

LRESULT CMainFrame::OnCancelCommand(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(ActiveView(this), kCancelCommand, wParam);
}

// The id goes to the set in force at this moment and is dropped when neither of the frame's sets
// is active; OnPromptId works the same way.
LRESULT CMainFrame::OnCommandName(WPARAM wParam, LPARAM)
{
    if (CToolbarManagerEx* manager = ActiveManager()) manager->SetCommandName(UINT(wParam));
    return 0;
}

LRESULT CMainFrame::OnPromptId(WPARAM wParam, LPARAM)
{
    if (CToolbarManagerEx* manager = ActiveManager()) manager->SetPromptId(UINT(wParam));
    return 0;
}

// A text at lParam (a library's command, its prompt from the library's own strings) is shown as it is.
LRESULT CMainFrame::OnFlyBy(WPARAM wParam, LPARAM lParam)
{
    CToolbarManagerEx* manager = ActiveManager();
    if (!manager) return 0;
    if (lParam) manager->ShowMessage(reinterpret_cast<const char*>(lParam));
    else manager->ShowFlyBy(UINT(wParam));
    return 0;
}

LRESULT CMainFrame::OnFlyByEnd(WPARAM, LPARAM)
{
    if (CToolbarManagerEx* manager = ActiveManager()) manager->EndFlyBy();
    return 0;
}

// A text typed in the console: wParam bytes at lParam, run with its history in the active 3D document.
LRESULT CMainFrame::OnConsoleExecute(WPARAM wParam, LPARAM lParam)
{
    if (!lParam) return 0;
    // The length comes from wParam, so the text needs no terminating zero.
    const CString text(reinterpret_cast<const char*>(lParam), std::size_t(wParam));
    if (CMDIChildWnd* child = MDIGetActive())
        if (auto* document = dynamic_cast<CModelerDoc*>(child->GetActiveDocument()))
            document->ExecuteCommand(text, TRUE, 0);
    return 0;
}

// The message itself carries no path: the sender has to write it to the registry key before
// sending. A path that is missing, empty, longer than 512 bytes or not that of a regular file ends
// the handler quietly with 0.
LRESULT CMainFrame::OnIgesOpen(WPARAM, LPARAM)
{
    if (IsIconic()) ShowWindow(SW_RESTORE);
    CString path;
    if (!AfxReadSystemRegistryString(kIgesKey, "", path) || path.empty() || path.size() > kIgesPathBytes) return 0;
    std::error_code error;
    // This overload reports a failure through error and returns false, where the other one would
    // throw.
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.c_str()), error)) return 0;
    CModelerAppServices* app = GetModelerAppServices();
    if (!app) return 0;
    // Set only around this one call, so that documents opened later in other ways do not run under
    // the flag.
    app->m_bSolidLink = 1;
    app->OpenDocumentFile(path.c_str());
    app->m_bSolidLink = 0;
    return 0;
}

void CMainFrame::OnCustomize()
{
    // Customizing runs as a command of its own, which is why OnUpdateCustomize can take its check
    // mark from the current command id.
    CCommandManager::Execute(ID_OPTIONS_CUSTOMIZE_TOOLBARS);
}

void CMainFrame::OnUpdateCustomize(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(CCommandManager::GetCurrentId() == ID_OPTIONS_CUSTOMIZE_TOOLBARS ? 1 : 0);
}

// Lists what can be shown or hidden, starting with the toolbars of the active set. The workspace,
// the catalogue, the viewpoint controller and the tab toolbar are offered only while a 3D window
// is active, and the console only with its plug-in. The id of an entry is the one its toggle
// handler receives, so a new entry needs a case in OnToggleBar or a handler of its own.
void CMainFrame::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP_BARS)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    UINT position = 0;
    const auto add = [&](UINT id, const char* caption, BOOL checked) {
        // Counting up from 0 keeps the entries in the order of the calls and puts them above the
        // items of the resource.
        popup->InsertMenu(position++, MF_BYPOSITION | MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), id, caption);
    };
    if (CToolbarManagerEx* manager = ActiveManager())
        for (CBCGToolBar* bar : manager->GetToolBars()) {
            CString caption;
            bar->GetWindowText(caption);
            add(UINT(bar->GetDlgCtrlID()), caption.c_str(), bar->IsVisible());
        }
    CChildFrame* child = ActiveChildFrame(this);
    if (child) {
        add(kWorkspaceBar, "ワークスペース", child->m_wndWorkspace.IsVisible());
        add(kCatalogueBar, "パーツブラウザ", g_pcShelfbook && g_pcShelfbook->IsShowShelfbook());
    }
    add(kStatusBar, "ステータスバー", m_wndStatusBar.IsVisible());
    if (child) {
        add(kViewpointController, "視点コントローラ",
            m_wndViewpointPanel.m_hWnd && m_wndViewpointPanel.IsWindowVisible());
        add(kTabToolBar, "タブツールバー", m_wndTabToolBar.GetTabBar().IsVisible());
    }
    if (Available(0)) add(kConsoleBar, "コンソール", g_pPlugInManager->GetConsole()->IsVisible());
    // The popup goes to the library, which destroys it when it closes.
    const HMENU taken = popup->m_hMenu;
    // Detaches the popup without destroying it; left attached, it would be destroyed together with
    // menu at the end of this method.
    menu.RemoveMenu(0, MF_BYPOSITION);
    (new CBCGPopupMenu)->Create(this, point.x, point.y, taken);
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    CBCGMDIFrameWnd::RecalcLayout(bNotify);
    if (!g_pcShelfbook) return;
    // The catalogue notes its dock bar after each layout, once the base class has put the bars in
    // their places.
    g_pcShelfbook->StoreDockBarID();
    if (!g_pcShelfbook->IsCatalogMode() && g_pcShelfbook->IsFloating()) {
        // The mode is set before the pane is shown, so a layout set off by the showing finds
        // catalogue mode on and does not come in here again.
        g_pcShelfbook->SetCatalogMode(TRUE);
        g_pcShelfbook->ShowShelfbook(TRUE);
    }
}

// The active set is asked first, so a toolbar id works only while its own set is in force. The id
// of a bar in the other set falls through to the switch, matches no case and does nothing.
void CMainFrame::OnToggleBar(UINT nID)
{
    if (CToolbarManagerEx* manager = ActiveManager())
        if (CBCGToolBar* bar = manager->GetToolBar(nID)) {
            ShowControlBar(bar, !bar->IsVisible(), FALSE);
            RecalcLayout();
            return;
        }
    switch (nID) {
    case kWorkspaceBar:
        if (CChildFrame* child = ActiveChildFrame(this)) {
            // The workspace belongs to the child frame, so that frame has to show it and lay
            // itself out again, not the main frame.
            child->ShowControlBar(&child->m_wndWorkspace, !child->m_wndWorkspace.IsVisible(), FALSE);
            child->RecalcLayout();
        }
        break;
    case kStatusBar:
        ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.IsVisible(), FALSE);
        RecalcLayout();
        break;
    case kTabToolBar:
        ShowControlBar(&m_wndTabToolBar.GetTabBar(), !m_wndTabToolBar.GetTabBar().IsVisible(), FALSE);
        break;
    case kCatalogueBar:
        // The choice stays the parts browser setting, so commands leave a shown pane alone and the next
        // start opens it as it was left.
        if (g_pcShelfbook) {
            const BOOL show = !g_pcShelfbook->IsShowShelfbook();
            g_cSystemSettings.SetPartsBrowserVisible(show);
            g_pcShelfbook->ShowShelfbook(show);
        }
        break;
    case kConsoleBar:
        if (Available(0)) {
            CQpCONSOLE* console = g_pPlugInManager->GetConsole();
            console->Show(!console->IsVisible());
        }
        break;
    default:
        break;
    }
}

// Looks for the bar in the same order as OnToggleBar, so that an item's check mark and its command
// refer to the same bar.
void CMainFrame::OnUpdateToggleBar(CCmdUI* pCmdUI)
{
    if (CToolbarManagerEx* manager = ActiveManager())
        if (CBCGToolBar* bar = manager->GetToolBar(pCmdUI->m_nID)) {
            pCmdUI->Enable(TRUE);
            pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
            return;
        }
    switch (pCmdUI->m_nID) {
    case kWorkspaceBar: {
        CChildFrame* child = ActiveChildFrame(this);
        pCmdUI->Enable(child != nullptr);
        pCmdUI->SetCheck(child && child->m_wndWorkspace.IsVisible() ? 1 : 0);
        break;
    }
    case kStatusBar:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_wndStatusBar.IsVisible() ? 1 : 0);
        break;
    case kTabToolBar:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_wndTabToolBar.GetTabBar().IsVisible() ? 1 : 0);
        break;
    case kCatalogueBar:
        // Greyed when there is no catalogue, or when it has no folder to show.
        pCmdUI->Enable(g_pcShelfbook && g_pcShelfbook->IsHasFolder());
        pCmdUI->SetCheck(g_pcShelfbook && g_pcShelfbook->IsShowShelfbook() ? 1 : 0);
        break;
    case kConsoleBar:
        pCmdUI->Enable(Available(0));
        // Availability is tested first, because the console is reached through the plug-in
        // manager, which may be null.
        pCmdUI->SetCheck(Available(0) && g_pPlugInManager->GetConsole()->IsVisible() ? 1 : 0);
        break;
    default:
        // An id that belongs to no bar here is passed on, so that another handler in the command
        // route can still set its state.
        pCmdUI->ContinueRouting();
        break;
    }
}

// The message carries no path; the catalogue is asked for the part to put. Without an application,
// an active 3D document or a catalogue the answer is 0, otherwise it is the document's.
// OnShelfbookSelParts takes the same way but ends in DropPartOnCommand.
LRESULT CMainFrame::OnShelfbookPutParts(WPARAM, LPARAM)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerDoc* document = app ? app->GetActiveModelerDoc() : nullptr;
    return document && g_pcShelfbook ? document->PutParts(g_pcShelfbook->GetPutPartsPath(), nullptr) : 0;
}

LRESULT CMainFrame::OnShelfbookSelParts(WPARAM, LPARAM)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerDoc* document = app ? app->GetActiveModelerDoc() : nullptr;
    return document && g_pcShelfbook ? document->DropPartOnCommand(g_pcShelfbook->GetPutPartsPath()) : 0;
}

LRESULT CMainFrame::OnShelfbookAppendItem(WPARAM, LPARAM)
{
    if (!g_pcShelfbook) return 0;
    CString variable, fixed;
    GetFileKindFilterText(5, variable);
    GetFileKindFilterText(6, fixed);
    // The first entry covers all four part extensions at once. The two texts from the file kinds
    // are joined without a separator, so each has to bring its own closing bar; the last bar ends
    // the list for the dialog.
    const CString filter =
        "すべての部品形式(*.wjp;*.q3p;*.wjf;*.q3f)|*.wjp;*.q3p;*.wjf;*.q3f|" + variable + fixed + "|";
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str());
    dialog.m_ofn.lpstrTitle = "部品の追加";
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(8);
    if (dialog.DoModal() == IDOK) g_pcShelfbook->AppendItem2(dialog.GetPathName());
    return 0;
}

// Notes which toolbar the menu is for and opens the menu; its commands 105 to 108 come back later
// through OnToolbarDisplay.
LRESULT CMainFrame::OnToolbarMenu(WPARAM wParam, LPARAM lParam)
{
    CWnd* toolBar = CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
    // The control id is kept, not a pointer, so the bar is looked up afresh when a command
    // arrives. An unknown window gives 0.
    m_nToolbarMenuBar = toolBar ? UINT(toolBar->GetDlgCtrlID()) : 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP_TOOLBAR) || !menu.GetSubMenu(0)) return 0;
    HMENU popup = menu.GetSubMenu(0)->m_hMenu;
    menu.RemoveMenu(0, MF_BYPOSITION);
    (new CBCGPopupMenu)->Create(this, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), popup);
    return 0;
}

// Null for the menu bar, whose display is not to be changed here, and for a bar that is not in the
// active set, for instance after a change of mode while the menu was open. OnUpdateToolbarDisplay
// then greys the four commands and OnToolbarDisplay ignores them.
CBCGToolBar* CMainFrame::ToolbarOfMenu() const
{
    CToolbarManagerEx* manager = ActiveManager();
    if (!manager || m_nToolbarMenuBar == kMenuBarId) return nullptr;
    return manager->GetToolBar(m_nToolbarMenuBar);
}

void CMainFrame::OnToolbarDisplay(UINT nID)
{
    CBCGToolBar* toolBar = ToolbarOfMenu();
    if (!toolBar) return;
    if (nID == kHideToolbar) {
        ShowControlBar(toolBar, FALSE, FALSE);
        return;
    }
    // With image only or text only, a button that lacks the wanted part is left as it was. A
    // button with text but no image therefore keeps its text under image only, and under image and
    // text it shows just the text.
    for (int index = 0; index < toolBar->GetCount(); ++index) {
        CBCGToolbarButton& button = *toolBar->GetButton(index);
        if (button.IsSeparator()) continue;
        const bool hasImage = button.GetImage() >= 0;
        // A button that has shown only its image may have no text yet. The text is fetched from
        // the command and stays in the button, so it is there for later changes; image only has no
        // need of it.
        if (nID != kImageOnly && button.m_strText.empty()) CBCGToolBar::GetCommandButtonText(button.m_nID, button.m_strText);
        const bool hasText = !button.m_strText.empty();
        switch (nID) {
        case kImageOnly:
            if (hasImage) {
                button.m_bText = FALSE;
                button.m_bImage = TRUE;
            }
            break;
        case kTextOnly:
            if (hasText) {
                button.m_bText = TRUE;
                button.m_bImage = FALSE;
            }
            break;
        default:
            button.m_bImage = hasImage;
            button.m_bText = hasText;
            break;
        }
    }
    // Texts change the widths of the buttons, so the bar is measured again before the frame
    // arranges its bars around it.
    toolBar->AdjustLayout();
    RecalcLayout();
}

void CMainFrame::OnUpdateToolbarDisplay(CCmdUI* pCmdUI)
{
    // Refers to the toolbar noted by the latest OnToolbarMenu, so the state shown is that of the
    // bar whose menu is open.
    pCmdUI->Enable(ToolbarOfMenu() != nullptr);
}

LRESULT CMainFrame::OnCustomizeHelp(WPARAM wParam, LPARAM)
{
    AfxMessageBox(FormatString("Help about page number %d", int(wParam)).c_str());
    return 0;
}

LRESULT CMainFrame::OnResetToolbar(WPARAM, LPARAM)
{
    return 0;
}
