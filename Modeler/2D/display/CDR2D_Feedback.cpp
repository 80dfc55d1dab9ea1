/*
 * Keeps the figures and primitives shown as feedback and paints them in XOR over the picture. Xor,
 * Clear and SetPrimitives change what is kept and ask for a repaint through m_repaint, if it is
 * set; Draw and DrawPrimitives do the painting. Figures are held as pixels, whereas primitives are
 * drawn afresh through the display list.
 */
#include "2D/CDR2D_Feedback.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "Gdi.h"

#include <algorithm>

namespace {

bool SameOutline(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const POINT& p, const POINT& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

void CDR2D_Feedback::Xor(const std::vector<POINT>& outline, COLORREF colour)
{
    // A second call with the same pixels and colour takes the figure away, just as drawing it
    // twice in XOR would.
    const auto shown = std::find_if(m_figures.begin(), m_figures.end(), [&](const Figure& figure) {
        return figure.colour == colour && SameOutline(figure.outline, outline);
    });
    if (shown != m_figures.end())
        m_figures.erase(shown);
    else
        m_figures.push_back({outline, colour});
    if (m_repaint) m_repaint();
}

void CDR2D_Feedback::Clear()
{
    if (m_figures.empty()) return;
    m_figures.clear();
    if (m_repaint) m_repaint();
}

void CDR2D_Feedback::Draw(CDC* pDC) const
{
    if (m_figures.empty()) return;
    const int oldMix = pDC->SetROP2(R2_XORPEN);
    for (const Figure& figure : m_figures) {
        CPen pen;
        if (!pen.CreatePen(PS_SOLID, 0, figure.colour)) continue;
        CPen* pOld = pDC->SelectObject(&pen);
        if (figure.outline.size() == 1)
            pDC->SetPixelV(figure.outline[0].x, figure.outline[0].y, figure.colour);
        else
            pDC->Polyline(figure.outline.data(), int(figure.outline.size()));
        pDC->SelectObject(pOld);
    }
    pDC->SetROP2(oldMix);
}

void CDR2D_Feedback::SetPrimitives(std::vector<CDR2D_DisplayPrim*> primitives, COLORREF colour,
                                   std::function<void(std::size_t)> catchUp, bool bGiveWay)
{
    m_catchUp = std::move(catchUp);
    m_bGiveWay = bGiveWay;
    if (primitives.empty() && m_primitives.empty()) return;
    m_primitives = std::move(primitives);
    m_primitiveColour = colour;
    // Otherwise the count of the last painting stands until DrawPrimitives runs again.
    if (m_primitives.empty()) m_nDrawn = 0;
    if (m_repaint) m_repaint();
}

void CDR2D_Feedback::DrawPrimitives(CDC* pDC, CDR2D_DisplayList* pList, const std::function<bool()>& inputWaits) const
{
    m_nDrawn = 0;
    if (m_primitives.empty()) return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 0, m_primitiveColour)) return;
    CPen* pOld = pDC->SelectObject(&pen);
    const int oldMix = pDC->SetROP2(R2_XORPEN);
    for (std::size_t i = 0; i < m_primitives.size(); ++i) {
        // Asked before each primitive, the first included, so a painting may stop early or draw
        // none; m_nDrawn tells how many were done.
        if (m_bGiveWay && inputWaits && inputWaits()) break;
        if (m_catchUp) m_catchUp(i);
        // The final 1 makes it an overlay, which leaves the XOR pen selected above in place.
        m_primitives[i]->Draw(pDC, pList, 1.0, 1);
        ++m_nDrawn;
    }
    pDC->SetROP2(oldMix);
    pDC->SelectObject(pOld);
}
