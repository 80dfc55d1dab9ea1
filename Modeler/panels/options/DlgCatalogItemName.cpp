/*
 * Asks for a name and one of three kinds; m_strName and m_nKind follow the controls at once, so
 * they keep changes after Cancel too.
 */
#include "panels/DlgCatalogItemName.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr const char* kTitle = "光源セットの登録";

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCatalogItemName, CDialog)
    ON_EN_CHANGE(4101, OnChangeName)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnKind)
END_MESSAGE_MAP()

CDlgCatalogItemName::CDlgCatalogItemName(CWnd* pParent) : CDialog(IDD_CATALOG_ITEM_NAME, pParent) {}

BOOL CDlgCatalogItemName::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetWindowText(kTitle);
    SetDlgItemText(4101, m_strName.c_str());
    // Kind 3 is button 4401 and kind 4 is 4403; 5 and anything else show 4402.
    CheckRadioButton(4401, 4403, m_nKind == 3 ? 4401 : m_nKind == 4 ? 4403 : 4402);
    return TRUE;
}

void CDlgCatalogItemName::OnChangeName()
{
    GetDlgItemText(4101, m_strName);
}

void CDlgCatalogItemName::OnKind(UINT nID)
{
    m_nKind = nID == 4401 ? 3 : nID == 4403 ? 4 : 5;
}
