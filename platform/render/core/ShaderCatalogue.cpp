/*
 * Builds the table of shaders once and answers lookups in it. Small helpers make typed default
 * values, MakeCatalogue sets them into rows of class, name, kind and arguments, and
 * ShaderCatalogue keeps the result in a static. FindShaderSpec picks a row by class and name;
 * ArgumentIndex then turns an argument name into a position, which is also the position of its
 * value in ShaderObject::arguments. The table does not change once built, so pointers to its rows
 * can be kept.
 */
#include "core/ShaderCatalogue.h"

#include <cstring>

namespace lw {

namespace {

// Fills the field i, which also serves booleans, codes and shadow transparency; the type code
// alone tells them apart. Integer(1, LI_VALUE_BOOLEAN) stores i = 1 under the boolean code.
StoredValue Integer(int32_t value, int32_t type = LI_VALUE_INTEGER)
{
    StoredValue v;
    v.type = type;
    v.i = value;
    return v;
}

// Uses v[0] and leaves the other two components at 0; StoredValue::Real reads the same slot.
StoredValue Real(float value)
{
    StoredValue v;
    v.type = LI_VALUE_REAL;
    v.v[0] = value;
    return v;
}

// Colours, vectors and points share the three floats of v, so the code passed in is what keeps a
// point from being taken for a vector.
StoredValue Triple(int32_t type, float x, float y, float z)
{
    StoredValue v;
    v.type = type;
    v.v[0] = x;
    v.v[1] = y;
    v.v[2] = z;
    return v;
}

StoredValue Colour(float r, float g, float b) { return Triple(LI_VALUE_COLOUR, r, g, b); }
// Sets the three channels alike: Colour(1) is white and Colour(0) is black.
StoredValue Colour(float grey) { return Colour(grey, grey, grey); }
StoredValue Vector(float x, float y, float z) { return Triple(LI_VALUE_VECTOR, x, y, z); }
StoredValue Point(float x, float y, float z) { return Triple(LI_VALUE_POINT, x, y, z); }

// The text is copied into the value's own string, so the pointer need not outlive the call. It
// must not be null, since a std::string cannot be built from a null pointer; file names without a
// default pass an empty literal.
StoredValue Text(const char* text)
{
    StoredValue v;
    v.type = LI_VALUE_STRING;
    v.s = text;
    return v;
}

// The handle stays null, so such an argument starts with nothing attached. The type separates the
// two handle codes, which ToValue writes to different members of the LtValue.
StoredValue Handle(int32_t type = LI_VALUE_SHADER)
{
    StoredValue v;
    v.type = type;
    return v;
}

// Takes the list by value and appends the shadow arguments after the light's own, whose positions
// therefore do not shift. Where the shadow arguments land depends on the light: "shadows" is at 4
// for "distant" and "point", which have four arguments of their own, and at 8 for "spot", which
// has eight. Find them by name, not by a fixed number.
std::vector<ArgumentSpec> WithShadows(std::vector<ArgumentSpec> arguments)
{
    arguments.push_back({"shadows", Integer(1, LI_VALUE_BOOLEAN)});
    arguments.push_back({"shadow resolution", Integer(256)});
    arguments.push_back({"shadow quality", Integer(4)});
    arguments.push_back({"shadow softness", Real(1.0f)});
    arguments.push_back({"shadow transparency", Integer(4, LI_VALUE_SHADOW_TRANSPARENCY)});
    return arguments;
}

// Class and name together must be unique, as the lookup stops at the first match, and so must the
// argument names within a row. A name may return in another class: "plain" is a colour, a
// transparency and a background, each with its own ShaderKind. Names are compared byte for byte,
// so a changed spelling or space breaks callers that use the old one.
std::vector<ShaderSpec> MakeCatalogue()
{
    // Shared by "ray cube", which takes it as it is, and "two planes", which adds it to its own
    // arguments; a change here reaches both.
    const std::vector<ArgumentSpec> rayCube {{"primary shader", Handle()},
                                             {"refracted shader", Handle()},
                                             {"reflected shader", Handle()},
                                             {"secondary shader", Handle()}};
    // The front and back shaders carry the general handle code, while the cube arguments appended
    // below carry the shader code.
    std::vector<ArgumentSpec> twoPlanes {{"front shader", Handle(LI_VALUE_HANDLE)},
                                         {"front extrapolation", Text("none")},
                                         {"back shader", Handle(LI_VALUE_HANDLE)},
                                         {"back extrapolation", Text("none")}};
    // Gives eight arguments in all: "primary shader" is at 0 in "ray cube" but at 4 here.
    twoPlanes.insert(twoPlanes.end(), rayCube.begin(), rayCube.end());
    const StoredValue white = Colour(1);

    // The helper chosen for a default also fixes the argument's type code, so turning Integer(2)
    // into Real(2) changes the type and not just the value. Order matters within a row, and
    // similar shaders differ in it: "axis direction" is at 3 and "origin" at 4 in "cylindrical",
    // but the other way round in "spherical". An empty argument list is a valid row.
    return {
        {LI_CLASS_COLOUR, "plain", ShaderKind::PlainColour, {{"colour", white}}},
        {LI_CLASS_COLOUR, "wrapped image", ShaderKind::WrappedImage, {{"file name", Text("")}}},
        {LI_CLASS_COLOUR, "simple wood", ShaderKind::SimpleWood,
         {{"scale", Real(1.0f)},
          {"light wood colour", Colour(1.0f, 0.965f, 0.8f)},
          {"dark wood colour", Colour(0.98f, 0.85f, 0.53f)},
          {"point on axis", Point(0, 0, 0)},
          {"axis direction", Vector(0, 0, 1)},
          {"noise", Real(0.5f)}}},
        {LI_CLASS_COLOUR, "cubes", ShaderKind::Cubes, {{"scale", Real(10.0f)}}},
        {LI_CLASS_COLOUR, "wrapped grid", ShaderKind::WrappedGrid, {{"scale", Real(1.0f)}}},
        {LI_CLASS_COLOUR, "decal", ShaderKind::Decal,
         {{"decal texture space", Handle()},
          {"decal transparency", Handle()},
          {"decal colour", Handle()},
          {"base colour", Handle()}}},

        {LI_CLASS_REFLECTANCE, "matte", ShaderKind::Matte, {{"ambient factor", Real(1)}, {"diffuse factor", Real(1)}}},
        {LI_CLASS_REFLECTANCE, "plastic", ShaderKind::Plastic,
         {{"ambient factor", Real(1)},
          {"diffuse factor", Real(1)},
          {"specular factor", Real(0.5f)},
          {"roughness", Real(0.1f)},
          {"specular colour", white}}},
        {LI_CLASS_REFLECTANCE, "conductor", ShaderKind::Conductor,
         {{"ambient factor", Real(1)},
          {"diffuse factor", Real(1)},
          {"specular factor", Real(0.5f)},
          {"mirror factor", Real(0.6f)},
          {"roughness", Real(0.1f)},
          {"refraction red", Real(0.13764f)},
          {"refraction green", Real(0.128079f)},
          {"refraction blue", Real(0.156556f)},
          {"absorption red", Real(3.75633f)},
          {"absorption green", Real(4.37743f)},
          {"absorption blue", Real(2.3436f)}}},
        {LI_CLASS_REFLECTANCE, "dielectric", ShaderKind::Dielectric,
         {{"ambient factor", Real(1)},
          {"diffuse factor", Real(1)},
          {"specular factor", Real(0.5f)},
          {"mirror factor", Real(1)},
          {"transmission factor", Real(0.9f)},
          {"roughness", Real(0.1f)},
          {"refraction", Real(1.59144f)}}},

        {LI_CLASS_TRANSPARENCY, "none", ShaderKind::NoTransparency, {}},
        {LI_CLASS_TRANSPARENCY, "plain", ShaderKind::PlainTransparency, {{"colour", Colour(0)}}},
        {LI_CLASS_TRANSPARENCY, "eroded", ShaderKind::Eroded,
         {{"scale", Real(30)}, {"coverage", Real(0.5f)}, {"fuzz", Real(0.1f)}}},
        {LI_CLASS_TRANSPARENCY, "wrapped mask", ShaderKind::WrappedMask, {{"file name", Text("")}}},
        {LI_CLASS_TRANSPARENCY, "wrapped square", ShaderKind::WrappedSquare,
         {{"s fuzz", Real(0)},
          {"t fuzz", Real(0)},
          {"s min", Real(0)},
          {"s max", Real(1)},
          {"t min", Real(0)},
          {"t max", Real(1)},
          {"inside coverage", Real(1)},
          {"outside coverage", Real(0)}}},
        {LI_CLASS_TRANSPARENCY, "wrapped image", ShaderKind::WrappedImageTransparency, {{"file name", Text("")}}},

        {LI_CLASS_DISPLACEMENT, "none", ShaderKind::NoBump, {}},
        {LI_CLASS_DISPLACEMENT, "casting", ShaderKind::Casting,
         {{"scale", Real(30)},
          {"casting amplitude", Real(0.05f)},
          {"dented amplitude", Real(0.5f)},
          {"dented scale", Real(30)},
          {"dented threshold", Real(0.8f)},
          {"detail", Integer(2)}}},
        {LI_CLASS_DISPLACEMENT, "rough", ShaderKind::Rough,
         {{"scale", Real(30)}, {"amplitude", Real(0.1f)}, {"detail", Integer(2)}, {"sharpness", Integer(1)}}},
        {LI_CLASS_DISPLACEMENT, "wrapped bump map", ShaderKind::WrappedBumpMap,
         {{"file name", Text("")}, {"amplitude", Real(1)}}},

        {LI_CLASS_TEXTURE_SPACE, "auto axis", ShaderKind::AutoAxis, {{"scale", Real(300)}}},
        {LI_CLASS_TEXTURE_SPACE, "arbitrary plane", ShaderKind::ArbitraryPlane,
         {{"scale", Real(10)},
          {"aspect ratio", Real(1)},
          {"origin", Point(5, 5, 0)},
          {"normal vector", Vector(0, 0, 1)},
          {"up", Vector(1, 0, 0)}}},
        {LI_CLASS_TEXTURE_SPACE, "cylindrical", ShaderKind::Cylindrical,
         {{"scale around axis", Real(0.2f)},
          {"scale along axis", Real(20)},
          {"centre point", Point(0, 0, 0)},
          {"axis direction", Vector(0, 0, 1)},
          {"origin", Point(1, 0, 0)}}},
        {LI_CLASS_TEXTURE_SPACE, "spherical", ShaderKind::Spherical,
         {{"latitude scale", Real(0.2f)},
          {"longitude scale", Real(0.2f)},
          {"centre point", Point(0, 0, 0)},
          {"origin", Point(1, 0, 0)},
          {"axis direction", Vector(0, 0, 1)}}},

        {LI_CLASS_FOREGROUND, "none", ShaderKind::NoForeground, {}},
        {LI_CLASS_FOREGROUND, "depth cue", ShaderKind::DepthCue,
         {{"near", Real(0)}, {"far", Real(1000)}, {"background colour", Colour(0)}}},
        {LI_CLASS_FOREGROUND, "fog", ShaderKind::Fog, {{"distance", Real(1000)}, {"fog colour", white}}},
        {LI_CLASS_FOREGROUND, "snow", ShaderKind::Snow,
         {{"near scale", Real(0.1f)},
          {"far scale", Real(0.02f)},
          {"flake size", Real(0.4f)},
          {"flake density", Real(0.4f)},
          {"noise amplitude", Real(0.2f)},
          {"noise scale", Real(0.03f)},
          {"flake colour", white}}},
        {LI_CLASS_FOREGROUND, "fog light", ShaderKind::FogLight, {{"fog density", Real(0.01f)}}},
        {LI_CLASS_FOREGROUND, "ground fog", ShaderKind::GroundFog,
         {{"fog distance", Real(1000)},
          {"fog height", Real(0)},
          {"fog colour", white},
          {"ground point", Point(0, 0, 0)},
          {"ground normal", Vector(0, 0, 1)}}},

        {LI_CLASS_BACKGROUND, "ray cube", ShaderKind::RayCube, rayCube},
        {LI_CLASS_BACKGROUND, "two planes", ShaderKind::TwoPlanes, twoPlanes},
        {LI_CLASS_BACKGROUND, "plain", ShaderKind::PlainBackground, {{"colour", Colour(0)}}},
        {LI_CLASS_BACKGROUND, "graduated", ShaderKind::Graduated, {{"top colour", white}, {"bottom colour", Colour(0)}}},
        {LI_CLASS_BACKGROUND, "none", ShaderKind::NoBackground, {}},
        {LI_CLASS_BACKGROUND, "scaled image", ShaderKind::ScaledImage,
         {{"file name", Text("")}, {"keep aspect", Integer(1, LI_VALUE_BOOLEAN)}, {"rotation", Real(0)}}},
        {LI_CLASS_BACKGROUND, "image", ShaderKind::Image, {{"file name", Text("")}}},
        {LI_CLASS_BACKGROUND, "clouds", ShaderKind::Clouds,
         {{"background colour", Colour(0.3f, 0.5f, 0.9f)},
          {"clouds colour", white},
          {"scale", Real(1)},
          {"detail", Integer(4)}}},

        {LI_CLASS_LIGHT, "ambient", ShaderKind::AmbientLight, {{"intensity", Real(0.1f)}, {"colour", white}}},
        {LI_CLASS_LIGHT, "eye", ShaderKind::EyeLight, {{"intensity", Real(1)}, {"colour", white}}},
        {LI_CLASS_LIGHT, "distant", ShaderKind::DistantLight,
         WithShadows({{"intensity", Real(1)}, {"colour", white}, {"location", Point(0, 0, 1)}, {"to", Point(0, 0, 0)}})},
        {LI_CLASS_LIGHT, "spot", ShaderKind::SpotLight,
         WithShadows({{"intensity", Real(1)},
                      {"colour", white},
                      {"location", Point(0, 0, 1000)},
                      {"to", Point(0, 0, 0)},
                      {"fall off", Integer(1, LI_VALUE_CODE)},
                      {"cone angle", Real(60)},
                      {"cone delta angle", Real(5)},
                      {"beam distribution", Real(2)}})},
        {LI_CLASS_LIGHT, "point", ShaderKind::PointLight,
         WithShadows({{"intensity", Real(1)},
                      {"colour", white},
                      {"location", Point(0, 0, 1000)},
                      {"fall off", Integer(1, LI_VALUE_CODE)}})},
    };
}

}  // namespace

// Compares the names one after another, with case and spaces significant. "roughness" gives 3 for
// "plastic", 4 for "conductor" and 5 for "dielectric", so an index found for one shader must not
// be used with another.
int ShaderSpec::ArgumentIndex(const char* argumentName) const
{
    // strcmp needs two real strings, so a null name is answered as an unknown one.
    if (!argumentName)
        return -1;
    for (size_t i = 0; i < arguments.size(); ++i)
        if (std::strcmp(arguments[i].name, argumentName) == 0)
            return int(i);
    return -1;
}

// Hands out a reference to the one table, without copying it.
const std::vector<ShaderSpec>& ShaderCatalogue()
{
    // Built on the first call, which C++ runs once even when several threads arrive together. This
    // also lets code that runs during static initialisation use the table.
    static const std::vector<ShaderSpec> catalogue = MakeCatalogue();
    return catalogue;
}

// The result points into the static table: it stays valid until the program's statics are
// destroyed, and the caller must not delete it. ShaderObject::spec can hold such a pointer.
const ShaderSpec* FindShaderSpec(int32_t classCode, const char* name)
{
    if (!name)
        return nullptr;
    // The class is compared first, which is cheap and skips the string comparison for rows of
    // other classes.
    for (const ShaderSpec& spec : ShaderCatalogue())
        if (spec.classCode == classCode && std::strcmp(spec.name, name) == 0)
            return &spec;
    return nullptr;
}

}  // namespace lw
