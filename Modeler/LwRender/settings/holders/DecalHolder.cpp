#include "DecalHolder.h"

#include "StoneAttributeCommand.h"

CRenderDecalHolder::CRenderDecalHolder(CStoneAttributeCommand* owner) : CRenderSettingsHolder(1400)
{
    m_pOwner = owner;
    m_page.SetOwner(owner);
}

BOOL CRenderDecalHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1400, pParent);
}

BOOL CRenderDecalHolder::OnInitDialog()
{
    CRenderSettingsHolder::OnInitDialog();
    m_page.Create(GetDlgItem(6002));
    m_page.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_page.ShowWindow(SW_SHOW);
    m_page.Exchange(FALSE);
    return TRUE;
}

void CRenderDecalHolder::UpdateSheet()
{
    m_page.UpdateWindow();
    m_page.UpdateSubPages();
}

void CRenderDecalHolder::RepaintSheetPreview()
{
    m_page.RepaintPreview(TRUE);
}

void CRenderDecalHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
