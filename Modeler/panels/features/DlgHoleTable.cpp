/*
 * Edits the sizes of three kinds of hole: plain (0), counterbored (1) and countersunk (2). Each
 * kind has its own entry in m_rows, so switching kinds keeps what was typed for the others.
 * OnKindChange loads the chosen row through ShowKind, and the handlers write changes straight back
 * into that row while m_bUpdating is off. UpdateControls then adapts labels and enabled controls
 * and lets IsRowValid decide on the OK button.
 */
#include "panels/DlgHoleTable.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kBore = 5251;
constexpr int kTip = 5252;
constexpr int kSize = 5253;
constexpr int kDepth = 5254;
constexpr int kKind = 5255;
constexpr int kTipAngle = 5256;
constexpr int kDepthLabel = 5257;
constexpr int kTipAngleLabel = 5258;
constexpr int kExt1 = 4101;
constexpr int kExt2 = 4102;
constexpr int kExt1Label = 4001;
constexpr int kExt2Label = 4002;
constexpr int kExtraLabel = 4003;

CString FormatShort(double value)
{
    // With %g the precision counts significant digits and trailing zeros are dropped: 12.5 at
    // precision 4 shows as "12.5".
    return FormatString("%.*g", g_cSystemSettings.m_nLengthPrecision, value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHoleTable, CDialog)
    ON_CBN_SELCHANGE(kKind, OnKindChange)
    ON_CONTROL_RANGE(EN_CHANGE, kExt1, kExt2, OnChangeEdit)
    ON_CONTROL_RANGE(EN_CHANGE, kSize, kDepth, OnChangeEdit)
    ON_BN_CLICKED(kBore, OnBore)
    ON_BN_CLICKED(kTip, OnTip)
    ON_CBN_SELCHANGE(kTipAngle, OnTipAngle)
END_MESSAGE_MAP()

CDlgHoleTable::CDlgHoleTable(CWnd* pParent) : CDialog(IDD_HOLE_TABLE, pParent) {}

void CDlgHoleTable::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {kExt1, kExt2, kSize, kDepth}) DDV_HoldsNumber(pDX, id);
}

// Checks that a row can be built. The meaning of ext1 and ext2 depends on the kind: diameter and
// depth of the counterbore, or diameter and opening angle in degrees of the countersink. With bore
// set to 1 the depth is not looked at.
bool CDlgHoleTable::IsRowValid(int kind, const HoleTableRow& row)
{
    if (row.size <= 0) return false;
    const double d = row.ext1, e = row.ext2;
    switch (kind) {
    case 0: return row.bore == 1 || row.depth > 0;
    // The counterbore must be wider than the hole and end above its bottom: size 10, ext1 18, ext2
    // 5 and depth 20 pass, but with depth 5 they fail unless bore is 1.
    case 1: return e > 0 && (row.bore == 1 || e < row.depth) && row.size < d;
    case 2:
        // The cone must be shallower than the hole. For ext1 20, size 10 and 90 degrees, (20 - 10)
        // / 2 = 5 is compared with depth * tan(45), so the depth must exceed 5. Angles of 180 or
        // more are ruled out first, as half the angle has to stay below 90.
        return e > 0 && e < 180 && (row.bore == 1 || (d - row.size) / 2 < row.depth * std::tan(e / 2 * M_PI / 180)) &&
               row.size < d;
    default: return false;
    }
}

HoleTableRow* CDlgHoleTable::Current()
{
    // Null for a kind without a row; the handlers then do nothing and UpdateControls disables OK.
    return m_nKind >= 0 && m_nKind <= 2 ? &m_rows[m_nKind] : nullptr;
}

BOOL CDlgHoleTable::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(kKind));
    // The position in the list is the kind number used for m_rows and IsRowValid, so the order
    // matters.
    for (const char* name : {"穴", "深座ぐり穴", "皿もみ穴"}) kinds->AddString(name);
    kinds->SetCurSel(m_nKind);
    auto* angles = static_cast<CComboBox*>(GetDlgItem(kTipAngle));
    angles->AddString(" 90");
    angles->AddString("120");
    // Selecting an entry from code sends no change notification, so the first row has to be loaded
    // by hand.
    OnKindChange();
    return TRUE;
}

void CDlgHoleTable::OnKindChange()
{
    const int kind = static_cast<CComboBox*>(GetDlgItem(kKind))->GetCurSel();
    if (kind < 0) return;
    m_nKind = kind;
    ShowKind();
    UpdateControls();
}

void CDlgHoleTable::ShowKind()
{
    const HoleTableRow& row = m_rows[m_nKind];
    // Setting a text fires its change handler. Without this flag the shortened texts would be
    // written back into the row, and showing a kind would change its values.
    m_bUpdating = true;
    const std::pair<int, double> edits[] = {{kDepth, row.depth}, {kSize, row.size}, {kExt1, row.ext1}, {kExt2, row.ext2}};
    for (const auto& [id, value] : edits) GetDlgItem(id)->SetWindowText(FormatShort(value).c_str());
    CheckDlgButton(kBore, row.bore ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kTip, row.tip ? BST_CHECKED : BST_UNCHECKED);
    // tipAngle is an index into the list, not degrees: 0 is 90 and 1 is 120.
    static_cast<CComboBox*>(GetDlgItem(kTipAngle))->SetCurSel(row.tipAngle);
    m_bUpdating = false;
}

void CDlgHoleTable::OnChangeEdit(UINT nID)
{
    HoleTableRow* row = Current();
    if (m_bUpdating || !row) return;
    const double value = ReadDoubleOf(GetDlgItem(int(nID)));
    switch (nID) {
    case kSize: row->size = value; break;
    case kDepth: row->depth = value; break;
    case kExt1: row->ext1 = value; break;
    default: row->ext2 = value; break;
    }
    UpdateControls();
}

void CDlgHoleTable::OnBore()
{
    HoleTableRow* row = Current();
    if (m_bUpdating || !row) return;
    row->bore = IsDlgButtonChecked(kBore) == BST_CHECKED ? 1 : 0;
    UpdateControls();
}

void CDlgHoleTable::OnTip()
{
    HoleTableRow* row = Current();
    if (m_bUpdating || !row) return;
    row->tip = IsDlgButtonChecked(kTip) == BST_CHECKED ? 1 : 0;
    UpdateControls();
}

void CDlgHoleTable::OnTipAngle()
{
    HoleTableRow* row = Current();
    if (m_bUpdating || !row) return;
    // The tip angle affects neither the validity nor other controls, so no update follows.
    row->tipAngle = static_cast<CComboBox*>(GetDlgItem(kTipAngle))->GetCurSel();
}

void CDlgHoleTable::UpdateControls()
{
    const HoleTableRow* row = Current();
    if (row) {
        const bool extra = m_nKind != 0;
        for (int id : {kExt1Label, kExt2Label, kExtraLabel, kExt1, kExt2}) GetDlgItem(id)->ShowWindow(extra ? SW_SHOW : SW_HIDE);
        if (m_nKind == 1) {
            GetDlgItem(kExt1Label)->SetWindowText("座ぐりの径(&K)");
            GetDlgItem(kExt2Label)->SetWindowText("座ぐりの深さ(&Z)");
            GetDlgItem(kExtraLabel)->SetWindowText("座ぐり");
        } else if (m_nKind == 2) {
            GetDlgItem(kExt1Label)->SetWindowText("皿の径(&K)");
            GetDlgItem(kExt2Label)->SetWindowText("皿の開き角度(&Z)");
            GetDlgItem(kExtraLabel)->SetWindowText("皿");
        }
        for (int id : {kDepthLabel, kDepth, kTip}) GetDlgItem(id)->EnableWindow(row->bore == 0);
        // The angle needs a tip, and a tip needs a hole with a bottom, so both flags are tested.
        for (int id : {kTipAngleLabel, kTipAngle}) GetDlgItem(id)->EnableWindow(row->tip == 1 && row->bore == 0);
    }
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(row && IsRowValid(m_nKind, *row));
}
