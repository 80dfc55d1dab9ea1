// CDlgWeldSurfaces: the weld of surfaces: curve and surface tolerances (edits 4101, 4102), weld mode (radios
// 4401, 4402), a uniform knot interval (check 4301) and the interval (edit 4103, enabled by the check). Numbers
// show without trailing zeros; OK while both tolerances are above the kit's tolerance and the curve tolerance is
// not above the surface tolerance.
#pragma once

#include "Dialog.h"

class CDlgWeldSurfaces : public CDialog {
public:
    explicit CDlgWeldSurfaces(CWnd* pParent = nullptr);

    // The five values are written back only on OK.
    INT_PTR DoModalWith(UINT captionId, double& curveTolerance, double& surfaceTolerance, int& weldMode,
                        int& uniform, double& knotInterval);

    double m_dCurveTolerance = 0.001;
    double m_dSurfaceTolerance = 0.1;
    int m_nWeldMode = 1;
    int m_bUniform = 0;
    double m_dKnotInterval = 0.01;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue();
    void OnWeldMode(UINT nID);
    void OnUniform();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaptionID = 0;
};
