// Formcore's surface words: the families of this folder as one.
#include <vector>

#include "SurfaceWordFamilies.h"

std::span<const WordCallback> SurfaceWordCallbacks()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid;
    // entries keep the order of the families listed here and the order inside each family.
    static const std::vector<WordCallback> s_callbacks = [] {
        std::vector<WordCallback> all;
        for (auto family : {LoopWordCallbacks, ShellMoveWordCallbacks, RadialSurfaceWordCallbacks,
                            BlendSurfaceWordCallbacks, SurfaceExtensionWordCallbacks,
                            FilletSurfaceWordCallbacks, OuterExtensionWordCallbacks})
            for (const WordCallback& given : family())
                all.push_back(given);
        return all;
    }();
    return s_callbacks;
}
