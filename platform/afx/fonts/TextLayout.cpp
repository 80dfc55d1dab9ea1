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

// The advance of the whole line: the sum of the distances, or of the characters' advances.
long long LineLength(const FontInstance& font, const std::vector<Cp932Character>& characters, const int* dx)
{
    long long length = 0;
    int byte = 0;
    for (const Cp932Character& character : characters) {
        if (dx) {
            for (int b = 0; b < character.bytes; ++b) length += dx[byte + b];
        } else {
            length += font.Advance(font.Glyph(character.code));
        }
        byte += character.bytes;
    }
    return length;
}

}  // namespace

LaidOutText LayOutText(const FontInstance& font, bool verticalFace, int escapement, POINT reference, UINT align,
                       const std::vector<Cp932Character>& characters, const int* dx)
{
    const int angle = ((escapement % 3600) + 3600) % 3600;
    const PointF cs = CosSin(angle);
    // Along the baseline and towards the top of the glyphs, in device coordinates (y down).
    const PointF along{cs.x, -cs.y};
    const PointF up{-cs.y, -cs.x};
    const FontMetrics& metrics = font.Metrics();
    // The top left of the line's cell.
    double shiftAlong = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        shiftAlong = -double(LineLength(font, characters, dx)) / 2.0;
    else if (align & TA_RIGHT)
        shiftAlong = -double(LineLength(font, characters, dx));
    double shiftUp = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        shiftUp = metrics.ascent;
    else if (align & TA_BOTTOM)
        shiftUp = metrics.height;
    const PointF top{reference.x + shiftAlong * along.x + shiftUp * up.x,
                     reference.y + shiftAlong * along.y + shiftUp * up.y};
    const PointF baseline{top.x - metrics.ascent * up.x, top.y - metrics.ascent * up.y};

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
            placed.upright = true;
            // The upright glyph's em box fills the cell: its baseline lies an ascent below the
            // character's start, its origin on the cell's bottom edge.
            const FontMetrics& upright = font.UprightMetrics();
            distance += upright.ascent + (advance - upright.height) / 2.0;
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
    const PointF start = top;
    const PointF end{start.x + length * along.x, start.y + length * along.y};
    const double height = metrics.height;
    text.cell = {Bounded(start), Bounded(end), Bounded(PointF{end.x - height * up.x, end.y - height * up.y}),
                 Bounded(PointF{start.x - height * up.x, start.y - height * up.y})};
    return text;
}
