#include "CDlg2DBalloonSettings.h"

#include "2D/CDr2dObj.h"
#include "ColorDialog.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

CDlg2DBalloonSettings::CDlg2DBalloonSettings(CWnd* pParent) : CDialog(1375, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DBalloonSettings, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4405, OnLineWidth)
    ON_BN_CLICKED(4301, OnCircle)
    ON_BN_CLICKED(5095, OnColour)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

void CDlg2DBalloonSettings::SetValues(const Dr2dBalloonSettings& balloon)
{
    m_dRadius = balloon.radius;
    m_colour = balloon.color;
    m_nLineWidth = balloon.lineWidth;
    m_bDrawCircle = balloon.circle;
}

void CDlg2DBalloonSettings::GetValues(Dr2dBalloonSettings& balloon) const
{
    balloon.radius = m_dRadius;
    balloon.color = m_colour;
    balloon.lineWidth = m_nLineWidth;
    balloon.circle = m_bDrawCircle;
}

BOOL CDlg2DBalloonSettings::OnInitDialog()
{
    AfxSubclassDlgItem(m_swatch, 5095, this);
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    Refresh();
    return TRUE;
}

void CDlg2DBalloonSettings::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) DDX_Text(pDX, 4101, m_dRadius);
}

void CDlg2DBalloonSettings::Refresh()
{
    SetDlgItemText(4101, Dr2dLengthText(m_dRadius).c_str());
    m_swatch.SetColor(m_colour);
    const int checked = m_nLineWidth >= 1 && m_nLineWidth <= 4 ? m_nLineWidth : 0;
    for (int k = 0; k < 5; ++k) CheckDlgButton(4401 + k, k == checked ? 1 : 0);
    CheckDlgButton(4301, m_bDrawCircle ? 1 : 0);
}

void CDlg2DBalloonSettings::OnLineWidth(UINT nID)
{
    m_nLineWidth = int(nID) - 4401;
}

void CDlg2DBalloonSettings::OnCircle()
{
    m_bDrawCircle = IsDlgButtonChecked(4301) ? 1 : 0;
}

void CDlg2DBalloonSettings::OnColour()
{
    CColorDialog dialog(m_colour, 0, this);
    if (dialog.DoModal() != IDOK) return;
    m_colour = dialog.GetColor();
    m_swatch.SetColor(m_colour);
}

void CDlg2DBalloonSettings::OnRecall()
{
    Dr2dBalloonSettings read;
    GetValues(read);
    g_cDr2dObj.ReadBalloonSettings(read);
    SetValues(read);
    Refresh();
}

void CDlg2DBalloonSettings::OnRegister()
{
    if (!UpdateData(TRUE)) return;
    Dr2dBalloonSettings written;
    GetValues(written);
    g_cDr2dObj.WriteBalloonSettings(written);
}
