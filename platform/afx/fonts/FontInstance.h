// A face realised at one size: pixel metrics, advances and glyph images, cached for its lifetime.
// Font files are opened with FreeType once; instances are shared by every font that asks for the
// same face, size and rendering, so fonts made for each drawing call stay cheap.
#pragma once

#include "Font.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Pixel metrics, rounded so that ascent + descent = height.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int em = 0;                 // vertical em
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    bool fixedPitch = false;
    // The face's underline (post table) and strike-out (OS/2 table): the top of each stroke below
    // and above the baseline, and its thickness, at least a pixel; the underline ends within the
    // descent.
    int underlineDepth = 0;
    int underlineThickness = 1;
    int strikeOutHeight = 0;
    int strikeOutThickness = 1;
};

// A stretch of covered pixels in one row of a glyph image; solid when all are fully covered.
struct CoverageRun {
    int row;
    int column;
    int length;
    bool solid;
};

// Coverage of one glyph, 0 to 255 per pixel (only 0 and 255 without antialiasing), rows top
// first. left and top place the image's top-left pixel relative to the pen origin (y down). The
// runs list the covered pixels, so that drawing skips the empty ones.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<CoverageRun> runs;
};

// One point of a glyph's outline in pixels from the pen origin (y down): the start of a contour, the end of a
// line, or a control or end point of a cubic Bézier piece (three points in a row); the last point of a contour
// closes it.
struct OutlinePoint {
    enum Kind { move, line, bezier };
    double x;
    double y;
    Kind kind;
    bool closes = false;
};

// What an instance is made of; equal keys share one instance.
struct FontInstanceKey {
    std::string file;
    int index = 0;
    int emWidth = 0;    // horizontal em in pixels
    int emHeight = 0;   // vertical em in pixels
    bool bold = false;
    bool italic = false;
    bool antialiased = true;
    auto operator<=>(const FontInstanceKey&) const = default;
};

class FontFace;

class FontInstance {
public:
    FontInstance(std::shared_ptr<FontFace> face, FontInstanceKey key);
    ~FontInstance();
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    const FontMetrics& Metrics() const { return m_metrics; }
    const FontInstanceKey& Key() const { return m_key; }
    // The metrics of the glyphs that stand upright in a vertical face: the em sizes exchanged, so
    // that the em height spans the glyph's width across the column and the em width its height
    // along it.
    const FontMetrics& UprightMetrics() const { return m_uprightMetrics; }
    bool Bold() const { return m_key.bold; }
    bool Italic() const { return m_key.italic; }
    // The glyph of a character, 0 (the face's missing glyph) when it has none.
    unsigned Glyph(char32_t code) const;
    // The glyph of a full-width character in vertical writing: the face's vertical form where it
    // has one (brackets, dashes, the long vowel, small punctuation), else its plain glyph.
    unsigned VerticalGlyph(char32_t code) const;
    // Advance along the baseline in whole pixels.
    int Advance(unsigned glyph) const;
    // The glyph turned counter-clockwise by angle (tenths of a degree, 0 to 3599) about its pen
    // origin, drawn at the em sizes exchanged when it stands upright in a vertical face. Quarter
    // turns are exact turns of the unturned image.
    std::shared_ptr<const GlyphImage> Image(unsigned glyph, int angle, bool upright = false) const;
    // The glyph's contours as Image would fill them, unhinted: each from a move, its quadratic pieces raised
    // to cubic ones exactly; empty for a glyph without contours (a space).
    std::vector<OutlinePoint> Outline(unsigned glyph, int angle, bool upright = false) const;

private:
    // Loads the glyph into the face's slot at the instance's size, made bold, slanted and turned as asked;
    // false when it has no outline. The face's mutex must be held.
    bool LoadOutline(unsigned glyph, int angle, bool upright, int loadFlags) const;
    GlyphImage Render(unsigned glyph, int angle, bool upright) const;

    std::shared_ptr<FontFace> m_face;
    FontInstanceKey m_key;
    struct SizeHandle;
    std::unique_ptr<SizeHandle> m_size;
    FontMetrics m_metrics;
    FontMetrics m_uprightMetrics;
    int m_boldExtra = 0;        // pixels a synthetic bold adds to each advance
    bool m_emboldened = false;  // bold asked of a face that has none
    bool m_slanted = false;     // italic asked of a face that has none
    mutable std::mutex m_mutex;
    mutable std::map<unsigned, int> m_advances;
    mutable std::map<std::tuple<unsigned, int, bool>, std::shared_ptr<const GlyphImage>> m_images;
    mutable std::size_t m_imageBytes = 0;
};

// The instance for a logical font drawn with the given family: the face fontconfig finds for the
// family, weight and slant, at the sizes the LOGFONT fields give (see Font.h). Null when no font
// is installed.
std::shared_ptr<const FontInstance> RealizeFont(const std::string& family, const LOGFONT& logFont);
