/*
 * Holds one of six kinds of material transparency, selected by a type code. The parameters of the
 * kinds lie side by side, and saving, comparing and shader creation use just those of the current
 * type. Data comes in from an archive or an item file and goes out to the same two forms, or to a
 * renderer shader. For a wrapped mask, shader creation first tries to make the mask bitmap if it
 * is absent. Item files lie in a folder that depends on the type.
 */
#include "renderdata/RenderMaterialPropertyTransparency.h"

#include "AfxException.h"
#include "ArchiveTransfer.h"
#include "Helper.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

#include <charconv>

IMPLEMENT_SERIAL(CRenderMaterialPropertyTransparency, CRenderMaterialPropertyBaseDrag, 0)

namespace {

// The type code is the index into these three tables, so their order must agree with each other
// and with stored archives. A new type also needs Known and the loop in Load extended.
const char* const kTypeTokens[] = {"NONE", "PLAIN", "ERODED", "WRAPPED_MASK", "WRAPPED_SQUARE", "WRAPPED_IMAGE"};
// Types 3 and 5 share a folder, so a mask and an image saved under one file name use the same
// file.
const char* const kTypeFolders[] = {"なし", "一様", "腐食", "イメージ", "シール", "イメージ"};
const char* const kShaderNames[] = {"none", "plain", "eroded", "wrapped mask", "wrapped square", "wrapped image"};

bool Known(int type) { return type >= 0 && type <= 5; }

}  // namespace

// Makes an absent mask from its source picture, taking the key colour from the hexadecimal digits
// in the mask's name. "wood.transff8000.bmp" gives the digits "ff8000" and the source "wood.bmp".
// Returns 1 only when a new mask was written; an existing file, another form of name or a failed
// load or save gives 0.
int RebuildMask(const CString& maskPath)
{
    if (FileExists(maskPath.c_str()) || maskPath.size() < 9 || maskPath.find(".trans") == CString::npos)
        return 0;
    const CString stem = maskPath.size() >= 4 && maskPath.compare(maskPath.size() - 4, 4, ".bmp") == 0
                             ? CString(maskPath.substr(0, maskPath.size() - 4))
                             : maskPath;
    // Hexadecimal digits contain no s, so the last one in the stem is the end of ".trans".
    const std::size_t s = stem.rfind('s');
    if (s == CString::npos)
        return 0;
    unsigned key = 0;
    const std::string digits = stem.substr(s + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), key, 16);
    const CString head = stem.substr(0, s);
    if (head.size() < 5 || head.compare(head.size() - 5, 5, ".tran") != 0)
        return 0;
    const CString source = head.substr(0, head.size() - 5) + ".bmp";
    CImageBitmap image;
    if (!FileExists(source.c_str()) || !image.LoadBmp(source.c_str()))
        return 0;
    // The lowest byte of the key is red: ff8000 means red 0, green 128 and blue 255.
    const BYTE red = BYTE(key & 0xFF), green = BYTE((key >> 8) & 0xFF), blue = BYTE((key >> 16) & 0xFF);
    std::vector<BYTE> bits = image.DibBits();
    // DIB rows are padded to a multiple of four bytes, so rows are stepped by the stride and not
    // by three times the width.
    const std::size_t stride = DibStride(image.GetWidth());
    for (int row = 0; row < image.GetHeight(); ++row) {
        BYTE* pixel = &bits[std::size_t(row) * stride];
        for (int x = 0; x < image.GetWidth(); ++x, pixel += 3) {
            // A pixel lies in memory as blue, green, red. Only an exact match with the key turns
            // black; the others turn white.
            const bool keyed = pixel[0] == blue && pixel[1] == green && pixel[2] == red;
            pixel[0] = pixel[1] = pixel[2] = keyed ? 0 : 255;
        }
    }
    if (!image.SetDib(image.GetWidth(), image.GetHeight(), std::move(bits)))
        return 0;
    try {
        return image.SaveBmp(maskPath.c_str()) ? 1 : 0;
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
}

CRenderMaterialPropertyTransparency::CRenderMaterialPropertyTransparency() { SetDefaults(); }

CRenderMaterialPropertyTransparency::CRenderMaterialPropertyTransparency(const CRenderMaterialPropertyTransparency& other)
    : CRenderMaterialPropertyBaseDrag(other)
{
    CopyFrom(other);
    // The copy has no users yet, whatever the count of its source.
    useCount = 0;
}

// Also fills the parameters of kinds not selected, so a later change of type finds values in
// place.
void CRenderMaterialPropertyTransparency::SetDefaults()
{
    type = kNone;
    colour = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    scale = 30.0f;
    coverage = 0.5f;
    fuzz = 0.1f;
    sMin = 0.0f;
    sMax = 1.0f;
    tMin = 0.0f;
    tMax = 1.0f;
    insideCoverage = 1.0f;
    sFuzz = 0.0f;
    outsideCoverage = 0.0f;
    tFuzz = 0.0f;
    imagePath.SetBaseFolder(g_strDataFolder);
}

void CRenderMaterialPropertyTransparency::Reset()
{
    CRenderMaterialPropertyBaseDrag::Reset();
    SetDefaults();
    name.Empty();
}

void CRenderMaterialPropertyTransparency::CopyFrom(const CRenderMaterialPropertyTransparency& other)
{
    CRenderProperty::CopyFrom(other);
    type = other.type;
    colour = other.colour;
    scale = other.scale;
    coverage = other.coverage;
    fuzz = other.fuzz;
    sMin = other.sMin;
    sMax = other.sMax;
    tMin = other.tMin;
    tMax = other.tMax;
    insideCoverage = other.insideCoverage;
    sFuzz = other.sFuzz;
    outsideCoverage = other.outsideCoverage;
    tFuzz = other.tFuzz;
    imagePath = other.imagePath;
}

CRenderProperty* CRenderMaterialPropertyTransparency::Clone() const
{
    return new CRenderMaterialPropertyTransparency(*this);
}

// Compares only the parameters the common type uses, so differences in the others or in the name
// do not count. The numbers of the eroded and square kinds must be exactly equal. A type outside
// the known ones matches nothing, not even itself.
int CRenderMaterialPropertyTransparency::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialPropertyTransparency*>(&property);
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kNone:
        return 1;
    case kPlain:
        return colour.IsEqual(other->colour);
    case kEroded:
        return scale == other->scale && coverage == other->coverage && fuzz == other->fuzz;
    case kWrappedMask:
    case kWrappedImage:
        return imagePath == other->imagePath ? 1 : 0;
    case kWrappedSquare:
        return sMin == other->sMin && sMax == other->sMax && tMin == other->tMin && tMax == other->tMax &&
               insideCoverage == other->insideCoverage && outsideCoverage == other->outsideCoverage &&
               sFuzz == other->sFuzz && tFuzz == other->tFuzz;
    default:
        return 0;
    }
}

// The same calls store and load, so their order is the stored format: tag and type, the base part,
// then the parameters of that type. Reordering them would make existing archives unreadable.
void CRenderMaterialPropertyTransparency::Serialize(CArchive& ar)
{
    TransferTagAndType(ar, "TRANSPARENCY", type);
    CRenderProperty::Serialize(ar);
    switch (type) {
    case kPlain:
        TransferRgb(ar, colour);
        break;
    case kEroded:
        Transfer(ar, scale);
        Transfer(ar, coverage);
        Transfer(ar, fuzz);
        break;
    case kWrappedMask:
    case kWrappedImage:
        imagePath.Serialize(ar);
        break;
    case kWrappedSquare:
        Transfer(ar, sFuzz);
        Transfer(ar, tFuzz);
        Transfer(ar, insideCoverage);
        Transfer(ar, outsideCoverage);
        Transfer(ar, sMin);
        Transfer(ar, tMin);
        Transfer(ar, sMax);
        Transfer(ar, tMax);
        break;
    default:
        break;
    }
    // The type may change only after the switch has read the parameters of the stored type. A
    // plain entry still has its three colour values to consume; left unread, they would be taken
    // for the data that follows.
    if (ar.IsLoading()) {
        if (type == kPlain || type == kEroded)
            type = kNone;
        else if (type == kWrappedImage)
            type = kWrappedMask;
    }
}

// While a shader is held, further calls leave it alone, so parameters changed since then do not
// reach it from here.
void CRenderMaterialPropertyTransparency::CreateShader()
{
    if (shader || !Known(type))
        return;
    // Comes before the shader gets the path. The result is ignored because 0 also covers a mask
    // that was already there.
    if (type == kWrappedMask)
        RebuildMask(imagePath.GetFullPath());
    shader = LiShaderCreate(LI_CLASS_TRANSPARENCY, kShaderNames[type]);
    switch (type) {
    case kPlain:
        shaderarg::Colour(shader, "colour", colour);
        break;
    case kEroded:
        shaderarg::Real(shader, "scale", scale);
        shaderarg::Real(shader, "coverage", coverage);
        shaderarg::Real(shader, "fuzz", fuzz);
        break;
    case kWrappedMask:
    case kWrappedImage:
        shaderarg::String(shader, "file name", imagePath.GetFullPath().c_str());
        break;
    case kWrappedSquare:
        shaderarg::Real(shader, "s fuzz", sFuzz);
        shaderarg::Real(shader, "t fuzz", tFuzz);
        shaderarg::Real(shader, "s min", sMin);
        shaderarg::Real(shader, "s max", sMax);
        shaderarg::Real(shader, "t min", tMin);
        shaderarg::Real(shader, "t max", tMax);
        shaderarg::Real(shader, "inside coverage", insideCoverage);
        shaderarg::Real(shader, "outside coverage", outsideCoverage);
        break;
    default:
        break;
    }
}

int CRenderMaterialPropertyTransparency::ScaleBy(float factor)
{
    scale *= factor;
    return 1;
}

int CRenderMaterialPropertyTransparency::SetScale(float value)
{
    scale = value;
    return 1;
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyTransparency::WriteLines(CItemFileWriter& file) const
{
    if (!Known(type))
        return;
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    switch (type) {
    case kPlain:
        file.Colour("transparency-rate", colour);
        break;
    case kEroded:
        file.Real("transparency-scale", scale);
        file.Real("coverage", coverage);
        file.Real("fuzz", fuzz);
        break;
    case kWrappedMask:
    case kWrappedImage:
        // Must precede the path, since Load applies lines as they arrive and asks the mode how to
        // take mask-image.
        file.Integer("is-fullpath", imagePath.GetMode());
        file.Text("mask-image", imagePath.GetMode() == 1 ? imagePath.GetFullPath() : imagePath.GetRelativePath());
        break;
    case kWrappedSquare:
        file.Real("s-fuzz", sFuzz);
        file.Real("t-fuzz", tFuzz);
        file.Real("coverage-inside", insideCoverage);
        file.Real("coverage-outside", outsideCoverage);
        file.Real("s-min", sMin);
        file.Real("t-min", tMin);
        file.Real("s-max", sMax);
        file.Real("t-max", tMax);
        break;
    default:
        break;
    }
}

int CRenderMaterialPropertyTransparency::Save(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Returns the place relative to kindFolder, or an empty string on failure. Type kNone ignores
// fileName: なし is both its folder and its file, so items of that type in one kind folder share a
// file.
CString CRenderMaterialPropertyTransparency::SaveToCatalog(const CString& kindFolder, const CString& fileName)
{
    if (!Known(type))
        return CString();
    const CString place = JoinPath(kTypeFolders[type], type == kNone ? CString("なし") : fileName);
    return Save(PartPath(kindFolder, place)) ? place : CString();
}

// Builds the path from the current type, which must still be the one the item was saved with. The
// shared file of kNone is kept, and that counts as success.
int CRenderMaterialPropertyTransparency::DeleteItemFile(const CString& folder, const CString& fileName)
{
    if (type == kNone || !Known(type))
        return 1;
    return DeletePath(JoinPath(folder, JoinPath(kTypeFolders[type], fileName)));
}

// A parameter without a line in the file keeps its present value, and an unknown key is skipped.
// If the file cannot be opened, the result is 0 and nothing changes.
int CRenderMaterialPropertyTransparency::Load(const CString& path)
{
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "type") {
            // Set first, so a token missing from the table gives kNone and not the previous type.
            type = kNone;
            for (int code = 0; code < 6; ++code)
                if (value == kTypeTokens[code])
                    type = code;
        } else if (key == "transparency-rate") {
            ItemColour(value, colour);
        } else if (key == "transparency-scale") {
            scale = float(ItemReal(value));
        } else if (key == "coverage") {
            coverage = float(ItemReal(value));
        } else if (key == "fuzz") {
            fuzz = float(ItemReal(value));
        } else if (key == "is-fullpath") {
            imagePath.SetMode(ItemInteger(value));
        } else if (key == "mask-image") {
            if (imagePath.GetMode() == 1)
                imagePath.SetFullPath(value);
            else
                imagePath.SetRelativePath(value);
        } else if (key == "s-fuzz") {
            sFuzz = float(ItemReal(value));
        } else if (key == "t-fuzz") {
            tFuzz = float(ItemReal(value));
        } else if (key == "coverage-inside") {
            insideCoverage = float(ItemReal(value));
        } else if (key == "coverage-outside") {
            outsideCoverage = float(ItemReal(value));
        } else if (key == "s-min") {
            sMin = float(ItemReal(value));
        } else if (key == "s-max") {
            sMax = float(ItemReal(value));
        } else if (key == "t-min") {
            tMin = float(ItemReal(value));
        } else if (key == "t-max") {
            tMax = float(ItemReal(value));
        }
    });
    return read;
}
