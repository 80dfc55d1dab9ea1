// Polygon regions, their exclusive-or, the point and rectangle tests of regions, and painting them.
#include "GdiDevice.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// The part's inside as a path; a winding part as outlines that do not cross, filled odd-even.
QPainterPath PathOf(const std::vector<POINT>& polygon, int fillMode)
{
    QPolygonF outline;
    for (const POINT& point : polygon) outline << QPointF(point.x, point.y);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    path.setFillRule(fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // The outlines are put together odd-even later, which would punch holes where a winding
    // polygon overlaps itself. simplified() removes those overlaps first.
    return fillMode == WINDING ? path.simplified() : path;
}

// What an odd number of the parts hold.
QPainterPath InsideOf(const std::vector<CRgn::Part>& parts)
{
    QPainterPath inside;
    inside.setFillRule(Qt::OddEvenFill);
    // The parts share one odd-even path, so a point within two of them counts as outside and one
    // within three as inside. This is how the exclusive-or kept as a list by CombineRgn takes
    // effect.
    for (const CRgn::Part& part : parts) inside.addPath(PathOf(part.points, part.fillMode));
    return inside;
}

}  // namespace

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (m_created || !points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
    // The points are copied, so the caller's array is not needed afterwards.
    m_parts = {Part{std::vector<POINT>(points, points + count), fillMode}};
    m_created = true;
    return TRUE;
}

// An empty m_parts marks a plain rectangle held in m_rect, which is given here as a four-cornered
// part so that callers can treat both kinds alike.
std::vector<CRgn::Part> CRgn::Parts() const
{
    if (!m_parts.empty()) return m_parts;
    const RECT& r = m_rect;
    return {Part{{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, ALTERNATE}};
}

// The target may already be created, and its old shape is replaced. Only RGN_XOR and RGN_COPY are
// carried out, and on an error the target keeps its shape.
int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    if (!first || !first->IsCreated() || (mode == RGN_XOR && (!second || !second->IsCreated()))) return RGN_ERROR;
    // Collected apart from m_parts, so the target may also be one of the sources.
    std::vector<Part> parts;
    if (mode == RGN_XOR) {
        parts = first->Parts();
        const std::vector<Part> more = second->Parts();
        parts.insert(parts.end(), more.begin(), more.end());
    } else if (mode == RGN_COPY) {
        // Copies the raw members rather than Parts(), so a rectangle remains one and answers
        // SIMPLEREGION.
        parts = first->m_parts;
        m_rect = first->m_rect;
    } else {
        return RGN_ERROR;
    }
    m_parts = std::move(parts);
    m_created = true;
    return m_parts.empty() ? SIMPLEREGION : COMPLEXREGION;
}

// An empty or reversed rectangle touches nothing.
BOOL CRgn::RectInRegion(const RECT* rect) const
{
    if (!m_created || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return FALSE;
    const QRectF box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    if (m_parts.empty())
        return box.intersects(QRectF(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top));
    return InsideOf(m_parts).intersects(box);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    if (!m_created) return FALSE;
    // Right and bottom edges are outside: a rectangle from 0 to 10 holds x = 9 but not x = 10.
    if (m_parts.empty()) return x >= m_rect.left && x < m_rect.right && y >= m_rect.top && y < m_rect.bottom;
    return InsideOf(m_parts).contains(QPointF(x, y));
}

BOOL CDC::PaintRgn(CRgn* region)
{
    if (!region || !region->IsCreated()) return FALSE;
    const std::vector<CRgn::Part> parts = region->Parts();
    std::vector<CPoint> logged;
    for (const CRgn::Part& part : parts)
        for (const POINT& p : part.points) logged.emplace_back(p.x, p.y);
    // Logged before the drawing check, so the call is recorded even when there is no surface.
    Log(CDrawCall::paintRgn, std::move(logged));
    if (!m_device->CanDraw()) return FALSE;
    DevicePainter painter(*m_device, true);
    painter->fillPath(InsideOf(parts), m_device->qbrush);
    return TRUE;
}
