/*
 * Converts between the caller's LtValue, a type code with a union, and the kit's StoredValue,
 * which has a separate field for each kind of content. In both directions the type code decides
 * which union member is touched, so a new code needs a case in IsKnownValueType and FromValue, and
 * in ToValue unless it is an integer.
 */
#include "core/Value.h"

namespace lw {

bool IsKnownValueType(int32_t type)
{
    switch (type) {
    case LI_VALUE_INTEGER:
    case LI_VALUE_CONTROL_INTEGER:
    case LI_VALUE_REAL:
    case LI_VALUE_CODE:
    case LI_VALUE_BOOLEAN:
    case LI_VALUE_COLOUR:
    case LI_VALUE_VECTOR:
    case LI_VALUE_POINT:
    case LI_VALUE_STRING:
    case LI_VALUE_HANDLE:
    case LI_VALUE_SHADOW_TRANSPARENCY:
    case LI_VALUE_SHADER:
        return true;
    default:
        return false;
    }
}

// Fills a local value and moves it out at the end, so a failure leaves stored as it was.
bool StoredValue::FromValue(const LtValue& value, StoredValue& stored)
{
    StoredValue out;
    out.type = value.type;
    switch (value.type) {
    case LI_VALUE_INTEGER:
    case LI_VALUE_CONTROL_INTEGER:
    case LI_VALUE_CODE:
    case LI_VALUE_BOOLEAN:
    case LI_VALUE_SHADOW_TRANSPARENCY:
        out.i = value.u.i;
        break;
    case LI_VALUE_REAL:
        out.v[0] = value.u.r;
        break;
    case LI_VALUE_COLOUR:
    case LI_VALUE_VECTOR:
    case LI_VALUE_POINT:
        for (int k = 0; k < 3; ++k)
            out.v[k] = value.u.v[k];
        break;
    case LI_VALUE_STRING:
        // Checked before the copy, because a std::string cannot be made from null; an empty string
        // is accepted.
        if (!value.u.s)
            return false;
        out.s = value.u.s;
        break;
    case LI_VALUE_HANDLE:
        out.handle = value.u.h;
        break;
    case LI_VALUE_SHADER:
        out.handle = value.u.sh;
        break;
    default:
        return false;
    }
    stored = std::move(out);
    return true;
}

// The string pointer holds only while this object lives and its string is unchanged.
LtValue StoredValue::ToValue() const
{
    LtValue value {};
    value.type = type;
    switch (type) {
    case LI_VALUE_REAL:
        value.u.r = v[0];
        break;
    case LI_VALUE_COLOUR:
    case LI_VALUE_VECTOR:
    case LI_VALUE_POINT:
        for (int k = 0; k < 3; ++k)
            value.u.v[k] = v[k];
        break;
    case LI_VALUE_STRING:
        value.u.s = s.c_str();
        break;
    case LI_VALUE_HANDLE:
        value.u.h = handle;
        break;
    case LI_VALUE_SHADER:
        value.u.sh = static_cast<LtShader>(handle);
        break;
    // The integer-like codes end here, as does a default-made value of type 0, which gives 0.
    default:
        value.u.i = i;
        break;
    }
    return value;
}

}  // namespace lw
