/*
 * Keeps one list filling the client of its view: creating the view makes the list as a child,
 * sizing stretches it, focus passes on to it, and WM_DRAWITEM ends in the virtual DrawItem.
 */
#include "ListView.h"

IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMessage)
END_MESSAGE_MAP()

CListView::CListView() : m_pList(std::make_unique<CListCtrl>()) {}

CListView::~CListView()
{
    m_pList->DestroyWindow();
}

int CListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // The low 16 bits of a window style are the control's own, so LVS_* bits pass through and the
    // view's WS_* bits do not.
    const DWORD listStyles = lpCreateStruct->style & 0xFFFF;
    CRect client;
    GetClientRect(&client);
    return AfxCreateControl(*m_pList, "SysListView32", nullptr, WS_CHILD | WS_VISIBLE | listStyles, client, this, kListId)
               ? 0
               : -1;
}

void CListView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pList->m_hWnd) m_pList->MoveWindow(0, 0, cx, cy);
}

void CListView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (m_pList->m_hWnd) m_pList->SetFocus();
}

LRESULT CListView::OnDrawItemMessage(WPARAM, LPARAM lParam)
{
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

void CListView::DrawItem(LPDRAWITEMSTRUCT) {}
