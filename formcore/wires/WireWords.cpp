#include <vector>

#include "WireWordFamilies.h"

std::span<const WordCallback> WireWordCallbacks()
{
    static const std::vector<WordCallback> s_callbacks = [] {
        std::vector<WordCallback> all;
        for (auto family : {WireEditWordCallbacks, WireWeldWordCallbacks, EllipseArcWordCallbacks,
                            WireExtensionWordCallbacks, CornerChamferWordCallbacks, EdgeSeparationWordCallbacks})
            for (const WordCallback& given : family())
                all.push_back(given);
        return all;
    }();
    return s_callbacks;
}
