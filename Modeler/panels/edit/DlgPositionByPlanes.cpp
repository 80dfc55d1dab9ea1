/*
 * A modeless panel edits a side, a reverse mark, an angle and a distance for an owner that runs
 * the command. User changes are stored and reported to the owner through m_pOwner, while the owner
 * can push values in with SetAngle and SetDistance without getting them echoed. The panel has to
 * be created with new, because it deletes itself once its window is gone. Calls to the owner are
 * guarded, so the panel also works without one.
 */
#include "panels/DlgPositionByPlanes.h"

#include "Controls.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgPositionByPlanes, CDialog)
    ON_BN_CLICKED(4401, OnSide1)
    ON_BN_CLICKED(4402, OnSide2)
    ON_BN_CLICKED(4301, OnReverse)
    ON_EN_CHANGE(4101, OnChangeAngle)
    ON_EN_CHANGE(4102, OnChangeDistance)
    ON_EN_SETFOCUS(4101, OnAngleSetFocus)
    ON_EN_KILLFOCUS(4101, OnAngleKillFocus)
    ON_EN_SETFOCUS(4102, OnDistanceSetFocus)
    ON_EN_KILLFOCUS(4102, OnDistanceKillFocus)
    ON_BN_CLICKED(4201, OnApplyAngle)
    ON_BN_CLICKED(4202, OnApplyDistance)
END_MESSAGE_MAP()

BOOL CDlgPositionByPlanes::Create(CWnd* pParentWnd)
{
    return CDialog::Create(IDD_POSITION_BY_PLANES, pParentWnd);
}

BOOL CDlgPositionByPlanes::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    CheckRadioButton(4401, 4402, 4401 + (m_nSide ? 1 : 0));
    if (auto* reverse = static_cast<CButton*>(GetDlgItem(4301))) reverse->SetCheck(m_bReverse ? 1 : 0);
    for (int id : {4101, 4102})
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(16);
    SetAngle(m_dAngle);
    SetDistance(m_dDistance);
    UpdateEnabling();
    return TRUE;
}

// m_bUpdating silences OnChangeAngle while the text is set. Without it the owner would be told of
// its own value, and m_dAngle would be replaced by the formatted text.
void CDlgPositionByPlanes::SetAngle(double angle)
{
    m_bUpdating = 1;
    m_dAngle = angle;
    if (CWnd* edit = GetDlgItem(4101)) edit->SetWindowText(FormatAngle(angle).c_str());
    m_bUpdating = 0;
}

// Takes the distance in the internal unit and keeps it so in m_dDistance; a separate copy is
// converted for display. OnChangeDistance makes the opposite conversion.
void CDlgPositionByPlanes::SetDistance(double distance)
{
    m_bUpdating = 1;
    m_dDistance = distance;
    double shown = distance;
    ToDisplayUnit(shown);
    if (CWnd* edit = GetDlgItem(4102)) edit->SetWindowText(FormatLength(shown).c_str());
    m_bUpdating = 0;
}

// The side buttons work up to step 1, the angle and its apply button up to step 3. At step 2 the
// sides are grey and the angle is open; at step 4 both are grey. Without an owner the step counts
// as 0. It must be called again when the owner's step changes.
void CDlgPositionByPlanes::UpdateEnabling()
{
    const int step = m_pOwner ? m_pOwner->GetOwnerStep() : 0;
    for (int id : {4401, 4402})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(step <= 1);
    for (int id : {4101, 4201})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(step <= 3);
}

BOOL CDlgPositionByPlanes::PreTranslateMessage(MSG* pMsg)
{
    // Esc leaves the panel and its command as they are.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_hWnd) {
        // Climbs from the window with the keystroke to see whether it lies in this panel. Left to
        // the dialog, Esc would become a cancel command, and OnCancel destroys the panel.
        for (CWnd* target = CWnd::FromHandle(pMsg->hwnd); target; target = target->GetParent())
            if (target == this) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Enter applies the field that has the focus and does nothing elsewhere. The base version is not
// called because its EndDialog would merely hide a modeless window.
void CDlgPositionByPlanes::OnOK()
{
    CWnd* focus = GetFocus();
    if (focus && focus == GetDlgItem(4101)) OnApplyAngle();
    else if (focus && focus == GetDlgItem(4102)) OnApplyDistance();
}

// A modeless dialog must be destroyed, not ended. PostNcDestroy deletes the object during this
// call, so nothing may use it afterwards.
void CDlgPositionByPlanes::OnCancel()
{
    DestroyWindow();
}

void CDlgPositionByPlanes::PostNcDestroy()
{
    // The owner is told first, while the object still exists; after the delete no member can be
    // read.
    if (m_pOwner) m_pOwner->OnPanelClosed();
    delete this;
}

void CDlgPositionByPlanes::ReadSide(int side)
{
    m_nSide = side;
    if (m_pOwner) m_pOwner->OnSideChanged(side);
}

void CDlgPositionByPlanes::OnSide1()
{
    ReadSide(0);
}

void CDlgPositionByPlanes::OnSide2()
{
    ReadSide(1);
}

void CDlgPositionByPlanes::OnReverse()
{
    auto* reverse = static_cast<CButton*>(GetDlgItem(4301));
    m_bReverse = reverse && reverse->GetCheck() ? 1 : 0;
    if (m_pOwner) m_pOwner->OnReverseChanged(m_bReverse);
}

void CDlgPositionByPlanes::OnChangeAngle()
{
    if (m_bUpdating) return;
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    if (m_pOwner) m_pOwner->OnAngleChanged(m_dAngle);
}

void CDlgPositionByPlanes::OnChangeDistance()
{
    if (m_bUpdating) return;
    // The owner and m_dDistance get the internal unit, so the typed number is converted before it
    // is stored or reported.
    double distance = ReadDoubleOf(GetDlgItem(4102));
    FromDisplayUnit(distance);
    m_dDistance = distance;
    if (m_pOwner) m_pOwner->OnDistanceChanged(m_dDistance);
}

void CDlgPositionByPlanes::OnAngleSetFocus()
{
    if (m_pOwner) m_pOwner->OnAngleFocus(1);
}

void CDlgPositionByPlanes::OnAngleKillFocus()
{
    if (m_pOwner) m_pOwner->OnAngleFocus(0);
}

void CDlgPositionByPlanes::OnDistanceSetFocus()
{
    if (m_pOwner) m_pOwner->OnDistanceFocus(1);
}

void CDlgPositionByPlanes::OnDistanceKillFocus()
{
    if (m_pOwner) m_pOwner->OnDistanceFocus(0);
}

// m_dAngle follows every keystroke, including half-typed text, so the field is checked before the
// value is applied.
void CDlgPositionByPlanes::OnApplyAngle()
{
    if (!AfxFieldHoldsNumber(this, 4101)) return;
    if (m_pOwner) m_pOwner->ApplyAngle(m_dAngle);
}

void CDlgPositionByPlanes::OnApplyDistance()
{
    if (!AfxFieldHoldsNumber(this, 4102)) return;
    if (m_pOwner) m_pOwner->ApplyDistance(m_dDistance);
}
