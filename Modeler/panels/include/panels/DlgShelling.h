// CDlgShelling: the wall thickness (edit 5379, a length), the mode (radios 5381 and 5383 for 1 and 2;
// any other value shows as 2) and the outward offset (check 4301). OK needs a thickness of at least 0.1.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgShelling : public CDialog {
public:
    explicit CDlgShelling(CWnd* pParent = nullptr);

    // Runs with the thickness in the display unit; it comes back in millimetres for every result but 0.
    INT_PTR DoModalWith();

    double m_dThin = 0.0;
    int m_nMode = 2;
    int m_bOutside = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeThin();
    void OnMode(UINT nID);
    void OnOutside();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
