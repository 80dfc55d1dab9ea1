// CDlgSelectLayer: chooses the current layer of a display-list manager on a copy of its layers: a
// row per layer with its state image (shown, locked), colour and name; the focused row's layer is
// the current one; a click on a state image's left half shows or hides the layer, on its right half
// locks or unlocks it. The layer edit sheet adds a layer (5363) and edits the current one (5543). OK copies the
// layers and the current number back.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Lib/Layer.h"
#include "widgets/ListCtrlEx.h"

class CDisplayList;

class CDlgSelectLayer : public CDialog {
public:
    explicit CDlgSelectLayer(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(CDisplayList* displayList);
    // Runs on the display list's layers with the preset layer's row chosen; on OK the layer chosen is put in
    // `layer` and the layers' edits are kept, the list's current layer staying as it was. False on Cancel.
    static bool ChooseLayer(CDisplayList* displayList, int& layer);

    CListCtrlEx m_list;
    CImageList m_stateImages;
    CLayerList m_layers;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnRowChanged(NMHDR* header, LRESULT* result);
    LRESULT OnListClick(WPARAM wParam, LPARAM lParam);
    void OnAddLayer();
    void OnModifyLayer();

    DECLARE_MESSAGE_MAP()

private:
    // The row's colour, name and state image from the layer.
    void ShowLayer(int row, const CLayer& layer);
    void ShowState(int row, const CLayer& layer);
    CLayer* LayerOfRow(int row) const;
};
