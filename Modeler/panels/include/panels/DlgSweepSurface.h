// CDlgSweepSurface: the swept surface's start and end scales (edits 4101, 4102, ratios in the length precision)
// and its mode (radios 4401-4403 for 0-2). The caption is the command's name followed by "設定"; OK only while
// both scales are positive.
#pragma once

#include "Dialog.h"

class CDlgSweepSurface : public CDialog {
public:
    explicit CDlgSweepSurface(CWnd* pParent = nullptr);

    // The three values are copied back only on OK.
    INT_PTR DoModalWith(UINT captionId, int& mode, double& startScale, double& endScale);

    int m_nMode = 2;
    double m_dStartScale = 1.0;
    double m_dEndScale = 1.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeScale();
    void OnMode(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaptionID = 0;
};
