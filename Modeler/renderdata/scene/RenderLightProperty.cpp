#include "renderdata/RenderLightProperty.h"

#include "Lib/DisplayTables.h"
#include "renderdata/ItemFile.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "ShaderArguments.h"

namespace {

const char* const kDefaultNames[] = {"未定義", "環境光", "視点光源", "平行光源", "スポットライト", "点光源"};
const char* const kTypeTokens[] = {"UNDEFINE", "AMBIENT", "EYE", "DISTANT", "SPOT", "POINT"};
const char* const kShaderNames[] = {nullptr, "ambient", "eye", "distant", "spot", "point"};
constexpr double kGuideSize = 10.0;

bool Defined(int type) { return type >= LIGHT_AMBIENT && type <= LIGHT_POINT; }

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

CRenderLightProperty::CRenderLightProperty(const CRenderLightProperty& other) : CRenderProperty()
{
    CopyFrom(other);
    guideShown = 1;
    selected = 0;
}

CRenderLightProperty::~CRenderLightProperty() { DestroyShader(); }

void CRenderLightProperty::CopyFrom(const CRenderLightProperty& other)
{
    CRenderProperty::CopyFrom(other);
    type = other.type;
    enabled = other.enabled;
    intensity = other.intensity;
    colour = other.colour;
    location = other.location;
    target = other.target;
    shadows = other.shadows;
    shadowResolution = other.shadowResolution;
    shadowQuality = other.shadowQuality;
    shadowSoftness = other.shadowSoftness;
    fallOff = other.fallOff;
    coneAngle = other.coneAngle;
    coneDeltaAngle = other.coneDeltaAngle;
    beamDistribution = other.beamDistribution;
    shader = nullptr;
}

CRenderProperty* CRenderLightProperty::Clone() const { return new CRenderLightProperty(*this); }

void CRenderLightProperty::Reset()
{
    if (!Defined(type))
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

// ---- Shader ------------------------------------------------------------------------------------------------------

void CRenderLightProperty::CreateShader()
{
    if (shader || !Defined(type))
        return;
    shader = LiShaderCreate(LI_CLASS_LIGHT, kShaderNames[type]);
    shaderarg::Real(shader, "intensity", intensity);
    shaderarg::Colour(shader, "colour", colour);
    if (type == LIGHT_AMBIENT || type == LIGHT_EYE)
        return;
    shaderarg::Point(shader, "location", location);
    if (Aims(type))
        shaderarg::Point(shader, "to", target);
    if (FallsOff(type))
        shaderarg::Code(shader, "fall off", fallOff);
    if (type == LIGHT_SPOT) {
        shaderarg::Real(shader, "cone angle", coneAngle);
        shaderarg::Real(shader, "cone delta angle", coneDeltaAngle);
        shaderarg::Real(shader, "beam distribution", beamDistribution);
    }
    if (!shadows)
        return;
    shaderarg::Boolean(shader, "shadows", shadows);
    shaderarg::Integer(shader, "shadow resolution", shadowResolution);
    shaderarg::Integer(shader, "shadow quality", shadowQuality);
    shaderarg::Real(shader, "shadow softness", shadowSoftness);
    shaderarg::ShadowTransparency(shader, "shadow transparency", shadowResolution != 0 ? 4 : 1);
    LiLightCreateShadow(shader);
}

void CRenderLightProperty::DestroyShader()
{
    if (shader)
        LiShaderDestroy(shader);
    shader = nullptr;
}

// ---- Guide -------------------------------------------------------------------------------------------------------

void CRenderLightProperty::SetOwner(CDisplayTables* list)
{
    displayList = list;
    spotGuide.displayList = list;
    distantGuide.displayList = list;
    pointGuide.displayList = list;
}

CLightGuideBase* CRenderLightProperty::GetGuide()
{
    switch (type) {
    case LIGHT_DISTANT:
        return &distantGuide;
    case LIGHT_SPOT:
        return &spotGuide;
    case LIGHT_POINT:
        return &pointGuide;
    default:
        return nullptr;
    }
}

void CRenderLightProperty::PlaceGuide()
{
    spotGuide.position = location;
    spotGuide.target = target;
    spotGuide.coneAngle = coneAngle;
    distantGuide.position = location;
    distantGuide.target = target;
    pointGuide.position = location;
}

int CRenderLightProperty::UpdateGuide()
{
    CLightGuideBase* guide = GetGuide();
    if (!guide)
        return 0;
    PlaceGuide();
    guide->displayList = displayList;
    guide->SetColor(selected && displayList ? displayList->Colour(DA_SELECT) : colour);
    guide->size = kGuideSize;
    return guide->Rebuild();
}

int CRenderLightProperty::UpdateGuideAndDropShader()
{
    const int result = UpdateGuide();
    DestroyShader();
    return result;
}

void CRenderLightProperty::ShowGuide()
{
    CLightGuideBase* guide = GetGuide();
    if (!guide || !displayList)
        return;
    guide->Rebuild();
    if (guide->number == 0 || displayList->FindAnnotation(guide->number) != guide)
        displayList->AddAnnotation(guide);
}

void CRenderLightProperty::HideGuide()
{
    CLightGuideBase* guide = GetGuide();
    if (!guide || !displayList)
        return;
    displayList->RemoveAnnotation(guide->number);
    guide->number = 0;
}

void CRenderLightProperty::DrawGuide(CGLViewport* view)
{
    CLightGuideBase* guide = GetGuide();
    if (!guide || !displayList)
        return;
    guide->Rebuild();
    displayList->DrawRubberBand(guide, view);
}

void CRenderLightProperty::LightHandle(int group)
{
    if (CLightGuideBase* guide = GetGuide()) guide->litGroup = group;
}

int CRenderLightProperty::GetGuideNumber()
{
    const CLightGuideBase* guide = GetGuide();
    return guide ? guide->number : -1;
}

int CRenderLightProperty::ScaleSpotDistance(float factor)
{
    if (type == LIGHT_SPOT)
        location = target.Plus(location.Minus(target).Times(double(factor)));
    return 1;
}

void CRenderLightProperty::MoveSpotTargetToOrigin()
{
    if (type != LIGHT_SPOT)
        return;
    location = location.Minus(target);
    target = CCoord();
}

// ---- Item lines --------------------------------------------------------------------------------------------------

int CRenderLightProperty::WriteLightLines(CItemFileWriter& file) const
{
    if (!Defined(type))
        return 1;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    file.Real("intensity", intensity);
    file.Colour("color", colour);
    if (type == LIGHT_AMBIENT || type == LIGHT_EYE)
        return 1;
    file.Point("location", location);
    if (Aims(type))
        file.Point("to", target);
    if (type == LIGHT_SPOT) {
        file.Real("cone-angle", coneAngle);
        file.Real("cone-delta-angle", coneDeltaAngle);
        file.Real("beam", beamDistribution);
    }
    if (FallsOff(type))
        file.Integer("fall-off", fallOff);
    file.Integer("is-shadow", shadows);
    file.Integer("shadow-resolution", shadowResolution);
    file.Integer("shadow-quality", shadowQuality);
    file.Real("shadow-softness", shadowSoftness);
    return 1;
}

int CRenderLightProperty::ReadLightLines(CItemFileReader& file)
{
    name.Empty();
    CString key, value;
    while (file.Next(key, value)) {
        if (key == "light-end")
            break;
        if (key == "name") {
            name = value;
        } else if (key == "type") {
            type = LIGHT_UNDEFINED;
            for (int code = 0; code < 6; ++code)
                if (value == kTypeTokens[code])
                    type = code;
        } else if (key == "intensity") {
            intensity = float(ItemReal(value));
        } else if (key == "color") {
            ItemColour(value, colour);
        } else if (key == "location") {
            ItemPoint(value, location);
        } else if (key == "to") {
            ItemPoint(value, target);
        } else if (key == "cone-angle") {
            coneAngle = float(ItemReal(value));
        } else if (key == "cone-delta-angle") {
            coneDeltaAngle = float(ItemReal(value));
        } else if (key == "beam") {
            beamDistribution = float(ItemReal(value));
        } else if (key == "fall-off") {
            fallOff = ItemInteger(value);
        } else if (key == "is-shadow") {
            shadows = ItemInteger(value);
        } else if (key == "shadow-resolution") {
            shadowResolution = ItemInteger(value);
        } else if (key == "shadow-quality") {
            shadowQuality = ItemInteger(value);
        } else if (key == "shadow-softness") {
            shadowSoftness = float(ItemReal(value));
        }
    }
    return 1;
}

int CRenderLightProperty::SaveItemFile(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLightLines(file); });
}

int CRenderLightProperty::LoadItemFile(const CString& path)
{
    CItemFileReader file(path);
    if (!file.IsOpen())
        return 0;
    itemPath = path;
    ReadLightLines(file);
    return 1;
}

// ---- Model attributes --------------------------------------------------------------------------------------------

std::vector<modelattributes::Field> CRenderLightProperty::StoredFields()
{
    using modelattributes::Kind;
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
    if (!Defined(type))
        return 0;
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Write(field, index);
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderLightProperty::ReadModelAttributes(int index)
{
    modelattributes::Read({"LITYP%02d", modelattributes::Kind::Int, &type}, index);
    if (!Defined(type))
        return 0;
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Read(field, index);
    if (KitFailedAtLevelTwo())
        return 0;
    PlaceGuide();
    return 1;
}

// ---- Light sets --------------------------------------------------------------------------------------------------

CRenderLightSet::CRenderLightSet() { name = kDefaultNames[LIGHT_UNDEFINED]; }

void CRenderLightSet::CopyFrom(const CRenderLightSet& other)
{
    CRenderProperty::CopyFrom(other);
    lights = other.lights;
}

CRenderProperty* CRenderLightSet::Clone() const { return new CRenderLightSet(*this); }

void CRenderLightSet::CreateShader()
{
    for (CRenderLightProperty* light : lights)
        if (light)
            light->CreateShader();
}

void CRenderLightSet::DestroyShader()
{
    for (CRenderLightProperty* light : lights)
        if (light)
            light->DestroyShader();
}

void CRenderLightSet::Reset() { lights.clear(); }

void CRenderLightSet::DeleteLights()
{
    for (CRenderLightProperty* light : lights)
        delete light;
    lights.clear();
}

int CRenderLightSet::ScaleSpotDistances(float factor)
{
    int result = 1;
    for (CRenderLightProperty* light : lights)
        if (light && !light->ScaleSpotDistance(factor))
            result = 0;
    return result;
}

int CRenderLightSet::SaveItemFile(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) {
        file.Text("name", name);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            if (!lights[i])
                continue;
            file.Integer("light-begin", int(i + 1));
            lights[i]->WriteLightLines(file);
            file.Integer("light-end", int(i + 1));
        }
    });
}

int CRenderLightSet::LoadItemFile(const CString& path)
{
    CItemFileReader file(path);
    if (!file.IsOpen())
        return 0;
    DeleteLights();
    itemPath = path;
    name.Empty();
    CString key, value;
    while (file.Next(key, value)) {
        if (key == "name") {
            name = value;
        } else if (key == "light-begin") {
            auto* light = new CRenderLightProperty;
            light->ReadLightLines(file);
            lights.push_back(light);
        } else if (key == "preset") {
            preset = 1;
        }
    }
    return 1;
}
