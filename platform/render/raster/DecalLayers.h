// Decals for the rasterised styles: a piece's colour split into the colour under its decals and the decals
// laid over it, each baked into a picture drawn as a layer; and texture coordinates of a triangle's corners
// that stay continuous where a texture space comes round.
#pragma once

#include "images/Texture.h"
#include "shading/SurfaceShaders.h"

#include <memory>
#include <vector>

namespace lw {

// The decals of the colour's chain that lay a colour, lowest first; bottom receives the colour under them
// all (null: white).
std::vector<const DecalColour*> DecalsOver(const ColourEval* colour, const ColourEval*& bottom);

// The decal over one unit square of its texture space: each texel its colour times its coverage, the
// coverage as alpha (premultiplied, so filtering weighs out what the decal leaves uncovered). As many
// texels as its picture or mask has, up to 2048 a side.
std::shared_ptr<Texture> BakeDecalLayer(const DecalColour& decal);

// The texture coordinates of a triangle's corners in the space (null: the default mapping). Where s
// comes round (cylinders and spheres), the corners take s of the same turn as the first corner, so the
// triangle across the seam reads the picture's edge instead of the whole picture backwards.
void TriangleCoordinates(const TextureSpaceEval* space, const Vec3 (&points)[3], const Vec3 (&normals)[3],
                         float (&s)[3], float (&t)[3]);

}  // namespace lw
