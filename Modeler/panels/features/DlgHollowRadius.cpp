/*
 * Asks for one radius, or for a left and a right one, in a modal dialog. DoModalWith turns the
 * lengths into display units in place, so the members are in those units for as long as the dialog
 * is open. Typing goes through OnChangeEdit straight into the member that ValueOf picks for the
 * edit under the current type, and the OK button is worked out again after it. CDlgHollowRadius2
 * reuses all this with a template that has a single edit.
 */
#include "panels/DlgHollowRadius.h"

#include "Controls.h"
#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kFirstSize = 4101;
constexpr int kSecondSize = 4102;
constexpr int kFirstType = 4401;
constexpr int kVertexStop = 4301;
constexpr int kRadiusLabel = 5057;
constexpr int kLeftLabel = 5058;
constexpr int kRightLabel = 5059;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHollowRadius, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kFirstSize, kSecondSize, OnChangeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstType, kFirstType + 1, OnType)
END_MESSAGE_MAP()

CDlgHollowRadius::CDlgHollowRadius(CWnd* pParent) : CDlgHollowRadius(IDD_HOLLOW_RADIUS, false, pParent) {}

CDlgHollowRadius::CDlgHollowRadius(UINT templateId, bool oneValue, CWnd* pParent)
    : CDialog(templateId, pParent), m_bOneValue(oneValue)
{
}

INT_PTR CDlgHollowRadius::DoModalWith(UINT captionId, UINT labelId, int type, double radL, double radR, double radius)
{
    m_nCaptionID = captionId;
    m_nLabelID = labelId;
    m_nType = type;
    m_dRadL = radL;
    m_dRadR = radR;
    m_dRadius = radius;
    double* lengths[] = {&m_dRadL, &m_dRadR, &m_dRadius};
    for (double* length : lengths) ToDisplayUnit(*length);
    // The lengths are turned back whatever DoModal returns, so the members follow the typing after
    // Cancel too and the caller has to look at the result.
    const INT_PTR result = DoModal();
    for (double* length : lengths) FromDisplayUnit(*length);
    return result;
}

void CDlgHollowRadius::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kVertexStop, m_bVertexStop);
    // The one-radius form has no second size.
    for (int edit : {kFirstSize, kSecondSize})
        if (GetDlgItem(edit)) DDV_HoldsNumber(pDX, edit);
}

BOOL CDlgHollowRadius::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    SetTextFromString(GetDlgItem(kRadiusLabel), m_nLabelID);
    // The one-radius form returns before ApplyType, which reaches for the second edit and the side
    // labels without a null check. CDlgHollowRadius2 passes type 0, so ValueOf still finds
    // m_dRadius.
    if (m_bOneValue) {
        static_cast<CEdit*>(GetDlgItem(kFirstSize))->LimitText(16);
        GetDlgItem(kVertexStop)->ShowWindow(SW_HIDE);
        ShowValues();
        return TRUE;
    }
    for (int edit : {kFirstSize, kSecondSize}) static_cast<CEdit*>(GetDlgItem(edit))->LimitText(16);
    ApplyType(m_nType == 1 ? 1 : 0);
    return TRUE;
}

// The first edit serves two members: with type 0 id 4101 means m_dRadius, with type 1 it means
// m_dRadL. m_nType must therefore be set before an edit is filled or read.
double& CDlgHollowRadius::ValueOf(int edit)
{
    if (edit == kSecondSize) return m_dRadR;
    return m_nType == 0 ? m_dRadius : m_dRadL;
}

void CDlgHollowRadius::ApplyType(int type)
{
    m_nType = type;
    CheckRadioButton(kFirstType, kFirstType + 1, kFirstType + type);
    const bool one = type == 0;
    GetDlgItem(kRadiusLabel)->ShowWindow(one ? SW_SHOW : SW_HIDE);
    GetDlgItem(kVertexStop)->ShowWindow(one ? SW_SHOW : SW_HIDE);
    for (int hidden : {kLeftLabel, kRightLabel, kSecondSize}) GetDlgItem(hidden)->ShowWindow(one ? SW_HIDE : SW_SHOW);
    ShowValues();
}

void CDlgHollowRadius::ShowValues()
{
    // The shown texts are rounded; the values stay as they were.
    for (int edit : {kFirstSize, kSecondSize}) {
        CWnd* control = GetDlgItem(edit);
        if (!control) continue;
        // SetWindowText sends EN_CHANGE, and OnChangeEdit writes the rounded number into the
        // member; the copy taken here puts the full value back.
        const double value = ValueOf(edit);
        control->SetWindowText(FormatLength(value).c_str());
        ValueOf(edit) = value;
    }
    UpdateOkButton();
}

void CDlgHollowRadius::OnChangeEdit(UINT nID)
{
    ValueOf(int(nID)) = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

void CDlgHollowRadius::OnType(UINT nID)
{
    ApplyType(int(nID) - kFirstType);
}

void CDlgHollowRadius::UpdateOkButton()
{
    const bool ok = m_nType == 0 ? m_dRadius > dbEps : m_dRadL > dbEps && m_dRadR > dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}

CDlgHollowRadius2::CDlgHollowRadius2(CWnd* pParent) : CDlgHollowRadius(IDD_HOLLOW_RADIUS2, true, pParent) {}

INT_PTR CDlgHollowRadius2::DoModalWith(UINT captionId, UINT labelId, double radius)
{
    return CDlgHollowRadius::DoModalWith(captionId, labelId, 0, 0.0, 0.0, radius);
}
