// The arc, pixel and brush-fill calls of CDC.
#include "GdiDevice.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The angle in degrees, counter-clockwise on the screen, of the ellipse's point where the ray from
// its centre towards (x, y) meets it, as the painter's arcs count their angles (by the ellipse's
// parameter).
double ArcAngle(const QRectF& box, int x, int y)
{
    const double dx = x - box.center().x();
    const double dy = box.center().y() - y;
    const double a = box.width() / 2, b = box.height() / 2;
    const double t = a > 0 && b > 0 ? std::atan2(dy / b, dx / a) : std::atan2(dy, dx);
    return t * 180 / std::numbers::pi;
}

}  // namespace

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    Log(CDrawCall::arc, {CPoint(left, top), CPoint(right, bottom), CPoint(xStart, yStart), CPoint(xEnd, yEnd)});
    if (!m_device->CanDraw()) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return TRUE;
    // The outline of the box Ellipse outlines.
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    const double start = ArcAngle(box, xStart, yStart);
    double span = ArcAngle(box, xEnd, yEnd) - start;
    while (span <= 0) span += 360;
    DevicePainter painter(*m_device, true);
    painter->setPen(m_device->Pen());
    painter->drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    return TRUE;
}

int CDC::GetPolyFillMode() const { return m_device->polyFillMode; }

BOOL CDC::SetPixelV(int x, int y, COLORREF color)
{
    Log(CDrawCall::pixel, {CPoint(x, y)});
    if (!m_device->DrawableRect().contains(x, y)) return FALSE;
    if (m_device->page) {
        DevicePainter painter(*m_device, false);
        painter->resetTransform();
        painter->fillRect(QRect(x, y, 1, 1), QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        return TRUE;
    }
    m_device->image.setPixel(x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
    return TRUE;
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (!m_device->CanDraw() || !rect || !brush || !brush->IsCreated()) return;
    DevicePainter painter(*m_device, false);
    painter->fillRect(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                     QBrushOf(*brush));
}
