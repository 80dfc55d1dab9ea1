// The text calls of CDC.
#include "FontInstance.h"
#include "FontSource.h"
#include "GdiDevice.h"
#include "PageText.h"
#include "TextLayout.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// over × alpha + under × (255 - alpha), / 255, red and blue side by side in one word.
QRgb Blend(QRgb under, QRgb over, unsigned alpha)
{
    // Each colour sits in a 16-bit lane whose largest sum is 255 × 255 = 65025, so red and blue
    // cannot run into each other. Adding the lane's own high byte and 128 before the shift divides
    // by 255 with rounding: 255 over 0 at alpha 128 gives 32640, then 32640 + 127 + 128 = 32895,
    // and the shift leaves 128.
    const unsigned rest = 255 - alpha;
    unsigned redBlue = (over & 0xFF00FFu) * alpha + (under & 0xFF00FFu) * rest;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    unsigned green = (over & 0x00FF00u) * alpha + (under & 0x00FF00u) * rest;
    green = ((green + ((green >> 8) & 0x00FF00u) + 0x008000u) >> 8) & 0x00FF00u;
    return 0xFF000000u | redBlue | green;
}

// Puts the glyph's coverage into the image in the colour: whole pixels set, partial ones blended.
void BlitGlyph(QImage& image, const QRect& clip, const GlyphImage& glyph, int x, int y, COLORREF color)
{
    // The glyph's left and top are offsets from its origin, so from here on the coordinates are
    // image pixels. A glyph wholly outside the clip returns before the image bits are touched.
    const int left = x + glyph.left, top = y + glyph.top;
    if (!QRect(left, top, glyph.width, glyph.height).intersects(clip)) return;
    const QRgb solid = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const CoverageRun& run : glyph.runs) {
        const int row = top + run.row;
        if (row < clip.top() || row > clip.bottom()) continue;
        // QRect's right() is the last pixel inside, so both ends are inclusive. With left 11, a
        // run at column 2 of length 4 covers 13 to 16, and a clip ending at 14 leaves 13 to 14.
        const int first = std::max(left + run.column, clip.left());
        const int last = std::min(left + run.column + run.length - 1, clip.right());
        if (first > last) continue;
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        if (run.solid) {
            std::fill(line + first, line + last + 1, solid);
            continue;
        }
        // The coverage is indexed in glyph coordinates, so the image column is turned back with
        // column - left. A run cut on its left by the clip therefore still reads the coverage that
        // belongs to its remaining pixels.
        const std::uint8_t* coverage = glyph.coverage.data() + std::size_t(run.row) * glyph.width;
        for (int column = first; column <= last; ++column)
            line[column] = Blend(line[column], solid, coverage[column - left]);
    }
}

// A RECT excludes its right and bottom edges while QRect's corner points are inclusive, hence the
// - 1: {0, 0, 10, 5} becomes columns 0 to 9 and rows 0 to 4.
QRect QRectOf(const RECT& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)); }

// The selected font, taking the stock system font when none has been selected yet.
const FontInstance* SelectedFont(HDC__& device)
{
    // Selecting goes through the owner so that the LOGFONT and the vertical flag are set along
    // with the instance. The result is still null when the stock font could not be made, and
    // callers must test for that.
    if (!device.fontInstance && !device.font) device.owner->SelectObject(&StockSystemFont());
    return device.fontInstance.get();
}

// A painter in device pixels limited to the clip, on the image or the page.
struct PixelPainter {
    PixelPainter(HDC__& device, const QRect& clip) : painter(device, false)
    {
        // The transform is reset before the clip is set, because QPainter reads a clip rectangle
        // in the coordinates current at that moment.
        painter->resetTransform();
        painter->setClipRect(clip);
    }
    DevicePainter painter;
};

void FillCell(HDC__& device, const QRect& clip, const LaidOutText& text, int angle)
{
    PixelPainter pixels(device, clip);
    QPainter& painter = *pixels.painter;
    const QColor background(GetRValue(device.bkColor), GetGValue(device.bkColor), GetBValue(device.bkColor));
    // Angles are in tenths of a degree, so a multiple of 900 leaves the cell's sides parallel to
    // the axes and it can be filled as whole pixels. Which corner is top left depends on the turn,
    // so the bounds are taken over the corners.
    if (angle % 900 == 0) {
        double left = text.cell[0].x, right = left, top = text.cell[0].y, bottom = top;
        for (const PointF& corner : text.cell) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        painter.fillRect(QRect(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1)), background);
        return;
    }
    // At other angles the cell is a slanted rectangle and is filled as a polygon, without a pen so
    // that no outline widens it.
    QPolygonF cell;
    for (const PointF& corner : text.cell) cell << QPointF(corner.x, corner.y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPolygon(cell);
}

// A stroke along the line (an underline or a strike-out) in the colour: below the cell's top edge
// from depth to depth + thickness pixels, across the whole line.
void DrawStroke(HDC__& device, const QRect& clip, const LaidOutText& text, int angle, int cellHeight, int depth,
                int thickness, COLORREF colour)
{
    // The cell height divides below, so an empty cell must leave here.
    if (cellHeight <= 0 || thickness <= 0) return;
    // One pixel towards the cell's bottom, taken from corner 0 to corner 3, which makes the depth
    // follow the turned text. With corners (10, 20) and (10, 36) and a height of 16 it is (0, 1),
    // so depth 14 and thickness 1 span y 34 to 35 and fill pixel row 34.
    const PointF down{(text.cell[3].x - text.cell[0].x) / cellHeight, (text.cell[3].y - text.cell[0].y) / cellHeight};
    const auto at = [&](const PointF& edge, int offset) { return QPointF(edge.x + offset * down.x, edge.y + offset * down.y); };
    const QPointF corners[4] = {at(text.cell[0], depth), at(text.cell[1], depth), at(text.cell[1], depth + thickness),
                                at(text.cell[0], depth + thickness)};
    PixelPainter pixels(device, clip);
    QPainter& painter = *pixels.painter;
    const QColor ink(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    if (angle % 900 == 0) {
        double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
        for (const QPointF& corner : corners) {
            left = std::min(left, corner.x());
            right = std::max(right, corner.x());
            top = std::min(top, corner.y());
            bottom = std::max(bottom, corner.y());
        }
        const QPoint topLeft(int(std::lround(left)), int(std::lround(top)));
        const QPoint bottomRight(int(std::lround(right)) - 1, int(std::lround(bottom)) - 1);
        painter.fillRect(QRect(topLeft, bottomRight), ink);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(corners, 4);
}

}  // namespace

CFont* CDC::SelectObject(CFont* font)
{
    // A null or uncreated font leaves the device as it was.
    if (!font || !font->IsCreated()) return nullptr;
    // The device takes a share of the instance and its own copy of the LOGFONT, which the text
    // calls read instead of going back to the CFont.
    m_device->fontInstance = font->m_instance;
    m_device->logFont = font->m_logFont;
    m_device->verticalFace = font->m_vertical;
    CFont* previous = std::exchange(m_device->font, font);
    // The first selection has no predecessor and returns the stock font, so a caller can restore
    // what it was given without a null test.
    return previous ? previous : &StockSystemFont();
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return ExtTextOut(x, y, 0, nullptr, text, nullptr); }

namespace {

// The glyphs' contours added to the open path.
void AddOutlines(HDC__& device, const FontInstance& font, const LaidOutText& text)
{
    for (const PlacedGlyph& placed : text.glyphs)
        for (const OutlinePoint& point : font.Outline(placed.glyph, placed.angle, placed.upright)) {
            BYTE type = point.kind == OutlinePoint::move ? PT_MOVETO
                        : point.kind == OutlinePoint::line ? PT_LINETO
                                                            : PT_BEZIERTO;
            // The closing mark is a flag added to the type of the contour's last point, not a
            // point of its own.
            if (point.closes) type |= PT_CLOSEFIGURE;
            device.path.push_back({placed.x + point.x, placed.y + point.y, type});
        }
}

// The current position moved to the end of the line's top edge, in logical units.
void AdvancePosition(HDC__& device, const LaidOutText& text)
{
    // Corner 0 to corner 1 is a device vector that turns with the text, so slanted text moves both
    // coordinates.
    const QPointF along = device.mapping.inverted().map(
        QPointF(text.cell[1].x - text.cell[0].x, text.cell[1].y - text.cell[0].y));
    device.position.x += LONG(std::lround(along.x()));
    device.position.y += LONG(std::lround(along.y()));
}

// A logical size in device pixels, at least one pixel where the logical size is not 0.
LONG ScaledSize(LONG size, double scale)
{
    // A size that rounds to 0 would be read by RealizeFont as no size given and yield the default
    // em. So 3 at scale 0.1 becomes 1 and -3 becomes -1; the sign is kept because it tells a cell
    // height from an em height.
    const LONG scaled = LONG(std::lround(size * scale));
    return scaled != 0 || size == 0 ? scaled : (size < 0 ? -1 : 1);
}

// The text's font, reference point and escapement in device pixels. A map mode's logical units scale the
// font's sizes and move the point, and its upward y axis turns the escapement the other way, as it turns
// every logical angle; the font is null when none can be made at that size.
struct DeviceText {
    // Owns the font made for a map mode, while the font pointer below is what callers use. The
    // struct must therefore outlive the use of that pointer.
    std::shared_ptr<const FontInstance> scaledFont;
    const FontInstance* font;
    POINT reference;
    int escapement;
};

DeviceText InDevicePixels(const HDC__& device, const FontInstance* font, POINT reference)
{
    DeviceText text{nullptr, font, reference, int(device.logFont.lfEscapement)};
    // In MM_TEXT the selected font is used as it is, and no second font is realised.
    if (device.mapMode == MM_TEXT) return text;
    const QPointF at = device.mapping.map(QPointF(reference.x, reference.y));
    text.reference = {LONG(std::lround(at.x())), LONG(std::lround(at.y()))};
    if (device.mapping.m22() < 0) text.escapement = -text.escapement;
    LOGFONT scaled = device.logFont;
    // Only the scale's magnitude is applied, so an upward y axis cannot swap the meaning of
    // lfHeight's sign: -20 at a scale of -0.5 becomes -10.
    scaled.lfHeight = ScaledSize(scaled.lfHeight, std::abs(device.mapping.m22()));
    scaled.lfWidth = ScaledSize(scaled.lfWidth, std::abs(device.mapping.m11()));
    text.scaledFont = RealizeFont(FamilyOfFace(ReadFaceName(scaled.lfFaceName, LF_FACESIZE).name), scaled);
    text.font = text.scaledFont.get();
    return text;
}

}  // namespace

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const CString& text, const int* dx)
{
    HDC__& device = *m_device;
    const FontInstance* selected = SelectedFont(device);
    // An open path needs just the glyph outlines, so the call goes on for it even where the device
    // cannot draw.
    if (!selected || (!device.CanDraw() && !device.pathOpen)) return FALSE;
    const bool updatePosition = (device.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the current position replaces x and y. The flag is masked out for the
    // layout, since the position is read and moved in this method.
    const POINT reference = updatePosition ? POINT{device.position.x, device.position.y} : POINT{x, y};
    // The point is logged before InDevicePixels maps it, so the log holds logical units.
    Log(CDrawCall::textOut, {CPoint(reference.x, reference.y)}, {}, text);
    const DeviceText placed = InDevicePixels(device, selected, reference);
    if (!placed.font) return FALSE;
    const FontInstance* font = placed.font;
    const int angle = placed.escapement;
    const LaidOutText laidOut = LayOutText(*font, device.verticalFace, angle, placed.reference,
                                           device.textAlign & ~TA_UPDATECP, Cp932Characters(text), dx);
    // Done ahead of the path branch, so the position moves for collected outlines as well as for
    // drawn text.
    if (updatePosition) AdvancePosition(device, laidOut);
    // While a path is open nothing is painted: the opaque rectangle, the cell background and the
    // strokes are all skipped.
    if (device.pathOpen) {
        AddOutlines(device, *font, laidOut);
        return TRUE;
    }
    QRect clip = device.DrawableRect();
    if (rect && (options & ETO_OPAQUE)) {
        PixelPainter pixels(device, clip);
        pixels.painter->fillRect(QRectOf(*rect) & clip, QColor(GetRValue(device.bkColor), GetGValue(device.bkColor),
                                                       GetBValue(device.bkColor)));
    }
    // From here on the narrowed clip limits the cell background, the glyphs and the strokes alike.
    if (rect && (options & ETO_CLIPPED)) clip &= QRectOf(*rect);

    // The background has to come before the glyphs, or it would cover them.
    if (device.bkMode == OPAQUE) FillCell(device, clip, laidOut, angle);
    if (device.page) {
        PixelPainter pixels(device, clip);
        DrawTextOnPage(*pixels.painter, *font, laidOut, device.textColor);
    } else {
        // The temporary shared pointer from Image lives until BlitGlyph returns, so the image
        // survives even if the instance's cache is emptied meanwhile.
        for (const PlacedGlyph& glyph : laidOut.glyphs)
            BlitGlyph(device.image, clip, *font->Image(glyph.glyph, glyph.angle, glyph.upright), glyph.x, glyph.y,
                      device.textColor);
    }
    // Stroke depths count from the cell's top, so the ascent leads to the baseline first. With
    // ascent 14, an underline depth of 1 starts at 15 and a strike-out height of 4 starts at 10.
    const FontMetrics& metrics = font->Metrics();
    if (device.logFont.lfUnderline)
        DrawStroke(device, clip, laidOut, angle, metrics.height, metrics.ascent + metrics.underlineDepth,
                   metrics.underlineThickness, device.textColor);
    if (device.logFont.lfStrikeOut)
        DrawStroke(device, clip, laidOut, angle, metrics.height, metrics.ascent - metrics.strikeOutHeight,
                   metrics.strikeOutThickness, device.textColor);
    return TRUE;
}

BOOL CDC::PolyTextOut(const POLYTEXT* texts, int count)
{
    if (!texts || count < 0) return FALSE;
    BOOL result = TRUE;
    for (int i = 0; i < count; ++i) {
        // A null string is drawn as empty text, which with TA_UPDATECP leaves the position to the
        // layout of no characters.
        const CString text = texts[i].lpstr ? CString(texts[i].lpstr, texts[i].n) : CString();
        // One failed entry makes the result FALSE but does not stop the entries after it. A count
        // of 0 gives TRUE.
        result &= TextOut(texts[i].x, texts[i].y, text);
    }
    return result;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    // Although the method is const, this may select the stock font into the device. The selected
    // font is measured, not one scaled by InDevicePixels, so the extent is in logical units.
    const FontInstance* font = SelectedFont(*m_device);
    if (!font) return CSize();
    long long advance = 0;
    // Summed in 64 bits and capped at the largest LONG, so very long text cannot wrap to a
    // negative width. Empty text gives width 0 with the font's full height.
    for (const Cp932Character& character : Cp932Characters(text)) advance += font->Advance(font->Glyph(character.code));
    return CSize(LONG(std::min<long long>(advance, 0x7FFFFFFF)), font->Metrics().height);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    const FontInstance* font = SelectedFont(*m_device);
    if (!font || !metrics) return FALSE;
    const FontMetrics& m = font->Metrics();
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = m.height;
    metrics->tmAscent = m.ascent;
    metrics->tmDescent = m.descent;
    metrics->tmInternalLeading = m.height - m.em;
    metrics->tmExternalLeading = m.externalLeading;
    metrics->tmAveCharWidth = m.averageWidth;
    metrics->tmMaxCharWidth = m.maxWidth;
    metrics->tmWeight = font->Bold() ? FW_BOLD : FW_NORMAL;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFC;
    metrics->tmDefaultChar = '?';
    metrics->tmBreakChar = ' ';
    metrics->tmItalic = font->Italic() ? 1 : 0;
    // In GDI a set TMPF_FIXED_PITCH bit means variable pitch, the reverse of its name, so a
    // fixed-pitch font contributes 0.
    metrics->tmPitchAndFamily = BYTE(TMPF_TRUETYPE | TMPF_VECTOR | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    // The character set is the one asked for in the LOGFONT, not one read from the font file.
    metrics->tmCharSet = m_device->logFont.lfCharSet;
    return TRUE;
}
