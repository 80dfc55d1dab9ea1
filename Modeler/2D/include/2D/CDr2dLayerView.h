// CDr2dLayerView: the layer pane beside a 2D drawing (form 1561): the draw layers of the drawing with
// their state, number, name, own scale and colour. A click in the state column makes a layer current
// (its first 16 pixels) or shows and hides it (the next 16); the name, scale and colour columns rename it,
// change its own scale and its colour. Its popup (menu 164) makes the clicked layer current, shows or hides
// it and does the same three changes (the properties item stays disabled: no layer dialog yet). Two
// buttons show every layer or only the current one. Print, print all and close all go to the active
// drawing view.
#pragma once

#include "2D/CLayerListCtrl.h"
#include "FormView.h"

class CDR2D_Layer;
class CDr2dDoc;
struct NMHDR;

class CDr2dLayerView : public CFormView {
    DECLARE_DYNCREATE(CDr2dLayerView)
public:
    static constexpr UINT kTemplateId = 1561;
    static constexpr int kShowAllButton = 4201;
    static constexpr int kShowCurrentButton = 4202;
    static constexpr int kLayerList = 4601;

    CDr2dLayerView();
    ~CDr2dLayerView() override;

    CDr2dDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Refills the rows from the store; FALSE without a document or a list window.
    BOOL RefreshLayers();
    CLayerListCtrl& GetList() { return m_list; }

    // A click on a row at x (pixels from the row's left): the column's action.
    void ClickRow(int nRow, int x);
    // The popup's items for the layer of a row, as the right click shows them.
    void PreparePopup(CMenu& popup, int nRow) const;
    int GetClickedRow() const { return m_nClickedRow; }
    void SetClickedRow(int nRow) { m_nClickedRow = nRow; }

protected:
    void BindControls() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnShowAllLayers();
    void OnShowCurrentLayerOnly();
    void OnClickLayer(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClickLayer(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnDrawItemMessage(WPARAM wParam, LPARAM lParam);
    void OnMakeCurrent();
    void OnToggleVisible();
    void OnRenameLayer();
    void OnLayerScale();
    void OnLayerColor();
    void OnLayerProperties();
    void OnActiveViewCommand(UINT nId);

    DECLARE_MESSAGE_MAP()

private:
    CDR2D_Layer* ClickedLayer() const;
    void UpdateDocumentViews();

    CLayerListCtrl m_list;
    int m_nClickedRow = -1;
};
