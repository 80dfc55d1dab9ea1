// CFormView: a view whose client holds the controls of a dialog template, made when the view's window
// is. The view is their parent, so it hears their commands and notifications and draws the rows of its
// owner-drawn lists (WM_DRAWITEM). BindControls takes the members' controls over by id.
#pragma once

#include "TemplateControls.h"
#include "View.h"


class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    void OnDraw(CDC*) override {}
    // The controls bound, then the base's update.
    void OnInitialUpdate() override;
    // The template's size in pixels.
    CSize GetTemplateSize() const { return m_made.size; }

protected:
    // Binds the members to their controls (AfxSubclassDlgItem); nothing in the base.
    virtual void BindControls() {}

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    AfxTemplateControls m_made;
    BOOL m_bBound = FALSE;
};
