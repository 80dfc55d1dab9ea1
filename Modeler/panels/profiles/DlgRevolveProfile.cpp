#include "panels/DlgRevolveProfile.h"

#include "DataExchange.h"
#include "Controls.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

constexpr int kPositionRadios[] = {5069, 5070, 5071, 0, 5217, 5218};
constexpr int kAngle = 5128;
constexpr int kDivisions = 5222;
constexpr int kBackAngle = 5806;
constexpr int kBackDivisions = 5805;
constexpr int kSelectFrame = 5220;
constexpr int kEditLimit = 16;

// One revolution's rule: an angle in 0-360 with 1-360 divisions of at most the limit each.
bool RevolutionFits(double angle, int divisions, double limit)
{
    if (std::fabs(angle) <= dbEps) return true;
    return angle >= 0 && angle <= 360 && divisions >= 1 && divisions <= 360 && angle / divisions <= limit;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgRevolveProfile, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5069, 5071, OnPosition)
    ON_CONTROL_RANGE(BN_CLICKED, 5217, 5218, OnPosition)
    ON_CONTROL_RANGE(BN_CLICKED, 5225, 5226, OnStyle)
    ON_BN_CLICKED(5220, OnSelectFrame)
    ON_EN_CHANGE(5128, OnChangeValue)
    ON_EN_CHANGE(5222, OnChangeValue)
    ON_EN_CHANGE(5806, OnChangeValue)
    ON_EN_CHANGE(5805, OnChangeValue)
END_MESSAGE_MAP()

CDlgRevolveProfile::CDlgRevolveProfile(CWnd* pParent) : CDialog(IDD_REVOLVE_PROFILE, pParent) {}

void CDlgRevolveProfile::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kAngle);
    DDV_HoldsWholeNumber(pDX, kDivisions);
    DDV_HoldsNumber(pDX, kBackAngle);
    DDV_HoldsWholeNumber(pDX, kBackDivisions);
}

INT_PTR CDlgRevolveProfile::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    return DoModal();
}

BOOL CDlgRevolveProfile::IsAcceptable() const
{
    const double limit = m_nStyle == 1 ? 180.0 : 90.0;
    if (std::fabs(m_dAngle) <= dbEps && std::fabs(m_dBackAngle) <= dbEps) return FALSE;
    if (!RevolutionFits(m_dAngle, m_nDivisions, limit) || !RevolutionFits(m_dBackAngle, m_nBackDivisions, limit))
        return FALSE;
    const double total = m_dAngle + m_dBackAngle;
    return total >= 0 && total <= 360 && m_nDivisions + m_nBackDivisions <= 360;
}

BOOL CDlgRevolveProfile::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    if (m_nPosition >= 0 && m_nPosition <= 5 && kPositionRadios[m_nPosition])
        CheckRadioButton(5069, 5218, kPositionRadios[m_nPosition]);
    if (CWnd* check = GetDlgItem(kSelectFrame)) check->ShowWindow(SW_HIDE);
    CheckDlgButton(kSelectFrame, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    // Filling the edits reads them back: keep the values as given.
    const double angle = m_dAngle, backAngle = m_dBackAngle;
    const int divisions = m_nDivisions, backDivisions = m_nBackDivisions;
    for (int id : {kAngle, kDivisions, kBackAngle, kBackDivisions})
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kEditLimit);
    SetDlgItemText(kAngle, FormatAngle(angle).c_str());
    SetDlgItemText(kDivisions, FormatString("%d", divisions).c_str());
    SetDlgItemText(kBackAngle, FormatAngle(backAngle).c_str());
    SetDlgItemText(kBackDivisions, FormatString("%d", backDivisions).c_str());
    m_dAngle = angle;
    m_dBackAngle = backAngle;
    m_nDivisions = divisions;
    m_nBackDivisions = backDivisions;
    CheckRadioButton(5225, 5226, m_nStyle == 1 ? 5226 : 5225);
    UpdateOkButton();
    return TRUE;
}

void CDlgRevolveProfile::OnPosition(UINT nID)
{
    for (int position = 0; position <= 5; ++position)
        if (kPositionRadios[position] == int(nID)) m_nPosition = position;
}

void CDlgRevolveProfile::OnStyle(UINT nID)
{
    m_nStyle = nID == 5226 ? 1 : 0;
    UpdateOkButton();
}

void CDlgRevolveProfile::OnSelectFrame()
{
    m_bSelectFrame = IsDlgButtonChecked(kSelectFrame) == BST_CHECKED ? 1 : 0;
}

void CDlgRevolveProfile::OnChangeValue()
{
    m_dAngle = ReadDoubleOf(GetDlgItem(kAngle));
    m_nDivisions = ReadIntOf(GetDlgItem(kDivisions));
    m_dBackAngle = ReadDoubleOf(GetDlgItem(kBackAngle));
    m_nBackDivisions = ReadIntOf(GetDlgItem(kBackDivisions));
    UpdateOkButton();
}

void CDlgRevolveProfile::UpdateOkButton()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsAcceptable());
}
