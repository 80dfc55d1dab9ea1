/*
 * Collects how a profile is thickened: by one or two lengths or up to a target, with a mode and a
 * vector method. The handlers change a member and most then call ApplyRules, which corrects
 * combinations that do not go together, sets the controls and OK from the members, and updates the
 * preview if there is one. Lengths are in display units only while the dialog runs.
 */
#include "panels/DlgThickenProfile.h"

#include "DataExchange.h"
#include "Controls.h"
#include "DlgThickenDirection.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kLength1 = 4101;
constexpr int kLength2 = 4102;
constexpr int kSameForward = 4301;
constexpr int kIncludeOn = 4401;
constexpr int kIncludeOff = 4402;
constexpr int kByLength = 4403;
constexpr int kToTarget = 4404;
constexpr int kFirstMode = 4405;
constexpr int kLastMode = 4407;
constexpr int kFirstMethod = 4408;
constexpr int kTypedMethod = 4409;
constexpr int kLastMethod = 4412;
constexpr int kBothSides = 2;
constexpr int kTyped = 1;
// Vector methods 0 to 2 go with a length, 3 and 4 with a target; buttons 4408 to 4412 carry them
// in that order.
constexpr int kFirstTargetMethod = 3;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgThickenProfile, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4403, 4404, OnThickMethod)
    ON_CONTROL_RANGE(BN_CLICKED, 4405, 4407, OnVectorMode)
    ON_CONTROL_RANGE(BN_CLICKED, 4408, 4412, OnVectorMethod)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnInclude)
    ON_BN_CLICKED(4301, OnSameForward)
    ON_EN_CHANGE(4101, OnChangeLength1)
    ON_EN_CHANGE(4102, OnChangeLength2)
END_MESSAGE_MAP()

CDlgThickenProfile::CDlgThickenProfile(CWnd* pParent) : CDialog(IDD_THICKEN_PROFILE, pParent) {}

void CDlgThickenProfile::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kLength1);
    DDV_HoldsNumber(pDX, kLength2);
}

INT_PTR CDlgThickenProfile::DoModalWith()
{
    ToDisplayUnit(m_dLength1);
    ToDisplayUnit(m_dLength2);
    const INT_PTR result = DoModal();
    // Cancel returns a nonzero code too, so the lengths are converted back after it just as after
    // OK.
    if (result != 0) {
        FromDisplayUnit(m_dLength1);
        FromDisplayUnit(m_dLength2);
    }
    return result;
}

BOOL CDlgThickenProfile::IsAcceptable() const
{
    // A target needs no length. Otherwise the first length must exceed the tolerance, and the
    // second counts only in mode 2.
    if (m_nThickMethod == 1) return TRUE;
    if (!(m_dLength1 > dbEps)) return FALSE;
    return m_nVectorMode != kBothSides || m_dLength2 > dbEps;
}

BOOL CDlgThickenProfile::OnInitDialog()
{
    CDialog::OnInitDialog();
    Refill();
    CheckRadioButton(kIncludeOn, kIncludeOff, m_nInclude == 1 ? kIncludeOn : kIncludeOff);
    CheckRadioButton(kByLength, kToTarget, m_nThickMethod == 1 ? kToTarget : kByLength);
    ApplyRules();
    if (m_nThickMethod == 0) {
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(kLength1))) {
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
        // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
        // default control.
        return FALSE;
    }
    return TRUE;
}

void CDlgThickenProfile::Refill()
{
    // Filling the edits reads them back: keep the thicknesses as they are.
    const double first = m_dLength1, second = m_dLength2;
    // This fill runs OnChangeLength1, which also overwrites m_dLength2 while the same-forward flag
    // is set. Both members are therefore restored only after both fills.
    SetDlgItemText(kLength1, FormatLength(first).c_str());
    SetDlgItemText(kLength2, FormatLength(second).c_str());
    m_dLength1 = first;
    m_dLength2 = second;
    CheckDlgButton(kSameForward, m_bSameForward ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgThickenProfile::Enable(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CDlgThickenProfile::ApplyRules()
{
    const BOOL byLength = m_nThickMethod == 0;
    // The members are corrected before any control is set from them. Going to a target forces mode
    // 0 and turns method 1 into 3; going back to a length turns method 3 or 4 into 0.
    if (!byLength) {
        m_nVectorMode = 0;
        if (m_nVectorMethod < kFirstTargetMethod) m_nVectorMethod = kFirstTargetMethod;
    } else if (m_nVectorMethod >= kFirstTargetMethod) {
        m_nVectorMethod = 0;
    }
    for (int id = kFirstMode; id <= kLastMode; ++id) Enable(id, byLength);
    // A button is on when both sides agree: by length 4408 to 4410, to a target 4411 and 4412.
    for (int id = kFirstMethod; id <= kLastMethod; ++id) Enable(id, (id - kFirstMethod < kFirstTargetMethod) == byLength);
    Enable(kLength1, byLength);
    Enable(kLength2, byLength && m_nVectorMode == kBothSides && !m_bSameForward);
    Enable(kSameForward, byLength && m_nVectorMode == kBothSides);
    CheckRadioButton(kFirstMode, kLastMode, kFirstMode + m_nVectorMode);
    CheckRadioButton(kFirstMethod, kLastMethod, kFirstMethod + m_nVectorMethod);
    if (!m_bFlatWire) {
        Enable(kIncludeOn, FALSE);
        Enable(kIncludeOff, FALSE);
    }
    Enable(IDOK, IsAcceptable());
    // Last, so that the preview sees the corrected members. It is called even when OK has just
    // been turned off.
    if (m_pPreview) m_pPreview->ShowPreview(*this);
}

void CDlgThickenProfile::OnThickMethod(UINT nID)
{
    m_nThickMethod = int(nID) - kByLength;
    ApplyRules();
}

void CDlgThickenProfile::OnVectorMode(UINT nID)
{
    m_nVectorMode = int(nID) - kFirstMode;
    ApplyRules();
}

void CDlgThickenProfile::OnVectorMethod(UINT nID)
{
    // Button 4409 opens the direction dialog at each click, also when it is already the chosen
    // method.
    if (nID == UINT(kTypedMethod)) {
        OnTypedVector();
        return;
    }
    m_nVectorMethod = int(nID) - kFirstMethod;
}

void CDlgThickenProfile::OnTypedVector()
{
    m_nVectorMethod = kTyped;
    CDlgThickenDirection direction(this);
    // The result can be ignored because RunWith changes m_vector only on OK. After Cancel the
    // typed method stays chosen with the old vector.
    direction.RunWith(m_vector);
    ApplyRules();
}

void CDlgThickenProfile::OnInclude(UINT nID)
{
    m_nInclude = nID == UINT(kIncludeOn) ? 1 : 0;
}

void CDlgThickenProfile::OnSameForward()
{
    m_bSameForward = IsDlgButtonChecked(kSameForward) == BST_CHECKED ? 1 : 0;
    // Copied before Refill so that edit 4102 shows the shared length, which ApplyRules then locks.
    if (m_bSameForward) m_dLength2 = m_dLength1;
    Refill();
    ApplyRules();
}

void CDlgThickenProfile::OnChangeLength1()
{
    m_dLength1 = ReadDoubleOf(GetDlgItem(kLength1));
    if (m_bSameForward) m_dLength2 = m_dLength1;
    ApplyRules();
}

void CDlgThickenProfile::OnChangeLength2()
{
    m_dLength2 = ReadDoubleOf(GetDlgItem(kLength2));
    ApplyRules();
}
