// CHistoryWnd: the design history of the current kernel model drawn as a tree of boxes on the kernel's layout
// grid, in the design-history dialog. A press picks a node (its feature highlighted in the 3D views), a right
// press or shift press a straight run down the first-child line from the picked node, a double-click goes to a
// node; each tells the parent with 0x1401 and the mouse message.
#pragma once

#include "Font.h"
#include "Wnd.h"

class CDC;
class CModelerDoc;
class CModelerView;

constexpr UINT WM_HISTORY_PICKED = 0x1401;

class CHistoryWnd : public CWnd {
public:
    // Takes the active 3D view and its document, the font from the parent's, builds the grid and makes the
    // window as a child covering the parent's client area.
    explicit CHistoryWnd(CWnd* parent);
    ~CHistoryWnd() override;
    CHistoryWnd(const CHistoryWnd&) = delete;
    CHistoryWnd& operator=(const CHistoryWnd&) = delete;

    // A new grid; the kernel's current node becomes the picked node, the run's end is cleared.
    void Refresh();
    // The node box size, the origin (the grid centred across the window) and the extent; run by the parent's
    // layout whenever the window's size changes.
    void ComputeSizes();
    void SetTopOffset(int position);
    void SetLeftOffset(int position);
    // The node whose box holds the point, edges included; null for none.
    void* HitTest(int x, int y) const;
    // No run, and node bit 1 off on every node of the grid.
    void ClearNodeBits();
    // The grid drawn on the device context.
    void Paint(CDC& dc);

    void* GetPrimaryNode() const { return m_pPrimary; }
    void* GetSecondNode() const { return m_pSecond; }
    // The highlight is forgotten without a text: the feature stays lit until the views are redrawn.
    void ForgetHighlight() { m_highlight[0] = m_highlight[1] = 0; }
    const int* GetHighlightedId() const { return m_highlight; }
    SIZE GetNodeSize() const { return m_nodeSize; }
    const RECT& GetExtent() const { return m_extent; }
    int GetLeftOrigin() const { return m_nLeft; }
    int GetTopOrigin() const { return m_nTop; }
    LOGFONT& GetFontDescription() { return m_font; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    CModelerDoc* GetDocumentOf() const { return m_pDoc; }

    // The mouse: left press (shift: as a right press), right press, double-click.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

protected:
    void OnPaint();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The cell's node when it is the root or has a label; null otherwise.
    void* NodeAt(int index) const;
    CString LabelOf(void* node) const;
    RECT CellRect(int column, int row) const;
    void CreateFontOn(CDC& dc, CFont& font) const;
    void Notify(UINT mouseMessage);
    void Send(const CString& text, int update);
    void FreeGrid();

    CString m_strRoot;
    CModelerDoc* m_pDoc = nullptr;
    CModelerView* m_pView = nullptr;
    LOGFONT m_font{};
    COLORREF m_textColor = RGB(9, 0, 0);
    void** m_pGrid = nullptr;
    int m_nColumns = 0;
    int m_nRows = 0;
    void* m_markers[4] = {};
    void* m_pPrimary = nullptr;
    void* m_pSecond = nullptr;
    int m_highlight[2] = {0, 0};
    SIZE m_nodeSize{0, 0};
    int m_nLeft = 10;
    int m_nTop = 10;
    RECT m_extent{0, 0, 0, 0};
};
