// CNotifySliderCtrl: a trackbar that first tells its owner panel of each left-button press, release
// and mouse move over it (the key flags, the point in its client area, itself) and then moves as a
// plain trackbar does. Without an owner it is a plain trackbar.
#pragma once

#include "RangeControls.h"

class CRenderBaseCategory;

class CNotifySliderCtrl : public CSliderCtrl {
public:
    // The panel that hears the mouse; the panel sets itself once the slider's window exists.
    CRenderBaseCategory* m_pOwner = nullptr;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
