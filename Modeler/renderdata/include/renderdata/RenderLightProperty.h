// CRenderLightProperty: one light of the rendered scene (ambient, eye, distant, spot or point), with its
// colour, intensity, position, target, cone and shadow values, the renderer's light shader while one
// exists, and the guide of its type (distant, spot, point) that marks it in the 3D view. A 3D document keeps
// its lights in an array and stores them with the kernel model as model attributes ("LIID%02d" ... by the
// light's index); a light is a catalogue item of the kind folder "光源", and a light set (several lights in
// one item) of "光源セット".
#pragma once

#include "Lib/Color.h"
#include "Lib/Coord.h"
#include "Lib/LightGuides.h"
#include "renderdata/ModelAttributes.h"
#include "renderdata/RenderProperty.h"

#include <vector>

class CGLViewport;
class CItemFileReader;
class CItemFileWriter;

// Where the sun of the installed light set stands, aimed at the origin: high in front of a stone that faces -y,
// a little to its left, so that its face and left side are lit and its shadow falls behind it. A new distant
// light starts there too.
inline CCoord DefaultSunLocation()
{
    return CCoord(-3000.0, -5000.0, 8000.0);
}

enum LightType {
    LIGHT_UNDEFINED = 0,
    LIGHT_AMBIENT = 1,
    LIGHT_EYE = 2,
    LIGHT_DISTANT = 3,
    LIGHT_SPOT = 4,
    LIGHT_POINT = 5,
};

class CRenderLightProperty : public CRenderProperty {
public:
    // Type undefined, named "未定義".
    CRenderLightProperty();
    // The values without the shader and the guides; the copy's guide is shown and it is not selected.
    CRenderLightProperty(const CRenderLightProperty& other);
    ~CRenderLightProperty() override;

    // The property fields and the light's values; the shader is not taken.
    void CopyFrom(const CRenderLightProperty& other);
    CRenderProperty* Clone() const override;
    // The shader of the type with its arguments, and the shadow when shadows are on; an undefined light makes
    // none. Kept until DestroyShader or ForgetShader.
    void CreateShader() override;
    void DestroyShader() override;
    // The defaults of the light's type, its name the type's; an undefined type is left unchanged. The
    // location is never reset.
    void Reset() override;
    void ForgetShader() override { shader = nullptr; }
    LtShader GetShader() const override { return shader; }
    int GetType() const override { return type; }

    LtShader GetShaderHandle() const { return shader; }
    // The display list the light and its guides belong to.
    void SetOwner(CDisplayTables* list);
    // The guide of the type; null for ambient, eye and undefined lights.
    CLightGuideBase* GetGuide();
    // The guide takes the light's position, target, cone, colour (the selection colour when selected) and
    // the size 10, and is rebuilt; its result, 0 without a guide.
    int UpdateGuide();
    int UpdateGuideAndDropShader();
    // Guide display in the display list; nothing without a guide or a display list.
    void ShowGuide();
    void HideGuide();
    // The guide rebuilt and drawn as a rubber band over the view.
    void DrawGuide(CGLViewport* view);
    // The guide's handle of the group (1 the position, 2 the target; 0 none) drawn lit.
    void LightHandle(int group);
    // The guide's annotation number, -1 without a guide.
    int GetGuideNumber();
    // A spot light keeps its direction and target; 1.
    int ScaleSpotDistance(float factor);
    void MoveSpotTargetToOrigin();

    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);
    // The light's lines of an item file, from the name on, up to a "light-end" line or the end; 1.
    int ReadLightLines(CItemFileReader& file);
    int WriteLightLines(CItemFileWriter& file) const;

    // The attributes of the light's type under its index; 0 for an undefined light or when the kit failed
    // (its error word is left for the caller).
    int WriteModelAttributes(int index);
    // The type first, then the attributes of that type; 0 for a type outside 1 to 5 or when the kit failed.
    // The guide then stands at the light.
    int ReadModelAttributes(int index);

    int type = LIGHT_UNDEFINED;
    int enabled = 1;
    int guideShown = 1;
    int selected = 0;
    float intensity = 1.0f;
    CColor colour{1.0f, 1.0f, 1.0f, 1.0f};
    CCoord location;
    CCoord target;
    int shadows = 1;
    int shadowResolution = 256;
    int shadowQuality = 4;
    float shadowSoftness = 1.0f;
    int fallOff = 1;
    float coneAngle = 60.0f;
    float coneDeltaAngle = 5.0f;
    float beamDistribution = 2.0f;
    LtShader shader = nullptr;   // owned
    CSpotLightGuide spotGuide;
    CDistantLightGuide distantGuide;
    CPointLightGuide pointGuide;

private:
    // The stored values of the light's type, in their order.
    std::vector<modelattributes::Field> StoredFields();
    // The guide of the type at the light, not rebuilt.
    void PlaceGuide();
};

// CRenderLightSet: several lights stored as one catalogue item. It holds pointers: loading an item and
// DeleteLights delete the lights it holds; Reset, copying and destruction only drop or copy the pointers.
class CRenderLightSet : public CRenderProperty {
public:
    // Named "未定義".
    CRenderLightSet();
    CRenderLightSet(const CRenderLightSet& other) : CRenderProperty() { CopyFrom(other); }

    void CopyFrom(const CRenderLightSet& other);
    CRenderProperty* Clone() const override;
    void CreateShader() override;
    void DestroyShader() override;
    // Forgets the lights without deleting them.
    void Reset() override;
    void DeleteLights();
    void Append(CRenderLightProperty* light) { lights.push_back(light); }
    // 1 when every light's scaling answered 1.
    int ScaleSpotDistances(float factor);

    // "name", then per light "light-begin" n, its lines and "light-end" n (n its place in the array + 1; null
    // places are skipped). A "preset" line anywhere marks the set as installed with the catalogue.
    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);

    int words[3] = {1, 1, 0};
    std::vector<CRenderLightProperty*> lights;
};
