#include "RenderLightProperty.h"

#include "KitErrorLevel.h"

namespace {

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

int CRenderLightProperty::WriteModelAttributes(int index) const
{
    using namespace modelattributes;
    if (type < LIGHT_AMBIENT || type > LIGHT_POINT)
        return 0;
    WriteInt("LIID%02d", index, id);
    WriteInt("LITYP%02d", index, type);
    WriteText("LINAM%02d", index, name);
    WriteInt("LIENB%02d", index, enabled);
    WriteInt("LIDSP%02d", index, guideShown);
    WriteFloat("LIIT%02d", index, intensity);
    WriteTriple("LICOL%02d", index, colour.r, colour.g, colour.b);
    WriteTriple("LILOC%02d", index, location.x, location.y, location.z);
    if (Aims(type))
        WriteTriple("LITO%02d", index, target.x, target.y, target.z);
    if (FallsOff(type))
        WriteInt("LIFF%02d", index, fallOff);
    if (type == LIGHT_SPOT) {
        WriteFloat("LICA%02d", index, coneAngle);
        WriteFloat("LICDA%02d", index, coneDeltaAngle);
        WriteFloat("LIBM%02d", index, beamDistribution);
    }
    if (CastsShadows(type)) {
        WriteInt("LISH%02d", index, shadows);
        WriteInt("LISHR%02d", index, shadowResolution);
        WriteInt("LISHQ%02d", index, shadowQuality);
        WriteFloat("LISHS%02d", index, shadowSoftness);
    }
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderLightProperty::ReadModelAttributes(int index)
{
    using namespace modelattributes;
    ReadInt("LITYP%02d", index, type);
    if (type < LIGHT_AMBIENT || type > LIGHT_POINT)
        return 0;
    ReadInt("LIID%02d", index, id);
    ReadText("LINAM%02d", index, name);
    ReadInt("LIENB%02d", index, enabled);
    ReadInt("LIDSP%02d", index, guideShown);
    ReadFloat("LIIT%02d", index, intensity);
    double r = colour.r, g = colour.g, b = colour.b;
    ReadTriple("LICOL%02d", index, r, g, b);
    colour = CColor(float(r), float(g), float(b), colour.a);
    ReadTriple("LILOC%02d", index, location.x, location.y, location.z);
    if (Aims(type))
        ReadTriple("LITO%02d", index, target.x, target.y, target.z);
    if (FallsOff(type))
        ReadInt("LIFF%02d", index, fallOff);
    if (type == LIGHT_SPOT) {
        ReadFloat("LICA%02d", index, coneAngle);
        ReadFloat("LICDA%02d", index, coneDeltaAngle);
        ReadFloat("LIBM%02d", index, beamDistribution);
    }
    if (CastsShadows(type)) {
        ReadInt("LISH%02d", index, shadows);
        ReadInt("LISHR%02d", index, shadowResolution);
        ReadInt("LISHQ%02d", index, shadowQuality);
        ReadFloat("LISHS%02d", index, shadowSoftness);
    }
    return KitFailedAtLevelTwo() ? 0 : 1;
}
