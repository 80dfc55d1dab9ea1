// The triangles of a scene: every primitive reachable from the scene's list, groups and instances
// opened, analytic shapes tessellated, each triangle knowing the piece (leaf primitive) it came from.
// The ray tracer's acceleration structure is built over them on demand and kept with them.
#pragma once

#include "core/Objects.h"

#include <embree3/rtcore.h>

#include <memory>
#include <vector>

namespace lw {

// How a piece's shading normal is found at a point: interpolated from its vertices (polygonal
// primitives and pictures), or exactly from its shape.
enum class NormalKind : uint8_t { Interpolated, Sphere, Cylinder, Cone, Plane };

struct SurfacePiece {
    // The leaf primitive, then the groups and instances around it, outermost last.
    std::vector<std::shared_ptr<PrimitiveObject>> chain;
    NormalKind normals = NormalKind::Interpolated;
    Vec3 a, b;          // the shape's centre or base and top (or plane normal in a)
    float r0 = 0, r1 = 0;
    const TreeType* tree = nullptr;   // a picture primitive: its vertices carry picture coordinates

    const PrimitiveObject& Leaf() const { return *chain.front(); }
    // The shading normal at a point of the piece, pointing to its front.
    Vec3 ShapeNormal(const Vec3& point) const;
};

struct SceneGeometry {
    std::vector<float> positions;     // three floats a vertex, one spare float at the end
    std::vector<float> normals;       // three floats a vertex, to the front
    std::vector<float> coordinates;   // two floats a vertex; used by picture primitives
    std::vector<uint32_t> indices;    // three a triangle
    std::vector<uint32_t> pieceOf;    // a triangle's piece
    std::vector<SurfacePiece> pieces;
    Vec3 lower, upper;                // bounds of every vertex
    RTCScene bvh = nullptr;

    SceneGeometry() = default;
    SceneGeometry(const SceneGeometry&) = delete;
    SceneGeometry& operator=(const SceneGeometry&) = delete;
    ~SceneGeometry();

    size_t TriangleCount() const { return pieceOf.size(); }
    Vec3 Vertex(uint32_t v) const { return {positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]}; }
    Vec3 VertexNormal(uint32_t v) const { return {normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]}; }
    // Builds the acceleration structure over the triangles with the device; false when Embree fails.
    bool BuildBvh(RTCDevice device);
};

// Segments a full turn of an analytic shape is cut into.
constexpr int kRoundSegments = 96;

// References a scene may expand to, each counted once in every chain of groups and instances it sits in:
// lists that refer to the same group many times over branch without bound otherwise.
constexpr size_t kMaxExpandedReferences = size_t(1) << 22;

// The triangles of every primitive of the list. A triangle with a coordinate that is not a number, or no
// area, is left out. Null when the list expands past kMaxExpandedReferences.
std::shared_ptr<SceneGeometry> TessellateScene(const ListObject& list);

}  // namespace lw
