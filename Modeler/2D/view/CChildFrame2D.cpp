/*
 * Splits a drawing's window into the layer list on the left and the drawing view on the right, and
 * makes that drawing the one the shared state refers to. Gaining the focus and being activated
 * both run EnterDrawingMode, which switches the toolbars and stores the view and its display list
 * in g_cDr2dObj.
 */
#include "2D/CChildFrame2D.h"

#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "shell/MainFrame.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"

IMPLEMENT_DYNCREATE(CChildFrame2D, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame2D, CMDIChildWnd)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CChildFrame2D::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2)) return FALSE;
    // The context may name another view class; without one the pane gets a CDr2dView.
    CRuntimeClass* viewClass = pContext && pContext->m_pNewViewClass ? pContext->m_pNewViewClass
                                                                      : RUNTIME_CLASS(CDr2dView);
    if (!m_wndSplitter.CreateView(0, 1, viewClass, CSize(0, 0), pContext) ||
        !m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CDr2dLayerView), CSize(200, 500), pContext))
        return FALSE;
    m_wndSplitter.SetActivePane(0, 1);
    return TRUE;
}

CDr2dView* CChildFrame2D::GetDrawingView() const
{
    // Null until the splitter exists, and also when the context put another kind of view in the
    // pane, so callers have to test it.
    return m_wndSplitter.m_hWnd ? dynamic_cast<CDr2dView*>(m_wndSplitter.GetPane(0, 1)) : nullptr;
}

void CChildFrame2D::EnterDrawingMode()
{
    if (g_pMainFrame) g_pMainFrame->SetToolbarMode(1);
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->SetPrecision(g_cSystemSettings.m_nDisplayPrecision);
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetActiveFrameKind(1);
    if (CDr2dView* view = GetDrawingView()) {
        // The view and the list are replaced together, since the list belongs to that view.
        g_cDr2dObj.m_pActiveView = view;
        g_cDr2dObj.m_pActiveList = &view->GetDisplayList();
        if (CDr2dDoc* pDoc = view->GetDocument()) CDr2dObj::RefreshDrawModeBar(&pDoc->GetKernel());
    }
}

void CChildFrame2D::OnSetFocus(CWnd* pOldWnd)
{
    EnterDrawingMode();
    CMDIChildWnd::OnSetFocus(pOldWnd);
}

void CChildFrame2D::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (bActivate) EnterDrawingMode();
}
