/*
 * Joins the word families' callback tables into one vector, built on the first call and kept as a
 * static, so the returned span stays valid between calls.
 */
#include <vector>

#include "FeatureWordFamilies.h"

std::span<const WordCallback> FeatureWordCallbacks()
{
    static const std::vector<WordCallback> s_callbacks = [] {
        std::vector<WordCallback> all;
        for (auto family : {ScrewHoleWordCallbacks, HoleWordCallbacks, RibWordCallbacks,
                            DraftWordCallbacks, BossWordCallbacks,
                            SashWordCallbacks})
            for (const WordCallback& given : family())
                all.push_back(given);
        return all;
    }();
    return s_callbacks;
}
