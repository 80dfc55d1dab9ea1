// Model files. Layout, little-endian:
//   header   "KRVMODEL", u32 container version, u64 payload size, u32 CRC-32 of the payload
//   payload  the model section and the history section, each as u64 size and bytes (an empty history: size 0), and
//            when some stored body carries round data or tapers, the feature section
//   features the stored bodies that carry them: position, the edges with their round data and taper, the vertices with
//            their round data kind
//   model    the shape set (u64 size, bytes: a compound of one compound per stored body), the attribute sets of the
//            stored bodies and their entities (each distinct set once), the stored bodies (each attribute set named
//            by its position, u32), the model's content (its bodies as positions among the stored ones, frames,
//            attributes, colours). Versions 1 to 4 had no attribute sets, each body and entity storing its own.
//   history  the snapshots, the nodes with their children, the current and the marked node. Each snapshot holds
//            what changed since the content before it (the first: since the model's content): its revision, the
//            body count and the changed bodies as (index, position among the stored ones), the frame count and
//            the changed frames as (index, frame), the attributes and the colours each after a flag telling
//            whether they changed, the current frame. Version 1 stored each snapshot whole, as the model's content.
// A body's shapes are named by their position among the sub-shapes of its compound (TopExp::MapShapes order, 0 for
// none) and an orientation, so every number comes back on the face, edge or vertex it had.
// Counts are u32, texts u32 size and bytes; pending change codes, fences and open transactions are not stored.
#include "ModelFile.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>
#include <zlib.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "RegularFile.h"
#include "ShapeSetBytes.h"
#include "ShellShapes.h"

namespace kit {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'K', 'R', 'V', 'M', 'O', 'D', 'E', 'L'};
constexpr std::uint32_t kVersion = 5;
// Version 1 stored every snapshot of the history whole, version 2 had no feature section, versions 1 to 3 no
// command texts of the steps and no literals of the roles; they are still read, their steps without texts.
constexpr std::uint32_t kFirstVersion = 1;
constexpr std::uint32_t kFeatureVersion = 3;
constexpr std::uint32_t kFirstVersionWithTexts = 4;
constexpr std::uint32_t kFirstVersionWithAttributeSets = 5;
constexpr std::size_t kVersionEnd = 12;
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kLongestName = 15;

// Thrown while reading: the error number of the part that is broken.
struct Broken {
    int number;
};

std::uint64_t littleAt(const std::uint8_t* data, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(data[i]) << (8 * i);
    return value;
}

// The CRC-32 of zip files and PNG pictures.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    return static_cast<std::uint32_t>(crc32_z(0, data, size));
}

// ---- Bytes ----------------------------------------------------------------------------------------------------------

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u32(std::uint32_t v) { little(v, 4); }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void f64(double v) { little(std::bit_cast<std::uint64_t>(v), 8); }
    void count(std::size_t n) { u32(static_cast<std::uint32_t>(n)); }
    void flag(bool v) { u8(v ? 1 : 0); }

    void raw(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }

    void text(std::string_view s)
    {
        count(s.size());
        raw(s.data(), s.size());
    }

    void block(const std::vector<std::uint8_t>& data)
    {
        u64(data.size());
        raw(data.data(), data.size());
    }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;

    void little(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

// Reads within its bytes only; anything short, out of range or not finite throws Broken with its error number.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size, int fault) : data_(data), size_(size), fault_(fault) {}

    [[noreturn]] void fail() const { throw Broken{fault_}; }

    std::size_t left() const { return size_ - pos_; }
    bool empty() const { return size_ == 0; }

    void expectEnd() const
    {
        if (pos_ != size_)
            fail();
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(little(1)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64() { return little(8); }

    double f64()
    {
        const double v = std::bit_cast<double>(little(8));
        if (!std::isfinite(v))
            fail();
        return v;
    }

    bool flag()
    {
        const std::uint8_t v = u8();
        if (v > 1)
            fail();
        return v == 1;
    }

    // A count of items that take at least minBytes each of what is left.
    std::uint32_t count(std::size_t minBytes)
    {
        const std::uint32_t n = u32();
        if (n > left() / minBytes)
            fail();
        return n;
    }

    // An int in [lowest, highest].
    int within(int lowest, int highest)
    {
        const std::int32_t v = i32();
        if (v < lowest || v > highest)
            fail();
        return v;
    }

    const std::uint8_t* take(std::size_t n)
    {
        if (n > left())
            fail();
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    std::string text(std::size_t longest = SIZE_MAX)
    {
        const std::uint32_t n = count(1);
        if (n > longest)
            fail();
        const std::uint8_t* p = take(n);
        return std::string(reinterpret_cast<const char*>(p), n);
    }

    // A u64 size and that many bytes, read by a reader of their own that fails with the given number.
    ByteReader block(int fault)
    {
        const std::uint64_t n = u64();
        if (n > left())
            fail();
        return ByteReader(take(static_cast<std::size_t>(n)), static_cast<std::size_t>(n), fault);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    int fault_;

    std::uint64_t little(int bytes) { return littleAt(take(bytes), bytes); }
};

// ---- Attributes -----------------------------------------------------------------------------------------------------

void writeAttributes(ByteWriter& out, const Attributes& attrs)
{
    for (const auto* space : {&attrs.values, &attrs.flags}) {
        out.count(space->size());
        for (const auto& [name, value] : *space) {
            out.text(name);
            out.text(value);
        }
    }
    out.count(attrs.markers.size());
    for (const auto& [marker, value] : attrs.markers) {
        out.i32(marker);
        out.i32(value);
    }
    out.text(attrs.colour);
}

struct ReadTotals {
    int highestMarker = 0;
};

Attributes readAttributes(ByteReader& in, ReadTotals& totals)
{
    Attributes attrs;
    for (auto* space : {&attrs.values, &attrs.flags}) {
        const std::uint32_t n = in.count(9);
        for (std::uint32_t i = 0; i < n; ++i) {
            std::string name = in.text(kLongestName);
            if (name.empty() || space->count(name))
                in.fail();
            (*space)[std::move(name)] = in.text();
        }
    }
    const std::uint32_t markers = in.count(8);
    for (std::uint32_t i = 0; i < markers; ++i) {
        const int marker = in.i32();
        if (attrs.markers.count(marker))
            in.fail();
        attrs.markers[marker] = in.i32();
        totals.highestMarker = std::max(totals.highestMarker, marker);
    }
    attrs.colour = in.text(kLongestName);
    return attrs;
}

// The attribute sets of the stored bodies and their entities: most entities of a model carry one of a few sets,
// so each distinct set is written once and named by its position. Entities share their sets in memory, so a set
// met before is known by its address without writing it again.
class AttributeSetsOut {
public:
    void write(ByteWriter& out, const Attributes& attrs)
    {
        const auto known = byAddress_.find(&attrs);
        if (known != byAddress_.end()) {
            out.u32(known->second);
            return;
        }
        ByteWriter set;
        writeAttributes(set, attrs);
        std::string key(set.bytes().begin(), set.bytes().end());
        const auto [it, added] = positions_.try_emplace(std::move(key), static_cast<std::uint32_t>(positions_.size()));
        if (added)
            sets_.raw(set.bytes().data(), set.bytes().size());
        byAddress_.emplace(&attrs, it->second);
        out.u32(it->second);
    }

    // The sets in the order of their positions.
    void writeSets(ByteWriter& out)
    {
        out.count(positions_.size());
        out.raw(sets_.bytes().data(), sets_.bytes().size());
    }

private:
    std::unordered_map<std::string, std::uint32_t> positions_;
    std::unordered_map<const Attributes*, std::uint32_t> byAddress_;
    ByteWriter sets_;
};

// How the stored bodies' attributes are read: from the sets before them, or each in place in the older files.
class AttributeSetsIn {
public:
    AttributeSetsIn() = default;

    AttributeSetsIn(ByteReader& in, ReadTotals& totals) : shared_(true)
    {
        const std::uint32_t count = in.count(16);
        sets_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            sets_.push_back(readAttributes(in, totals));
    }

    // A stored set is shared by every entity that names it, as the entities of a model share them in memory.
    SharedAttributes read(ByteReader& in, ReadTotals& totals) const
    {
        if (!shared_)
            return readAttributes(in, totals);
        const std::uint32_t position = in.u32();
        if (position >= sets_.size())
            in.fail();
        return sets_[position];
    }

private:
    bool shared_ = false;
    std::vector<SharedAttributes> sets_;
};

// ---- A body's shapes ------------------------------------------------------------------------------------------------

// The compound a body is stored as: its shells, then the other shapes its tables hold that are not sub-shapes of
// them (free boundaries, inner wires as faces run them, the edges carrying seam curves).
class BodyShapesOut {
public:
    // The map is made as the parts go in, in the order TopExp::MapShapes gives the finished compound: the compound,
    // then each part with the sub-shapes not met before.
    explicit BodyShapesOut(const Body& body)
    {
        BRep_Builder builder;
        builder.MakeCompound(compound_);
        map_.Add(compound_);
        takeHeldShapes(body, map_, [&](const TopoDS_Shape& part) { builder.Add(compound_, part); });
        for (const SeamEntry& seam : body.seams.entries()) {
            TopoDS_Edge carrier;
            if (seam.live) {
                if (seam.curve.IsNull())
                    throw Broken{kErrFileBroken};
                builder.MakeEdge(carrier, seam.curve, Precision::Confusion());
                builder.Add(compound_, carrier);
                TopExp::MapShapes(carrier, map_);
            }
            seamCarriers_.push_back(carrier);
        }
    }

    const TopoDS_Compound& compound() const { return compound_; }
    const TopoDS_Edge& seamCarrier(int number) const { return seamCarriers_[number - 1]; }

    void ref(ByteWriter& out, const TopoDS_Shape& shape) const
    {
        out.u32(shape.IsNull() ? 0 : static_cast<std::uint32_t>(map_.FindIndex(shape)));
        out.u8(shape.IsNull() ? 0 : static_cast<std::uint8_t>(shape.Orientation()));
    }

private:
    TopoDS_Compound compound_;
    TopTools_IndexedMapOfShape map_;
    std::vector<TopoDS_Edge> seamCarriers_;
};

class BodyShapesIn {
public:
    explicit BodyShapesIn(const TopoDS_Shape& compound) { TopExp::MapShapes(compound, map_); }

    // A stored shape of the type (TopAbs_SHAPE: of any type), or a null one when the reference is 0 and a null
    // shape may stand there.
    TopoDS_Shape ref(ByteReader& in, TopAbs_ShapeEnum type, bool required) const
    {
        const std::uint32_t index = in.u32();
        const std::uint8_t orientation = in.u8();
        if (orientation > TopAbs_EXTERNAL)
            in.fail();
        if (index == 0) {
            if (required || orientation != 0)
                in.fail();
            return TopoDS_Shape();
        }
        if (index > static_cast<std::uint32_t>(map_.Extent()))
            in.fail();
        const TopoDS_Shape& shape = map_(static_cast<int>(index));
        if (type != TopAbs_SHAPE && shape.ShapeType() != type)
            in.fail();
        return shape.Oriented(static_cast<TopAbs_Orientation>(orientation));
    }

private:
    TopTools_IndexedMapOfShape map_;
};

// ---- Bodies ---------------------------------------------------------------------------------------------------------

// ---- Feature data ---------------------------------------------------------------------------------------------------

void writeLaw(ByteWriter& out, const SizeLaw& law)
{
    out.i32(law.form());
    for (const std::vector<double>* numbers : {&law.parameters(), &law.values(), &law.coefficients()}) {
        out.count(numbers->size());
        for (double v : *numbers)
            out.f64(v);
    }
}

SizeLaw readLaw(ByteReader& in)
{
    const int form = in.i32();
    std::vector<double> numbers[3];
    for (std::vector<double>& list : numbers) {
        list.resize(in.count(8));
        for (double& v : list)
            v = in.f64();
    }
    SizeLaw law;
    if (!SizeLaw::restore(form, numbers[0], numbers[1], numbers[2], law))
        in.fail();
    return law;
}

// The body's round data and tapers, or false when it carries none.
bool writeBodyFeatures(ByteWriter& out, const Body& body)
{
    std::vector<int> edges, vertices;
    for (int n = 1; n <= body.edges.highest(); ++n)
        if (const EdgeEntry* edge = body.edges.find(n); edge && (edge->round || edge->taper))
            edges.push_back(n);
    for (int n = 1; n <= body.vertices.highest(); ++n)
        if (const VertexEntry* vertex = body.vertices.find(n); vertex && vertex->roundMode)
            vertices.push_back(n);
    if (edges.empty() && vertices.empty())
        return false;
    out.count(edges.size());
    for (int n : edges) {
        const EdgeEntry& edge = body.edges.at(n);
        out.i32(n);
        out.flag(edge.round != nullptr);
        if (edge.round) {
            out.i32(edge.round->mode);
            out.i32(edge.round->vertex);
            writeLaw(out, edge.round->left);
            writeLaw(out, edge.round->right);
        }
        out.flag(edge.taper != nullptr);
        if (edge.taper) {
            out.i32(edge.taper->mode);
            out.i32(edge.taper->vertex);
            out.f64(edge.taper->angle);
        }
    }
    out.count(vertices.size());
    for (int n : vertices) {
        out.i32(n);
        out.i32(body.vertices.at(n).roundMode);
    }
    return true;
}

// Puts the stored round data and tapers on the body's live edges and vertices.
void readBodyFeatures(ByteReader& in, Body& body)
{
    const std::uint32_t edges = in.count(6);
    for (std::uint32_t i = 0; i < edges; ++i) {
        const int n = in.i32();
        if (!body.edges.isLive(n))
            in.fail();
        EdgeEntry& edge = body.edges.at(n);
        if (in.flag()) {
            auto round = std::make_shared<RoundData>();
            round->mode = in.i32();
            round->vertex = in.within(0, INT_MAX);
            round->left = readLaw(in);
            round->right = readLaw(in);
            edge.round = std::move(round);
        }
        if (in.flag()) {
            auto taper = std::make_shared<EdgeTaper>();
            taper->mode = in.i32();
            taper->vertex = in.within(0, INT_MAX);
            taper->angle = in.f64();
            edge.taper = std::move(taper);
        }
    }
    const std::uint32_t vertices = in.count(8);
    for (std::uint32_t i = 0; i < vertices; ++i) {
        const int n = in.i32();
        if (!body.vertices.isLive(n))
            in.fail();
        body.vertices.at(n).roundMode = in.i32();
    }
}

void writeBody(ByteWriter& out, const Body& body, const BodyShapesOut& shapes, AttributeSetsOut& sets)
{
    out.flag(body.live);
    if (!body.live)
        return;
    out.text(body.name);
    sets.write(out, body.attrs.get());
    out.i32(body.firstFrame);

    out.count(body.shells.size());
    for (const Shell& shell : body.shells) {
        out.i32(shell.number);
        shapes.ref(out, shell.shape);
    }

    // Dead entries keep their place and nothing else.
    auto entries = [&](const auto& table, auto writeEntry) {
        out.count(table.entries().size());
        for (int number = 1; number <= table.highest(); ++number) {
            const auto& entry = table.at(number);
            out.flag(entry.live);
            if (entry.live) {
                writeEntry(entry, number);
                sets.write(out, entry.attrs.get());
            }
        }
    };
    entries(body.loops, [&](const LoopEntry& loop, int) {
        out.u8(static_cast<std::uint8_t>(loop.cls));
        out.flag(loop.open);
        out.flag(loop.boundary);
        shapes.ref(out, loop.face);
        shapes.ref(out, loop.wire);
    });
    entries(body.edges, [&](const EdgeEntry& edge, int) { shapes.ref(out, edge.edge); });
    entries(body.vertices, [&](const VertexEntry& vertex, int) { shapes.ref(out, vertex.vertex); });
    entries(body.seams, [&](const SeamEntry& entry, int number) {
        shapes.ref(out, shapes.seamCarrier(number));
        out.f64(entry.first);
        out.f64(entry.last);
        out.flag(entry.bounded);
        out.i32(entry.display);
        out.flag(entry.hidden);
    });
    entries(body.points, [&](const PointEntry& point, int) {
        out.f64(point.position.X());
        out.f64(point.position.Y());
        out.f64(point.position.Z());
        out.i32(point.display);
        out.flag(point.hidden);
    });
    entries(body.roles, [&](const RoleEntry& role, int) {
        const RoleDim& d = role.dimension;
        out.i32(d.kind);
        out.f64(d.value);
        out.f64(d.change);
        out.f64(d.factor);
        out.i32(d.arrowSide);
        for (int k : d.kit)
            out.i32(k);
        out.i32(role.noSeed);
        out.i32(role.pcType);
        out.count(role.members.size());
        for (int member : role.members)
            out.i32(member);
        out.i32(role.originText);
        out.i32(role.originLiteral);
    });
    out.count(body.roleMembers.size());
    for (const std::vector<int>& member : body.roleMembers) {
        out.count(member.size());
        for (int value : member)
            out.i32(value);
    }
}

bool edgesWithin(const TopoDS_Shape& wire, const TopTools_IndexedMapOfShape& edges)
{
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next())
        if (!edges.Contains(it.Current()))
            return false;
    return true;
}

// The faces, edges and vertices of shapes, each once: a face or edge met before had its sub-shapes gathered then.
struct SubShapes {
    TopTools_IndexedMapOfShape faces, edges, vertices;

    void gather(const TopoDS_Shape& shape)
    {
        const TopAbs_ShapeEnum type = shape.ShapeType();
        TopTools_IndexedMapOfShape* map = type == TopAbs_FACE   ? &faces
                                          : type == TopAbs_EDGE   ? &edges
                                          : type == TopAbs_VERTEX ? &vertices
                                                                  : nullptr;
        if (map) {
            const int before = map->Extent();
            if (map->Add(shape) <= before)
                return;
        }
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
            gather(it.Value());
    }
};

// Whether the tables name exactly the faces, edges and vertices of the shells, as renumbering leaves them: every
// later query relies on it.
bool tablesMatchShells(const Body& body)
{
    SubShapes shapes;
    for (const Shell& shell : body.shells) {
        const TopAbs_ShapeEnum type = shell.shape.ShapeType();
        if (type != TopAbs_SOLID && type != TopAbs_SHELL && type != TopAbs_WIRE)
            return false;
        if (shell.number < 1 || shell.number > body.loops.highest())
            return false;
        shapes.gather(shell.shape);
    }
    const TopTools_IndexedMapOfShape& faces = shapes.faces;
    const TopTools_IndexedMapOfShape& allEdges = shapes.edges;
    const TopTools_IndexedMapOfShape& vertices = shapes.vertices;
    TopTools_IndexedMapOfShape edges;
    for (int i = 1; i <= allEdges.Extent(); ++i)
        if (!BRep_Tool::Degenerated(TopoDS::Edge(allEdges(i))))
            edges.Add(allEdges(i));

    // Each shape of a map is claimed by exactly one live entry.
    auto claimAll = [](const TopTools_IndexedMapOfShape& map, const std::vector<TopoDS_Shape>& claims) {
        std::vector<bool> seen(map.Extent(), false);
        for (const TopoDS_Shape& shape : claims) {
            const int i = map.FindIndex(shape);
            if (i == 0 || seen[i - 1])
                return false;
            seen[i - 1] = true;
        }
        return static_cast<int>(claims.size()) == map.Extent();
    };

    std::vector<TopoDS_Shape> faceClaims, edgeClaims, vertexClaims;
    // Every loop has a wire of its own, so each wire is walked once.
    TopTools_MapOfShape wires;
    for (const LoopEntry& loop : body.loops.entries()) {
        if (!loop.live)
            continue;
        if (!loop.wire.IsNull() && !wires.Add(loop.wire))
            return false;
        switch (loop.cls) {
        case kFaceLoop:
        case kBareFace:
            faceClaims.push_back(loop.face);
            if (!edgesWithin(loop.wire, allEdges))
                return false;
            break;
        case kInnerLoop:
            if (!faces.Contains(loop.face) || !edgesWithin(loop.wire, allEdges))
                return false;
            break;
        default:
            if (!edgesWithin(loop.wire, edges))
                return false;
        }
    }
    for (const EdgeEntry& edge : body.edges.entries())
        if (edge.live)
            edgeClaims.push_back(edge.edge);
    for (const VertexEntry& vertex : body.vertices.entries())
        if (vertex.live)
            vertexClaims.push_back(vertex.vertex);
    return claimAll(faces, faceClaims) && claimAll(edges, edgeClaims) && claimAll(vertices, vertexClaims);
}

template <class Entry, class ReadEntry>
void readEntries(ByteReader& in, EntityTable<Entry>& table, ReadTotals& totals, const AttributeSetsIn& sets,
                 ReadEntry readEntry)
{
    const std::uint32_t n = in.count(1);
    for (std::uint32_t i = 0; i < n; ++i) {
        Entry entry;
        entry.live = in.flag();
        if (entry.live) {
            readEntry(entry);
            entry.attrs = sets.read(in, totals);
        }
        table.appendAsIs(std::move(entry));
    }
}

std::shared_ptr<Body> readBody(ByteReader& in, const TopoDS_Shape& compound, ReadTotals& totals,
                               const AttributeSetsIn& sets, std::uint32_t version)
{
    auto body = std::make_shared<Body>();
    body->live = in.flag();
    if (!body->live) {
        if (compound.NbChildren() != 0)
            in.fail();
        return body;
    }
    const BodyShapesIn shapes(compound);
    body->name = in.text();
    body->attrs = sets.read(in, totals);
    body->firstFrame = in.within(0, INT_MAX);

    const std::uint32_t shells = in.count(9);
    for (std::uint32_t i = 0; i < shells; ++i) {
        Shell shell;
        // Shells are kept in increasing number.
        shell.number = in.within(body->shells.empty() ? 1 : body->shells.back().number + 1, INT_MAX);
        // A solid, a sheet or a wire: the table check below sees to its type.
        shell.shape = shapes.ref(in, TopAbs_SHAPE, true);
        body->shells.push_back(shell);
    }

    readEntries(in, body->loops, totals, sets, [&](LoopEntry& loop) {
        loop.cls = in.u8();
        if (loop.cls < kInnerLoop || loop.cls > kFaceLoop)
            in.fail();
        loop.open = in.flag();
        loop.boundary = in.flag();
        // Holes and cycles are wires; a face may have none, as a face without a boundary.
        const bool isFace = loop.cls == kFaceLoop || loop.cls == kBareFace;
        loop.face = TopoDS::Face(shapes.ref(in, TopAbs_FACE, loop.cls != kWireLoop));
        loop.wire = TopoDS::Wire(shapes.ref(in, TopAbs_WIRE, !isFace));
    });
    readEntries(in, body->edges, totals, sets,
                [&](EdgeEntry& edge) { edge.edge = TopoDS::Edge(shapes.ref(in, TopAbs_EDGE, true)); });
    readEntries(in, body->vertices, totals, sets,
                [&](VertexEntry& vertex) { vertex.vertex = TopoDS::Vertex(shapes.ref(in, TopAbs_VERTEX, true)); });
    readEntries(in, body->seams, totals, sets, [&](SeamEntry& seam) {
        const TopoDS_Edge carrier = TopoDS::Edge(shapes.ref(in, TopAbs_EDGE, true));
        double first = 0.0, last = 0.0;
        seam.curve = BRep_Tool::Curve(carrier, first, last);
        if (seam.curve.IsNull())
            in.fail();
        seam.first = in.f64();
        seam.last = in.f64();
        seam.bounded = in.flag();
        seam.display = in.i32();
        seam.hidden = in.flag();
    });
    readEntries(in, body->points, totals, sets, [&](PointEntry& point) {
        const double x = in.f64();
        const double y = in.f64();
        const double z = in.f64();
        point.position = gp_Pnt(x, y, z);
        point.display = in.i32();
        point.hidden = in.flag();
    });
    readEntries(in, body->roles, totals, sets, [&](RoleEntry& role) {
        RoleDim& d = role.dimension;
        d.kind = in.i32();
        d.value = in.f64();
        d.change = in.f64();
        d.factor = in.f64();
        d.arrowSide = in.i32();
        for (int& k : d.kit)
            k = in.i32();
        role.noSeed = in.i32();
        role.pcType = in.i32();
        role.members.resize(in.count(4));
        for (int& member : role.members)
            member = in.i32();
        if (version >= kFirstVersionWithTexts) {
            role.originText = in.within(0, INT_MAX);
            role.originLiteral = in.within(-1, INT_MAX);
        }
    });
    const std::uint32_t members = in.count(4);
    for (std::uint32_t i = 0; i < members; ++i) {
        std::vector<int> member(in.count(4));
        for (int& value : member)
            value = in.i32();
        body->roleMembers.push_back(std::move(member));
    }
    if (!tablesMatchShells(*body))
        in.fail();
    body->rememberCheckedTables();
    return body;
}

// ---- Contents -------------------------------------------------------------------------------------------------------

// The bodies a file stores, each once: the content's and every written snapshot's share most of them.
class BodyPool {
public:
    void add(const std::shared_ptr<const Body>& body)
    {
        if (positions_.emplace(body.get(), static_cast<std::uint32_t>(bodies_.size())).second)
            bodies_.push_back(body.get());
    }

    std::uint32_t position(const Body* body) const { return positions_.at(body); }
    const std::vector<const Body*>& bodies() const { return bodies_; }

private:
    std::vector<const Body*> bodies_;
    std::map<const Body*, std::uint32_t> positions_;
};

void writeColour(ByteWriter& out, const ColorRec& rec)
{
    out.raw(rec.name, sizeof rec.name);
    for (const double* triple : {rec.ambient, rec.diffuse, rec.specular, rec.transparency})
        for (int i = 0; i < 3; ++i)
            out.f64(triple[i]);
    out.i32(rec.zero[0]);
    out.i32(rec.zero[1]);
    out.i32(rec.one);
    out.i32(rec.unused);
    out.f64(rec.shininess);
}

ColorRec readColour(ByteReader& in)
{
    ColorRec rec{};
    std::memcpy(rec.name, in.take(sizeof rec.name), sizeof rec.name);
    for (double* triple : {rec.ambient, rec.diffuse, rec.specular, rec.transparency})
        for (int i = 0; i < 3; ++i)
            triple[i] = in.f64();
    rec.zero[0] = in.i32();
    rec.zero[1] = in.i32();
    rec.one = in.i32();
    rec.unused = in.i32();
    rec.shininess = in.f64();
    return rec;
}

void writeDirection(ByteWriter& out, const gp_Dir& d)
{
    out.f64(d.X());
    out.f64(d.Y());
    out.f64(d.Z());
}

gp_Vec readVector(ByteReader& in)
{
    const double x = in.f64();
    const double y = in.f64();
    const double z = in.f64();
    return gp_Vec(x, y, z);
}

void writeFrame(ByteWriter& out, const Frame& frame)
{
    out.flag(frame.live);
    if (!frame.live)
        return;
    const gp_Pnt& origin = frame.axes.Location();
    out.f64(origin.X());
    out.f64(origin.Y());
    out.f64(origin.Z());
    writeDirection(out, frame.axes.Direction());
    writeDirection(out, frame.axes.XDirection());
    writeDirection(out, frame.axes.YDirection());
    out.i32(frame.owner);
    writeAttributes(out, frame.attrs.get());
}

void writeColours(ByteWriter& out, const std::map<std::string, ColorRec>& colours)
{
    out.count(colours.size());
    for (const auto& [name, rec] : colours) {
        out.text(name);
        writeColour(out, rec);
    }
}

void writeContent(ByteWriter& out, const ModelContent& content, const BodyPool& pool)
{
    out.u64(content.revision);
    out.count(content.bodies.size());
    for (const auto& body : content.bodies)
        out.u32(pool.position(body.get()));
    out.count(content.frames.size());
    for (const Frame& frame : content.frames)
        writeFrame(out, frame);
    writeAttributes(out, content.attrs.get());
    writeColours(out, content.colours.get());
    out.i32(content.currentFrame);
}

// A content as what changed since the one written before it: the bodies and frames at the indices where the two
// differ, the attributes and colours when they differ.
void writeContentChanges(ByteWriter& out, const ModelContent& content, const ModelContent& before,
                         const BodyPool& pool)
{
    out.u64(content.revision);
    std::vector<std::uint32_t> bodies, frames;
    PersistentVector<BodyRef>::forEachDifference(before.bodies, content.bodies, [&](size_t i) {
        if (i < content.bodies.size() && (i >= before.bodies.size() || before.bodies[i] != content.bodies[i]))
            bodies.push_back(static_cast<std::uint32_t>(i));
    });
    PersistentVector<Frame>::forEachDifference(before.frames, content.frames, [&](size_t i) {
        if (i < content.frames.size() && (i >= before.frames.size() || !sameFrame(before.frames[i], content.frames[i])))
            frames.push_back(static_cast<std::uint32_t>(i));
    });
    out.count(content.bodies.size());
    out.count(bodies.size());
    for (std::uint32_t i : bodies) {
        out.u32(i);
        out.u32(pool.position(content.bodies[i].get()));
    }
    out.count(content.frames.size());
    out.count(frames.size());
    for (std::uint32_t i : frames) {
        out.u32(i);
        writeFrame(out, content.frames[i]);
    }
    const bool attrsChanged = !content.attrs.sharedWith(before.attrs) && !(content.attrs.get() == before.attrs.get());
    out.flag(attrsChanged);
    if (attrsChanged)
        writeAttributes(out, content.attrs.get());
    const bool coloursChanged = !content.colours.sharedWith(before.colours);
    out.flag(coloursChanged);
    if (coloursChanged)
        writeColours(out, content.colours.get());
    out.i32(content.currentFrame);
}

gp_Ax3 readAxes(ByteReader& in)
{
    const gp_Vec origin = readVector(in);
    const gp_Vec z = readVector(in);
    const gp_Vec x = readVector(in);
    const gp_Vec y = readVector(in);
    // Three unit directions at right angles, as gp_Ax3 keeps them.
    auto unit = [](const gp_Vec& v) { return std::abs(v.Magnitude() - 1.0) <= 1e-9; };
    auto square = [](const gp_Vec& a, const gp_Vec& b) { return std::abs(a.Dot(b)) <= 1e-9; };
    if (!(unit(z) && unit(x) && unit(y) && square(z, x) && square(z, y) && square(x, y)))
        in.fail();
    gp_Ax3 axes(gp_Pnt(origin.XYZ()), gp_Dir(z), gp_Dir(x));
    if (y.Dot(z.Crossed(x)) < 0.0)
        axes.YReverse();
    return axes;
}

// The read values become the table, which starts as an earlier version's: entries equal to that version's stay
// shared with it, so a history read back costs what changed between its snapshots.
template <class T, class Same>
void adopt(PersistentVector<T>& table, std::vector<T> values, Same same)
{
    if (table.size() > values.size())
        table.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (i >= table.size())
            table.push_back(std::move(values[i]));
        else if (!same(table[i], values[i]))
            table.set(i, std::move(values[i]));
    }
}

template <class T, class Same>
void adopt(SharedValue<T>& shared, T value, Same same)
{
    if (!same(shared.get(), value))
        shared.set(std::move(value));
}

bool sameColours(const std::map<std::string, ColorRec>& a, const std::map<std::string, ColorRec>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && std::memcmp(&x.second, &y.second, sizeof(ColorRec)) == 0;
    });
}

// The frame's owner is checked with the whole content.
Frame readFrame(ByteReader& in, ReadTotals& totals)
{
    Frame frame;
    frame.live = in.flag();
    if (!frame.live)
        return frame;
    frame.axes = readAxes(in);
    frame.owner = in.i32();
    frame.attrs = readAttributes(in, totals);
    return frame;
}

std::map<std::string, ColorRec> readColours(ByteReader& in)
{
    std::map<std::string, ColorRec> colours;
    const std::uint32_t count = in.count(5);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name = in.text(kLongestName);
        const ColorRec rec = readColour(in);
        // The record holds its name as the table does, ended by a NUL.
        if (name.empty() || colours.count(name) || strnlen(rec.name, sizeof rec.name) != name.size() ||
            std::memcmp(rec.name, name.data(), name.size()) != 0)
            in.fail();
        colours[std::move(name)] = rec;
    }
    return colours;
}

std::shared_ptr<const Body> pooledBody(ByteReader& in, const std::vector<std::shared_ptr<const Body>>& pool)
{
    const std::uint32_t position = in.u32();
    if (position >= pool.size())
        in.fail();
    return pool[position];
}

// What every content must hold: frame 1 and the current frame live, owners that are live bodies, first frames
// that exist.
void checkContent(ByteReader& in, const ModelContent& content)
{
    const int frameCount = static_cast<int>(content.frames.size());
    const int bodyCount = static_cast<int>(content.bodies.size());
    if (frameCount == 0 || content.currentFrame < 1 || content.currentFrame > frameCount || !content.frames[0].live ||
        !content.frames[content.currentFrame - 1].live)
        in.fail();
    for (const Frame& frame : content.frames)
        if (frame.live && (frame.owner < 0 || frame.owner > bodyCount ||
                           (frame.owner > 0 && !content.bodies[frame.owner - 1]->live)))
            in.fail();
    for (const auto& body : content.bodies)
        if (body->firstFrame > frameCount)
            in.fail();
}

// A content as stored whole; previous, when given, is the content read before it, whose unchanged parts it shares.
ModelContent readContent(ByteReader& in, const std::vector<std::shared_ptr<const Body>>& pool, ReadTotals& totals,
                         const ModelContent* previous = nullptr)
{
    ModelContent content;
    if (previous)
        content = *previous;
    content.revision = in.u64();
    std::vector<BodyRef> bodies(in.count(4));
    for (auto& body : bodies)
        body = pooledBody(in, pool);
    std::vector<Frame> frames(in.count(1));
    for (Frame& frame : frames)
        frame = readFrame(in, totals);
    adopt(content.bodies, std::move(bodies), std::equal_to<>());
    adopt(content.frames, std::move(frames), sameFrame);
    adopt(content.attrs, readAttributes(in, totals), std::equal_to<>());
    adopt(content.colours, readColours(in), sameColours);
    content.currentFrame = in.i32();
    checkContent(in, content);
    return content;
}

// A content stored as its changes since the content before it.
ModelContent readContentChanges(ByteReader& in, const std::vector<std::shared_ptr<const Body>>& pool,
                                ReadTotals& totals, const ModelContent& before)
{
    ModelContent content = before;
    content.revision = in.u64();
    auto changes = [&](auto& table, std::size_t minBytes, auto readEntry) {
        const std::uint32_t size = in.count(4);
        if (size < table.size())
            table.resize(size);
        const std::uint32_t changed = in.count(minBytes);
        std::uint32_t last = 0;
        for (std::uint32_t k = 0; k < changed; ++k) {
            const std::uint32_t i = in.u32();
            // Indices rise, so no entry is written twice.
            if (i >= size || (k > 0 && i <= last))
                in.fail();
            last = i;
            // Entries not written stay as before; an index past the old end needs every one before it.
            if (i > table.size())
                in.fail();
            if (i == table.size())
                table.push_back(readEntry());
            else
                table.set(i, readEntry());
        }
        if (table.size() != size)
            in.fail();
    };
    changes(content.bodies, 8, [&] { return pooledBody(in, pool); });
    changes(content.frames, 5, [&] { return readFrame(in, totals); });
    if (in.flag())
        content.attrs.set(readAttributes(in, totals));
    if (in.flag())
        content.colours.set(readColours(in));
    content.currentFrame = in.i32();
    checkContent(in, content);
    return content;
}

// ---- History --------------------------------------------------------------------------------------------------------

void writeHistory(ByteWriter& out, const HistoryTree& tree, const ModelContent& content, const BodyPool& pool)
{
    std::vector<const ModelContent*> snapshots;
    std::map<const ModelContent*, std::uint32_t> snapshotPositions;
    std::map<const HistoryNode*, std::uint32_t> nodePositions;
    for (const auto& node : tree.nodes()) {
        nodePositions.emplace(node.get(), static_cast<std::uint32_t>(nodePositions.size()));
        if (snapshotPositions.emplace(node->snapshot.get(), static_cast<std::uint32_t>(snapshots.size())).second)
            snapshots.push_back(node->snapshot.get());
    }
    out.count(snapshots.size());
    const ModelContent* before = &content;
    for (const ModelContent* snapshot : snapshots) {
        writeContentChanges(out, *snapshot, *before, pool);
        before = snapshot;
    }
    out.count(tree.nodes().size());
    for (const auto& node : tree.nodes()) {
        out.i32(node->stage);
        out.i32(node->step);
        out.text(node->label);
        out.i32(node->bits);
        out.count(node->commands.size());
        for (const CommandPart& part : node->commands) {
            out.i32(part.id);
            out.text(part.text);
        }
        out.u32(snapshotPositions.at(node->snapshot.get()));
        out.count(node->children.size());
        for (const HistoryNode* child : node->children)
            out.u32(nodePositions.at(child));
    }
    out.u32(nodePositions.at(tree.current));
    out.i32(tree.marked ? static_cast<std::int32_t>(nodePositions.at(tree.marked)) : -1);
    out.i32(tree.lastPart);
}

struct ReadHistory {
    HistoryTree tree;
    std::vector<std::shared_ptr<ModelContent>> snapshots;
};

// Nodes are stored parents first (a node is always made after its parent): the root comes first and every child
// after the node that lists it, so the links form a tree.
ReadHistory readHistory(ByteReader& in, const std::vector<std::shared_ptr<const Body>>& pool, ReadTotals& totals,
                        const ModelContent& content, std::uint32_t version)
{
    ReadHistory history;
    history.snapshots.resize(in.count(8));
    const ModelContent* previous = &content;
    for (auto& snapshot : history.snapshots) {
        snapshot = std::make_shared<ModelContent>(version == kFirstVersion
                                                      ? readContent(in, pool, totals, previous)
                                                      : readContentChanges(in, pool, totals, *previous));
        previous = snapshot.get();
    }
    const std::uint32_t count = in.count(24);
    if (count == 0)
        in.fail();
    std::vector<HistoryNode*> nodes;
    std::vector<std::vector<std::uint32_t>> children(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto node = std::make_unique<HistoryNode>();
        node->stage = in.i32();
        node->step = in.i32();
        node->label = in.text();
        node->bits = in.i32();
        if (version >= kFirstVersionWithTexts) {
            node->commands.resize(in.count(8));
            for (CommandPart& part : node->commands) {
                part.id = in.within(1, INT_MAX);
                part.text = in.text();
            }
        }
        const std::uint32_t snapshot = in.u32();
        if (snapshot >= history.snapshots.size())
            in.fail();
        node->snapshot = history.snapshots[snapshot];
        children[i].resize(in.count(4));
        for (std::uint32_t& child : children[i]) {
            child = in.u32();
            if (child <= i || child >= count)
                in.fail();
        }
        // Node ids are unique in a tree.
        if (history.tree.find(node->stage, node->step))
            in.fail();
        nodes.push_back(history.tree.add(std::move(node)));
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t child : children[i]) {
            if (nodes[child]->parent)
                in.fail();
            nodes[child]->parent = nodes[i];
            nodes[i]->children.push_back(nodes[child]);
        }
    }
    for (std::uint32_t i = 1; i < count; ++i)
        if (!nodes[i]->parent)
            in.fail();
    history.tree.root = nodes[0];
    history.tree.current = nodes[in.within(0, static_cast<int>(count) - 1)];
    const int marked = in.within(-1, static_cast<int>(count) - 1);
    history.tree.marked = marked >= 0 ? nodes[marked] : nullptr;
    if (version >= kFirstVersionWithTexts)
        history.tree.lastPart = in.within(0, INT_MAX);
    in.expectEnd();
    return history;
}

// ---- Making the read model ------------------------------------------------------------------------------------------

template <class Entry>
std::vector<int> newCodes(const EntityTable<Entry>& table)
{
    std::vector<int> codes;
    for (const Entry& entry : table.entries())
        codes.push_back(entry.live ? kNew : kDeleted);
    return codes;
}

// A model just read reports itself, every live frame, body and entity new, so the mirror builds all of it.
void flagAllNew(Model& model)
{
    ChangeFlags& flags = model.flags;
    flags = ChangeFlags();
    flags.model = kNew;
    for (const Frame& frame : model.content.frames)
        flags.frames.push_back(frame.live ? kNew : kDeleted);
    for (size_t i = 0; i < model.content.bodies.size(); ++i) {
        const Body& body = *model.content.bodies[i];
        if (!body.live)
            continue;
        BodyFlags& codes = flags.bodies[static_cast<int>(i) + 1];
        codes.body = kNew;
        codes.loops = newCodes(body.loops);
        codes.edges = newCodes(body.edges);
        codes.vertices = newCodes(body.vertices);
        codes.seams = newCodes(body.seams);
        codes.points = newCodes(body.points);
        codes.roles = newCodes(body.roles);
    }
}

// Revisions only compare contents of one model; stored ones are replaced by fresh ones so that no later edit of
// any model can repeat them, keeping equal ones equal.
void renewRevisions(ModelContent& content, const std::vector<std::shared_ptr<ModelContent>>& snapshots)
{
    std::map<std::uint64_t, std::uint64_t> renewed;
    renewed[content.revision] = 0;
    for (const auto& snapshot : snapshots)
        renewed[snapshot->revision] = 0;
    for (auto& [stored, fresh] : renewed)
        fresh = ++state().lastRevision;
    content.revision = renewed[content.revision];
    for (const auto& snapshot : snapshots)
        snapshot->revision = renewed[snapshot->revision];
}

struct ReadModel {
    std::vector<std::shared_ptr<const Body>> pool;
    ModelContent content;
};

// The model section; each stored body the feature section names (by position, rising) takes its round data and tapers
// from it.
ReadModel readModelSection(ByteReader& in, ReadTotals& totals, ByteReader* features, std::uint32_t version)
{
    ReadModel read;
    const std::uint64_t shapeBytes = in.u64();
    if (shapeBytes > in.left())
        in.fail();
    const auto* shapeData = reinterpret_cast<const char*>(in.take(static_cast<std::size_t>(shapeBytes)));
    const TopoDS_Shape root = readShapeSet(std::string_view(shapeData, static_cast<std::size_t>(shapeBytes)));
    if (root.IsNull())
        throw Broken{kErrFileShapes};
    std::vector<TopoDS_Shape> compounds;
    for (TopoDS_Iterator it(root); it.More(); it.Next()) {
        if (it.Value().ShapeType() != TopAbs_COMPOUND)
            throw Broken{kErrFileShapes};
        compounds.push_back(it.Value());
    }
    const AttributeSetsIn sets =
        version >= kFirstVersionWithAttributeSets ? AttributeSetsIn(in, totals) : AttributeSetsIn();
    if (in.count(1) != compounds.size())
        throw Broken{kErrFileShapes};
    std::uint32_t featureBody = features && features->left() ? features->u32() : UINT32_MAX;
    for (const TopoDS_Shape& compound : compounds) {
        std::shared_ptr<Body> body = readBody(in, compound, totals, sets, version);
        if (read.pool.size() == featureBody) {
            readBodyFeatures(*features, *body);
            featureBody = features->left() ? features->u32() : UINT32_MAX;
            if (featureBody != UINT32_MAX && featureBody <= read.pool.size())
                features->fail();
        }
        read.pool.push_back(std::move(body));
    }
    if (featureBody != UINT32_MAX)
        features->fail();
    read.content = readContent(in, read.pool, totals);
    in.expectEnd();
    return read;
}

// A file's sections read, no model made yet.
struct ParsedModel {
    ReadModel read;
    std::unique_ptr<ReadHistory> history;
    bool historyBroken = false;
    int highestMarker = 0;
};

ParsedModel parseModel(const std::uint8_t* data, std::size_t size, bool withHistory)
{
    if (size < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), data))
        throw Broken{kErrFileNotKit};
    if (size < kVersionEnd)
        throw Broken{kErrFileBroken};
    const auto version = static_cast<std::uint32_t>(littleAt(data + kMagic.size(), 4));
    if (version < kFirstVersion || version > kVersion)
        throw Broken{kErrFileVersion};
    if (size < kHeaderBytes || littleAt(data + kVersionEnd, 8) != size - kHeaderBytes ||
        littleAt(data + kVersionEnd + 8, 4) != crc32(data + kHeaderBytes, size - kHeaderBytes))
        throw Broken{kErrFileBroken};

    ByteReader payload(data + kHeaderBytes, size - kHeaderBytes, kErrFileBroken);
    ByteReader modelSection = payload.block(kErrFileBroken);
    ByteReader historySection = payload.block(kErrFileHistory);
    std::optional<ByteReader> features;
    if (version >= kFeatureVersion && payload.left())
        features.emplace(payload.block(kErrFileBroken));
    payload.expectEnd();

    ReadTotals totals;
    ParsedModel parsed{readModelSection(modelSection, totals, features ? &*features : nullptr, version)};
    if (features)
        features->expectEnd();
    if (withHistory && !historySection.empty()) {
        try {
            parsed.history = std::make_unique<ReadHistory>(
                readHistory(historySection, parsed.read.pool, totals, parsed.read.content, version));
        } catch (const Broken&) {
            parsed.historyBroken = true;
        }
    }
    parsed.highestMarker = totals.highestMarker;
    return parsed;
}

int readModel(const std::uint8_t* data, std::size_t size, bool withHistory)
{
    ParsedModel parsed = parseModel(data, size, withHistory);
    Model& model = createModel(gp_Ax3());
    renewRevisions(parsed.read.content,
                   parsed.history ? parsed.history->snapshots : std::vector<std::shared_ptr<ModelContent>>{});
    model.content = std::move(parsed.read.content);
    flagAllNew(model);
    if (parsed.history)
        model.history = std::move(parsed.history->tree);
    else
        startHistory(model);
    state().lastMarker = std::max(state().lastMarker, parsed.highestMarker);
    if (parsed.historyBroken)
        raiseError(kErrFileHistory);
    return model.number;
}

// Runs the reading or writing, raising the kit's error for what it throws; the fallback value then.
template <class Result, class Work>
Result guardedFileWork(Result fallback, int shapeError, Work work)
{
    try {
        return work();
    } catch (const Broken& broken) {
        raiseError(broken.number);
    } catch (const Standard_Failure&) {
        raiseError(shapeError);
    } catch (const std::bad_alloc&) {
        raiseFatal(kErrNoMemory);
    }
    return fallback;
}

std::vector<std::uint8_t> writeModel(const Model& model, bool withHistory)
{
    BodyPool pool;
    for (const auto& body : model.content.bodies)
        pool.add(body.shared());
    if (withHistory)
        for (const auto& node : model.history.nodes())
            for (const auto& body : node->snapshot->bodies)
                pool.add(body.shared());

    // Reserved: a growing vector would copy every body's shape map again.
    std::vector<BodyShapesOut> shapes;
    shapes.reserve(pool.bodies().size());
    BRep_Builder builder;
    TopoDS_Compound root;
    builder.MakeCompound(root);
    for (const Body* body : pool.bodies()) {
        // What this writer cannot read back is not written.
        if (body->live && !body->checkedTables()) {
            if (!tablesMatchShells(*body))
                throw Broken{kErrFileBroken};
            body->rememberCheckedTables();
        }
        shapes.emplace_back(*body);
        builder.Add(root, shapes.back().compound());
    }
    const std::string shapeSet = writeShapeSet(root);
    if (!checkShapeSet(shapeSet))
        throw Broken{kErrFileBroken};

    AttributeSetsOut sets;
    ByteWriter bodies;
    for (size_t i = 0; i < pool.bodies().size(); ++i)
        writeBody(bodies, *pool.bodies()[i], shapes[i], sets);

    ByteWriter modelSection;
    modelSection.u64(shapeSet.size());
    modelSection.raw(shapeSet.data(), shapeSet.size());
    sets.writeSets(modelSection);
    modelSection.count(pool.bodies().size());
    modelSection.raw(bodies.bytes().data(), bodies.bytes().size());
    writeContent(modelSection, model.content, pool);

    ByteWriter historySection;
    if (withHistory)
        writeHistory(historySection, model.history, model.content, pool);

    ByteWriter featureSection;
    for (size_t i = 0; i < pool.bodies().size(); ++i) {
        ByteWriter body;
        if (pool.bodies()[i]->live && writeBodyFeatures(body, *pool.bodies()[i])) {
            featureSection.u32(static_cast<std::uint32_t>(i));
            featureSection.raw(body.bytes().data(), body.bytes().size());
        }
    }

    ByteWriter file;
    file.raw(kMagic.data(), kMagic.size());
    file.u32(kVersion);
    file.u64(0);
    file.u32(0);
    file.block(modelSection.bytes());
    file.block(historySection.bytes());
    if (!featureSection.bytes().empty())
        file.block(featureSection.bytes());
    std::vector<std::uint8_t>& bytes = file.bytes();
    const std::uint64_t payload = bytes.size() - kHeaderBytes;
    for (int i = 0; i < 8; ++i)
        bytes[kVersionEnd + i] = static_cast<std::uint8_t>(payload >> (8 * i));
    sealModelBytes(bytes);
    return std::move(bytes);
}

// ---- Files ----------------------------------------------------------------------------------------------------------

// The file actually replaced: a symbolic link is written through, not replaced by a file.
std::string resolvedTarget(const char* path)
{
    struct stat info {};
    if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path, resolved))
            return resolved;
    }
    return path;
}

std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int replaceFile(const char* path, const std::vector<std::uint8_t>& bytes)
{
    const std::string target = resolvedTarget(path);
    // A device, pipe or folder is never replaced by a file.
    if (AfxNotRegularFileError(target.c_str()))
        return kErrFileOpen;
    struct stat old {};
    const bool hadFile = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = hadFile ? (old.st_mode & 07777) : 0644;

    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return kErrFileOpen;

    bool ok = (!hadFile || fchmod(fd, mode) == 0) && writeAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return kErrFileWrite;
    }
    // Make the rename itself durable; the new contents are in place even if this fails.
    const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return 0;
}

std::vector<std::uint8_t> writeModelBytes(const Model& model, bool withHistory)
{
    return guardedFileWork(std::vector<std::uint8_t>(), kErrFileBroken, [&] { return writeModel(model, withHistory); });
}

std::vector<std::uint8_t> writeModelBytes(int number, bool withHistory)
{
    auto& models = state().models;
    auto it = models.find(number);
    if (it == models.end() || !it->second->live) {
        raiseError(kErrFileArgument);
        return {};
    }
    return writeModelBytes(*it->second, withHistory);
}

int readModelBytes(const std::uint8_t* data, std::size_t size, bool withHistory)
{
    return guardedFileWork(0, kErrFileShapes, [&] { return readModel(data, size, withHistory); });
}

bool readModelContent(const std::uint8_t* data, std::size_t size, ModelContent& content)
{
    return guardedFileWork(false, kErrFileShapes, [&] {
        ParsedModel parsed = parseModel(data, size, false);
        renewRevisions(parsed.read.content, {});
        content = std::move(parsed.read.content);
        state().lastMarker = std::max(state().lastMarker, parsed.highestMarker);
        return true;
    });
}

void sealModelBytes(std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < kHeaderBytes)
        return;
    const std::uint32_t sum = crc32(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes);
    for (int i = 0; i < 4; ++i)
        bytes[kVersionEnd + 8 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
}

}  // namespace kit

using namespace kit;

extern "C" {

void utWriteModel(const char* path, int model, int mode)
try {
    if (!path || !*path || (mode != 0 && mode != 2)) {
        raiseError(kErrFileArgument);
        return;
    }
    const std::vector<std::uint8_t> bytes = writeModelBytes(model, mode == 2);
    if (bytes.empty())
        return;
    if (const int error = replaceFile(path, bytes))
        raiseError(error);
} catch (...) {
    kit::failed();
}

unsigned char* utWriteModelBytes(int model, int mode, size_t* size)
try {
    if (size)
        *size = 0;
    if (!size || (mode != 0 && mode != 2)) {
        raiseError(kErrFileArgument);
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes = writeModelBytes(model, mode == 2);
    if (bytes.empty())
        return nullptr;
    auto* copy = static_cast<unsigned char*>(db_Malloc(bytes.size()));
    if (!copy)
        return nullptr;
    std::memcpy(copy, bytes.data(), bytes.size());
    *size = bytes.size();
    return copy;
} catch (...) {
    kit::failed();
    return nullptr;
}

void utReadModelBytes(const unsigned char* data, size_t size, int* model, int history)
try {
    if (!model || (!data && size > 0)) {
        raiseError(kErrNullArgument);
        return;
    }
    *model = readModelBytes(data, size, history != 0);
} catch (...) {
    kit::failed();
}

void utReadModel(const char* path, int* model, int history)
try {
    if (!model) {
        raiseError(kErrNullArgument);
        return;
    }
    *model = 0;
    std::vector<std::uint8_t> bytes;
    try {
        if (!path || AfxReadRegularFile(path, bytes) != 0) {
            raiseError(kErrFileOpen);
            return;
        }
    } catch (const std::bad_alloc&) {
        raiseFatal(kErrNoMemory);
        return;
    }
    *model = readModelBytes(bytes.data(), bytes.size(), history != 0);
} catch (...) {
    kit::failed();
}

}  // extern "C"
