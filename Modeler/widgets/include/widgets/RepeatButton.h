// CRepeatButton: a bitmap button that repeats while it is held. Pressed with the left button it
// sends its parent (message, command id, 1) at once and again every interval, and (message, command
// id, 0) when it is released. Its bitmap holds two pictures side by side, released on the left and
// pressed on the right; without a bitmap the face is filled with RGB 64, 64, 64.
#pragma once

#include "Controls.h"
#include "Gdi.h"

class CRepeatButton : public CButton {
    DECLARE_DYNAMIC(CRepeatButton)
public:
    // FALSE when no resource set has the bitmap.
    BOOL LoadBitmap(UINT nBitmapId);

    UINT m_nInterval = 100;   // milliseconds
    UINT m_nMessage = 0;
    UINT m_nCommandId = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    // Fast clicks arrive as separate presses.
    void OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void Notify(int held);
    CBitmap m_bitmap;
    BOOL m_bHasBitmap = FALSE;
    UINT_PTR m_nTimerId = 0;
};
