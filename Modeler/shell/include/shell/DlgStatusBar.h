// CDlgStatusBar: the main frame's status bar, a dialog bar (template 1607) along the bottom of the
// window that draws four panes itself: the running command's name (A), its prompt (B, on two lines
// when the prompt holds a line break and the bar is in the 3D mode), the cursor coordinates with the
// length unit (C), and, in the 3D mode, the button "切数計算" (D), which sends command 37325 to the
// main window while that command's update handler leaves it enabled. The toolbar managers feed it; the main frame switches its mode: 1 for 3D, 2 and 3
// for 2D; any other mode draws nothing and keeps the layout.
#pragma once

#include "AfxString.h"
#include "DialogBar.h"

class CDC;

class CDlgStatusBar : public CDialogBar {
    DECLARE_DYNAMIC(CDlgStatusBar)
public:
    enum Pane { kName = 0, kPrompt = 1, kCoordinates = 2, kButton = 3 };

    CDlgStatusBar();

    // Stores the mode and lays the panes out again; the caller repaints.
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    // Pane A shows the text without its leading line breaks.
    void SetCommandName(const char* text);
    void SetPrompt(const char* text);
    // Millimetres, shown in the display unit with the stored precision.
    void SetCoordinates(double x, double y, double z);
    void SetPrecision(int decimals) { m_nPrecision = decimals; }

    const CString& GetPaneText(Pane pane) const { return m_strText[pane]; }
    const CRect& GetPaneRect(Pane pane) const { return m_rcPane[pane]; }

    // Lays the panes out over a client area of the width and height in the mode.
    static void LayoutPanes(int mode, int width, int height, CRect panes[4]);

    // While no command runs and the active 3D view shows a rendered picture, the prompt says why the items are
    // off and how to get back to the model; the ready prompt returns after it. Run at idle.
    void UpdatePictureNote();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The button follows the update handler of its command on the main window's route: greyed and
    // deaf to clicks while the handler disables it.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void DrawPane(CDC& dc, Pane pane) const;
    void DrawPrompt(CDC& dc) const;
    void DrawButton(CDC& dc) const;
    void RepaintPane(Pane pane);

    int m_nMode = 1;
    CRect m_rcPane[4];
    CString m_strText[4];
    BOOL m_bHover = FALSE;
    BOOL m_bPressed = FALSE;
    BOOL m_bButtonEnabled = TRUE;
    // The prompt says that the active view shows a rendered picture, in which nearly every item is off.
    BOOL m_bPictureNote = FALSE;
    int m_nPrecision = 2;
};
