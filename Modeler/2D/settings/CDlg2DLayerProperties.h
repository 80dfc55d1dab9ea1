// CDlg2DLayerProperties: a layer's number, name, own scale, colour and its shown and listed flags, for a
// layer being added or edited on the drawing settings' layer page (or in the layer pane). In guide mode
// (command 37552) the scale and the listed flag are hidden; layer 0 keeps its number.
#pragma once

#include "widgets/ColorButton.h"
#include "Dialog.h"

class CDR2D_Layer;

class CDlg2DLayerProperties : public CDialog {
public:
    explicit CDlg2DLayerProperties(CWnd* pParent = nullptr);

    // Every field from the layer.
    void SetFromLayer(const CDR2D_Layer& layer);

    int m_nNumber = 0;
    CString m_strName;
    int m_nScaleNumerator = 1;
    int m_nScaleDenominator = 1;
    int m_bNew = 0;
    COLORREF m_color;
    int m_bShown = 1;
    int m_bListed = 1;
    int m_nCommandId = 37521;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChooseColour();
    DECLARE_MESSAGE_MAP()

    CColorButton m_swatch;
};

// The properties dialog's name under the layer pane's word for it.
using CDlg2DLayer = CDlg2DLayerProperties;
