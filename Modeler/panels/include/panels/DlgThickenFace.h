// CDlgThickenFace: how far faces are thickened. Radios 4401/4402 the thick method (0 by the length in edit 4101,
// 1 up to a target); radios 4403/4404 the target (0 a plane, 1 faces). Without the target available (faces with no
// mean normal) 4402 is off. OK needs the target method or a length other than 0.
#pragma once

#include "Dialog.h"

class CDlgThickenFace : public CDialog {
public:
    explicit CDlgThickenFace(CWnd* pParent = nullptr);

    // The length in the display unit while the panel runs, in millimetres again unless the run failed.
    INT_PTR DoModalWith();

    int m_nThickMethod = 0;
    double m_dLength = 0.0;
    int m_nVectorMethod = 0;
    int m_bTargetAvailable = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnThickMethod(UINT nID);
    void OnVectorMethod(UINT nID);
    void OnChangeLength();
    void ApplyState();

    DECLARE_MESSAGE_MAP()
};
