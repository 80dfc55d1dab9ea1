// CDlgViewRotation: the view's spin settings (mode 0) or the display test's rotation and zoom steps
// (mode 1). Checks 4301 and 4302 switch the two options; edits 4101 and 4102 hold two whole angles
// in degrees (0 shows as an empty field); edit 4103 holds the zoom ratio in mode 1 and the timer
// interval in milliseconds in mode 0. The owner sets the members, runs the panel and reads them back
// on IDOK.
#pragma once

#include "Dialog.h"

class CDlgViewRotation : public CDialog {
public:
    explicit CDlgViewRotation(CWnd* pParent = nullptr);

    int m_bFirst = 1;
    int m_bSecond = 1;
    int m_nFirstAngle = 5;
    int m_nSecondAngle = 5;
    double m_dRatio = 0.01;
    int m_nCount = 100;
    int m_nMode = 1;   // 1 test, 0 spin

    // Mode 1's rules: the angles 0-360 with one above 0 when the first option is on, 0 < ratio <= 1
    // when the second is on, and one option on at least.
    BOOL IsTestValid() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnFirst();
    void OnSecond();
    void OnChangeValue();
    void ApplyRules();

    DECLARE_MESSAGE_MAP()
};
