#include "MainFrame.h"

#include "CommandManager.h"
#include "Helper.h"
#include "MessageService.h"
#include "Screens.h"
#include "SplashWnd.h"
#include "SystemSettings.h"
#include "View.h"

CMainFrame* g_pMainFrame = nullptr;

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace {

// The stone template editor, which must end before the program may.
constexpr UINT kTemplateEditorCommand = 37327;

}  // namespace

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
    return 0;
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
