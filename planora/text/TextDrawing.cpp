// How a text draws: the choice between TrueType fonts and the stroke font, the walk along the
// string with its control codes that places every character, and the character cells drawn for
// texts too small to read.
#include "CADOption.h"
#include "Cp932.h"
#include "DPoints.h"
#include "EntityDrawing.h"
#include "FaceNames.h"
#include "Gdi.h"
#include "PlanoraMath.h"
#include "TextBytes.h"
#include "TextData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace planora;

namespace {

// Upper limit for both device sizes of a character; SizesOf clamps to it, so extreme zooms cannot
// ask for larger fonts.
constexpr int kLargestFontSize = 16384;
constexpr std::size_t kTextBatch = 128;
constexpr std::size_t kCellBatch = 50;

// The size modes of the walk: normal characters, raised and baseline half-size runs.
enum class RunMode { normal = 0, raised = 1, baseline = 2 };

bool HalfSize(RunMode mode) { return mode != RunMode::normal; }

// Tenths of a degree of the angle brought into [0, 2 pi), rounded.
int Tenths(double radians)
{
    // An angle of -pi/2 becomes 3 pi/2 and gives 2700. An angle just under a full turn can round
    // up to 3600.
    return RoundToInt(CDAngle(radians).Within2PI().value * kRadToDeg * 10);
}

CDPoint Direction(double angle, double length)
{
    return CDPoint(length * std::cos(angle), length * std::sin(angle));
}

// A face name as a font record holds it: at most 31 bytes of its CP932 form.
CString FontFaceName(const CString& face)
{
    // A character's CP932 form is never longer than its UTF-8 one.
    if (face.size() <= 31) return face;
    // The first cut counts CP932 bytes, but the name is kept in UTF-8. Fifteen kana are 30 bytes
    // in CP932 and 45 in UTF-8, so the loop below goes on shortening until the UTF-8 form also
    // fits in 31 bytes.
    CString name = Cp932Truncate(face, 31);
    while (name.size() > 31) name = Cp932Truncate(name, Cp932Length(name) - 1);
    return name;
}

// One character of the walk as it is to be output.
struct PlacedCharacter {
    CPoint at;               // the device point of its cell's bottom right corner
    char bytes[3] = {};      // its CP932 bytes, zero-terminated
    int count = 0;
    // Points into the walk's character list, so it is valid only while the TextWalk lives.
    const std::string* utf8 = nullptr;   // the character in UTF-8
    bool fullWidth = false;
    bool turned = false;     // a half-width character standing turned in a vertical font
};

// What the walk hands its characters to.
class CharacterSink {
public:
    virtual ~CharacterSink() = default;
    virtual void Character(const PlacedCharacter& character, RunMode mode) = 0;
    // The run mode changes: from normal to half size or back.
    virtual void ModeChange(RunMode from, RunMode to) = 0;
};

// The layout of a text's characters (a segment is the run of characters between control codes).
class TextWalk {
public:
    // The text's characters in both forms: its CP932 bytes and, per character, its UTF-8.
    TextWalk(const CTextData& text, const CScreenEnvironment& screen, const std::string& bytes)
        : m_text(text), m_screen(screen), m_bytes(bytes), m_characters(Cp932Characters(text.cString())),
          m_characterAt(bytes.size() + 1, 0)
    {
        // Records for the first byte of each character which character it is. For a kana followed
        // by "a", bytes 0 and 2 get 0 and 1; byte 1, a trail byte, keeps 0 and is not looked up.
        std::size_t at = 0;
        for (std::size_t i = 0; i < m_characters.size() && at < bytes.size(); at += std::size_t(m_characters[i++].bytes))
            m_characterAt[at] = i;
        double px, py, gx, gy;
        text.GetPitchSpace(px, py, gx, gy);
        const double a = text.cAngle().value;
        m_verticalFont = text.cbFaceFile() != 0;
        m_verticalWriting = text.cbFile() != 0;
        // In vertical writing the unit vector runs down the column and the line vector to the next
        // column on the left: at angle 0 they are (0, -py) and (-px, 0).
        if (m_verticalWriting) {
            m_u = Direction(a - kHalfPi, py);
            m_v = Direction(a - kPi, px);
            m_gu = Direction(a - kHalfPi, gy);
            m_gv = Direction(a - kPi, gx);
        } else {
            // At angle 0 the unit vector is (px, 0) and the line vector (0, -py), since world y
            // runs up and lines follow each other downwards.
            m_u = Direction(a, px);
            m_v = Direction(a - kHalfPi, py);
            m_gu = Direction(a, gx);
            m_gv = Direction(a - kHalfPi, gy);
        }
    }

    // Call this once per object: the line number, run mode and raised shift start from their
    // member initialisers and are not reset here. The text must have been laid out, as the start
    // comes from its base points.
    void Walk(CharacterSink& sink)
    {
        double full, half;
        int lines;
        CTextData::GetCount(m_bytes, full, half, lines);
        const BYTE code = m_text.cBasePosition();
        m_start = m_text.cBasePoints(code);
        // Characters of a vertical face are placed at multiples of the unit starting from zero,
        // while a position means the cell's right edge, so the first cell's width is added up
        // front.
        if (m_verticalFont) m_start += m_u - m_gu;
        if (m_verticalWriting) {
            // The unit vector points down, so this climbs from the base point to the first
            // character, one unit less than the widest line has.
            m_start -= m_u * (2 * full + half - 1);
            m_lineVector = m_v;
        } else {
            // The row of the base position decides how far to climb before the lines run down
            // again. With three lines the bottom row climbs 3, the middle row 1.5 and the top row
            // 0, so from the bottom row the third line ends on the base point.
            const double rowLines = code / 3 == 0 ? lines : code / 3 == 1 ? lines / 2.0 : 0;
            m_start -= m_v * (m_verticalFont ? 2 * rowLines : rowLines);
            // The width of the block as a vector, by the same formulas as in SetBasePoint; if they
            // differ, centred and right-aligned text leaves its box.
            m_lineVector = m_verticalFont ? m_u * (full + half) - m_gu : m_u * (2 * full + half) - m_gu * full - m_gu;
        }
        const CDPoint lineStart = LineStart(1);
        m_pen = m_remembered = m_furthest = lineStart;
        m_unit = m_u;
        m_gap = m_gu;

        const std::string& bytes = m_bytes;
        std::string segment;
        std::vector<std::size_t> offsets;   // where in the string each byte of the segment stands
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            const BYTE b = i < bytes.size() ? BYTE(bytes[i]) : 0;
            switch (b) {
            // Code 13 is skipped without ending the segment, so a position in the segment can
            // differ from one in the string; that is why offsets are kept beside the bytes.
            case 13: continue;
            case 0:
            case 10:
            case 5:
            case 11:
            case 12:
            case 16:
            case 30:
            case 31:
                EndSegment(segment, offsets, b, sink);
                segment.clear();
                offsets.clear();
                continue;
            default:
                segment += char(b);
                offsets.push_back(i);
            }
        }
    }

private:
    // The start of line k (from 1): the block's left edge on the line's baseline, or the top of
    // column k in vertical writing.
    CDPoint LineStart(int k) const
    {
        // The line vector equals m_v in vertical writing, so column 1 starts at m_start itself.
        if (m_verticalWriting) return m_start + m_v * k - m_lineVector;
        // A row in a vertical face takes two line units, matching the doubled height in
        // SetBasePoint.
        CDPoint start = m_start + m_v * (m_verticalFont ? 2 * k : k);
        const int column = m_text.cBasePosition() % 3;
        if (column == 1) start -= m_lineVector / 2;
        else if (column == 2) start -= m_lineVector;
        return start;
    }

    void EndSegment(const std::string& segment, const std::vector<std::size_t>& offsets, BYTE code, CharacterSink& sink)
    {
        // j counts characters and b half-width units; the horizontal offset needs both.
        int j = 0, b = 0;
        CDPoint lastOffset;
        bool any = false;
        for (std::size_t i = 0; i < segment.size(); ++i, ++j) {
            PlacedCharacter character;
            character.utf8 = &m_characters[m_characterAt[offsets[i]]].utf8;
            character.bytes[0] = segment[i];
            character.count = 1;
            if (IsLeadByte(BYTE(segment[i]))) {
                // A lead byte without its trail byte ends the output of this segment, but the
                // control code after it is still carried out.
                if (i + 1 >= segment.size() || !IsTrailByte(BYTE(segment[i + 1]))) break;
                character.bytes[1] = segment[++i];
                character.count = 2;
                character.fullWidth = true;
                m_columnHeldFullWidth = true;
            }
            b += character.count;
            CDPoint offset;
            CDPoint turnShift;
            if (m_verticalWriting) {
                offset = m_unit * j;
            } else if (!m_verticalFont) {
                // Gives the right edge of the cell. With unit 120 and gap 40, a full-width
                // character ends at 240 - 80 = 160 and a half-width one after it at 360 - 80 =
                // 280, the width SetBasePoint computes.
                offset = m_unit * b - m_gap * (b - j);
            } else {
                offset = m_unit * j;
                // A half-width character in a vertical face is output turned by a quarter, which
                // puts its reference corner elsewhere; the shift of one line cell, halved in
                // half-size runs, makes up for that.
                if (!character.fullWidth) {
                    character.turned = true;
                    turnShift = m_v - m_gv;
                    if (HalfSize(m_mode)) turnShift /= 2;
                }
            }
            // The pen stays at the segment's start during the loop, and the raised shift enters
            // only here, so it never adds up in the pen.
            character.at = BoundedScreenPoint(m_screen, m_pen + offset + m_shift - turnShift);
            sink.Character(character, m_mode);
            lastOffset = offset;
            any = true;
        }
        // A segment without output leaves the pen where it is, so control codes in a row add no
        // space.
        if (any) {
            // In vertical writing a later segment goes on one character below the last one, as the
            // characters of one segment do.
            m_pen += lastOffset + (m_verticalWriting ? m_unit : m_gu / 2);
            if (m_verticalFont) m_pen += (m_u - m_gu) / 4;
        }
        if (code == 10) {
            m_line += m_verticalWriting && m_columnHeldFullWidth ? 2 : 1;
            m_columnHeldFullWidth = false;
            m_pen = m_remembered = m_furthest = LineStart(m_line);
        }
        // Must run before the code is carried out, because code 5 jumps to the furthest point and
        // has to see the end of the segment just placed.
        KeepFurthest();
        switch (code) {
        case 5: m_pen = m_furthest; break;
        case 12: m_remembered = m_pen; break;
        case 11: m_pen = m_remembered; break;
        case 16: ChangeMode(RunMode::normal, sink); break;
        case 30: ChangeMode(RunMode::raised, sink); break;
        case 31: ChangeMode(RunMode::baseline, sink); break;
        default: break;
        }
    }

    // The furthest point keeps up with the pen along the line through base points 0 and 2, or, in
    // vertical writing, down the column.
    void KeepFurthest()
    {
        const CDPoint origin = m_text.cBasePoints(0);
        const CDPoint along = m_verticalWriting ? m_u : m_text.cBasePoints(2) - origin;
        // The projection is not divided by the length of the direction; that is enough, since two
        // positions are only compared with each other.
        auto position = [&](const CDPoint& p) { return (p.x - origin.x) * along.x + (p.y - origin.y) * along.y; };
        if (position(m_furthest) < position(m_pen)) m_furthest = m_pen;
    }

    void ChangeMode(RunMode mode, CharacterSink& sink)
    {
        if (mode == m_mode) return;
        const RunMode previous = m_mode;
        m_mode = mode;
        m_unit = HalfSize(mode) ? m_u / 2 : m_u;
        m_gap = HalfSize(mode) ? m_gu / 2 : m_gu;
        // The line vector points down, so the negative factor lifts the run, by 0.6 of a line or
        // 1.2 line units in a vertical face, whose rows take two.
        m_shift = mode == RunMode::raised ? m_v * (m_verticalFont ? -1.2 : -0.6) : CDPoint();
        // Going from raised to baseline changes only the position, so the sinks are not told and
        // keep their font.
        if (HalfSize(previous) != HalfSize(mode)) sink.ModeChange(previous, mode);
    }

    // The text, the screen and the byte string are held by reference and must outlive the walk.
    const CTextData& m_text;
    const CScreenEnvironment& m_screen;
    const std::string& m_bytes;
    std::vector<Cp932Character> m_characters;
    std::vector<std::size_t> m_characterAt;   // the character that starts at each byte
    bool m_verticalFont = false;
    bool m_verticalWriting = false;
    CDPoint m_u, m_v, m_gu, m_gv;   // a half-width unit, a line, and their gaps
    CDPoint m_start, m_lineVector;
    CDPoint m_pen, m_remembered, m_furthest;
    CDPoint m_unit, m_gap, m_shift;
    RunMode m_mode = RunMode::normal;
    int m_line = 1;
    bool m_columnHeldFullWidth = false;
};

// The device sizes of a text's characters.
struct FontSizes {
    int width = 1;    // a half-width character
    int height = 1;
    // Tenths of a degree: the text's own angle, and below it the angle of characters turned by a
    // further quarter.
    int escapement = 0;
    int escapement90 = 0;
};

FontSizes SizesOf(const CTextData& text, const CScreenEnvironment& screen)
{
    // World units per device unit. At 10 units, the default size of 80 by 160 gives 8 by 16; a
    // vertical face doubles the height and halves the width, giving 4 by 32.
    const double unit = screen.cRatioX() * screen.m_dScale;
    const double cellHeight = text.cbFaceFile() ? 2 * text.cHeight() : text.cHeight();
    const double cellWidth = text.cbFaceFile() ? text.cWidth() / 2 : text.cWidth();
    FontSizes sizes;
    sizes.width = std::clamp(RoundToInt(cellWidth / unit), 1, kLargestFontSize);
    sizes.height = std::clamp(RoundToInt(cellHeight / unit), 1, kLargestFontSize);
    sizes.escapement = Tenths(text.cAngle().value);
    sizes.escapement90 = Tenths(text.cAngle().value + kHalfPi);
    return sizes;
}

// Characters output with four TrueType fonts (normal, half size, and both turned for half-width
// characters in a vertical face), one at a time or gathered for PolyTextOut. Each font is made
// once per text, when it is first needed.
class FontSink : public CharacterSink {
public:
    FontSink(CDC& dc, CTextData& text, const FontSizes& sizes, const CString& face, BYTE charset, bool batched)
        : m_dc(dc), m_text(text), m_batched(batched), m_sizes(sizes), m_name(FontFaceName(face)), m_charset(charset)
    {
        m_previousFont = dc.SelectObject(Font(Kind::normal));
        // The walk reports the bottom right corner of each cell, so the text is anchored there.
        m_previousAlign = dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    }

    ~FontSink() override
    {
        // The last batch has to go out while its font is still selected and the walk's strings
        // still exist.
        Flush();
        if (m_previousFont) m_dc.SelectObject(m_previousFont);
        m_dc.SetTextAlign(m_previousAlign);
    }

    void Character(const PlacedCharacter& character, RunMode mode) override
    {
        if (character.turned) {
            // A batch is drawn with whatever font is selected when it is flushed, so the waiting
            // characters go out before the turned font comes in, and the turned one before the
            // former font returns.
            Flush();
            m_dc.SelectObject(Font(HalfSize(mode) ? Kind::smallTurned : Kind::turned));
            Output(character);
            Flush();
            m_dc.SelectObject(Font(HalfSize(mode) ? Kind::small : Kind::normal));
            return;
        }
        Output(character);
    }

    void ModeChange(RunMode from, RunMode to) override
    {
        Flush();
        m_dc.SelectObject(Font(HalfSize(to) ? Kind::small : Kind::normal));
    }

private:
    enum class Kind { normal, small, turned, smallTurned };

    CFont* Font(Kind kind)
    {
        CFont& font = m_fonts[std::size_t(kind)];
        if (font.IsCreated()) return &font;
        int height = m_sizes.height, width = m_sizes.width, escapement = m_sizes.escapement;
        switch (kind) {
        case Kind::normal: break;
        // Halves are rounded up, so a size of 1 stays 1 and never becomes 0.
        case Kind::small: height = (m_sizes.height + 1) / 2, width = (m_sizes.width + 1) / 2; break;
        // The turned cell swaps its dimensions: sizes of 4 by 32 give a font 8 high and 16 wide.
        // CellSink uses the same numbers for its outlines, so change both together.
        case Kind::turned: height = 2 * m_sizes.width, width = (m_sizes.height + 1) / 2, escapement = m_sizes.escapement90; break;
        case Kind::smallTurned: height = m_sizes.width, width = (m_sizes.height + 2) / 4, escapement = m_sizes.escapement90; break;
        }
        // A negative height asks for the height of the characters rather than of the cell. The
        // angle is passed twice so that the glyphs turn together with the baseline.
        font.CreateFont(-height, width, escapement, escapement, m_text.cbBold() ? FW_BOLD : FW_NORMAL, BYTE(m_text.cbItalic()),
                        0, 0, m_charset, 0, 0x12, 1, 4, m_name.c_str());
        return &font;
    }

    void Output(const PlacedCharacter& character)
    {
        // Characters output singly are measured and may become cell outlines; those gathered in a
        // batch go to the device as they are.
        if (!m_batched) {
            m_text.OnlyDrawTextOut(m_dc, character.at, CString(*character.utf8));
            return;
        }
        m_batch.push_back({character.at.x, character.at.y, UINT(character.utf8->size()), character.utf8->c_str(), 0, {}, nullptr});
        if (m_batch.size() == kTextBatch) Flush();
    }

    void Flush()
    {
        if (m_batch.empty()) return;
        m_dc.PolyTextOut(m_batch.data(), int(m_batch.size()));
        m_batch.clear();
    }

    CDC& m_dc;
    CTextData& m_text;
    bool m_batched;
    FontSizes m_sizes;
    CString m_name;
    BYTE m_charset;
    CFont m_fonts[4];
    CFont* m_previousFont = nullptr;
    UINT m_previousAlign = 0;
    std::vector<POLYTEXT> m_batch;   // the texts point into the walk's characters, alive meanwhile
};

// Characters drawn with the stroke font.
class StrokeSink : public CharacterSink {
public:
    StrokeSink(CDC& dc, const CTextData& text, CCADOption& options, const FontSizes& sizes)
        : m_dc(dc), m_text(text), m_options(options), m_sizes(sizes)
    {
        // Opened here and closed in the destructor, so the stroke font stays open for exactly as
        // long as the sink lives.
        m_options.m_kvFile.VfOpen();
    }
    ~StrokeSink() override { m_options.m_kvFile.VfClose(); }

    void Character(const PlacedCharacter& character, RunMode mode) override
    {
        // The mode is 0 for normal, 1 for half size, 2 for turned and 3 for both. The sizes are
        // passed unhalved below, so the reduction is left to this mode.
        int strokeMode = HalfSize(mode) ? 1 : 0;
        if (character.turned) strokeMode = HalfSize(mode) ? 3 : 2;
        m_options.m_kvFile.DrawVectString(m_sizes.height, m_sizes.width, m_sizes.escapement, m_text.cbBold(),
                                          m_text.cbItalic(), m_text.cbFaceFile(), strokeMode, character.at.x,
                                          character.at.y, character.bytes, m_dc, m_options.m_ScreenEnv);
    }

    void ModeChange(RunMode, RunMode) override {}

private:
    CDC& m_dc;
    const CTextData& m_text;
    CCADOption& m_options;
    FontSizes m_sizes;
};

// The outlines of the character cells, one polyline each or gathered for PolyPolyline.
class CellSink : public CharacterSink {
public:
    CellSink(CDC& dc, const CTextData& text, const FontSizes& sizes, bool batched)
        : m_dc(dc), m_sizes(sizes), m_batched(batched), m_angle(text.cAngle().value)
    {
    }
    ~CellSink() override { Flush(); }

    void Character(const PlacedCharacter& character, RunMode mode) override
    {
        const bool half = HalfSize(mode);
        int width = character.fullWidth ? 2 * m_sizes.width : m_sizes.width;
        int height = m_sizes.height;
        double angle = m_angle;
        if (character.turned) {
            width = half ? (m_sizes.height + 2) / 4 : (m_sizes.height + 1) / 2;
            height = half ? m_sizes.width : 2 * m_sizes.width;
            angle += kHalfPi;
            // Flushing whenever turned and upright cells alternate keeps one orientation per
            // batch.
            if (!m_wasTurned) Flush();
        } else {
            if (half) width = (width + 1) / 2, height = (height + 1) / 2;
            if (m_wasTurned) Flush();
        }
        m_wasTurned = character.turned;
        // Back along the line by the width, up towards the tops of the characters by the height
        // (device y runs down).
        const CPoint back(-RoundToInt(width * std::cos(angle)), RoundToInt(width * std::sin(angle)));
        // At angle 0 with a cell of 2 by 3, back is (-2, 0) and up (0, -3); from (10, 10) the
        // outline runs over (8, 10), (8, 7) and (10, 7) back to its start.
        const CPoint up(-RoundToInt(height * std::sin(angle)), -RoundToInt(height * std::cos(angle)));
        const CPoint p = character.at;
        const CPoint diagonal(back.x + up.x, back.y + up.y);
        std::vector<POINT> cell;
        // A cell that shrinks to a point would draw nothing as a closed outline, so a line one
        // pixel long stands for it.
        if (diagonal == CPoint(0, 0)) {
            cell = {p, CPoint(p.x + 1, p.y)};
        } else {
            cell = {p, CPoint(p.x + back.x, p.y + back.y), CPoint(p.x + diagonal.x, p.y + diagonal.y),
                    CPoint(p.x + up.x, p.y + up.y), p};
        }
        if (!m_batched) {
            m_dc.Polyline(cell.data(), int(cell.size()));
            return;
        }
        // The two lists belong together: each count says how many of the points make up one cell,
        // so they are filled and cleared together.
        m_points.insert(m_points.end(), cell.begin(), cell.end());
        m_counts.push_back(DWORD(cell.size()));
        if (m_counts.size() == kCellBatch) Flush();
    }

    void ModeChange(RunMode, RunMode) override { Flush(); }

private:
    void Flush()
    {
        if (m_counts.empty()) return;
        m_dc.PolyPolyline(m_points.data(), m_counts.data(), int(m_counts.size()));
        m_points.clear();
        m_counts.clear();
    }

    CDC& m_dc;
    FontSizes m_sizes;
    bool m_batched;
    double m_angle;
    bool m_wasTurned = false;
    std::vector<POINT> m_points;
    std::vector<DWORD> m_counts;
};

// The number of characters of the text's CP932 form.
int CharacterCount(const CTextData& text, std::string& bytes)
{
    // The bytes are handed back too, so that callers lay out the same form that was counted.
    bytes = Cp932FromUtf8(text.cString());
    return CountChars(bytes.c_str());
}

}  // namespace

// The order of the tests matters: the stroke font's own names decide at once, and multiples of 90
// degrees return before the device is asked for the font. Past that point face may be replaced
// whatever the result, so callers pass a copy.
int CTextData::CheckStrokeFont(CDC& dc, CString& face, int verticalFont, int esc, CCADOption& options)
{
    const CString* names = options.m_strFontName;
    if (face == names[2] || face == names[3]) return 1;
    if (esc % 900 == 0) return 0;
    CGetFont info;
    GetFontInfo(dc, info, face);
    if (!(info.m_nFontType & TRUETYPE_FONTTYPE)) {
        // A face containing names[4] is replaced by name 0 or 1, any other by 5 or 6, the second
        // of each pair being for vertical fonts.
        const bool mincho = face.find(names[4]) != CString::npos;
        face = mincho ? names[verticalFont ? 1 : 0] : names[verticalFont ? 6 : 5];
    }
    if (dc.GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY) return 0;
    if (dc.GetDeviceCaps(TEXTCAPS) & TC_CR_ANY) return 0;
    return 1;
}

int CTextData::Draw(CDC& dc, CCADOption& options)
{
    if (cString().empty()) return 0;
    CScreenEnvironment& screen = options.m_ScreenEnv;
    screen.FlushPolyPoly(dc);
    const double unit = screen.cRatioX() * screen.m_dScale;
    // Text under 3 device units wide or 4 high becomes cell outlines. With the default size and 40
    // world units per device unit the width rounds to 2 and outlines are drawn; at 30 it rounds to
    // 3 and text is drawn.
    if (RoundHalfAway(cWidth() / unit) < 3 || RoundHalfAway(cHeight() / unit) < 4) {
        const CScreenEnvironment saved(screen);
        int result = 0;
        if (CheckMinMax(options)) {
            SetColor(dc, options);
            if (CheckDisplay(&options.m_LayerDataBase)) result = DrawBox(dc, screen);
            ResetColor(dc, options);
        }
        screen = saved;
        return result;
    }
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    const COLORREF colour = GetDispPenColor(options);
    if (options.m_nColorSource == 0) ResetColor(dc, options);
    const COLORREF previousColour = dc.SetTextColor(colour);
    // A copy, since the check may replace the name and the entity must keep its own. OnlyDraw
    // repeats the check and uses the replacement.
    CString face = cFaceName();
    int result;
    if (CheckStrokeFont(dc, face, cbFaceFile(), RoundToInt(cAngle().value * kRadToDeg * 10), options)) {
        // Strokes are lines, so bold shows through the pen, width 3 instead of 1. The entity's own
        // pen is saved first and put back after drawing, once the colour has been reset.
        const CStanderdAttribute saved(cAttribute());
        SetPenWidth(cbBold() ? 3 : 1);
        SetPenStyle(0);
        Attribute().SetColor(dc, colour, GetPenWidth(), options);
        result = OnlyDraw(dc, options);
        Attribute().ResetColor(dc, options);
        SetPenAttribute(saved);
    } else {
        result = OnlyDraw(dc, options);
    }
    dc.SetTextColor(previousColour);
    return result;
}

int CTextData::OnlyDraw(CDC& dc, CCADOption& options)
{
    std::string bytes;
    const int characters = CharacterCount(*this, bytes);
    // The count is also 0 when the string begins with a lead byte that has no trail byte.
    if (bytes.empty() || characters < 1) return 0;
    CScreenEnvironment& screen = options.m_ScreenEnv;
    // The screen state is put back on each way out from here, so nothing changed in it during
    // drawing reaches the next entity.
    const CScreenEnvironment saved(screen);
    if (!CheckMinMax(options)) {
        screen = saved;
        return 0;
    }
    const FontSizes sizes = SizesOf(*this, screen);
    CString face = cFaceName();
    // A single non-ASCII character in either the string or the face name selects 128.
    const BYTE charset = IsAsciiString(bytes.c_str()) && IsAsciiString(face.c_str()) ? 0 : 128;
    // Declared before the sinks so that it outlives them: FontSink's last flush still reads the
    // walk's characters.
    TextWalk walk(*this, screen, bytes);
    if (CheckStrokeFont(dc, face, cbFaceFile(), sizes.escapement, options)) {
        StrokeSink sink(dc, *this, options, sizes);
        walk.Walk(sink);
    } else {
        FontSink sink(dc, *this, sizes, face, charset, screen.m_nTextBatch != 0);
        walk.Walk(sink);
    }
    screen = saved;
    return 1;
}

void CTextData::OnlyDrawTextOut(CDC& dc, CScreenEnvironment& screen, CPoint at, const char* chars, int count)
{
    // The bytes need not be zero-terminated, as the count sets the length; a count of 0 or less
    // draws nothing.
    if (count > 0) OnlyDrawTextOut(dc, at, Utf8FromCp932(std::string(chars, std::size_t(count))));
}

void CTextData::OnlyDrawTextOut(CDC& dc, CPoint at, const CString& text)
{
    if (text == " " || text == "　") return;
    RECT measured = {};
    // With DT_CALCRECT the call only measures the character and draws nothing.
    dc.DrawText(text, &measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    const int w = measured.right - measured.left, h = measured.bottom - measured.top;
    // The same limits of 3 and 4 as in Draw, here for the size the selected font really gives.
    if (w >= 3 && h >= 4) {
        dc.TextOut(at.x, at.y, text);
        return;
    }
    if (w <= 0 || h <= 0) return;
    const double a = cAngle().value;
    // The outline uses the measured size: up lies a quarter turn from the text direction and back
    // half a turn, with y negated because device y runs down.
    const CPoint up(LONG(h * std::cos(a + kHalfPi)), LONG(-h * std::sin(a + kHalfPi)));
    const CPoint back(LONG(w * std::cos(a + kPi)), LONG(-w * std::sin(a + kPi)));
    const POINT cell[5] = {at, CPoint(at.x + up.x, at.y + up.y), CPoint(at.x + up.x + back.x, at.y + up.y + back.y),
                           CPoint(at.x + back.x, at.y + back.y), at};
    CPen pen;
    // Width 0 gives a line one pixel wide at any scale, in the colour the text would have had.
    pen.CreatePen(PS_SOLID, 0, dc.GetTextColor());
    CPen* previous = dc.SelectObject(&pen);
    dc.Polyline(cell, 5);
    // The pen must leave the device context before it goes out of scope.
    if (previous) dc.SelectObject(previous);
}

int CTextData::DrawBox(CDC& dc, CScreenEnvironment& screen)
{
    std::string bytes;
    if (CharacterCount(*this, bytes) < 1) return 0;
    const CScreenEnvironment saved(screen);
    {
        // The inner scope makes the sink send its last batch before the screen state is restored.
        // The walk may be a temporary because the sink keeps the cells' points and no pointers
        // into the walk.
        CellSink sink(dc, *this, SizesOf(*this, screen), screen.m_nSegmentBatch != 0);
        TextWalk(*this, screen, bytes).Walk(sink);
    }
    screen = saved;
    return 1;
}
