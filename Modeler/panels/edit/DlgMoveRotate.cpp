/*
 * Modal dialogs gather the angle, axis and options for a move or rotate command, with a drag
 * variant that adds a two-way choice. DoModalWith stores the arguments, OnInitDialog shows them,
 * and the handlers update the members as the user clicks or types. The flag m_bRotate and the
 * position code together decide which controls are usable, and ApplyEnabling is the one place that
 * turns them into enabled states.
 */
#include "panels/DlgMoveRotate.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

// The axis radios and the codes they stand for.
constexpr struct {
    // The codes skip 3 and the ids skip 5216, so neither can be computed from the other.
    UINT id;
    int code;
} kAxes[] = {{5213, 0}, {5214, 1}, {5215, 2}, {5217, 4}, {5218, 5}};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMoveRotate, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5213, 5218, OnAxis)
    ON_BN_CLICKED(5219, OnReverse)
    ON_BN_CLICKED(5220, OnSelectFrame)
    ON_BN_CLICKED(4301, OnRotate)
    ON_EN_CHANGE(4102, OnChangeAngle)
END_MESSAGE_MAP()

CDlgMoveRotate::CDlgMoveRotate(CWnd* pParent) : CDialog(IDD_MOVE_ROTATE, pParent) {}
CDlgMoveRotate::CDlgMoveRotate(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
CDlgMoveRotateDrag::CDlgMoveRotateDrag(CWnd* pParent) : CDlgMoveRotate(IDD_MOVE_ROTATE_DRAG, pParent) {}

// m_bRotate is not an argument, so for a move command the dialog opens with whatever that member
// holds.
INT_PTR CDlgMoveRotate::DoModalWith(int commandId, double angle, int position, int reverse, int selectFrame)
{
    m_nCommand = commandId;
    m_dAngle = angle;
    m_nPosition = position;
    m_bReverse = reverse;
    m_bSelectFrame = selectFrame;
    return DoModal();
}

INT_PTR CDlgMoveRotateDrag::DoModalWith(int commandId, double angle, int position, int reverse, int selectFrame,
                                        int choice)
{
    // Must be stored before the base call, since that call runs the whole dialog.
    m_nChoice = choice;
    return CDlgMoveRotate::DoModalWith(commandId, angle, position, reverse, selectFrame);
}

void CDlgMoveRotate::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds m_editAngle to its window. CDialog::OnInitDialog triggers this exchange, so the edit
    // can be used after that call and not before.
    DDX_Control(pDX, 4102, m_editAngle);
    DDV_HoldsNumber(pDX, 4102);
}

void CDlgMoveRotateDrag::DoDataExchange(CDataExchange* pDX)
{
    CDlgMoveRotate::DoDataExchange(pDX);
    // While loading, any nonzero choice is reduced to 1 to fit the two-way radio index. While
    // saving, DDX_Radio supplies the index itself.
    if (!pDX->m_bSaveAndValidate && m_nChoice != 0) m_nChoice = 1;
    DDX_Radio(pDX, 4401, m_nChoice);
}

BOOL CDlgMoveRotate::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, UINT(m_nCommand));
    m_editAngle.LimitText(16);
    m_editAngle.SetWindowText(FormatAngle(m_dAngle).c_str());
    for (const auto& axis : kAxes) CheckDlgButton(axis.id, axis.code == m_nPosition ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(5219, m_bReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(5220, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    if (IsMoveCommand()) {
        if (CWnd* label = GetDlgItem(4002)) label->SetWindowText("");
        CheckDlgButton(4301, m_bRotate ? BST_CHECKED : BST_UNCHECKED);
    } else {
        // Other commands have no say over rotation: the check box is hidden, and the flag is
        // forced on because ApplyEnabling would otherwise grey the angle and axes with no way to
        // turn them on.
        m_bRotate = 1;
        if (CWnd* check = GetDlgItem(4301)) check->ShowWindow(SW_HIDE);
    }
    ApplyEnabling();
    return TRUE;
}

BOOL CDlgMoveRotateDrag::OnInitDialog()
{
    CDlgMoveRotate::OnInitDialog();
    if (m_nCommand == 31010)
        if (CWnd* label = GetDlgItem(4001)) label->SetWindowText("移動先");
    return TRUE;
}

// With rotation on, codes 0 to 2 allow both options, 4 allows reversing but not frame selection,
// and 5 allows neither. With rotation off everything here is greyed.
void CDlgMoveRotate::ApplyEnabling()
{
    const BOOL on = m_bRotate ? TRUE : FALSE;
    m_editAngle.EnableWindow(on);
    for (const auto& axis : kAxes)
        if (CWnd* button = GetDlgItem(axis.id)) button->EnableWindow(on);
    const bool reverse = on && m_nPosition != 5;
    const bool select = on && m_nPosition != 4 && m_nPosition != 5;
    if (CWnd* check = GetDlgItem(5219)) check->EnableWindow(reverse);
    if (CWnd* check = GetDlgItem(5220)) check->EnableWindow(select);
}

// Options that the new axis does not support are cleared before they are greyed, so no set flag
// stays behind a disabled box. Going from 0 to 4 drops the frame selection and keeps reverse;
// going to 5 drops both.
void CDlgMoveRotate::OnAxis(UINT nID)
{
    for (const auto& axis : kAxes)
        if (axis.id == nID) m_nPosition = axis.code;
    if (m_nPosition == 4 || m_nPosition == 5) {
        m_bSelectFrame = 0;
        CheckDlgButton(5220, BST_UNCHECKED);
    }
    if (m_nPosition == 5) {
        m_bReverse = 0;
        CheckDlgButton(5219, BST_UNCHECKED);
    }
    ApplyEnabling();
}

void CDlgMoveRotate::OnReverse()
{
    m_bReverse = IsDlgButtonChecked(5219) ? 1 : 0;
}

void CDlgMoveRotate::OnSelectFrame()
{
    m_bSelectFrame = IsDlgButtonChecked(5220) ? 1 : 0;
}

void CDlgMoveRotate::OnRotate()
{
    m_bRotate = IsDlgButtonChecked(4301) ? 1 : 0;
    ApplyEnabling();
}

void CDlgMoveRotate::OnChangeAngle()
{
    m_dAngle = ReadDoubleOf(&m_editAngle);
}
