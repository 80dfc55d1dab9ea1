/*
 * Supplies an empty callback list, so no word comes from here.
 */
#include "WordFamilies.h"

std::span<const WordCallback> TopologyWordCallbacks()
{
    return {};
}
