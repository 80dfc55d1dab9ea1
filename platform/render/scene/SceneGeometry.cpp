#include "scene/SceneGeometry.h"

#include "images/Texture.h"

#include <cmath>
#include <limits>

namespace lw {

namespace {

// Groups and instances nested deeper than this are cut off: a list cannot contain itself, but the
// bound keeps a broken scene from exhausting the stack.
constexpr int kMaxNesting = 64;

class Tessellator {
public:
    explicit Tessellator(SceneGeometry& out) : m_out(out) {}

    void AddList(const ListObject& list, std::vector<std::shared_ptr<PrimitiveObject>>& chain, int depth)
    {
        if (depth > kMaxNesting)
            return;
        for (const auto& entry : list.entries) {
            chain.insert(chain.begin(), entry);
            AddPrimitive(*entry, chain, depth);
            chain.erase(chain.begin());
        }
    }

private:
    using Chain = std::vector<std::shared_ptr<PrimitiveObject>>;
    using Shape = PrimitiveObject::Shape;

    void AddPrimitive(const PrimitiveObject& p, Chain& chain, int depth)
    {
        switch (p.shape) {
        case Shape::Group:
        case Shape::Instance:
            if (p.parts)
                AddList(*p.parts, chain, depth + 1);
            return;
        case Shape::Polygonal:
            AddPolygonal(p, chain);
            return;
        case Shape::Polygon:
            AddPolygon(p, chain);
            return;
        case Shape::Sphere:
            AddSphere(p, chain);
            return;
        case Shape::Cone:
        case Shape::Cylinder:
            AddCone(p, chain);
            return;
        case Shape::Disk:
            AddDisk(p, chain);
            return;
        case Shape::Tree:
            AddTree(p, chain);
            return;
        }
    }

    uint32_t BeginPiece(const Chain& chain, NormalKind normals)
    {
        SurfacePiece piece;
        piece.chain = chain;
        piece.normals = normals;
        m_out.pieces.push_back(std::move(piece));
        return uint32_t(m_out.pieces.size() - 1);
    }

    uint32_t Vertex(const Vec3& p, const Vec3& n, float s = 0, float t = 0)
    {
        m_out.positions.insert(m_out.positions.end(), {p.x, p.y, p.z});
        m_out.normals.insert(m_out.normals.end(), {n.x, n.y, n.z});
        m_out.coordinates.insert(m_out.coordinates.end(), {s, t});
        return uint32_t(m_out.positions.size() / 3 - 1);
    }

    // Adds the triangle unless a corner is not a number or it has no area.
    void Triangle(uint32_t piece, uint32_t a, uint32_t b, uint32_t c)
    {
        const Vec3 pa = m_out.Vertex(a), pb = m_out.Vertex(b), pc = m_out.Vertex(c);
        if (!IsFinite(pa) || !IsFinite(pb) || !IsFinite(pc) || !(Length(Cross(pb - pa, pc - pa)) > 0))
            return;
        m_out.indices.insert(m_out.indices.end(), {a, b, c});
        m_out.pieceOf.push_back(piece);
    }

    void AddPolygonal(const PrimitiveObject& p, Chain& chain)
    {
        const uint32_t piece = BeginPiece(chain, NormalKind::Interpolated);
        const size_t count = p.positions.size() / 3;
        const uint32_t first = uint32_t(m_out.positions.size() / 3);
        for (size_t i = 0; i < count; ++i) {
            Vec3 n(&p.normals[i * 3]);
            Vertex(Vec3(&p.positions[i * 3]), IsFinite(n) ? Normalize(n) : Vec3());
        }
        // Strips turn every other triangle round to keep one winding.
        for (uint32_t i = 0; i + 2 < count; ++i) {
            if (i % 2 == 0)
                Triangle(piece, first + i, first + i + 1, first + i + 2);
            else
                Triangle(piece, first + i + 1, first + i, first + i + 2);
        }
        FillMissingNormals(first);
    }

    // Vertices given without a usable normal take the normal of a triangle they belong to.
    void FillMissingNormals(uint32_t first)
    {
        for (size_t t = m_out.pieceOf.size(); t-- > 0;) {
            const uint32_t* tri = &m_out.indices[t * 3];
            if (tri[0] < first)
                break;
            const Vec3 n = Normalize(Cross(m_out.Vertex(tri[1]) - m_out.Vertex(tri[0]),
                                           m_out.Vertex(tri[2]) - m_out.Vertex(tri[0])));
            for (int k = 0; k < 3; ++k)
                if (Length(m_out.VertexNormal(tri[k])) == 0)
                    SetNormal(tri[k], n);
        }
    }

    void SetNormal(uint32_t v, const Vec3& n)
    {
        m_out.normals[v * 3] = n.x;
        m_out.normals[v * 3 + 1] = n.y;
        m_out.normals[v * 3 + 2] = n.z;
    }

    void AddPolygon(const PrimitiveObject& p, Chain& chain)
    {
        const size_t count = p.positions.size() / 3;
        // Newell's normal: the front is where the vertices run anticlockwise.
        Vec3 n;
        for (size_t i = 0; i < count; ++i) {
            const Vec3 c(&p.positions[i * 3]), d(&p.positions[((i + 1) % count) * 3]);
            n += Vec3((c.y - d.y) * (c.z + d.z), (c.z - d.z) * (c.x + d.x), (c.x - d.x) * (c.y + d.y));
        }
        n = Normalize(n);
        if (!IsFinite(n) || Length(n) == 0)
            return;
        const uint32_t piece = BeginPiece(chain, NormalKind::Plane);
        m_out.pieces[piece].a = n;
        const uint32_t first = uint32_t(m_out.positions.size() / 3);
        for (size_t i = 0; i < count; ++i)
            Vertex(Vec3(&p.positions[i * 3]), n);
        for (uint32_t i = 1; i + 1 < count; ++i)
            Triangle(piece, first, first + i, first + i + 1);
    }

    void AddSphere(const PrimitiveObject& p, Chain& chain)
    {
        if (!IsFinite(p.a) || !(p.r0 > 0) || !std::isfinite(p.r0))
            return;
        const uint32_t piece = BeginPiece(chain, NormalKind::Sphere);
        m_out.pieces[piece].a = p.a;
        m_out.pieces[piece].r0 = p.r0;
        const int rings = kRoundSegments / 2, segments = kRoundSegments;
        const uint32_t first = uint32_t(m_out.positions.size() / 3);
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
                const uint32_t v00 = first + uint32_t(i * (segments + 1) + j), v01 = v00 + 1;
                const uint32_t v10 = v00 + uint32_t(segments + 1), v11 = v10 + 1;
                Triangle(piece, v00, v10, v11);
                Triangle(piece, v00, v11, v01);
            }
    }

    void AddCone(const PrimitiveObject& p, Chain& chain)
    {
        const Vec3 axis = p.b - p.a;
        const float height = Length(axis);
        if (!IsFinite(p.a) || !IsFinite(p.b) || !(height > 0) || !std::isfinite(p.r0) || !std::isfinite(p.r1) ||
            p.r0 < 0 || p.r1 < 0 || p.r0 + p.r1 <= 0)
            return;
        const bool cylinder = p.shape == Shape::Cylinder;
        const uint32_t piece = BeginPiece(chain, cylinder ? NormalKind::Cylinder : NormalKind::Cone);
        SurfacePiece& s = m_out.pieces[piece];
        s.a = p.a;
        s.b = p.b;
        s.r0 = p.r0;
        s.r1 = cylinder ? p.r0 : p.r1;
        const Vec3 w = axis / height;
        Vec3 u, v;
        OrthonormalBasis(w, u, v);
        const uint32_t first = uint32_t(m_out.positions.size() / 3);
        for (int j = 0; j <= kRoundSegments; ++j) {
            const float angle = 2 * kPi * float(j) / float(kRoundSegments);
            const Vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            const Vec3 n = Normalize(radial * height + w * (s.r0 - s.r1));
            Vertex(p.a + radial * s.r0, n);
            Vertex(p.b + radial * s.r1, n);
        }
        for (int j = 0; j < kRoundSegments; ++j) {
            const uint32_t b0 = first + uint32_t(2 * j), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
            Triangle(piece, b0, b1, t1);
            Triangle(piece, b0, t1, t0);
        }
    }

    void AddDisk(const PrimitiveObject& p, Chain& chain)
    {
        const Vec3 n = Normalize(p.b);
        if (!IsFinite(p.a) || Length(n) == 0 || !IsFinite(n) || !std::isfinite(p.r0) || !std::isfinite(p.r1) ||
            p.r0 < 0 || p.r1 <= p.r0)
            return;
        const uint32_t piece = BeginPiece(chain, NormalKind::Plane);
        m_out.pieces[piece].a = n;
        Vec3 u, v;
        OrthonormalBasis(n, u, v);
        const uint32_t first = uint32_t(m_out.positions.size() / 3);
        const uint32_t centre = Vertex(p.a, n);
        for (int j = 0; j <= kRoundSegments; ++j) {
            const float angle = 2 * kPi * float(j) / float(kRoundSegments);
            const Vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            Vertex(p.a + radial * p.r1, n);
            Vertex(p.a + radial * p.r0, n);
        }
        for (int j = 0; j < kRoundSegments; ++j) {
            const uint32_t o0 = first + 1 + uint32_t(2 * j), i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
            if (p.r0 > 0) {
                Triangle(piece, i0, o0, o1);
                Triangle(piece, i0, o1, i1);
            } else {
                Triangle(piece, centre, o0, o1);
            }
        }
    }

    void AddTree(const PrimitiveObject& p, Chain& chain)
    {
        if (!p.tree || !p.tree->picture || !IsFinite(p.a) || !(p.treeHeight > 0) || !std::isfinite(p.treeRotation))
            return;
        const Texture& picture = *p.tree->picture;
        const float height = p.treeHeight, width = height * float(picture.width) / float(picture.height);
        const uint32_t piece = BeginPiece(chain, NormalKind::Interpolated);
        m_out.pieces[piece].tree = p.tree.get();
        const Vec3 up(0, 0, height);
        // Two upright quads crossing at the foot, the first turned by the rotation from +x.
        for (int k = 0; k < 2; ++k) {
            const float angle = p.treeRotation + float(k) * kPi / 2;
            const Vec3 across(std::cos(angle), std::sin(angle), 0);
            const Vec3 n = Cross(across, Vec3(0, 0, 1));
            const Vec3 left = p.a - across * (width / 2), right = p.a + across * (width / 2);
            const uint32_t bl = Vertex(left, n, 0, 1), br = Vertex(right, n, 1, 1);
            const uint32_t tr = Vertex(right + up, n, 1, 0), tl = Vertex(left + up, n, 0, 0);
            Triangle(piece, bl, br, tr);
            Triangle(piece, bl, tr, tl);
        }
    }

    SceneGeometry& m_out;
};

}  // namespace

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
        const Vec3 radial = Normalize((point - a) - w * Dot(point - a, w));
        return Normalize(radial * height + w * (r0 - r1));
    }
    default:
        return {};
    }
}

SceneGeometry::~SceneGeometry()
{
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
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, positions.data(), 0,
                                   3 * sizeof(float), (positions.size() - 1) / 3);
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, indices.data(), 0,
                                   3 * sizeof(uint32_t), pieceOf.size());
        rtcCommitGeometry(mesh);
        rtcAttachGeometry(scene, mesh);
        rtcReleaseGeometry(mesh);
    }
    rtcCommitScene(scene);
    if (rtcGetDeviceError(device) != RTC_ERROR_NONE) {
        rtcReleaseScene(scene);
        return false;
    }
    bvh = scene;
    return true;
}

std::shared_ptr<SceneGeometry> TessellateScene(const ListObject& list)
{
    auto geometry = std::make_shared<SceneGeometry>();
    std::vector<std::shared_ptr<PrimitiveObject>> chain;
    Tessellator(*geometry).AddList(list, chain, 0);
    // Embree reads vertices with 16-byte loads: one spare float after the last.
    geometry->positions.push_back(0);
    const float inf = std::numeric_limits<float>::infinity();
    geometry->lower = {inf, inf, inf};
    geometry->upper = {-inf, -inf, -inf};
    for (uint32_t index : geometry->indices) {
        const Vec3 v = geometry->Vertex(index);
        geometry->lower = {std::min(geometry->lower.x, v.x), std::min(geometry->lower.y, v.y), std::min(geometry->lower.z, v.z)};
        geometry->upper = {std::max(geometry->upper.x, v.x), std::max(geometry->upper.y, v.y), std::max(geometry->upper.z, v.z)};
    }
    return geometry;
}

}  // namespace lw
