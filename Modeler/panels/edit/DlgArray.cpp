/*
 * Modal dialogs ask for the numbers and spacing of a rectangular array, or the number, angle and
 * axis of a rotated one. DoModalWith stores the starting values in members, OnInitDialog writes
 * them to the edits, and OnChange reads the edits back and lets UpdateOkButton decide on OK. Since
 * OnChange rereads every number field at once, the starting values must be copied before the first
 * edit is filled. CDlgCopyArray reuses the rectangular logic with another template.
 */
#include "panels/DlgArray.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

// Pairs an axis button with its code. The ids have gaps and code 3 does not occur, so both
// directions go through this table.
constexpr struct {
    UINT id;
    int code;
} kAxes[] = {{5069, 0}, {5070, 1}, {5071, 2}, {5217, 4}, {5218, 5}};

// The edit's text and its limit.
void SetField(CWnd* edit, const CString& text, int limit)
{
    if (!edit) return;
    // The limit governs typing, not SetWindowText, so a longer starting text still appears whole.
    // Setting the text raises EN_CHANGE.
    static_cast<CEdit*>(edit)->LimitText(limit);
    edit->SetWindowText(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgRectArray, CDialog)
    ON_EN_CHANGE(4101, OnChange)
    ON_EN_CHANGE(4102, OnChange)
    ON_EN_CHANGE(4105, OnChange)
    ON_EN_CHANGE(4106, OnChange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgRotArray, CDialog)
    ON_EN_CHANGE(4101, OnChange)
    ON_EN_CHANGE(4102, OnChange)
    ON_CONTROL_RANGE(BN_CLICKED, 5069, 5218, OnAxis)
END_MESSAGE_MAP()

CDlgRectArray::CDlgRectArray(CWnd* pParent) : CDialog(IDD_RECT_ARRAY, pParent) {}
CDlgRectArray::CDlgRectArray(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
CDlgCopyArray::CDlgCopyArray(CWnd* pParent) : CDlgRectArray(IDD_COPY_ARRAY, pParent) {}
CDlgRotArray::CDlgRotArray(CWnd* pParent) : CDialog(IDD_ROT_ARRAY, pParent) {}

INT_PTR CDlgRectArray::DoModalWith(UINT captionId, int xNumber, int yNumber, double xInterval, double yInterval,
                                   int choice)
{
    m_nCaptionID = captionId;
    m_nXNumber = xNumber;
    m_nYNumber = yNumber;
    m_dXInterval = xInterval;
    m_dYInterval = yInterval;
    // DDX_Radio works with a zero-based index, so any nonzero choice becomes 1.
    m_nChoice = choice ? 1 : 0;
    ToDisplayUnit(m_dXInterval);
    ToDisplayUnit(m_dYInterval);
    const INT_PTR result = DoModal();
    // The intervals return from display units whatever the result is, so the members leave in the
    // unit they came in.
    FromDisplayUnit(m_dXInterval);
    FromDisplayUnit(m_dYInterval);
    return result;
}

void CDlgRectArray::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // More than one template runs through this class, and DDX_Radio needs its first button to
    // exist.
    if (GetDlgItem(4401)) DDX_Radio(pDX, 4401, m_nChoice);
    DDV_HoldsWholeNumber(pDX, 4101);
    DDV_HoldsWholeNumber(pDX, 4102);
    DDV_HoldsNumber(pDX, 4105);
    DDV_HoldsNumber(pDX, 4106);
}

BOOL CDlgRectArray::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // Filling 4101 fires OnChange while the other edits still lack their values, which overwrites
    // the other three members. The locals keep the values for the later fields.
    const int xNumber = m_nXNumber, yNumber = m_nYNumber;
    const double xInterval = m_dXInterval, yInterval = m_dYInterval;
    SetField(GetDlgItem(4101), FormatString("%d", xNumber), 3);
    SetField(GetDlgItem(4102), FormatString("%d", yNumber), 3);
    SetField(GetDlgItem(4105), FormatLength(xInterval), 16);
    SetField(GetDlgItem(4106), FormatLength(yInterval), 16);
    UpdateOkButton();
    return TRUE;
}

void CDlgRectArray::OnChange()
{
    m_nXNumber = ReadIntOf(GetDlgItem(4101));
    m_nYNumber = ReadIntOf(GetDlgItem(4102));
    m_dXInterval = ReadDoubleOf(GetDlgItem(4105));
    m_dYInterval = ReadDoubleOf(GetDlgItem(4106));
    UpdateOkButton();
}

// An interval matters just when its direction has more than one copy: 3 by 1 needs an X interval
// but ignores Y. 1 by 1 is refused because it adds nothing. Intervals may be negative, as their
// size alone is tested.
void CDlgRectArray::UpdateOkButton()
{
    bool ok = m_nXNumber >= 1 && m_nYNumber >= 1 && !(m_nXNumber == 1 && m_nYNumber == 1);
    if (m_nXNumber > 1 && std::fabs(m_dXInterval) <= dbEps) ok = false;
    if (m_nYNumber > 1 && std::fabs(m_dYInterval) <= dbEps) ok = false;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}

INT_PTR CDlgRotArray::DoModalWith(UINT captionId, int number, double angle, int axis, int choice)
{
    m_nCaptionID = captionId;
    m_nNumber = number;
    m_dAngle = angle;
    m_nAxis = axis;
    m_nChoice = choice ? 1 : 0;
    return DoModal();
}

void CDlgRotArray::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nChoice);
    DDV_HoldsWholeNumber(pDX, 4101);
    DDV_HoldsNumber(pDX, 4102);
}

BOOL CDlgRotArray::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // Copied for the same reason as in the rectangular dialog: filling the number makes OnChange
    // reread the angle edit too.
    const int number = m_nNumber;
    const double angle = m_dAngle;
    SetField(GetDlgItem(4101), FormatString("%d", number), 3);
    SetField(GetDlgItem(4102), FormatAngle(angle), 16);
    for (const auto& axis : kAxes) CheckDlgButton(axis.id, axis.code == m_nAxis ? BST_CHECKED : BST_UNCHECKED);
    UpdateOkButton();
    return TRUE;
}

void CDlgRotArray::OnChange()
{
    m_nNumber = ReadIntOf(GetDlgItem(4101));
    m_dAngle = ReadDoubleOf(GetDlgItem(4102));
    UpdateOkButton();
}

// The mapped range 5069 to 5218 is far wider than the five axis ids. An id outside the table
// leaves m_nAxis as it was.
void CDlgRotArray::OnAxis(UINT nID)
{
    for (const auto& axis : kAxes)
        if (axis.id == nID) m_nAxis = axis.code;
}

// At least two items are needed, and the angle may have either sign but not be near zero.
void CDlgRotArray::UpdateOkButton()
{
    const bool ok = m_nNumber >= 2 && std::fabs(m_dAngle) > dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
