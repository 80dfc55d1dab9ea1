/*
 * Asks for the settings of a view rotation in one of two forms picked by m_nMode. In mode 1 a pair
 * of angles and a ratio can be switched on separately, and OK is enabled while the input makes
 * sense; otherwise the third edit takes a whole number for the timer. Check boxes and edits write
 * straight into the members, and their handlers then pass through ApplyRules.
 */
#include "panels/DlgViewRotation.h"

#include "DataExchange.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CDlgViewRotation, CDialog)
    ON_BN_CLICKED(4301, OnFirst)
    ON_BN_CLICKED(4302, OnSecond)
    ON_EN_CHANGE(4101, OnChangeValue)
    ON_EN_CHANGE(4102, OnChangeValue)
    ON_EN_CHANGE(4103, OnChangeValue)
END_MESSAGE_MAP()

CDlgViewRotation::CDlgViewRotation(CWnd* pParent) : CDialog(IDD_VIEW_ROTATION, pParent) {}

void CDlgViewRotation::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, 4101, TRUE);
    DDV_HoldsWholeNumber(pDX, 4102, TRUE);
    if (m_nMode == 1) DDV_HoldsNumber(pDX, 4103);
    else DDV_HoldsWholeNumber(pDX, 4103);
}

BOOL CDlgViewRotation::IsTestValid() const
{
    // Angles of 0 and 90 pass, 0 and 0 do not: at least one must turn.
    const BOOL anglesValid = m_nFirstAngle >= 0 && m_nFirstAngle <= 360 && m_nSecondAngle >= 0 &&
                             m_nSecondAngle <= 360 && (m_nFirstAngle > 0 || m_nSecondAngle > 0);
    const BOOL ratioValid = m_dRatio > 0 && m_dRatio <= 1;
    // A part that is switched off is not checked, but one of the two must be on.
    return (m_bFirst || m_bSecond) && (!m_bFirst || anglesValid) && (!m_bSecond || ratioValid);
}

BOOL CDlgViewRotation::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(4301, m_bFirst ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4302, m_bSecond ? BST_CHECKED : BST_UNCHECKED);
    // Filling the edits sends their change notices: take the values first, then show them.
    const int first = m_nFirstAngle, second = m_nSecondAngle, count = m_nCount;
    const double ratio = m_dRatio;
    // A precision of zero prints 0 as empty text, and atoi reads that back as 0.
    SetDlgItemText(4101, FormatString("%.d", first).c_str());
    SetDlgItemText(4102, FormatString("%.d", second).c_str());
    if (m_nMode == 1) {
        SetDlgItemText(4103, FormatString("%.*f", g_cSystemSettings.m_nLengthPrecision, ratio).c_str());
    } else {
        // Spinning has no zoom: the value is the timer's interval.
        if (CWnd* zoom = GetDlgItem(4302)) zoom->ShowWindow(SW_HIDE);
        SetDlgItemText(4001, "間隔(ms):");
        SetDlgItemText(4103, FormatString("%d", count).c_str());
    }
    // OnChangeValue reads the three edits together, so filling the first can zero the second angle
    // while its edit is still empty. ApplyRules must see the restored values.
    m_nFirstAngle = first;
    m_nSecondAngle = second;
    m_nCount = count;
    m_dRatio = ratio;
    ApplyRules();
    return TRUE;
}

void CDlgViewRotation::OnFirst()
{
    m_bFirst = IsDlgButtonChecked(4301) == BST_CHECKED;
    ApplyRules();
}

void CDlgViewRotation::OnSecond()
{
    m_bSecond = IsDlgButtonChecked(4302) == BST_CHECKED;
    ApplyRules();
}

void CDlgViewRotation::OnChangeValue()
{
    CString text;
    GetDlgItemText(4101, text);
    m_nFirstAngle = std::atoi(text.c_str());
    GetDlgItemText(4102, text);
    m_nSecondAngle = std::atoi(text.c_str());
    GetDlgItemText(4103, text);
    if (m_nMode == 1) m_dRatio = std::atof(text.c_str());
    else m_nCount = std::atoi(text.c_str());
    ApplyRules();
}

void CDlgViewRotation::ApplyRules()
{
    // Outside mode 1 OK stays enabled whatever is typed.
    if (m_nMode != 1) return;
    for (int id : {4101, 4102})
        if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(m_bFirst);
    if (CWnd* edit = GetDlgItem(4103)) edit->EnableWindow(m_bSecond);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsTestValid());
}
