/*
 * Gathers what a render needs from the kit into one RenderScene. The tessellated triangles come
 * first, from the kit's cache or built anew; then one shading record is resolved for each surface
 * piece, and finally the lights, background and foreground. Every failure returns before the scene
 * is touched, so the caller's scene keeps its old contents.
 */
#include "scene/RenderScene.h"

#include "core/Kit.h"
#include "scene/RayDevice.h"

#include <string>

namespace lw {

namespace {

// The first material (or texture space) along the chain: a group's applies to parts that have none.
template <class Handle>
Handle Inherited(const SurfacePiece& piece, Handle PrimitiveObject::*field)
{
    // Chains run from the leaf outwards, so the innermost setting wins.
    for (const auto& primitive : piece.chain)
        if (primitive.get()->*field)
            return primitive.get()->*field;
    return nullptr;
}

}  // namespace

bool PrepareRenderScene(Kit& kit, const Camera& camera, bool withBvh, RenderScene& scene)
{
    // Static because its address serves as the cache key when the kit has no list.
    static const ListObject empty;
    const ListObject* list = kit.sceneList ? kit.sceneList.get() : &empty;
    if (!kit.geometry || kit.geometryBuiltAt != kit.geometryEpoch || kit.geometryBuiltFor != list) {
        kit.geometry = TessellateScene(*list);
        if (!kit.geometry) {
            kit.log.Trace("the scene expands to more than " + std::to_string(kMaxExpandedReferences) + " references");
            return false;
        }
        kit.geometryBuiltAt = kit.geometryEpoch;
        kit.geometryBuiltFor = list;
    }
    if (withBvh && (!kit.device || !kit.geometry->BuildBvh(kit.device->Handle())))
        return false;
    // Shared ownership keeps these triangles alive if the kit's cache is rebuilt later.
    scene.geometry = kit.geometry;
    scene.camera = camera;
    scene.shaders = std::make_unique<ShaderSet>(kit, kit.textures, [&kit](const std::string& line) { kit.log.Trace(line); });
    ShaderSet& shaders = *scene.shaders;

    scene.pieces.clear();
    scene.anySeeThrough = false;
    for (const SurfacePiece& piece : scene.geometry->pieces) {
        PieceShading shading;
        shading.material = &shaders.Material(Inherited(piece, &PrimitiveObject::material));
        shading.space = shaders.TextureSpace(Inherited(piece, &PrimitiveObject::textureSpace));
        for (const auto& primitive : piece.chain) {
            // Unlike the material, this is gathered from the whole chain: one two-sided group
            // makes all its parts two-sided.
            shading.twoSided = shading.twoSided || primitive->sides == 1;
            if (primitive->flags & LI_PRIMITIVE_PICTURE)
                shading.receivesShadows = false;
        }
        if (piece.tree) {
            shading.twoSided = true;
            shading.seeThrough = piece.tree->picture->hasAlpha;
        }
        shading.seeThrough = shading.seeThrough || shading.material->transparency != nullptr;
        scene.anySeeThrough = scene.anySeeThrough || shading.seeThrough;
        // One record for each piece in the same order, so a triangle's pieceOf value indexes both
        // arrays.
        scene.pieces.push_back(shading);
    }

    scene.lights.clear();
    scene.ambient = Rgb(0);
    for (const Light& light : shaders.Lights(kit.lightList.get(), camera.eye)) {
        if (light.kind == ShaderKind::AmbientLight)
            scene.ambient += light.radiance;
        else
            scene.lights.push_back(light);
    }
    scene.background = shaders.Background(kit.background);
    scene.foreground = shaders.Foreground(kit.foreground);
    return true;
}

}  // namespace lw
