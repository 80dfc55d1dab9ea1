/*
 * Turns a LOGFONT into glyph images, outlines and metrics through FreeType, with HarfBuzz used for
 * vertical forms. RealizeFont finds the font file, opens or shares its face, works out the em
 * sizes and returns a shared instance for that key. Instances of one file share a face, so its
 * mutex must be held around each change of active size and use of the glyph slot. Images pass from
 * LoadOutline through Render to a per-instance cache, while Outline decomposes the same loaded
 * shape into path points. An instance's own mutex guards its caches and, where both are held, is
 * taken before the face's.
 */
#include "FontInstance.h"

#include "FontSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numbers>

namespace {

// Bounds both em directions, which keeps the size of a single glyph's bitmap in check whatever the
// LOGFONT asks for.
constexpr long long kMaxEmPixels = 1024;
// The em used when lfHeight is 0.
constexpr long long kDefaultEmPixels = 16;
// Coverage bytes an instance keeps; past them its image cache starts afresh.
constexpr std::size_t kImageCacheBytes = 8 << 20;
// Instances kept alive between the drawing calls that make their fonts.
constexpr std::size_t kRecentInstances = 16;

// Never destroyed: faces held by static objects close after every other static is gone.
std::mutex& LibraryMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

// FreeType's library, made once; opening and closing faces goes through LibraryMutex.
FT_Library Library()
{
    // A failed start is remembered as null, and FontFace::Open then opens nothing.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

long long RoundedRatio(long long value, long long numerator, long long denominator)
{
    // Scales a design value to pixels: 880 units at em 16 with 1000 units per em is 14.08, so 14.
    // The denominator must not be 0.
    return std::llround(double(value) * double(numerator) / double(denominator));
}

long long BoundedEm(long long em) { return std::clamp(em, 1LL, kMaxEmPixels); }

// One quarter turn counter-clockwise on the screen: the pixel at (x, y) from the origin goes to
// (y, -x - 1).
GlyphImage TurnedQuarter(const GlyphImage& image)
{
    GlyphImage turned;
    turned.width = image.height;
    turned.height = image.width;
    // A box with left 1, top -5, width 3 and height 2 turns into left -5, top -4, width 2 and
    // height 3. The runs are not carried over, so FindRuns has to follow the last turn.
    turned.left = image.top;
    turned.top = -(image.left + image.width);
    turned.coverage.resize(image.coverage.size());
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            turned.coverage[std::size_t(image.width - 1 - column) * turned.width + row] =
                image.coverage[std::size_t(row) * image.width + column];
    return turned;
}

GlyphImage ImageOfBitmap(const FT_Bitmap& bitmap, int left, int top)
{
    GlyphImage image;
    image.left = left;
    // FreeType counts the bitmap's top upwards from the baseline and images count downwards, so 12
    // becomes -12.
    image.top = -top;
    image.width = int(bitmap.width);
    image.height = int(bitmap.rows);
    image.coverage.assign(std::size_t(image.width) * image.height, 0);
    for (int row = 0; row < image.height; ++row) {
        // Rows are stepped by the pitch, which may be larger than the width because of padding;
        // the copy has none.
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        std::uint8_t* target = image.coverage.data() + std::size_t(row) * image.width;
        for (int column = 0; column < image.width; ++column) {
            // Monochrome rows hold eight pixels to a byte, highest bit first: column 10 is byte 1,
            // mask 0x20. Widening them to 0 or 255 lets both kinds of bitmap use the same runs and
            // blitting.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                target[column] = (source[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
            else
                target[column] = source[column];
        }
    }
    return image;
}

// A face's sizes in design units: the cell is ascent plus descent, the average the character width
// the face declares (half the em when it declares none).
struct DesignSizes {
    long long units;
    long long ascender;
    long long cell;
    long long average;
};

DesignSizes DesignSizesOf(FT_Face face)
{
    const long long units = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType's descender is negative below the baseline, so 880 and -120 make a cell of 1000.
    // RealizeFont divides by the cell and the average width, hence the floor of 1 and the fallback
    // to half the em.
    return {units, face->ascender, std::max<long long>(1, face->ascender - face->descender),
            os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : units / 2};
}

// The pixel metrics at a horizontal and a vertical em, before any synthetic bold.
FontMetrics MetricsAt(FT_Face face, long long emWidth, long long emHeight)
{
    const DesignSizes design = DesignSizesOf(face);
    FontMetrics metrics;
    metrics.em = int(emHeight);
    metrics.height = int(RoundedRatio(design.cell, emHeight, design.units));
    metrics.ascent = int(RoundedRatio(design.ascender, emHeight, design.units));
    // Taken as the difference so that ascent and descent add up to the height. An ascender of 850
    // and a cell of 1100 at em 10 give 9 and 11, so the descent is 2, where rounding 250 units by
    // itself would give 3.
    metrics.descent = metrics.height - metrics.ascent;
    // A face whose line height is smaller than its cell gets 0, not a negative leading.
    metrics.externalLeading = int(std::max(0LL, RoundedRatio(face->height - design.cell, emHeight, design.units)));
    metrics.averageWidth = int(RoundedRatio(design.average, emWidth, design.units));
    metrics.maxWidth = int(RoundedRatio(face->max_advance_width, emWidth, design.units));
    metrics.fixedPitch = FT_IS_FIXED_WIDTH(face);
    // FreeType gives the middle of the underline; without an OS/2 table the strike-out goes a quarter
    // em up, as thick as the underline.
    const long long underlineThickness = face->underline_thickness;
    metrics.underlineThickness = int(std::max(1LL, RoundedRatio(underlineThickness, emHeight, design.units)));
    // Raised to end inside the cell (the IPA faces put its top on the cell's bottom edge), so that a
    // line clipped to its cell keeps it.
    const int underlineDepth = int(RoundedRatio(-(face->underline_position + underlineThickness / 2), emHeight, design.units));
    // With a descent of 2 and a thickness of 1, a depth of 2 is raised to 1. The outer bound stops
    // the underline from rising above the baseline.
    metrics.underlineDepth = std::max(0, std::min(underlineDepth, metrics.descent - metrics.underlineThickness));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool strikeOutGiven = os2 && os2->yStrikeoutSize > 0;
    metrics.strikeOutHeight = int(RoundedRatio(strikeOutGiven ? os2->yStrikeoutPosition : design.units / 4, emHeight, design.units));
    metrics.strikeOutThickness =
        int(std::max(1LL, RoundedRatio(strikeOutGiven ? os2->yStrikeoutSize : underlineThickness, emHeight, design.units)));
    return metrics;
}

void FindRuns(GlyphImage& image)
{
    // Splits each row into stretches of non-zero coverage, so that blitting skips empty pixels and
    // fills solid stretches directly. The row 0, 255, 255, 0, 128, 255 gives a solid run at column
    // 1 and a partial one at column 4, both of length 2.
    image.runs.clear();
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* line = image.coverage.data() + std::size_t(row) * image.width;
        for (int column = 0; column < image.width;) {
            if (line[column] == 0) {
                ++column;
                continue;
            }
            CoverageRun run{row, column, 0, true};
            for (; column < image.width && line[column] != 0; ++column) {
                run.solid = run.solid && line[column] == 255;
                ++run.length;
            }
            image.runs.push_back(run);
        }
    }
}

}  // namespace

// An opened font file: its FreeType face and the HarfBuzz font that finds vertical forms.
class FontFace {
public:
    static std::shared_ptr<FontFace> Open(const FontSource& source)
    {
        // Weak pointers let instances of the same file and index share one face without the table
        // keeping it open.
        static std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> opened;
        const std::lock_guard lock(LibraryMutex());
        // When opening fails the slot stays empty, so the next call tries the file again.
        std::weak_ptr<FontFace>& slot = opened[{source.file, source.index}];
        if (auto face = slot.lock()) return face;
        FT_Face face = nullptr;
        if (!Library() || FT_New_Face(Library(), source.file.c_str(), source.index, &face) != 0) return nullptr;
        // Bitmap-only fonts are refused, because glyphs are loaded as outlines that can be scaled,
        // sheared and turned.
        if (!FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            return nullptr;
        }
        // The constructor is private, which rules out std::make_shared.
        auto made = std::shared_ptr<FontFace>(new FontFace(face, source));
        slot = made;
        return made;
    }

    ~FontFace()
    {
        hb_font_destroy(m_shaper);
        // Closing a face changes the library's shared state, so it takes the same lock as opening
        // one.
        const std::lock_guard lock(LibraryMutex());
        FT_Done_Face(m_face);
    }

    FT_Face Face() const { return m_face; }
    // Guards the FreeType face, whose active size and glyph slot every call shares.
    std::mutex& Mutex() const { return m_mutex; }

    unsigned VerticalGlyph(char32_t code)
    {
        // The lock covers both the memo and the face, which the fallback below reads.
        const std::lock_guard lock(m_mutex);
        auto at = m_vertical.find(code);
        if (at != m_vertical.end()) return at->second;
        hb_buffer_t* buffer = hb_buffer_create();
        const hb_codepoint_t codepoint = code;
        hb_buffer_add_codepoints(buffer, &codepoint, 1, 0, 1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
        // Vertical substitutions are looked up by script and language, and a lone bracket or comma
        // does not reveal either, so both are set outright.
        hb_buffer_set_script(buffer, HB_SCRIPT_HIRAGANA);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        const hb_feature_t vert = {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(m_shaper, buffer, &vert, 1);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        // Glyph 0 means the font has no such character, and more than one glyph is no plain
        // replacement. In both cases the ordinary glyph is taken.
        const bool substituted = count == 1 && info[0].codepoint != 0;
        const unsigned glyph = substituted ? info[0].codepoint : FT_Get_Char_Index(m_face, code);
        hb_buffer_destroy(buffer);
        m_vertical.emplace(code, glyph);
        return glyph;
    }

private:
    FontFace(FT_Face face, const FontSource& source) : m_face(face)
    {
        hb_blob_t* blob = hb_blob_create_from_file(source.file.c_str());
        hb_face_t* shaperFace = hb_face_create(blob, unsigned(source.index));
        m_shaper = hb_font_create(shaperFace);
        // HarfBuzz objects are reference counted: the font keeps its face and the face its blob,
        // so these calls drop just the local references.
        hb_face_destroy(shaperFace);
        hb_blob_destroy(blob);
    }

    FT_Face m_face;
    hb_font_t* m_shaper = nullptr;
    mutable std::mutex m_mutex;
    std::map<char32_t, unsigned> m_vertical;
};

// FreeType sizes belonging to one instance, on a face that other instances may share. Each load
// activates the one it needs; a null size makes LoadOutline fail.
struct FontInstance::SizeHandle {
    FT_Size size = nullptr;
    FT_Size upright = nullptr;   // the em sizes exchanged
};

FontInstance::FontInstance(std::shared_ptr<FontFace> face, FontInstanceKey key)
    : m_face(std::move(face)), m_key(std::move(key)), m_size(std::make_unique<SizeHandle>())
{
    const std::lock_guard lock(m_face->Mutex());
    FT_Face ftFace = m_face->Face();
    if (FT_New_Size(ftFace, &m_size->size) == 0) {
        // FT_Set_Pixel_Sizes changes the face's active size, so the new size has to be activated
        // first or another instance's size would be altered.
        FT_Activate_Size(m_size->size);
        FT_Set_Pixel_Sizes(ftFace, FT_UInt(m_key.emWidth), FT_UInt(m_key.emHeight));
    }
    if (FT_New_Size(ftFace, &m_size->upright) == 0) {
        FT_Activate_Size(m_size->upright);
        FT_Set_Pixel_Sizes(ftFace, FT_UInt(m_key.emHeight), FT_UInt(m_key.emWidth));
    }

    m_metrics = MetricsAt(ftFace, m_key.emWidth, m_key.emHeight);
    // Measured with the ems exchanged, to match the upright size above.
    m_uprightMetrics = MetricsAt(ftFace, m_key.emHeight, m_key.emWidth);

    // Bold and slant are drawn artificially only when the face found does not already have the
    // style.
    m_emboldened = m_key.bold && !(ftFace->style_flags & FT_STYLE_FLAG_BOLD);
    m_slanted = m_key.italic && !(ftFace->style_flags & FT_STYLE_FLAG_ITALIC);
    // About one pixel for every 32 of the em and at least one: em 16 gives 1, em 48 gives 2.
    if (m_emboldened) m_boldExtra = std::max(1, int(std::lround(m_key.emHeight / 32.0)));
    m_metrics.averageWidth += m_boldExtra;
    m_metrics.maxWidth += m_boldExtra;
}

FontInstance::~FontInstance()
{
    // The sizes are released while m_face still holds the face. The lock ends with this body,
    // before that member lets go of the face and perhaps destroys the mutex with it.
    const std::lock_guard lock(m_face->Mutex());
    if (m_size->size) FT_Done_Size(m_size->size);
    if (m_size->upright) FT_Done_Size(m_size->upright);
}

unsigned FontInstance::Glyph(char32_t code) const
{
    const std::lock_guard lock(m_face->Mutex());
    // Yields 0, the font's missing-character glyph, for a code the font does not map.
    return FT_Get_Char_Index(m_face->Face(), code);
}

unsigned FontInstance::VerticalGlyph(char32_t code) const { return m_face->VerticalGlyph(code); }

int FontInstance::Advance(unsigned glyph) const
{
    const std::lock_guard lock(m_mutex);
    auto at = m_advances.find(glyph);
    if (at != m_advances.end()) return at->second;
    FT_Fixed advance = 0;
    {
        // Taken while m_mutex is held, so code that holds the face's mutex must not ask for
        // m_mutex or the two could deadlock.
        const std::lock_guard faceLock(m_face->Mutex());
        FT_Face face = m_face->Face();
        // Unscaled advances are in design units and do not depend on the active size, so none is
        // activated. An advance of 500 at em 15 with 1000 units per em is 7.5, rounded to 8, plus
        // the bold widening.
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
        advance = RoundedRatio(advance, m_key.emWidth, face->units_per_EM);
    }
    const int pixels = int(advance) + m_boldExtra;
    m_advances.emplace(glyph, pixels);
    return pixels;
}

std::shared_ptr<const GlyphImage> FontInstance::Image(unsigned glyph, int angle, bool upright) const
{
    {
        // Released before rendering: the quarter-turn branch calls Image again, and this mutex
        // cannot be locked twice by one thread.
        const std::lock_guard lock(m_mutex);
        auto at = m_images.find({glyph, angle, upright});
        if (at != m_images.end()) return at->second;
    }
    GlyphImage image;
    // Quarter turns are made from the unturned image, so 1800 is two turns of the same pixels and
    // keeps the shape that hinting gave the glyph at angle 0.
    if (angle % 900 == 0 && angle != 0) {
        image = *Image(glyph, 0, upright);
        for (int turn = 0; turn < angle / 900; ++turn) image = TurnedQuarter(image);
    } else {
        image = Render(glyph, angle, upright);
    }
    FindRuns(image);
    auto shared = std::make_shared<const GlyphImage>(std::move(image));
    const std::lock_guard lock(m_mutex);
    // The whole cache is dropped, not single images. Callers still holding an image keep it
    // through their shared pointer.
    if (m_imageBytes + shared->coverage.size() > kImageCacheBytes) {
        m_images.clear();
        m_imageBytes = 0;
    }
    // Another thread may have stored the same image meanwhile; its entry then stays, and the bytes
    // are not counted twice.
    if (m_images.emplace(std::tuple(glyph, angle, upright), shared).second) m_imageBytes += shared->coverage.size();
    return shared;
}

// Leaves the styled and turned outline in the face's glyph slot, so the caller must hold the
// face's mutex until it has finished with the slot.
bool FontInstance::LoadOutline(unsigned glyph, int angle, bool upright, int loadFlags) const
{
    FT_Face face = m_face->Face();
    FT_Size size = upright ? m_size->upright : m_size->size;
    if (!size || FT_Activate_Size(size) != 0) return false;
    // Embedded bitmaps are turned off, since they could not be emboldened, sheared or turned
    // below.
    if (FT_Load_Glyph(face, glyph, loadFlags | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    // Widening comes before the shear and the turn, so it acts along the writing direction. The
    // factor 64 converts pixels to FreeType's 26.6 units.
    if (m_emboldened) FT_Outline_EmboldenXY(&slot->outline, m_boldExtra * 64, 0);
    if (m_slanted) {
        // The shear is 0x366A / 0x10000, about 0.2126 or the tangent of 12 degrees: a point 10
        // pixels above the baseline moves some 2.1 pixels to the right.
        FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (angle != 0) {
        // Angles are tenths of a degree, counter-clockwise with y up, in 16.16 fixed point. At 900
        // the cosine is 0 and the sine 0x10000, which sends (x, y) to (-y, x).
        const double radians = angle / 10.0 * std::numbers::pi / 180.0;
        const auto c = FT_Fixed(std::lround(std::cos(radians) * 0x10000));
        const auto s = FT_Fixed(std::lround(std::sin(radians) * 0x10000));
        FT_Matrix turn = {c, -s, s, c};
        FT_Outline_Transform(&slot->outline, &turn);
    }
    return true;
}

GlyphImage FontInstance::Render(unsigned glyph, int angle, bool upright) const
{
    const std::lock_guard lock(m_face->Mutex());
    // The load target picks the hinting that suits the render mode used below. A failure at any
    // step gives an empty image, which draws nothing.
    const FT_Int32 target = m_key.antialiased ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (!LoadOutline(glyph, angle, upright, target)) return {};
    FT_GlyphSlot slot = m_face->Face()->glyph;
    if (FT_Render_Glyph(slot, m_key.antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return {};
    // A face's hinting can flatten a thin bar (the underscore) to no height, which the smoothing
    // rasteriser leaves out, having no dropout control: such a glyph is drawn from its plain outline.
    if (m_key.antialiased && (slot->bitmap.rows == 0 || slot->bitmap.width == 0) && slot->outline.n_contours > 0) {
        // Loading again starts from the font's own outline, so bold, slant and turn are applied
        // once and not on top of the first attempt. Glyphs without contours, such as the space, do
        // not get here.
        if (!LoadOutline(glyph, angle, upright, target | FT_LOAD_NO_HINTING)) return {};
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    }
    return ImageOfBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

namespace {

// Collects the decomposed contours, 26.6 units with y up, as outline points in pixels with y down.
struct OutlineWalk {
    std::vector<OutlinePoint> points;
    OutlinePoint last{};

    static OutlinePoint PointOf(const FT_Vector* v, OutlinePoint::Kind kind)
    {
        // The vector (96, 640) becomes (1.5, -10).
        return {v->x / 64.0, -v->y / 64.0, kind};
    }
    void Add(OutlinePoint point)
    {
        points.push_back(point);
        last = point;
    }
    // Ends the contour drawn last; a lone start point is no contour.
    void Close()
    {
        if (points.empty()) return;
        if (points.back().kind == OutlinePoint::move) points.pop_back();
        else points.back().closes = true;
    }

    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto* walk = static_cast<OutlineWalk*>(user);
        // FreeType reports where a contour starts but not where it ends, so each start closes the
        // one before, and Outline closes the last.
        walk->Close();
        walk->Add(PointOf(to, OutlinePoint::move));
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user)
    {
        auto* walk = static_cast<OutlineWalk*>(user);
        const OutlinePoint point = PointOf(to, OutlinePoint::line);
        // The decomposition closes every contour with a line, of no length after a curve back to its start.
        if (point.x != walk->last.x || point.y != walk->last.y) walk->Add(point);
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto* walk = static_cast<OutlineWalk*>(user);
        // Copied because Add overwrites last, while the first control point still needs the
        // curve's start.
        const OutlinePoint from = walk->last;
        const OutlinePoint q = PointOf(control, OutlinePoint::bezier);
        const OutlinePoint end = PointOf(to, OutlinePoint::bezier);
        // Paths take cubic curves, so the quadratic one is raised: each control point lies two
        // thirds of the way from an end to q. From (0, 0) over (3, 3) to (6, 0) gives (2, 2) and
        // (4, 2), the same curve.
        walk->Add({from.x + 2.0 / 3.0 * (q.x - from.x), from.y + 2.0 / 3.0 * (q.y - from.y), OutlinePoint::bezier});
        walk->Add({end.x + 2.0 / 3.0 * (q.x - end.x), end.y + 2.0 / 3.0 * (q.y - end.y), OutlinePoint::bezier});
        walk->Add(end);
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto* walk = static_cast<OutlineWalk*>(user);
        walk->Add(PointOf(c1, OutlinePoint::bezier));
        walk->Add(PointOf(c2, OutlinePoint::bezier));
        walk->Add(PointOf(to, OutlinePoint::bezier));
        return 0;
    }
};

}  // namespace

std::vector<OutlinePoint> FontInstance::Outline(unsigned glyph, int angle, bool upright) const
{
    // Held through the decomposition, which reads the outline straight from the shared slot.
    // Hinting is off, so path points keep fractions of a pixel.
    const std::lock_guard lock(m_face->Mutex());
    if (!LoadOutline(glyph, angle, upright, FT_LOAD_NO_HINTING)) return {};
    const FT_Outline_Funcs funcs = {&OutlineWalk::MoveTo, &OutlineWalk::LineTo, &OutlineWalk::ConicTo,
                                    &OutlineWalk::CubicTo, 0, 0};
    OutlineWalk walk;
    if (FT_Outline_Decompose(&m_face->Face()->glyph->outline, &funcs, &walk) != 0) return {};
    walk.Close();
    return std::move(walk.points);
}

std::shared_ptr<const FontInstance> RealizeFont(const std::string& family, const LOGFONT& logFont)
{
    const bool bold = logFont.lfWeight >= 600;
    const bool italic = logFont.lfItalic != 0;
    const std::optional<FontSource> source = FindFontSource(family, bold, italic);
    if (!source) return nullptr;
    std::shared_ptr<FontFace> face = FontFace::Open(*source);
    if (!face) return nullptr;

    FontInstanceKey key{source->file, source->index, 0, 0, bold, italic, logFont.lfQuality != NONANTIALIASED_QUALITY};
    {
        // This scope must end before an instance is made, since the FontInstance constructor locks
        // the same mutex.
        const std::lock_guard lock(face->Mutex());
        const DesignSizes design = DesignSizesOf(face->Face());
        const long long height = logFont.lfHeight;
        const long long width = std::llabs(logFont.lfWidth);
        long long em = kDefaultEmPixels;
        // A negative height is the em itself; a positive one is the cell, so 23 with a cell of
        // 1150 on 1000 units gives em 20. Zero keeps the default.
        if (height < 0) em = -height;
        else if (height > 0) em = RoundedRatio(std::min(height, 4 * kMaxEmPixels), design.units, design.cell);
        key.emHeight = int(BoundedEm(em));
        key.emWidth = key.emHeight;
        // lfWidth asks for an average character width: 10 with an average of 500 on 1000 units
        // makes the horizontal em 20. Zero keeps both ems equal.
        if (width != 0)
            key.emWidth = int(BoundedEm(RoundedRatio(std::min(width, kMaxEmPixels), design.units, design.average)));
    }

    static std::mutex mutex;
    static std::map<FontInstanceKey, std::weak_ptr<const FontInstance>> instances;
    // The table holds weak pointers, so these strong ones keep a font made for a single drawing
    // call, and its cached images, alive for the next.
    static std::deque<std::shared_ptr<const FontInstance>> recent;
    const std::lock_guard lock(mutex);
    std::weak_ptr<const FontInstance>& slot = instances[key];
    std::shared_ptr<const FontInstance> instance = slot.lock();
    if (!instance) {
        instance = std::make_shared<const FontInstance>(face, key);
        slot = instance;
    }
    // Reuse does not move an instance to the back, so the oldest entry leaves first, however
    // recently it was used.
    if (std::find(recent.begin(), recent.end(), instance) == recent.end()) {
        recent.push_back(instance);
        if (recent.size() > kRecentInstances) recent.pop_front();
    }
    // Removes keys whose instances are gone, so the table does not grow with each size used. The
    // current entry stays because instance still holds it.
    std::erase_if(instances, [](const auto& entry) { return entry.second.expired(); });
    return instance;
}
