/*
 * Tells the parent 1 on a press and again at each timer tick while the button is held, then 0 on
 * release. The timer's id links the handlers: the press sets it, OnTimer answers only to it, and
 * the release kills the timer and clears it.
 */
#include "widgets/RepeatButton.h"

#include "WindowDC.h"

IMPLEMENT_DYNAMIC(CRepeatButton, CButton)

BEGIN_MESSAGE_MAP(CRepeatButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CRepeatButton::LoadBitmap(UINT nBitmapId)
{
    m_bHasBitmap = m_bitmap.LoadBitmap(nBitmapId);
    if (m_hWnd) Invalidate();
    return m_bHasBitmap;
}

void CRepeatButton::Notify(int held)
{
    if (CWnd* parent = GetParent()) parent->SendMessage(m_nMessage, m_nCommandId, held);
}

void CRepeatButton::OnLButtonDown(UINT, CPoint)
{
    Default();
    Invalidate();
    // Tries ids from 1 to 99 until one timer starts; if one is already running, no second is made.
    for (UINT_PTR id = 1; id < 100 && !m_nTimerId; ++id) m_nTimerId = SetTimer(id, m_nInterval);
    Notify(1);
}

void CRepeatButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == m_nTimerId) Notify(1);
}

void CRepeatButton::OnLButtonUp(UINT, CPoint)
{
    if (m_nTimerId) KillTimer(m_nTimerId);
    m_nTimerId = 0;
    Notify(0);
    Default();
    Invalidate();
}

void CRepeatButton::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (!m_bHasBitmap) {
        dc.FillSolidRect(client, RGB(64, 64, 64));
        return;
    }
    BITMAP info{};
    m_bitmap.GetBitmap(&info);
    // The bitmap holds two pictures side by side: of 64 pixels, 0 to 31 show the button at rest
    // and 32 to 63 pressed.
    const int half = info.bmWidth / 2;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_bitmap);
    const BOOL pressed = (GetState() & BST_PUSHED) != 0;
    dc.BitBlt(0, 0, std::min<int>(half, client.Width()), std::min<int>(info.bmHeight, client.Height()), &memory,
              pressed ? half : 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
