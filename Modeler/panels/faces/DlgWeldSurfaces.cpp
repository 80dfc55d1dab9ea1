/*
 * Collects two tolerances, a weld mode, a uniform flag and a knot interval. DoModalWith copies the
 * caller's values into members, the handlers keep those members in step with the controls, and the
 * results go back to the caller only on IDOK. No unit conversion takes place on the way.
 * UpdateOkButton judges the two tolerances alone.
 */
#include "panels/DlgWeldSurfaces.h"

#include "DataExchange.h"
#include "Controls.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <string>

namespace {

constexpr int kValueLimit = 16;

// "%.*f" of the value without the zeros that end its decimals, nor a point left bare.
CString ShortNumber(double value)
{
    std::string text = FormatLength(value).c_str();
    // Zeros are cut only behind a decimal point: "12.500" becomes "12.5" and "3.000" becomes "3",
    // while "100" has to stay whole.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return CString(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgWeldSurfaces, CDialog)
    ON_EN_CHANGE(4101, OnChangeValue)
    ON_EN_CHANGE(4102, OnChangeValue)
    ON_EN_CHANGE(4103, OnChangeValue)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnWeldMode)
    ON_BN_CLICKED(4301, OnUniform)
END_MESSAGE_MAP()

CDlgWeldSurfaces::CDlgWeldSurfaces(CWnd* pParent) : CDialog(IDD_WELD_SURFACES, pParent) {}

void CDlgWeldSurfaces::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {4101, 4102, 4103}) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgWeldSurfaces::DoModalWith(UINT captionId, double& curveTolerance, double& surfaceTolerance, int& weldMode,
                                      int& uniform, double& knotInterval)
{
    m_nCaptionID = captionId;
    m_dCurveTolerance = curveTolerance;
    m_dSurfaceTolerance = surfaceTolerance;
    m_nWeldMode = weldMode;
    m_bUniform = uniform;
    m_dKnotInterval = knotInterval;
    const INT_PTR result = DoModal();
    // Any other result leaves the caller's variables untouched, although the members may already
    // hold typed values.
    if (result == IDOK) {
        curveTolerance = m_dCurveTolerance;
        surfaceTolerance = m_dSurfaceTolerance;
        weldMode = m_nWeldMode;
        uniform = m_bUniform;
        knotInterval = m_dKnotInterval;
    }
    return result;
}

BOOL CDlgWeldSurfaces::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // Filling one edit makes OnChangeValue reread all three, so the values are copied before the
    // first fill overwrites them.
    const double values[3] = {m_dCurveTolerance, m_dSurfaceTolerance, m_dKnotInterval};
    for (int i = 0; i < 3; ++i) {
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101 + i))) {
            edit->LimitText(kValueLimit);
            edit->SetWindowText(ShortNumber(values[i]).c_str());
        }
    }
    // Any mode but 0 shows as the second radio.
    CheckRadioButton(4401, 4402, m_nWeldMode == 0 ? 4401 : 4402);
    CheckDlgButton(4301, m_bUniform ? 1 : 0);
    UpdateOkButton();
    return TRUE;
}

void CDlgWeldSurfaces::OnChangeValue()
{
    m_dCurveTolerance = ReadDoubleOf(GetDlgItem(4101));
    m_dSurfaceTolerance = ReadDoubleOf(GetDlgItem(4102));
    m_dKnotInterval = ReadDoubleOf(GetDlgItem(4103));
    UpdateOkButton();
}

void CDlgWeldSurfaces::OnWeldMode(UINT nID)
{
    m_nWeldMode = nID == 4401 ? 0 : 1;
}

void CDlgWeldSurfaces::OnUniform()
{
    m_bUniform = IsDlgButtonChecked(4301) ? 1 : 0;
    // The interval edit follows the check when it is clicked; its typed value is kept while
    // disabled.
    if (CWnd* edit = GetDlgItem(4103)) edit->EnableWindow(m_bUniform);
}

void CDlgWeldSurfaces::UpdateOkButton()
{
    // Both tolerances must exceed dbEps, and the curve tolerance may equal but not exceed the
    // surface tolerance: 0.01 with 0.1 passes, 0.2 with 0.1 does not.
    const bool ok = m_dCurveTolerance > 0 && m_dCurveTolerance > dbEps && m_dSurfaceTolerance > 0 &&
                    m_dSurfaceTolerance > dbEps && m_dCurveTolerance <= m_dSurfaceTolerance;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
