/*
 * Contributes no callbacks: whoever walks the returned span finds nothing.
 */
#include "WordFamilies.h"

std::span<const WordCallback> TextureWordCallbacks()
{
    return {};
}
