/*
 * Asks for one number, with variants for an angle and a radius that bring their own template,
 * conversion and formatting or test. DoModalWith puts the value into m_dValue, runs the dialog and
 * writes m_dValue back whatever the result, so the caller must go by the returned code. While the
 * dialog is open, typing updates m_dValue and OK follows IsValueValid.
 */
#include "panels/DlgInputValue.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgInputValue, CDialog)
    ON_EN_CHANGE(4101, OnChangeValue)
END_MESSAGE_MAP()

CDlgInputValue::CDlgInputValue(CWnd* pParent) : CDialog(IDD_INPUT_VALUE, pParent) {}
CDlgInputValue::CDlgInputValue(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
CDlgInputAngle::CDlgInputAngle(CWnd* pParent) : CDlgInputValue(IDD_INPUT_ANGLE, pParent) {}
CDlgInputRadius::CDlgInputRadius(CWnd* pParent) : CDlgInputValue(IDD_INPUT_RADIUS, pParent) {}

void CDlgInputValue::SetRange(double minimum, double maximum)
{
    // Written as a negation so that NaN bounds are refused too; equal bounds, such as 5 and 5,
    // also leave the earlier range as it was.
    if (!(minimum < maximum)) return;
    m_dMin = minimum;
    m_dMax = maximum;
    m_bRange = 1;
}

INT_PTR CDlgInputValue::DoModalWith(UINT captionId, UINT labelId, double& value)
{
    m_nCaptionID = captionId;
    m_nLabelID = labelId;
    m_dValue = value;
    ToDisplayUnit(m_dValue);
    const INT_PTR result = DoModal();
    FromDisplayUnit(m_dValue);
    value = m_dValue;
    return result;
}

// An angle is passed through as it is, without the display-unit conversion.
INT_PTR CDlgInputAngle::DoModalWith(UINT captionId, UINT labelId, double& value)
{
    m_nCaptionID = captionId;
    m_nLabelID = labelId;
    m_dValue = value;
    const INT_PTR result = DoModal();
    value = m_dValue;
    return result;
}

INT_PTR CDlgInputRadius::DoModalWith(UINT captionId, UINT labelId, double& value)
{
    m_nCaptionID = captionId;
    m_nLabelID = labelId;
    m_dValue = value;
    ToDisplayUnit(m_dValue);
    // The bounds are compared with the displayed value, so they take its unit during the dialog;
    // turning them back afterwards lets a second call convert them afresh.
    ToDisplayUnit(m_dMin);
    ToDisplayUnit(m_dMax);
    const INT_PTR result = DoModal();
    FromDisplayUnit(m_dValue);
    FromDisplayUnit(m_dMin);
    FromDisplayUnit(m_dMax);
    value = m_dValue;
    return result;
}

CString CDlgInputValue::FormatValue(double value) const { return FormatLength(value); }
CString CDlgInputAngle::FormatValue(double value) const { return FormatAngle(value); }

BOOL CDlgInputValue::IsValueValid() const
{
    return !m_bRange || (m_dMin <= m_dValue && m_dValue <= m_dMax);
}

// Without a range a radius must still exceed dbEps, so 0 is refused here, while the base test
// without a range accepts it.
BOOL CDlgInputRadius::IsValueValid() const
{
    if (m_bRange) return m_dMin <= m_dValue && m_dValue <= m_dMax;
    return m_dValue > 0 && m_dValue > dbEps;
}

void CDlgInputValue::UpdateOkButton()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsValueValid());
}

void CDlgInputValue::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5057, m_staticLabel);
    DDX_Control(pDX, 4101, m_edit);
    DDV_HoldsNumber(pDX, 4101);
}

BOOL CDlgInputValue::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    SetTextFromString(&m_staticLabel, m_nLabelID);
    m_edit.LimitText(EditLimit());
    m_shown.Show(*this, 4101, m_dValue, FormatValue(m_dValue));
    UpdateOkButton();
    return TRUE;
}

void CDlgInputValue::OnChangeValue()
{
    m_dValue = m_shown.Read(*this, 4101);
    UpdateOkButton();
}
