// The evaluators of one render, built from the kit's shaders and materials as they are when the render
// starts; each shader is built once however often it is used. Shaders that refer to dead handles, to
// shaders of the wrong class or (through decals) to themselves get none in that place.
#pragma once

#include "core/Objects.h"
#include "images/Texture.h"
#include "shading/Environment.h"
#include "shading/Evaluators.h"
#include "shading/Lighting.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace lw {

// Where the kit's objects are found by handle.
class ShaderSource {
public:
    virtual ~ShaderSource() = default;
    virtual const ShaderObject* Shader(LtShader handle) const = 0;
    virtual const MaterialObject* Material(LtMaterial handle) const = 0;
};

struct MaterialEval {
    const ColourEval* colour = nullptr;
    Rgb base {1, 1, 1};
    Reflectance reflectance;
    const TransparencyEval* transparency = nullptr;
    const BumpEval* bump = nullptr;

    Rgb ColourAt(const ShadeContext& at) const { return colour ? colour->Colour(at) : base; }
    Rgb AverageColour() const { return colour ? colour->Average() : base; }
};

class ShaderSet {
public:
    ShaderSet(const ShaderSource& source, TextureCache& textures, TextureCache::TraceSink trace);

    // Matte white for a null or dead material.
    const MaterialEval& Material(LtMaterial handle);
    // Null for a null, dead or foreign shader.
    const TextureSpaceEval* TextureSpace(LtShader handle);
    const BackgroundEval* Background(LtShader handle);
    const ForegroundEval* Foreground(LtShader handle);
    // The lights of the list, the eye light placed at eye.
    std::vector<Light> Lights(const ShaderListObject* list, const Vec3& eye);
    // The picture of a file, through the render's texture cache.
    std::shared_ptr<const Texture> Picture(const std::string& path);

private:
    const ShaderObject* Find(LtShader handle, int32_t classCode) const;
    const ColourEval* Colour(LtShader handle);
    const TransparencyEval* Transparency(LtShader handle);
    const BumpEval* Bump(LtShader handle);
    Reflectance MakeReflectance(const ShaderObject* shader) const;
    std::unique_ptr<ColourEval> MakeColour(const ShaderObject& shader);
    std::unique_ptr<BackgroundEval> MakeBackground(const ShaderObject& shader);

    template <class Eval>
    struct Built {
        std::map<LtShader, std::unique_ptr<Eval>> byHandle;
    };

    const ShaderSource& m_source;
    TextureCache& m_textures;
    TextureCache::TraceSink m_trace;
    Built<ColourEval> m_colours;
    Built<TransparencyEval> m_transparencies;
    Built<BumpEval> m_bumps;
    Built<TextureSpaceEval> m_spaces;
    Built<BackgroundEval> m_backgrounds;
    Built<ForegroundEval> m_foregrounds;
    std::map<LtMaterial, MaterialEval> m_materials;
    std::set<LtShader> m_building;   // decals and backgrounds under construction
    MaterialEval m_default;
};

}  // namespace lw
