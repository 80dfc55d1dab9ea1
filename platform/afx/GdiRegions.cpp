// Polygon regions, their exclusive-or, and painting them.
#include "GdiDevice.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// The part's inside as outlines that do not cross, filled odd-even.
QPainterPath PathOf(const std::vector<POINT>& points, int fillMode)
{
    QPolygonF polygon;
    for (const POINT& p : points) polygon << QPointF(p.x, p.y);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    path.setFillRule(fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return fillMode == WINDING ? path.simplified() : path;
}

}  // namespace

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (m_created || !points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
    m_parts = {Part{std::vector<POINT>(points, points + count), fillMode}};
    m_created = true;
    return TRUE;
}

std::vector<CRgn::Part> CRgn::Parts() const
{
    if (!m_parts.empty()) return m_parts;
    const RECT& r = m_rect;
    return {Part{{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, ALTERNATE}};
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    if (!first || !first->IsCreated() || (mode == RGN_XOR && (!second || !second->IsCreated()))) return RGN_ERROR;
    std::vector<Part> parts;
    if (mode == RGN_XOR) {
        parts = first->Parts();
        const std::vector<Part> more = second->Parts();
        parts.insert(parts.end(), more.begin(), more.end());
    } else if (mode == RGN_COPY) {
        parts = first->m_parts;
        m_rect = first->m_rect;
    } else {
        return RGN_ERROR;
    }
    m_parts = std::move(parts);
    m_created = true;
    return m_parts.empty() ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CDC::PaintRgn(CRgn* region)
{
    if (!region || !region->IsCreated()) return FALSE;
    QPainterPath inside;
    inside.setFillRule(Qt::OddEvenFill);
    std::vector<CPoint> logged;
    for (const CRgn::Part& part : region->Parts()) {
        inside.addPath(PathOf(part.points, part.fillMode));
        for (const POINT& p : part.points) logged.emplace_back(p.x, p.y);
    }
    Log(CDrawCall::paintRgn, std::move(logged));
    if (m_device->image.isNull()) return FALSE;
    QPainter painter;
    m_device->BeginPaint(painter, true);
    painter.fillPath(inside, m_device->qbrush);
    return TRUE;
}
