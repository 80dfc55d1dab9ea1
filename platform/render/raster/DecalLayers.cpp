/*
 * Prepares decals for drawing with textures instead of evaluating their shaders at each output
 * pixel. The colour chain is taken apart first, then a decal's shaders are sampled over the unit
 * square with coordinates handed in, so baking needs no geometry. The triangle coordinates
 * computed here are what later looks the baked picture up.
 */
#include "raster/DecalLayers.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

constexpr int kMaxLayerSide = 2048;
constexpr int kPlainLayerSide = 64;

// The number of texels a side of the layer: the decal's picture's, else its mask's.
void LayerSize(const DecalColour& decal, int& width, int& height)
{
    const Texture* picture = nullptr;
    if (const auto* image = dynamic_cast<const WrappedImageColour*>(decal.Decal()))
        picture = image->Picture();
    if (!picture)
        if (const auto* mask = dynamic_cast<const MaskTransparency*>(decal.CoverageShader()))
            picture = mask->Picture();
    // Each side is limited on its own: 3000 x 500 bakes as 2048 x 500. The texture still spans the
    // unit square, so its proportions on the surface don't change.
    width = picture ? std::clamp(picture->width, 1, kMaxLayerSide) : kPlainLayerSide;
    height = picture ? std::clamp(picture->height, 1, kMaxLayerSide) : kPlainLayerSide;
}

uint8_t Byte(float v) { return uint8_t(Clamp01(v) * 255 + 0.5f); }

}  // namespace

std::vector<const DecalColour*> DecalsOver(const ColourEval* colour, const ColourEval*& bottom)
{
    std::vector<const DecalColour*> decals;
    while (const auto* decal = dynamic_cast<const DecalColour*>(colour)) {
        if (decal->Decal())
            decals.push_back(decal);
        // The walk goes from the top down, hence the reversal below; a link without a decal shader
        // is left out, but its base is still followed.
        colour = decal->Base();
    }
    std::reverse(decals.begin(), decals.end());
    bottom = colour;
    return decals;
}

std::shared_ptr<Texture> BakeDecalLayer(const DecalColour& decal)
{
    auto layer = std::make_shared<Texture>();
    LayerSize(decal, layer->width, layer->height);
    layer->hasAlpha = true;
    layer->rgba.resize(size_t(layer->width) * size_t(layer->height) * 4);
    for (int y = 0; y < layer->height; ++y)
        for (int x = 0; x < layer->width; ++x) {
            TexturePoint centre;
            centre.s = (float(x) + 0.5f) / float(layer->width);
            centre.t = (float(y) + 0.5f) / float(layer->height);
            ShadeContext at;
            at.space = decal.Space();
            // The context keeps a pointer, so centre has to outlive the shader calls below.
            at.ownCoordinates = &centre;
            const Rgb coverage = Clamp01(decal.Coverage(at));
            const Rgb colour = coverage.IsBlack() ? Rgb(0) : Clamp01(decal.DecalColourAt(at)) * coverage;
            uint8_t* texel = &layer->rgba[(size_t(y) * size_t(layer->width) + size_t(x)) * 4];
            texel[0] = Byte(colour.r);
            texel[1] = Byte(colour.g);
            texel[2] = Byte(colour.b);
            texel[3] = Byte(coverage.Average());
        }
    // A decal whose coverage ends at the unit square's edges is laid once.
    layer->bounded = true;
    // Tests a quarter beyond each side, at its middle; coverage at one of these points makes the
    // layer repeat.
    for (const TexturePoint& outside : {TexturePoint{-0.25f, 0.5f}, TexturePoint{1.25f, 0.5f}, TexturePoint{0.5f, -0.25f},
                                        TexturePoint{0.5f, 1.25f}}) {
        ShadeContext at;
        at.space = decal.Space();
        TexturePoint point = outside;
        at.ownCoordinates = &point;
        if (!Clamp01(decal.Coverage(at)).IsBlack()) layer->bounded = false;
    }
    return layer;
}

void TriangleCoordinates(const TextureSpaceEval* space, const Vec3 (&points)[3], const Vec3 (&normals)[3],
                         float (&s)[3], float (&t)[3])
{
    for (int k = 0; k < 3; ++k) {
        ShadeContext at;
        at.point = points[k];
        at.normal = normals[k];
        at.space = space;
        const TexturePoint tp = at.Coordinates();
        s[k] = tp.s;
        t[k] = tp.t;
    }
    const float turn = space ? space->TurnOfS() : 0;
    // Without a positive, finite turn there is no seam to cross, and dividing by it would spoil s.
    if (!(turn > 0) || !std::isfinite(turn))
        return;
    // With a turn of 1 and s of 0.95 and 0.05, the second becomes 1.05: the corners are then 0.1
    // apart, not 0.9.
    for (int k = 1; k < 3; ++k)
        s[k] += turn * std::round((s[0] - s[k]) / turn);
}

}  // namespace lw
