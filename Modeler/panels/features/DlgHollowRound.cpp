/*
 * Runs the dialog for a hollow with a left and a right rounding plus either one radius or a pair
 * of sizes. The type picked by the radios decides which member the third edit stands for, which
 * labels, notes and picture show, and what OK demands. ApplyType makes that switch as a whole,
 * both at the start and on a click. The lengths stay in display units from DoModalWith's first
 * loop until DoModal returns.
 */
#include "panels/DlgHollowRound.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kRoundL = 4101;
constexpr int kRoundR = 4102;
constexpr int kFirstSize = 4103;
constexpr int kSecondSize = 4104;
constexpr int kFirstType = 4401;
constexpr int kVertexStop = 4301;
constexpr int kPicture = 4001;
constexpr int kRadLabel = 4002;
constexpr int kLeftLabel = 4003;
constexpr int kRightLabel = 4004;
constexpr int kOneRadiusNote = 4005;
constexpr int kTwoSizesNote = 4006;
constexpr UINT kPictures[3] = {10811, 10847, 10848};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHollowRound, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kRoundL, kSecondSize, OnChangeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstType, kFirstType + 2, OnType)
END_MESSAGE_MAP()

CDlgHollowRound::CDlgHollowRound(CWnd* pParent) : CDialog(IDD_HOLLOW_ROUND, pParent) {}

INT_PTR CDlgHollowRound::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    double* lengths[] = {&m_dRoundL, &m_dRoundR, &m_dRad, &m_dRadL, &m_dRadR};
    for (double* length : lengths) ToDisplayUnit(*length);
    const INT_PTR result = DoModal();
    // IDOK and IDCANCEL are both nonzero, so typed values are converted and kept after Cancel as
    // well.
    if (result != 0)
        for (double* length : lengths) FromDisplayUnit(*length);
    return result;
}

void CDlgHollowRound::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The edits' values follow the typing; the exchange refuses a text that is no number.
    for (int edit = kRoundL; edit <= kSecondSize; ++edit) DDV_HoldsNumber(pDX, edit);
    DDX_Check(pDX, kVertexStop, m_bVertexStop);
    DDX_Radio(pDX, kFirstType, m_nType);
}

BOOL CDlgHollowRound::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    AfxSubclassDlgItem(m_picture, kPicture, this);
    for (int edit = kRoundL; edit <= kSecondSize; ++edit) static_cast<CEdit*>(GetDlgItem(edit))->LimitText(16);
    SetCaptionFromString(this, m_nCaptionID);
    // Each SetWindowText below fires EN_CHANGE, which stores the rounded text through ValueOf, so
    // both values are copied first and put back after.
    const double left = m_dRoundL, right = m_dRoundR;
    GetDlgItem(kRoundL)->SetWindowText(FormatLength(left).c_str());
    GetDlgItem(kRoundR)->SetWindowText(FormatLength(right).c_str());
    m_dRoundL = left;
    m_dRoundR = right;
    ApplyType(m_nType >= 0 && m_nType <= 2 ? m_nType : 0);
    return TRUE;
}

double& CDlgHollowRound::ValueOf(int edit)
{
    switch (edit) {
    case kRoundL: return m_dRoundL;
    case kRoundR: return m_dRoundR;
    // Under type 0 id 4103 is m_dRad, otherwise m_dRadL. Id 4104 is m_dRadR even while hidden, so
    // the pair survives a visit to type 0.
    case kFirstSize: return m_nType == 0 ? m_dRad : m_dRadL;
    default: return m_dRadR;
    }
}

void CDlgHollowRound::ApplyType(int type)
{
    // The type comes first: ValueOf and UpdateOkButton below both depend on it.
    m_nType = type;
    CheckRadioButton(kFirstType, kFirstType + 2, kFirstType + type);
    const bool one = type == 0;
    GetDlgItem(kRadLabel)->ShowWindow(one ? SW_SHOW : SW_HIDE);
    GetDlgItem(kLeftLabel)->ShowWindow(one ? SW_HIDE : SW_SHOW);
    GetDlgItem(kRightLabel)->ShowWindow(one ? SW_HIDE : SW_SHOW);
    GetDlgItem(kSecondSize)->ShowWindow(one ? SW_HIDE : SW_SHOW);
    GetDlgItem(kOneRadiusNote)->ShowWindow(one ? SW_SHOW : SW_HIDE);
    GetDlgItem(kTwoSizesNote)->ShowWindow(one ? SW_HIDE : SW_SHOW);
    GetDlgItem(kVertexStop)->ShowWindow(one ? SW_SHOW : SW_HIDE);
    if (!one) {
        GetDlgItem(kLeftLabel)->SetWindowText(type == 1 ? "左側半径(&C)" : "左側段差(&C)");
        GetDlgItem(kRightLabel)->SetWindowText(type == 1 ? "右側半径(&D)" : "右側段差(&D)");
    }
    // The shown texts are rounded; the values stay as they were.
    for (int edit : {kFirstSize, kSecondSize}) {
        const double value = ValueOf(edit);
        GetDlgItem(edit)->SetWindowText(FormatLength(value).c_str());
        ValueOf(edit) = value;
    }
    m_bitmap = std::make_unique<CBitmap>();
    // The type indexes kPictures directly, so it must be 0, 1 or 2; OnInitDialog replaces other
    // values by 0, and the radio range 4401 to 4403 yields no others.
    m_bitmap->LoadBitmap(kPictures[type]);
    m_picture.SetBitmap(m_bitmap.get());
    UpdateOkButton();
}

void CDlgHollowRound::OnChangeEdit(UINT nID)
{
    ValueOf(int(nID)) = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

void CDlgHollowRound::OnType(UINT nID)
{
    ApplyType(int(nID) - kFirstType);
}

void CDlgHollowRound::UpdateOkButton()
{
    // A rounding may be zero under types 0 and 1. Type 2 needs at least one above zero: roundings
    // 0 and 0 with sizes 5 and 5 keep OK off, while 0 and 2 turn it on.
    bool ok = m_dRoundL >= -dbEps && m_dRoundR >= -dbEps;
    if (m_nType == 0) ok = ok && m_dRad >= dbEps;
    else if (m_nType == 1) ok = ok && m_dRadL >= dbEps && m_dRadR >= dbEps;
    else ok = ok && (m_dRoundL > 0 || m_dRoundR > 0) && m_dRadL > 0 && m_dRadR > 0;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
