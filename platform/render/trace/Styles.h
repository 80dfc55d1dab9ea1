// What each render style code draws.
#pragma once

#include <cstdint>

namespace lw {

struct Style {
    int32_t code = 0;
    bool rayTraced = false;
    // Ray-traced styles.
    int depth = 0;               // mirror and refraction bounces
    bool softShadows = false;    // else one shadow ray to the light's centre
    bool usesSamples = false;    // else one sample a pixel
    bool foreground = false;
    bool glossy = false;         // reflections spread by roughness
    int extraSamples = 1;        // shadow and gloss samples multiplied by this
    // Rasterised styles.
    bool smooth = false;         // else flat
    bool textures = false;       // image colours as textures
    bool proceduralColours = false;
    bool environment = false;    // background and fog
    bool blending = false;       // transparency and supersampling
};

// Null for a code that is no style.
const Style* FindStyle(int32_t code);

}  // namespace lw
