/*
 * Turns the arguments and results of interface calls into short text for the call log. Overload
 * resolution picks the printer, so a new argument type needs its own Format overload to print in
 * its own form. Compound values such as LtValue and colours are built from the simpler overloads,
 * while typed handles share HandleName and images are looked up in the kit. Null pointers print as
 * 0, and a handle that does not match its expected kind prints as a question mark. Nothing here
 * changes the kit.
 */
#include "api/Call.h"

#include <cstdio>

namespace lw {

namespace {

// With the letter V, a view handle of serial 7 prints as V7; a handle that decodes to another kind
// prints as ?.
std::string HandleName(const void* handle, HandleKind kind, const char* letter)
{
    if (!handle)
        return "0";
    const HandleParts parts = DecodeHandle(handle);
    return parts.kind == kind ? letter + std::to_string(parts.serial) : "?";
}

}  // namespace

std::string Format(int value) { return std::to_string(value); }

// The 0x prefix sets ids and flags apart from plain counts: 255 prints as 0xFF. The longest result
// is ten characters and the terminator.
std::string Format(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// %g keeps six significant digits, so 1234567 prints as 1.23457e+06 and floats that differ only
// beyond that look alike in the log.
std::string Format(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::string Format(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Null gives a bare 0 and an empty text gives two quotes, so the log tells them apart.
std::string Format(const char* text) { return text ? "\"" + std::string(text) + "\"" : "0"; }

std::string Format(const Triple& triple)
{
    if (!triple.values)
        return "0";
    return "[" + Format(triple.values[0]) + " " + Format(triple.values[1]) + " " + Format(triple.values[2]) + "]";
}

std::string Format(const LtValue* value)
{
    if (!value)
        return "0";
    // The type tag decides which union member may be read; an unlisted type prints only its number
    // and leaves the union alone.
    switch (value->type) {
    case LI_VALUE_INTEGER:
    case LI_VALUE_CONTROL_INTEGER:
        return "int " + Format(int(value->u.i));
    case LI_VALUE_CODE:
        return "code " + Format(int(value->u.i));
    case LI_VALUE_BOOLEAN:
        return "bool " + Format(int(value->u.i));
    case LI_VALUE_SHADOW_TRANSPARENCY:
        return "shadow " + Format(int(value->u.i));
    case LI_VALUE_REAL:
        return "real " + Format(value->u.r);
    case LI_VALUE_COLOUR:
        return "colour " + Format(Triple {value->u.v});
    case LI_VALUE_VECTOR:
        return "vector " + Format(Triple {value->u.v});
    case LI_VALUE_POINT:
        return "point " + Format(Triple {value->u.v});
    case LI_VALUE_STRING:
        return "string " + Format(value->u.s);
    case LI_VALUE_HANDLE:
        return "handle " + Format(static_cast<const void*>(value->u.h));
    case LI_VALUE_SHADER:
        return "shader " + Format(value->u.sh);
    default:
        return "type " + Format(int(value->type));
    }
}

std::string Format(LtView handle) { return HandleName(handle, HandleKind::View, "V"); }
std::string Format(LtPrimitive handle) { return HandleName(handle, HandleKind::Primitive, "P"); }
std::string Format(LtPrimRef handle) { return HandleName(handle, HandleKind::PrimRef, "R"); }
std::string Format(LtShader handle) { return HandleName(handle, HandleKind::Shader, "S"); }
std::string Format(LtShaderList handle) { return HandleName(handle, HandleKind::ShaderList, "L"); }
std::string Format(LtMaterial handle) { return HandleName(handle, HandleKind::Material, "M"); }
std::string Format(LtDriver handle) { return HandleName(handle, HandleKind::Driver, "D"); }
std::string Format(LtFile handle) { return HandleName(handle, HandleKind::File, "F"); }

// An image handle carries no decodable serial here, so the kit must still hold the image; after
// its destruction the same handle prints as ?.
std::string Format(LtImage image)
{
    if (!image)
        return "0";
    const ImageObject* object = TheKit().Image(image);
    return object ? "I" + std::to_string(object->serial) : "?";
}

std::string Format(LtCallback callback) { return callback ? "fn" : "0"; }
std::string Format(HBITMAP bitmap) { return bitmap ? "bitmap" : "0"; }

std::string Format(const LtColour& colour)
{
    // Triple only points at its floats, so this array has to outlive the call to Format below.
    const float values[3] = {colour.r, colour.g, colour.b};
    return Format(Triple {values});
}

// Untyped handles are told apart by decoding; those that are neither shader nor file share the
// word window.
std::string Format(const void* handle)
{
    if (!handle)
        return "0";
    switch (DecodeHandle(handle).kind) {
    case HandleKind::Shader:
        return Format(static_cast<LtShader>(const_cast<void*>(handle)));
    case HandleKind::File:
        return Format(static_cast<LtFile>(const_cast<void*>(handle)));
    default:
        return "window";
    }
}

}  // namespace lw
