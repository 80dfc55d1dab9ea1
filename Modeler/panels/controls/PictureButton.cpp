#include "PictureButton.h"

#include <algorithm>

BOOL CPictureButton::LoadBitmaps(UINT nReleased, UINT nPressed)
{
    const BOOL released = m_released.LoadBitmap(nReleased);
    const BOOL pressed = m_pressed.LoadBitmap(nPressed);
    return released && pressed;
}

void CPictureButton::SizeToContent()
{
    BITMAP info {};
    if (!m_released.GetBitmap(&info)) return;
    CRect place;
    GetWindowRect(&place);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&place);
    MoveWindow(place.left, place.top, info.bmWidth, info.bmHeight);
}

void CPictureButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CBitmap& picture = (item->itemState & ODS_SELECTED) ? m_pressed : m_released;
    BITMAP info {};
    if (!picture.GetBitmap(&info)) return;
    CDC* dc = CDC::FromHandle(item->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&picture);
    const RECT& place = item->rcItem;
    dc->BitBlt(place.left, place.top, std::min<int>(info.bmWidth, place.right - place.left),
               std::min<int>(info.bmHeight, place.bottom - place.top), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
