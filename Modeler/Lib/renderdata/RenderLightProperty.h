// CRenderLightProperty: one light of the rendered scene (ambient, eye, distant, spot or point), with its
// colour, intensity, position, target, cone and shadow values. A 3D document keeps its lights in an
// array and stores them with the kernel model as model attributes ("LIID%02d" ... by the light's index).
// So far the light's values, its type defaults and its stored form; the render bridge, the guide shapes
// and the catalogue items build on them.
#pragma once

#include "Color.h"
#include "Coord.h"
#include "RenderProperty.h"

#include <vector>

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

    // The defaults of the light's type, its name the type's; an undefined type is left unchanged. The
    // location is never reset.
    void Reset();
    void SetOwner(CDisplayList* owner) { displayList = owner; }

    // The attributes of the light's type under its index; 0 for an undefined light or when the kit failed
    // (its error word is left for the caller).
    int WriteModelAttributes(int index);
    // The type first, then the attributes of that type; 0 for a type outside 1 to 5 or when the kit failed.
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

private:
    // The stored values of the light's type, in their order.
    std::vector<modelattributes::Field> StoredFields();
};
