/*
 * Describes a render background of one of six types and carries it into shaders, archives and
 * catalogue item files. The type decides which values count: comparing, archiving, writing and
 * shader creation all switch on it and leave the values of other types aside. CreateShader builds
 * up to three handles once and keeps them, so changed values take effect only after DestroyShader
 * and a new CreateShader. A two-planes background refers to two other backgrounds by id in the
 * owner's map and has them build their shaders first. Two older forms, an archive of records and
 * attributes of the current model, can be read but not written.
 */
#include "renderdata/RenderEnvironmentBackground.h"

#include "AfxException.h"
#include "ArchiveTransfer.h"
#include "renderdata/ItemFile.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "renderdata/ModelAttributes.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderPropertyMap.h"
#include "ShaderArguments.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CRenderEnvironment_Background, CRenderProperty, 0)

namespace {

// The type is the index here and in kTypeFolders, so both lists must keep the same order: index 3
// gives "IMAGE" and "イメージ". The tokens stand in item files and the folder names on disk, so a
// changed entry no longer matches what was saved.
const char* const kTypeTokens[] = {"NONE", "PLAIN", "GRADUATED", "IMAGE", "CLOUDS", "TWO_PLANES"};
const char* const kTypeFolders[] = {"なし", "単一色", "グラデーション", "イメージ", "雲", "２つの平面"};
constexpr float kReflectionShade = 0.33f;
constexpr float kGrey = 0.75f;

// Has to hold before either list is indexed. A further type needs the bound raised here and in the
// token loop of LoadItemFile.
bool Known(int type) { return type >= 0 && type <= 5; }

// Any mode other than 1 and 2 counts as "none", so a stray number from a file does no harm.
const char* ExtrapolationName(int mode) { return mode == 1 ? "smear" : mode == 2 ? "tile" : "none"; }

CColor Shaded(const CColor& colour)
{
    // Only the colour is darkened and the alpha is kept: a component of 0.6 becomes about 0.198.
    return CColor(colour.r * kReflectionShade, colour.g * kReflectionShade, colour.b * kReflectionShade, colour.a);
}

// A model attribute of the current model read into the value when it exists.
template <class Value>
void ReadAttribute(const char* name, Value& value)
{
    // Without the attribute the value stays as it was, so callers keep their defaults. The size
    // passed is that of Value, so the variable's type must match what the model stores.
    if (atFIsName(0, 0, 0, name) == 1)
        atFGet(0, 0, 0, name, int(sizeof(Value)), &value);
}

}  // namespace

// An unknown type gives null, which DeleteItemFile tests for.
const char* BackgroundTypeFolder(int type) { return Known(type) ? kTypeFolders[type] : nullptr; }

CRenderEnvironment_Background::CRenderEnvironment_Background() { SetDefaults(); }

CRenderEnvironment_Background::CRenderEnvironment_Background(const CRenderEnvironment_Background& other)
    : CRenderProperty(other)
{
    CopyValues(other);
}

CRenderEnvironment_Background::~CRenderEnvironment_Background() { DestroyShader(); }

void CRenderEnvironment_Background::SetDefaults()
{
    type = kNone;
    // The alpha handed in is the field's own, so defaults replace red, green and blue but leave
    // the alpha untouched.
    plainColour = CColor(1.0f, 1.0f, 1.0f, plainColour.a);
    topColour = CColor(0.0f, 0.0f, 0.0f, topColour.a);
    bottomColour = CColor(1.0f, 1.0f, 1.0f, bottomColour.a);
    skyColour = CColor(0.0f, 0.0f, 1.0f, skyColour.a);
    cloudsColour = CColor(1.0f, 1.0f, 1.0f, cloudsColour.a);
    scaled = 1;
    rotation = 0.0f;
    keepAspect = 1;
    scale = 1.0f;
    detail = 1;
    backId = -1;
    frontId = -1;
    // The folder is taken as it stands at this moment, so g_strDataFolder has to be set before
    // backgrounds are created.
    image.SetBaseFolder(g_strDataFolder);
}

void CRenderEnvironment_Background::Reset()
{
    CRenderProperty::Reset();
    SetDefaults();
    outerShader = reflectionShader = typeShader = nullptr;
}

// The shader handles are left out on purpose of ownership: each object destroys its own, and a
// shared handle would be destroyed twice. A copy therefore needs its own CreateShader.
void CRenderEnvironment_Background::CopyValues(const CRenderEnvironment_Background& other)
{
    type = other.type;
    plainColour = other.plainColour;
    topColour = other.topColour;
    bottomColour = other.bottomColour;
    image = other.image;
    scaled = other.scaled;
    rotation = other.rotation;
    keepAspect = other.keepAspect;
    skyColour = other.skyColour;
    cloudsColour = other.cloudsColour;
    scale = other.scale;
    detail = other.detail;
    backId = other.backId;
    frontId = other.frontId;
    backExtrapolation = other.backExtrapolation;
    frontExtrapolation = other.frontExtrapolation;
    distance = other.distance;
}

CRenderProperty* CRenderEnvironment_Background::Clone() const { return new CRenderEnvironment_Background(*this); }

int CRenderEnvironment_Background::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderEnvironment_Background*>(&property);
    // Once the types agree, only the values of that type are compared, so leftovers from an
    // earlier type do not count. The name is not compared either.
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kNone:
        return 1;
    case kPlain:
        return plainColour.IsEqual(other->plainColour);
    case kGraduated:
        return topColour.IsEqual(other->topColour) && bottomColour.IsEqual(other->bottomColour);
    case kImage:
        // Rotation and aspect matter only for a scaled image, because CreateShader passes them to
        // no other image shader.
        return image == other->image && scaled == other->scaled &&
               (!scaled || (rotation == other->rotation && keepAspect == other->keepAspect));
    case kClouds:
        return skyColour.IsEqual(other->skyColour) && cloudsColour.IsEqual(other->cloudsColour) &&
               scale == other->scale && detail == other->detail;
    case kTwoPlanes:
        // The planes are compared by id; a change inside one of the backgrounds they name is not
        // seen here.
        return backId == other->backId && frontId == other->frontId &&
               backExtrapolation == other->backExtrapolation && frontExtrapolation == other->frontExtrapolation &&
               distance == other->distance;
    default:
        return 0;
    }
}

// ---- Archive -----------------------------------------------------------------------------------------------------

void CRenderEnvironment_Background::Serialize(CArchive& ar)
{
    // The type comes first because reading needs it to choose the values that follow. Transfer
    // serves both directions, so one sequence fixes the layout for storing and loading. Values of
    // other types are not stored and keep what they held before a load.
    Transfer(ar, type);
    CRenderProperty::Serialize(ar);
    switch (type) {
    case kPlain:
        plainColour.Serialize(ar);
        break;
    case kGraduated:
        topColour.Serialize(ar);
        bottomColour.Serialize(ar);
        break;
    case kImage:
        image.Serialize(ar);
        Transfer(ar, scaled);
        Transfer(ar, rotation);
        Transfer(ar, keepAspect);
        break;
    case kClouds:
        skyColour.Serialize(ar);
        cloudsColour.Serialize(ar);
        Transfer(ar, scale);
        Transfer(ar, detail);
        break;
    case kTwoPlanes:
        Transfer(ar, backId);
        Transfer(ar, frontId);
        // The ids go back then front, but the extrapolations front then back. ReadLegacyArchive
        // has the same order; evening it out would exchange the two modes in existing data without
        // any error.
        Transfer(ar, frontExtrapolation);
        Transfer(ar, backExtrapolation);
        Transfer(ar, distance);
        break;
    default:
        break;
    }
}

void CRenderEnvironment_Background::ReadLegacyArchive(CArchive& ar)
{
    // The old layout starts with the number of records and the type in use, followed by records
    // that each begin with their own kind. Values of several kinds can thus be present, whatever
    // the type is.
    int records = 0;
    ar >> records;
    ar >> type;
    if (type < kPlain || type > kTwoPlanes)
        type = kNone;
    // Each record takes at least the 4 bytes of its kind, so 40 bytes left allow at most 10
    // records and a count of 11 throws. This keeps a damaged count from driving the loop.
    if (records < 0 || ULONGLONG(records) > ar.BytesLeft() / 4)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < records; ++i) {
        int kind = 0;
        ar >> kind;
        switch (kind) {
        case kPlain:
            plainColour.Serialize(ar);
            break;
        case kGraduated:
            topColour.Serialize(ar);
            bottomColour.Serialize(ar);
            break;
        case kImage: {
            CString path;
            ar >> path;
            ar >> scaled >> rotation >> keepAspect;
            // The old form holds a full path only, with no mode beside it.
            image.SetFullPath(path);
            break;
        }
        case kClouds:
            skyColour.Serialize(ar);
            cloudsColour.Serialize(ar);
            ar >> scale >> detail;
            break;
        case kTwoPlanes:
            ar >> backId >> frontId >> frontExtrapolation >> backExtrapolation >> distance;
            break;
        // An unknown kind is taken to have no values: reading goes on with the next kind directly
        // behind it.
        default:
            break;
        }
    }
}

int CRenderEnvironment_Background::ReadLegacyAttributes()
{
    // Without the attribute the kind stays 0, no case applies and the object is left unchanged.
    // The same goes for clouds and two planes, which have no case here.
    int kind = 0;
    ReadAttribute("BKTYPE", kind);
    switch (kind) {
    case kPlain:
        type = kPlain;
        // Each component is read separately and may be missing, in which case its former value
        // stays. The alpha is not touched.
        ReadAttribute("BKPLR", plainColour.r);
        ReadAttribute("BKPLG", plainColour.g);
        ReadAttribute("BKPLB", plainColour.b);
        break;
    case kGraduated:
        type = kGraduated;
        ReadAttribute("BKGRTR", topColour.r);
        ReadAttribute("BKGRTG", topColour.g);
        ReadAttribute("BKGRTB", topColour.b);
        ReadAttribute("BKGRBR", bottomColour.r);
        ReadAttribute("BKGRBG", bottomColour.g);
        ReadAttribute("BKGRBB", bottomColour.b);
        break;
    case kImage: {
        type = kImage;
        if (atFIsName(0, 0, 0, "BKIMAGE") == 1) {
            char text[modelattributes::kTextBytes] = {};
            atFGet(0, 0, 0, "BKIMAGE", modelattributes::kTextBytes, text);
            // The buffer starts zeroed and the length is capped one byte short of its size, so a
            // text that fills it without a terminator is still cut within bounds.
            image.SetFullPath(CString(text, strnlen(text, sizeof text - 1)));
        }
        ReadAttribute("BKIMGS", scaled);
        ReadAttribute("BKIMGA", keepAspect);
        break;
    }
    default:
        break;
    }
    // Errors are checked once after all reads, and values already taken stay in place. Clearing
    // the code keeps this failure from being seen by later kit calls; the caller learns of it only
    // through the 0.
    if (KitFailedAtLevelTwo()) {
        dbErrCode = 0;
        return 0;
    }
    return 1;
}

// ---- Shaders -----------------------------------------------------------------------------------------------------

void CRenderEnvironment_Background::CreateShader(std::vector<const CRenderEnvironment_Background*>& making)
{
    // An existing outer shader ends the call before anything is pushed, which keeps the list
    // balanced with the pop at the end.
    if (outerShader)
        return;
    // The list holds the backgrounds whose creation is still under way, from the outermost to this
    // one.
    making.push_back(this);
    if (type == kTwoPlanes) {
        outerShader = LiShaderCreate(LI_CLASS_BACKGROUND, "two planes");
        CRenderPropertyMapBase* map = owner ? owner->GetBackgroundMap() : nullptr;
        struct Plane {
            int id;
            const char* shader;
            const char* extrapolation;
            int mode;
        };
        for (const Plane& plane : {Plane{frontId, "front shader", "front extrapolation", frontExtrapolation},
                                   Plane{backId, "back shader", "back extrapolation", backExtrapolation}}) {
            auto* found = map ? dynamic_cast<CRenderEnvironment_Background*>(map->Find(plane.id)) : nullptr;
            // Two planes may name each other. If A has B in front and B has A behind, A starts B,
            // B finds A in the list and goes without a back plane, and A then receives B. The test
            // on the outer shader alone would not do, as A's already exists at that point and
            // would be attached half built. A missing or skipped plane leaves both of its
            // arguments unset.
            if (!found || std::find(making.begin(), making.end(), found) != making.end())
                continue;
            found->CreateShader(making);
            if (!found->outerShader)
                continue;
            // The found background goes on holding this handle and destroys it itself, so it is
            // not released here.
            shaderarg::Handle(outerShader, plane.shader, found->outerShader);
            shaderarg::String(outerShader, plane.extrapolation, ExtrapolationName(plane.mode));
        }
    } else {
        // For the other types the outer shader only distributes: the type's shader serves what is
        // seen directly or through refraction, and a second one serves reflections.
        outerShader = LiShaderCreate(LI_CLASS_BACKGROUND, "ray cube");
        if (!typeShader) {
            switch (type) {
            case kNone: {
                CColor options;
                // Type kNone still shows the colour of the render settings, read at creation; a
                // later change there needs the shaders destroyed and created again.
                options.FromColorRef(g_renderDataSettings.backgroundColour);
                typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "plain");
                shaderarg::Colour(typeShader, "colour", options);
                break;
            }
            case kPlain:
                typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "plain");
                shaderarg::Colour(typeShader, "colour", plainColour);
                break;
            case kGraduated:
                typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "graduated");
                shaderarg::Colour(typeShader, "top colour", topColour);
                shaderarg::Colour(typeShader, "bottom colour", bottomColour);
                break;
            case kImage:
                // An image background without a file gets the "none" shader, so no image shader is
                // made with an empty file name.
                if (image.GetFullPath().empty()) {
                    typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "none");
                } else if (scaled) {
                    typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "scaled image");
                    shaderarg::String(typeShader, "file name", image.GetFullPath().c_str());
                    shaderarg::Boolean(typeShader, "keep aspect", keepAspect);
                    shaderarg::Real(typeShader, "rotation", rotation);
                } else {
                    typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "image");
                    shaderarg::String(typeShader, "file name", image.GetFullPath().c_str());
                }
                break;
            case kClouds:
                typeShader = LiShaderCreate(LI_CLASS_BACKGROUND, "clouds");
                shaderarg::Colour(typeShader, "background colour", skyColour);
                shaderarg::Colour(typeShader, "clouds colour", cloudsColour);
                shaderarg::Real(typeShader, "scale", scale);
                shaderarg::Integer(typeShader, "detail", detail);
                break;
            default:
                break;
            }
        }
    }
    // A two-planes background passes null here, since its planes were attached above.
    shaderarg::Shader(outerShader, "primary shader", type == kTwoPlanes ? nullptr : typeShader);
    shaderarg::Shader(outerShader, "refracted shader", type == kTwoPlanes ? nullptr : typeShader);

    if (!reflectionShader) {
        // Grey above black is the reflection whenever nothing better is known: for kNone, two
        // planes, an image without a file, and for every type while fixedReflection is set.
        CColor top(kGrey, kGrey, kGrey, 1.0f), bottom(0.0f, 0.0f, 0.0f, 1.0f);
        if (!g_renderDataSettings.fixedReflection) {
            switch (type) {
            case kPlain:
                top = plainColour;
                // A plain component of 0.9 reflects as 0.9 at the top and about 0.297 at the
                // bottom.
                bottom = Shaded(plainColour);
                break;
            // The ends are crossed: the reflection begins at its top with the background's bottom
            // colour.
            case kGraduated:
                top = bottomColour;
                bottom = topColour;
                break;
            case kImage:
                if (!image.GetFullPath().empty()) {
                    // An image has no colour of its own to reflect, so its average is measured
                    // through a temporary material. Both helpers are destroyed again, the material
                    // before the shader it uses.
                    const LtShader measured = LiShaderCreate(LI_CLASS_COLOUR, "wrapped image");
                    shaderarg::String(measured, "file name", image.GetFullPath().c_str());
                    const LtMaterial material = LiMaterialCreate();
                    LiMaterialSetShader(material, measured);
                    const LtColour average = LiMaterialGetAverageColour(material);
                    top = CColor(average.r, average.g, average.b, 1.0f);
                    bottom = Shaded(top);
                    LiMaterialDestroy(material);
                    LiShaderDestroy(measured);
                }
                break;
            case kClouds:
                top = skyColour;
                bottom = cloudsColour;
                break;
            default:
                break;
            }
        }
        reflectionShader = LiShaderCreate(LI_CLASS_BACKGROUND, "graduated");
        shaderarg::Colour(reflectionShader, "top colour", top);
        shaderarg::Colour(reflectionShader, "bottom colour", bottom);
    }
    shaderarg::Shader(outerShader, "reflected shader", reflectionShader);
    shaderarg::Shader(outerShader, "secondary shader", reflectionShader);
    // Planes created in between have already removed themselves, so the last entry is this
    // background.
    making.pop_back();
}

void CRenderEnvironment_Background::CreateShader()
{
    // Each call from outside starts with an empty list; the entries matter only within one chain
    // of nested creations.
    std::vector<const CRenderEnvironment_Background*> making;
    CreateShader(making);
}

void CRenderEnvironment_Background::DestroyShader()
{
    // The outer shader refers to the other two and is destroyed last. Each handle becomes null
    // afterwards, so a second call does nothing and CreateShader can build anew.
    for (LtShader* handle : {&reflectionShader, &typeShader, &outerShader}) {
        if (*handle)
            LiShaderDestroy(*handle);
        *handle = nullptr;
    }
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderEnvironment_Background::WriteLines(CItemFileWriter& file) const
{
    // Guards the token list; an unknown type adds no lines to the file.
    if (!Known(type))
        return;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    switch (type) {
    case kPlain:
        file.Colour("color", plainColour);
        break;
    case kGraduated:
        file.Colour("color-top", topColour);
        file.Colour("color-bottom", bottomColour);
        break;
    case kImage:
        // The mode has to stand before the file name, because LoadItemFile decides by the mode
        // read so far whether the name is a full or a relative path.
        file.Integer("is-fullpath", image.GetMode());
        file.Text("filename", image.GetMode() == 1 ? image.GetFullPath() : image.GetRelativePath());
        file.Integer("is-scaled", scaled);
        file.Real("rotate", rotation);
        file.Integer("keep-aspect", keepAspect);
        break;
    case kClouds:
        file.Colour("color-sky", skyColour);
        file.Colour("color-clouds", cloudsColour);
        file.Real("scale", scale);
        file.Integer("detail", detail);
        break;
    case kTwoPlanes:
        // The planes are written as map ids and not as contents, so they mean something only
        // beside the same map.
        file.Integer("index-back", backId);
        file.Integer("index-front", frontId);
        file.Integer("extrapolation-back", backExtrapolation);
        file.Integer("extrapolation-front", frontExtrapolation);
        file.Real("distance", distance);
        break;
    default:
        break;
    }
}

int CRenderEnvironment_Background::SaveItemFile(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

CString CRenderEnvironment_Background::WriteCompanionItem(const CString& folder, const CString& fileName)
{
    if (!Known(type))
        return CString();
    // Type kNone goes under the fixed name "なし" whatever name is given, so all such items share
    // one file. For other types the place is the type's folder joined with the name, as in "雲" and
    // the name for clouds.
    const CString place = JoinPath(kTypeFolders[type], type == kNone ? CString("なし") : fileName);
    // The place returned is relative to the folder, ready to be stored in the environment's file;
    // an empty text reports failure.
    return SaveItemFile(PartPath(folder, place)) ? place : CString();
}

int CRenderEnvironment_Background::DeleteItemFile(const CString& folder, const CString& fileName)
{
    // The shared item stays on disk and the call still counts as a success.
    if (fileName == "なし")
        return 1;
    const char* typeFolder = BackgroundTypeFolder(type);
    // The type must be the one the item was saved with, as it selects the subfolder. With an
    // unknown type the name is looked for directly in the folder.
    return DeletePath(JoinPath(folder, typeFolder ? JoinPath(typeFolder, fileName) : fileName));
}

int CRenderEnvironment_Background::LoadItemFile(const CString& path)
{
    // Keys not found in the file leave their values as they were, so the object should hold its
    // defaults beforehand.
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "type") {
            // Falling back first means that a token not in the list ends as kNone instead of
            // keeping the former type.
            type = kNone;
            for (int code = 0; code < 6; ++code)
                if (value == kTypeTokens[code])
                    type = code;
        } else if (key == "color") {
            ItemColour(value, plainColour);
        } else if (key == "color-top") {
            ItemColour(value, topColour);
        } else if (key == "color-bottom") {
            ItemColour(value, bottomColour);
        } else if (key == "color-sky") {
            ItemColour(value, skyColour);
        } else if (key == "color-clouds") {
            ItemColour(value, cloudsColour);
        } else if (key == "is-fullpath") {
            image.SetMode(ItemInteger(value));
        } else if (key == "filename") {
            // The mode in force at this moment decides, which is why "is-fullpath" has to come
            // earlier in the file.
            if (image.GetMode() == 1)
                image.SetFullPath(value);
            else
                image.SetRelativePath(value);
        } else if (key == "is-scaled") {
            scaled = ItemInteger(value);
        } else if (key == "rotate") {
            rotation = float(ItemReal(value));
        } else if (key == "keep-aspect") {
            keepAspect = ItemTruncated(value);
        } else if (key == "scale") {
            scale = float(ItemReal(value));
        } else if (key == "detail") {
            detail = ItemInteger(value);
        } else if (key == "index-back") {
            backId = ItemInteger(value);
        } else if (key == "index-front") {
            frontId = ItemInteger(value);
        } else if (key == "extrapolation-back") {
            backExtrapolation = ItemInteger(value);
        } else if (key == "extrapolation-front") {
            frontExtrapolation = ItemInteger(value);
        } else if (key == "distance") {
            distance = float(ItemReal(value));
        }
    });
    return read;
}
