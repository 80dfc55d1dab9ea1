// CDlgHole: the hole's depth (edit 5421) and the length of the cutter above the face (edit 5430), both
// lengths; the direction (radios 5422-5424 for 2, 3 and 4; any other value shows as 2); through the
// body (check 5425, which disables both edits). OK needs Penetrate, or a depth above 0 and an upper
// length not below 0.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgHole : public CDialog {
public:
    explicit CDlgHole(CWnd* pParent = nullptr);

    // Runs with the lengths in the display unit; they come back in millimetres for every result but 0.
    INT_PTR DoModalWith();

    double m_dDepth = 10.0;
    double m_dUpperDepth = 0.0;
    int m_nDirection = 2;
    int m_bPenetrate = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeDepth();
    void OnChangeUpperDepth();
    void OnDirection(UINT nID);
    void OnPenetrate();
    void UpdateControls();

    DECLARE_MESSAGE_MAP()
};
