#include "panels/PictureButton.h"

void CPictureButton::SizeToContent()
{
    BITMAP info {};
    if (!m_pUp || !m_pUp->GetBitmap(&info)) return;
    CRect place;
    GetWindowRect(&place);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&place);
    MoveWindow(place.left, place.top, info.bmWidth, info.bmHeight);
}
