/*
 * Tells the owning panel, when there is one, of each left press, release and mouse move, then
 * calls Default() so that the slider still handles the same message itself.
 */
#include "LwRender/settings/NotifySliderCtrl.h"

#include "LwRender/settings/RenderBaseCategory.h"

BEGIN_MESSAGE_MAP(CNotifySliderCtrl, CSliderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CNotifySliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pOwner) m_pOwner->OnSliderButtonDown(nFlags, point, this);
    Default();
}

void CNotifySliderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pOwner) m_pOwner->OnSliderButtonUp(nFlags, point, this);
    Default();
}

void CNotifySliderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pOwner) m_pOwner->OnSliderMouseMove(nFlags, point, this);
    Default();
}
