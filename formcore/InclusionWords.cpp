#include "WordFamilies.h"

std::span<const WordCallback> InclusionWordCallbacks()
{
    return {};
}
