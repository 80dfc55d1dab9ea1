// CMaterial: the OpenGL material of a drawn surface: a colour with ambient, diffuse, specular,
// emission, shininess and transparency factors.
#pragma once

#include "AfxString.h"
#include "Lib/Color.h"

struct ColorRec;

class CMaterial : public CObject {
    DECLARE_SERIAL(CMaterial)
public:
    CMaterial() = default;
    CMaterial(const CMaterial& other) : CObject() { Copy(other); }
    CMaterial& operator=(const CMaterial& other)
    {
        Copy(other);
        return *this;
    }

    void Copy(const CMaterial& other);
    // The material of a named colour of the kit's colour library.
    void FromKitColor(const ColorRec& record);
    // 1 when the colours and the six factors agree within the kernel's length tolerance; the number
    // and the name are not compared.
    int IsEqual(const CMaterial& other) const;

    // Sets the OpenGL colour and the front and back materials; back faces show at 40 % of the front.
    void ApplyGL() const;
    void Serialize(CArchive& ar) override;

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
