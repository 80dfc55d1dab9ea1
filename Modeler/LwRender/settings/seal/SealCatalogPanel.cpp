/*
 * Adapts the shared catalogue dialog to one kind of item, loading a chosen item file into m_color.
 */
#include "LwRender/settings/SealCatalogPanel.h"

CRenderSealCatalogPanel::CRenderSealCatalogPanel(CWnd* pParent) : CRenderCatalogPanel("シール", pParent) {}

int CRenderSealCatalogPanel::LoadItem(const CString& itemFile, const CString&, float)
{
    CRenderMaterialPropertyColor read;
    if (!read.Load(itemFile)) return 0;
    // Held across CopyFrom so that m_color keeps its own secondText and not the loaded file's.
    const CString group = m_color.secondText;
    m_color.CopyFrom(read);
    m_color.itemPath = itemFile;
    m_color.secondText = group;
    return 1;
}

BOOL CRenderSealCatalogPanel::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("シール");
    GetDlgItem(8031)->ShowWindow(SW_HIDE);
    GetDlgItem(8033)->ShowWindow(SW_HIDE);
    return TRUE;
}
