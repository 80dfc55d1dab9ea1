/*
 * Keeps the render styles in one constant table and finds a style by scanning it for the code.
 */
#include "trace/Styles.h"

#include "lw/li.h"

namespace lw {

// The result points into static storage, so it stays valid until the program ends and is not the
// caller's to free.
const Style* FindStyle(int32_t code)
{
    // Values go by position in Style. Ray-traced rows stop at extraSamples and leave the
    // rasterised fields at false.
    static const Style styles[] = {
        // code, traced, depth, soft, samples, fg, glossy, extra, smooth, textures, procedural, env, blending
        {LI_STYLE_FLAT, false, 0, false, false, false, false, 1, false, false, false, false, false},
        {LI_STYLE_SMOOTH, false, 0, false, false, false, false, 1, true, true, false, false, false},
        {LI_STYLE_TEXTURED, false, 0, false, false, false, false, 1, true, true, true, true, false},
        {LI_STYLE_BLENDED, false, 0, false, true, false, false, 1, true, true, true, true, true},
        {LI_STYLE_DIRECT, true, 1, false, false, false, false, 1},
        {LI_STYLE_PHOTO, true, 2, true, true, true, false, 1},
        {LI_STYLE_GLOSSY, true, 4, true, true, true, true, 1},
        {LI_STYLE_FINEST, true, 8, true, true, true, true, 2},
    };
    for (const Style& style : styles)
        if (style.code == code)
            return &style;
    return nullptr;
}

}  // namespace lw
