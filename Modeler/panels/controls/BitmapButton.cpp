#include "panels/BitmapButton.h"

#include <algorithm>

BOOL CBitmapButton::LoadBitmaps(UINT nUp, UINT nDown)
{
    m_pUp = std::make_unique<CBitmap>();
    m_pDown.reset();
    const BOOL up = m_pUp->LoadBitmap(nUp);
    BOOL down = TRUE;
    if (nDown != 0) {
        m_pDown = std::make_unique<CBitmap>();
        down = m_pDown->LoadBitmap(nDown);
    }
    if (IsWindowVisible()) Invalidate();
    return up && down;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CBitmap* pPicture = (item->itemState & ODS_SELECTED) && m_pDown ? m_pDown.get() : m_pUp.get();
    BITMAP info {};
    if (!pPicture || !pPicture->GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return;
    CDC* dc = CDC::FromHandle(item->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(pPicture);
    const RECT& place = item->rcItem;
    const int width = place.right - place.left, height = place.bottom - place.top;
    const double scale = std::min({1.0, double(width) / info.bmWidth, double(height) / info.bmHeight});
    const int w = std::max(1, int(info.bmWidth * scale)), h = std::max(1, int(info.bmHeight * scale));
    const int x = place.left + (width - w) / 2, y = place.top + (height - h) / 2;
    if (scale < 1.0) {
        dc->SetStretchBltMode(HALFTONE);
        dc->StretchBlt(x, y, w, h, &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    } else {
        dc->BitBlt(x, y, w, h, &memory, 0, 0, SRCCOPY);
    }
    memory.SelectObject(old);
}
