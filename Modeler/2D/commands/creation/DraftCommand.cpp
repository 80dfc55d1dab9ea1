/*
 * Holds what the interactive drawing commands share: pushing and dropping the current argument,
 * converting between drawing and screen points, and showing one temporary outline. The outline is
 * drawn by XOR, so drawing the same points again removes it, and m_figure remembers what has to be
 * drawn again.
 */
#include "2D/DraftCommand.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

}   // namespace

IMPLEMENT_DYNAMIC(CDraftCommand, CCmdTarget)

CDraftCommand::~CDraftCommand()
{
    EraseFigure();
}

void CDraftCommand::EndCommand()
{
    EraseFigure();
    EndAndDelete();
}

BOOL CDraftCommand::PushArgument(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CDraftCommand::DropArgument()
{
    delete m_pArgument;
    m_pArgument = nullptr;
}

void CDraftCommand::PopArgument()
{
    if (!m_pArgument) return;
    // The argument is popped only while it is the current command; otherwise PopCommand would take
    // off something else.
    if (m_pObj && m_pObj->GetCurrent() == m_pArgument) m_pObj->PopCommand(FALSE);
    DropArgument();
}

CDr2dView* CDraftCommand::View() const
{
    return dynamic_cast<CDr2dView*>(m_pView);
}

CDr2dDoc* CDraftCommand::Document() const
{
    CDr2dView* pView = View();
    return pView ? pView->GetDocument() : nullptr;
}

CDR2D_DisplayList* CDraftCommand::List() const
{
    return m_pObj ? m_pObj->m_pActiveList : nullptr;
}

POINT CDraftCommand::ToScreen(const CDR2D_DisplayPoint& point) const
{
    const CDR2D_DisplayList* pList = List();
    return pList ? pList->WorldToScreen(point) : POINT{0, 0};
}

CDR2D_DisplayPoint CDraftCommand::ToWorld(int x, int y) const
{
    CDR2D_DisplayPoint point;
    if (const CDR2D_DisplayList* pList = List()) pList->ScreenToWorld(x, y, &point);
    return point;
}

void CDraftCommand::ShowFigure(std::vector<POINT> outline)
{
    EraseFigure();
    CDR2D_DisplayList* pList = List();
    // An outline of fewer than two points just removes the old figure.
    if (!pList || outline.size() < 2) return;
    m_figure = std::move(outline);
    pList->GetFeedback().Xor(m_figure, g_cDr2dObj.m_display.rubber1);
}

void CDraftCommand::EraseFigure()
{
    if (m_figure.empty()) return;
    // Points and colour must be the same as in ShowFigure, or traces would stay on screen.
    // Clearing m_figure makes a second call do nothing.
    if (CDR2D_DisplayList* pList = List()) pList->GetFeedback().Xor(m_figure, g_cDr2dObj.m_display.rubber1);
    m_figure.clear();
}

std::vector<POINT> ScreenArcOutline(POINT centre, int radius, POINT from, POINT to)
{
    std::vector<POINT> outline;
    if (radius <= 0) return outline;
    // Screen y grows downwards: directions are taken with y turned up.
    const double a0 = std::atan2(double(centre.y - from.y), double(from.x - centre.x));
    // The arc runs counter-clockwise as seen on screen. From 90 degrees to 0 the difference is
    // -90, which the loop raises to 270.
    double sweep = std::atan2(double(centre.y - to.y), double(to.x - centre.x)) - a0;
    while (sweep < 0) sweep += kTwoPi;
    // Equal directions mean a whole turn, not an empty arc.
    if (sweep < 1e-9 || (from.x == to.x && from.y == to.y)) sweep = kTwoPi;
    // A full turn gets 72 segments of 5 degrees; 92 degrees give 18.4, rounded up to 19, and a
    // tiny arc still gets 2.
    const int segments = std::max(2, int(std::ceil(sweep / kTwoPi * 72)));
    for (int i = 0; i <= segments; ++i) {
        const double a = a0 + sweep * i / segments;
        outline.push_back(POINT{centre.x + LONG(std::lround(radius * std::cos(a))),
                                centre.y - LONG(std::lround(radius * std::sin(a)))});
    }
    return outline;
}
