// CLayerView: the colour pane of the workspace, the document's layers: one row a layer with its two toggles
// (the state image's left half shows or hides the layer, its right half locks it), its colour as a swatch and
// its name. The rows follow the layer list on every document update that changes what they show (once for the
// updates of one handled event); a row that gains the focus makes its
// layer the current one. The layer sheet adds a layer (36920) and edits the current one (36922, a
// double-click). A dragged row carries the current layer as "Q3D-LAYER" data, once for each selected row.
#pragma once

#include "ImageList.h"
#include "shell/ListViewEx.h"
#include "OleDropTarget.h"

#include <string>
#include <vector>

class CDisplayList;
class CLayer;
class CModelerDoc;

class CLayerView : public CListViewEx {
    DECLARE_DYNCREATE(CLayerView)
public:
    ~CLayerView() override;
    CModelerDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Appends the row of a layer; its index.
    int AddLayerRow(const CLayer& layer);
    // The rows made again from the layer list, the current layer's row selected.
    void FillRows();
    // The times the rows were made again since the pane was made.
    int GetFillCount() const { return m_nFills; }
    // A press at the point of a row's state area switches the layer's shown (far left) or locked flag; TRUE
    // when the point was there.
    BOOL ToggleAt(int row, CPoint point);
    static int StateImageOf(const CLayer& layer);
    // A new layer numbered one above the largest, appended when the sheet is confirmed; its row or -1.
    int AddLayer();
    // The current layer through the sheet; its row shows the edits. FALSE when cancelled or there is none.
    BOOL ModifyCurrentLayer();
    // The drag of the selected rows; the effect the drop took, DROPEFFECT_NONE when no row is selected.
    DROPEFFECT StartDrag();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawSubItem(CDC& dc, int item, int column, const CRect& cell, const CString& text, int justify) override;
    CDisplayList* DisplayList() const;
    void OnClick(NMHDR* pNotify, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    BOOL OnLayerCommand(UINT nID);
    void OnUpdateLayerCommand(CCmdUI* pCmdUI);

    // What one row shows, and what the rows showed when last made.
    struct ShownRow {
        int number = 0;
        unsigned long colour = 0;
        std::string name;
        int state = 0;
        bool operator==(const ShownRow&) const = default;
    };
    std::vector<ShownRow> RowsToShow(int* currentRow) const;

    CImageList m_states;
    BOOL m_bFilling = FALSE;
    int m_nFills = 0;
    std::vector<ShownRow> m_shown;
    int m_nShownCurrent = -1;

    DECLARE_MESSAGE_MAP()
};
