/*
 * Holds the reflectance settings of a render material and carries them between an MFC archive, a
 * text item file and a renderer shader. The type member steers the work: IsSame, Serialize,
 * CreateShader and WriteLines switch on it and use just the fields that belong to that type, while
 * the others keep their values unused. Both ways of reading, Serialize and Load, turn the constant
 * type into matte and the mirror type into conductor, the two types CreateShader has no case for.
 * SaveToCatalog and DeleteItemFile choose the subfolder from the same type number.
 */
#include "renderdata/RenderMaterialPropertyReflectance.h"

#include "ArchiveTransfer.h"
#include "renderdata/ItemFile.h"
#include "Lib/Material.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

// MFC recreates archived objects by class name, so renaming the class would stop it from finding
// the class for objects already stored under this name.
IMPLEMENT_SERIAL(CRenderMaterialPropertyReflectance, CRenderMaterialPropertyBaseDrag, 0)

namespace {

// Indexed directly by the type number, like the folder table below, so the order of both must
// follow the type constants. The strings are also the words Load looks for in item files.
const char* const kTypeTokens[] = {"CONSTANT", "MATTE", "PLASTIC", "MIRROR", "CONDUCTOR", "DIELECTRIC", "STONE"};
const char* const kTypeFolders[] = {"一定", "つや無し", "ﾌﾟﾗｽﾃｨｯｸ", "鏡", "金属", "ｶﾞﾗｽ", "石材"};

// Bounds check for the two tables above. A new type needs an entry in each table and a higher
// limit here.
bool Known(int type) { return type >= 0 && type <= 6; }

}  // namespace

CRenderMaterialPropertyReflectance::CRenderMaterialPropertyReflectance() { SetDefaults(); }

CRenderMaterialPropertyReflectance::CRenderMaterialPropertyReflectance(const CRenderMaterialPropertyReflectance& other)
    : CRenderMaterialPropertyBaseDrag(other)
{
    CopyFrom(other);
    // The copy is a new object that nobody uses yet, so the count is cleared last, whatever the
    // copying before it left there.
    useCount = 0;
}

void CRenderMaterialPropertyReflectance::SetDefaults()
{
    type = kMatte;
    ambient = 1.0f;
    diffuse = 1.0f;
    plasticRoughness = 0.1f;
    mirrorRoughness = 0.0625f;
    dielectricRoughness = 0.1f;
    conductorRoughness = 0.1f;
    specular = 1.0f;
    specularColour = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    mirror = 0.6f;
    refraction = CColor(0.13764f, 0.128079f, 0.156556f, 1.0f);
    absorption = CColor(3.75633f, 4.37743f, 2.3436f, 1.0f);
    transmission = 0.9f;
    refractionIndex = 1.59144f;
}

// The base part is reset first, so the defaults set here are the ones that stay.
void CRenderMaterialPropertyReflectance::Reset()
{
    CRenderMaterialPropertyBaseDrag::Reset();
    SetDefaults();
}

void CRenderMaterialPropertyReflectance::CopyFrom(const CRenderMaterialPropertyReflectance& other)
{
    CRenderProperty::CopyFrom(other);
    type = other.type;
    ambient = other.ambient;
    diffuse = other.diffuse;
    plasticRoughness = other.plasticRoughness;
    mirrorRoughness = other.mirrorRoughness;
    dielectricRoughness = other.dielectricRoughness;
    conductorRoughness = other.conductorRoughness;
    specular = other.specular;
    specularColour = other.specularColour;
    mirror = other.mirror;
    refraction = other.refraction;
    absorption = other.absorption;
    transmission = other.transmission;
    refractionIndex = other.refractionIndex;
}

CRenderProperty* CRenderMaterialPropertyReflectance::Clone() const { return new CRenderMaterialPropertyReflectance(*this); }

// Compares only the fields the type uses, and compares the plain numbers exactly. Two matte
// materials that differ in specular alone count as the same, because matte never reads specular.
int CRenderMaterialPropertyReflectance::IsSame(const CRenderProperty& property) const
{
    // The pointer form of dynamic_cast gives null for a property of another class, which then
    // counts as different instead of throwing.
    const auto* other = dynamic_cast<const CRenderMaterialPropertyReflectance*>(&property);
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kMatte:
        return ambient == other->ambient && diffuse == other->diffuse;
    case kPlastic:
        return ambient == other->ambient && diffuse == other->diffuse && specular == other->specular &&
               plasticRoughness == other->plasticRoughness && specularColour.IsEqual(other->specularColour);
    // Stone shares all its parameters with conductor here and in the archive, shader and item
    // file. The two still never compare equal, since the type was checked first.
    case kConductor:
    case kStone:
        return ambient == other->ambient && diffuse == other->diffuse && specular == other->specular &&
               mirror == other->mirror && conductorRoughness == other->conductorRoughness &&
               refraction.IsEqual(other->refraction) && absorption.IsEqual(other->absorption);
    case kDielectric:
        return ambient == other->ambient && diffuse == other->diffuse && specular == other->specular &&
               transmission == other->transmission && mirror == other->mirror &&
               dielectricRoughness == other->dielectricRoughness && refractionIndex == other->refractionIndex;
    default:
        return 0;
    }
}

void CRenderMaterialPropertyReflectance::Serialize(CArchive& ar)
{
    // The type must come first: on loading, the switch below needs it to know which fields follow.
    // The transfer order within each case is the archive layout for both directions, so changing
    // it makes stored data unreadable.
    TransferTagAndType(ar, "REFLECTANCE", type);
    CRenderProperty::Serialize(ar);
    switch (type) {
    case kMatte:
        Transfer(ar, ambient);
        Transfer(ar, diffuse);
        break;
    case kPlastic:
        Transfer(ar, ambient);
        Transfer(ar, diffuse);
        Transfer(ar, specular);
        Transfer(ar, plasticRoughness);
        TransferRgb(ar, specularColour);
        break;
    case kMirror:
        Transfer(ar, ambient);
        Transfer(ar, diffuse);
        Transfer(ar, specular);
        Transfer(ar, mirrorRoughness);
        Transfer(ar, mirror);
        break;
    case kConductor:
    case kStone:
        Transfer(ar, ambient);
        Transfer(ar, diffuse);
        Transfer(ar, specular);
        Transfer(ar, conductorRoughness);
        Transfer(ar, mirror);
        TransferRgb(ar, refraction);
        TransferRgb(ar, absorption);
        break;
    case kDielectric:
        Transfer(ar, ambient);
        Transfer(ar, diffuse);
        Transfer(ar, specular);
        Transfer(ar, dielectricRoughness);
        Transfer(ar, mirror);
        Transfer(ar, transmission);
        Transfer(ar, refractionIndex);
        break;
    default:
        break;
    }
    // Old types are converted only after their fields are read. If mirror became conductor before
    // the switch, the conductor case would also try to read two colours that a mirror record
    // doesn't hold, and everything after it in the archive would be read from the wrong place.
    if (ar.IsLoading()) {
        if (type == kConstant)
            type = kMatte;
        else if (type == kMirror)
            type = kConductor;
    }
}

// Builds the shader once from the current fields. If one exists it is kept, so later changes to
// the fields don't reach it through this call.
void CRenderMaterialPropertyReflectance::CreateShader()
{
    if (shader)
        return;
    switch (type) {
    case kMatte:
        shader = LiShaderCreate(LI_CLASS_REFLECTANCE, "matte");
        shaderarg::Real(shader, "ambient factor", ambient);
        shaderarg::Real(shader, "diffuse factor", diffuse);
        break;
    case kPlastic:
        shader = LiShaderCreate(LI_CLASS_REFLECTANCE, "plastic");
        shaderarg::Real(shader, "ambient factor", ambient);
        shaderarg::Real(shader, "diffuse factor", diffuse);
        shaderarg::Real(shader, "specular factor", specular);
        shaderarg::Real(shader, "roughness", plasticRoughness);
        shaderarg::Colour(shader, "specular colour", specularColour);
        break;
    // Stone has no shader kind of its own and is drawn as a conductor.
    case kConductor:
    case kStone:
        shader = LiShaderCreate(LI_CLASS_REFLECTANCE, "conductor");
        shaderarg::Real(shader, "ambient factor", ambient);
        shaderarg::Real(shader, "diffuse factor", diffuse);
        shaderarg::Real(shader, "specular factor", specular);
        shaderarg::Real(shader, "mirror factor", mirror);
        shaderarg::Real(shader, "roughness", conductorRoughness);
        // The shader takes refraction and absorption as separate numbers per channel, so the
        // colours are split and their alpha is left out.
        shaderarg::Real(shader, "refraction red", refraction.r);
        shaderarg::Real(shader, "refraction green", refraction.g);
        shaderarg::Real(shader, "refraction blue", refraction.b);
        shaderarg::Real(shader, "absorption red", absorption.r);
        shaderarg::Real(shader, "absorption green", absorption.g);
        shaderarg::Real(shader, "absorption blue", absorption.b);
        break;
    case kDielectric:
        shader = LiShaderCreate(LI_CLASS_REFLECTANCE, "dielectric");
        shaderarg::Real(shader, "ambient factor", ambient);
        shaderarg::Real(shader, "diffuse factor", diffuse);
        shaderarg::Real(shader, "specular factor", specular);
        shaderarg::Real(shader, "mirror factor", mirror);
        shaderarg::Real(shader, "transmission factor", transmission);
        shaderarg::Real(shader, "roughness", dielectricRoughness);
        shaderarg::Real(shader, "refraction", refractionIndex);
        break;
    default:
        break;
    }
}

// Turns a plain material into a conductor without mirror reflection. Fields that a conductor
// doesn't use, such as transmission and the specular colour, keep their old values.
int CRenderMaterialPropertyReflectance::SetFromMaterial(CMaterial material)
{
    type = kConductor;
    name = "グループカラー";
    ambient = material.ambient;
    diffuse = material.diffuse;
    specular = material.specular;
    // A shininess near zero is replaced by the default roughness: 0 gives 0.1, while 0.05 is taken
    // over as it is.
    conductorRoughness = material.shininess < 0.0001f ? 0.1f : material.shininess;
    mirror = 0.0f;
    refractionIndex = 0.0f;
    // Only the three colour channels are cleared; alpha keeps its present value.
    refraction = CColor(0.0f, 0.0f, 0.0f, refraction.a);
    absorption = CColor(0.0f, 0.0f, 0.0f, absorption.a);
    return 1;
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyReflectance::WriteLines(CItemFileWriter& file) const
{
    // An unknown type would index past the token table, so nothing at all is written for it.
    if (!Known(type))
        return;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    // The early returns follow how many fields the types share: constant ends after its type,
    // matte after diffuse, and the rest go on with specular.
    if (type == kConstant)
        return;
    file.Real("ambient", ambient);
    file.Real("diffuse", diffuse);
    if (type == kMatte)
        return;
    file.Real("specular", specular);
    // Each type writes its own roughness member under the one key "roughness"; the type line tells
    // which was meant.
    switch (type) {
    case kPlastic:
        file.Real("roughness", plasticRoughness);
        file.Colour("specular-color", specularColour);
        break;
    case kMirror:
        file.Real("roughness", mirrorRoughness);
        file.Real("mirror", mirror);
        break;
    case kConductor:
    case kStone:
        file.Real("roughness", conductorRoughness);
        file.Real("mirror", mirror);
        file.Colour("refraction-color", refraction);
        file.Colour("absorption-color", absorption);
        break;
    // Only dielectric can get here, since constant, matte and unknown types have returned above. A
    // newly added type would also land here unless it gets its own case.
    default:   // dielectric
        file.Real("roughness", dielectricRoughness);
        file.Real("mirror", mirror);
        file.Real("transmission", transmission);
        file.Real("refraction", refractionIndex);
        break;
    }
}

int CRenderMaterialPropertyReflectance::Save(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Returns the place relative to the kind folder, or an empty string if the type is unknown or
// writing fails. Matte with file name "a" goes to "a" inside the matte folder.
CString CRenderMaterialPropertyReflectance::SaveToCatalog(const CString& kindFolder, const CString& fileName)
{
    if (!Known(type))
        return CString();
    // Constant has nothing to adjust, so it ignores the given file name and uses one fixed place.
    const CString place = type == kConstant ? CString("一定/一定") : JoinPath(kTypeFolders[type], fileName);
    if (type == kConstant) {
        // Nothing is written before closing, so the entry for constant is a file without any lines
        // from WriteLines.
        CItemFileWriter empty(PartPath(kindFolder, place));
        return empty.Close() ? place : CString();
    }
    return Save(PartPath(kindFolder, place)) ? place : CString();
}

int CRenderMaterialPropertyReflectance::DeleteItemFile(const CString& folder, const CString& fileName)
{
    // The fixed constant entry is never deleted. The caller gets 1 here although nothing was
    // removed.
    if (type == kConstant || !Known(type))
        return 1;
    return DeletePath(JoinPath(folder, JoinPath(kTypeFolders[type], fileName)));
}

int CRenderMaterialPropertyReflectance::Load(const CString& path)
{
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "type") {
            struct Token {
                const char* token;
                int type;
            };
            // Maps each word to the type used from now on, with the same conversion as in
            // Serialize: CONSTANT becomes matte and MIRROR becomes conductor.
            static const Token kTokens[] = {{"CONSTANT", kMatte},   {"MATTE", kMatte},   {"PLASTIC", kPlastic},
                                            {"CONDUCTOR", kConductor}, {"DIELECTRIC", kDielectric},
                                            {"MIRROR", kConductor}, {"STONE", kStone}};
            // Set before the search so that a word not in the table ends up as matte.
            type = kMatte;
            for (const Token& token : kTokens)
                if (value == token.token)
                    type = token.type;
        } else if (key == "ambient") {
            ambient = float(ItemReal(value));
        } else if (key == "diffuse") {
            diffuse = float(ItemReal(value));
        } else if (key == "specular") {
            specular = float(ItemReal(value));
        } else if (key == "roughness") {
            // The key doesn't say which type it belongs to, and the type line may not have been
            // read yet. Setting all four members makes the line order irrelevant: "roughness" 0.2
            // is right for plastic and conductor alike.
            plasticRoughness = mirrorRoughness = dielectricRoughness = conductorRoughness = float(ItemReal(value));
        } else if (key == "mirror") {
            mirror = float(ItemReal(value));
        } else if (key == "transmission") {
            transmission = float(ItemReal(value));
        } else if (key == "refraction") {
            // "refraction" is the single index of a dielectric; the conductor's values per channel
            // come under "refraction-color".
            refractionIndex = float(ItemReal(value));
        } else if (key == "specular-color") {
            ItemColour(value, specularColour);
        } else if (key == "refraction-color") {
            ItemColour(value, refraction);
        } else if (key == "absorption-color") {
            ItemColour(value, absorption);
        }
    });
    return read;
}
