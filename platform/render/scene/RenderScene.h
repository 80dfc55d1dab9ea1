// Everything one render reads, taken from the kit when it starts: the scene's triangles, the
// evaluators of its shaders, each piece's material and texture space, the lights, background,
// foreground and camera. Workers read it without touching the kit.
#pragma once

#include "scene/Camera.h"
#include "scene/SceneGeometry.h"
#include "shading/ShaderSet.h"

#include <memory>
#include <vector>

namespace lw {

class Kit;

struct PieceShading {
    const MaterialEval* material = nullptr;
    const TextureSpaceEval* space = nullptr;
    bool twoSided = false;
    bool receivesShadows = true;
    bool seeThrough = false;   // a transparency shader or a picture that can let light through
};

struct RenderScene {
    std::shared_ptr<SceneGeometry> geometry;
    std::unique_ptr<ShaderSet> shaders;
    std::vector<PieceShading> pieces;
    std::vector<Light> lights;   // all but ambient lights
    Rgb ambient;                 // the ambient lights together
    const BackgroundEval* background = nullptr;
    const ForegroundEval* foreground = nullptr;
    Camera camera;
    bool anySeeThrough = false;
};

// Fills scene for the kit's current scene seen by camera. The triangles are taken from the kit's cache
// while the scene's primitives are unchanged; withBvh also builds (or keeps) the ray tracer's structure.
// False when that fails.
bool PrepareRenderScene(Kit& kit, const Camera& camera, bool withBvh, RenderScene& scene);

}  // namespace lw
