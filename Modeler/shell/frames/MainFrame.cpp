#include "MainFrame.h"

#include "CommandManager.h"
#include "DlgQueryPanels.h"
#include "DocTemplate.h"
#include "Helper.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "Screens.h"
#include "SplashWnd.h"
#include "SystemSettings.h"
#include "View.h"

#include <utility>

CMainFrame* g_pMainFrame = nullptr;

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

namespace {

// The stone template editor, which must end before the program may.
constexpr UINT kTemplateEditorCommand = 37327;
// Shows or hides the viewpoint controller.
constexpr UINT kToggleViewpointPanel = 39103;
// The cursors shown while a query panel waits for a pick: the candidate query's and the confirmation's.
constexpr int kCandidateQueryCursor = 5;
constexpr int kConfirmationCursor = 6;
// The timer whose ticks poll the 3D documents' autosave, and its period.
constexpr UINT_PTR kAutosaveTimer = 1;
constexpr UINT kAutosavePeriod = 10000;

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_COMMAND(kToggleViewpointPanel, OnToggleViewpointPanel)
    ON_UPDATE_COMMAND_UI(kToggleViewpointPanel, OnUpdateToggleViewpointPanel)
END_MESSAGE_MAP()


CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

RECT CMainFrame::PlaceInWorkArea(const RECT& stored, const RECT& workArea)
{
    RECT placed = stored;
    const LONG areaWidth = workArea.right - workArea.left;
    const LONG areaHeight = workArea.bottom - workArea.top;
    LONG width = stored.right - stored.left;
    LONG height = stored.bottom - stored.top;
    if (width <= 0 || width > areaWidth) width = areaWidth;
    if (height <= 0 || height > areaHeight) height = areaHeight;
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
    const POINT centre{(stored.left + stored.right) / 2, (stored.top + stored.bottom) / 2};
    RECT workArea;
    if (!GetWorkAreaFromPoint(centre, &workArea) && !AfxGetWorkAreaNearPoint(POINT{0, 0}, &workArea))
        return CMDIFrameWnd::PreCreateWindow(cs);
    const RECT placed = PlaceInWorkArea(stored, workArea);
    cs.x = placed.left;
    cs.y = placed.top;
    cs.cx = placed.right - placed.left;
    cs.cy = placed.bottom - placed.top;
    if (g_cSystemSettings.m_bWindowMaximize == 1) cs.style |= WS_MAXIMIZE;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CSplashWnd::ShowSplashScreen(this);
    m_wndViewpointPanel.Create(this);
    m_bViewpointPanelVisible = m_wndViewpointPanel.IsPadVisible();
    SetTimer(kAutosaveTimer, kAutosavePeriod);
    return 0;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    // Only the autosave timer counts the documents' autosave time.
    CModelerApp* app = GetModelerApp();
    if (nIDEvent == kAutosaveTimer && app && app->m_pTemplate3D) {
        std::vector<CModelerDoc*> documents;
        for (POSITION position = app->m_pTemplate3D->GetFirstDocPosition(); position;)
            if (auto* document = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->GetNextDoc(position)))
                documents.push_back(document);
        for (CModelerDoc* document : documents) document->AutoSaveOnTimer();
    }
    CMDIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnClose()
{
    if (CCommandManager::GetCurrentId() == kTemplateEditorCommand) {
        AfxMessageBox("テンプレート作成／編集中はアプリケーションを終了することはできません。\n",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    CCommandManager::CanStartAll();
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    g_cSystemSettings.m_bWindowMaximize = IsZoomed() ? 1 : 0;
    g_cSystemSettings.m_rcWindow = placement.rcNormalPosition;
    if (m_wndViewpointPanel.m_hWnd) m_wndViewpointPanel.SavePlacement();
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (nState != WA_INACTIVE) g_pMainFrame = this;
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_ACTIVE && nState != WA_CLICKACTIVE) return;
    if (CFrameWnd* active = GetActiveFrame(); active != this)
        if (CView* view = active->GetActiveView()) view->SetFocus();
}

BOOL CMainFrame::OnSetCursor(CWnd*, UINT, UINT message)
{
    const std::pair<CQueryPanel*, int> queries[] = {{&g_dlgMainFrameKeys, kCandidateQueryCursor},
                                                    {&g_dlgMainFramePanel2, kConfirmationCursor}};
    for (const auto& [panel, cursor] : queries) {
        if (!panel->IsRunning() || !panel->m_hWnd) continue;
        panel->PostMessage(message, 0, 0);
        if (auto* app = dynamic_cast<CModelerApp*>(AfxGetApp())) app->SetCursorKind(cursor);
        return TRUE;
    }
    return BOOL(Default());
}

void CMainFrame::OnToggleViewpointPanel()
{
    if (!m_wndViewpointPanel.m_hWnd) return;
    m_wndViewpointPanel.ShowPad(!m_wndViewpointPanel.IsWindowVisible());
    m_bViewpointPanelVisible = m_wndViewpointPanel.IsPadVisible();
}

void CMainFrame::OnUpdateToggleViewpointPanel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndViewpointPanel.m_hWnd != nullptr);
    pCmdUI->SetCheck(m_wndViewpointPanel.m_hWnd && m_wndViewpointPanel.IsWindowVisible());
}
