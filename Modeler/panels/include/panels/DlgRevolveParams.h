// CDlgRevolveParams: the parameters of a revolution: the axis (radios 5069, 5070, 5071, 5217, 5218:
// codes 0, 1, 2, 4, 5), the angle (5128, degrees), the divide number (5222) and the style (radios
// 5225, 5226). 5220 "Select Frame" is hidden; its value passes through. OK needs -360 <= angle <= 360,
// 1 <= divide number <= 360, angle / divide number <= 90 (style 0) or 180 (style 1) and an angle
// above the kit's tolerance.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgRevolveParams : public CDialog {
public:
    explicit CDlgRevolveParams(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId);

    CEdit m_editAngle;
    CEdit m_editDivide;
    UINT m_nCaptionID = 0;
    int m_nPosition = 2;
    int m_bSelectFrame = 0;
    double m_dAngle = 360.0;
    int m_nDivide = 4;
    int m_nStyle = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAxis(UINT nID);
    void OnStyle(UINT nID);
    void OnChangeAngle();
    void OnChangeDivide();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
