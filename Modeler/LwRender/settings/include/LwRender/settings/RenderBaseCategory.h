// CRenderBaseCategory: the base of the render settings panels, a page made as a child of its page's
// host control. It gives every panel the hooks its notifying sliders call on each left-button press,
// release and mouse move, before the slider moves; the base hooks do nothing. Its page makes it inside
// its control 6002 and exchanges the property with it.
#pragma once

#include "PropertySheet.h"

class CRenderBaseCategory : public CPropertyPage {
    DECLARE_DYNCREATE(CRenderBaseCategory)
public:
    CRenderBaseCategory() = default;
    explicit CRenderBaseCategory(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0) {}

    // Made inside the page's control 6002 from the panel's template.
    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    // TRUE: the controls into the property; FALSE: the property into the controls.
    virtual void Exchange(BOOL save) {}

    virtual void OnSliderButtonDown(UINT nFlags, CPoint point, CWnd* pSlider);
    virtual void OnSliderButtonUp(UINT nFlags, CPoint point, CWnd* pSlider);
    virtual void OnSliderMouseMove(UINT nFlags, CPoint point, CWnd* pSlider);

protected:
    // Asks the page holding the panel's place for RepaintPreview (TRUE).
    void RepaintHostPreview();
};
