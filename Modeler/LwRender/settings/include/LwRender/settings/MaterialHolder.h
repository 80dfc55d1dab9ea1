// CRenderMaterialHolder (template 1411): the material window over the 3D view, holding the big material
// page and the small one inside its control 6002 (the big one shown; the small one's switches lead back
// to it). A heap object: when its window is gone it tells the command OnHolderClosed and deletes itself;
// the command forgets it there.
#pragma once

#include "LwRender/settings/MaterialPages.h"
#include "LwRender/settings/TwinHolder.h"

class IRenderMaterialTarget;

class CRenderMaterialHolder : public CRenderTwinHolder {
public:
    explicit CRenderMaterialHolder(IRenderMaterialTarget* owner);

    BOOL Create(CWnd* pParent) override;
    // Both pages repainted at once, the small page first.
    void UpdateSheet() override;
    // Both pages' previews marked out of date, the small page's first.
    void RepaintSheetPreview() override;

    CRenderMaterialPage_Property m_page;
    CRenderMaterialPageSmall_Property m_small;

protected:
    CPropertyPage& BigPage() override { return m_page; }
    CPropertyPage& SmallPage() override { return m_small; }
    void CreatePage(CPropertyPage& page, CWnd* place) override;
    void ExchangePage(CPropertyPage& page, BOOL save) override;
    void PostNcDestroy() override;
};
