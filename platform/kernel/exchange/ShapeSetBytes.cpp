#include "ShapeSetBytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

#include <BinTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_ShapeEnum.hxx>

namespace kit {

namespace {

// Format 4 is written; format 3, which also stores the end points of every curve on a surface, is still read.
constexpr std::string_view kVersionLine3 = "\nOpen CASCADE Topology V3 (c)\n";
constexpr std::string_view kVersionLine4 = "\nOpen CASCADE Topology V4, (c) Open Cascade\n";

constexpr int kMaxDegree = 25;          // of Bezier and B-spline curves and surfaces
constexpr int kMaxBasisNesting = 8;     // trimmed and offset geometry on its basis
constexpr int kMaxShapeDepth = 32;      // a body's solid, shell, face, wire, edge, vertex need about ten
constexpr int kMaxPower = 1 << 20;      // of a datum in a composite location, far from overflowing
// Factors of a composite location: products of locations recurse once per factor.
constexpr int kMaxLocationFactors = 4096;
constexpr int kMaxContinuity = 6;       // GeomAbs_CN
constexpr int kMaxOrientation = 3;      // TopAbs_EXTERNAL
constexpr int kMaxShapeType = 7;        // TopAbs_VERTEX

// Occurrences of sub-shapes under the last entry that a traversal may meet, per byte of the set: the shells of a
// body list every face, wire and edge they hold, so their expansion stays a small multiple of their size.
constexpr std::uint64_t kOccurrencesPerByte = 64;
constexpr std::uint64_t kOccurrencesFree = 65536;

struct Fault {};

// Walks shape set bytes as BinTools_ShapeSet::Read would and throws Fault at the first thing it would
// mis-read or that the writer never makes.
class ShapeSetChecker {
public:
    explicit ShapeSetChecker(std::string_view bytes) : data_(bytes) {}

    void check()
    {
        if (data_.starts_with(kVersionLine3)) {
            literal(kVersionLine3);
            withEndPoints_ = true;
        } else {
            literal(kVersionLine4);
        }
        locations_ = checkLocations();
        curves2d_ = checkTable("Curve2ds", [this] { curve2d(0); });
        curves_ = checkTable("Curves", [this] { curve3d(0); });
        emptyTable("Polygon3D");
        emptyTable("PolygonOnTriangulations");
        surfaces_ = checkTable("Surfaces", [this] { surface(0); });
        emptyTable("Triangulations");
        checkShapes();
        if (pos_ != data_.size())
            throw Fault();
    }

private:
    std::string_view data_;
    size_t pos_ = 0;
    int locations_ = 0;
    int curves2d_ = 0;
    int curves_ = 0;
    int surfaces_ = 0;
    bool withEndPoints_ = false;  // of curves on surfaces

    size_t left() const { return data_.size() - pos_; }

    void need(std::uint64_t bytes) const
    {
        if (bytes > left())
            throw Fault();
    }

    std::uint64_t little(int bytes)
    {
        need(bytes);
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
        pos_ += bytes;
        return value;
    }

    int byte() { return static_cast<int>(little(1)); }
    int extChar() { return static_cast<int>(little(2)); }
    std::int32_t integer() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4))); }

    double real()
    {
        const double value = std::bit_cast<double>(little(8));
        if (!std::isfinite(value))
            throw Fault();
        return value;
    }

    void reals(std::uint64_t n)
    {
        need(n * 8);
        for (std::uint64_t i = 0; i < n; ++i)
            real();
    }

    void direction(int dimension)
    {
        double square = 0.0;
        for (int i = 0; i < dimension; ++i) {
            const double c = real();
            square += c * c;
        }
        if (!(square > 0.0))
            throw Fault();
    }

    int index(int lowest, int highest)
    {
        const int value = integer();
        if (value < lowest || value > highest)
            throw Fault();
        return value;
    }

    void literal(std::string_view text)
    {
        need(text.size());
        if (data_.substr(pos_, text.size()) != text)
            throw Fault();
        pos_ += text.size();
    }

    // "<word> <count>\n" as the set writes its section headers.
    int header(std::string_view word)
    {
        literal(word);
        literal(" ");
        std::int64_t count = 0;
        size_t digits = 0;
        while (digits < 10 && left() > 0 && data_[pos_] >= '0' && data_[pos_] <= '9') {
            count = count * 10 + (data_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        literal("\n");
        if (digits == 0 || count > std::numeric_limits<std::int32_t>::max() || std::uint64_t(count) > left())
            throw Fault();
        return static_cast<int>(count);
    }

    template <class Item>
    int checkTable(std::string_view word, Item item)
    {
        const int count = header(word);
        for (int i = 0; i < count; ++i)
            item();
        return count;
    }

    void emptyTable(std::string_view word)
    {
        if (header(word) != 0)
            throw Fault();
    }

    int degree()
    {
        const int d = extChar();
        if (d < 1 || d > kMaxDegree)
            throw Fault();
        return d;
    }

    int positive()
    {
        const int n = integer();
        if (n < 1)
            throw Fault();
        return n;
    }

    void knots(std::int64_t count)
    {
        need(std::uint64_t(count) * 12);
        for (std::int64_t i = 0; i < count; ++i) {
            real();
            integer();
        }
    }

    // ---- Locations: transformations, then products of their powers -------------------------------------------

    // The reader adds a location only when no equal one is listed, so a product that cancels out or repeats
    // another would shift every later index: the writer never makes one, and neither is accepted.
    int checkLocations()
    {
        const int count = header("Locations");
        std::vector<bool> elementary(count + 1, false);
        std::set<std::vector<std::pair<int, int>>> products;
        for (int i = 1; i <= count; ++i) {
            const int kind = byte();
            if (kind == 1) {
                double m[12];
                for (double& v : m)
                    v = real();
                const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                                   m[2] * (m[4] * m[9] - m[5] * m[8]);
                // Shapes are placed by rigid motions only: anything else is no placement of ours.
                if (!(std::abs(det - 1.0) <= 1e-6))
                    throw Fault();
                elementary[i] = true;
            } else if (kind == 2) {
                // Each factor joins the product's tail, merging with a last factor of the same datum.
                std::vector<std::pair<int, int>> factors;
                int read = 0;
                for (int datum = integer(); datum != 0; datum = integer()) {
                    if (datum < 1 || datum >= i || !elementary[datum] || ++read > kMaxLocationFactors)
                        throw Fault();
                    const int power = integer();
                    if (power == 0 || power > kMaxPower || power < -kMaxPower)
                        throw Fault();
                    if (!factors.empty() && factors.back().first == datum) {
                        factors.back().second += power;
                        if (factors.back().second == 0)
                            factors.pop_back();
                    } else {
                        factors.emplace_back(datum, power);
                    }
                }
                const bool isDatum = factors.size() == 1 && factors.front().second == 1;
                if (factors.empty() || isDatum || !products.insert(factors).second)
                    throw Fault();
            } else {
                throw Fault();
            }
        }
        return count;
    }

    // ---- Geometry ------------------------------------------------------------------------------------------------

    void curve2d(int nesting)
    {
        switch (byte()) {
        case 1:  // line: location, direction
            reals(2);
            direction(2);
            break;
        case 2:  // circle, parabola: location, x and y directions, radius or focal length
        case 4:
            reals(2);
            direction(2);
            direction(2);
            reals(1);
            break;
        case 3:  // ellipse, hyperbola: two radii
        case 5:
            reals(2);
            direction(2);
            direction(2);
            reals(2);
            break;
        case 6: {  // Bezier
            const bool rational = byte() != 0;
            const int d = degree();
            reals(std::uint64_t(d + 1) * (rational ? 3 : 2));
            break;
        }
        case 7: {  // B-spline
            const bool rational = byte() != 0;
            byte();
            degree();
            const std::int64_t poles = positive();
            const std::int64_t knotCount = positive();
            need(std::uint64_t(poles) * (rational ? 24 : 16) + std::uint64_t(knotCount) * 12);
            reals(std::uint64_t(poles) * (rational ? 3 : 2));
            knots(knotCount);
            break;
        }
        case 8:  // trimmed: two parameters and the basis
            reals(2);
            basis2d(nesting);
            break;
        case 9:  // offset: distance and the basis
            reals(1);
            basis2d(nesting);
            break;
        default:
            throw Fault();
        }
    }

    void basis2d(int nesting)
    {
        if (nesting >= kMaxBasisNesting)
            throw Fault();
        curve2d(nesting + 1);
    }

    void curve3d(int nesting)
    {
        switch (byte()) {
        case 1:  // line
            reals(3);
            direction(3);
            break;
        case 2:  // circle, parabola: location, axis, x and y directions, one length
        case 4:
            reals(3);
            direction(3);
            direction(3);
            direction(3);
            reals(1);
            break;
        case 3:  // ellipse, hyperbola
        case 5:
            reals(3);
            direction(3);
            direction(3);
            direction(3);
            reals(2);
            break;
        case 6: {
            const bool rational = byte() != 0;
            const int d = degree();
            reals(std::uint64_t(d + 1) * (rational ? 4 : 3));
            break;
        }
        case 7: {
            const bool rational = byte() != 0;
            byte();
            degree();
            const std::int64_t poles = positive();
            const std::int64_t knotCount = positive();
            need(std::uint64_t(poles) * (rational ? 32 : 24) + std::uint64_t(knotCount) * 12);
            reals(std::uint64_t(poles) * (rational ? 4 : 3));
            knots(knotCount);
            break;
        }
        case 8:
            reals(2);
            basis3d(nesting);
            break;
        case 9:  // offset: distance, reference direction, basis
            reals(1);
            direction(3);
            basis3d(nesting);
            break;
        default:
            throw Fault();
        }
    }

    void basis3d(int nesting)
    {
        if (nesting >= kMaxBasisNesting)
            throw Fault();
        curve3d(nesting + 1);
    }

    void placement()
    {
        reals(3);
        direction(3);
        direction(3);
        direction(3);
    }

    void surface(int nesting)
    {
        switch (byte()) {
        case 1:  // plane
            placement();
            break;
        case 2:  // cylinder, sphere: radius
        case 4:
            placement();
            reals(1);
            break;
        case 3:  // cone: radius, semi-angle; torus: two radii
        case 5:
            placement();
            reals(2);
            break;
        case 6:  // linear extrusion: direction, basis curve
            direction(3);
            basisCurve(nesting);
            break;
        case 7:  // revolution: axis location and direction, basis curve
            reals(3);
            direction(3);
            basisCurve(nesting);
            break;
        case 8: {  // Bezier
            const bool uRational = byte() != 0;
            const bool vRational = byte() != 0;
            const bool rational = uRational || vRational;
            const int u = degree();
            const int v = degree();
            reals(std::uint64_t(u + 1) * std::uint64_t(v + 1) * (rational ? 4 : 3));
            break;
        }
        case 9: {  // B-spline
            const bool uRational = byte() != 0;
            const bool vRational = byte() != 0;
            const bool rational = uRational || vRational;
            byte();  // periodic in u and v
            byte();
            degree();
            degree();
            const std::int64_t uPoles = positive();
            const std::int64_t vPoles = positive();
            const std::int64_t uKnots = positive();
            const std::int64_t vKnots = positive();
            // The reader sizes its pole grid as an int product: bound it by the bytes first.
            if (std::uint64_t(uPoles) * std::uint64_t(vPoles) > left() / 24)
                throw Fault();
            const std::uint64_t poles = std::uint64_t(uPoles) * std::uint64_t(vPoles);
            need(poles * (rational ? 32 : 24) + std::uint64_t(uKnots + vKnots) * 12);
            reals(poles * (rational ? 4 : 3));
            knots(uKnots);
            knots(vKnots);
            break;
        }
        case 10:  // rectangular trimmed: four parameters, basis
            reals(4);
            basisSurface(nesting);
            break;
        case 11:  // offset: distance, basis
            reals(1);
            basisSurface(nesting);
            break;
        default:
            throw Fault();
        }
    }

    void basisCurve(int nesting)
    {
        if (nesting >= kMaxBasisNesting)
            throw Fault();
        curve3d(nesting + 1);
    }

    void basisSurface(int nesting)
    {
        if (nesting >= kMaxBasisNesting)
            throw Fault();
        surface(nesting + 1);
    }

    // ---- Shapes: each lists its sub-shapes among the entries before it -------------------------------------------

    void vertexGeometry()
    {
        reals(4);  // tolerance, point
        for (int kind = byte(); kind != 0; kind = byte()) {
            reals(1);  // parameter
            switch (kind) {
            case 1:  // on a curve
                index(0, curves_);
                break;
            case 2:  // on a curve on a surface
                index(1, curves2d_);
                index(1, surfaces_);
                break;
            case 3:  // on a surface
                reals(1);
                index(1, surfaces_);
                break;
            default:
                throw Fault();
            }
            index(0, locations_);
        }
    }

    void continuity()
    {
        if (byte() > kMaxContinuity)
            throw Fault();
    }

    void edgeGeometry()
    {
        reals(1);  // tolerance
        need(3);
        pos_ += 3;  // same parameter, same range, degenerated
        for (int kind = byte(); kind != 0; kind = byte()) {
            switch (kind) {
            case 1:  // 3D curve and range
                index(0, curves_);
                index(0, locations_);
                reals(2);
                break;
            case 2:  // curve on a surface (3: on a closed surface, two curves)
            case 3:
                index(1, curves2d_);
                if (kind == 3) {
                    index(1, curves2d_);
                    continuity();
                }
                index(1, surfaces_);
                index(0, locations_);
                reals(withEndPoints_ ? 6 : 2);  // range, end points in the surface
                break;
            case 4:  // regularity between two surfaces
                continuity();
                index(1, surfaces_);
                index(0, locations_);
                index(1, surfaces_);
                index(0, locations_);
                break;
            default:  // polygons: never written without triangulations
                throw Fault();
            }
        }
    }

    void faceGeometry()
    {
        byte();    // natural restriction
        reals(1);  // tolerance
        index(0, surfaces_);
        index(0, locations_);
        if (byte() > 1)  // 2 would name a triangulation
            throw Fault();
    }

    void checkShapes()
    {
        literal("\n");
        const int count = header("TShapes");
        if (count < 1)
            throw Fault();
        std::vector<std::uint64_t> occurrences(count + 1, 0);
        std::vector<int> depth(count + 1, 0);
        constexpr std::uint64_t saturated = std::uint64_t(1) << 62;
        int lastType = 0;
        for (int i = 1; i <= count; ++i) {
            const int type = byte();
            if (type > kMaxShapeType)
                throw Fault();
            lastType = type;
            if (type == TopAbs_VERTEX)
                vertexGeometry();
            else if (type == TopAbs_EDGE)
                edgeGeometry();
            else if (type == TopAbs_FACE)
                faceGeometry();
            need(7);
            pos_ += 7;  // flags

            std::uint64_t below = 1;
            int deepest = 0;
            // Orientations are read with skipping of white space: only 0-3 and '*' may stand here.
            for (int mark = byte(); mark != '*'; mark = byte()) {
                if (mark > kMaxOrientation)
                    throw Fault();
                const std::int64_t sub = std::int64_t(count) - integer() + 1;
                if (sub < 1 || sub >= i)
                    throw Fault();
                index(0, locations_);
                below = std::min(saturated, below + occurrences[sub]);
                deepest = std::max(deepest, depth[sub]);
            }
            occurrences[i] = below;
            depth[i] = deepest + 1;
            if (depth[i] > kMaxShapeDepth)
                throw Fault();
        }
        if (lastType != TopAbs_COMPOUND)
            throw Fault();
        if (occurrences[count] > kOccurrencesPerByte * data_.size() + kOccurrencesFree)
            throw Fault();
    }
};

// Reads from the bytes in place and never past them. The reader of format 4 looks ahead at each sub-shape and steps
// back to where it was.
class ByteBuffer : public std::streambuf {
public:
    explicit ByteBuffer(std::string_view bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        const off_type base = from == std::ios_base::beg ? 0 : from == std::ios_base::cur ? gptr() - eback()
                                                                                            : egptr() - eback();
        const off_type target = base + offset;
        if (target < 0 || target > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

}  // namespace

std::string writeShapeSet(const TopoDS_Shape& shape)
{
    BinTools_ShapeSet set;
    set.SetFormatNb(BinTools_FormatVersion_VERSION_4);
    set.SetWithTriangles(Standard_False);
    set.SetWithNormals(Standard_False);
    set.Add(shape);
    std::ostringstream out;
    set.Write(out);
    return std::move(out).str();
}

bool checkShapeSet(std::string_view bytes)
{
    try {
        ShapeSetChecker(bytes).check();
        return true;
    } catch (const Fault&) {
        return false;
    }
}

TopoDS_Shape readShapeSet(std::string_view bytes)
{
    if (!checkShapeSet(bytes))
        return TopoDS_Shape();
    ByteBuffer buffer(bytes);
    std::istream in(&buffer);
    BinTools_ShapeSet set;
    try {
        set.Read(in);
    } catch (const Standard_Failure&) {
        return TopoDS_Shape();
    }
    if (set.NbShapes() < 1)
        return TopoDS_Shape();
    const TopoDS_Shape& last = set.Shape(set.NbShapes());
    return last.ShapeType() == TopAbs_COMPOUND ? last : TopoDS_Shape();
}

}  // namespace kit
