/*
 * Contributes an empty family, so no callbacks are gathered from here.
 */
#include "WordFamilies.h"

std::span<const WordCallback> AttributeWordCallbacks()
{
    return {};
}
