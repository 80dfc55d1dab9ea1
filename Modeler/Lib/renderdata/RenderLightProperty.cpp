/*
 * Gives a light default values that suit its type and moves its values to and from indexed model
 * attributes. The type decides which values count: small predicates tell which groups apply, and
 * one field table built from them drives both writing and reading. The table holds pointers into
 * the light, so a read fills the members directly, and the type has to be settled before the table
 * is asked for.
 */
#include "RenderLightProperty.h"

#include "KitErrorLevel.h"

namespace {

// Indexed by LightType, so the order must follow the enum.
const char* const kDefaultNames[] = {"未定義", "環境光", "視点光源", "平行光源", "スポットライト", "点光源"};

bool Aims(int type)
{
    return type == LIGHT_DISTANT || type == LIGHT_SPOT;
}

bool FallsOff(int type)
{
    return type == LIGHT_SPOT || type == LIGHT_POINT;
}

bool CastsShadows(int type)
{
    return type == LIGHT_DISTANT || type == LIGHT_SPOT || type == LIGHT_POINT;
}

}  // namespace

CRenderLightProperty::CRenderLightProperty()
{
    name = kDefaultNames[LIGHT_UNDEFINED];
}

void CRenderLightProperty::Reset()
{
    if (type < LIGHT_AMBIENT || type > LIGHT_POINT)
        return;
    name = kDefaultNames[type];
    intensity = type == LIGHT_AMBIENT ? 0.1f : 1.0f;
    // Ambient and eye lights stop here, so their colour and shadow values stay as they were.
    if (type == LIGHT_AMBIENT || type == LIGHT_EYE)
        return;
    colour = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (Aims(type))
        target = CCoord();
    if (type == LIGHT_SPOT) {
        coneAngle = 60.0f;
        coneDeltaAngle = 5.0f;
        beamDistribution = 2.0f;
    }
    if (FallsOff(type))
        fallOff = 1;
    shadows = 1;
    shadowResolution = 256;
    shadowQuality = 4;
    shadowSoftness = 1.0f;
}

std::vector<modelattributes::Field> CRenderLightProperty::StoredFields()
{
    using modelattributes::Kind;
    // These eight apply to every defined type. With the groups below, ambient and eye lights have
    // 8 fields, distant and point lights 13, a spot light 17.
    std::vector<modelattributes::Field> fields = {
        {"LIID%02d", Kind::Int, &id},           {"LITYP%02d", Kind::Int, &type},
        {"LINAM%02d", Kind::Text, &name},       {"LIENB%02d", Kind::Int, &enabled},
        {"LIDSP%02d", Kind::Int, &guideShown},  {"LIIT%02d", Kind::Float, &intensity},
        {"LICOL%02d", Kind::Colour, &colour},   {"LILOC%02d", Kind::Point, &location},
    };
    if (Aims(type))
        fields.push_back({"LITO%02d", Kind::Point, &target});
    if (FallsOff(type))
        fields.push_back({"LIFF%02d", Kind::Int, &fallOff});
    if (type == LIGHT_SPOT) {
        fields.push_back({"LICA%02d", Kind::Float, &coneAngle});
        fields.push_back({"LICDA%02d", Kind::Float, &coneDeltaAngle});
        fields.push_back({"LIBM%02d", Kind::Float, &beamDistribution});
    }
    if (CastsShadows(type)) {
        fields.push_back({"LISH%02d", Kind::Int, &shadows});
        fields.push_back({"LISHR%02d", Kind::Int, &shadowResolution});
        fields.push_back({"LISHQ%02d", Kind::Int, &shadowQuality});
        fields.push_back({"LISHS%02d", Kind::Float, &shadowSoftness});
    }
    return fields;
}

int CRenderLightProperty::WriteModelAttributes(int index)
{
    if (type < LIGHT_AMBIENT || type > LIGHT_POINT)
        return 0;
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Write(field, index);
    // The kit is asked once, after the loop, so a refused field does not keep the later ones from
    // being tried.
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderLightProperty::ReadModelAttributes(int index)
{
    modelattributes::Read({"LITYP%02d", modelattributes::Kind::Int, &type}, index);
    // A stored type of 7 ends the read here: type already holds 7, the other members are
    // untouched.
    if (type < LIGHT_AMBIENT || type > LIGHT_POINT)
        return 0;
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Read(field, index);
    return KitFailedAtLevelTwo() ? 0 : 1;
}
