#include "CDlg2DTextAttr.h"

#include "Controls.h"
#include "DataExchange.h"
#include "Dr2dFontList.h"
#include "Dr2dSheet.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

CDlg2DTextAttr::CDlg2DTextAttr(CWnd* pParent) : CDialog(1329, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DTextAttr, CDialog)
    ON_BN_CLICKED(4401, OnAnglePicked)
    ON_BN_CLICKED(4402, OnAngleTyped)
    ON_BN_CLICKED(4304, OnShiftJis)
    ON_BN_CLICKED(4301, OnVertical)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

void CDlg2DTextAttr::SetValues(const TextSettings& text)
{
    m_dHeight = text.height;
    m_dWidth = text.width;
    m_dPitch = text.pitch;
    m_dAngle = text.angle * kRadiansToDegrees;
    m_strFont = text.font;
    m_bShiftJisOnly = text.shiftJis;
    m_nAngleFlag = text.angleFlag;
    m_bVertical = text.vertical;
    m_bBold = text.bold;
    m_bItalic = text.italic;
}

void CDlg2DTextAttr::GetValues(TextSettings& text) const
{
    text.height = m_dHeight;
    text.width = m_dWidth;
    text.pitch = m_dPitch;
    text.angle = m_dAngle * kDegreesToRadians;
    text.font = m_strFont;
    text.shiftJis = m_bShiftJisOnly;
    text.angleFlag = m_nAngleFlag;
    text.vertical = m_bVertical;
    text.bold = m_bBold;
    text.italic = m_bItalic;
}

int CDlg2DTextAttr::EditCurrentSettings()
{
    SetValues(g_cDr2dObj.m_text);
    const int result = int(DoModal());
    if (result == IDOK) GetValues(g_cDr2dObj.m_text);
    return result;
}

BOOL CDlg2DTextAttr::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    Refresh();
    return TRUE;
}

void CDlg2DTextAttr::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) return;   // the boxes are shown by the refresh
    DDX_Text(pDX, 4101, m_dHeight);
    DDX_Text(pDX, 4102, m_dWidth);
    DDX_Text(pDX, 4103, m_dPitch);
    DDX_Text(pDX, 4104, m_dAngle);
    CString face;
    DDX_CBString(pDX, 4501, face);
    if (!face.IsEmpty()) m_strFont = face;
}

void CDlg2DTextAttr::Refresh()
{
    SetDlgItemText(4101, Dr2dLengthText(m_dHeight).c_str());
    SetDlgItemText(4102, Dr2dLengthText(m_dWidth).c_str());
    SetDlgItemText(4103, Dr2dLengthText(m_dPitch).c_str());
    SetDlgItemText(4104, Dr2dLengthText(m_dAngle).c_str());
    FillFonts();
    CheckDlgButton(4304, m_bShiftJisOnly ? 1 : 0);
    CheckDlgButton(4301, m_bVertical ? 1 : 0);
    CheckDlgButton(4302, m_bBold ? 1 : 0);
    CheckDlgButton(4303, m_bItalic ? 1 : 0);
    CheckDlgButton(4401, m_nAngleFlag == 1 ? 1 : 0);
    CheckDlgButton(4402, m_nAngleFlag == 1 ? 0 : 1);
    if (CWnd* angle = GetDlgItem(4104)) angle->EnableWindow(m_nAngleFlag == 0 ? TRUE : FALSE);
}

void CDlg2DTextAttr::FillFonts()
{
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(4501))) FillDr2dFontList(*fonts, m_bShiftJisOnly == 1, m_strFont);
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
    m_bShiftJisOnly = m_bShiftJisOnly ? 0 : 1;
    FillFonts();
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
