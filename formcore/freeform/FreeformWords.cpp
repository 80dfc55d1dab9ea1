/*
 * Joins the control point, projection and trimming word tables into one vector, built once at the
 * first call, whose storage backs the returned span.
 */
#include <vector>

#include "FreeformWordFamilies.h"

std::span<const WordCallback> FreeformWordCallbacks()
{
    static const std::vector<WordCallback> s_callbacks = [] {
        std::vector<WordCallback> all;
        for (auto family : {ControlPointWordCallbacks, CurveProjectionWordCallbacks, TrimWordCallbacks})
            for (const WordCallback& given : family())
                all.push_back(given);
        return all;
    }();
    return s_callbacks;
}
