// CRenderDecalHolder (template 1400): the decal window of a decal-edit command, holding the big decal
// property page and the small one inside its control 6002 (the big one shown; the small one's size button
// leads back to it). A heap object: when its window is gone it tells the command OnHolderClosed and
// deletes itself.
#pragma once

#include "LwRender/settings/DecalPages.h"
#include "LwRender/settings/TwinHolder.h"

class IRenderMaterialTarget;

class CRenderDecalHolder : public CRenderTwinHolder {
public:
    explicit CRenderDecalHolder(IRenderMaterialTarget* owner);

    BOOL Create(CWnd* pParent) override;
    void UpdateSheet() override;
    // The preview of the page shown marked out of date.
    void RepaintSheetPreview() override;

    CRenderMaterialPage_DecalProperty m_page;
    CRenderMaterialPageSmall_DecalProperty m_small;

protected:
    CPropertyPage& BigPage() override { return m_page; }
    CPropertyPage& SmallPage() override { return m_small; }
    void CreatePage(CPropertyPage& page, CWnd* place) override;
    void ExchangePage(CPropertyPage& page, BOOL save) override;
    void PostNcDestroy() override;

private:
    CRenderDecalPropertyTabs& Shown();
};
