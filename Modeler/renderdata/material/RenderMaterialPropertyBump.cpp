/*
 * Holds the bump settings of a material and turns them into a displacement shader, an archive
 * record or a text item file. The type code decides which of the fields count, and the comparison,
 * shader and file methods each switch on it. Item files name the type by token and are sorted into
 * one catalog folder per type. CreateShader builds only while no handle is held, so edits made
 * after it show up only once the old handle has been destroyed or forgotten.
 */
#include "renderdata/RenderMaterialPropertyBump.h"

#include "ArchiveTransfer.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

IMPLEMENT_SERIAL(CRenderMaterialPropertyBump, CRenderMaterialPropertyBaseDrag, 0)

namespace {

// Indexed by the type code, both when writing and when Load searches for a token. The order must
// follow the codes, and a changed token would no longer match item files already saved.
const char* const kTypeTokens[] = {"NONE", "CASTING", "ROUGH", "WRAPPED_BUMP_MAP"};
// Also indexed by type code. These are real folder names in the catalog, so renaming one cuts off
// the files stored under it.
const char* const kTypeFolders[] = {"なし", "鋳物", "ざらざら", "イメージ"};

// Guards the two tables above, which have four entries each; a code outside 0 to 3 would read past
// them.
bool Known(int type) { return type >= 0 && type <= 3; }

}  // namespace

CRenderMaterialPropertyBump::CRenderMaterialPropertyBump() { SetDefaults(); }

CRenderMaterialPropertyBump::CRenderMaterialPropertyBump(const CRenderMaterialPropertyBump& other)
    : CRenderMaterialPropertyBaseDrag(other)
{
    CopyFrom(other);
    // Set last, so that a copy starts with a count of zero whatever the count of its source.
    useCount = 0;
}

// Fills the fields of every type, not just the current one, so that switching the type later finds
// usable values.
void CRenderMaterialPropertyBump::SetDefaults()
{
    type = kNone;
    scale = 30.0f;
    castingAmplitude = 0.05f;
    dentedAmplitude = 0.5f;
    dentedScale = 30.0f;
    dentedThreshold = 0.8f;
    detail = 2;
    amplitude = 0.1f;
    sharpness = 1;
    bumpMapPath.SetBaseFolder(g_strDataFolder);
}

void CRenderMaterialPropertyBump::Reset()
{
    // The base goes first, as it resets the guide frame and the shader handle, which SetDefaults
    // does not touch.
    CRenderMaterialPropertyBaseDrag::Reset();
    SetDefaults();
    name.Empty();
}

void CRenderMaterialPropertyBump::CopyFrom(const CRenderMaterialPropertyBump& other)
{
    CRenderProperty::CopyFrom(other);
    type = other.type;
    scale = other.scale;
    castingAmplitude = other.castingAmplitude;
    dentedAmplitude = other.dentedAmplitude;
    dentedScale = other.dentedScale;
    dentedThreshold = other.dentedThreshold;
    detail = other.detail;
    amplitude = other.amplitude;
    sharpness = other.sharpness;
    bumpMapPath = other.bumpMapPath;
}

CRenderProperty* CRenderMaterialPropertyBump::Clone() const { return new CRenderMaterialPropertyBump(*this); }

// Compares only fields that matter for the shared type, and does so exactly, without tolerance.
// Two casting properties that differ in sharpness alone are the same, and two of type none always
// are.
int CRenderMaterialPropertyBump::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialPropertyBump*>(&property);
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kNone:
        return 1;
    case kCasting:
        return scale == other->scale && castingAmplitude == other->castingAmplitude &&
               dentedAmplitude == other->dentedAmplitude && dentedScale == other->dentedScale &&
               dentedThreshold == other->dentedThreshold && detail == other->detail;
    case kRough:
        return scale == other->scale && amplitude == other->amplitude && detail == other->detail &&
               sharpness == other->sharpness;
    case kBumpMap:
        return bumpMapPath == other->bumpMapPath && amplitude == other->amplitude;
    default:
        return 0;
    }
}

void CRenderMaterialPropertyBump::Serialize(CArchive& ar)
{
    // The type travels first because the switch below uses it to choose the fields that follow. On
    // loading it must therefore be known before any of them is read.
    TransferTagAndType(ar, "BUMP", type);
    CRenderProperty::Serialize(ar);
    // The same calls store and load, and the archive carries no field names. Changing the order or
    // number of transfers in a case shifts everything read after it in existing archives.
    switch (type) {
    case kCasting:
        Transfer(ar, scale);
        Transfer(ar, castingAmplitude);
        Transfer(ar, dentedScale);
        Transfer(ar, dentedThreshold);
        Transfer(ar, detail);
        break;
    case kRough:
        Transfer(ar, scale);
        Transfer(ar, amplitude);
        Transfer(ar, dentedAmplitude);
        Transfer(ar, detail);
        Transfer(ar, sharpness);
        break;
    case kBumpMap:
        bumpMapPath.Serialize(ar);
        Transfer(ar, amplitude);
        break;
    default:
        break;
    }
}

void CRenderMaterialPropertyBump::CreateShader()
{
    if (shader)
        return;
    switch (type) {
    case kNone:
        // Type none asks for a shader of its own, unlike an unknown type, which leaves the handle
        // null.
        shader = LiShaderCreate(LI_CLASS_DISPLACEMENT, "none");
        break;
    case kCasting:
        shader = LiShaderCreate(LI_CLASS_DISPLACEMENT, "casting");
        // The argument names are keys that the shader looks up, so they must keep this exact
        // spelling, spaces included.
        shaderarg::Real(shader, "scale", scale);
        shaderarg::Real(shader, "casting amplitude", castingAmplitude);
        shaderarg::Real(shader, "dented amplitude", dentedAmplitude);
        shaderarg::Real(shader, "dented scale", dentedScale);
        shaderarg::Real(shader, "dented threshold", dentedThreshold);
        shaderarg::Integer(shader, "detail", detail);
        break;
    case kRough:
        shader = LiShaderCreate(LI_CLASS_DISPLACEMENT, "rough");
        shaderarg::Real(shader, "scale", scale);
        shaderarg::Real(shader, "amplitude", amplitude);
        shaderarg::Integer(shader, "detail", detail);
        shaderarg::Integer(shader, "sharpness", sharpness);
        break;
    case kBumpMap:
        shader = LiShaderCreate(LI_CLASS_DISPLACEMENT, "wrapped bump map");
        // The shader gets the full path, whichever form the path object is set to save.
        shaderarg::String(shader, "file name", bumpMapPath.GetFullPath().c_str());
        shaderarg::Real(shader, "amplitude", amplitude);
        break;
    default:
        break;
    }
}

// Multiplies both pattern sizes and so keeps their ratio: 30 and 15 with a factor of 2 become 60
// and 30. Amplitudes and an already created shader stay as they are.
int CRenderMaterialPropertyBump::ScaleBy(float factor)
{
    scale *= factor;
    dentedScale *= factor;
    return 1;
}

// Gives both sizes the same value, so any ratio between them is lost: 30 and 15 become 60 and 60
// for a value of 60.
int CRenderMaterialPropertyBump::SetScale(float value)
{
    scale = value;
    dentedScale = value;
    return 1;
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyBump::WriteLines(CItemFileWriter& file) const
{
    // An unknown type has no token, so nothing is written for it.
    if (!Known(type))
        return;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    switch (type) {
    case kCasting:
        file.Real("bump-scale", scale);
        file.Real("casting-amplitude", castingAmplitude);
        file.Real("dented-amplitude", dentedAmplitude);
        file.Real("dented-scale", dentedScale);
        file.Real("dented-threshold", dentedThreshold);
        file.Integer("detail", detail);
        break;
    case kRough:
        file.Real("bump-scale", scale);
        file.Real("amplitude", amplitude);
        file.Real("dented-amplitude", dentedAmplitude);
        file.Integer("detail", detail);
        file.Integer("sharpness", sharpness);
        break;
    case kBumpMap:
        // The mode line has to come before the path line, because Load uses the mode it has read
        // so far to decide how to take the path.
        file.Integer("is-fullpath", bumpMapPath.GetMode());
        file.Text("bump-map", bumpMapPath.GetMode() == 1 ? bumpMapPath.GetFullPath() : bumpMapPath.GetRelativePath());
        file.Real("amplitude", amplitude);
        break;
    default:
        break;
    }
}

int CRenderMaterialPropertyBump::Save(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Returns the place relative to the kind folder, such as the 鋳物 folder joined with the file name,
// or an empty string when the type is unknown or saving fails.
CString CRenderMaterialPropertyBump::SaveToCatalog(const CString& kindFolder, const CString& fileName)
{
    if (!Known(type))
        return CString();
    // Type none ignores the given name, so all properties of that type share a single file.
    const CString place = JoinPath(kTypeFolders[type], type == kNone ? CString("なし") : fileName);
    return Save(PartPath(kindFolder, place)) ? place : CString();
}

int CRenderMaterialPropertyBump::DeleteItemFile(const CString& folder, const CString& fileName)
{
    // The file for type none is shared, so it is left in place and the call still reports success.
    if (type == kNone || !Known(type))
        return 1;
    return DeletePath(JoinPath(folder, JoinPath(kTypeFolders[type], fileName)));
}

// Takes the lines one by one as key and value. Keys it does not know are passed over, and fields
// without a line keep the value they had before.
int CRenderMaterialPropertyBump::Load(const CString& path)
{
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "type") {
            // Starting from none means that an unknown token ends as type none. ROUGH matches
            // entry 2 and sets the type to 2.
            type = kNone;
            for (int code = 0; code < 4; ++code)
                if (value == kTypeTokens[code])
                    type = code;
        } else if (key == "bump-scale") {
            scale = float(ItemReal(value));
        } else if (key == "casting-amplitude") {
            castingAmplitude = float(ItemReal(value));
        } else if (key == "dented-amplitude") {
            dentedAmplitude = float(ItemReal(value));
        } else if (key == "dented-scale") {
            dentedScale = float(ItemReal(value));
        } else if (key == "dented-threshold") {
            dentedThreshold = float(ItemReal(value));
        } else if (key == "detail") {
            detail = ItemInteger(value);
        } else if (key == "sharpness") {
            sharpness = ItemInteger(value);
        } else if (key == "amplitude") {
            amplitude = float(ItemReal(value));
        } else if (key == "is-fullpath") {
            bumpMapPath.SetMode(ItemInteger(value));
        } else if (key == "bump-map") {
            // Depends on an is-fullpath line already read; without one, the mode the path object
            // had before decides.
            if (bumpMapPath.GetMode() == 1)
                bumpMapPath.SetFullPath(value);
            else
                bumpMapPath.SetRelativePath(value);
        }
    });
    return read;
}
