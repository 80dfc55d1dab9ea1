#include "shell/ChildFrame.h"

#include "CameraView.h"
#include "Document.h"
#include "Gdi.h"
#include "Lib/GLViewport.h"
#include "shell/HistoryView.h"
#include "shell/LayerView.h"
#include "shell/MainFrame.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "Registry.h"
#include "ResourceIds.h"
#include "Screens.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"
#include "shell/TopologyView.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace {

constexpr UINT kWorkspaceId = 120;
constexpr const char* kSection = "WorkSpace";

// A value of the section, or the default when there is none.
int ReadWorkspaceValue(const char* key, int defaultValue)
{
    CRegistry registry;
    int value = defaultValue;
    if (!registry.ReadInt(kSection, key, &value)) return defaultValue;
    return value;
}

}  // namespace

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // 1. The frame, and the size of the area it lies in.
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CRect parentClient;
    if (CWnd* parent = GetParent()) parent->GetClientRect(&parentClient);
    else if (g_pActiveToolbarManager && g_pActiveToolbarManager->GetFrame())
        g_pActiveToolbarManager->GetFrame()->GetClientRect(&parentClient);

    // 2. Docking, and the workspace's place from the profile.
    EnableDocking(CBRS_ALIGN_ANY);
    const int floating = ReadWorkspaceValue("bFloat", 0);
    int dockBar = ReadWorkspaceValue("nDoc", int(AFX_IDW_DOCKBAR_LEFT));
    if (dockBar < int(AFX_IDW_DOCKBAR_TOP) || dockBar > int(AFX_IDW_DOCKBAR_BOTTOM)) dockBar = int(AFX_IDW_DOCKBAR_LEFT);
    const CSize size = WorkspaceSize(floating, ReadWorkspaceValue("sizeX", 200), ReadWorkspaceValue("sizeY", 100),
                                     parentClient.Size());
    const int top = ReadWorkspaceValue("Top", 0);
    const int left = ReadWorkspaceValue("Left", 0);

    // 3. The bar, docked where it was; a float waits for the first view.
    if (!m_wndWorkspace.Create(nullptr, this, size, TRUE, kWorkspaceId,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP))
        return -1;
    m_wndWorkspace.SetBarStyle(m_wndWorkspace.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndWorkspace.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndWorkspace, UINT(dockBar));
    if (floating) {
        m_bFloatPending = 1;
        m_ptFloat = CPoint(left, top);
    }

    // 4. Its caption and its four panes, views of the document.
    m_wndWorkspace.SetWindowText("ワークスペース");
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    m_wndWorkspace.AddView("モデル", RUNTIME_CLASS(CTopologyView), context, IDB_TAB_MODEL, face);
    m_wndWorkspace.AddView("履歴", RUNTIME_CLASS(CHistoryView), context, IDB_TAB_HISTORY, face);
    m_wndWorkspace.AddView("色", RUNTIME_CLASS(CLayerView), context, IDB_TAB_COLOUR, face);
    m_wndWorkspace.AddView("視点", RUNTIME_CLASS(CCameraView), context, IDB_TAB_VIEWPOINT, face);
    return 0;
}

CSize CChildFrame::WorkspaceSize(int floating, int sizeX, int sizeY, CSize client)
{
    const int width = sizeX <= 0 || (!floating && sizeX >= client.cx - 4) ? 200 : sizeX;
    const int height = sizeY <= 0 || (!floating && sizeY >= client.cy - 4) ? 100 : sizeY;
    return CSize(width, height);
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CModelerAppServices* app = GetModelerAppServices();
    if (app && app->m_bEmbedded) return CMDIChildWnd::OnCreateClient(lpcs, pContext);
    // The panes the splitter makes are the 3D views, not the workspace's.
    CCreateContext context = pContext ? *pContext : CCreateContext{};
    context.m_pNewViewClass = RUNTIME_CLASS(CModelerView);
    if (pContext && pContext->m_pNewViewClass) context.m_pNewViewClass = pContext->m_pNewViewClass;
    return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), &context,
                                WS_CHILD | WS_VISIBLE | WS_BORDER | SPLS_DYNAMIC_SPLIT);
}

void CChildFrame::ApplyWorkspaceFloat()
{
    if (!m_bFloatPending) return;
    FloatControlBar(&m_wndWorkspace, m_ptFloat, CBRS_ALIGN_TOP);
    m_bFloatPending = 0;
}

void CChildFrame::EnterModelMode()
{
    if (g_pMainFrame) g_pMainFrame->SetToolbarMode(0);
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->SetPrecision(g_cSystemSettings.m_nDisplayPrecision);
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveFrameKind(0);
}

void CChildFrame::OnSetFocus(CWnd* pOldWnd)
{
    CMDIChildWnd::OnSetFocus(pOldWnd);
    if (m_bPreview && m_pPreviewView)
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveModelerView(dynamic_cast<CModelerView*>(m_pPreviewView));
    EnterModelMode();
}

void CChildFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate) {
        if (m_wndWorkspace.m_hWnd && m_wndWorkspace.IsFloating() && m_wndWorkspace.IsVisible()) {
            ShowControlBar(&m_wndWorkspace, FALSE, FALSE);
            m_bWorkspaceHidden = 1;
        }
        return;
    }
    // The focus stays with the view, so the window takes the 3D mode as it becomes active.
    EnterModelMode();
    if (m_bWorkspaceHidden) {
        ShowControlBar(&m_wndWorkspace, TRUE, FALSE);
        m_bWorkspaceHidden = 0;
    }
    for (int col = 0; col < m_wndSplitter.GetColumnCount(); ++col)
        for (int row = 0; row < m_wndSplitter.GetRowCount(); ++row) {
            auto* view = dynamic_cast<CModelerView*>(m_wndSplitter.GetPane(row, col));
            if (view && view->GetViewport() && view->GetViewport()->GetCamera().standardView == 0) {
                m_wndSplitter.SetActivePane(row, col);
                return;
            }
        }
}

void CChildFrame::OnContextMenu(CWnd*, CPoint) {}

void CChildFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    RecalcLayout();
    if (m_wndWorkspace.m_hWnd) m_wndWorkspace.UpdateWindow();
}

void CChildFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    const int factor = m_bLargeTrack ? 4 : 1;
    lpMMI->ptMaxTrackSize = POINT{LONG(GetSystemMetrics(SM_CXVIRTUALSCREEN) * factor),
                                  LONG(GetSystemMetrics(SM_CYVIRTUALSCREEN) * factor)};
}

BOOL CChildFrame::PreTranslateMessage(MSG* pMsg)
{
    const bool key = pMsg->message >= WM_KEYDOWN && pMsg->message <= 0x108;
    if (key && g_pMainFrame && g_pMainFrame->m_bAccelerators == 0) return FALSE;
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    CMDIChildWnd* active = frame ? frame->MDIGetActive() : nullptr;
    if (nCmdShow == -1 && (!active || active == this)) nCmdShow = SW_SHOWMAXIMIZED;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CChildFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* document = GetActiveDocument();
    CString title;
    if (document) title = document->GetTitle();
    else GetWindowText(title);
    int views = 0;
    if (document)
        for (POSITION position = document->GetFirstViewPosition(); position;)
            if (dynamic_cast<CModelerView*>(document->GetNextView(position))) ++views;
    if (views > 1 && m_nWindow > 0) title += FormatString(":%d", m_nWindow);
    SetWindowText(title.c_str());
}
