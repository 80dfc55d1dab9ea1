// CDlgCopyMoveParams (1023): the scale ratio (4101, above 0 and at most 1000) and the turn angle (4102, degrees)
// that the shell moves apply on the way.
#pragma once

#include "Dialog.h"

class CDlgCopyMoveParams : public CDialog {
public:
    explicit CDlgCopyMoveParams(CWnd* pParent = nullptr);

    // The two values come back on IDOK.
    INT_PTR DoModalWith(UINT captionId, double& ratio, double& angle);

    UINT m_nCaptionID = 0;
    double m_dRatio = 1.0;
    double m_dAngle = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeRatio();
    void OnChangeAngle();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
