#include "WordFamilies.h"

std::span<const WordCallback> HighlightWordCallbacks()
{
    return {};
}
