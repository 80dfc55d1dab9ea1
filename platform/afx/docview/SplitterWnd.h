// CSplitterWnd: a window that shows up to two rows and two columns of panes, each pane a child
// window (a view) with the id AFX_IDW_PANE_FIRST + row × 16 + column. A dynamic splitter makes its
// first pane from the creation context and every later pane as a view of the same class on the
// first pane's document; splitting adds a row or a column of such views and deleting one destroys
// its views.
//
// Layout: each pane sits inside a sunken border of kPaneBorder pixels; the panes are kept apart by
// bars of kSplitterBar pixels, which the user drags to share the room out. A bar dragged so far
// that a pane would become smaller than the smallest pane size deletes that pane's row or column.
// A static splitter has its rows and columns from the start; the caller makes every pane with
// CreateView, and its bars only share the room out.
#pragma once

#include "Wnd.h"

class CView;

// Splitter styles.
constexpr DWORD SPLS_DYNAMIC_SPLIT = 0x0001;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    static constexpr int kPaneBorder = 2;
    static constexpr int kSplitterBar = 3;

    CSplitterWnd() = default;

    // Makes a dynamic splitter of at most nMaxRows × nMaxCols panes (1 or 2 each) whose panes are
    // never smaller than sizeMin inside their borders; its first pane is made from the context's
    // view class and document. FALSE when the window or the first pane cannot be made.
    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | SPLS_DYNAMIC_SPLIT, UINT nID = 0xE900);

    // A static splitter of nRows × nCols panes (1 or 2 each), none made yet. FALSE when the window
    // cannot be made.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = 0xE900);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }
    int IdFromRowCol(int row, int col) const;
    // The pane window at the place; null outside the panes.
    CWnd* GetPane(int row, int col) const;
    // Whether the window is one of this splitter's panes, and where.
    BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const;

    // Makes a view of the class as the pane at the place; TRUE when it was made. In a static
    // splitter sizeInit sets the first row's height and the first column's width.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    // A second row whose bar begins cyBefore pixels from the top, with new views in every column;
    // FALSE when the splitter has all its rows or a pane would be smaller than the smallest size.
    BOOL SplitRow(int cyBefore);
    // A second column whose bar begins cxBefore pixels from the left, likewise.
    BOOL SplitColumn(int cxBefore);
    // Destroys the views of the row (or column); the other row's (column's) panes move into its
    // place. Nothing when the splitter has only one.
    void DeleteRow(int row);
    void DeleteColumn(int col);

    // The pane that holds the frame's active view (else the focus), and its place; null when
    // neither is a pane of this splitter.
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) const;
    // Makes the pane (pWnd, else the one at the place) the frame's active view, or gives it the
    // focus when it is no view.
    void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // The pane sizes inside their borders: the current height of a row and width of a column, and
    // the smallest ones.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;

    // Places the panes in the client area.
    virtual void RecalcLayout();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    enum class Bar { none, row, column };

    // The outer rectangle (border included) of the pane at the place.
    CRect PaneOuterRect(int row, int col) const;
    Bar BarAt(CPoint point) const;
    // Creates a view of the dynamic class at the place on the document of a neighbouring pane.
    BOOL CreateDynamicView(int row, int col, int neighbourRow, int neighbourCol);
    // Moves the second row's (column's) panes into the first's ids.
    void RenumberPanes(int fromRow, int fromCol, int toRow, int toCol);
    // Applies a dragged bar: a new outer height of the first row (width of the first column).
    void MoveBar(Bar bar, int firstSize, bool released);

    int m_nMaxRows = 1;
    int m_nMaxCols = 1;
    int m_nRows = 1;
    int m_nCols = 1;
    CSize m_sizeMin;
    // The outer height of the first row and width of the first column while there are two.
    int m_cyFirstRow = 0;
    int m_cxFirstCol = 0;
    CRuntimeClass* m_pDynamicViewClass = nullptr;
    bool m_bStatic = false;
    Bar m_tracking = Bar::none;
};
