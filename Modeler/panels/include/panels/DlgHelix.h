// CDlgHelix: the height of a helix (4101, in the display unit), its turns (4102) and divisions per turn (4103), and
// its turning direction (radios 4401 and 4402). OK needs a height above zero, 1 to 500 turns and 4 to 360
// divisions.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgHelix : public CDialog {
public:
    explicit CDlgHelix(CWnd* pParent = nullptr);

    // Runs the panel on the values (the height in millimetres); OK gives them back.
    INT_PTR DoModalWith(double& height, int& steps, int& divisions, int& direction);

    double m_dHeight = 0.0;
    int m_nSteps = 1;
    int m_nDivisions = 4;
    int m_nDirection = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue(UINT nID);
    void OnDirection(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
