// CRenderMaterialPropertyBump: the bump aspect of a material: the renderer's displacement shader that
// roughens or embosses a surface without changing its geometry. Types: 0 none, 1 casting, 2 rough,
// 3 wrapped bump map (a grey height image).
//
// Stored form: "BUMP", type, name and id, the type's values; a casting bump does not store its dented
// amplitude, which a loaded one has at 0.5. Item files in the kind folder "凹凸".
#pragma once

#include "renderdata/PathString.h"
#include "renderdata/RenderMaterialPropertyBase.h"

class CItemFileWriter;

class CRenderMaterialPropertyBump : public CRenderMaterialPropertyBaseDrag {
    DECLARE_SERIAL(CRenderMaterialPropertyBump)
public:
    enum Type { kNone = 0, kCasting = 1, kRough = 2, kBumpMap = 3 };

    CRenderMaterialPropertyBump();
    CRenderMaterialPropertyBump(const CRenderMaterialPropertyBump& other);

    void CopyFrom(const CRenderMaterialPropertyBump& other);
    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    // Keeps the bump map path; its base folder becomes the data folder again.
    void Reset() override;
    int DeleteItemFile(const CString& folder, const CString& fileName) override;
    int GetType() const override { return type; }
    int IsSame(const CRenderProperty& other) const override;

    int Load(const CString& path);
    int Save(const CString& path);
    CString SaveToCatalog(const CString& kindFolder, const CString& fileName);
    // Scale and dented scale.
    int ScaleBy(float factor);
    int SetScale(float value);
    int IsBumpMap() const { return type == kBumpMap; }

    int type = kNone;
    float scale = 30.0f;
    float castingAmplitude = 0.05f;
    float dentedAmplitude = 0.5f;
    float dentedScale = 30.0f;
    float dentedThreshold = 0.8f;
    int detail = 2;
    float amplitude = 0.1f;
    int sharpness = 1;
    CPathString bumpMapPath;

private:
    void SetDefaults();
    void WriteLines(CItemFileWriter& file) const;
};
