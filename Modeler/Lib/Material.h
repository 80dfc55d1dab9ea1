// CMaterial: the OpenGL material of a drawn surface: a colour with ambient, diffuse, specular,
// emission, shininess and transparency factors.
#pragma once

#include "AfxString.h"
#include "Color.h"

class CMaterial {
public:
    int number = -1;            // the owner's number for the material, for example a layer number
    CString name = "Un-named";
    CColor color;
    float ambient = 0.2f;
    float diffuse = 1.0f;
    float specular = 0.0f;      // grey level
    float emission = 0.0f;      // grey level
    float shininess = 0.0f;     // OpenGL specular exponent
    float transparency = 0.0f;  // 0..1; every OpenGL alpha is 1 - transparency
};
