// CEditableListCtrl: the report list whose cells of one column are typed in place. A click on a row in the edit
// column (anywhere on the row with m_bRowOpensEdit) opens an edit (id 4101) over the cell; clicking elsewhere in
// the list stores the typed text, scrolling drops it. By default column 0 is the part number: storing it also sets
// the row's CStoneAttr number; a derived list takes the typed text itself (CommitEdit). A column of numbers
// refuses a text that holds none, naming the column's heading; the edit then stays open with its text selected.
#pragma once

#include "Controls.h"

#include <memory>

class CEditableListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CEditableListCtrl)
public:
    ~CEditableListCtrl() override;

    int m_nEditColumn = -1;   // -1: no column is typed in
    int m_nEditRow = -1;      // the row being typed in, -1 none
    BOOL m_bRowOpensEdit = FALSE;

    // Opens the edit over the edited row's cell of the edit column: scrolled into view, its text all selected,
    // with the focus.
    void BeginEdit();
    // With store, the cell takes the typed text (and in column 0 the row's CStoneAttr its number); the edit
    // goes. With store and a step, the row that many places down (up when negative) is opened next when it
    // exists. Nothing without an open edit. FALSE when the typed text was refused: the edit stays as it was.
    BOOL EndEdit(BOOL bStore, int nStep = 0);
    BOOL IsEditing() const { return m_pEdit != nullptr; }
    CEdit* GetCellEdit() const { return m_pEdit.get(); }
    // Enter and Tab store and move one row down, Shift+Tab one row up; TRUE when the key was the edit's.
    BOOL HandleEditKey(const MSG* pMsg);

    // What the edit column's cells take. A whole number's cell may be left empty: the part number shows none so.
    enum class CellValue { Text, Number, WholeNumber };

protected:
    // By default the part number of column 0 takes a whole number and any other column text.
    virtual CellValue EditColumnTakes() const;
    // The edit has opened over the row's cell.
    virtual void OnEditOpened(int row) {}
    // The edit of the row is about to close, stored or not.
    virtual void OnEditClosing(int row) {}
    // The typed text of the row, after its edit has gone: by default into the cell.
    virtual void CommitEdit(int row, const CString& text);
    // Set by CommitEdit: the edit does not move on to another row after this store.
    BOOL m_bHoldRow = FALSE;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CEdit> m_pEdit;
};
