/*
 * Builds the geometry a preview shows. Build chooses a cube, cylinder, sphere, floor square,
 * tapered cone or tree from the material's previewShape, mapping and previewSize and the shape's
 * kind, then attaches the material and texture space. The shape owns the resulting primitive:
 * callers borrow the handle, and the next Build or the destructor destroys it.
 */
#include "LwRender/RenderPreviewShape.h"

#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/TreeTypes.h"

#include <array>

namespace {

constexpr int kShapeTree = 3;
constexpr int kPreviewPlain = 0;
constexpr int kPreviewFloor = 1;
constexpr int kPreviewMapped = 2;
constexpr uint32_t kPolygonFlags = 0x401;
constexpr int32_t kPositionsOnly = 14;

using Corner = std::array<float, 3>;

LtPrimitive Square(const std::array<Corner, 4>& corners)
{
    float positions[12];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) positions[i * 3 + j] = corners[std::size_t(i)][std::size_t(j)];
    return LiPrimitiveCreatePolygon(4, 1, kPolygonFlags, kPositionsOnly, positions);
}

// Takes over the parts and makes all or nothing of them: if one part is null, the others are
// destroyed and the result is null.
LtPrimitive Group(std::initializer_list<LtPrimitive> parts)
{
    std::vector<LtPrimitive> made;
    for (LtPrimitive part : parts)
        if (part) made.push_back(part);
    if (made.size() != parts.size()) {
        for (LtPrimitive part : made) LiPrimitiveDestroy(part);
        return nullptr;
    }
    const LtPrimRef list = LiPrimitiveListCreate(int32_t(made.size()), made.data());
    const LtPrimitive group = LiPrimitiveCreateGroup(list);
    // The group holds its list and parts now: destroying it frees them.
    LiPrimitiveReferenceDestroy(list, 0);
    for (LtPrimitive part : made) LiPrimitiveDestroy(part);
    return group;
}

// Six squares from -s/2 to s/2 across and from 0 to s high, each seen from outside.
LtPrimitive Cube(float s)
{
    const float h = 0.5f * s;
    return Group({
        Square({Corner {-h, -h, s}, {h, -h, s}, {h, h, s}, {-h, h, s}}),
        Square({Corner {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}),
        Square({Corner {-h, -h, 0}, {h, -h, 0}, {h, -h, s}, {-h, -h, s}}),
        Square({Corner {h, h, 0}, {-h, h, 0}, {-h, h, s}, {h, h, s}}),
        Square({Corner {h, -h, 0}, {h, h, 0}, {h, h, s}, {h, -h, s}}),
        Square({Corner {-h, h, 0}, {-h, -h, 0}, {-h, -h, s}, {-h, h, s}}),
    });
}

// Radius s and height 1.6 s, closed by a disk at the top alone; the open end stands at height 0.
LtPrimitive ClosedCylinder(float s)
{
    const float base[3] = {0, 0, 0};
    const float top[3] = {0, 0, 1.6f * s};
    return Group({LiPrimitiveCreateDisk(top, top, 0, s), LiPrimitiveCreateCylinder(base, top, s)});
}

// Tapers from radius s to 0.7 s over height s: for s = 2 the radii are 2 and 1.4 and the top disk
// lies at height 2.
LtPrimitive ClosedCone(float s)
{
    const float base[3] = {0, 0, 0};
    const float top[3] = {0, 0, s};
    return Group({LiPrimitiveCreateCone(base, top, s, 0.7f * s), LiPrimitiveCreateDisk(top, top, 0, 0.7f * s)});
}

}  // namespace

CRenderPreviewShape::~CRenderPreviewShape()
{
    Release();
}

void CRenderPreviewShape::Release()
{
    if (primitive) LiPrimitiveDestroy(primitive);
    primitive = nullptr;
}

// The tests run in order of precedence: mapped shape, floor, own preview size, tree, then the
// plain cone. Null means there is no material or the kit made nothing.
LtPrimitive CRenderPreviewShape::Build(float s)
{
    // Done first, so a null return leaves no stale primitive behind.
    Release();
    if (!material) return nullptr;
    // Runs before the material handle and the texture space's shader are read further down.
    material->CreateShaderDeep();
    const CRenderMaterialPropertyTextureSpace* space = material->GetTextureSpaceProperty();
    const int mapping = space ? space->m_nType : CRenderMaterialPropertyTextureSpace::kAutoAxis;
    if (material->previewShape == kPreviewMapped) {
        if (mapping == CRenderMaterialPropertyTextureSpace::kCylindrical) {
            primitive = ClosedCylinder(s);
        } else if (mapping == CRenderMaterialPropertyTextureSpace::kSpherical) {
            // The centre's height equals the radius, so the sphere touches height 0.
            const float centre[3] = {0, 0, 0.8f * s};
            primitive = LiPrimitiveCreateSphere(centre, 0.8f * s);
        } else {
            primitive = Cube(s);
        }
    } else if (material->previewShape == kPreviewFloor) {
        // Reaches 2 s to each side of the origin: s = 1 gives a 4 by 4 square.
        primitive = Square({Corner {-2 * s, -2 * s, 0}, {2 * s, -2 * s, 0}, {2 * s, 2 * s, 0}, {-2 * s, 2 * s, 0}});
    } else if (material->previewSize != 1.0f) {
        // Replaces the caller's size, so the size recorded below is the one really used.
        s = material->previewSize;
        primitive = ClosedCone(s);
    } else if (kind == kShapeTree) {
        s = 1.0f;
        const float origin[3] = {0, 0, 0};
        // The type has to be known to the renderer before a tree of that name can be made; on
        // failure primitive stays null and Build returns null.
        if (EnsureTreeType(treeTypeName, treeImagePath))
            primitive = LiPrimitiveCreateSimpleTree(treeTypeName.c_str(), 2.0 * s, 0.0, origin);
    } else {
        s = 1.0f;
        primitive = ClosedCone(s);
    }
    size = s;
    if (!primitive) return nullptr;
    if (material->materialHandle) LiPrimitiveSetMaterial(primitive, material->materialHandle);
    if (space && space->GetShader()) LiPrimitiveSetTextureSpace(primitive, space->GetShader());
    return primitive;
}
