// CRenderMaterialPropertyReflectance: the reflectance aspect of a material: how a surface reflects and
// transmits light. Types: 0 constant and 3 mirror (kept only as codes that loading turns into matte and
// conductor), 1 matte, 2 plastic, 4 conductor (metal), 5 dielectric (glass), 6 stone (the conductor shader
// with its own token and folder).
//
// Stored form: "REFLECTANCE", type, name and id, the type's factors. Item files in the kind folder "反射".
#pragma once

#include "Lib/Color.h"
#include "renderdata/RenderMaterialPropertyBase.h"

class CMaterial;
class CItemFileWriter;

class CRenderMaterialPropertyReflectance : public CRenderMaterialPropertyBaseDrag {
    DECLARE_SERIAL(CRenderMaterialPropertyReflectance)
public:
    enum Type { kConstant = 0, kMatte = 1, kPlastic = 2, kMirror = 3, kConductor = 4, kDielectric = 5, kStone = 6 };

    CRenderMaterialPropertyReflectance();
    CRenderMaterialPropertyReflectance(const CRenderMaterialPropertyReflectance& other);

    // The property fields and every value of the type table; frame, guides and shader stay.
    void CopyFrom(const CRenderMaterialPropertyReflectance& other);
    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    void Reset() override;
    // Type 0 deletes nothing (its fixed item stays) and answers 1.
    int DeleteItemFile(const CString& folder, const CString& fileName) override;
    int GetType() const override { return type; }
    int IsSame(const CRenderProperty& other) const override;

    int Load(const CString& path);
    int Save(const CString& path);
    CString SaveToCatalog(const CString& kindFolder, const CString& fileName);
    // Conductor named "グループカラー" with the material's factors, roughness its shininess (0.1 below
    // 0.0001), no mirror and no spectral values.
    int SetFromMaterial(CMaterial material);

    int type = kMatte;
    float ambient = 1.0f;
    float diffuse = 1.0f;
    float plasticRoughness = 0.1f;
    float mirrorRoughness = 0.0625f;
    float dielectricRoughness = 0.1f;
    float conductorRoughness = 0.1f;
    float specular = 1.0f;
    CColor specularColour{1.0f, 1.0f, 1.0f, 1.0f};
    float mirror = 0.6f;
    CColor refraction{0.13764f, 0.128079f, 0.156556f, 1.0f};
    CColor absorption{3.75633f, 4.37743f, 2.3436f, 1.0f};
    float transmission = 0.9f;
    float refractionIndex = 1.59144f;

private:
    void SetDefaults();
    void WriteLines(CItemFileWriter& file) const;
};
