#include "ChildFrame.h"

#include "Document.h"
#include "ModelerApp.h"
#include "ModelerView.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CModelerApp* app = GetModelerApp();
    if (app && app->m_bEmbedded) return CMDIChildWnd::OnCreateClient(lpcs, pContext);
    return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), pContext,
                                WS_CHILD | WS_VISIBLE | WS_BORDER | SPLS_DYNAMIC_SPLIT);
}

void CChildFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate) return;
    if (CModelerApp* app = GetModelerApp()) app->SetActiveFrameKind(0);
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
