// CRenderEnvironment_Background: what the camera sees behind the model and what reflections pick up.
// Types: 0 NONE (the render options' plain colour), 1 PLAIN, 2 GRADUATED (top to bottom colour), 3 IMAGE
// (a picture file, stretched or scaled), 4 CLOUDS, 5 TWO_PLANES (two other backgrounds of the list as front
// and back plane). Every type renders through an outer "ray cube" shader (TWO_PLANES: "two planes") that
// shows primary and refracted rays the type's shader and reflected and secondary rays a two-colour gradient
// made from the type's colours.
//
// Stored form: type, name and id, the type's values. Item files in the kind folder "背景", one type folder
// per type; old documents also keep one background in an older record form and as kernel model attributes
// ("BKTYPE" ...).
#pragma once

#include "Lib/Color.h"
#include "renderdata/PathString.h"
#include "renderdata/RenderProperty.h"

#include <vector>

class CItemFileWriter;

class CRenderEnvironment_Background : public CRenderProperty {
    DECLARE_SERIAL(CRenderEnvironment_Background)
public:
    enum Type { kNone = 0, kPlain = 1, kGraduated = 2, kImage = 3, kClouds = 4, kTwoPlanes = 5 };

    CRenderEnvironment_Background();
    // The values without the three shaders.
    CRenderEnvironment_Background(const CRenderEnvironment_Background& other);
    ~CRenderEnvironment_Background() override;

    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    // The outer shader, the type's shader and the reflection gradient, those not made yet.
    void CreateShader() override;
    void DestroyShader() override;
    // Type NONE and the defaults of the colours, image switches, clouds and plane ids; the image path, the
    // extrapolations and the distance stay; the handles are dropped.
    void Reset() override;
    // Only the outer shader's handle is dropped.
    void ForgetShader() override { outerShader = nullptr; }
    // Deletes the companion item folder/type folder/name; "なし" deletes nothing and answers 1.
    int DeleteItemFile(const CString& folder, const CString& fileName) override;

    int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }
    LtShader GetOuterShader() const { return outerShader; }

    // The older record form: a record count, the type (outside 1 to 5: NONE) and that many kind records.
    void ReadLegacyArchive(CArchive& ar);
    // The kernel model's "BK" attributes; 0 (the kit's error cleared) when the kit reported an error.
    int ReadLegacyAttributes();

    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);
    // The companion item folder/type folder/name (NONE: "なし/なし") without extension; the path relative to
    // folder, or empty when it cannot be written.
    CString WriteCompanionItem(const CString& folder, const CString& fileName);

    int type = kNone;
    LtShader outerShader = nullptr;        // owned
    LtShader reflectionShader = nullptr;   // owned
    LtShader typeShader = nullptr;         // owned
    CColor plainColour{1.0f, 1.0f, 1.0f, 1.0f};
    CColor topColour{0.0f, 0.0f, 0.0f, 1.0f};
    CColor bottomColour{1.0f, 1.0f, 1.0f, 1.0f};
    CPathString image;
    int scaled = 1;
    float rotation = 0.0f;
    int keepAspect = 1;
    CColor skyColour{0.0f, 0.0f, 1.0f, 1.0f};
    CColor cloudsColour{1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    int detail = 1;
    int backId = -1;
    int frontId = -1;
    int backExtrapolation = 0;
    int frontExtrapolation = 0;
    float distance = 0.0f;

private:
    void SetDefaults();
    void WriteLines(CItemFileWriter& file) const;
    void CopyValues(const CRenderEnvironment_Background& other);
    // A plane of the two-planes type that is being made already (a chain that leads back) is left out.
    void CreateShader(std::vector<const CRenderEnvironment_Background*>& making);
};

// The type folders of the background kind: "なし", "単一色", "グラデーション", "イメージ", "雲", "２つの平面".
const char* BackgroundTypeFolder(int type);
