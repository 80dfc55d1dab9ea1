// What the shaders compute when a ray meets a surface: texture coordinates from texture spaces, the
// colour, the transmission (1 lets light through) and the bumped normal at a point.
#pragma once

#include "core/Math.h"

namespace lw {

// Texture coordinates: s across and t down a picture, one picture per unit; the gradients say how fast
// each grows along the model's axes (per millimetre).
struct TexturePoint {
    float s = 0, t = 0;
    Vec3 gradS, gradT;
};

class TextureSpaceEval {
public:
    virtual ~TextureSpaceEval() = default;
    virtual TexturePoint Map(const Vec3& point, const Vec3& normal) const = 0;
    // How far s steps back where it comes round to its start (a turn about an axis); 0 when it never does.
    virtual float TurnOfS() const { return 0; }
};

// Where a surface is shaded: the model point, its shading normal, the texture space image shaders lay
// pictures out by, and for picture primitives their own coordinates.
struct ShadeContext {
    Vec3 point;
    Vec3 normal;
    const TextureSpaceEval* space = nullptr;
    const TexturePoint* ownCoordinates = nullptr;

    // The texture space's coordinates; without one the default mapping (auto axis, 300 mm).
    TexturePoint Coordinates() const;
};

class ColourEval {
public:
    virtual ~ColourEval() = default;
    virtual Rgb Colour(const ShadeContext& at) const = 0;
    // The mean colour over the surface, for rasterised styles and material averages.
    virtual Rgb Average() const = 0;
    // True when the colour depends on a picture laid out by a texture space.
    virtual bool UsesPicture() const { return false; }
};

class TransparencyEval {
public:
    virtual ~TransparencyEval() = default;
    // Per channel: 0 opaque, 1 clear.
    virtual Rgb Transmission(const ShadeContext& at) const = 0;
};

class BumpEval {
public:
    virtual ~BumpEval() = default;
    // The normal tilted by the bumps at the point.
    virtual Vec3 Normal(const ShadeContext& at) const = 0;
};

}  // namespace lw
