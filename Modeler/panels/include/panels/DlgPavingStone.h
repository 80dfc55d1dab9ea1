// CDlgPavingStone: the paving stones' pattern, base, grouping and joint choices, the stone's width, depth and
// height and the two joint widths (lengths in the display unit while it runs). OK needs a width and depth
// above zero, a height that is not zero (it may be negative) and joint widths that are not negative.
#pragma once

#include "Dialog.h"

class CDlgPavingStone : public CDialog {
public:
    explicit CDlgPavingStone(CWnd* pParent = nullptr);

    int m_nPattern = 0;
    int m_nGroup = 1;
    int m_nBase = 0;
    int m_nJoint = 1;
    double m_dWide = 606.0;
    double m_dDepth = 303.0;
    double m_dHight = 303.0;
    double m_dJoint1 = 0.0;
    double m_dJoint2 = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnEditChange(UINT id);
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void UpdateOk();
};
