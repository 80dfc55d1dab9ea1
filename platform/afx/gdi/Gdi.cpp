/*
 * Draws GDI-style lines, figures and edges with Qt. Pens, brushes and regions only hold settings;
 * selecting one copies what drawing needs into the context's HDC__, which also keeps the position,
 * clip, colours and modes. Most drawing calls then check that the device can draw, open a
 * DevicePainter on it and paint from that state. Line and figure calls can also be recorded in a
 * call log, and they are recorded before that check.
 */
#include "GdiDevice.h"

#include <QPolygon>

#include <algorithm>
#include <array>
#include <utility>

namespace {

QColor ColorOf(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Stock pens are built on first request and shared by all device contexts. An index outside the
// pen range gives null, which lets SelectStockObject go on to the other kinds.
CPen* StockPen(int index)
{
    static std::array<CPen, 3> pens;
    if (index < WHITE_PEN || index > NULL_PEN) return nullptr;
    CPen& pen = pens[std::size_t(index - WHITE_PEN)];
    if (!pen.IsCreated()) {
        if (index == NULL_PEN) pen.CreatePen(PS_NULL, 0, RGB(0, 0, 0));
        else pen.CreatePen(PS_SOLID, 0, index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
    return &pen;
}

// The index is used directly as the slot and as the position in the grey table, so index 1 gives
// RGB(192, 192, 192). NULL_BRUSH is the last slot and has no grey, hence its own branch.
CBrush* StockBrush(int index)
{
    static std::array<CBrush, 6> brushes;
    static constexpr std::array<BYTE, 5> kGreys = {255, 192, 128, 64, 0};
    if (index < WHITE_BRUSH || index > NULL_BRUSH) return nullptr;
    CBrush& brush = brushes[std::size_t(index)];
    if (!brush.IsCreated()) {
        if (index == NULL_BRUSH) {
            const LOGBRUSH hollow = {BS_NULL, 0, 0};
            brush.CreateBrushIndirect(&hollow);
        } else {
            const BYTE grey = kGreys[std::size_t(index)];
            brush.CreateSolidBrush(RGB(grey, grey, grey));
        }
    }
    return &brush;
}

CFont* StockFont(int index)
{
    static CFont guiFont;
    if (index == SYSTEM_FONT) return &StockSystemFont();
    if (index != DEFAULT_GUI_FONT) return nullptr;
    // The negative height asks for an em of 12 pixels rather than a cell of that height.
    if (!guiFont.IsCreated())
        guiFont.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ Ｐゴシック");
    return &guiFont;
}

// The figure of a Rectangle or an Ellipse, outlined with the pen and filled with the brush in the box with its
// corners put in order; an empty box draws nothing and succeeds.
template <class Figure>
BOOL DrawInBox(HDC__& device, int left, int top, int right, int bottom, Figure figure)
{
    if (!device.CanDraw()) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return TRUE;
    DevicePainter painter(device, true);
    painter->setPen(device.Pen());
    painter->setBrush(device.qbrush);
    // A QRect of width w outlines w + 1 pixels, and without a pen fills w: both as GDI wants.
    figure(*painter, QRect(left, top, right - left - 1, bottom - top - 1));
    return TRUE;
}

// Qt's flat-capped cosmetic lines leave out their last pixel, as GDI lines do.
QPen QPenOf(int style, int width, COLORREF color)
{
    if (style == PS_NULL) return QPen(Qt::NoPen);
    // Dash styles are dropped above one pixel: PS_DASH with width 3 gives a solid 3-pixel line
    // with round ends.
    if (width > 1) return QPen(ColorOf(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Widths 0 and 1 both become Qt's width 0, a cosmetic pen that stays one pixel wide under any
    // mapping.
    QPen result(ColorOf(color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    switch (style) {
    // Patterns alternate drawn and skipped lengths in pixels, so PS_DASH draws 18 and skips 6.
    case PS_DASH: result.setDashPattern({18, 6}); break;
    case PS_DOT: result.setDashPattern({3, 3}); break;
    case PS_DASHDOT: result.setDashPattern({9, 6, 3, 6}); break;
    case PS_DASHDOTDOT: result.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    return result;
}

// The classic 3D colours of raised and sunken edges.

// One ring of an edge: the left and top lines in one colour, the right and bottom lines, which
// take the corners they share with them, in another.
void DrawEdgeRing(HDC__& device, const QRect& ring, UINT sides, COLORREF topLeft, COLORREF bottomRight)
{
    DevicePainter painter(device, false);
    const int left = ring.left(), top = ring.top(), right = ring.right(), bottom = ring.bottom();
    // The left and top lines stop one pixel short to leave the shared corners to the other colour.
    // On a 10 × 10 ring the left line is 9 pixels tall, while the bottom line is the full 10 wide.
    if (sides & BF_LEFT) painter->fillRect(QRect(left, top, 1, ring.height() - 1), ColorOf(topLeft));
    if (sides & BF_TOP) painter->fillRect(QRect(left, top, ring.width() - 1, 1), ColorOf(topLeft));
    if (sides & BF_RIGHT) painter->fillRect(QRect(right, top, 1, ring.height()), ColorOf(bottomRight));
    if (sides & BF_BOTTOM) painter->fillRect(QRect(left, bottom, ring.width(), 1), ColorOf(bottomRight));
}

// Copies the points for the call log, which must outlive the caller's array.
std::vector<CPoint> PointsOf(const POINT* points, qsizetype count)
{
    std::vector<CPoint> result;
    for (qsizetype i = 0; i < count; ++i) result.emplace_back(points[i].x, points[i].y);
    return result;
}

QPolygon QPolygonOf(const POINT* points, int count)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) polygon.setPoint(i, points[i].x, points[i].y);
    return polygon;
}

// Callers check CanDraw and the point count first; nothing is checked here.
void DrawPolyline(HDC__& device, const POINT* points, int count)
{
    DevicePainter painter(device, true);
    painter->setPen(device.Pen());
    painter->drawPolyline(QPolygonOf(points, count));
}

}  // namespace

// Builds the QPen only when the selected settings differ from those it was last built from.
// Selecting a pen is therefore cheap, and repeated drawing with one pen reuses the same QPen.
const QPen& HDC__::Pen()
{
    if (m_builtPenSettings != penSettings) {
        m_builtPen = QPenOf(penSettings.style, penSettings.width, penSettings.color);
        m_builtPenSettings = penSettings;
    }
    return m_builtPen;
}

// A pen is created once: a further call fails and leaves the first settings in place, as does a
// style out of range or a negative width.
BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_created || style < PS_SOLID || style > PS_NULL || width < 0) return FALSE;
    m_style = style;
    m_width = width;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    // Only the x part of lopnWidth is the pen's width; y is ignored.
    return logPen ? CreatePen(int(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor) : FALSE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_created) return FALSE;
    m_style = BS_SOLID;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    // Only solid and hollow brushes can be made this way; other styles are refused.
    if (m_created || !logBrush || (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL)) return FALSE;
    m_style = logBrush->lbStyle;
    m_color = logBrush->lbColor;
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    if (m_created) return FALSE;
    // Corners may come in any order: (40, 40, 8, 8) is stored as (8, 8, 40, 40).
    m_rect = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

// The owner link is what FromHandle returns. Selecting the stock pen and brush here gives drawing
// valid settings from the start, and means the first selection by a caller gets a previous object
// back instead of null.
CDC::CDC() : m_device(std::make_unique<HDC__>()), m_hDC(m_device.get())
{
    m_device->owner = this;
    SelectObject(StockPen(BLACK_PEN));
    SelectObject(StockBrush(WHITE_BRUSH));
}

CDC::~CDC()
{
    // A selected bitmap takes its picture back.
    SelectObject(static_cast<CBitmap*>(nullptr));
}

CDC* CDC::FromHandle(HDC hdc) { return hdc ? hdc->owner : nullptr; }

BOOL CDC::CreateMemoryDC(int width, int height)
{
    // A context gets its image once; a second call fails and keeps the existing picture.
    if (!m_device->image.isNull() || width <= 0 || height <= 0) return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return FALSE;
    // A new QImage has undefined contents, so the white background has to be filled in.
    image.fill(Qt::white);
    m_device->image = std::move(image);
    return TRUE;
}

// Records the page size without allocating an image, so GetPixel gives CLR_INVALID and
// DrawFocusRect does nothing on such a context.
BOOL CDC::CreatePrinterPageDC(int width, int height, int dotsPerInch)
{
    if (dotsPerInch <= 0 || width <= 0 || height <= 0 || !m_device->image.isNull()) return FALSE;
    m_device->pageSize = QSize(width, height);
    m_bPrinting = TRUE;
    m_nDotsPerInch = dotsPerInch;
    return TRUE;
}

BOOL CDC::CreatePrinterDC(int width, int height, int dotsPerInch)
{
    // The resolution is tested first, so a bad one fails before any image is created.
    if (dotsPerInch <= 0 || !CreateMemoryDC(width, height)) return FALSE;
    m_bPrinting = TRUE;
    m_nDotsPerInch = dotsPerInch;
    return TRUE;
}

// Copies the settings that drawing uses and keeps the pointer so that the next selection can
// return it. A null or uncreated pen gives null and leaves the current one selected.
CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->IsCreated()) return nullptr;
    m_device->penSettings = {pen->m_style, pen->m_width, pen->m_color};
    return std::exchange(m_device->pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsCreated()) return nullptr;
    // Unlike the pen, the Qt brush is built at once, on selection.
    m_device->qbrush = QBrushOf(*brush);
    return std::exchange(m_device->brush, brush);
}

// Picks the overload by the object's actual type. Null, or an object of another kind, selects
// nothing and gives null.
CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (auto* pen = dynamic_cast<CPen*>(object)) return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object)) return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(object)) return SelectObject(font);
    return nullptr;
}

// Each lookup gives null for an index it does not know, so the first kind that knows it is
// selected. The result is the previous object of that same kind.
CGdiObject* CDC::SelectStockObject(int index)
{
    if (CPen* pen = StockPen(index)) return SelectObject(pen);
    if (CBrush* brush = StockBrush(index)) return SelectObject(brush);
    if (CFont* font = StockFont(index)) return SelectObject(font);
    return nullptr;
}

int CDC::SetROP2(int mode)
{
    // Only these two modes are accepted; 0 reports a refusal and the mode stays as it was.
    if (mode != R2_COPYPEN && mode != R2_XORPEN) return 0;
    return std::exchange(m_device->rop2, mode);
}

int CDC::GetROP2() const { return m_device->rop2; }

// Replaces the current clip rather than narrowing it. A null region removes the clip altogether.
int CDC::SelectClipRgn(CRgn* region)
{
    if (!region) {
        m_device->clip.reset();
        return NULLREGION;
    }
    // The device holds its clip as a single rectangle, so a region made of parts is refused and
    // the old clip stays.
    if (!region->IsCreated() || !region->m_parts.empty()) return RGN_ERROR;
    const RECT& r = region->m_rect;
    m_device->clip = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return SIMPLEREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // QRect takes its bottom-right corner as inclusive, hence the - 1: edges 8 and 40 cover pixels
    // 8 to 39.
    QRect rect(QPoint(std::min(left, right), std::min(top, bottom)),
               QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    // The clip is kept in device pixels, so logical coordinates are mapped before they are
    // combined with it.
    if (m_device->mapMode != MM_TEXT) {
        const QRectF logical(rect.adjusted(0, 0, 1, 1));
        rect = m_device->mapping.mapRect(logical).toAlignedRect().adjusted(0, 0, -1, -1);
    }
    // With no clip set, the rectangle itself becomes the clip. An empty intersection stays set as
    // an empty clip, unlike a null region in SelectClipRgn, though both return NULLREGION.
    m_device->clip = m_device->clip ? *m_device->clip & rect : rect;
    return m_device->clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_device->textColor, color); }
COLORREF CDC::GetTextColor() const { return m_device->textColor; }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_device->bkColor, color); }
COLORREF CDC::GetBkColor() const { return m_device->bkColor; }

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_device->bkMode, mode);
}

int CDC::GetBkMode() const { return m_device->bkMode; }

UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_device->textAlign, flags); }
UINT CDC::GetTextAlign() const { return m_device->textAlign; }

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(m_device->polyFillMode, mode);
}

int CDC::SetStretchBltMode(int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return std::exchange(m_device->stretchMode, mode);
}

// Clears the log whether it is switched on or off, so recorded calls must be read before switching
// it off.
void CDC::EnableCallLog(BOOL on)
{
    m_logging = on != FALSE;
    m_callLog.clear();
}

void CDC::Log(CDrawCall::Kind kind, std::vector<CPoint> points, std::vector<int> counts, CString text)
{
    if (m_logging) m_callLog.push_back({kind, std::move(points), std::move(counts), std::move(text)});
}

CPoint CDC::MoveTo(int x, int y)
{
    Log(CDrawCall::moveTo, {CPoint(x, y)});
    return std::exchange(m_device->position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    Log(CDrawCall::lineTo, {CPoint(x, y)});
    // The position moves even when the device cannot draw, so later lines still start from the
    // right point.
    const CPoint from = std::exchange(m_device->position, CPoint(x, y));
    if (!m_device->CanDraw()) return FALSE;
    DevicePainter painter(*m_device, true);
    painter->setPen(m_device->Pen());
    // The end point itself is left out with a thin solid pen: in unscaled coordinates, (0, 0) to
    // (5, 0) paints x from 0 to 4, and a following line starts at 5.
    painter->drawLine(from.x, from.y, x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    // The corners are logged as given, before DrawInBox puts them in order.
    Log(CDrawCall::rectangle, {CPoint(left, top), CPoint(right, bottom)});
    return DrawInBox(*m_device, left, top, right, bottom,
                     [](QPainter& painter, const QRect& box) { painter.drawRect(box); });
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    // The logging flag is tested here too, so that the points are not copied when no log is kept.
    // A single point is logged although the call then returns FALSE.
    if (m_logging && points && count > 0) Log(CDrawCall::polyline, PointsOf(points, count));
    if (!m_device->CanDraw() || !points || count < 2) return FALSE;
    DrawPolyline(*m_device, points, count);
    return TRUE;
}

// The points of all lines lie back to back: counts of 2 and 3 make one line of points 0 and 1 and
// another of points 2 to 4, with nothing joining them.
BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int count)
{
    if (!points || !counts || count <= 0) return FALSE;
    std::vector<int> sizes(counts, counts + count);
    qsizetype total = 0;
    for (int size : sizes) total += size;
    if (m_logging) Log(CDrawCall::polyPolyline, PointsOf(points, total), sizes);
    // All counts are checked before the first line is drawn, so one short line refuses the whole
    // call instead of leaving part of it painted.
    if (!m_device->CanDraw() || std::any_of(sizes.begin(), sizes.end(), [](int size) { return size < 2; }))
        return FALSE;
    const POINT* first = points;
    for (int size : sizes) {
        DrawPolyline(*m_device, first, size);
        first += size;
    }
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Log(CDrawCall::ellipse, {CPoint(left, top), CPoint(right, bottom)});
    return DrawInBox(*m_device, left, top, right, bottom,
                     [](QPainter& painter, const QRect& box) { painter.drawEllipse(box); });
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (m_logging && points && count > 0) Log(CDrawCall::polygon, PointsOf(points, count));
    if (!m_device->CanDraw() || !points || count < 2) return FALSE;
    DevicePainter painter(*m_device, true);
    painter->setPen(m_device->Pen());
    painter->setBrush(m_device->qbrush);
    // drawPolygon joins the last point to the first. The fill mode matters where outlines cross: a
    // five-pointed star drawn in one stroke has its centre filled with WINDING and left empty with
    // ALTERNATE.
    painter->drawPolygon(QPolygonOf(points, count), m_device->polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

// Draws up to two nested one-pixel rings, each raised or sunken on its own, on the sides named in
// flags. The caller's rectangle is only read.
BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags)
{
    if (!m_device->CanDraw() || !rect) return FALSE;
    const UINT sides = flags & BF_RECT;
    const bool outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const bool inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (!sides || (!outer && !inner)) return FALSE;
    // The right and bottom of a RECT lie just outside it, while QRect's corner belongs to it.
    QRect ring(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    if (outer) {
        const bool raised = edge & BDR_RAISEDOUTER;
        DrawEdgeRing(*m_device, ring, sides, GetSysColor(raised ? COLOR_3DLIGHT : COLOR_3DSHADOW),
                     GetSysColor(raised ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT));
        // The inner ring lies one pixel further in only when an outer one was drawn; alone, it
        // takes the rectangle's own edge.
        ring.adjust(1, 1, -1, -1);
    }
    if (inner) {
        const bool raised = edge & BDR_RAISEDINNER;
        DrawEdgeRing(*m_device, ring, sides, GetSysColor(raised ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW),
                     GetSysColor(raised ? COLOR_3DSHADOW : COLOR_3DLIGHT));
    }
    return TRUE;
}

// Inverts every other pixel along the border, so drawing the same rectangle again under the same
// clip restores the picture.
void CDC::DrawFocusRect(const RECT* rect)
{
    if (m_device->image.isNull() || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return;
    const QRect drawable = m_device->DrawableRect();
    auto invert = [&](int x, int y) {
        // The dots follow the parity of x + y in the image, not the distance from the corner, so
        // overlapping borders agree on which pixels are dots. Pixels outside the drawable area are
        // skipped before the scan line is touched.
        if ((x + y) % 2 != 0 || !drawable.contains(x, y)) return;
        // Direct access relies on four bytes per pixel, as in the Format_RGB32 image
        // CreateMemoryDC makes. The exclusive or flips the three colour bytes and leaves the top
        // one alone.
        QRgb* pixel = reinterpret_cast<QRgb*>(m_device->image.scanLine(y)) + x;
        *pixel ^= 0x00FFFFFF;
    };
    for (int x = rect->left; x < rect->right; ++x) {
        invert(x, rect->top);
        // In a rectangle one pixel high both rows are the same, and inverting it twice would erase
        // the dots.
        if (rect->bottom - 1 != rect->top) invert(x, rect->bottom - 1);
    }
    // The corners were inverted with the rows, so the columns leave out the first and last row.
    for (int y = rect->top + 1; y < rect->bottom - 1; ++y) {
        invert(rect->left, y);
        if (rect->right - 1 != rect->left) invert(rect->right - 1, y);
    }
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    FillSolidRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, color);
}

// Paints with the given colour directly; the selected pen and brush are neither used nor changed.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (!m_device->CanDraw()) return;
    DevicePainter painter(*m_device, false);
    painter->fillRect(QRect(x, y, cx, cy), ColorOf(color));
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Covers points outside the image as well as a context without one. Coordinates are image
    // pixels, and the clip does not limit reading.
    if (!m_device->image.valid(x, y)) return CLR_INVALID;
    const QRgb pixel = m_device->image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
