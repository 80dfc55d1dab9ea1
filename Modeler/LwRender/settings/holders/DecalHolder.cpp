/*
 * Hosts the decal editor's big and small pages in one modeless window, both given the same owner.
 * The twin base creates and exchanges them through the overrides here, while updates and repaints
 * reach just the page on display.
 */
#include "LwRender/settings/DecalHolder.h"

#include "LwRender/settings/RenderSettingsTarget.h"

CRenderDecalHolder::CRenderDecalHolder(IRenderMaterialTarget* owner) : CRenderTwinHolder(1400)
{
    m_pOwner = owner;
    m_page.SetOwner(owner);
    m_small.SetOwner(owner);
}

BOOL CRenderDecalHolder::Create(CWnd* pParent)
{
    return CDialog::Create(1400, pParent);
}

void CRenderDecalHolder::CreatePage(CPropertyPage& page, CWnd* place)
{
    // The cast is unchecked; it holds because BigPage and SmallPage both return
    // CRenderDecalPropertyTabs pages.
    static_cast<CRenderDecalPropertyTabs&>(page).Create(place);
}

void CRenderDecalHolder::ExchangePage(CPropertyPage& page, BOOL save)
{
    static_cast<CRenderDecalPropertyTabs&>(page).Exchange(save);
}

CRenderDecalPropertyTabs& CRenderDecalHolder::Shown()
{
    if (IsCollapsed()) return m_small;
    return m_page;
}

void CRenderDecalHolder::UpdateSheet()
{
    Shown().UpdateWindow();
    Shown().UpdateSubPages();
}

void CRenderDecalHolder::RepaintSheetPreview()
{
    Shown().RepaintPreview(TRUE);
}

void CRenderDecalHolder::PostNcDestroy()
{
    // The base still works on this object, so the delete has to stay last.
    CRenderTwinHolder::PostNcDestroy();
    delete this;
}
