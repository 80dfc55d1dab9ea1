// Polygon regions and the point and rectangle tests of regions.
#include "GdiDevice.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

QPainterPath PathOf(const std::vector<POINT>& polygon, int fillMode)
{
    QPolygonF outline;
    for (const POINT& point : polygon) outline << QPointF(point.x, point.y);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    path.setFillRule(fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return path;
}

}  // namespace

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (m_created || !points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
    m_polygon.assign(points, points + count);
    m_fillMode = fillMode;
    m_created = true;
    return TRUE;
}

BOOL CRgn::RectInRegion(const RECT* rect) const
{
    if (!m_created || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return FALSE;
    const QRectF box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    if (m_polygon.empty())
        return box.intersects(QRectF(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top));
    return PathOf(m_polygon, m_fillMode).intersects(box);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    if (!m_created) return FALSE;
    if (m_polygon.empty()) return x >= m_rect.left && x < m_rect.right && y >= m_rect.top && y < m_rect.bottom;
    return PathOf(m_polygon, m_fillMode).contains(QPointF(x, y));
}
