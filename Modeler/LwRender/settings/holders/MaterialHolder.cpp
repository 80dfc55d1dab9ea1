/*
 * Hosts the material editor's big and small pages in one modeless window, with a shared owner.
 * Unlike a holder that refreshes just the visible page, updates and preview repaints go to both,
 * so the hidden one is current when switched to.
 */
#include "LwRender/settings/MaterialHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

CRenderMaterialHolder::CRenderMaterialHolder(IRenderMaterialTarget* owner) : CRenderTwinHolder(1411)
{
    m_pOwner = owner;
    m_page.SetOwner(owner);
    m_small.SetOwner(owner);
}

BOOL CRenderMaterialHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1411, pParent);
}

void CRenderMaterialHolder::CreatePage(CPropertyPage& page, CWnd* place)
{
    static_cast<CRenderMaterialTabPage&>(page).Create(place);
}

void CRenderMaterialHolder::ExchangePage(CPropertyPage& page, BOOL save)
{
    static_cast<CRenderMaterialTabPage&>(page).Exchange(save);
}

void CRenderMaterialHolder::UpdateSheet()
{
    // The casts give the two page classes one pointer type, which the braced list needs.
    for (CRenderMaterialTabPage* page : {static_cast<CRenderMaterialTabPage*>(&m_small), static_cast<CRenderMaterialTabPage*>(&m_page)}) {
        page->UpdateWindow();
        page->UpdateSubPages();
    }
}

void CRenderMaterialHolder::RepaintSheetPreview()
{
    m_small.RepaintPreview(TRUE);
    m_page.RepaintPreview(TRUE);
}

void CRenderMaterialHolder::PostNcDestroy()
{
    // Runs before the delete because it still uses this object.
    CRenderTwinHolder::PostNcDestroy();
    delete this;
}
