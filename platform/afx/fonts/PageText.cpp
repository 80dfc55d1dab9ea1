/*
 * Draws laid-out glyphs on a page in one of two ways, depending on whether Qt can supply a font
 * for the instance's file. If it can, neighbouring glyphs turned alike go out as one glyph run
 * under a shared transform; if not, their contours are gathered into one path and filled. The
 * glyph numbers come from the layout, so they are meaningful only in the same face. The families
 * of registered files are shared by all calls behind a mutex.
 */
#include "PageText.h"

#include "FontInstance.h"
#include "TextLayout.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <map>
#include <mutex>

namespace {

// The family Qt knows the font file by, registered once; empty when Qt cannot read the file.
QString FamilyOfFile(const FontInstanceKey& key)
{
    static std::mutex mutex;
    static std::map<std::string, QStringList> families;
    const std::lock_guard lock(mutex);
    auto found = families.find(key.file);
    if (found == families.end()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(key.file));
        // A file Qt refuses is remembered with an empty list, so later calls do not try to
        // register it again.
        found = families.emplace(key.file, id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id)).first;
    }
    const QStringList& names = found->second;
    return names.isEmpty() ? QString() : names.value(key.index, names.front());
}

// Qt's font of the instance at its vertical em; invalid when Qt has none.
QRawFont RawFontOf(const FontInstanceKey& key)
{
    const QString family = FamilyOfFile(key);
    if (family.isEmpty()) return QRawFont();
    QFont font(family);
    font.setPixelSize(std::max(key.emHeight, 1));
    font.setBold(key.bold);
    font.setItalic(key.italic);
    // Merging is off because glyph numbers hold for one face only, not for a fallback font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::ForceOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

// The glyph's place on the page: at its pen origin, turned counter-clockwise by its angle, stretched to the
// instance's em sizes (exchanged for an upright glyph).
QTransform GlyphTransform(const FontInstanceKey& key, const PlacedGlyph& glyph)
{
    const double height = std::max(key.emHeight, 1);
    const double across = glyph.upright ? key.emHeight : key.emWidth;
    const double along = glyph.upright ? key.emWidth : key.emHeight;
    // Qt applies the last call to a point first: scale, turn, then move. With emWidth 10 and
    // emHeight 20, a plain glyph is scaled by 0.5 and 1, an upright one by 1 and 0.5. The angle is
    // negated because Qt turns clockwise when y points down.
    QTransform transform;
    transform.translate(glyph.x, glyph.y);
    transform.rotate(-glyph.angle / 10.0);
    transform.scale(across / height, along / height);
    return transform;
}

}  // namespace

void DrawTextOnPage(QPainter& painter, const FontInstance& font, const LaidOutText& text, COLORREF colour)
{
    const QColor ink(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    const FontInstanceKey& key = font.Key();
    const QRawFont raw = RawFontOf(key);
    if (!raw.isValid()) {
        QPainterPath outlines;
        for (const PlacedGlyph& placed : text.glyphs) {
            const std::vector<OutlinePoint> points = font.Outline(placed.glyph, placed.angle, placed.upright);
            const auto at = [&](std::size_t i) { return QPointF(placed.x + points[i].x, placed.y + points[i].y); };
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (points[i].kind == OutlinePoint::move) {
                    outlines.moveTo(at(i));
                } else if (points[i].kind == OutlinePoint::line) {
                    outlines.lineTo(at(i));
                } else if (i + 2 < points.size()) {
                    outlines.cubicTo(at(i), at(i + 1), at(i + 2));
                    // Moves on to the piece's end point, whose closes flag is the one read below.
                    i += 2;
                }
                if (points[i].closes) outlines.closeSubpath();
            }
        }
        // The path is already in device pixels, with turn and size applied.
        painter.resetTransform();
        painter.fillPath(outlines, ink);
        return;
    }
    painter.setPen(ink);
    // One run for each stretch of glyphs turned alike, placed in the first one's frame.
    for (std::size_t first = 0; first < text.glyphs.size();) {
        const PlacedGlyph& lead = text.glyphs[first];
        std::size_t end = first + 1;
        while (end < text.glyphs.size() && text.glyphs[end].angle == lead.angle &&
               text.glyphs[end].upright == lead.upright)
            ++end;
        const QTransform transform = GlyphTransform(key, lead);
        const QTransform back = transform.inverted();
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (std::size_t i = first; i < end; ++i) {
            indexes.append(text.glyphs[i].glyph);
            // The inverse cancels the painter's transform for the position, leaving it to act on
            // the glyph's shape. With the lead at (100, 50), unturned and scaled by 0.5 across, a
            // glyph at (110, 50) gets position (20, 0) and lands at 100 + 20 * 0.5 = 110.
            positions.append(back.map(QPointF(text.glyphs[i].x, text.glyphs[i].y)));
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.setTransform(transform);
        painter.drawGlyphRun(QPointF(0, 0), run);
        first = end;
    }
}
