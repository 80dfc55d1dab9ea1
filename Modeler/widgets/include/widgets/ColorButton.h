// CColorButton: a push button whose face is a colour swatch inside a raised edge (sunken while it
// is pressed). SetColor sets the swatch and repaints it.
#pragma once

#include "Controls.h"

class CColorButton : public CButton {
    DECLARE_DYNAMIC(CColorButton)
public:
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_color = 0;
};
