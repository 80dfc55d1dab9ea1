/*
 * Holds the device settings shared by the primitives of one drawing pass and puts the old ones
 * back at its end.
 */
#include "DrawPass.h"

#include "2D/CDR2D_DisplayList.h"

// On screen at zoom 4 and scale 1 a width unit is 4 pixels and a pixel 0.25 drawing units. Members
// are initialised in declaration order, so printing, style and zoom must be declared before those
// computed from them.
DrawPass::DrawPass(CDC* pDC, const CDR2D_DisplayList* pList, double dPatternScale, bool overlay)
    : pDC(pDC),
      printing(pDC->IsPrinting() != 0),
      overlay(overlay),
      style(pList->DisplayStyle(printing)),
      area(printing ? pList->GetPrintClip() : pList->GetVisibleRect()),
      zoom(pList->GetZoom()),
      widthUnit(printing ? dPatternScale : dPatternScale * zoom),
      dashUnit(printing || style.lineTypeMode != 2 ? dPatternScale / zoom : dPatternScale),
      pixel(1.0 / zoom),
      m_nBkModeBefore(pDC->SetBkMode(TRANSPARENT))
{
}

DrawPass::~DrawPass()
{
    if (m_bPenTaken && m_pPenBefore) pDC->SelectObject(m_pPenBefore);
    pDC->SetBkMode(m_nBkModeBefore);
}

bool DrawPass::SelectPen(int nStyle, int nWidth, COLORREF colour)
{
    const PenSettings settings {nStyle, nWidth, colour};
    if (m_selected == settings) return true;
    // The device took the settings of the pen selected last, which may go now.
    m_selected.reset();
    if (!m_pen.emplace().CreatePen(nStyle, nWidth, colour)) return false;
    CPen* pBefore = pDC->SelectObject(&*m_pen);
    // Just the first pen replaced is the caller's; later ones are the pass's own.
    if (!m_bPenTaken) {
        m_pPenBefore = pBefore;
        m_bPenTaken = true;
    }
    m_selected = settings;
    return true;
}
