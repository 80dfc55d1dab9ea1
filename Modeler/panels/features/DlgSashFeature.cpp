/*
 * Runs the dialog for a sash feature's figure, sizes, placement and optional repeat. Radios 4401
 * to 4406, the repeat box and the edits report each change to a handler that stores it and
 * refreshes labels or OK, while the radio groups from 4407 and 4410 only pass through
 * DoDataExchange. As long as the dialog is open, the three lengths are in display units.
 */
#include "panels/DlgSashFeature.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

constexpr int kWidth = 4101;
constexpr int kHeight = 4102;
constexpr int kIncrement = 4103;
constexpr int kHeightLabel = 4002;
constexpr int kRepeat = 4301;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSashFeature, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, 4403, 4404, OnFigure)
    ON_CONTROL_RANGE(BN_CLICKED, 4405, 4406, OnType)
    ON_BN_CLICKED(kRepeat, OnIncrement)
    ON_CONTROL_RANGE(EN_CHANGE, kWidth, kIncrement, OnChangeLength)
END_MESSAGE_MAP()

CDlgSashFeature::CDlgSashFeature(CWnd* pParent) : CDialog(IDD_SASH_FEATURE, pParent) {}

INT_PTR CDlgSashFeature::DoModalWith(UINT captionId)
{
    m_nCaption = captionId;
    ToDisplayUnit(m_dWidth);
    ToDisplayUnit(m_dHeight);
    ToDisplayUnit(m_dIncrement);
    const INT_PTR result = DoModal();
    // Both OK and Cancel give a nonzero result, so the lengths are turned back in either case.
    if (result != 0) {
        FromDisplayUnit(m_dWidth);
        FromDisplayUnit(m_dHeight);
        FromDisplayUnit(m_dIncrement);
    }
    return result;
}

void CDlgSashFeature::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // No handler watches these two groups, so m_bRound and m_nCenter take the user's choice only
    // when data is saved from the controls.
    DDX_Radio(pDX, 4410, m_bRound);
    DDX_Radio(pDX, 4407, m_nCenter);
    DDX_Check(pDX, kRepeat, m_bIncrement);
    DDX_Text(pDX, kWidth, m_dWidth);
    DDX_Text(pDX, kHeight, m_dHeight);
    DDX_Text(pDX, kIncrement, m_dIncrement);
}

BOOL CDlgSashFeature::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // All three values are captured before the first edit is filled, since filling one runs
    // OnChangeLength and overwrites its member.
    const std::pair<int, double> edits[] = {{kWidth, m_dWidth}, {kHeight, m_dHeight}, {kIncrement, m_dIncrement}};
    for (const auto& [id, value] : edits) {
        auto* edit = static_cast<CEdit*>(GetDlgItem(id));
        edit->LimitText(16);
        edit->SetWindowText(FormatLength(value).c_str());
    }
    // The edits' change notices read the shown texts; the values stay as given until the user types.
    m_dWidth = edits[0].second;
    m_dHeight = edits[1].second;
    m_dIncrement = edits[2].second;
    CheckRadioButton(4401, 4402, m_nDir == 1 ? 4402 : 4401);
    CheckRadioButton(4403, 4404, m_nFigure == 1 ? 4404 : 4403);
    CheckRadioButton(4405, 4406, m_nType == 1 ? 4406 : 4405);
    ApplyDirection();
    ApplyFigure();
    GetDlgItem(kIncrement)->EnableWindow(m_bIncrement == 1);
    SetCaptionFromString(this, m_nCaption);
    UpdateOkButton();
    return TRUE;
}

void CDlgSashFeature::ApplyDirection()
{
    // The first and last choice of the placement group are renamed to left and right end for
    // m_nDir 1, to top and bottom end otherwise; m_nCenter keeps its index.
    GetDlgItem(4407)->SetWindowText(m_nDir == 1 ? "左端" : "上端");
    GetDlgItem(4409)->SetWindowText(m_nDir == 1 ? "右端" : "下端");
}

void CDlgSashFeature::ApplyFigure()
{
    // Figure 1 has no height: the field is hidden and UpdateOkButton passes over it, while
    // m_dHeight keeps its value for a switch back.
    if (m_nFigure == 1) {
        GetDlgItem(kHeightLabel)->ShowWindow(SW_HIDE);
        GetDlgItem(kHeight)->ShowWindow(SW_HIDE);
    } else {
        GetDlgItem(kHeightLabel)->SetWindowText(m_nType == 1 ? "高さ" : "深さ");
        GetDlgItem(kHeightLabel)->ShowWindow(SW_SHOW);
        GetDlgItem(kHeight)->ShowWindow(SW_SHOW);
    }
}

void CDlgSashFeature::OnDirection(UINT nID)
{
    m_nDir = nID == 4402 ? 1 : 0;
    ApplyDirection();
}

void CDlgSashFeature::OnFigure(UINT nID)
{
    m_nFigure = nID == 4404 ? 1 : 0;
    ApplyFigure();
    UpdateOkButton();
}

void CDlgSashFeature::OnType(UINT nID)
{
    m_nType = nID == 4406 ? 1 : 0;
    // Only the wording changes, height for type 1 and depth for 0, so OK needs no new test.
    GetDlgItem(kHeightLabel)->SetWindowText(m_nType == 1 ? "高さ" : "深さ");
}

void CDlgSashFeature::OnIncrement()
{
    m_bIncrement = IsDlgButtonChecked(kRepeat) == BST_CHECKED ? 1 : 0;
    GetDlgItem(kIncrement)->EnableWindow(m_bIncrement == 1);
    UpdateOkButton();
}

void CDlgSashFeature::OnChangeLength(UINT nID)
{
    const double value = ReadDoubleOf(GetDlgItem(int(nID)));
    if (nID == kWidth) m_dWidth = value;
    else if (nID == kHeight) m_dHeight = value;
    else m_dIncrement = value;
    UpdateOkButton();
}

void CDlgSashFeature::UpdateOkButton()
{
    // The increment counts only while repeat is on and may be negative: -50 passes, 0 does not.
    const bool ok = m_dWidth >= dbEps && (m_nFigure == 1 || m_dHeight >= dbEps) &&
                    (m_bIncrement != 1 || std::fabs(m_dIncrement) > dbEps);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
