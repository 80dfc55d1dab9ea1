#include "Gdi.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace {

QColor ColorOf(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

CPen& StockBlackPen()
{
    static CPen pen;
    if (!pen.IsCreated()) pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    return pen;
}

CBrush& StockWhiteBrush()
{
    static CBrush brush;
    if (!brush.IsCreated()) brush.CreateSolidBrush(RGB(255, 255, 255));
    return brush;
}

// The figure of a Rectangle or an Ellipse, outlined with the pen and filled with the brush in the box with its
// corners put in order; an empty box draws nothing and succeeds.
template <class Figure>
BOOL DrawInBox(QImage& image, const QPen& pen, const QBrush& brush, int left, int top, int right, int bottom,
               Figure figure)
{
    if (image.isNull()) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return TRUE;
    QPainter painter(&image);
    painter.setPen(pen);
    painter.setBrush(brush);
    // A QRect of width w outlines w + 1 pixels, and without a pen fills w: both as GDI wants.
    figure(painter, QRect(left, top, right - left - 1, bottom - top - 1));
    return TRUE;
}

std::vector<CPoint> PointsOf(const POINT* points, qsizetype count)
{
    std::vector<CPoint> result;
    for (qsizetype i = 0; i < count; ++i) result.emplace_back(points[i].x, points[i].y);
    return result;
}

void DrawPolyline(QImage& image, const QPen& pen, const POINT* points, int count)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) polygon.setPoint(i, points[i].x, points[i].y);
    QPainter painter(&image);
    painter.setPen(pen);
    painter.drawPolyline(polygon);
}

}  // namespace

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_created || style < PS_SOLID || style > PS_NULL || width < 0) return FALSE;
    m_style = style;
    m_width = width;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_created) return FALSE;
    m_color = color;
    m_created = true;
    return TRUE;
}

struct CDC::Impl {
    QImage image;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    QPen qpen;
    QBrush qbrush;
    CPoint position;

    // Qt's flat-capped cosmetic lines leave out their last pixel, as GDI lines do.
    static QPen QPenOf(const CPen& pen)
    {
        if (pen.m_style == PS_NULL) return QPen(Qt::NoPen);
        if (pen.m_width > 1) return QPen(ColorOf(pen.m_color), pen.m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QPen result(ColorOf(pen.m_color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        switch (pen.m_style) {
        case PS_DASH: result.setDashPattern({18, 6}); break;
        case PS_DOT: result.setDashPattern({3, 3}); break;
        case PS_DASHDOT: result.setDashPattern({9, 6, 3, 6}); break;
        case PS_DASHDOTDOT: result.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
        return result;
    }
};

CDC::CDC() : m_impl(std::make_unique<Impl>())
{
    SelectObject(&StockBlackPen());
    SelectObject(&StockWhiteBrush());
}

CDC::~CDC() = default;

BOOL CDC::CreateMemoryDC(int width, int height)
{
    if (!m_impl->image.isNull() || width <= 0 || height <= 0) return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return FALSE;
    image.fill(Qt::white);
    m_impl->image = std::move(image);
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->IsCreated()) return nullptr;
    m_impl->qpen = Impl::QPenOf(*pen);
    return std::exchange(m_impl->pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsCreated()) return nullptr;
    m_impl->qbrush = QBrush(ColorOf(brush->m_color));
    return std::exchange(m_impl->brush, brush);
}

void CDC::EnableCallLog(BOOL on)
{
    m_logging = on != FALSE;
    m_callLog.clear();
}

void CDC::Log(CDrawCall::Kind kind, std::vector<CPoint> points, std::vector<int> counts)
{
    if (m_logging) m_callLog.push_back({kind, std::move(points), std::move(counts)});
}

CPoint CDC::MoveTo(int x, int y)
{
    Log(CDrawCall::moveTo, {CPoint(x, y)});
    return std::exchange(m_impl->position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    Log(CDrawCall::lineTo, {CPoint(x, y)});
    const CPoint from = std::exchange(m_impl->position, CPoint(x, y));
    if (m_impl->image.isNull()) return FALSE;
    QPainter painter(&m_impl->image);
    painter.setPen(m_impl->qpen);
    painter.drawLine(from.x, from.y, x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    Log(CDrawCall::rectangle, {CPoint(left, top), CPoint(right, bottom)});
    return DrawInBox(m_impl->image, m_impl->qpen, m_impl->qbrush, left, top, right, bottom,
                     [](QPainter& painter, const QRect& box) { painter.drawRect(box); });
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (points && count > 0) Log(CDrawCall::polyline, PointsOf(points, count));
    if (m_impl->image.isNull() || !points || count < 2) return FALSE;
    DrawPolyline(m_impl->image, m_impl->qpen, points, count);
    return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int count)
{
    if (!points || !counts || count <= 0) return FALSE;
    std::vector<int> sizes(counts, counts + count);
    qsizetype total = 0;
    for (int size : sizes) total += size;
    Log(CDrawCall::polyPolyline, PointsOf(points, total), sizes);
    if (m_impl->image.isNull() || std::any_of(sizes.begin(), sizes.end(), [](int size) { return size < 2; }))
        return FALSE;
    const POINT* first = points;
    for (int size : sizes) {
        DrawPolyline(m_impl->image, m_impl->qpen, first, size);
        first += size;
    }
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Log(CDrawCall::ellipse, {CPoint(left, top), CPoint(right, bottom)});
    return DrawInBox(m_impl->image, m_impl->qpen, m_impl->qbrush, left, top, right, bottom,
                     [](QPainter& painter, const QRect& box) { painter.drawEllipse(box); });
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    FillSolidRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (m_impl->image.isNull()) return;
    QPainter painter(&m_impl->image);
    painter.fillRect(QRect(x, y, cx, cy), ColorOf(color));
}

BOOL CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                        int srcHeight, const BYTE* bits, int dibWidth, int dibHeight)
{
    if (m_impl->image.isNull() || !bits || destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0 ||
        dibWidth <= 0 || dibHeight <= 0)
        return FALSE;
    const qsizetype stride = (qsizetype(dibWidth) * 24 + 31) / 32 * 4;
    // Read top row first, the DIB comes out upside down; mirroring puts its top row first.
    const QImage picture = QImage(bits, dibWidth, dibHeight, stride, QImage::Format_BGR888).mirrored();
    const QRect source(xSrc, dibHeight - ySrc - srcHeight, srcWidth, srcHeight);
    const QImage scaled = picture.copy(source).scaled(destWidth, destHeight, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation);
    QPainter painter(&m_impl->image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(xDest, yDest, scaled);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_impl->image.valid(x, y)) return CLR_INVALID;
    const QRgb pixel = m_impl->image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
