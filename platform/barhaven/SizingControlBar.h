// CSizingControlBar: a docking bar the user resizes, which shows one child window over its client
// area. It keeps five sizes: the smallest and the largest, and those it takes docked on a top or
// bottom dock bar, docked on a side, and floating; the user's resizing changes the one in use. The
// largest size bounds the bar across its dock bar (its height docked at the top or bottom and
// floating, its width on a side); 0 leaves it unbounded.
//
// The client area is the bar's window less what CalcClientRect takes off; derived bars change that.
#pragma once

#include "ControlBar.h"

class CSizingControlBar : public CControlBar {
    DECLARE_DYNAMIC(CSizingControlBar)
public:
    CSizingControlBar();

    // Makes the bar in the frame with the title, the size it takes docked and floating, the id and
    // the window (WS_*) and bar (CBRS_*) styles.
    virtual BOOL Create(const char* lpszWindowName, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    // The bar with the floating size as its default; the three sizes are stored only when it was made.
    BOOL Create(CWnd* pParentWnd, CSize sizeHorz, CSize sizeVert, CSize sizeFloat, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP);

    // The child that fills the client area.
    void SetClientChild(CWnd* pChild) { m_pClientChild = pChild; }
    CWnd* GetClientChild() const { return m_pClientChild; }

    // The size for where the bar goes by its style: floating (CBRS_FLOATING) or docked across or along a side.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // The client area inside the bar's window rectangle (0, 0, width, height).
    virtual void CalcClientRect(CRect& rect) const;
    // Lays the child out over the client area and applies the smallest and largest sizes.
    void RecalcClient();

    CSize m_szMin;
    CSize m_szMax;
    CSize m_szHorz;
    CSize m_szVert;
    CSize m_szFloat;

protected:
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    CWnd* m_pClientChild = nullptr;

    DECLARE_MESSAGE_MAP()
};
