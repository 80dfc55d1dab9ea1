// Lists handed out as kit arrays: one db_Malloc block the caller frees with db_Free.
#pragma once

#include <algorithm>
#include <vector>

#include "KitCore.h"

namespace kit {

// The values as a kit array; count, when given, gets their number (0 when the array cannot be allocated).
template <class T>
T* kitArray(const std::vector<T>& values, int* count)
{
    if (count)
        *count = 0;
    auto* out = static_cast<T*>(db_Malloc(sizeof(T) * values.size()));
    if (!out)
        return nullptr;
    std::copy(values.begin(), values.end(), out);
    if (count)
        *count = static_cast<int>(values.size());
    return out;
}

// Pairs laid out flat as a kit array; count, when given, gets the number of pairs.
inline int* kitPairs(const std::vector<int>& flat, int* count)
{
    int n = 0;
    int* out = kitArray(flat, &n);
    if (count)
        *count = n / 2;
    return out;
}

}  // namespace kit
