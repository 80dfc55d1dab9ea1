/*
 * Parses the text form of DXF into group pairs of code and value, gathers these into entities and
 * blocks, then converts each entity to layered polygons and polylines (ReadDxf) or to flat drawing
 * entities (ReadDxfDrawing). One Reader serves both results; its m_drawing pointer picks the form.
 * Read walks all sections first and converts afterwards, so block references resolve wherever
 * BLOCKS stands. Convert recurses through INSERT with a composed map, while shared counters of
 * points and entities bound the expansion. A false from a converter ends the read, and the
 * counters then tell damage from excess size.
 */
#include "DxfReader.h"

#include "Cp932.h"
#include "Font.h"
#include "KitCore.h"
#include "KitErrors.h"
#include "KitGeometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>

namespace {

// The value is a view into the bytes handed to Read, not a copy, so those bytes must outlive each
// Group and each Entity or Block built from groups.
struct Group {
    int code;
    std::string_view value;
};

// Holds the groups that follow the code 0 line; that line itself gives only the type. A vector of
// the still incomplete Entity as a member is allowed since C++17.
struct Entity {
    std::string_view type;
    std::vector<Group> groups;
    std::vector<Entity> vertices;   // of a POLYLINE
};

// Inserting the block puts base on the insertion point; the entities keep the block's own
// coordinates until Convert maps them.
struct Block {
    DxfPoint base;
    std::vector<Entity> entities;
};

// An affine map: rows of a 3 x 4 matrix.
using Map = std::array<std::array<double, 4>, 3>;

constexpr Map kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

// The fourth column is the translation, so this maps positions. A direction put through it would
// be shifted as well.
DxfPoint Apply(const Map& m, const DxfPoint& p)
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// The result applies b first and then a: Apply(Compose(a, b), p) equals Apply(a, Apply(b, p)).
// Swapping the arguments changes the placement as soon as turns or scales are involved.
Map Compose(const Map& a, const Map& b)
{
    Map r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            // The fourth row of both maps is taken as 0 0 0 1. It therefore adds a's own
            // translation to the last column and nothing to the other three.
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + (j == 3 ? a[i][3] : 0.0);
        }
    return r;
}

// Also drops a carriage return at the end, so files with CRLF line ends give the same codes and
// values: " 10\r" becomes "10".
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Splits the file into pairs of lines, a code and then its value: " 10\r\n1.5\r\n" gives {10,
// "1.5"}. On a malformed code it returns false but leaves the pairs read so far in groups, and
// Read searches those for a version header.
bool Groups(std::string_view bytes, std::vector<Group>& groups)
{
    // A byte order mark is not part of the first code.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    while (!bytes.empty()) {
        const size_t codeEnd = bytes.find('\n');
        // A last line without a line end can't be a code with a value after it, so only blanks are
        // accepted there.
        if (codeEnd == std::string_view::npos) return Trim(bytes).empty();
        const std::string_view codeText = Trim(bytes.substr(0, codeEnd));
        bytes.remove_prefix(codeEnd + 1);
        // One blank line at the very end is no broken pair.
        if (codeText.empty() && bytes.empty()) return true;
        int code = 0;
        const auto parsed = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        // The whole line must be the number: "10x" parses as 10 but stops before the end of the
        // text, and so counts as damage.
        if (codeText.empty() || parsed.ec != std::errc() || parsed.ptr != codeText.data() + codeText.size())
            return false;
        const size_t valueEnd = bytes.find('\n');
        const std::string_view value = Trim(bytes.substr(0, valueEnd));
        // The last value of the file may lack its line end; the rest of the bytes is then the
        // value, and the loop ends.
        bytes.remove_prefix(valueEnd == std::string_view::npos ? bytes.size() : valueEnd + 1);
        groups.push_back({code, value});
    }
    return true;
}

// Lenient on purpose of use: trailing text is ignored, and an unparsable, overflowing or
// non-finite number gives the fallback. The drawing form has all values checked by ValidValue
// beforehand, the geometry form relies on the fallback alone.
double Real(std::string_view text, double fallback = 0.0)
{
    double value = 0.0;
    // std::from_chars takes a minus sign but no plus sign, so "+2.5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() && std::isfinite(value) ? value : fallback;
}

long long Integer(std::string_view text, long long fallback = 0)
{
    long long value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() ? value : fallback;
}

// Values of an entity looked up by group code.
class Fields {
public:
    // Keeps a reference to the entity, so a Fields must not outlive it.
    explicit Fields(const Entity& entity) : m_entity(entity) {}
    std::optional<std::string_view> Text(int code) const
    {
        // The first group of the code wins. Codes that repeat, such as the 10 and 20 of each
        // LWPOLYLINE vertex, have to be read with Reals.
        for (const Group& g : m_entity.groups)
            if (g.code == code) return g.value;
        return std::nullopt;
    }
    double Real(int code, double fallback = 0.0) const
    {
        const auto text = Text(code);
        // The leading :: reaches the free function; without it the name would find this member.
        return text ? ::Real(*text, fallback) : fallback;
    }
    long long Int(int code, long long fallback = 0) const
    {
        const auto text = Text(code);
        return text ? Integer(*text, fallback) : fallback;
    }
    // Coordinates of one point lie ten codes apart: base 11 reads 11, 21 and 31. Absent ones count
    // as 0, so a missing point looks like the origin.
    DxfPoint Point(int base) const { return {Real(base), Real(base + 10), Real(base + 20)}; }
    // A vector of the entity that gives a direction: none when it is missing or has no length.
    std::optional<DxfPoint> Direction(int base) const
    {
        const DxfPoint v = Point(base);
        // The group is tested for as well as the length, and the negated comparison would also
        // refuse a length that is not a number.
        if (!Text(base) || !(std::hypot(v.x, v.y, v.z) > 1e-12)) return std::nullopt;
        return v;
    }
    // An entity without a layer group is on layer "0", which LayerOf then treats like an explicit
    // "0".
    std::string_view Layer() const { return Text(8).value_or("0"); }
    // Every value of the code in order.
    std::vector<double> Reals(int code) const
    {
        std::vector<double> values;
        for (const Group& g : m_entity.groups)
            if (g.code == code) values.push_back(::Real(g.value));
        return values;
    }

private:
    const Entity& m_entity;
};

// The object coordinate system of an extrusion direction (the arbitrary axis rule).
Map ObjectSystem(const DxfPoint& extrusion)
{
    // Returns the map from object to outer coordinates, with the object axes as its columns. For
    // the extrusion (0, 0, -1) the axes come out as (-1, 0, 0), (0, 1, 0) and (0, 0, -1), so the
    // point (5, 2, 0) lands on (-5, 2, 0): the usual mirrored entity.
    double n[3] = {extrusion.x, extrusion.y, extrusion.z};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // An extrusion without length gives no direction to divide by, so the entity is taken as lying
    // in the plain xy plane.
    if (!(length > 1e-12)) return kIdentity;
    for (double& v : n) v /= length;
    if (std::abs(n[0] - 0) < 1e-12 && std::abs(n[1]) < 1e-12 && n[2] > 0) return kIdentity;
    double ax[3];
    // Close to the z axis the product with Wz would shrink towards zero length and make the
    // division below unstable, so Wy is used there.
    if (std::abs(n[0]) < 1.0 / 64 && std::abs(n[1]) < 1.0 / 64) ax[0] = n[2], ax[1] = 0, ax[2] = -n[0];   // Wy x N
    else ax[0] = -n[1], ax[1] = n[0], ax[2] = 0;                                                          // Wz x N
    const double axLength = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
    for (double& v : ax) v /= axLength;
    // The y axis is n x ax. Both are unit vectors at right angles, so it needs no scaling of its
    // own.
    const double ay[3] = {n[1] * ax[2] - n[2] * ax[1], n[2] * ax[0] - n[0] * ax[2], n[0] * ax[1] - n[1] * ax[0]};
    return {{{ax[0], ay[0], n[0], 0}, {ax[1], ay[1], n[1], 0}, {ax[2], ay[2], n[2], 0}}};
}

Map ExtrusionOf(const Fields& f)
{
    // The default of 1 for code 230 makes an entity without extrusion groups point along +z, for
    // which ObjectSystem returns the identity.
    return ObjectSystem({f.Real(210, 0.0), f.Real(220, 0.0), f.Real(230, 1.0)});
}

// Segments of an arc of the sweep: one a five degrees, at least two.
int ArcSegments(double sweep)
{
    // Rounds up, so a step is never wider than five degrees below the cap: 12 degrees give
    // ceil(2.4) = 3 segments. The sign of the sweep is ignored, since callers step in its
    // direction themselves.
    return std::clamp(int(std::ceil(std::abs(sweep) / (std::numbers::pi / 36))), 2, 720);
}

// Points of the arc from a to b (in a plane z = const) whose bulge is tan(sweep / 4), a left out.
void AppendBulge(std::vector<DxfPoint>& points, const DxfPoint& a, const DxfPoint& b, double bulge)
{
    // Trace with a = (0, 0), b = (2, 0) and bulge 1: the sweep is a half turn, the radius 2 / (2 *
    // 1) = 1, d is 0 and the centre (1, 0). The start angle is 180 degrees and grows to 360, so
    // the arc passes through (1, -1), to the right of the way from a to b.
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    // A zero bulge is a straight edge, and a zero chord has no direction to build the centre from.
    // Both divide by zero further down if let through.
    if (std::abs(bulge) < 1e-12 || chord < 1e-12) {
        points.push_back(b);
        return;
    }
    const double sweep = 4 * std::atan(bulge);
    const double radius = chord / (2 * std::sin(std::abs(sweep) / 2));
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double d = radius * std::cos(sweep / 2);   // from the chord's middle to the centre; negative past a half turn
    const double ux = -(b.y - a.y) / chord, uy = (b.x - a.x) / chord;
    const double side = sweep > 0 ? d : -d;   // left of the chord for a counter-clockwise sweep
    const double cx = mx + ux * side, cy = my + uy * side;
    const double start = std::atan2(a.y - cy, a.x - cx);
    const int segments = ArcSegments(sweep);
    for (int i = 1; i < segments; ++i) {
        const double angle = start + sweep * i / segments;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle), a.z});
    }
    // The end is added as given and not computed from the angle, so neighbouring edges meet
    // exactly and no rounding gap opens.
    points.push_back(b);
}

// The point at t in the knot range of a B-spline (rational with weights) of degree p, by de Boor's recursion over
// the span that holds t.
DxfPoint SplinePoint(size_t p, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                     const std::vector<double>& weights, double t)
{
    // Relies on checks made by SampleSpline, or on a curve the kit built: more control points than
    // the degree, and n + p + 1 knots. Weights of any other count than n are ignored and the curve
    // is taken as non-rational.
    const size_t n = control.size();
    const bool rational = weights.size() == n;
    const auto first = knots.begin() + std::ptrdiff_t(p) + 1, last = knots.begin() + std::ptrdiff_t(n);
    // Finds the span with knots[k] <= t. The search covers only the knots from p + 1 up to n - 1,
    // which holds k between p and n - 1, so the end parameter knots[n] falls into the last span
    // instead of past it. With p = 3 and n = 4 the search range is empty and k is 3.
    const size_t k = size_t(std::upper_bound(first, last, t) - knots.begin()) - 1;
    std::vector<std::array<double, 4>> d(p + 1);
    for (size_t j = 0; j <= p; ++j) {
        const DxfPoint& c = control[k - p + j];
        const double w = rational ? weights[k - p + j] : 1.0;
        // Points are carried multiplied by their weight, with the weight as fourth coordinate; the
        // division at the end turns the blend back into a plain point.
        d[j] = {c.x * w, c.y * w, c.z * w, w};
    }
    for (size_t r = 1; r <= p; ++r)
        for (size_t j = p; j >= r; --j) {
            const size_t i = k - p + j;
            const double span = knots[i + p - r + 1] - knots[i];
            // Repeated knots give a span of zero; alpha is then 0 rather than a division by zero.
            const double alpha = span > 0 ? (t - knots[i]) / span : 0.0;
            for (int c = 0; c < 4; ++c) d[j][size_t(c)] = (1 - alpha) * d[j - 1][size_t(c)] + alpha * d[j][size_t(c)];
        }
    const double w = d[p][3] != 0 ? d[p][3] : 1.0;
    return {d[p][0] / w, d[p][1] / w, d[p][2] / w};
}

// The angle in radians between the chords from a to b and from b to c.
double ChordTurn(const DxfPoint& a, const DxfPoint& b, const DxfPoint& c)
{
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, v[3] = {c.x - b.x, c.y - b.y, c.z - b.z};
    // The length of the cross product with the dot product gives the angle over 0 to pi without
    // the precision loss of acos near 0. If two of the points coincide both terms are 0 and the
    // turn counts as none.
    const double cross = std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
    return std::atan2(cross, u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
}

// Appends the points of a curve from parameter a (its point pa already taken) to b, halving the range, at most
// eight times, until its halves turn from each other by half an arc segment's five degrees: a chord then spans
// about as much of a bend as an arc's segment.
template <typename CurvePoint>
void AppendCurveRange(const CurvePoint& at, double a, DxfPoint pa, double b, DxfPoint pb, int depth,
                      std::vector<DxfPoint>& points)
{
    // The middle point only serves the test: when the range is flat enough just pb is appended.
    // Each level hands its end points down, so at is called once per range, and the depth limit
    // holds one range to at most 256 chords.
    const double middle = (a + b) / 2;
    const DxfPoint pm = at(middle);
    if (depth < 8 && ChordTurn(pa, pm, pb) > std::numbers::pi / 72) {
        AppendCurveRange(at, a, pa, middle, pm, depth + 1, points);
        AppendCurveRange(at, middle, pm, b, pb, depth + 1, points);
        return;
    }
    points.push_back(pb);
}

// A B-spline (rational with weights) sampled along its knot range.
std::vector<DxfPoint> SampleSpline(int degree, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                                   const std::vector<double>& weights)
{
    const size_t n = control.size();
    const size_t p = size_t(degree);
    // A definition that doesn't add up, such as a wrong number of knots, is not an error here: the
    // control points are returned and become a straight-edged polyline.
    if (degree < 1 || n <= p || knots.size() != n + p + 1) return control;
    // A B-spline is defined in full only between knots[p] and knots[n]; the outer knots just shape
    // its ends.
    const double t0 = knots[p], t1 = knots[n];
    if (!(t1 > t0)) return control;
    // Eight steps a control point: 10 control points give 80 steps and so 81 points. The cap keeps
    // a spline of many control points from costing a search and a recursion for each of a huge
    // number of samples.
    const size_t samples = std::min<size_t>(8 * n, 4000);
    std::vector<DxfPoint> points;
    for (size_t s = 0; s <= samples; ++s) {
        // The last parameter is set to t1 itself, since the rounded sum could end slightly beside
        // it.
        const double t = s == samples ? t1 : t0 + (t1 - t0) * double(s) / double(samples);
        points.push_back(SplinePoint(p, knots, control, weights, t));
    }
    return points;
}

// The cubic the kit interpolates through a spline's fit points, as free curves through points are made everywhere
// (chord-length parameters, the file's end tangents where it gives them). Each span from one fit point to the next
// is sampled in quarters, halved where they bend more than arcs are let bend, so every fit point is a vertex;
// sampling stops once the points pass the reader's bounds, which then refuse the file. Fit points the kit passes
// no curve through are joined straight.
std::vector<DxfPoint> InterpolateFitPoints(const std::vector<DxfPoint>& fit,
                                           const std::optional<DxfPoint>& startTangent,
                                           const std::optional<DxfPoint>& endTangent)
{
    const auto toKit = [](const DxfPoint& p, double out[3]) {
        out[0] = p.x;
        out[1] = p.y;
        out[2] = p.z;
    };
    const size_t m = fit.size();
    auto kitPoints = std::make_unique<double[][3]>(m);
    for (size_t i = 0; i < m; ++i) toKit(fit[i], kitPoints[i]);
    double start[3] = {}, end[3] = {};
    if (startTangent) toKit(*startTangent, start);
    if (endTangent) toKit(*endTangent, end);
    // dbErrCode is shared state of the kit. It is cleared so that the check after the call sees
    // only this call's failure, and put back at the end so that a caller's pending error is
    // neither lost nor replaced.
    const int saved = dbErrCode;
    dbErrCode = 0;
    dbCurve curve{};
    // A missing tangent is passed as a null pointer; the zeroed array would be a vector without
    // direction.
    cvGenBspl(int(m), kitPoints.get(), 3, 1, startTangent ? start : nullptr, endTangent ? end : nullptr, nullptr,
              nullptr, &curve);
    std::vector<DxfPoint> points;
    if (!dbErrPending() && curve.kind == dbCurveBSpline && curve.data) {
        const auto& spline = *static_cast<const dbCvBSpline*>(curve.data);
        // The order is the degree plus one, and the knot vector holds n + p + 1 values, as
        // SplinePoint expects.
        const size_t p = size_t(spline.order - 1), n = size_t(spline.count);
        // Knots and control points are copied out here, before cv_FreeCurve is called on the
        // curve.
        const std::vector<double> knots(spline.knots, spline.knots + n + p + 1);
        std::vector<DxfPoint> control;
        for (size_t i = 0; i < n; ++i)
            control.push_back({spline.points[i][0], spline.points[i][1], spline.points[i][2]});
        // The fit points lie at their chord lengths along the parameter.
        std::vector<double> along{0.0};
        for (size_t i = 1; i < m; ++i)
            along.push_back(along.back() + std::hypot(fit[i].x - fit[i - 1].x, fit[i].y - fit[i - 1].y,
                                                      fit[i].z - fit[i - 1].z));
        // Turns a chord length into a curve parameter. With lengths 0, 5 and 10 and knots from 0
        // to 1 the scale is 0.1, and the first quarter of the second span runs from 0.5 to 0.625.
        const double t0 = knots[p], scale = (knots[n] - t0) / along.back();
        const auto at = [&](double t) { return SplinePoint(p, knots, control, {}, t); };
        points.push_back(fit.front());
        for (size_t i = 1; i < m && points.size() <= kDxfMaxPoints; ++i) {
            constexpr int kQuarters = 4;
            for (int q = 1; q <= kQuarters; ++q) {
                const double a = t0 + scale * (along[i - 1] + (along[i] - along[i - 1]) * (q - 1) / kQuarters);
                const double b = t0 + scale * (along[i - 1] + (along[i] - along[i - 1]) * q / kQuarters);
                // points.back() is the end of the previous quarter, so the chain has no gaps. The
                // last quarter ends on the fit point itself rather than on its computed value,
                // which is what makes it an exact vertex.
                AppendCurveRange(at, a, points.back(), b, q == kQuarters ? fit[i] : at(b), 0, points);
            }
        }
    }
    cv_FreeCurve(&curve);
    dbErrCode = saved;
    return points.empty() ? fit : points;
}

// Whether the value of a group of that code is a number, and which.
enum class ValueKind { text, real, integer };

// Codes outside the listed ranges, such as 0 to 9 or 1000, count as text, and ValidValue then
// accepts whatever they hold.
ValueKind KindOfCode(int code)
{
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 1010 && code <= 1059))
        return ValueKind::real;
    if ((code >= 60 && code <= 99) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1071))
        return ValueKind::integer;
    return ValueKind::text;
}

// Stricter than Real and Integer: the number must fill the whole value. "1.5" under the integer
// code 70 parses as 1, stops at the point and is refused, where Integer would return 1.
bool ValidValue(const Group& g)
{
    std::string_view text = g.value;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    switch (KindOfCode(g.code)) {
    case ValueKind::real: {
        double value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && std::isfinite(value);
    }
    case ValueKind::integer: {
        long long value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    }
    case ValueKind::text: return true;
    }
    return true;
}

void AppendUtf8(std::string& out, unsigned code)
{
    // Packs the code point six bits at a time, lowest bits last. The degree sign 0xB0 takes two
    // bytes: 0xC0 | 2 = 0xC2 and 0x80 | 0x30 = 0xB0.
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

// "\U+XXXX" escapes and the %%d, %%p, %%c and %%% codes of a decoded text.
std::string Unescape(std::string_view text)
{
    // Expects UTF-8, since the replacements it inserts are UTF-8 as well; DecodeText therefore
    // converts first. "45%%d" becomes 45 followed by the degree sign.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, 3) == "\\U+" && i + 7 <= text.size()) {
            unsigned code = 0;
            const auto parsed = std::from_chars(text.data() + i + 3, text.data() + i + 7, code, 16);
            // All four characters must be hex digits and the code not 0; otherwise the backslash
            // is copied as an ordinary character and the scan goes on behind it.
            if (parsed.ec == std::errc() && parsed.ptr == text.data() + i + 7 && code != 0) {
                AppendUtf8(out, code);
                i += 7;
                continue;
            }
        }
        if (text.substr(i, 2) == "%%" && i + 2 < text.size()) {
            const char c = char(std::tolower(static_cast<unsigned char>(text[i + 2])));
            const char* replacement = c == 'd' ? "\u00B0" : c == 'p' ? "\u00B1" : c == 'c' ? "\u2300" : c == '%' ? "%" : nullptr;
            if (replacement) {
                out += replacement;
                i += 3;
                continue;
            }
        }
        // An unknown %% code ends up here too: its characters are copied one by one, so nothing of
        // the text is lost.
        out.push_back(text[i++]);
    }
    return out;
}

// The plain text of an MTEXT value, one string a paragraph.
std::vector<std::string> MtextLines(std::string_view text)
{
    // Starts with one empty line, so lines.back() is valid at once and the result is never empty.
    // The value "\\H2.5x;A\\PB", with single backslashes in the file, gives the lines "A" and "B":
    // the height code is skipped up to its semicolon and \\P opens a new line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') continue;
        // A backslash at the very end has no code after it and is kept as text.
        if (c != '\\' || i + 1 >= text.size()) {
            lines.back().push_back(c);
            continue;
        }
        const char code = text[i + 1];
        if (code == 'P') {
            lines.emplace_back();
            ++i;
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back().push_back(code);
            ++i;
        } else if (code == '~') {
            lines.back().push_back(' ');
            ++i;
        } else if (code == 'U') {
            // Only the backslash is copied and i stays on it; the U and the digits follow as
            // ordinary characters in the next rounds, so the escape reaches Unescape whole.
            lines.back().push_back(c);   // left for Unescape
        } else if (std::string_view("LlOoKkNn").find(code) != std::string_view::npos) {
            ++i;
        } else {
            // A formatting code with a value ends at ';'.
            const size_t semicolon = text.find(';', i);
            // Leaves i on the semicolon, which the loop's own step then passes. Without a
            // semicolon the rest of the value is dropped.
            i = semicolon == std::string_view::npos ? text.size() : semicolon;
        }
    }
    return lines;
}

// Meant for one Read each: the counters, the blocks and the layer indexes gather over the call and
// are not reset. It holds references to the caller's result objects, which must outlive it.
class Reader {
public:
    explicit Reader(DxfGeometry& geometry) : m_geometry(geometry) {}
    Reader(DxfGeometry& geometry, DxfDrawing& drawing) : m_geometry(geometry), m_drawing(&drawing) {}

    DxfReadResult Read(std::string_view bytes)
    {
        // The binary form shares the format but not the line structure that Groups needs, so it is
        // reported as an unsupported version and not as damage.
        if (bytes.substr(0, 18) == "AutoCAD Binary DXF") return DxfReadResult::version;
        std::vector<Group> groups;
        if (!Groups(bytes, groups)) {
            // Broken after a readable header: a damaged file; before one: no DXF file this reads.
            const bool header = std::adjacent_find(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
                                    return a.code == 9 && a.value == "$ACADVER" && b.code == 1;
                                }) != groups.end();
            return header ? DxfReadResult::unreadable : DxfReadResult::version;
        }
        // Only the drawing form insists on well-formed numbers in the whole file; one bad value in
        // any section refuses it. The geometry form lets fallbacks stand in for such values.
        if (m_drawing && !std::all_of(groups.begin(), groups.end(), ValidValue)) return DxfReadResult::unreadable;
        size_t at = 0;
        bool header = false;
        std::vector<Entity> entities;
        while (at < groups.size()) {
            // Whatever follows EOF is not looked at. A file that simply ends after a section is
            // accepted too, as the loop condition ends it.
            if (groups[at].code == 0 && groups[at].value == "EOF") break;
            // Between sections nothing but the start of another one is allowed, and its name must
            // follow directly in a group 2.
            if (!(groups[at].code == 0 && groups[at].value == "SECTION") || at + 1 >= groups.size() ||
                groups[at + 1].code != 2)
                return header ? DxfReadResult::unreadable : DxfReadResult::version;
            const std::string_view name = groups[at + 1].value;
            at += 2;
            const size_t end = SectionEnd(groups, at);
            if (end == groups.size()) return header ? DxfReadResult::unreadable : DxfReadResult::version;
            // HEADER has to come before TABLES for names to be decoded rightly: DecodeText depends
            // on the version and code page found here. Sections of other names are passed over.
            if (name == "HEADER") header = ReadHeader(groups, at, end);
            else if (name == "BLOCKS" && !ReadBlocks(groups, at, end)) return DxfReadResult::unreadable;
            else if (name == "ENTITIES") entities = ReadEntities(groups, at, end);
            else if (name == "TABLES" && m_drawing) ReadTables(groups, at, end);
            at = end + 1;
        }
        if (!header) return DxfReadResult::version;
        static constexpr std::string_view kReleases[] = {"AC1009", "AC1012", "AC1014", "AC1015", "AC1018",
                                                         "AC1021", "AC1024", "AC1027", "AC1032"};
        // The release is judged only after all sections were walked, so a damaged file of an
        // unknown release may be reported as unreadable first.
        if (std::find(std::begin(kReleases), std::end(kReleases), m_geometry.version) == std::end(kReleases))
            return DxfReadResult::version;
        // Conversion waits until now because an INSERT looks up m_blocks, which must be complete.
        // Convert returns false both for damage and for too much geometry; only the counters tell
        // which.
        for (const Entity& entity : entities)
            if (!Convert(entity, kIdentity, "", 0))
                return WithinBounds() ? DxfReadResult::unreadable : DxfReadResult::tooLarge;
        // AddPolygon and AddPolyline drop what exceeds the bound without a failure, so an excess
        // caused by the last entity shows only in this check.
        return WithinBounds() ? DxfReadResult::ok : DxfReadResult::tooLarge;
    }

private:
    DxfGeometry& m_geometry;
    // Null selects the geometry form. Code that touches m_drawing must be reached only when it is
    // set.
    DxfDrawing* m_drawing = nullptr;
    std::string m_codePage;
    // From decoded layer name to position in m_drawing->layers. Both grow together in
    // DrawingLayer, and positions stay valid because layers are never removed during a read.
    std::map<std::string, size_t, std::less<>> m_drawingLayerIndex;
    std::map<std::string, std::string> m_styleFaces;   // by StyleKey
    std::map<std::string, Block, std::less<>> m_blocks;
    // The same for m_geometry.layers, but with the name's raw bytes as key. std::less<> lets a
    // string_view be looked up without building a string.
    std::map<std::string, size_t, std::less<>> m_layerIndex;
    // Both counters only ever grow, also on a refused addition. WithinBounds relies on this to
    // recognise the excess after the failure has travelled up.
    size_t m_points = 0;
    size_t m_entities = 0;

    static size_t SectionEnd(const std::vector<Group>& groups, size_t at)
    {
        for (; at < groups.size(); ++at)
            if (groups[at].code == 0 && groups[at].value == "ENDSEC") return at;
        // The size of the list stands for "no ENDSEC", since a valid result is always an index
        // below it.
        return groups.size();
    }

    bool ReadHeader(const std::vector<Group>& groups, size_t at, size_t end)
    {
        bool found = false;
        // Stops one before the end, so the value looked at with groups[at + 1] still belongs to
        // this section.
        for (; at + 1 < end; ++at)
            if (groups[at].code == 9 && groups[at].value == "$ACADVER" && groups[at + 1].code == 1) {
                m_geometry.version = std::string(groups[at + 1].value);
                found = true;
            } else if (groups[at].code == 9 && groups[at].value == "$DWGCODEPAGE" && groups[at + 1].code == 3) {
                m_codePage = std::string(groups[at + 1].value);
            }
        return found;
    }

    // The LAYER table's entries in order, and the face of each entry of the STYLE table.
    void ReadTables(const std::vector<Group>& groups, size_t at, size_t end)
    {
        // Names the table being read, so that a LAYER or STYLE entry counts only inside its own
        // table.
        std::string_view table;
        while (at < end) {
            if (groups[at].code != 0) {
                ++at;
                continue;
            }
            const std::string_view type = groups[at].value;
            Entity entry{type, {}, {}};
            for (++at; at < end && groups[at].code != 0; ++at) entry.groups.push_back(groups[at]);
            const Fields f(entry);
            if (type == "TABLE") table = f.Text(2).value_or("");
            else if (type == "ENDTAB") table = {};
            else if (type == "LAYER" && table == "LAYER") {
                const std::string name = DecodeText(f.Text(2).value_or("0"));
                DrawingLayer(name);
                // A negative colour keeps its number and only loses the sign: -3 gives 3. Results
                // are held to 1 to 255, so 0 becomes 1 and 300 becomes 255, and a missing colour
                // is 7. A layer listed twice keeps its place and takes the later colour.
                m_drawing->layers[m_drawingLayerIndex.find(name)->second].colour =
                    int(std::clamp<long long>(std::llabs(f.Int(62, 7)), 1, 255));
            } else if (type == "STYLE" && table == "STYLE") {
                // The key is made from the raw bytes here and in TextFace alike, so names match
                // without being decoded.
                m_styleFaces[StyleKey(f.Text(2).value_or(""))] = StyleFace(entry);
            }
        }
    }

    // Style names are compared without case.
    static std::string StyleKey(std::string_view name)
    {
        std::string key(name);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return key;
    }

    // The face a style names: the family of its application data (1001 "ACAD", 1000 family), else the face
    // its font file holds; empty for a shape font or a file no face is known of.
    std::string StyleFace(const Entity& entry) const
    {
        std::string face;
        // Only the first string right after the "ACAD" marker is taken; other application data of
        // the style is ignored.
        for (size_t i = 0; i + 1 < entry.groups.size(); ++i)
            if (entry.groups[i].code == 1001 && entry.groups[i].value == "ACAD" && entry.groups[i + 1].code == 1000) {
                face = DecodeText(entry.groups[i + 1].value);
                break;
            }
        if (face.empty()) face = FaceOfFontFile(Fields(entry).Text(3).value_or(""));
        // The vertical form of a face is the text's to choose.
        face.erase(0, std::min(face.find_first_not_of('@'), face.size()));
        return face;
    }

    // The face of the style a text names (group 7, "STANDARD" when it names none).
    std::string TextFace(const Fields& f) const
    {
        const auto found = m_styleFaces.find(StyleKey(f.Text(7).value_or("STANDARD")));
        return found == m_styleFaces.end() ? std::string() : found->second;
    }

    // The UTF-8 form of a text of the file.
    std::string DecodeText(std::string_view raw) const
    {
        const std::string& version = m_geometry.version;
        std::string utf8;
        // Release names are of equal length and rise with age of the format, so comparing them as
        // text orders them. From AC1021 on the bytes are taken as UTF-8 already.
        if (version >= "AC1021") {
            utf8 = std::string(raw);
        } else if (m_codePage.empty() || m_codePage == "ANSI_932" || m_codePage == "ansi_932") {
            // A file that names no code page is read as CP932, the same as one that names
            // ANSI_932.
            utf8 = Utf8FromCp932(raw);
        } else {
            // Under any other code page each byte is taken as the code point of the same number,
            // so 0xE9 becomes U+00E9.
            for (const char c : raw) AppendUtf8(utf8, static_cast<unsigned char>(c));
        }
        return Unescape(utf8);
    }

    // Returns the layer's position and adds the layer if it is new. Layers from the LAYER table
    // come first in file order, and those only entities name follow as they turn up.
    size_t DrawingLayer(const std::string& name)
    {
        auto found = m_drawingLayerIndex.find(name);
        if (found == m_drawingLayerIndex.end()) {
            // The size is taken before push_back, which makes it the index of the layer added on
            // the next line.
            found = m_drawingLayerIndex.emplace(name, m_drawing->layers.size()).first;
            m_drawing->layers.push_back({name, 7});
        }
        return found->second;
    }

    // The entities of groups[at, end): each from its code 0 to the next; a POLYLINE takes its vertices up to
    // SEQEND, an INSERT its attributes.
    static std::vector<Entity> ReadEntities(const std::vector<Group>& groups, size_t at, size_t end)
    {
        std::vector<Entity> entities;
        // Points into entities, whose elements move when the vector grows. That is sound only
        // because vertices go into the polyline's own list and every push onto entities sets the
        // pointer anew.
        Entity* polyline = nullptr;
        bool attributes = false;
        while (at < end) {
            if (groups[at].code != 0) {
                ++at;
                continue;
            }
            Entity entity{groups[at].value, {}, {}};
            for (++at; at < end && groups[at].code != 0; ++at) entity.groups.push_back(groups[at]);
            if (entity.type == "SEQEND") {
                polyline = nullptr;
                attributes = false;
            } else if (entity.type == "VERTEX" && polyline) {
                // A VERTEX outside a POLYLINE doesn't get here and is kept as an entity of its
                // own, as is an ATTRIB that belongs to no INSERT.
                polyline->vertices.push_back(std::move(entity));
            } else if (entity.type == "ATTRIB" && attributes) {
            } else {
                entities.push_back(std::move(entity));
                polyline = entities.back().type == "POLYLINE" ? &entities.back() : nullptr;
                attributes = entities.back().type == "INSERT" && Fields(entities.back()).Int(66) == 1;
            }
        }
        return entities;
    }

    bool ReadBlocks(const std::vector<Group>& groups, size_t at, size_t end)
    {
        while (at < end) {
            if (!(groups[at].code == 0 && groups[at].value == "BLOCK")) {
                ++at;
                continue;
            }
            Entity head{"BLOCK", {}, {}};
            for (++at; at < end && groups[at].code != 0; ++at) head.groups.push_back(groups[at]);
            size_t stop = at;
            while (stop < end && !(groups[stop].code == 0 && groups[stop].value == "ENDBLK")) ++stop;
            // A block without ENDBLK fails the whole read; taking the rest of the section for its
            // content would swallow the blocks that follow.
            if (stop == end) return false;
            const Fields f(head);
            Block block{f.Point(10), ReadEntities(groups, at, stop)};
            // Of two blocks with the same name the later one stays.
            m_blocks.insert_or_assign(std::string(f.Text(2).value_or("")), std::move(block));
            at = stop + 1;
        }
        return true;
    }

    // The reference points into a vector and goes stale once another layer is added, so use it at
    // once and don't keep it.
    DxfLayerGeometry& Layer(std::string_view name)
    {
        auto found = m_layerIndex.find(name);
        if (found == m_layerIndex.end()) {
            found = m_layerIndex.emplace(std::string(name), m_geometry.layers.size()).first;
            m_geometry.layers.push_back({std::string(name), {}, {}});
        }
        return m_geometry.layers[found->second];
    }

    bool WithinBounds() const { return m_points <= kDxfMaxPoints && m_entities <= kDxfMaxEntities; }

    // Block references can multiply a small file into more geometry than memory holds: the points gathered
    // are bounded.
    bool Spend(size_t points)
    {
        // Counts before testing, so the total stays above the bound once it has been passed and
        // later calls fail too.
        m_points += points;
        return m_points <= kDxfMaxPoints;
    }

    void AddPolygon(std::string_view layer, const Map& map, const std::vector<DxfPoint>& corners)
    {
        // Asks for the points before allocating any. The polygon is dropped silently; the next
        // Convert or the end of Read notices the excess.
        if (!Spend(corners.size())) return;
        std::vector<DxfPoint> mapped;
        for (const DxfPoint& p : corners) mapped.push_back(Apply(map, p));
        Layer(layer).polygons.push_back(std::move(mapped));
    }

    void AddPolyline(std::string_view layer, const Map& map, const std::vector<DxfPoint>& points)
    {
        if (points.size() < 2 || !Spend(points.size())) return;
        std::vector<DxfPoint> mapped;
        for (const DxfPoint& p : points) mapped.push_back(Apply(map, p));
        Layer(layer).polylines.push_back(std::move(mapped));
    }

    // The entity's layer inside a block: "0" takes the reference's layer.
    static std::string_view LayerOf(const Fields& f, std::string_view inherited)
    {
        // With a block inserted on layer "WALL", an inner entity on "0" lands on "WALL" and one on
        // "DOOR" stays there. At the top level inherited is empty and "0" remains.
        const std::string_view own = f.Layer();
        return own == "0" && !inherited.empty() ? inherited : own;
    }

    bool Convert(const Entity& entity, const Map& map, std::string_view inherited, int depth)
    {
        // Counts each entity as often as it is expanded, references included: three inserts of a
        // block of 10 count 33. This stops nested blocks that hold no points at all as well.
        ++m_entities;
        if (!WithinBounds()) return false;
        const Fields f(entity);
        const std::string_view layer = LayerOf(f, inherited);
        const std::string_view type = entity.type;
        // INSERT stays here for both forms, so blocks unfold the same way; the inner entities come
        // back through this line.
        if (m_drawing && type != "INSERT") return ConvertDrawing(entity, f, map, layer);
        if (type == "3DFACE") {
            AddPolygon(layer, map, {f.Point(10), f.Point(11), f.Point(12), f.Point(13)});
        } else if (type == "LINE") {
            AddPolyline(layer, map, {f.Point(10), f.Point(11)});
        } else if (type == "ARC" || type == "CIRCLE") {
            const DxfPoint centre = f.Point(10);
            const double radius = f.Real(40);
            // An arc without a positive radius is left out and doesn't fail the file.
            if (!(radius > 0)) return true;
            double start = 0, sweep = 2 * std::numbers::pi;
            if (type == "ARC") {
                start = f.Real(50) * std::numbers::pi / 180;
                // Arcs run counter-clockwise, so an end at or before the start gets a full turn
                // added: 350 to 10 degrees gives -340 + 360 = 20. Equal angles make a full circle.
                sweep = f.Real(51) * std::numbers::pi / 180 - start;
                while (sweep <= 0) sweep += 2 * std::numbers::pi;
            }
            std::vector<DxfPoint> points;
            const int segments = ArcSegments(sweep);
            for (int i = 0; i <= segments; ++i) {
                const double angle = start + sweep * i / segments;
                points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
            }
            // The centre and angles are in the entity's object system, so that system is applied
            // first and the block's map after it.
            AddPolyline(layer, Compose(map, ExtrusionOf(f)), points);
        } else if (type == "LWPOLYLINE") {
            const std::vector<double> xs = f.Reals(10), ys = f.Reals(20);
            // Unpaired coordinates at the end are dropped here; ConvertDrawing refuses such a file
            // instead.
            const size_t count = std::min(xs.size(), ys.size());
            std::vector<double> bulges(count, 0.0);
            // A bulge belongs to the vertex whose x came last.
            size_t seen = 0;
            for (const Group& g : entity.groups) {
                // seen counts the vertices begun so far. The groups 10, 20, 42, 10, 20 put the
                // bulge at index 0, and the second vertex keeps 0. A bulge ahead of the first
                // vertex is ignored.
                if (g.code == 10) ++seen;
                else if (g.code == 42 && seen > 0 && seen <= count) bulges[seen - 1] = Real(g.value);
            }
            const double elevation = f.Real(38);
            std::vector<DxfPoint> corners;
            for (size_t i = 0; i < count; ++i) corners.push_back({xs[i], ys[i], elevation});
            AddPolyline(layer, Compose(map, ExtrusionOf(f)), Bulged(corners, bulges, (f.Int(70) & 1) != 0));
        } else if (type == "POLYLINE") {
            return ConvertPolyline(entity, f, map, layer);
        } else if (type == "SPLINE") {
            std::vector<DxfPoint> control;
            const std::vector<double> xs = f.Reals(10), ys = f.Reals(20), zs = f.Reals(30);
            for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) control.push_back({xs[i], ys[i], i < zs.size() ? zs[i] : 0});
            std::vector<DxfPoint> points;
            // Control points have priority; fit points are looked at only when fewer than two
            // control points are given.
            if (control.size() >= 2) {
                points = SampleSpline(int(f.Int(71, 3)), f.Reals(40), control, f.Reals(41));
            } else {
                const std::vector<double> fx = f.Reals(11), fy = f.Reals(21), fz = f.Reals(31);
                std::vector<DxfPoint> fit;
                for (size_t i = 0; i < fx.size() && i < fy.size(); ++i) fit.push_back({fx[i], fy[i], i < fz.size() ? fz[i] : 0});
                if (fit.size() >= 2) points = InterpolateFitPoints(fit, f.Direction(12), f.Direction(13));
            }
            AddPolyline(layer, map, points);
        } else if (type == "INSERT") {
            // Also ends blocks that refer to themselves. The geometry form leaves out what lies
            // deeper, whereas the drawing form fails the read.
            if (depth >= kDxfMaxInsertDepth) return m_drawing == nullptr;
            const auto block = m_blocks.find(f.Text(2).value_or(""));
            // A reference to a block the file doesn't define adds nothing and is no error.
            if (block == m_blocks.end()) return true;
            const DxfPoint at = f.Point(10);
            const double angle = f.Real(50) * std::numbers::pi / 180;
            const double sx = f.Real(41, 1.0), sy = f.Real(42, 1.0), sz = f.Real(43, 1.0);
            const double c = std::cos(angle), s = std::sin(angle);
            // Example with base (1, 0), scale 2, a turn of 90 degrees and the insertion point (10,
            // 5): the base lands on (10, 5), and (2, 0), one unit beside it, on (10, 7), two units
            // above.
            const DxfPoint& base = block->second.base;
            // Scale and turn about the block's base point, then move it onto the insertion point in the
            // reference's object system.
            const Map local = {{{c * sx, -s * sy, 0, at.x - (c * sx * base.x - s * sy * base.y)},
                                {s * sx, c * sy, 0, at.y - (s * sx * base.x + c * sy * base.y)},
                                {0, 0, sz, at.z - sz * base.z}}};
            // Read from right to left: the reference's own placement, its extrusion, then the map
            // of the block around it.
            const Map placed = Compose(map, Compose(ExtrusionOf(f), local));
            const std::string_view referenceLayer = layer;
            for (const Entity& inner : block->second.entities)
                if (!Convert(inner, placed, referenceLayer, depth + 1)) return false;
        } else if (type == "3DSOLID" || type == "BODY" || type == "REGION") {
            // Solids are only counted, so a caller can tell that something is absent from the
            // result. Other types not handled here pass without a count.
            ++m_geometry.skippedSolids;
        }
        return true;
    }

    // ---- the drawing form

    // The xy part of a map: whether it keeps shapes (a turn, a uniform scale, maybe a mirror), and those.
    struct Similarity {
        bool similar = false;
        bool mirrored = false;
        double scale = 1;
        double turn = 0;
    };

    // Tests the four xy terms for the pattern of a turn with one scale, [a -c; c a], or of its
    // mirror, [a c; c -a]. Scales of 2 and 1 fit neither and give similar = false.
    static Similarity SimilarityOf(const Map& m)
    {
        const double a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
        const double size = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)});
        // The tolerance grows with the scale, since rounding errors do, but never falls below
        // 1e-9.
        const double eps = 1e-9 * std::max(size, 1.0);
        Similarity s;
        s.mirrored = a * d - b * c < 0;
        s.similar = s.mirrored ? std::abs(a + d) < eps && std::abs(b - c) < eps
                               : std::abs(a - d) < eps && std::abs(b + c) < eps;
        s.scale = std::sqrt(std::abs(a * d - b * c));
        // In a mirror the direction t maps to turn - t and not turn + t. Flipping x gives a turn
        // of 180 degrees, and 30 degrees becomes 150.
        s.turn = std::atan2(c, a);
        return s;
    }

    // A drawing entity of the map's image of points; false when a point is not finite.
    bool AddPoints(DxfDrawingEntity entity, const Map& map, const std::vector<DxfPoint>& points)
    {
        // The entity comes by value and is stored only after all points passed, so a failure
        // leaves no half-filled entity behind. Exceeding the point bound also returns false.
        if (!Spend(points.size())) return false;
        for (const DxfPoint& p : points) {
            const DxfPoint q = Apply(map, p);
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
            // Drawing entities are flat: z takes part in the map but is not kept.
            entity.points.push_back({q.x, q.y, 0});
        }
        m_drawing->entities.push_back(std::move(entity));
        return true;
    }

    static std::vector<DxfPoint> ArcPoints(const DxfPoint& centre, double radius, double start, double sweep)
    {
        std::vector<DxfPoint> points;
        const int segments = ArcSegments(sweep) * 4;
        for (int i = 0; i <= segments; ++i) {
            const double angle = start + sweep * i / segments;
            points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
        }
        return points;
    }

    // A 2D polyline of vertices and bulges: kept as it is under a similarity (bulges turn sign in a mirror),
    // else its arcs become points.
    bool AddBulgedPolyline(size_t layer, const Map& map, std::vector<DxfPoint> corners, std::vector<double> bulges,
                           bool closed)
    {
        // A polyline of no or one vertex draws nothing and is skipped without failing the read.
        if (corners.size() < 2) return true;
        DxfDrawingEntity entity;
        entity.kind = DxfEntityKind::polyline;
        entity.layer = layer;
        const Similarity s = SimilarityOf(map);
        if (s.similar) {
            for (double& bulge : bulges) bulge = s.mirrored ? -bulge : bulge;
            entity.bulges = std::move(bulges);
            entity.closed = closed;
            return AddPoints(std::move(entity), map, corners);
        }
        // closed stays unset here, as Bulged already returns to the first corner. An uneven scale
        // turns arcs into parts of ellipses, which a bulge can't describe.
        return AddPoints(std::move(entity), map, Bulged(corners, bulges, closed));
    }

    bool ConvertDrawing(const Entity& entity, const Fields& f, const Map& outer, std::string_view layerName)
    {
        const std::string_view type = entity.type;
        // The name is decoded so that it matches those from the LAYER table. The layer is
        // registered even when the entity is skipped below.
        const size_t layer = DrawingLayer(DecodeText(layerName));
        const Map map = Compose(outer, ExtrusionOf(f));
        const Similarity s = SimilarityOf(map);
        DxfDrawingEntity out;
        out.layer = layer;
        if (type == "LINE") {
            out.kind = DxfEntityKind::line;
            // A line's ends are world coordinates, so outer is used without the extrusion.
            return AddPoints(std::move(out), outer, {f.Point(10), f.Point(11)});
        }
        if (type == "ARC" || type == "CIRCLE" || type == "ELLIPSE") {
            const DxfPoint centre = f.Point(10);
            const bool ellipse = type == "ELLIPSE";
            const DxfPoint major = ellipse ? f.Point(11) : DxfPoint{};
            const double radius = ellipse ? std::hypot(major.x, major.y) : f.Real(40);
            const double ratio = ellipse ? f.Real(40, 1.0) : 1.0;
            // Curves without extent are passed over. The small margin lets a ratio through that
            // rounding has pushed just above 1.
            if (!(radius > 0) || !(ratio > 0) || ratio > 1 + 1e-9) return true;
            double start = 0, end = 2 * std::numbers::pi;
            if (type == "ARC") {
                start = f.Real(50) * std::numbers::pi / 180;
                end = f.Real(51) * std::numbers::pi / 180;
            } else if (ellipse) {
                start = f.Real(41, 0.0);
                end = f.Real(42, 2 * std::numbers::pi);
            }
            double sweep = end - start;
            while (sweep <= 0) sweep += 2 * std::numbers::pi;
            // An ellipse counts as full within a tolerance because its end parameters come as
            // rounded decimals.
            const bool full = type == "CIRCLE" || (ellipse && std::abs(sweep - 2 * std::numbers::pi) < 1e-9);
            const double axisAngle = ellipse ? std::atan2(major.y, major.x) : 0.0;
            if (!s.similar) {
                // Under an uneven scale the curve is kept as points along it.
                std::vector<DxfPoint> points;
                const int segments = ArcSegments(sweep) * 4;
                for (int i = 0; i <= segments; ++i) {
                    const double t = start + sweep * i / segments;
                    // t is the parameter of the ellipse and not the polar angle: u and v lie along
                    // the major and minor axes and are then turned by axisAngle.
                    const double u = radius * std::cos(t), v = radius * ratio * std::sin(t);
                    points.push_back({centre.x + u * std::cos(axisAngle) - v * std::sin(axisAngle),
                                      centre.y + u * std::sin(axisAngle) + v * std::cos(axisAngle), centre.z});
                }
                out.kind = DxfEntityKind::polyline;
                return AddPoints(std::move(out), map, points);
            }
            const DxfPoint c = Apply(map, centre);
            out.centre = {c.x, c.y, 0};
            out.radius = radius * s.scale;
            out.ratio = ratio;
            if (!std::isfinite(out.centre.x) || !std::isfinite(out.centre.y) || !std::isfinite(out.radius)) return false;
            // A mirror reverses the sense: the image runs from the image of the end to that of the start.
            const double turn = s.turn;
            if (ellipse) {
                out.kind = DxfEntityKind::ellipse;
                // An ellipse's parameters count from its major axis, so the turn goes into the
                // rotation alone. A mirror negates and swaps them: 0 to 90 degrees becomes -90 to
                // 0.
                out.rotation = s.mirrored ? turn - axisAngle : turn + axisAngle;
                out.start = s.mirrored ? -(start + sweep) : start;
                out.end = out.start + sweep;
                if (full) out.start = 0, out.end = 2 * std::numbers::pi;
            } else {
                out.kind = full ? DxfEntityKind::circle : DxfEntityKind::arc;
                // Arc angles count from the x axis and take the turn themselves. Mirrored in x,
                // with a turn of 180 degrees, an arc from 0 to 90 gets the start 180 - 90 = 90 and
                // the end 180.
                out.start = s.mirrored ? turn - (start + sweep) : turn + start;
                out.end = out.start + sweep;
            }
            // A curve kept as such has no point list, so a flat two points are charged to the
            // bound.
            if (!Spend(2)) return false;
            m_drawing->entities.push_back(std::move(out));
            return true;
        }
        if (type == "LWPOLYLINE") {
            const std::vector<double> xs = f.Reals(10), ys = f.Reals(20);
            if (xs.size() != ys.size()) return false;
            const long long declared = f.Int(90, static_cast<long long>(xs.size()));
            // The vertex count the file declares must agree with the vertices present; a mismatch
            // is taken as damage. Without a group 90 the check passes.
            if (declared != static_cast<long long>(xs.size())) return false;
            std::vector<double> bulges(xs.size(), 0.0);
            size_t seen = 0;
            for (const Group& g : entity.groups) {
                if (g.code == 10) ++seen;
                else if (g.code == 42 && seen > 0) bulges[seen - 1] = Real(g.value);
            }
            const double elevation = f.Real(38);
            std::vector<DxfPoint> corners;
            for (size_t i = 0; i < xs.size(); ++i) corners.push_back({xs[i], ys[i], elevation});
            return AddBulgedPolyline(layer, map, std::move(corners), std::move(bulges), (f.Int(70) & 1) != 0);
        }
        if (type == "POLYLINE") {
            const long long flags = f.Int(70);
            if (flags & (16 | 64)) {   // meshes are no drawing entities
                ++m_drawing->skipped;
                return true;
            }
            std::vector<DxfPoint> points;
            std::vector<double> bulges;
            for (const Entity& vertex : entity.vertices) {
                const Fields v(vertex);
                if (v.Int(70) & 16) continue;
                points.push_back(v.Point(10));
                bulges.push_back(v.Real(42));
            }
            if (flags & 8) {
                // The first point is repeated to close a 3D polyline, so the entity's closed flag
                // is not used for it.
                if ((flags & 1) && !points.empty()) points.push_back(points.front());
                out.kind = DxfEntityKind::polyline;
                return points.size() < 2 || AddPoints(std::move(out), outer, points);
            }
            const double elevation = f.Point(10).z;
            // A 2D polyline lies in one plane: the height comes from the polyline's own point, and
            // that of each vertex is ignored.
            for (DxfPoint& p : points) p.z = elevation;
            return AddBulgedPolyline(layer, map, std::move(points), std::move(bulges), (flags & 1) != 0);
        }
        if (type == "SPLINE") {
            const std::vector<double> xs = f.Reals(10), ys = f.Reals(20), zs = f.Reals(30);
            const std::vector<double> knots = f.Reals(40), weights = f.Reals(41);
            // Declared counts of control points and knots must match those found. Each defaults to
            // the actual count, so an absent declaration is accepted.
            if (xs.size() != ys.size() || f.Int(73, static_cast<long long>(xs.size())) != static_cast<long long>(xs.size()) ||
                f.Int(72, static_cast<long long>(knots.size())) != static_cast<long long>(knots.size()))
                return false;
            std::vector<DxfPoint> control;
            for (size_t i = 0; i < xs.size(); ++i) control.push_back({xs[i], ys[i], i < zs.size() ? zs[i] : 0});
            std::vector<DxfPoint> points;
            if (control.size() >= 2) {
                const long long degree = f.Int(71, 3);
                // The range is tested on the long long, before the conversion to int could change
                // the value.
                if (degree < 1 || degree > 25) return false;
                points = SampleSpline(int(degree), knots, control, weights);
            } else {
                const std::vector<double> fx = f.Reals(11), fy = f.Reals(21);
                if (fx.size() != fy.size()) return false;
                // The fit points are taken over as they are; the drawing form runs no curve
                // through them.
                for (size_t i = 0; i < fx.size(); ++i) points.push_back({fx[i], fy[i], 0});
            }
            if (points.size() < 2) return true;
            out.kind = DxfEntityKind::spline;
            return AddPoints(std::move(out), outer, points);
        }
        if (type == "TEXT" || type == "MTEXT") {
            const bool mtext = type == "MTEXT";
            std::string raw(f.Text(1).value_or(""));
            if (mtext) {
                // Long MTEXT values continue in groups 3 before the last part in group 1.
                std::string whole;
                for (const Group& g : entity.groups)
                    if (g.code == 3) whole.append(g.value);
                raw = whole + raw;
            }
            const double height = f.Real(40, 1.0);
            if (!(height > 0)) return true;
            double angle = f.Real(50) * std::numbers::pi / 180;
            // A direction vector, when the MTEXT has one, replaces the angle of group 50.
            if (mtext && f.Text(11)) {
                const DxfPoint direction = f.Point(11);
                angle = std::atan2(direction.y, direction.x);
            }
            const double imageAngle = s.mirrored ? s.turn - angle : s.turn + angle;
            const std::vector<std::string> lines = mtext ? MtextLines(raw) : std::vector<std::string>{raw};
            const DxfPoint at = f.Point(10);
            for (size_t i = 0; i < lines.size(); ++i) {
                // Paragraphs step down by 5/3 of the height from the first line.
                const double down = height * 5.0 / 3.0 * double(i) + (mtext ? height : 0.0);
                // Down is measured across the text's direction: at angle 0 it is -y, and for text
                // running upwards at 90 degrees it is +x.
                const DxfPoint p = mtext ? DxfPoint{at.x + down * std::sin(angle), at.y - down * std::cos(angle), at.z}
                                         : at;
                DxfDrawingEntity text;
                text.kind = DxfEntityKind::text;
                text.layer = layer;
                text.text = DecodeText(lines[i]);
                text.height = height * s.scale;
                text.widthFactor = mtext ? 1.0 : f.Real(41, 1.0);
                text.face = TextFace(f);
                text.rotation = imageAngle;
                // An empty paragraph makes no entity, but i has counted it, so the gap between its
                // neighbours remains.
                if (text.text.empty()) continue;
                if (!AddPoints(std::move(text), mtext ? outer : map, {p})) return false;
            }
            return true;
        }
        if (type == "SOLID") {
            const DxfPoint c[4] = {f.Point(10), f.Point(11), f.Point(12), f.Point(13)};
            out.kind = DxfEntityKind::solid;
            // A fourth corner equal to the third marks a triangle, which is stored with three
            // points.
            const bool triangle = std::abs(c[2].x - c[3].x) < 1e-12 && std::abs(c[2].y - c[3].y) < 1e-12;
            // The file's corners run 1, 2, 4, 3 round the solid.
            if (triangle) return AddPoints(std::move(out), map, {c[0], c[1], c[2]});
            // Corners (0, 0), (1, 0), (0, 1), (1, 1) in the file come out as (0, 0), (1, 0), (1,
            // 1), (0, 1), round the square. In file order the outline would cross itself.
            return AddPoints(std::move(out), map, {c[0], c[1], c[3], c[2]});
        }
        // Every type without a branch above is counted, so the caller can report how much was left
        // out.
        ++m_drawing->skipped;
        return true;
    }

    static std::vector<DxfPoint> Bulged(const std::vector<DxfPoint>& corners, const std::vector<double>& bulges,
                                        bool closed)
    {
        std::vector<DxfPoint> points;
        if (corners.empty()) return points;
        points.push_back(corners[0]);
        // The bulge at index i shapes the edge from corner i to the next. A closed outline has one
        // more edge, back to the first corner, which is then repeated at the end: four corners
        // without bulges give five points. In an open one the last bulge is unused.
        const size_t spans = closed ? corners.size() : corners.size() - 1;
        for (size_t i = 0; i < spans; ++i)
            AppendBulge(points, corners[i], corners[(i + 1) % corners.size()], i < bulges.size() ? bulges[i] : 0.0);
        return points;
    }

    // Group 70 chooses the form, tested in the order polyface mesh (64), polygon mesh (16), 3D
    // polyline (8) and otherwise a 2D polyline. False means the mesh data contradicts itself.
    bool ConvertPolyline(const Entity& entity, const Fields& f, const Map& map, std::string_view layer)
    {
        const long long flags = f.Int(70);
        std::vector<DxfPoint> points;
        std::vector<double> bulges;
        if (flags & 64) {
            // Polyface mesh: positioned vertices, then face records of up to four 1-based corner numbers.
            std::vector<DxfPoint> positions;
            for (const Entity& vertex : entity.vertices) {
                const Fields v(vertex);
                const long long vertexFlags = v.Int(70);
                // Flags 128 and 64 together mark a position, 128 alone a face record.
                if ((vertexFlags & 128) && (vertexFlags & 64)) {
                    positions.push_back(v.Point(10));
                } else if (vertexFlags & 128) {
                    std::vector<DxfPoint> corners;
                    for (int code = 71; code <= 74; ++code) {
                        // The sign of a corner number is dropped and 0 means no corner: 1, -2, 3,
                        // 0 gives the triangle of the first three positions.
                        const long long index = std::llabs(v.Int(code, 0));
                        if (index == 0) continue;
                        // Faces can use only positions that stand before them in the file; a
                        // higher number fails the read instead of indexing past the list.
                        if (index > static_cast<long long>(positions.size())) return false;
                        corners.push_back(positions[size_t(index - 1)]);
                    }
                    // Fewer than three corners span no area and are dropped.
                    if (corners.size() >= 3) AddPolygon(layer, map, corners);
                }
            }
            return true;
        }
        for (const Entity& vertex : entity.vertices) {
            const Fields v(vertex);
            if (v.Int(70) & 16) continue;   // a spline frame's control point is not on the line
            points.push_back(v.Point(10));
            bulges.push_back(v.Real(42));
        }
        if (flags & 16) {
            // Polygon mesh of M x N vertices, closed in M (flag 1) or N (flag 32).
            const long long m = f.Int(71), n = f.Int(72);
            const long long count = static_cast<long long>(points.size());
            // m and n are compared with count first, so their product can't overflow and the
            // indexes made by at stay inside points.
            if (m < 2 || n < 2 || m > count || n > count || m * n > count) return false;
            const bool closedM = flags & 1, closedN = flags & 32;
            // Vertices are stored row by row, n to a row. The remainders wrap the row after the
            // last one back to the first, which closes the mesh.
            const auto at = [&](long long i, long long j) { return points[size_t((i % m) * n + (j % n))]; };
            // An open 3 x 4 mesh gives 2 x 3 = 6 faces; closed in M it gives 3 x 3 = 9.
            for (long long i = 0; i < (closedM ? m : m - 1); ++i)
                for (long long j = 0; j < (closedN ? n : n - 1); ++j)
                    AddPolygon(layer, map, {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
            return true;
        }
        const bool closed = flags & 1;
        if (flags & 8) {   // a 3D polyline: world coordinates, no bulges
            if (closed && !points.empty()) points.push_back(points.front());
            AddPolyline(layer, map, points);
            return true;
        }
        const double elevation = f.Point(10).z;
        for (DxfPoint& p : points) p.z = elevation;
        AddPolyline(layer, Compose(map, ExtrusionOf(f)), Bulged(points, bulges, closed));
        return true;
    }
};

}  // namespace

DxfReadResult ReadDxf(std::string_view bytes, DxfGeometry& geometry)
{
    // Anything the caller left in the object is discarded first.
    geometry = DxfGeometry{};
    Reader reader(geometry);
    const DxfReadResult result = reader.Read(bytes);
    // No partial geometry is handed out after a failure, but the version stays, so a caller can
    // name it.
    if (result != DxfReadResult::ok) geometry.layers.clear();
    return result;
}

DxfReadResult ReadDxfDrawing(std::string_view bytes, DxfDrawing& drawing)
{
    drawing = DxfDrawing{};
    // Only carries the version here: in the drawing form no converter adds layers or shapes to it.
    DxfGeometry geometry;
    Reader reader(geometry, drawing);
    const DxfReadResult result = reader.Read(bytes);
    // Copied before the result is looked at, so the version is known for a refused file too. After
    // a failure the entities are cleared, while the layers read so far remain.
    drawing.version = geometry.version;
    if (result != DxfReadResult::ok) drawing.entities.clear();
    return result;
}

std::string DxfBoundsMessage()
{
    // Builds the message from the same constants WithinBounds tests, so the limits it states
    // follow any change of them.
    return "ブロック展開後の図形が上限（図形 " + std::to_string(kDxfMaxEntities) + " 個、点 " +
           std::to_string(kDxfMaxPoints) + " 個）を超えるため、読み込めません。";
}
