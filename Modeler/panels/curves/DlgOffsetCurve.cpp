#include "panels/DlgOffsetCurve.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDistance = 4101;
constexpr int kVectorX = 4102;
constexpr int kVectorZ = 4104;
constexpr int kEditLimit = 16;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOffsetCurve, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kDistance, kVectorZ, OnChangeValue)
END_MESSAGE_MAP()

CDlgOffsetCurve::CDlgOffsetCurve(CWnd* pParent) : CDialog(IDD_OFFSET_CURVE, pParent) {}

void CDlgOffsetCurve::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id = kDistance; id <= kVectorZ; ++id) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgOffsetCurve::DoModalWith(double& distance, double vector[3])
{
    m_dDistance = distance;
    ToDisplayUnit(m_dDistance);
    for (int i = 0; i < 3; ++i) m_vector[i] = vector[i];
    const INT_PTR result = DoModal();
    if (result != IDOK) return result;
    FromDisplayUnit(m_dDistance);
    distance = m_dDistance;
    for (int i = 0; i < 3; ++i) vector[i] = m_vector[i];
    return result;
}

BOOL CDlgOffsetCurve::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    const double values[4] = {m_dDistance, m_vector[0], m_vector[1], m_vector[2]};
    for (int i = 0; i < 4; ++i) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kDistance + i))) edit->LimitText(kEditLimit);
        CString text;
        text.Format("%.*f", precision, values[i]);
        SetDlgItemText(kDistance + i, text.c_str());
    }
    UpdateOkButton();
    return TRUE;
}

void CDlgOffsetCurve::OnChangeValue(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    const double value = std::atof(text.c_str());
    if (int(nID) == kDistance) m_dDistance = value;
    else m_vector[int(nID) - kVectorX] = value;
    UpdateOkButton();
}

void CDlgOffsetCurve::UpdateOkButton()
{
    const bool along = !IsZeroLength(std::fabs(m_vector[0])) || !IsZeroLength(std::fabs(m_vector[1])) ||
                       !IsZeroLength(std::fabs(m_vector[2]));
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsPositiveLength(m_dDistance) && along);
}
