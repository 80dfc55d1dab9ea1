/*
 * Fills the view with its template's controls as soon as the base has created the window; failure
 * of either step returns -1, which cancels the window's creation.
 */
#include "FormView.h"

#include "ControlKinds.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    if (!AfxMakeTemplateControls(m_nIDTemplate, AfxClientWidget(AfxWidgetOf(m_hWnd)), m_made)) return -1;
    return 0;
}

void CFormView::OnInitialUpdate()
{
    // A repeated initial update must not bind the controls twice.
    if (!m_bBound) {
        m_bBound = TRUE;
        BindControls();
    }
    CView::OnInitialUpdate();
}
