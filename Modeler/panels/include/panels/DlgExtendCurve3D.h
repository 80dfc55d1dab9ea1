// CDlgExtendCurve3D (template 1150): how a 3D curve is extended at its end. Radio 4401 straight, with 4402 by a
// length (edit 4101, mode 0) or 4403 up to a plane (mode 1: radios 5207, 5208, 5209, 5210, 5212 the plane
// position 0, 1, 2, 3, 5, check 5220 the work frame to pick, for positions 0-2 only); radio 4404 along the end's
// arc, with 4405 by an arc length (edit 4102, mode 2) or 4406 by an angle (edit 4103, degrees, mode 3). The arc
// modes are offered only when the end has a curvature. Statics 4001-4004 label the four modes.
#pragma once

#include "Dialog.h"

class CDlgExtendCurve3D : public CDialog {
public:
    explicit CDlgExtendCurve3D(CWnd* pParent = nullptr);

    // The two lengths in the display unit while the panel runs, in millimetres again unless the run failed.
    INT_PTR DoModalWith(UINT captionId);

    int m_nMode = 0;
    double m_dLineLength = 0.0;
    int m_nAxisPosition = 3;
    int m_bSelectFrame = 0;
    double m_dArcLength = 0.0;
    double m_dArcAngle = 0.0;
    int m_bArcAvailable = 0;
    // The radius of the end's arc, millimetres.
    double m_dRadius = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnMode(UINT nID);
    void OnAxis(UINT nID);
    void OnSelectFrame();
    void OnChangeValue();
    void ApplyMode();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaptionID = 0;
};
