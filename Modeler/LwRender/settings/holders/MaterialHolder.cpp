#include "MaterialHolder.h"

#include "StoneAttributeCommand.h"

CRenderMaterialHolder::CRenderMaterialHolder(CStoneAttributeCommand* owner) : CRenderSettingsHolder(1411)
{
    m_pOwner = owner;
    m_page.SetOwner(owner);
}

BOOL CRenderMaterialHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1411, pParent);
}

BOOL CRenderMaterialHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    m_page.Create(GetDlgItem(6002));
    m_page.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_page.ShowWindow(SW_SHOW);
    m_page.Exchange(FALSE);
    return TRUE;
}

void CRenderMaterialHolder::UpdateSheet()
{
    m_page.UpdateWindow();
    m_page.UpdateSubPages();
}

void CRenderMaterialHolder::RepaintSheetPreview()
{
    m_page.RepaintPreview(TRUE);
}

void CRenderMaterialHolder::ExchangePages(BOOL save)
{
    m_page.Exchange(save);
}

void CRenderMaterialHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
