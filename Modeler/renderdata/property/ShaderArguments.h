// Setting one argument of a renderer shader from a typed value, one function per value type the render
// properties pass. The results are not tested (a shader the kit refused stays at its defaults).
#pragma once

#include "lw/li.h"

class CColor;
class CCoord;
class CVector3f;

namespace shaderarg {

void Integer(LtShader shader, const char* name, int value);     // type 1
void Real(LtShader shader, const char* name, float value);      // type 3
void Code(LtShader shader, const char* name, int value);        // type 5
void Boolean(LtShader shader, const char* name, int value);     // type 6
void Colour(LtShader shader, const char* name, float red, float green, float blue);   // type 7
void Colour(LtShader shader, const char* name, const CColor& colour);
void Vector(LtShader shader, const char* name, const CVector3f& vector);   // type 8
void Point(LtShader shader, const char* name, const CVector3f& point);     // type 9
void Point(LtShader shader, const char* name, const CCoord& point);        // as floats
void String(LtShader shader, const char* name, const char* text);          // type 10
void Handle(LtShader shader, const char* name, void* handle);              // type 11
void ShadowTransparency(LtShader shader, const char* name, int value);     // type 39
void Shader(LtShader shader, const char* name, LtShader value);            // type 52

}  // namespace shaderarg
