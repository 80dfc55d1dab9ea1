// Setting the kit's global controls from plain values.
#pragma once

#include "lw/li.h"

// An integer-like value of the type code (integer, code, boolean, shadow transparency).
inline int SetKitControl(int32_t id, int32_t type, int32_t value)
{
    LtValue record {};
    record.type = type;
    record.u.i = value;
    return LiControlSet(id, &record);
}

inline int SetKitRealControl(int32_t id, float value)
{
    LtValue record {};
    record.type = LI_VALUE_REAL;
    record.u.r = value;
    return LiControlSet(id, &record);
}

inline int SetKitStringControl(int32_t id, const char* value)
{
    LtValue record {};
    record.type = LI_VALUE_STRING;
    record.u.s = value;
    return LiControlSet(id, &record);
}
