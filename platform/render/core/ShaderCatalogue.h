// Every shader the kit knows: its class, name, arguments with their type codes and defaults, and the
// evaluator that renders it. LiShaderCreate and LiShaderSetArg check against this table.
#pragma once

#include "core/Value.h"

#include <cstdint>
#include <vector>

namespace lw {

enum class ShaderKind {
    // colour
    PlainColour, WrappedImage, SimpleWood, Cubes, WrappedGrid, Decal,
    // reflectance
    Matte, Plastic, Conductor, Dielectric,
    // transparency
    NoTransparency, PlainTransparency, Eroded, WrappedMask, WrappedSquare, WrappedImageTransparency,
    // displacement
    NoBump, Casting, Rough, WrappedBumpMap,
    // texture space
    AutoAxis, ArbitraryPlane, Cylindrical, Spherical,
    // foreground
    NoForeground, DepthCue, Fog, Snow, FogLight, GroundFog,
    // background
    RayCube, TwoPlanes, PlainBackground, Graduated, NoBackground, ScaledImage, Image, Clouds,
    // light
    AmbientLight, EyeLight, DistantLight, SpotLight, PointLight,
};

struct ArgumentSpec {
    const char* name;
    StoredValue initial;   // its type is the argument's type code
};

struct ShaderSpec {
    int32_t classCode;
    const char* name;
    ShaderKind kind;
    std::vector<ArgumentSpec> arguments;

    // The argument's position, or -1 for a name the shader does not have.
    int ArgumentIndex(const char* argumentName) const;
};

// Null for an unknown class or name.
const ShaderSpec* FindShaderSpec(int32_t classCode, const char* name);
const std::vector<ShaderSpec>& ShaderCatalogue();

}  // namespace lw
