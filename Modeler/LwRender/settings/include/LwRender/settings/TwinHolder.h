// CRenderTwinHolder: a holder showing one of two pages of the same property inside a control (6002), the
// big page with every control or the small one with the essentials. It opens on the big page; a switch
// stores the shown page, loads the other, swaps them and takes the size of the page shown (the small
// layout is the big one's width, its height by the difference of the two pages' bottoms).
#pragma once

#include "PropertySheet.h"
#include "LwRender/settings/RenderSettingsHolder.h"

class CRenderTwinHolder : public CRenderSettingsHolder {
public:
    // The pages lie inside the holder's control placeId.
    explicit CRenderTwinHolder(UINT nIDTemplate, int placeId = 6002)
        : CRenderSettingsHolder(nIDTemplate), m_nPlaceId(placeId)
    {
    }

    // 0: the big page, 1: the small page; the values carried across. Other values change nothing.
    void SetPageMode(int mode);
    // Both pages loaded (FALSE) or stored, the small page first.
    void ExchangePages(BOOL save) override;

    // Whether the small page is the one shown.
    BOOL IsCollapsed() const { return m_nMode == 1; }

    int m_nMode = 1;
    CRect m_rcBig;
    CRect m_rcSmall;

protected:
    virtual CPropertyPage& BigPage() = 0;
    virtual CPropertyPage& SmallPage() = 0;
    // The page made inside the holder's place, given what it edits first.
    virtual void CreatePage(CPropertyPage& page, CWnd* place) = 0;
    virtual void ExchangePage(CPropertyPage& page, BOOL save) = 0;

    BOOL OnInitDialog() override;

private:
    int m_nPlaceId;
};
