// A typed value as the kit keeps it: a copy of an LtValue whose string the kit owns.
#pragma once

#include "lw/li.h"

#include <cstdint>
#include <string>

namespace lw {

struct StoredValue {
    int32_t type = 0;
    int32_t i = 0;
    float v[3] = {0, 0, 0};   // a real is v[0]
    std::string s;
    void* handle = nullptr;   // types 11 and 52

    float Real() const { return v[0]; }
    // The value as the caller gave it; false (storing nothing) for a type code the kit does not know or
    // a string type without a string.
    static bool FromValue(const LtValue& value, StoredValue& stored);
    // The value as an LtValue; its string points into this object.
    LtValue ToValue() const;
};

// Whether the code is one of the value type codes.
bool IsKnownValueType(int32_t type);

}  // namespace lw
