// CRenderEnvironment_Foreground: the atmosphere between the camera and the model. Types: 0 NONE, 1 DEPTH_CUE
// (haze fading to a colour), 2 FOG, 3 SNOW, 4 FOG_LIGHT (halos), 5 GROUND_FOG (a layer of fog over the
// ground); one renderer foreground shader per type.
//
// Stored form: type, name and id, the type's values. Item files in the kind folder "前景", one type folder
// per type.
#pragma once

#include "Lib/Color.h"
#include "renderdata/RenderProperty.h"
#include "Lib/Vector3f.h"

class CItemFileWriter;

class CRenderEnvironment_Foreground : public CRenderProperty {
    DECLARE_SERIAL(CRenderEnvironment_Foreground)
public:
    enum Type { kNone = 0, kDepthCue = 1, kFog = 2, kSnow = 3, kFogLight = 4, kGroundFog = 5 };

    CRenderEnvironment_Foreground() = default;
    // The values without the shader.
    CRenderEnvironment_Foreground(const CRenderEnvironment_Foreground& other);
    ~CRenderEnvironment_Foreground() override;

    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    // The shader of the type; a type outside 0 to 5 makes none.
    void CreateShader() override;
    void DestroyShader() override;
    // Type NONE and every value back to its default; the handle dropped.
    void Reset() override;
    void ForgetShader() override { shader = nullptr; }
    // Deletes the companion item folder/type folder/name; "なし" deletes nothing and answers 1.
    int DeleteItemFile(const CString& folder, const CString& fileName) override;

    int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }

    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);
    CString WriteCompanionItem(const CString& folder, const CString& fileName);

    int type = kNone;
    LtShader shader = nullptr;   // owned
    float nearDistance = 0.0f;
    float farDistance = 1000.0f;
    CColor backgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
    float distance = 1000.0f;
    CColor fogColour{1.0f, 1.0f, 1.0f, 1.0f};
    float nearScale = 0.1f;
    float farScale = 0.02f;
    float flakeSize = 0.4f;
    float flakeDensity = 0.4f;
    float noiseAmplitude = 0.2f;
    float noiseScale = 0.03f;
    CColor flakeColour{1.0f, 1.0f, 1.0f, 1.0f};
    float fogDensity = 0.01f;
    float fogDistance = 1000.0f;
    float fogHeight = 0.0f;
    CVector3f groundPoint;
    CVector3f groundNormal{0.0f, 0.0f, 1.0f};

private:
    void CopyValues(const CRenderEnvironment_Foreground& other);
    void WriteLines(CItemFileWriter& file) const;
};

const char* ForegroundTypeFolder(int type);
