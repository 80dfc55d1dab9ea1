// Test and benchmark support: value records of every type code made in one call.
#pragma once

#include "lw/li.h"

namespace livalues {

inline LtValue Of(int32_t type)
{
    LtValue value {};
    value.type = type;
    return value;
}

// Sets the integer member whatever the type code, so the caller must pass a code whose payload is
// an integer. Integers, codes and booleans differ in their type alone.
inline LtValue Integer(int32_t type, int v)
{
    LtValue value = Of(type);
    value.u.i = v;
    return value;
}

inline LtValue Three(int32_t type, float a, float b, float c)
{
    LtValue value = Of(type);
    value.u.v[0] = a;
    value.u.v[1] = b;
    value.u.v[2] = c;
    return value;
}

inline LtValue Real(float v)
{
    LtValue value = Of(LI_VALUE_REAL);
    value.u.r = v;
    return value;
}

// Shader arguments and controls carry different type codes for an integer, so the two helpers are
// not interchangeable.
inline LtValue Int(int v) { return Integer(LI_VALUE_INTEGER, v); }            // shader arguments
inline LtValue ControlInt(int v) { return Integer(LI_VALUE_CONTROL_INTEGER, v); }   // controls
inline LtValue Code(int v) { return Integer(LI_VALUE_CODE, v); }
inline LtValue Bool(int v) { return Integer(LI_VALUE_BOOLEAN, v); }
inline LtValue ShadowCode(int v) { return Integer(LI_VALUE_SHADOW_TRANSPARENCY, v); }
inline LtValue Colour(float r, float g, float b) { return Three(LI_VALUE_COLOUR, r, g, b); }
inline LtValue Vector(float x, float y, float z) { return Three(LI_VALUE_VECTOR, x, y, z); }
inline LtValue Point(float x, float y, float z) { return Three(LI_VALUE_POINT, x, y, z); }

// Keeps the pointer and copies no characters: the string must outlive the use of the record, which
// matters when it comes from a temporary's c_str().
inline LtValue Text(const char* s)
{
    LtValue value = Of(LI_VALUE_STRING);
    value.u.s = s;
    return value;
}

// Takes no ownership of the handle; null is stored like any other value.
inline LtValue Handle(void* h)
{
    LtValue value = Of(LI_VALUE_HANDLE);
    value.u.h = h;
    return value;
}

inline LtValue ShaderValue(LtShader s)
{
    LtValue value = Of(LI_VALUE_SHADER);
    value.u.sh = s;
    return value;
}

}  // namespace livalues
