/*
 * Flattens a nested list of primitives into shared arrays of triangles, and hands them to Embree
 * on request. TessellateScene works in two passes: LeafCollector walks the list, creating a piece
 * and exact counts for each leaf, then running sums of those counts give each leaf its own range
 * of the arrays. LeafWriter can therefore fill the ranges in parallel without locks, provided it
 * writes just as many vertices and triangles as were counted. Unusable triangles are only marked
 * while writing and are removed afterwards, before the bounds are taken and before BuildBvh can
 * see the arrays.
 */
#include "scene/SceneGeometry.h"

#include "images/Texture.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace lw {

namespace {

// Groups and instances nested deeper than this are cut off: a list cannot contain itself, but the
// bound keeps a broken scene from exhausting the stack.
constexpr int kMaxNesting = 64;
// pieceOf of a triangle left out, before the triangles are closed up.
constexpr uint32_t kDropped = ~0u;

using Shape = PrimitiveObject::Shape;
using Chain = std::vector<std::shared_ptr<PrimitiveObject>>;

// One leaf primitive to tessellate: its piece and where its vertices and triangles go.
struct Leaf {
    // A plain pointer into the list being tessellated, which has to outlive the leaves.
    const PrimitiveObject* primitive = nullptr;
    uint32_t piece = 0;
    size_t firstVertex = 0, firstTriangle = 0;
    // Both stay 0 for a primitive with unusable values; it keeps its piece but draws nothing.
    uint32_t vertices = 0, triangles = 0;
};

// Newell's normal of a polygon: the front is where its vertices run anticlockwise. Zero when it has none.
Vec3 PolygonNormal(const std::vector<float>& positions)
{
    const size_t count = positions.size() / 3;
    Vec3 n;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 c(&positions[i * 3]), d(&positions[((i + 1) % count) * 3]);
        // Each edge adds its share, so no single corner decides the result. The unit square (0,0),
        // (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2), which normalises to +z. One or two
        // points cancel to zero.
        n += Vec3((c.y - d.y) * (c.z + d.z), (c.z - d.z) * (c.x + d.x), (c.x - d.x) * (c.y + d.y));
    }
    n = Normalize(n);
    return IsFinite(n) ? n : Vec3();
}

bool FinitePositive(float v) { return std::isfinite(v) && v > 0; }

// First pass: the leaves in list order with their pieces, and how many vertices and triangles each makes.
class LeafCollector {
public:
    LeafCollector(SceneGeometry& out, std::vector<Leaf>& leaves) : m_out(out), m_leaves(leaves) {}

    // False when the references expand past kMaxExpandedReferences.
    bool AddList(const ListObject& list, Chain& chain, int depth)
    {
        if (depth > kMaxNesting)
            return true;
        for (const auto& entry : list.entries) {
            // The newest entry goes to the front, so a chain reads from the leaf out to its
            // outermost group.
            chain.insert(chain.begin(), entry);
            // A reference counts once in every chain it sits in: that is what the pieces hold.
            m_expanded += chain.size();
            // A group of two leaves counts 1 for itself and 2 for each leaf, 5 in all. Checking
            // while walking stops nested instances from multiplying before memory is spent on
            // them.
            if (m_expanded > kMaxExpandedReferences)
                return false;
            if (entry->shape == Shape::Group || entry->shape == Shape::Instance) {
                // A group or instance makes no piece of its own; one without parts adds nothing
                // but its count.
                if (entry->parts && !AddList(*entry->parts, chain, depth + 1))
                    return false;
            } else {
                AddLeaf(*entry, chain);
            }
            chain.erase(chain.begin());
        }
        return true;
    }

private:
    void AddLeaf(const PrimitiveObject& p, const Chain& chain)
    {
        SurfacePiece piece;
        // The copy shares ownership of the primitives, so a piece can still read them after the
        // list has let them go.
        piece.chain = chain;
        Leaf leaf;
        leaf.primitive = &p;
        const uint32_t round = kRoundSegments;
        switch (p.shape) {
        case Shape::Polygonal: {
            const uint32_t n = uint32_t(p.positions.size() / 3);
            leaf.vertices = n;
            // A strip makes one triangle for each vertex after the second. The test keeps the
            // unsigned subtraction from wrapping for shorter strips.
            leaf.triangles = n >= 3 ? n - 2 : 0;
            break;
        }
        case Shape::Polygon:
            piece.normals = NormalKind::Plane;
            piece.a = PolygonNormal(p.positions);
            // A normal that is not zero also proves there are at least three vertices, so the
            // subtraction below cannot wrap.
            if (Length(piece.a) > 0) {
                leaf.vertices = uint32_t(p.positions.size() / 3);
                leaf.triangles = leaf.vertices - 2;
            }
            break;
        case Shape::Sphere:
            piece.normals = NormalKind::Sphere;
            piece.a = p.a;
            piece.r0 = p.r0;
            if (IsFinite(p.a) && FinitePositive(p.r0)) {
                // Each ring repeats its first vertex at the end. With 8 segments there are 4
                // bands, so 5 rings of 9 make 45 vertices, and 4 * 8 * 2 = 64 triangles. The
                // triangle count equals round * round only while kRoundSegments is even.
                leaf.vertices = (round / 2 + 1) * (round + 1);
                leaf.triangles = round * round;
            }
            break;
        case Shape::Cone:
        case Shape::Cylinder:
            piece.normals = p.shape == Shape::Cylinder ? NormalKind::Cylinder : NormalKind::Cone;
            piece.a = p.a;
            piece.b = p.b;
            piece.r0 = p.r0;
            // A cylinder is stored as a cone with equal radii, so Cone() and ShapeNormal need no
            // separate case.
            piece.r1 = p.shape == Shape::Cylinder ? p.r0 : p.r1;
            // One radius may be 0, which makes a pointed cone, but not both.
            if (IsFinite(p.a) && IsFinite(p.b) && Length(p.b - p.a) > 0 && std::isfinite(piece.r0) &&
                std::isfinite(piece.r1) && piece.r0 >= 0 && piece.r1 >= 0 && piece.r0 + piece.r1 > 0) {
                // A pair of vertices, one at each end, for every step round, with the first pair
                // repeated: 8 segments give 18 vertices and 16 triangles.
                leaf.vertices = 2 * (round + 1);
                leaf.triangles = 2 * round;
            }
            break;
        case Shape::Disk:
            piece.normals = NormalKind::Plane;
            piece.a = Normalize(p.b);
            if (IsFinite(p.a) && IsFinite(piece.a) && Length(piece.a) > 0 && std::isfinite(p.r0) &&
                std::isfinite(p.r1) && p.r0 >= 0 && p.r1 > p.r0) {
                // The centre plus an outer and an inner vertex for each step. These are written
                // for a full disk too, although its triangles use the centre and not the inner
                // ones, so the vertex count does not depend on r0.
                leaf.vertices = 1 + 2 * (round + 1);
                leaf.triangles = p.r0 > 0 ? 2 * round : round;
            }
            break;
        case Shape::Tree:
            piece.tree = p.tree.get();
            if (p.tree && p.tree->picture && IsFinite(p.a) && FinitePositive(p.treeHeight) &&
                std::isfinite(p.treeRotation)) {
                leaf.vertices = 8;
                leaf.triangles = 4;
            }
            break;
        default:
            break;
        }
        // The index is taken before the push, and unusable leaves are pushed as well, so pieces
        // follow the leaves one for one.
        leaf.piece = uint32_t(m_out.pieces.size());
        m_out.pieces.push_back(std::move(piece));
        m_leaves.push_back(leaf);
    }

    SceneGeometry& m_out;
    std::vector<Leaf>& m_leaves;
    size_t m_expanded = 0;
};

// Second pass: one leaf's vertices and triangles written into their places; leaves run in parallel.
class LeafWriter {
public:
    LeafWriter(SceneGeometry& out, const Leaf& leaf)
        : m_out(out), m_leaf(leaf), m_vertex(leaf.firstVertex), m_triangle(leaf.firstTriangle)
    {
    }

    // False when some triangle was left out.
    bool Write()
    {
        const PrimitiveObject& p = *m_leaf.primitive;
        if (m_leaf.vertices == 0)
            return true;
        switch (p.shape) {
        case Shape::Polygonal:
            Polygonal(p);
            break;
        case Shape::Polygon:
            Polygon(p);
            break;
        case Shape::Sphere:
            Sphere(p);
            break;
        case Shape::Cone:
        case Shape::Cylinder:
            Cone();
            break;
        case Shape::Disk:
            Disk(p);
            break;
        case Shape::Tree:
            Tree(p);
            break;
        default:
            break;
        }
        return m_complete;
    }

private:
    uint32_t Vertex(const Vec3& p, const Vec3& n, float s = 0, float t = 0)
    {
        // Nothing here checks the range: the counts of the first pass are what keep one leaf from
        // writing into the next.
        const size_t v = m_vertex++;
        float* position = &m_out.positions[v * 3];
        float* normal = &m_out.normals[v * 3];
        position[0] = p.x;
        position[1] = p.y;
        position[2] = p.z;
        normal[0] = n.x;
        normal[1] = n.y;
        normal[2] = n.z;
        m_out.coordinates[v * 2] = s;
        m_out.coordinates[v * 2 + 1] = t;
        return uint32_t(v);
    }

    // Writes the triangle, or marks it left out when a corner is not a number or it has no area.
    void Triangle(uint32_t a, uint32_t b, uint32_t c)
    {
        const size_t t = m_triangle++;
        uint32_t* corners = &m_out.indices[t * 3];
        corners[0] = a;
        corners[1] = b;
        corners[2] = c;
        const Vec3 pa = m_out.Vertex(a), pb = m_out.Vertex(b), pc = m_out.Vertex(c);
        // Comparisons with NaN are false, so a NaN area also counts as unusable. Zero areas are
        // normal here: they arise at a sphere's first pole and at the tip of a cone.
        const bool usable = IsFinite(pa) && IsFinite(pb) && IsFinite(pc) && Length(Cross(pb - pa, pc - pa)) > 0;
        // The slot is used up even when the triangle is dropped, so later triangles keep the
        // places counted for them.
        m_out.pieceOf[t] = usable ? m_leaf.piece : kDropped;
        m_complete = m_complete && usable;
    }

    void SetNormal(uint32_t v, const Vec3& n)
    {
        m_out.normals[size_t(v) * 3] = n.x;
        m_out.normals[size_t(v) * 3 + 1] = n.y;
        m_out.normals[size_t(v) * 3 + 2] = n.z;
    }

    void Polygonal(const PrimitiveObject& p)
    {
        const uint32_t first = uint32_t(m_vertex);
        for (size_t i = 0; i < m_leaf.vertices; ++i) {
            // Normals are read at the same index as positions, so the primitive needs as many of
            // them. A zero vector marks those to be filled in below.
            const Vec3 n(&p.normals[i * 3]);
            Vertex(Vec3(&p.positions[i * 3]), IsFinite(n) ? Normalize(n) : Vec3());
        }
        // Strips turn every other triangle round to keep one winding.
        for (uint32_t i = 0; i < m_leaf.triangles; ++i) {
            // Four vertices give (0, 1, 2) and then (2, 1, 3); without the swap the second would
            // face the other way.
            if (i % 2 == 0)
                Triangle(first + i, first + i + 1, first + i + 2);
            else
                Triangle(first + i + 1, first + i, first + i + 2);
        }
        // Vertices given without a usable normal take the normal of a triangle they belong to.
        for (size_t t = m_leaf.firstTriangle; t < m_triangle; ++t) {
            if (m_out.pieceOf[t] == kDropped)
                continue;
            const uint32_t* tri = &m_out.indices[t * 3];
            const Vec3 n = Normalize(Cross(m_out.Vertex(tri[1]) - m_out.Vertex(tri[0]), m_out.Vertex(tri[2]) - m_out.Vertex(tri[0])));
            // The first usable triangle to reach a vertex sets its normal; later ones find a
            // length above zero and leave it alone.
            for (int k = 0; k < 3; ++k)
                if (Length(m_out.VertexNormal(tri[k])) == 0)
                    SetNormal(tri[k], n);
        }
    }

    void Polygon(const PrimitiveObject& p)
    {
        const Vec3 n = m_out.pieces[m_leaf.piece].a;
        const uint32_t first = uint32_t(m_vertex);
        for (size_t i = 0; i < m_leaf.vertices; ++i)
            Vertex(Vec3(&p.positions[i * 3]), n);
        // A fan from the first vertex: five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
        for (uint32_t i = 1; i + 1 < m_leaf.vertices; ++i)
            Triangle(first, first + i, first + i + 1);
    }

    void Sphere(const PrimitiveObject& p)
    {
        const int rings = kRoundSegments / 2, segments = kRoundSegments;
        const uint32_t first = uint32_t(m_vertex);
        // Both loops include their end value, so the seam has its own column and the index sums
        // below never need to wrap round.
        for (int i = 0; i <= rings; ++i) {
            const float polar = kPi * float(i) / float(rings);
            for (int j = 0; j <= segments; ++j) {
                const float azimuth = 2 * kPi * float(j) / float(segments);
                const Vec3 n(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
                Vertex(p.a + n * p.r0, n);
            }
        }
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < segments; ++j) {
                // Vertices lie ring by ring. With 8 segments, band 1 and segment 2 give v00 = 1 *
                // 9 + 2 = 11, and v10 = 20 is the same column one ring on.
                const uint32_t v00 = first + uint32_t(i * (segments + 1) + j), v01 = v00 + 1;
                const uint32_t v10 = v00 + uint32_t(segments + 1), v11 = v10 + 1;
                // This corner order turns the front outwards, in agreement with the vertex
                // normals.
                Triangle(v00, v10, v11);
                Triangle(v00, v11, v01);
            }
    }

    void Cone()
    {
        // Read from the piece rather than the primitive, because the piece has r1 already set to
        // r0 for cylinders.
        const SurfacePiece& s = m_out.pieces[m_leaf.piece];
        const Vec3 axis = s.b - s.a;
        const float height = Length(axis);
        const Vec3 w = axis / height;
        Vec3 u, v;
        OrthonormalBasis(w, u, v);
        const uint32_t first = uint32_t(m_vertex);
        for (int j = 0; j <= kRoundSegments; ++j) {
            const float angle = 2 * kPi * float(j) / float(kRoundSegments);
            const Vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            // The normal leans towards the narrower end. With height 4, r0 3 and r1 0 it is 0.8
            // radial and 0.6 along the axis, which is square to the side running 4 up and 3
            // inwards.
            const Vec3 n = Normalize(radial * height + w * (s.r0 - s.r1));
            Vertex(s.a + radial * s.r0, n);
            Vertex(s.b + radial * s.r1, n);
        }
        for (int j = 0; j < kRoundSegments; ++j) {
            // Even offsets lie on the ring at a, odd ones on the ring at b; segment 1 uses
            // vertices 2 to 5.
            const uint32_t b0 = first + uint32_t(2 * j), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
            Triangle(b0, b1, t1);
            Triangle(b0, t1, t0);
        }
    }

    void Disk(const PrimitiveObject& p)
    {
        const Vec3 n = m_out.pieces[m_leaf.piece].a;
        Vec3 u, v;
        OrthonormalBasis(n, u, v);
        const uint32_t centre = Vertex(p.a, n);
        for (int j = 0; j <= kRoundSegments; ++j) {
            const float angle = 2 * kPi * float(j) / float(kRoundSegments);
            const Vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            Vertex(p.a + radial * p.r1, n);
            Vertex(p.a + radial * p.r0, n);
        }
        for (int j = 0; j < kRoundSegments; ++j) {
            // Outer and inner vertices alternate after the centre, so segment 0 has its outer pair
            // at centre + 1 and + 3, its inner pair at + 2 and + 4.
            const uint32_t o0 = centre + 1 + uint32_t(2 * j), i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
            if (p.r0 > 0) {
                Triangle(i0, o0, o1);
                Triangle(i0, o1, i1);
            } else {
                Triangle(centre, o0, o1);
            }
        }
    }

    void Tree(const PrimitiveObject& p)
    {
        const Texture& picture = *p.tree->picture;
        // The width follows the picture's proportions: a tree 2 high with a 256 by 512 picture is
        // 1 wide, half of it on each side of the foot.
        const float height = p.treeHeight, width = height * float(picture.width) / float(picture.height);
        const Vec3 up(0, 0, height);
        // Two upright quads crossing at the foot, the first turned by the rotation from +x.
        for (int k = 0; k < 2; ++k) {
            const float angle = p.treeRotation + float(k) * kPi / 2;
            const Vec3 across(std::cos(angle), std::sin(angle), 0);
            // Matches the winding of the two triangles below: a quad running along +x faces -y.
            const Vec3 n = Cross(across, Vec3(0, 0, 1));
            const Vec3 left = p.a - across * (width / 2), right = p.a + across * (width / 2);
            // The picture's t runs downwards, so the foot takes 1 and the top 0.
            const uint32_t bl = Vertex(left, n, 0, 1), br = Vertex(right, n, 1, 1);
            const uint32_t tr = Vertex(right + up, n, 1, 0), tl = Vertex(left + up, n, 0, 0);
            Triangle(bl, br, tr);
            Triangle(bl, tr, tl);
        }
    }

    SceneGeometry& m_out;
    const Leaf& m_leaf;
    size_t m_vertex, m_triangle;
    bool m_complete = true;
};

// Closes up the triangles left out, keeping the others in order.
void DropMarkedTriangles(SceneGeometry& g)
{
    size_t kept = 0;
    for (size_t t = 0; t < g.pieceOf.size(); ++t) {
        if (g.pieceOf[t] == kDropped)
            continue;
        // kept never passes t, so copying in place cannot overwrite a triangle still to be read.
        // Vertices are not moved, which leaves the corner indices valid.
        g.pieceOf[kept] = g.pieceOf[t];
        for (int k = 0; k < 3; ++k)
            g.indices[kept * 3 + size_t(k)] = g.indices[t * 3 + size_t(k)];
        ++kept;
    }
    g.pieceOf.resize(kept);
    g.indices.resize(kept * 3);
}

}  // namespace

// Computes the exact normal of the curved shape rather than of its flat triangles. Only the
// direction from the centre or axis matters, so a point slightly off the surface, as on a facet,
// still works. A point at the centre or on the axis has no such direction.
Vec3 SurfacePiece::ShapeNormal(const Vec3& point) const
{
    switch (normals) {
    case NormalKind::Sphere:
        return Normalize(point - a);
    case NormalKind::Plane:
        return a;
    case NormalKind::Cylinder:
    case NormalKind::Cone: {
        const Vec3 axis = b - a;
        const float height = Length(axis);
        const Vec3 w = axis / height;
        // Removing the part along the axis leaves the direction straight out from it; the slope is
        // then added as in LeafWriter::Cone.
        const Vec3 radial = Normalize((point - a) - w * Dot(point - a, w));
        return Normalize(radial * height + w * (r0 - r1));
    }
    default:
        return {};
    }
}

SceneGeometry::~SceneGeometry()
{
    // Runs before the member arrays are destroyed, which matters because the Embree scene reads
    // them in place.
    if (bvh)
        rtcReleaseScene(bvh);
}

bool SceneGeometry::BuildBvh(RTCDevice device)
{
    if (bvh)
        return true;
    RTCScene scene = rtcNewScene(device);
    if (!scene)
        return false;
    if (!pieceOf.empty()) {
        RTCGeometry mesh = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        // Shared buffers are not copied: positions and indices must not be resized or moved while
        // bvh exists.
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, positions.data(), 0,
                                   3 * sizeof(float), (positions.size() - 1) / 3);
        // Triangles are handed over in array order, so the primitive number of a hit is also its
        // index into pieceOf.
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, indices.data(), 0,
                                   3 * sizeof(uint32_t), pieceOf.size());
        rtcCommitGeometry(mesh);
        rtcAttachGeometry(scene, mesh);
        // The scene holds its own reference once the mesh is attached, so this gives up only the
        // local one.
        rtcReleaseGeometry(mesh);
    }
    // Committed even without a mesh, so an empty scene still gets a valid structure that rays
    // simply miss.
    rtcCommitScene(scene);
    if (rtcGetDeviceError(device) != RTC_ERROR_NONE) {
        rtcReleaseScene(scene);
        return false;
    }
    // Stored only after success, so a failed build leaves bvh null and a later call tries again.
    bvh = scene;
    return true;
}

std::shared_ptr<SceneGeometry> TessellateScene(const ListObject& list)
{
    auto geometry = std::make_shared<SceneGeometry>();
    SceneGeometry& g = *geometry;
    std::vector<Leaf> leaves;
    Chain chain;
    if (!LeafCollector(g, leaves).AddList(list, chain, 0))
        return nullptr;
    size_t vertices = 0, triangles = 0;
    for (Leaf& leaf : leaves) {
        // Each leaf starts where the one before it ends: leaves of 4 and 8 vertices start at 0 and
        // 4, and the total is 12.
        leaf.firstVertex = vertices;
        leaf.firstTriangle = triangles;
        vertices += leaf.vertices;
        triangles += leaf.triangles;
    }
    // Embree reads vertices with 16-byte loads: one spare float after the last.
    g.positions.resize(vertices * 3 + 1);
    g.normals.resize(vertices * 3);
    g.coordinates.resize(vertices * 2);
    g.indices.resize(triangles * 3);
    g.pieceOf.resize(triangles);

    // Only ever changes from true to false, so the order of the stores does not matter;
    // parallel_for returns after all of them.
    std::atomic<bool> complete {true};
    tbb::parallel_for(tbb::blocked_range<size_t>(0, leaves.size()), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t i = range.begin(); i != range.end(); ++i)
            if (!LeafWriter(g, leaves[i]).Write())
                complete.store(false, std::memory_order_relaxed);
    });
    if (!complete.load())
        DropMarkedTriangles(g);

    const float inf = std::numeric_limits<float>::infinity();
    using Bounds = std::pair<Vec3, Vec3>;
    // Inverted bounds change nothing when joined, as the reduction's identity must. A scene
    // without triangles keeps them, with lower above upper.
    const Bounds empty {Vec3(inf, inf, inf), Vec3(-inf, -inf, -inf)};
    const auto join = [](const Bounds& a, const Bounds& b) {
        return Bounds {Vec3(std::min(a.first.x, b.first.x), std::min(a.first.y, b.first.y), std::min(a.first.z, b.first.z)),
                       Vec3(std::max(a.second.x, b.second.x), std::max(a.second.y, b.second.y),
                            std::max(a.second.z, b.second.z))};
    };
    const Bounds bounds = tbb::parallel_reduce(
        tbb::blocked_range<size_t>(0, g.indices.size()), empty,
        [&](const tbb::blocked_range<size_t>& range, Bounds b) {
            // Going through the indices skips vertices that no remaining triangle uses, such as
            // those that are not finite.
            for (size_t i = range.begin(); i != range.end(); ++i) {
                const Vec3 v = g.Vertex(g.indices[i]);
                b = join(b, {v, v});
            }
            return b;
        },
        join);
    g.lower = bounds.first;
    g.upper = bounds.second;
    return geometry;
}

}  // namespace lw
