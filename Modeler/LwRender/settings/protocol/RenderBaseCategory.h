// CRenderBaseCategory: the base of the render settings panels, a page made as a child of its page's
// host control. It gives every panel the hooks its notifying sliders call on each left-button press,
// release and mouse move, before the slider moves; the base hooks do nothing.
#pragma once

#include "PropertySheet.h"

class CRenderBaseCategory : public CPropertyPage {
    DECLARE_DYNCREATE(CRenderBaseCategory)
public:
    CRenderBaseCategory() = default;
    explicit CRenderBaseCategory(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0) {}

    virtual void OnSliderButtonDown(UINT nFlags, CPoint point, CWnd* pSlider);
    virtual void OnSliderButtonUp(UINT nFlags, CPoint point, CWnd* pSlider);
    virtual void OnSliderMouseMove(UINT nFlags, CPoint point, CWnd* pSlider);
};
