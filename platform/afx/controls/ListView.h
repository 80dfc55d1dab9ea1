// CListView: a view whose client is one report list (the dialog layer's CListCtrl), made with the
// list styles (LVS_*) of the view's creation style. The view is the list's parent: it hears the
// list's notifications (ON_NOTIFY with kListId) and draws its rows (DrawItem) when the list is
// owner-drawn.
#pragma once

#include "Controls.h"
#include "View.h"

#include <memory>

class CListView : public CView {
    DECLARE_DYNCREATE(CListView)
public:
    // The id of the list inside the view.
    static constexpr UINT kListId = 1;

    CListView();
    ~CListView() override;

    CListCtrl& GetListCtrl() const { return *m_pList; }
    void OnDraw(CDC*) override {}
    // Draws one row of an owner-drawn list; the plain view draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnDrawItemMessage(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CListCtrl> m_pList;

    DECLARE_MESSAGE_MAP()
};
