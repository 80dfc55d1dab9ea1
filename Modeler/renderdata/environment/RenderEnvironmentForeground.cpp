/*
 * Holds one foreground effect of a rendered scene: none, depth cue, fog, snow, fog light or ground
 * fog. The integer type decides which fields count, and comparing, archiving, shader building and
 * item-file writing each switch on it, so a new field has to be added in every one of them as well
 * as in CopyValues and LoadItemFile. Values arrive through Serialize or LoadItemFile, and
 * CreateShader then passes them to a shader that the object holds until DestroyShader or the
 * destructor.
 */
#include "renderdata/RenderEnvironmentForeground.h"

#include "ArchiveTransfer.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

IMPLEMENT_SERIAL(CRenderEnvironment_Foreground, CRenderProperty, 0)

namespace {

// The type code indexes all three tables, so their order must match each other and the enum. FOG,
// for example, stands at index 2, which pairs it with the folder 霧 and the shader "fog".
const char* const kTypeTokens[] = {"NONE", "DEPTH_CUE", "FOG", "SNOW", "FOG_LIGHT", "GROUND_FOG"};
const char* const kTypeFolders[] = {"なし", "もや", "霧", "雪", "ハロー", "雲海"};
const char* const kShaders[] = {"none", "depth cue", "fog", "snow", "fog light", "ground fog"};

// Guards the table lookups: an archive can deliver any integer as the type, but the tables have
// entries only for 0 to 5.
bool Known(int type) { return type >= 0 && type <= 5; }

}  // namespace

// Gives null for a type outside the tables, so callers have to test the result before joining it
// to a path.
const char* ForegroundTypeFolder(int type) { return Known(type) ? kTypeFolders[type] : nullptr; }

CRenderEnvironment_Foreground::CRenderEnvironment_Foreground(const CRenderEnvironment_Foreground& other)
    : CRenderProperty(other)
{
    CopyValues(other);
}

CRenderEnvironment_Foreground::~CRenderEnvironment_Foreground() { DestroyShader(); }

// Copies the fields of all types, not just those the current type uses, so settings of an inactive
// effect survive a copy. The shader handle is not among them.
void CRenderEnvironment_Foreground::CopyValues(const CRenderEnvironment_Foreground& other)
{
    type = other.type;
    nearDistance = other.nearDistance;
    farDistance = other.farDistance;
    backgroundColour = other.backgroundColour;
    distance = other.distance;
    fogColour = other.fogColour;
    nearScale = other.nearScale;
    farScale = other.farScale;
    flakeSize = other.flakeSize;
    flakeDensity = other.flakeDensity;
    noiseAmplitude = other.noiseAmplitude;
    noiseScale = other.noiseScale;
    flakeColour = other.flakeColour;
    fogDensity = other.fogDensity;
    fogDistance = other.fogDistance;
    fogHeight = other.fogHeight;
    groundPoint = other.groundPoint;
    groundNormal = other.groundNormal;
}

CRenderProperty* CRenderEnvironment_Foreground::Clone() const { return new CRenderEnvironment_Foreground(*this); }

void CRenderEnvironment_Foreground::Reset()
{
    CRenderProperty::Reset();
    // A freshly constructed object supplies the starting values, so they need not be listed a
    // second time here.
    const CRenderEnvironment_Foreground defaults;
    CopyValues(defaults);
    shader = nullptr;
}

// Compares only what the current type uses, and floats exactly. Two fogs with equal distance and
// colour are the same even if their flake sizes or names differ.
int CRenderEnvironment_Foreground::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderEnvironment_Foreground*>(&property);
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kNone:
        return 1;
    case kDepthCue:
        return nearDistance == other->nearDistance && farDistance == other->farDistance &&
               backgroundColour.IsEqual(other->backgroundColour);
    case kFog:
        return distance == other->distance && fogColour.IsEqual(other->fogColour);
    case kSnow:
        return nearScale == other->nearScale && farScale == other->farScale && flakeSize == other->flakeSize &&
               flakeDensity == other->flakeDensity && noiseAmplitude == other->noiseAmplitude &&
               noiseScale == other->noiseScale && flakeColour.IsEqual(other->flakeColour);
    case kFogLight:
        return fogDensity == other->fogDensity;
    case kGroundFog:
        return fogDistance == other->fogDistance && fogHeight == other->fogHeight &&
               fogColour.IsEqual(other->fogColour) && groundPoint.IsEqual(other->groundPoint) &&
               groundNormal.IsEqual(other->groundNormal);
    // A type outside the six matches nothing, not even the object itself.
    default:
        return 0;
    }
}

void CRenderEnvironment_Foreground::Serialize(CArchive& ar)
{
    // The type goes first because on loading it selects the fields that follow. Within each case
    // the order is the archive format, so moving a line makes existing archives unreadable. Fields
    // of other types are not stored and keep their present values on loading; an unknown type has
    // no fields of its own.
    Transfer(ar, type);
    CRenderProperty::Serialize(ar);
    switch (type) {
    case kDepthCue:
        Transfer(ar, nearDistance);
        Transfer(ar, farDistance);
        backgroundColour.Serialize(ar);
        break;
    case kFog:
        Transfer(ar, distance);
        fogColour.Serialize(ar);
        break;
    case kSnow:
        Transfer(ar, nearScale);
        Transfer(ar, farScale);
        Transfer(ar, flakeSize);
        Transfer(ar, flakeDensity);
        Transfer(ar, noiseAmplitude);
        Transfer(ar, noiseScale);
        flakeColour.Serialize(ar);
        break;
    case kFogLight:
        Transfer(ar, fogDensity);
        break;
    case kGroundFog:
        Transfer(ar, fogDistance);
        Transfer(ar, fogHeight);
        fogColour.Serialize(ar);
        TransferVector(ar, groundPoint);
        TransferVector(ar, groundNormal);
        break;
    default:
        break;
    }
}

void CRenderEnvironment_Foreground::CreateShader()
{
    // An existing shader is kept as it is, so changed values take effect only after DestroyShader
    // and another call here.
    if (shader || !Known(type))
        return;
    // The type "none" also gets a shader, just without arguments.
    shader = LiShaderCreate(LI_CLASS_FOREGROUND, kShaders[type]);
    switch (type) {
    case kDepthCue:
        shaderarg::Real(shader, "near", nearDistance);
        shaderarg::Real(shader, "far", farDistance);
        shaderarg::Colour(shader, "background colour", backgroundColour);
        break;
    case kFog:
        shaderarg::Real(shader, "distance", distance);
        shaderarg::Colour(shader, "fog colour", fogColour);
        break;
    case kSnow:
        shaderarg::Real(shader, "near scale", nearScale);
        shaderarg::Real(shader, "far scale", farScale);
        shaderarg::Real(shader, "flake size", flakeSize);
        shaderarg::Real(shader, "flake density", flakeDensity);
        shaderarg::Real(shader, "noise amplitude", noiseAmplitude);
        shaderarg::Real(shader, "noise scale", noiseScale);
        shaderarg::Colour(shader, "flake colour", flakeColour);
        break;
    case kFogLight:
        shaderarg::Real(shader, "fog density", fogDensity);
        break;
    case kGroundFog:
        shaderarg::Real(shader, "fog distance", fogDistance);
        shaderarg::Real(shader, "fog height", fogHeight);
        shaderarg::Colour(shader, "fog colour", fogColour);
        shaderarg::Point(shader, "ground point", groundPoint);
        shaderarg::Vector(shader, "ground normal", groundNormal);
        break;
    default:
        break;
    }
}

void CRenderEnvironment_Foreground::DestroyShader()
{
    if (shader)
        LiShaderDestroy(shader);
    // Clearing the handle makes a second call do nothing and lets CreateShader build a new shader.
    shader = nullptr;
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderEnvironment_Foreground::WriteLines(CItemFileWriter& file) const
{
    // An unknown type has no token to write, so the item gets no lines at all.
    if (!Known(type))
        return;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    switch (type) {
    case kDepthCue:
        file.Real("near", nearDistance);
        file.Real("far", farDistance);
        file.Colour("color-background", backgroundColour);
        break;
    case kFog:
        file.Real("distance", distance);
        file.Colour("color-fog", fogColour);
        break;
    case kSnow:
        file.Real("scale-near", nearScale);
        file.Real("scale-far", farScale);
        file.Real("flake-size", flakeSize);
        file.Real("flake-density", flakeDensity);
        file.Real("noise-amplitude", noiseAmplitude);
        file.Real("noise-scale", noiseScale);
        file.Colour("color-flake", flakeColour);
        break;
    case kFogLight:
        file.Real("density-fog", fogDensity);
        break;
    case kGroundFog:
        file.Real("fog-distance", fogDistance);
        file.Real("fog-height", fogHeight);
        file.Colour("color-fog", fogColour);
        file.Vector("point-ground", groundPoint);
        file.Vector("normal-ground", groundNormal);
        break;
    default:
        break;
    }
}

int CRenderEnvironment_Foreground::SaveItemFile(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Saves the item in the subfolder of its type and returns the path relative to the given folder,
// or an empty string if the type is unknown or saving fails. With type 2 and the name "a.mat" the
// result is 霧 joined with "a.mat".
CString CRenderEnvironment_Foreground::WriteCompanionItem(const CString& folder, const CString& fileName)
{
    if (!Known(type))
        return CString();
    // Items without an effect ignore the given name and all share one file, なし in the folder なし.
    const CString place = JoinPath(kTypeFolders[type], type == kNone ? CString("なし") : fileName);
    return SaveItemFile(PartPath(folder, place)) ? place : CString();
}

int CRenderEnvironment_Foreground::DeleteItemFile(const CString& folder, const CString& fileName)
{
    // The shared file of the items without an effect is left in place, and the call still reports
    // success.
    if (fileName == "なし")
        return 1;
    // The folder comes from the present type, so deletion has to happen before the type is
    // changed. With an unknown type the file is looked for directly in the given folder.
    const char* typeFolder = ForegroundTypeFolder(type);
    return DeletePath(JoinPath(folder, typeFolder ? JoinPath(typeFolder, fileName) : fileName));
}

int CRenderEnvironment_Foreground::LoadItemFile(const CString& path)
{
    struct Real {
        const char* key;
        float* field;
    };
    // Maps keys to the members of this object, whatever the item's type, so the type line may come
    // before or after the values. A key that is missing leaves its member unchanged, and of
    // repeated keys the last one wins.
    const Real reals[] = {{"near", &nearDistance},          {"far", &farDistance},
                          {"distance", &distance},          {"scale-near", &nearScale},
                          {"scale-far", &farScale},         {"flake-size", &flakeSize},
                          {"flake-density", &flakeDensity}, {"noise-amplitude", &noiseAmplitude},
                          {"noise-scale", &noiseScale},     {"density-fog", &fogDensity},
                          {"fog-distance", &fogDistance},   {"fog-height", &fogHeight}};
    return ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        for (const Real& real : reals) {
            if (key == real.key) {
                *real.field = float(ItemReal(value));
                // Leaves only the handler for this line; reading goes on with the next key.
                return;
            }
        }
        if (key == "type") {
            // Set first, so that a token not found in the table ends as no effect instead of
            // keeping the previous type.
            type = kNone;
            for (int code = 0; code < 6; ++code)
                if (value == kTypeTokens[code])
                    type = code;
        } else if (key == "color-background") {
            ItemColour(value, backgroundColour);
        } else if (key == "color-fog") {
            // Fog and ground fog write the same key and share this one colour.
            ItemColour(value, fogColour);
        } else if (key == "color-flake") {
            ItemColour(value, flakeColour);
        } else if (key == "point-ground") {
            ItemVector(value, groundPoint);
        } else if (key == "normal-ground") {
            ItemVector(value, groundNormal);
        }
    });
}
