/*
 * Hands out an empty span, so this family contributes no callbacks.
 */
#include "WordFamilies.h"

std::span<const WordCallback> StoneWordCallbacks()
{
    return {};
}
