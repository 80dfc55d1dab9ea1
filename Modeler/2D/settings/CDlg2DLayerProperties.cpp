/*
 * Edits one layer's properties in members that the caller fills before the dialog runs and reads
 * after it. Edit boxes pass through the data exchange, while the check boxes and the colour are
 * carried by hand. OnOK checks the numbers before the dialog may close. The colour member changes
 * as soon as one is chosen, so the members should be used only after IDOK.
 */
#include "CDlg2DLayerProperties.h"

#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "ColorDialog.h"
#include "CommandIds.h"
#include "Controls.h"
#include "Cp932.h"
#include "DataExchange.h"
#include "MessageService.h"

namespace {

// Counted in code page 932 bytes, so 21 double-byte characters fill it.
constexpr int kNameBytes = 42;

}  // namespace

CDlg2DLayerProperties::CDlg2DLayerProperties(CWnd* pParent)
    : CDialog(1311, pParent), m_color(g_cDr2dObj.m_newLayerColor)
{
}

// The new flag and the command id are not touched; the caller sets them separately.
void CDlg2DLayerProperties::SetFromLayer(const CDR2D_Layer& layer)
{
    m_nNumber = layer.GetNumber();
    m_strName = layer.GetName();
    m_bShown = layer.IsVisible();
    m_color = layer.GetColor();
    m_bListed = layer.IsUsable();
    m_nScaleNumerator = layer.m_nScaleNumerator;
    m_nScaleDenominator = layer.m_nScaleDenominator;
}

BEGIN_MESSAGE_MAP(CDlg2DLayerProperties, CDialog)
    ON_BN_CLICKED(5095, OnChooseColour)
END_MESSAGE_MAP()

BOOL CDlg2DLayerProperties::OnInitDialog()
{
    AfxSubclassDlgItem(m_swatch, 5095, this);
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    m_swatch.SetColor(m_color);
    CheckDlgButton(4301, m_bShown ? 1 : 0);
    CheckDlgButton(4302, m_bListed ? 1 : 0);
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(4102))) name->LimitText(kNameBytes);
    SetWindowText(m_bNew ? "追加" : "ﾌﾟﾛﾊﾟﾃｨ");
    // The hidden boxes still take part in the exchange and in OnOK's checks, so their values must
    // be valid.
    if (m_nCommandId == ID_2D_LAYER_SETTINGS)
        for (int id : {4001, 4103, 4002, 4104, 4302})
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    // Being disabled also exempts the number from OnOK's test, which would refuse 0.
    if (m_nNumber == 0)
        if (CWnd* number = GetDlgItem(4101)) number->EnableWindow(FALSE);
    return TRUE;
}

void CDlg2DLayerProperties::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_nNumber);
    DDX_Text(pDX, 4102, m_strName);
    if (pDX->m_bSaveAndValidate) m_strName = Cp932Truncate(m_strName, kNameBytes);
    DDX_Text(pDX, 4103, m_nScaleNumerator);
    DDX_Text(pDX, 4104, m_nScaleDenominator);
}

void CDlg2DLayerProperties::OnChooseColour()
{
    CColorDialog dialog(m_color, 0, this);
    if (dialog.DoModal() != IDOK) return;
    m_color = dialog.GetColor();
    m_swatch.SetColor(m_color);
}

void CDlg2DLayerProperties::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const CWnd* number = GetDlgItem(4101);
    // The first bad field wins: number 3 with scale 0 and 0 puts the focus on 4103.
    const int offending = number && number->IsWindowEnabled() && m_nNumber <= 0 ? 4101
                          : m_nScaleNumerator <= 0                              ? 4103
                          : m_nScaleDenominator <= 0                            ? 4104
                                                                                : 0;
    if (offending) {
        AfxMessageBox("1以上の整数を入力してください!", MB_OK);
        if (CWnd* box = GetDlgItem(offending)) box->SetFocus();
        return;
    }
    m_bShown = IsDlgButtonChecked(4301) ? 1 : 0;
    m_bListed = IsDlgButtonChecked(4302) ? 1 : 0;
    EndDialog(IDOK);
}
