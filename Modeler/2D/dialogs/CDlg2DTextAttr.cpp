#include "CDlg2DTextAttr.h"

#include "Controls.h"
#include "2D/Dr2dSheet.h"

CDlg2DTextAttr::CDlg2DTextAttr(CWnd* pParent) : CDr2dTextValuesDialog(1329, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DTextAttr, CDr2dTextValuesDialog)
    ON_BN_CLICKED(4401, OnAnglePicked)
    ON_BN_CLICKED(4402, OnAngleTyped)
    ON_BN_CLICKED(4304, OnShiftJis)
    ON_BN_CLICKED(4301, OnVertical)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

void CDlg2DTextAttr::SetValues(const TextSettings& text)
{
    SetTextValues(text);
    m_nAngleFlag = text.angleFlag;
}

void CDlg2DTextAttr::GetValues(TextSettings& text) const
{
    GetTextValues(text);
    text.angleFlag = m_nAngleFlag;
}

int CDlg2DTextAttr::EditCurrentSettings()
{
    SetValues(g_cDr2dObj.m_text);
    const int result = int(DoModal());
    if (result == IDOK) GetValues(g_cDr2dObj.m_text);
    return result;
}

void CDlg2DTextAttr::Refresh()
{
    ShowValues();
    CheckDlgButton(4304, m_bShiftJisOnly ? 1 : 0);
    CheckDlgButton(4301, m_bVertical ? 1 : 0);
    CheckDlgButton(4302, m_bBold ? 1 : 0);
    CheckDlgButton(4303, m_bItalic ? 1 : 0);
    CheckDlgButton(4401, m_nAngleFlag == 1 ? 1 : 0);
    CheckDlgButton(4402, m_nAngleFlag == 1 ? 0 : 1);
    if (CWnd* angle = GetDlgItem(4104)) angle->EnableWindow(m_nAngleFlag == 0 ? TRUE : FALSE);
}

void CDlg2DTextAttr::ReadChecks()
{
    m_nAngleFlag = IsDlgButtonChecked(4401) ? 1 : 0;
    m_bVertical = IsDlgButtonChecked(4301) ? 1 : 0;
    m_bBold = IsDlgButtonChecked(4302) ? 1 : 0;
    m_bItalic = IsDlgButtonChecked(4303) ? 1 : 0;
    m_bShiftJisOnly = IsDlgButtonChecked(4304) ? 1 : 0;
}

void CDlg2DTextAttr::OnAnglePicked()
{
    if (CWnd* angle = GetDlgItem(4104)) angle->EnableWindow(FALSE);
}

void CDlg2DTextAttr::OnAngleTyped()
{
    if (CWnd* angle = GetDlgItem(4104)) angle->EnableWindow(TRUE);
}

void CDlg2DTextAttr::OnShiftJis()
{
    ToggleShiftJis();
}

// Vertical writing, or a vertical ("@") font, turns the text by -90 degrees.
void CDlg2DTextAttr::OnVertical()
{
    m_bVertical = IsDlgButtonChecked(4301) ? 1 : 0;
    CString face;
    GetDlgItemText(4501, face);
    if (face.IsEmpty()) face = m_strFont;
    const bool turned = m_bVertical == 1 || (!face.IsEmpty() && face[0] == '@');
    SetDlgItemText(4104, Dr2dLengthText(turned ? -90.0 : 0.0).c_str());
}

void CDlg2DTextAttr::OnOK()
{
    ReadChecks();
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDlg2DTextAttr::OnRecall()
{
    TextSettings read;
    GetValues(read);
    g_cDr2dObj.ReadTextSettings(read);
    SetValues(read);
    Refresh();
}

void CDlg2DTextAttr::OnRegister()
{
    if (!UpdateData(TRUE)) return;
    ReadChecks();
    TextSettings written;
    GetValues(written);
    g_cDr2dObj.WriteTextSettings(written);
}
