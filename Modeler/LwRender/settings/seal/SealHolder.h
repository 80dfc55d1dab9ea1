// CRenderSealHolder (template 1403): the modeless window of the seal command, beside the 3D view. It
// holds the big seal page and the small one inside its control 6002, shows one at a time and carries
// the values across when it switches. It opens at the lower left of the work area on the big page.
// OK runs the command's Apply; every close takes the guide off the view (the command's BeginGuideEdit),
// then tells the command.
#pragma once

#include "RenderSettingsHolder.h"
#include "SealPages.h"

class CStoneAttributeCommand;

class CRenderSealHolder : public CRenderSettingsHolder {
public:
    CRenderSealHolder();

    BOOL Create(CWnd* pParent) override;
    // The small page's values, then the big page's.
    void Exchange(BOOL store);
    // The shown page's preview marked out of date.
    void RepaintSheetPreview() override;
    // 0: the big page, 1: the small page; the values carried across.
    void SetPageMode(int mode);
    // The command the pages edit for.
    void SetOwner(CStoneAttributeCommand* owner);

    CStoneAttributeCommand* m_pSealOwner = nullptr;
    int m_nMode = 1;
    CRect m_rcBig;
    CRect m_rcSmall;
    CRenderSealPageSmall_Property m_small;
    CRenderSealPage_Property m_big;

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    void TakeGuidesOff(CStoneCommand& owner) override;

    DECLARE_MESSAGE_MAP()
};
