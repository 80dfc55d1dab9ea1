/*
 * Paints the whole button itself from two things, the pushed state, which picks the edge, and the
 * stored colour, which SetColor changes and repaints at once.
 */
#include "widgets/ColorButton.h"

#include "WindowDC.h"

IMPLEMENT_DYNAMIC(CColorButton, CButton)

BEGIN_MESSAGE_MAP(CColorButton, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CColorButton::SetColor(COLORREF color)
{
    m_color = color;
    // Before the window exists the colour is only kept, for the first paint.
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

void CColorButton::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, RGB(240, 240, 240));   // the button face
    dc.DrawEdge(&client, (GetState() & BST_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect swatch = client;
    swatch.DeflateRect(4, 4);
    dc.FillSolidRect(swatch, m_color);
}
