// CRenderSealHolder (template 1403): the modeless window of the seal command, beside the 3D view. It
// holds the big seal page and the small one inside its control 6002, shows one at a time and carries
// the values across when it switches. It opens at the lower left of the work area on the big page.
// OK runs the command's Apply; every close takes the guide off the view (the command's BeginGuideEdit),
// then tells the command.
#pragma once

#include "LwRender/settings/SealPages.h"
#include "LwRender/settings/TwinHolder.h"

class IRenderMaterialTarget;

class CRenderSealHolder : public CRenderTwinHolder {
public:
    CRenderSealHolder();

    BOOL Create(CWnd* pParent) override;
    // The small page's values, then the big page's.
    void Exchange(BOOL store) { ExchangePages(store); }
    // The shown page's preview marked out of date.
    void RepaintSheetPreview() override;
    // The command the pages edit for.
    void SetOwner(IRenderMaterialTarget* owner);

    IRenderMaterialTarget* m_pSealOwner = nullptr;
    CRenderSealPageSmall_Property m_small;
    CRenderSealPage_Property m_big;

protected:
    CPropertyPage& BigPage() override { return m_big; }
    CPropertyPage& SmallPage() override { return m_small; }
    void CreatePage(CPropertyPage& page, CWnd* place) override;
    void ExchangePage(CPropertyPage& page, BOOL save) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    void TakeGuidesOff(IRenderSettingsTarget& owner) override;

    DECLARE_MESSAGE_MAP()
};
