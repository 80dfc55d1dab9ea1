// CListViewEx: the report list the layer and viewpoint panes are built on. It draws its rows
// itself: the selection highlighted across the whole row, to the client width; a cut row's image
// blended with the background and a selected row's with the highlight; the state image, the small
// image with its overlay; each column's text shortened with "..." when it does not fit, in which case
// it keeps to the left whatever its column's alignment.
#pragma once

#include "ListView.h"

class CDC;

class CListViewEx : public CListView {
    DECLARE_DYNCREATE(CListViewEx)
public:
    CListViewEx() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The text, or a copy shortened from its end and ended with "...", whose width with nOffset
    // fits nColumnLen; never shorter than one character.
    static CString MakeShortString(CDC* pDC, const CString& text, int nColumnLen, int nOffset);
    // Repaints the focused row and, unless the list always shows its selection, every selected row.
    void RepaintSelectedItems();

    BOOL m_bFullRowSel = FALSE;
    BOOL m_bClientWidthSel = TRUE;

protected:
    // A further column's cell of a row: its text, aligned as the column is unless it had to be shortened.
    virtual void DrawSubItem(CDC& dc, int item, int column, const CRect& cell, const CString& text, int justify);
    // The list is owner-drawn whatever style a pane asks for.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);

    int m_cxClient = 0;
    int m_cxStateImageOffset = 0;

    DECLARE_MESSAGE_MAP()
};
