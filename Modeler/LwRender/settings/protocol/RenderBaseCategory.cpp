/*
 * Reaches the preview in two parent steps, from the panel to its host control and on to the page;
 * without a CRenderPreviewHost there, nothing is repainted.
 */
#include "LwRender/settings/RenderBaseCategory.h"

#include "LwRender/settings/RenderPreviewHost.h"

IMPLEMENT_DYNCREATE(CRenderBaseCategory, CPropertyPage)

void CRenderBaseCategory::RepaintHostPreview()
{
    CWnd* place = GetParent();
    if (auto* page = dynamic_cast<CRenderPreviewHost*>(place ? place->GetParent() : nullptr)) page->RepaintPreview(TRUE);
}

void CRenderBaseCategory::OnSliderButtonDown(UINT, CPoint, CWnd*) {}
void CRenderBaseCategory::OnSliderButtonUp(UINT, CPoint, CWnd*) {}
void CRenderBaseCategory::OnSliderMouseMove(UINT, CPoint, CWnd*) {}
