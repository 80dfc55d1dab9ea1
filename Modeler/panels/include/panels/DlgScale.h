// CDlgScale (1114): the scale's values along X, Y and Z (edits 5562-5564) by its mode (radios 4401-4403): 0 the
// new outer sizes (display unit; the present sizes are shown in the axis labels 4001-4003), 1 a ratio per axis,
// 2 one ratio for all (the X edit). The group label 4004 names what is asked. OK needs sizes of at least 0, ratios
// above 0.
#pragma once

#include "Dialog.h"
#include "panels/ShownNumbers.h"

class CDlgScale : public CDialog {
public:
    explicit CDlgScale(CWnd* pParent = nullptr);

    double m_dX = 1.0;
    double m_dY = 1.0;
    double m_dZ = 1.0;
    int m_nMode = 0;
    int m_nPreviousMode = -1;
    // The present outer sizes in the display unit.
    double m_dSize[3] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnMode(UINT nID);
    void OnChange();
    // Labels, edits and their enabling for the mode.
    void ApplyMode();
    void UpdateOkButton();

    CShownNumbers m_shown;

    DECLARE_MESSAGE_MAP()
};
