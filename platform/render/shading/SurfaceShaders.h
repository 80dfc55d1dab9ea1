// The colour, transparency and bump shaders of materials.
#pragma once

#include "images/Texture.h"
#include "shading/Evaluators.h"

#include <memory>

namespace lw {

// --- colours ---

class PlainColour : public ColourEval {
public:
    explicit PlainColour(const Rgb& colour) : m_colour(colour) {}
    Rgb Colour(const ShadeContext&) const override { return m_colour; }
    Rgb Average() const override { return m_colour; }

private:
    Rgb m_colour;
};

// A picture repeated over the texture space; 0.75 grey when its file could not be read.
class WrappedImageColour : public ColourEval {
public:
    explicit WrappedImageColour(std::shared_ptr<const Texture> picture) : m_picture(std::move(picture)) {}
    Rgb Colour(const ShadeContext& at) const override;
    Rgb Average() const override { return m_picture ? m_picture->Average() : Rgb(0.75f); }
    bool UsesPicture() const override { return m_picture != nullptr; }
    const Texture* Picture() const { return m_picture.get(); }

private:
    std::shared_ptr<const Texture> m_picture;
};

// Rings about an axis, one every 10 mm x "scale", wavering by "noise".
class SimpleWoodColour : public ColourEval {
public:
    SimpleWoodColour(float scale, const Rgb& light, const Rgb& dark, const Vec3& pointOnAxis, const Vec3& axis,
                     float noise);
    Rgb Colour(const ShadeContext& at) const override;
    Rgb Average() const override { return Mix(m_light, m_dark, 0.5f); }

private:
    float m_ringSpacing;
    Rgb m_light, m_dark;
    Vec3 m_point, m_axis;
    float m_noise;
};

// A checker of cubes of "scale" mm in model space.
class CubesColour : public ColourEval {
public:
    explicit CubesColour(float scale) : m_size(scale > 0 ? scale : 10) {}
    Rgb Colour(const ShadeContext& at) const override;
    Rgb Average() const override;

private:
    float m_size;
};

// Grid lines over the texture space: "scale" cells a picture, lines a twentieth of a cell wide.
class WrappedGridColour : public ColourEval {
public:
    explicit WrappedGridColour(float scale) : m_cells(scale > 0 ? scale : 1) {}
    Rgb Colour(const ShadeContext& at) const override;
    Rgb Average() const override;
    bool UsesPicture() const override { return true; }

private:
    float m_cells;
};

// The decal colour laid over the base colour where the decal's transparency covers it, in the decal's
// texture space (the primitive's when it has none).
class DecalColour : public ColourEval {
public:
    DecalColour(const TextureSpaceEval* space, const TransparencyEval* coverage, const ColourEval* decal,
                const ColourEval* base)
        : m_space(space), m_coverage(coverage), m_decal(decal), m_base(base)
    {
    }
    Rgb Colour(const ShadeContext& at) const override;
    Rgb Average() const override;
    bool UsesPicture() const override { return true; }

    const TransparencyEval* CoverageShader() const { return m_coverage; }
    // What lies under the decal; null: white.
    const ColourEval* Base() const { return m_base; }
    // The colour it lays; null: none, the decal shows its base alone.
    const ColourEval* Decal() const { return m_decal; }
    // The decal's own texture space, null for the primitive's.
    const TextureSpaceEval* Space() const { return m_space; }
    // How much the decal covers at a point of its texture space (at's space already its own), and its
    // colour there: a picture's texels weighted by how much the decal covers each, so the texels it
    // leaves out (the key colour of its mask) do not bleed into its edges.
    Rgb Coverage(const ShadeContext& inDecal) const;
    Rgb DecalColourAt(const ShadeContext& inDecal) const;

private:
    const TextureSpaceEval* m_space;
    const TransparencyEval* m_coverage;
    const ColourEval* m_decal;
    const ColourEval* m_base;
};

// --- transparencies ---

class PlainTransparency : public TransparencyEval {
public:
    explicit PlainTransparency(const Rgb& transmission) : m_transmission(Clamp01(transmission)) {}
    Rgb Transmission(const ShadeContext&) const override { return m_transmission; }

private:
    Rgb m_transmission;
};

// Holes by noise in model space: "coverage" of the surface stays, its edge blurred by "fuzz".
class ErodedTransparency : public TransparencyEval {
public:
    ErodedTransparency(float scale, float coverage, float fuzz)
        : m_scale(scale > 0 ? scale : 30), m_coverage(coverage), m_fuzz(std::max(fuzz, 0.0f))
    {
    }
    Rgb Transmission(const ShadeContext& at) const override;

private:
    float m_scale, m_coverage, m_fuzz;
};

// A black-and-white picture over the texture space: black lets light through, white holds it. An
// unreadable picture leaves the surface opaque.
class MaskTransparency : public TransparencyEval {
public:
    explicit MaskTransparency(std::shared_ptr<const Texture> mask) : m_mask(std::move(mask)) {}
    Rgb Transmission(const ShadeContext& at) const override;
    const Texture* Picture() const { return m_mask.get(); }

private:
    std::shared_ptr<const Texture> m_mask;
};

// "inside coverage" within s min..s max and t min..t max of the texture coordinates (edges blurred by the
// fuzz widths), "outside coverage" elsewhere.
class SquareTransparency : public TransparencyEval {
public:
    SquareTransparency(float sFuzz, float tFuzz, float sMin, float sMax, float tMin, float tMax, float inside,
                       float outside)
        : m_sFuzz(sFuzz), m_tFuzz(tFuzz), m_sMin(sMin), m_sMax(sMax), m_tMin(tMin), m_tMax(tMax), m_inside(inside),
          m_outside(outside)
    {
    }
    Rgb Transmission(const ShadeContext& at) const override;

private:
    float m_sFuzz, m_tFuzz, m_sMin, m_sMax, m_tMin, m_tMax, m_inside, m_outside;
};

// --- bumps ---

// Ridged noise of "scale" mm whose slopes are about "amplitude"; "sharpness" above 1 narrows the ridges.
class RoughBump : public BumpEval {
public:
    RoughBump(float scale, float amplitude, int detail, int sharpness)
        : m_scale(scale > 0 ? scale : 30), m_amplitude(amplitude), m_detail(detail), m_sharpness(std::max(sharpness, 1))
    {
    }
    Vec3 Normal(const ShadeContext& at) const override;

private:
    float Height(const Vec3& p) const;
    float m_scale, m_amplitude;
    int m_detail, m_sharpness;
};

// A cast surface: fine noise of "casting amplitude" with dents of "dented scale" where the dent noise
// passes "dented threshold".
class CastingBump : public BumpEval {
public:
    CastingBump(float scale, float castingAmplitude, float dentedAmplitude, float dentedScale, float threshold,
                int detail)
        : m_scale(scale > 0 ? scale : 30), m_casting(castingAmplitude), m_dented(dentedAmplitude),
          m_dentScale(dentedScale > 0 ? dentedScale : 30), m_threshold(std::min(threshold, 0.999f)), m_detail(detail)
    {
    }
    Vec3 Normal(const ShadeContext& at) const override;

private:
    float Height(const Vec3& p) const;
    float m_scale, m_casting, m_dented, m_dentScale, m_threshold;
    int m_detail;
};

// A grey picture over the texture space as heights, "amplitude" mm for white.
class BumpMap : public BumpEval {
public:
    BumpMap(std::shared_ptr<const Texture> heights, float amplitude)
        : m_heights(std::move(heights)), m_amplitude(amplitude)
    {
    }
    Vec3 Normal(const ShadeContext& at) const override;

private:
    std::shared_ptr<const Texture> m_heights;
    float m_amplitude;
};

}  // namespace lw
