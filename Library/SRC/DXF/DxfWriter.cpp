/*
 * Builds an ASCII DXF drawing in memory by appending pairs of lines, a group code and then its
 * value, to m_data. A drawing has to be written in file order: BeginDrawing puts out the header,
 * the tables and an empty BLOCKS section and leaves ENTITIES open, the entity methods append to
 * it, and EndDrawing closes it. Entities come in two forms: those taking a body number use it as
 * layer name, while those taking a DxfStyle write its layer, colour and line type and also pass
 * their points to Extend. Separately, DxfNearestColour maps an RGB colour to a number of the
 * standard palette.
 */
#include "DxfWriter.h"

#include "Cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <string>
#include <string_view>

namespace {

// The format must take exactly one int and then one double, in that order, as both go through
// snprintf unchecked by type.
std::string Format(const char* format, int code, double value)
{
    char line[96];
    std::snprintf(line, sizeof line, format, code, value);
    return line;
}

// One header variable: an integer, a real, a text or a point of two or three reals.
struct HeaderVariable {
    // Includes the leading $, because WriteHeader compares the whole name and writes it as it
    // stands.
    const char* name;
    char kind;  // 'i' int, 'r' real, 's' text, '2' point (10, 20), '3' point (10, 20, 30)
    // Used by the kinds 'i', 'r' and 's'; WriteHeader writes points under the fixed codes 10, 20
    // and 30 and does not look at it.
    int code;
    // Holds the value of an 'i' entry too, which WriteHeader casts to int; b and c matter for
    // points only.
    double a;
    double b;
    double c;
    // Must be set for kind 's', if only to "", since it becomes a string_view; the other kinds
    // leave it null.
    const char* text;
};

// Entries are written in this order, after $ACADVER and $DWGCODEPAGE. The values of $EXTMIN and
// $EXTMAX here are only a fallback, used when the extents given to WriteHeader are empty.
constexpr HeaderVariable kHeader[] = {
    {"$INSBASE", '2', 10, 0, 0, 0, nullptr},      {"$EXTMIN", '2', 10, -500, -500, 0, nullptr},
    {"$EXTMAX", '2', 10, 500, 500, 0, nullptr},   {"$LIMMIN", '2', 10, -500, -500, 0, nullptr},
    {"$LIMMAX", '2', 10, 500, 500, 0, nullptr},   {"$VIEWCTR", '2', 10, 0, 0, 0, nullptr},
    {"$VIEWSIZE", 'r', 40, 1000, 0, 0, nullptr},  {"$SNAPMODE", 'i', 70, 0, 0, 0, nullptr},
    {"$SNAPUNIT", '2', 10, 1, 1, 0, nullptr},     {"$SNAPBASE", '2', 10, 0, 0, 0, nullptr},
    {"$SNAPANG", 'r', 50, 0, 0, 0, nullptr},      {"$SNAPISOPAIR", 'i', 70, 0, 0, 0, nullptr},
    {"$SNAPSTYLE", 'i', 70, 0, 0, 0, nullptr},    {"$GRIDMODE", 'i', 70, 0, 0, 0, nullptr},
    {"$GRIDUNIT", '2', 10, 0, 0, 0, nullptr},     {"$ORTHOMODE", 'i', 70, 0, 0, 0, nullptr},
    {"$REGENMODE", 'i', 70, 1, 0, 0, nullptr},    {"$FILLMODE", 'i', 70, 1, 0, 0, nullptr},
    {"$QTEXTMODE", 'i', 70, 0, 0, 0, nullptr},    {"$DRAGMODE", 'i', 70, 2, 0, 0, nullptr},
    {"$LTSCALE", 'r', 40, 0.25, 0, 0, nullptr},   {"$OSMODE", 'i', 70, 0, 0, 0, nullptr},
    {"$ATTMODE", 'i', 70, 1, 0, 0, nullptr},      {"$TEXTSIZE", 'r', 40, 0.2, 0, 0, nullptr},
    {"$TRACEWID", 'r', 40, 0.05, 0, 0, nullptr},  {"$TEXTSTYLE", 's', 7, 0, 0, 0, "STANDARD"},
    {"$CLAYER", 's', 8, 0, 0, 0, "0"},            {"$CELTYPE", 's', 6, 0, 0, 0, "BYLAYER"},
    {"$CECOLOR", 'i', 62, 256, 0, 0, nullptr},    {"$DIMSCALE", 'r', 40, 1, 0, 0, nullptr},
    {"$DIMASZ", 'r', 40, 1, 0, 0, nullptr},       {"$DIMEXO", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMDLI", 'r', 40, 0.5, 0, 0, nullptr},     {"$DIMRND", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMDLE", 'r', 40, 0, 0, 0, nullptr},       {"$DIMEXE", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMTP", 'r', 40, 0, 0, 0, nullptr},        {"$DIMTM", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMTXT", 'r', 40, 0.18, 0, 0, nullptr},    {"$DIMCEN", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMTSZ", 'r', 40, 0, 0, 0, nullptr},       {"$DIMTOL", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMLIM", 'i', 70, 0, 0, 0, nullptr},       {"$DIMTIH", 'i', 70, 1, 0, 0, nullptr},
    {"$DIMTOH", 'i', 70, 1, 0, 0, nullptr},       {"$DIMSE1", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMSE2", 'i', 70, 0, 0, 0, nullptr},       {"$DIMTAD", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMZIN", 'i', 70, 0, 0, 0, nullptr},       {"$DIMBLK", 's', 1, 0, 0, 0, ""},
    {"$DIMASO", 'i', 70, 0, 0, 0, nullptr},       {"$DIMSHO", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMPOST", 's', 1, 0, 0, 0, ""},            {"$DIMAPOST", 's', 1, 0, 0, 0, ""},
    {"$DIMALT", 'i', 70, 0, 0, 0, nullptr},       {"$DIMALTD", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMALTF", 'r', 40, 25.4, 0, 0, nullptr},   {"$DIMLFAC", 'r', 40, 1, 0, 0, nullptr},
    {"$DIMTOFL", 'i', 70, 0, 0, 0, nullptr},      {"$DIMTVP", 'r', 40, 0, 0, 0, nullptr},
    {"$DIMTIX", 'i', 70, 0, 0, 0, nullptr},       {"$DIMSOXD", 'i', 70, 0, 0, 0, nullptr},
    {"$DIMSAH", 'i', 70, 0, 0, 0, nullptr},       {"$DIMBLKL", 's', 1, 0, 0, 0, ""},
    {"$DIMBLKR", 's', 1, 0, 0, 0, ""},            {"$LUNITS", 'i', 70, 2, 0, 0, nullptr},
    {"$LUPREC", 'i', 70, 2, 0, 0, nullptr},       {"$AXISMODE", 'i', 70, 0, 0, 0, nullptr},
    {"$AXISUNIT", '2', 10, 1, 1, 0, nullptr},     {"$SKETCHINC", 'r', 40, 0, 0, 0, nullptr},
    {"$FILLETRAD", 'r', 40, 0, 0, 0, nullptr},    {"$AUNITS", 'i', 70, 1, 0, 0, nullptr},
    {"$AUPREC", 'i', 70, 2, 0, 0, nullptr},       {"$MENU", 's', 1, 0, 0, 0, "ACAD"},
    {"$ELEVATION", 'r', 40, 0, 0, 0, nullptr},    {"$THICKNESS", 'r', 40, 0, 0, 0, nullptr},
    {"$VIEWDIR", '3', 10, 0, 0, 1, nullptr},      {"$LIMCHECK", 'i', 70, 1, 0, 0, nullptr},
    {"$BLIPMODE", 'i', 70, 1, 0, 0, nullptr},     {"$CHAMFERA", 'r', 40, 0, 0, 0, nullptr},
    {"$CHAMFERB", 'r', 40, 0, 0, 0, nullptr},     {"$FASTZOOM", 'i', 70, 1, 0, 0, nullptr},
    {"$SKPOLY", 'i', 70, 0, 0, 0, nullptr},       {"$TDCREATE", 'r', 40, 0, 0, 0, nullptr},
    {"$TDUPDATE", 'r', 40, 0, 0, 0, nullptr},     {"$TDINDWG", 'r', 40, 0, 0, 0, nullptr},
    {"$TDUSRTIMER", 'r', 40, 0, 0, 0, nullptr},   {"$USRTIMER", 'i', 70, 1, 0, 0, nullptr},
    {"$ANGBASE", 'r', 50, 0, 0, 0, nullptr},      {"$ANGDIR", 'i', 70, 0, 0, 0, nullptr},
    {"$PDMODE", 'i', 70, 0, 0, 0, nullptr},       {"$PDSIZE", 'r', 40, 0, 0, 0, nullptr},
    {"$PLINEWID", 'r', 40, 0, 0, 0, nullptr},     {"$COORDS", 'i', 70, 2, 0, 0, nullptr},
    {"$USERI1", 'i', 70, 0, 0, 0, nullptr},       {"$USERI2", 'i', 70, 0, 0, 0, nullptr},
    {"$USERI3", 'i', 70, 0, 0, 0, nullptr},       {"$USERI4", 'i', 70, 0, 0, 0, nullptr},
    {"$USERI5", 'i', 70, 0, 0, 0, nullptr},       {"$USERR1", 'r', 40, 0, 0, 0, nullptr},
    {"$USERR2", 'r', 40, 0, 0, 0, nullptr},       {"$USERR3", 'r', 40, 0, 0, 0, nullptr},
    {"$USERR4", 'r', 40, 0, 0, 0, nullptr},       {"$USERR5", 'r', 40, 0, 0, 0, nullptr},
};

// A line type of the LTYPE table; its description in UTF-8, its lengths as written.
struct LineType {
    const char* name;
    const char* description;
    // The sum of the elements without their signs, which has to be kept in step by hand: HIDDEN
    // has 8.4 and -4.2, so 12.6.
    const char* length;
    // A positive element is a dash and a negative one a gap; an empty list is a continuous line.
    std::vector<const char*> elements;
};

// Written to each LTYPE table ahead of the caller's own line types. CONTINUOUS must stay, because
// the entities that take a body number name it as their line type.
const LineType kLineTypes[] = {
    {"CONTINUOUS", "Solid line", "0.0", {}},
    {"HIDDEN", "------------------------", "12.6", {"8.4", "-4.2"}},
    {"DOT", "････････････････････････", "8.0", {"6.0", "-2.0"}},
    {"DASHDOT", "--･--･--･--･--･--･--･--", "50.5", {"30.0", "-9.0", "2.5", "-9.0"}},
    {"DIVIDE", "--･･--･･--･･--･･--･･--", "58.0", {"30.0", "-9.0", "2.5", "-5.0", "2.5", "-9.0"}},
};

}  // namespace

// Codes 70 and 62 get their value right-aligned to six places, the others get it bare: Int(70, 5)
// writes " 70" and then "     5".
void CDxfWriter::Int(int code, int value)
{
    char line[48];
    std::snprintf(line, sizeof line, (code == 70 || code == 62) ? "%3d\n%6d\n" : "%3d\n%d\n", code, value);
    m_data.append(line);
}

void CDxfWriter::Real(int code, double value)
{
    m_data.append(Format("%3d\n%f\n", code, value));
}

// The value is converted to CP932 to agree with the ANSI_932 code page that WriteHeader declares;
// changing one means changing the other. The text must not contain a line break, since a reader
// would take what follows it as the next group code.
void CDxfWriter::Text(int code, std::string_view utf8)
{
    char line[16];
    std::snprintf(line, sizeof line, "%3d\n", code);
    m_data.append(line);
    m_data.append(Cp932FromUtf8(utf8));
    m_data.push_back('\n');
}

// The base selects which point of the entity this is: base 0 writes codes 10, 20 and 30, base 2
// writes 12, 22 and 32. In two-dimensional mode the third pair is left out altogether, not written
// as zero.
void CDxfWriter::Point(int base, const DxfPoint& p)
{
    m_data.append(Format(" %2d\n%f\n", 10 + base, p.x));
    m_data.append(Format(" %2d\n%f\n", 20 + base, p.y));
    if (!m_bTwoD) m_data.append(Format(" %2d\n%f\n", 30 + base, p.z));
}

void CDxfWriter::BeginSection(const char* name)
{
    Raw("  0\nSECTION\n  2\n");
    Raw(name);
    Raw("\n");
}

void CDxfWriter::EndSection()
{
    Raw("  0\nENDSEC\n");
}

void CDxfWriter::EndOfFile()
{
    Raw("  0\nEOF\n");
}

// Grows the box in x and y only; z is set to 0 whatever the point holds.
void DxfExtents::Add(const DxfPoint& p)
{
    min = {std::min(min.x, p.x), std::min(min.y, p.y), 0};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), 0};
}

void CDxfWriter::WriteHeader(const DxfExtents& extents)
{
    BeginSection("HEADER");
    Raw("  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n");
    // Each entry is copied, so that putting the real extents into v leaves the constant table as
    // it was.
    for (HeaderVariable v : kHeader) {
        if (!extents.IsEmpty() && std::string_view(v.name) == "$EXTMIN") v.a = extents.min.x, v.b = extents.min.y;
        if (!extents.IsEmpty() && std::string_view(v.name) == "$EXTMAX") v.a = extents.max.x, v.b = extents.max.y;
        Raw("  9\n");
        Raw(v.name);
        Raw("\n");
        switch (v.kind) {
        case 'i': Int(v.code, static_cast<int>(v.a)); break;
        case 'r': Real(v.code, v.a); break;
        case 's': Text(v.code, v.text); break;
        // Both point kinds end up here; only '3' gets a z value.
        default:
            Real(10, v.a);
            Real(20, v.b);
            if (v.kind == '3') Real(30, v.c);
        }
    }
    EndSection();
}

// Makes one layer for each body, named "1" up to bodyCount, all in colour 7. A count of zero or
// less gives an empty LAYER table.
void CDxfWriter::WriteTables(int bodyCount)
{
    std::vector<DxfLayer> layers;
    for (int i = 1; i <= bodyCount; ++i) layers.push_back({std::to_string(i), 7, "CONTINUOUS"});
    WriteTables(layers, {});
}

void CDxfWriter::WriteTables(const std::vector<DxfLayer>& layers, const std::vector<DxfLineType>& lineTypes)
{
    BeginSection("TABLES");
    Raw("  0\nTABLE\n  2\nLTYPE\n");
    // The announced count has to cover both loops below, the fixed line types and the caller's.
    Int(70, static_cast<int>(std::size(kLineTypes) + lineTypes.size()));
    // The lengths arrive as text, so the fixed types keep their spelling ("12.6") while the
    // caller's come out with six decimals. The number of elements under code 73 must precede the
    // elements themselves, each under code 49.
    const auto entry = [this](std::string_view name, std::string_view description, std::string_view length,
                              const std::vector<std::string>& elements) {
        Raw("  0\nLTYPE\n");
        Text(2, name);
        Raw(" 70\n    64\n");
        Text(3, description);
        Raw(" 72\n    65\n");
        char count[32];
        std::snprintf(count, sizeof count, " 73\n%6d\n", static_cast<int>(elements.size()));
        Raw(count);
        m_data.append(" 40\n").append(length).append("\n");
        for (const std::string& element : elements) m_data.append(" 49\n").append(element).append("\n");
    };
    for (const LineType& type : kLineTypes) {
        std::vector<std::string> elements(type.elements.begin(), type.elements.end());
        entry(type.name, type.description, type.length, elements);
    }
    for (const DxfLineType& type : lineTypes) {
        double length = 0;
        std::vector<std::string> elements;
        for (double element : type.elements) {
            // Gaps are negative, so the pattern length adds absolute values: elements 5 and -2.5
            // give 7.500000, not 2.5.
            length += std::fabs(element);
            char text[48];
            std::snprintf(text, sizeof text, "%f", element);
            elements.push_back(text);
        }
        char total[48];
        std::snprintf(total, sizeof total, "%f", length);
        entry(type.name, type.description, total, elements);
    }
    Raw("  0\nENDTAB\n");

    Raw("  0\nTABLE\n  2\nLAYER\n");
    Int(70, static_cast<int>(layers.size()));
    for (const DxfLayer& layer : layers) {
        Raw("  0\nLAYER\n");
        Text(2, layer.name);
        Raw(" 70\n    64\n");
        // DXF marks a layer as switched off by a negative colour number: colour 3 on an off layer
        // is written as -3.
        Int(62, layer.off ? -layer.colour : layer.colour);
        Text(6, layer.lineType);
    }
    Raw("  0\nENDTAB\n");

    Raw("  0\nTABLE\n  2\nSTYLE\n 70\n     2\n  0\nSTYLE\n  2\nSTANDARD\n 70\n    64\n 40\n0.0\n 41\n1.0\n"
        " 50\n0.0\n 71\n     0\n 42\n0.2\n  3\nTXT\n  4\nBIGFONT\n  0\nENDTAB\n");
    Raw("  0\nTABLE\n  2\nVIEW\n 70\n     0\n  0\nENDTAB\n");
    EndSection();
}

// The header goes out first, so the extents have to be known before any entity is written; what
// Extend gathers afterwards cannot change it.
void CDxfWriter::BeginDrawing(const std::vector<DxfLayer>& layers, const std::vector<DxfLineType>& lineTypes,
                              const DxfExtents& extents)
{
    WriteHeader(extents);
    WriteTables(layers, lineTypes);
    BeginSection("BLOCKS");
    EndSection();
    BeginSection("ENTITIES");
}

void CDxfWriter::BeginDrawing(int bodyCount)
{
    WriteHeader();
    WriteTables(bodyCount);
    BeginSection("BLOCKS");
    EndSection();
    BeginSection("ENTITIES");
}

void CDxfWriter::EndDrawing()
{
    EndSection();
    EndOfFile();
}

// Only the low seven bits of the body number name the layer, so the result stays within 0 to 127:
// body 5 goes to layer 5, body 130 to layer 2.
void CDxfWriter::Common(int body)
{
    char line[64];
    std::snprintf(line, sizeof line, "  8\n%d\n 62\n%d\n  6\nCONTINUOUS\n", body & 0x7f, 0);
    Raw(line);
}

// Compares axis by axis, not by distance, and strictly: with m_dEps at 0 even identical points
// would not count as the same.
bool CDxfWriter::Same(const DxfPoint& a, const DxfPoint& b, bool withZ) const
{
    return std::fabs(a.x - b.x) < m_dEps && std::fabs(a.y - b.y) < m_dEps && (!withZ || std::fabs(a.z - b.z) < m_dEps);
}

// Returns false and writes nothing when two of the first three corners coincide. The fourth is not
// compared, so a triangle can be passed by repeating its third corner. Heights count in this test
// even in two-dimensional mode.
bool CDxfWriter::Face(int body, const DxfPoint (&c)[4])
{
    if (Same(c[0], c[1], true) || Same(c[1], c[2], true) || Same(c[2], c[0], true)) return false;
    Raw("  0\n3DFACE\n");
    Common(body);
    for (int i = 0; i < 4; ++i) Point(i, c[i]);
    return true;
}

bool CDxfWriter::Line(int body, const DxfPoint& start, const DxfPoint& end)
{
    // In two-dimensional mode z is ignored here because it is not written either: a line from (1,
    // 1, 0) to (1, 1, 5) would come out as a single point, so it is refused.
    if (Same(start, end, !m_bTwoD)) return false;
    Raw("  0\nLINE\n");
    Common(body);
    Point(0, start);
    Point(1, end);
    return true;
}

void CDxfWriter::Arc(int body, const DxfPoint& centre, double radius, double startDegrees, double endDegrees)
{
    Raw("  0\nARC\n");
    Common(body);
    Point(0, centre);
    Real(40, radius);
    Real(50, startDegrees);
    Real(51, endDegrees);
}

// Opens a polyline whose vertices follow as separate entities, which is what code 66 announces;
// the caller must finish it with SEQEND. The point at the origin is a placeholder. The flags are
// appended as they are, so they must be complete pairs ending in a line break.
void CDxfWriter::PolylineStart(int body, const char* flags)
{
    Raw("  0\nPOLYLINE\n");
    Common(body);
    Raw(" 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n");
    Raw(flags);
}

void CDxfWriter::Vertex(int body, const DxfPoint& p, const char* flags)
{
    Raw("  0\nVERTEX\n");
    Common(body);
    Point(0, p);
    Raw(flags);
}

// Mode 1 writes the points as a plain 3D polyline. Any other mode writes a spline-fit one, where
// the points appear twice: flagged 48 as control frame and flagged 40 as curve points. No points,
// no output.
void CDxfWriter::Polyline(int body, const std::vector<DxfPoint>& points, int curveMode)
{
    if (points.empty()) return;
    if (curveMode == 1) {
        PolylineStart(body, " 70\n     8\n");
        for (const DxfPoint& p : points) Vertex(body, p, " 70\n   32\n");
    } else {
        PolylineStart(body, " 70\n     12\n 75\n     5\n");
        // The first control point precedes the curve points and the rest follow them, so three
        // points give 1 + 3 + 2 = 6 vertices.
        Vertex(body, points.front(), " 70\n   48\n");
        for (const DxfPoint& p : points) Vertex(body, p, " 70\n   40\n");
        for (size_t i = 1; i < points.size(); ++i) Vertex(body, points[i], " 70\n   48\n");
    }
    Raw("  0\nSEQEND\n");
}

// The mesh is square, m being written for both directions, so points must hold m times m entries;
// 4 needs 16. The number is not checked here.
void CDxfWriter::Mesh(int body, int m, const std::vector<DxfPoint>& points)
{
    PolylineStart(body, " 70\n     16\n");
    char line[64];
    std::snprintf(line, sizeof line, "  71\n      %d\n  72\n      %d\n", m, m);
    Raw(line);
    for (const DxfPoint& p : points) Vertex(body, p, " 70\n   64\n");
    Raw("  0\nSEQEND\n");
}

// Layer and line type are written by name, so they should match entries given to WriteTables.
void CDxfWriter::Common(const DxfStyle& style)
{
    Text(8, style.layer);
    Int(62, style.colour);
    Text(6, style.lineType);
}

bool CDxfWriter::Line(const DxfStyle& style, const DxfPoint& start, const DxfPoint& end)
{
    // Tested before Extend, so that a refused line does not widen the extents.
    if (Same(start, end, !m_bTwoD)) return false;
    Extend(start);
    Extend(end);
    Raw("  0\nLINE\n");
    Common(style);
    Point(0, start);
    Point(1, end);
    return true;
}

void CDxfWriter::Arc(const DxfStyle& style, const DxfPoint& centre, double radius, double startDegrees,
                     double endDegrees)
{
    // The ends, and the quarter points the arc passes on its way from the start to the end.
    const auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return DxfPoint{centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians), 0};
    };
    Extend(at(startDegrees));
    Extend(at(endDegrees));
    // Angle travelled counter-clockwise from the start, brought into 0 up to but not including
    // 360. The second fmod is needed because the first keeps the sign of a negative difference.
    const auto turnFromStart = [startDegrees](double degrees) {
        return std::fmod(std::fmod(degrees - startDegrees, 360.0) + 360.0, 360.0);
    };
    // For an arc from 350 to 100 degrees the sweep is 110. The quarter at 0 lies 10 on and the one
    // at 90 lies 100 on, so both extend the box; 180 and 270 lie 190 and 280 on and do not.
    const double sweep = turnFromStart(endDegrees);
    for (double quarter : {0.0, 90.0, 180.0, 270.0})
        if (turnFromStart(quarter) <= sweep) Extend(at(quarter));
    Raw("  0\nARC\n");
    Common(style);
    Point(0, centre);
    Real(40, radius);
    Real(50, startDegrees);
    Real(51, endDegrees);
}

void CDxfWriter::Circle(const DxfStyle& style, const DxfPoint& centre, double radius)
{
    // Two opposite corners of the enclosing square are enough to cover the whole circle.
    Extend({centre.x - radius, centre.y - radius, 0});
    Extend({centre.x + radius, centre.y + radius, 0});
    Raw("  0\nCIRCLE\n");
    Common(style);
    Point(0, centre);
    Real(40, radius);
}

void CDxfWriter::TextEntity(const DxfStyle& style, const DxfPoint& at, double height, double widthFactor,
                            double degrees, std::string_view utf8)
{
    // Only the insertion point is counted, not the space the lettering takes up.
    Extend(at);
    Raw("  0\nTEXT\n");
    Common(style);
    Point(0, at);
    Real(40, height);
    Text(1, utf8);
    // Angle and width factor are written only when they differ from 0 and 1, the values DXF
    // assumes for a missing pair.
    if (degrees != 0.0) Real(50, degrees);
    if (widthFactor != 1.0) Real(41, widthFactor);
}

void CDxfWriter::Solid(const DxfStyle& style, const std::vector<DxfPoint>& corners)
{
    // Any other number of corners is dropped without a sign to the caller.
    if (corners.size() < 3 || corners.size() > 4) return;
    // The third and fourth corners of a SOLID are swapped against the order round it; a triangle repeats
    // its last corner.
    const DxfPoint& last = corners.back();
    // Corners A, B, C, D go out as A, B, D, C; a triangle A, B, C goes out as A, B, C, C.
    const DxfPoint order[4] = {corners[0], corners[1], corners.size() == 4 ? last : corners[2], corners[2]};
    for (const DxfPoint& corner : corners) Extend(corner);
    Raw("  0\nSOLID\n");
    Common(style);
    for (int i = 0; i < 4; ++i) Point(i, order[i]);
}

// Fewer than two points write nothing. Closing is done by the flag under code 70, so the first
// point need not be repeated at the end.
void CDxfWriter::Polyline2D(const DxfStyle& style, const std::vector<DxfPoint>& points, bool closed)
{
    if (points.size() < 2) return;
    for (const DxfPoint& p : points) Extend(p);
    Raw("  0\nPOLYLINE\n");
    Common(style);
    Raw(" 66\n     1\n");
    Point(0, DxfPoint{});
    Int(70, closed ? 1 : 0);
    for (const DxfPoint& p : points) {
        Raw("  0\nVERTEX\n");
        Common(style);
        Point(0, p);
    }
    Raw("  0\nSEQEND\n");
    Text(8, style.layer);
}

namespace {

// The standard palette: 1 to 9 fixed, 10 to 249 24 hues of five shades in full and half saturation, 250 to
// 255 greys.
void PaletteColour(int index, double rgb[3])
{
    // Indexed directly by colour number; entry 0 only fills the place, as DxfNearestColour starts
    // at 1.
    static const int kFixed[10][3] = {{0, 0, 0},       {255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
                                      {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {65, 65, 65}, {128, 128, 128}};
    static const int kGreys[6] = {51, 91, 132, 173, 214, 255};
    if (index < 10) {
        for (int i = 0; i < 3; ++i) rgb[i] = kFixed[index][i];
        return;
    }
    // The six greys end at 255, so a larger index would read beyond the table.
    if (index >= 250) {
        for (int i = 0; i < 3; ++i) rgb[i] = kGreys[index - 250];
        return;
    }
    static const double kValues[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    // The tens give the hue in steps of 15 degrees: 10 to 19 is 0, 240 to 249 is 345. The last
    // digit gives the shade in pairs, its odd member at half saturation.
    const double hue = (index / 10 - 1) * 15.0;
    const double value = kValues[(index % 10) / 2] * 255.0;
    const double saturation = (index % 2) ? 0.5 : 1.0;
    // Converts hue, saturation and value to RGB by the sixth of the colour circle the hue lies in.
    // Index 35 has hue 30, value 127.5 and saturation 0.5, so c is 63.75, x is 31.875 and m is
    // 63.75, giving 127.5, 95.625, 63.75.
    const double h = hue / 60.0;
    const double c = value * saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const double m = value - c;
    rgb[0] = r + m, rgb[1] = g + m, rgb[2] = b + m;
}

}  // namespace

// Returns a number from 1 to 255 by trying the whole palette. Black and white both become 7, which
// CAD programs show as black or white to contrast with the background.
int DxfNearestColour(int red, int green, int blue)
{
    if ((red == 0 && green == 0 && blue == 0) || (red == 255 && green == 255 && blue == 255)) return 7;
    int best = 7;
    double bestDistance = 1e300;
    for (int index = 1; index <= 255; ++index) {
        double rgb[3];
        PaletteColour(index, rgb);
        // The squared distance ranks the colours just as the distance would, so no root is taken.
        const double d = (rgb[0] - red) * (rgb[0] - red) + (rgb[1] - green) * (rgb[1] - green) +
                         (rgb[2] - blue) * (rgb[2] - blue);
        // On a tie the lower number stays: pure red matches both 1 and 10 exactly and yields 1.
        if (d < bestDistance) bestDistance = d, best = index;
    }
    return best;
}
