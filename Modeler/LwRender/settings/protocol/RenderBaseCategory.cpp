#include "RenderBaseCategory.h"

IMPLEMENT_DYNCREATE(CRenderBaseCategory, CPropertyPage)

void CRenderBaseCategory::OnSliderButtonDown(UINT, CPoint, CWnd*) {}
void CRenderBaseCategory::OnSliderButtonUp(UINT, CPoint, CWnd*) {}
void CRenderBaseCategory::OnSliderMouseMove(UINT, CPoint, CWnd*) {}
