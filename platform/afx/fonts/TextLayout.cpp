#include "TextLayout.h"

#include "FontInstance.h"
#include "Gdi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Cosine and sine of an angle in tenths of a degree, exact for quarter turns.
PointF CosSin(int angle)
{
    switch (angle) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: {
        const double radians = angle / 10.0 * std::numbers::pi / 180.0;
        return {std::cos(radians), std::sin(radians)};
    }
    }
}

// Device coordinates far off any image stay far off it without overflowing later sums.
constexpr double kFarAway = 1 << 28;

int Rounded(double value) { return int(std::lround(std::clamp(value, -kFarAway, kFarAway))); }

PointF Bounded(PointF point)
{
    return {std::clamp(point.x, -kFarAway, kFarAway), std::clamp(point.y, -kFarAway, kFarAway)};
}

}  // namespace

LaidOutText LayOutText(const FontInstance& font, bool verticalFace, int escapement, POINT reference,
                       const std::vector<Cp932Character>& characters, const int* dx)
{
    const int angle = ((escapement % 3600) + 3600) % 3600;
    const PointF cs = CosSin(angle);
    // Along the baseline and towards the top of the glyphs, in device coordinates (y down).
    const PointF along{cs.x, -cs.y};
    const PointF up{-cs.y, -cs.x};
    const FontMetrics& metrics = font.Metrics();
    const PointF baseline{reference.x - metrics.ascent * up.x, reference.y - metrics.ascent * up.y};

    LaidOutText text;
    text.glyphs.reserve(characters.size());
    long long offset = 0;
    int byte = 0;
    for (const Cp932Character& character : characters) {
        const unsigned plain = font.Glyph(character.code);
        const int advance = font.Advance(plain);
        PlacedGlyph placed{plain, angle, 0, 0};
        double distance = double(offset);
        double across = 0;
        if (verticalFace && character.bytes == 2) {
            placed.glyph = font.VerticalGlyph(character.code);
            placed.angle = (angle + 900) % 3600;
            // The upright glyph's em box fills the cell: its baseline lies an ascent below the
            // character's start, its origin on the cell's bottom edge.
            distance += metrics.ascent + (advance - metrics.height) / 2.0;
            across = -metrics.descent;
        }
        placed.x = Rounded(baseline.x + distance * along.x + across * up.x);
        placed.y = Rounded(baseline.y + distance * along.y + across * up.y);
        text.glyphs.push_back(placed);
        if (dx) {
            for (int b = 0; b < character.bytes; ++b) offset += dx[byte + b];
        } else {
            offset += advance;
        }
        byte += character.bytes;
    }

    const double length = double(offset);
    const PointF start{double(reference.x), double(reference.y)};
    const PointF end{start.x + length * along.x, start.y + length * along.y};
    const double height = metrics.height;
    text.cell = {Bounded(start), Bounded(end), Bounded(PointF{end.x - height * up.x, end.y - height * up.y}),
                 Bounded(PointF{start.x - height * up.x, start.y - height * up.y})};
    return text;
}

void AlignText(LaidOutText& text, const FontInstance& font, UINT align)
{
    const PointF start = text.cell[0], end = text.cell[1], bottom = text.cell[3];
    PointF shift{0, 0};
    if ((align & TA_CENTER) == TA_CENTER) shift = {(start.x - end.x) / 2, (start.y - end.y) / 2};
    else if (align & TA_RIGHT) shift = {start.x - end.x, start.y - end.y};
    // From the cell's top towards its top again by the height (bottom) or the ascent (baseline).
    const double height = font.Metrics().height;
    const double across = (align & TA_BASELINE) == TA_BASELINE ? font.Metrics().ascent : (align & TA_BOTTOM) ? height : 0;
    if (height > 0 && across != 0) {
        shift.x += (start.x - bottom.x) * across / height;
        shift.y += (start.y - bottom.y) * across / height;
    }
    const int dx = Rounded(shift.x), dy = Rounded(shift.y);
    if (dx == 0 && dy == 0) return;
    for (PlacedGlyph& glyph : text.glyphs) {
        glyph.x += dx;
        glyph.y += dy;
    }
    for (PointF& corner : text.cell) corner = Bounded(PointF{corner.x + dx, corner.y + dy});
}
