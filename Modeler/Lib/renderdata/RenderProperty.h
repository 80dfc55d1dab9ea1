// CRenderProperty: the base of the render properties (lights, trees, materials and their aspects). So far
// the part that the stored forms and the display list use: the name, the id (a light's or tree's number
// in its document) and the display list the property belongs to.
#pragma once

#include "AfxString.h"
#include "Object.h"

class CDisplayList;

class CRenderProperty : public CObject {
public:
    CString name;
    int id = -2;                          // -2: in no list
    CDisplayList* displayList = nullptr;  // not owned
};

// Model attributes of the current kernel model (level 0, entity 0), as the lights and trees store them.
// The name is the format with the property's index ("%02d"). Texts are zero-terminated in 512 bytes,
// triples written "%f\t%f\t%f". A write or read that the kit refuses leaves its error word set.
namespace modelattributes {

constexpr int kTextBytes = 512;

void WriteInt(const char* format, int index, int value);
void WriteFloat(const char* format, int index, float value);
void WriteText(const char* format, int index, const CString& text);
void WriteTriple(const char* format, int index, double x, double y, double z);
void ReadInt(const char* format, int index, int& value);
void ReadFloat(const char* format, int index, float& value);
// At most 511 bytes up to the first zero: a stored text without a terminator is cut there.
void ReadText(const char* format, int index, CString& text);
// The three numbers of a triple; fields the text lacks keep their values.
void ReadTriple(const char* format, int index, double& x, double& y, double& z);

}  // namespace modelattributes
