#include "ShaderArguments.h"

#include "Lib/Color.h"
#include "Lib/Coord.h"
#include "Lib/Vector3f.h"

namespace shaderarg {

namespace {

LtValue Typed(int32_t type)
{
    LtValue value{};
    value.type = type;
    return value;
}

void SetInt(LtShader shader, const char* name, int32_t type, int v)
{
    LtValue value = Typed(type);
    value.u.i = v;
    LiShaderSetArg(shader, name, &value);
}

void SetThree(LtShader shader, const char* name, int32_t type, float a, float b, float c)
{
    LtValue value = Typed(type);
    value.u.v[0] = a;
    value.u.v[1] = b;
    value.u.v[2] = c;
    LiShaderSetArg(shader, name, &value);
}

}  // namespace

void Integer(LtShader shader, const char* name, int value) { SetInt(shader, name, LI_VALUE_INTEGER, value); }
void Code(LtShader shader, const char* name, int value) { SetInt(shader, name, LI_VALUE_CODE, value); }
void Boolean(LtShader shader, const char* name, int value) { SetInt(shader, name, LI_VALUE_BOOLEAN, value); }
void ShadowTransparency(LtShader shader, const char* name, int value)
{
    SetInt(shader, name, LI_VALUE_SHADOW_TRANSPARENCY, value);
}

void Real(LtShader shader, const char* name, float v)
{
    LtValue value = Typed(LI_VALUE_REAL);
    value.u.r = v;
    LiShaderSetArg(shader, name, &value);
}

void Colour(LtShader shader, const char* name, float red, float green, float blue)
{
    SetThree(shader, name, LI_VALUE_COLOUR, red, green, blue);
}

void Colour(LtShader shader, const char* name, const CColor& colour) { Colour(shader, name, colour.r, colour.g, colour.b); }

void Vector(LtShader shader, const char* name, const CVector3f& vector)
{
    SetThree(shader, name, LI_VALUE_VECTOR, vector.x, vector.y, vector.z);
}

void Point(LtShader shader, const char* name, const CVector3f& point)
{
    SetThree(shader, name, LI_VALUE_POINT, point.x, point.y, point.z);
}

void Point(LtShader shader, const char* name, const CCoord& point)
{
    SetThree(shader, name, LI_VALUE_POINT, float(point.x), float(point.y), float(point.z));
}

void String(LtShader shader, const char* name, const char* text)
{
    LtValue value = Typed(LI_VALUE_STRING);
    value.u.s = text;
    LiShaderSetArg(shader, name, &value);
}

void Handle(LtShader shader, const char* name, void* handle)
{
    LtValue value = Typed(LI_VALUE_HANDLE);
    value.u.h = handle;
    LiShaderSetArg(shader, name, &value);
}

void Shader(LtShader shader, const char* name, LtShader v)
{
    LtValue value = Typed(LI_VALUE_SHADER);
    value.u.sh = v;
    LiShaderSetArg(shader, name, &value);
}

}  // namespace shaderarg
