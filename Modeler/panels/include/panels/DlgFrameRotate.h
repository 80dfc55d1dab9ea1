// CDlgFrameRotate (1003): the angle (4101, degrees) and the axis (radios 5069-5071, codes 0-2) the work frame
// turns by. It opens with 0 degrees about axis 2 whatever it was given.
#pragma once

#include "Dialog.h"

class CDlgFrameRotate : public CDialog {
public:
    explicit CDlgFrameRotate(CWnd* pParent = nullptr);

    double m_dAngle = 0.0;
    int m_nAxis = 2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAxis(UINT nID);
    void OnChangeAngle();

    DECLARE_MESSAGE_MAP()
};
