/*
 * Turns the kit's shader and material objects into evaluators that the render can call, building
 * them on first request and keeping them by handle. Material is the main entry: it gathers colour,
 * reflectance, transparency and bump for one material, and Colour in turn pulls in texture spaces,
 * transparencies and other colours for decals. Every lookup passes through Find, which checks the
 * class before any argument is read. The set owns the evaluators and hands out plain pointers, so
 * these must not outlive it. Lookups fill the caches and m_building without a lock, so calls from
 * several threads need outside ordering.
 */
#include "shading/ShaderSet.h"

#include "shading/SurfaceShaders.h"
#include "shading/TextureSpaces.h"

#include <cmath>

namespace lw {

namespace {

// Negative channels become 0, while values above 1 pass through for bright colours.
Rgb ColourOf(const StoredValue& v) { return {std::max(v.v[0], 0.0f), std::max(v.v[1], 0.0f), std::max(v.v[2], 0.0f)}; }
Vec3 VectorOf(const StoredValue& v) { return Vec3(v.v); }

}  // namespace

// The source and the texture cache are held by reference and must outlive the set; the trace sink
// is kept and handed to every picture load.
ShaderSet::ShaderSet(const ShaderSource& source, TextureCache& textures, TextureCache::TraceSink trace)
    : m_source(source), m_textures(textures), m_trace(std::move(trace))
{
}

std::shared_ptr<const Texture> ShaderSet::Picture(const std::string& path) { return m_textures.Load(path, m_trace); }

// Gives null for a null handle, one the source does not know, or a shader of another class.
// Callers rely on the class check when they switch on the kind and read arguments by name.
const ShaderObject* ShaderSet::Find(LtShader handle, int32_t classCode) const
{
    const ShaderObject* shader = handle ? m_source.Shader(handle) : nullptr;
    return shader && shader->spec->classCode == classCode ? shader : nullptr;
}

// The source is asked before the cache, so a handle it no longer knows gets the default even if it
// was built earlier. A cached material is not rebuilt, so later edits to its slots do not show in
// this set.
const MaterialEval& ShaderSet::Material(LtMaterial handle)
{
    const MaterialObject* material = handle ? m_source.Material(handle) : nullptr;
    if (!material)
        return m_default;
    const auto found = m_materials.find(handle);
    if (found != m_materials.end())
        return found->second;
    MaterialEval eval;
    // Used only when the colour slot yields no evaluator; ColourAt and AverageColour choose
    // between the two.
    eval.base = Rgb(material->colour.x, material->colour.y, material->colour.z);
    eval.colour = Colour(material->slots[MaterialObject::Colour]);
    eval.reflectance = MakeReflectance(Find(material->slots[MaterialObject::Reflectance], LI_CLASS_REFLECTANCE));
    eval.transparency = Transparency(material->slots[MaterialObject::Transparency]);
    eval.bump = Bump(material->slots[MaterialObject::Displacement]);
    // The copy in the map holds pointers to evaluators owned by the other caches. The returned
    // reference stays good as more materials are added, because std::map does not move its
    // entries.
    return m_materials.emplace(handle, eval).first->second;
}

// Reads only the arguments that the kind uses and leaves the other fields at their defaults. A
// null shader gives the default matte reflectance, so a material without one still shades.
Reflectance ShaderSet::MakeReflectance(const ShaderObject* shader) const
{
    Reflectance r;
    if (!shader)
        return r;
    r.kind = shader->spec->kind;
    // An argument that the shader does not have reads as 0 here, rather than being looked up with
    // Argument.
    const auto real = [shader](const char* name) {
        const int i = shader->spec->ArgumentIndex(name);
        return i < 0 ? 0.0f : shader->arguments[size_t(i)].Real();
    };
    r.ambient = std::max(real("ambient factor"), 0.0f);
    r.diffuse = std::max(real("diffuse factor"), 0.0f);
    // Matte stops here, so its specular, mirror and transmission factors stay 0.
    if (r.kind == ShaderKind::Matte)
        return r;
    r.specular = std::max(real("specular factor"), 0.0f);
    // Kept as given, since Shininess limits it to 0.01..1 when it is used: 0.1 gives an exponent
    // of 2 / 0.01 = 200.
    r.roughness = real("roughness");
    if (r.kind == ShaderKind::Plastic) {
        r.specularColour = ColourOf(shader->Argument("specular colour"));
        return r;
    }
    r.mirror = Clamp01(real("mirror factor"));
    if (r.kind == ShaderKind::Conductor) {
        r.refraction = {real("refraction red"), real("refraction green"), real("refraction blue")};
        r.absorption = {real("absorption red"), real("absorption green"), real("absorption blue")};
    } else {
        r.transmission = Clamp01(real("transmission factor"));
        // FresnelDielectric divides by the index when a ray enters, so zero and negative values
        // become 1, which bends nothing.
        r.index = real("refraction") > 0 ? real("refraction") : 1;
    }
    return r;
}

// Decals can refer to other colours and so back to themselves. While a handle is being built it
// sits in m_building, and a nested request for it gets null instead of recursing for ever. With a
// decal A whose base is B and B's base is A, B is built with no base and then A is completed with
// B.
const ColourEval* ShaderSet::Colour(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_COLOUR);
    if (!shader || m_building.count(handle))
        return nullptr;
    // This reference is held while MakeColour may add further entries to the same map. That works
    // because inserting into a std::map leaves references to its elements valid.
    auto& slot = m_colours.byHandle[handle];
    if (!slot) {
        m_building.insert(handle);
        slot = MakeColour(*shader);
        // Removed only after the evaluator is stored, so later requests find the finished one.
        m_building.erase(handle);
    }
    return slot.get();
}

// Builds the evaluator for one colour shader without touching the cache itself; a kind not listed
// gives null, and the material then falls back to its base colour.
std::unique_ptr<ColourEval> ShaderSet::MakeColour(const ShaderObject& shader)
{
    const auto arg = [&shader](const char* name) -> const StoredValue& { return shader.Argument(name); };
    switch (shader.spec->kind) {
    case ShaderKind::PlainColour:
        return std::make_unique<PlainColour>(ColourOf(arg("colour")));
    case ShaderKind::WrappedImage:
        return std::make_unique<WrappedImageColour>(Picture(arg("file name").s));
    case ShaderKind::SimpleWood:
        return std::make_unique<SimpleWoodColour>(arg("scale").Real(), ColourOf(arg("light wood colour")),
                                                  ColourOf(arg("dark wood colour")), VectorOf(arg("point on axis")),
                                                  VectorOf(arg("axis direction")), arg("noise").Real());
    case ShaderKind::Cubes:
        return std::make_unique<CubesColour>(arg("scale").Real());
    case ShaderKind::WrappedGrid:
        return std::make_unique<WrappedGridColour>(arg("scale").Real());
    // The four parts are resolved through the caches, so a decal shares them with other users. Any
    // of them may come back null, and DecalColour has a fallback for each.
    case ShaderKind::Decal:
        return std::make_unique<DecalColour>(TextureSpace(static_cast<LtShader>(arg("decal texture space").handle)),
                                             Transparency(static_cast<LtShader>(arg("decal transparency").handle)),
                                             Colour(static_cast<LtShader>(arg("decal colour").handle)),
                                             Colour(static_cast<LtShader>(arg("base colour").handle)));
    default:
        return nullptr;
    }
}

// Needs no guard against cycles, since no transparency refers to another shader. A null result
// means there is no evaluator to ask.
const TransparencyEval* ShaderSet::Transparency(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_TRANSPARENCY);
    if (!shader)
        return nullptr;
    auto& slot = m_transparencies.byHandle[handle];
    if (slot)
        return slot.get();
    const auto real = [shader](const char* name) { return shader->Argument(name).Real(); };
    switch (shader->spec->kind) {
    case ShaderKind::PlainTransparency:
        slot = std::make_unique<PlainTransparency>(ColourOf(shader->Argument("colour")));
        break;
    case ShaderKind::Eroded:
        slot = std::make_unique<ErodedTransparency>(real("scale"), real("coverage"), real("fuzz"));
        break;
    // Both kinds read a picture and use its luminance as coverage, so one evaluator serves them.
    case ShaderKind::WrappedMask:
    case ShaderKind::WrappedImageTransparency:
        slot = std::make_unique<MaskTransparency>(Picture(shader->Argument("file name").s));
        break;
    case ShaderKind::WrappedSquare:
        slot = std::make_unique<SquareTransparency>(real("s fuzz"), real("t fuzz"), real("s min"), real("s max"),
                                                    real("t min"), real("t max"), real("inside coverage"),
                                                    real("outside coverage"));
        break;
    // The slot stays empty, so each later request comes back here and gets null again.
    default:   // "none"
        return nullptr;
    }
    return slot.get();
}

// Works like Transparency: found by handle, built once, and null where the normal is to stay as it
// is. The evaluator keeps the argument values of its first build.
const BumpEval* ShaderSet::Bump(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_DISPLACEMENT);
    if (!shader)
        return nullptr;
    auto& slot = m_bumps.byHandle[handle];
    if (slot)
        return slot.get();
    const auto real = [shader](const char* name) { return shader->Argument(name).Real(); };
    switch (shader->spec->kind) {
    case ShaderKind::Rough:
        slot = std::make_unique<RoughBump>(real("scale"), real("amplitude"), shader->Argument("detail").i,
                                           shader->Argument("sharpness").i);
        break;
    case ShaderKind::Casting:
        slot = std::make_unique<CastingBump>(real("scale"), real("casting amplitude"), real("dented amplitude"),
                                             real("dented scale"), real("dented threshold"),
                                             shader->Argument("detail").i);
        break;
    // Unlike the two kinds above, which compute their heights from noise, this one takes them from
    // a picture.
    case ShaderKind::WrappedBumpMap:
        slot = std::make_unique<BumpMap>(Picture(shader->Argument("file name").s), real("amplitude"));
        break;
    default:   // "none"
        return nullptr;
    }
    return slot.get();
}

// Reached from decals for their own space and open to callers for others. Null comes only from a
// handle that Find refuses, because every kind of this class ends in some space.
const TextureSpaceEval* ShaderSet::TextureSpace(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_TEXTURE_SPACE);
    if (!shader)
        return nullptr;
    auto& slot = m_spaces.byHandle[handle];
    if (slot)
        return slot.get();
    const auto real = [shader](const char* name) { return shader->Argument(name).Real(); };
    const auto vec = [shader](const char* name) { return VectorOf(shader->Argument(name)); };
    switch (shader->spec->kind) {
    case ShaderKind::AutoAxis:
        slot = std::make_unique<AutoAxisSpace>(real("scale"));
        break;
    case ShaderKind::ArbitraryPlane:
        slot = std::make_unique<ArbitraryPlaneSpace>(real("scale"), real("aspect ratio"), vec("origin"),
                                                     vec("normal vector"), vec("up"));
        break;
    case ShaderKind::Cylindrical:
        slot = std::make_unique<CylindricalSpace>(real("scale around axis"), real("scale along axis"),
                                                  vec("centre point"), vec("axis direction"), vec("origin"));
        break;
    // Spherical also serves as the catch-all for kinds not named above.
    default:
        slot = std::make_unique<SphericalSpace>(real("latitude scale"), real("longitude scale"), vec("centre point"),
                                                vec("origin"), vec("axis direction"));
        break;
    }
    return slot.get();
}

// Backgrounds can nest through the ray cube and two planes kinds, so this uses the same guard as
// Colour: a background met again while it is being built is null in that place.
const BackgroundEval* ShaderSet::Background(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_BACKGROUND);
    if (!shader || m_building.count(handle))
        return nullptr;
    auto& slot = m_backgrounds.byHandle[handle];
    if (!slot) {
        m_building.insert(handle);
        slot = MakeBackground(*shader);
        m_building.erase(handle);
    }
    return slot.get();
}

// Never returns null itself, but the backgrounds it nests may be null, when their handles are
// empty, refused or still under construction.
std::unique_ptr<BackgroundEval> ShaderSet::MakeBackground(const ShaderObject& shader)
{
    const auto arg = [&shader](const char* name) -> const StoredValue& { return shader.Argument(name); };
    const auto inner = [&](const char* name) { return Background(static_cast<LtShader>(arg(name).handle)); };
    switch (shader.spec->kind) {
    case ShaderKind::RayCube:
        return std::make_unique<RayCubeBackground>(inner("primary shader"), inner("refracted shader"),
                                                   inner("reflected shader"), inner("secondary shader"));
    case ShaderKind::TwoPlanes: {
        const RayCubeBackground rays(inner("primary shader"), inner("refracted shader"), inner("reflected shader"),
                                     inner("secondary shader"));
        // Records whether each argument carries a handle, not whether it led to a background: a
        // dead handle gives true here and null in rays. The order matches the constructor
        // arguments of rays.
        bool has[4] = {arg("primary shader").handle != nullptr, arg("refracted shader").handle != nullptr,
                       arg("reflected shader").handle != nullptr, arg("secondary shader").handle != nullptr};
        return std::make_unique<TwoPlanesBackground>(inner("front shader"),
                                                     ExtrapolationFromName(arg("front extrapolation").s),
                                                     inner("back shader"),
                                                     ExtrapolationFromName(arg("back extrapolation").s), rays, has);
    }
    case ShaderKind::PlainBackground:
        return std::make_unique<PlainBackground>(ColourOf(arg("colour")));
    case ShaderKind::Graduated:
        return std::make_unique<GraduatedBackground>(ColourOf(arg("top colour")), ColourOf(arg("bottom colour")));
    case ShaderKind::ScaledImage:
        return std::make_unique<ImageBackground>(Picture(arg("file name").s), true, arg("keep aspect").i != 0,
                                                 arg("rotation").Real());
    // Shares the evaluator of the scaled kind, with scaling and aspect switched off and no
    // rotation.
    case ShaderKind::Image:
        return std::make_unique<ImageBackground>(Picture(arg("file name").s), false, false, 0.0f);
    case ShaderKind::Clouds:
        return std::make_unique<CloudsBackground>(ColourOf(arg("background colour")), ColourOf(arg("clouds colour")),
                                                  arg("scale").Real(), arg("detail").i);
    // A plain black background, so a valid shader of this class still yields something to
    // evaluate.
    default:   // "none"
        return std::make_unique<PlainBackground>(Rgb(0));
    }
}

// Follows the same build-once pattern; null means that no foreground is applied, whether for lack
// of a shader or because the kind is none.
const ForegroundEval* ShaderSet::Foreground(LtShader handle)
{
    const ShaderObject* shader = Find(handle, LI_CLASS_FOREGROUND);
    if (!shader)
        return nullptr;
    auto& slot = m_foregrounds.byHandle[handle];
    if (slot)
        return slot.get();
    const auto real = [shader](const char* name) { return shader->Argument(name).Real(); };
    const auto colour = [shader](const char* name) { return ColourOf(shader->Argument(name)); };
    switch (shader->spec->kind) {
    case ShaderKind::DepthCue:
        slot = std::make_unique<DepthCueForeground>(real("near"), real("far"), colour("background colour"));
        break;
    case ShaderKind::Fog:
        slot = std::make_unique<FogForeground>(real("distance"), colour("fog colour"));
        break;
    case ShaderKind::GroundFog:
        slot = std::make_unique<GroundFogForeground>(real("fog distance"), real("fog height"), colour("fog colour"),
                                                     VectorOf(shader->Argument("ground point")),
                                                     VectorOf(shader->Argument("ground normal")));
        break;
    case ShaderKind::Snow:
        slot = std::make_unique<SnowForeground>(real("near scale"), real("far scale"), real("flake size"),
                                                real("flake density"), real("noise amplitude"), real("noise scale"),
                                                colour("flake colour"));
        break;
    case ShaderKind::FogLight:
        slot = std::make_unique<FogLightForeground>(real("fog density"));
        break;
    default:   // "none"
        return nullptr;
    }
    return slot.get();
}

// Makes a fresh list on every call, as the eye can differ between calls. Order and repeats are
// kept, but handles that Find refuses are skipped, so positions need not match those in the list.
// Ambient lights are included, though Illuminate returns false for them, so their radiance has to
// be added separately.
std::vector<Light> ShaderSet::Lights(const ShaderListObject* list, const Vec3& eye)
{
    std::vector<Light> lights;
    if (!list)
        return lights;
    for (LtShader handle : list->shaders) {
        const ShaderObject* shader = Find(handle, LI_CLASS_LIGHT);
        if (!shader)
            continue;
        const auto real = [shader](const char* name) { return shader->Argument(name).Real(); };
        Light light;
        light.kind = shader->spec->kind;
        light.radiance = ColourOf(shader->Argument("colour")) * std::max(real("intensity"), 0.0f);
        // The eye light takes only its position here; shadows keep their default of off.
        if (light.kind == ShaderKind::EyeLight) {
            light.location = eye;
        } else if (light.kind != ShaderKind::AmbientLight) {
            light.location = VectorOf(shader->Argument("location"));
            // Both the shader's own flag and its argument must be on.
            light.shadows = shader->castsShadows && shader->Argument("shadows").i != 0;
            light.quality = std::clamp(shader->Argument("shadow quality").i, 1, 16);
            // The limit of 45 degrees keeps the tangent at 1 or less; 10 degrees gives about
            // 0.176, the radius of the disk at unit distance in ShadowTarget.
            light.softness = std::clamp(real("shadow softness"), 0.0f, 45.0f);
            light.softnessTangent = std::tan(Radians(light.softness));
        }
        if (light.kind == ShaderKind::DistantLight || light.kind == ShaderKind::SpotLight) {
            // Points from the light to its target, the way the light travels. It needs the
            // location set above.
            light.direction = Normalize(VectorOf(shader->Argument("to")) - light.location);
            // A target equal to the location gives no direction, so the light shines along
            // negative z.
            if (Length(light.direction) == 0)
                light.direction = {0, 0, -1};
            // ShadowTarget uses these two only for distant lights, whose direction is the same at
            // every point; for a spot it works out a basis at each point.
            OrthonormalBasis(-light.direction, light.across, light.along);
        }
        if (light.kind == ShaderKind::SpotLight || light.kind == ShaderKind::PointLight)
            light.fallOff = shader->Argument("fall off").i;
        if (light.kind == ShaderKind::SpotLight) {
            const float half = std::clamp(real("cone angle") / 2, 0.0f, 180.0f);
            // The inner angle lies between 0 and the outer one, so cosInner is never below
            // cosOuter. A cone of 60 with a delta of 10 gives half angles 30 and 20, with cosines
            // of about 0.866 and 0.940; the light fades between them.
            const float inner = std::clamp(half - std::max(real("cone delta angle"), 0.0f), 0.0f, half);
            light.cosOuter = std::cos(Radians(half));
            light.cosInner = std::cos(Radians(inner));
            light.beam = std::max(real("beam distribution"), 0.0f);
        }
        lights.push_back(light);
    }
    return lights;
}

}  // namespace lw
