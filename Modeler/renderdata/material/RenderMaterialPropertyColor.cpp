/*
 * Holds the colour settings of a material: a plain colour, a wrapped image or simple wood, plus
 * two further types that carry only fixed shader values. It turns them into a colour shader, an
 * archive record or an item file, and can write a small bitmap preview of an image. The wood axis
 * exists twice, as angles for the guide and as a vector for shader and files, and SyncWoodAxis
 * carries it from one to the other. For editing, UpdateWoodGuide copies the settings to the
 * cylinder guide and UpdateFromWoodGuide brings the dragged result back.
 */
#include "renderdata/RenderMaterialPropertyColor.h"

#include "ArchiveTransfer.h"
#include "Lib/InfModel.h"
#include "AfxException.h"
#include "File.h"
#include "Lib/GuideGeometry.h"
#include "Helper.h"
#include "ImageBitmap.h"
#include "ImageDrivers.h"
#include "renderdata/ItemFile.h"
#include "Lib/Material.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(CRenderMaterialPropertyColor, CRenderMaterialPropertyBaseDrag, 0)

namespace {

// Archives below this version hold no reverse flag, so Serialize must not try to read one from
// them.
constexpr WORD kReverseVersion = 1072;
// A row takes 100 * 3 = 300 bytes, already a multiple of four as the BMP format demands. A side of
// 50 would give 150 and need two padding bytes per row, which WriteThumbnail does not add.
constexpr int kThumbnailSide = 100;

// Both tables are indexed by the type code and cover 0 to 2 only. The tokens must also match the
// strings that Load compares with.
const char* const kTypeTokens[] = {"PLAIN", "WRAPPED_IMAGE", "SIMPLE_WOOD"};
const char* const kTypeFolders[] = {"単一色", "イメージ", "木目"};

// The file-exception causes 0 to 14 as the load message names them.
const char* const kCauseTexts[] = {
    "エラーなし", "未定義エラー ", "ファイル未定義", "不正パス", "オープン ファイル数超過", "ファイル アクセス禁止",
    "不正ファイル ハンドル使用", "作業中のカレント ディレクトリの削除不可", "ディレクトリ フル",
    "ファイル ポインタ設定エラー", "ハードウェア エラー", "SHARE.EXE 未ロードまたは共有領域ロック済み",
    "ロック済み領域のロック要求", "ディスク フル", "ファイルの終わりに到達 ",
};

// The path as an item line gives it: full when the mode is 1, else relative.
CString ItemPathText(const CPathString& path) { return path.GetMode() == 1 ? path.GetFullPath() : path.GetRelativePath(); }

}  // namespace

// Returns null for a code without a catalog folder; the callers below then use the bare file name.
const char* ColourTypeFolder(int type) { return type >= 0 && type <= 2 ? kTypeFolders[type] : nullptr; }

CRenderMaterialPropertyColor::CRenderMaterialPropertyColor() { SetDefaults(); }

CRenderMaterialPropertyColor::CRenderMaterialPropertyColor(CDisplayTables* list) : CRenderMaterialPropertyBaseDrag(list)
{
    CRenderMaterialPropertyColor::Reset();
}

CRenderMaterialPropertyColor::CRenderMaterialPropertyColor(const CRenderMaterialPropertyColor& other)
    : CRenderMaterialPropertyBaseDrag(other)
{
    CopyFrom(other);
    // The copy starts with a count of its own at zero, whatever the source had.
    useCount = 0;
}

void CRenderMaterialPropertyColor::SetDefaults()
{
    type = kPlain;
    colour = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    scale = 1.0f;
    noise = 0.5f;
    lightWood = CColor(1.0f, 0.965f, 0.8f, 1.0f);
    darkWood = CColor(0.98f, 0.85f, 0.53f, 1.0f);
    pointOnAxis = CVector3f();
    // The angles set below take precedence over this vector: SyncWoodAxis(1) recomputes it from
    // them before a shader, archive or item file uses it.
    axisDirection = CVector3f(1.0f, 0.0f, 0.0f);
    imagePath.SetBaseFolder(g_strDataFolder);
    reversedImagePath.SetBaseFolder(g_strDataFolder);
    firstAxisAngle = 0.0;
    secondAxisAngle = 270.0;
    firstReferenceAngle = 0.0;
    secondReferenceAngle = 0.0;
}

void CRenderMaterialPropertyColor::Reset()
{
    CRenderMaterialPropertyBaseDrag::Reset();
    SetDefaults();
    name.Empty();
}

void CRenderMaterialPropertyColor::CopyFrom(const CRenderMaterialPropertyColor& other)
{
    // The drag base copies the guides and the reference angles and leaves the shader handle null,
    // so the copy creates its own shader.
    CRenderMaterialPropertyBaseDrag::CopyFrom(other);
    type = other.type;
    colour = other.colour;
    imagePath = other.imagePath;
    scale = other.scale;
    lightWood = other.lightWood;
    darkWood = other.darkWood;
    pointOnAxis = other.pointOnAxis;
    axisDirection = other.axisDirection;
    noise = other.noise;
    reverseBlackAndWhite = other.reverseBlackAndWhite;
    reversedImagePath = other.reversedImagePath;
    firstAxisAngle = other.firstAxisAngle;
    secondAxisAngle = other.secondAxisAngle;
}

CRenderProperty* CRenderMaterialPropertyColor::Clone() const { return new CRenderMaterialPropertyColor(*this); }

// Equality is judged by the settings here, not by the guide as in the base class.
int CRenderMaterialPropertyColor::IsEqual(const CRenderProperty& other) const { return IsSame(other); }

int CRenderMaterialPropertyColor::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialPropertyColor*>(&property);
    if (!other || other->type != type)
        return 0;
    switch (type) {
    case kPlain:
        return colour.IsEqual(other->colour);
    case kWrappedImage:
        return imagePath == other->imagePath ? 1 : 0;
    case kSimpleWood:
        // The angles are compared rather than axisDirection, since the vector is derived from them
        // and may be out of date between calls to SyncWoodAxis. All numbers must match exactly.
        return scale == other->scale && lightWood.IsEqual(other->lightWood) && darkWood.IsEqual(other->darkWood) &&
               pointOnAxis.IsEqual(other->pointOnAxis) && firstAxisAngle == other->firstAxisAngle &&
               secondAxisAngle == other->secondAxisAngle && noise == other->noise;
    default:
        return 0;
    }
}

// Only wood has a guide. Hide it before changing the type: afterwards HideGuide gets null here,
// returns at once, and the annotation stays in the display.
CPrimitive* CRenderMaterialPropertyColor::GetGuideData() { return type == kSimpleWood ? &cylinderGuide : nullptr; }

void CRenderMaterialPropertyColor::Serialize(CArchive& ar)
{
    TransferTagAndType(ar, "COLOR", type);
    // These types have nothing to edit, so their record ends after tag and type, without even the
    // base part. Reading more would run into the next object's data.
    if (type == kCubes || type == kWrappedGrid)
        return;
    CRenderProperty::Serialize(ar);
    switch (type) {
    case kPlain:
        TransferRgb(ar, colour);
        break;
    case kWrappedImage:
        imagePath.Serialize(ar);
        if (ar.IsStoring()) {
            // The flag goes ahead of the second path, which is present only when the flag is set;
            // the reader needs it to know whether a path follows.
            ar << reverseBlackAndWhite;
            if (reverseBlackAndWhite)
                reversedImagePath.Serialize(ar);
        } else if (GetArchiveVersion() >= kReverseVersion) {
            ar >> reverseBlackAndWhite;
            if (reverseBlackAndWhite)
                reversedImagePath.Serialize(ar);
        }
        break;
    case kSimpleWood:
        // The archive holds the axis as a vector, so it is brought up to date from the angles
        // before it is written.
        if (ar.IsStoring())
            SyncWoodAxis(1);
        TransferRgb(ar, lightWood);
        TransferRgb(ar, darkWood);
        TransferVector(ar, pointOnAxis);
        TransferVector(ar, axisDirection);
        Transfer(ar, noise);
        // Runs only after the vector has been read, since the angles are worked out from it.
        if (ar.IsLoading())
            SyncWoodAxis(0);
        break;
    default:
        break;
    }
}

void CRenderMaterialPropertyColor::CreateShader()
{
    // An existing shader is kept, so changed settings need DestroyShader or ForgetShader before
    // this call has any effect.
    if (shader)
        return;
    switch (type) {
    case kPlain:
        shader = LiShaderCreate(LI_CLASS_COLOUR, "plain");
        shaderarg::Colour(shader, "colour", colour);
        break;
    case kWrappedImage: {
        CString file = imagePath.GetFullPath();
        if (reverseBlackAndWhite) {
            file = reversedImagePath.GetFullPath();
            // The reversed image is made on first use and reused as long as the file exists. It is
            // not compared with the source, so a changed source shows only after the reversed file
            // is removed.
            if (!FileExists(file.c_str()))
                MakeReversedImage(imagePath.GetFullPath(), file);
        }
        shader = LiShaderCreate(LI_CLASS_COLOUR, "wrapped image");
        shaderarg::String(shader, "file name", file.c_str());
        break;
    }
    case kSimpleWood:
        // A guide drag changes only the angles, so without this step the shader would get the old
        // axis.
        SyncWoodAxis(1);
        shader = LiShaderCreate(LI_CLASS_COLOUR, "simple wood");
        shaderarg::Real(shader, "scale", scale);
        shaderarg::Colour(shader, "light wood colour", lightWood);
        shaderarg::Colour(shader, "dark wood colour", darkWood);
        shaderarg::Point(shader, "point on axis", pointOnAxis);
        shaderarg::Vector(shader, "axis direction", axisDirection);
        shaderarg::Real(shader, "noise", noise);
        break;
    case kCubes:
        shader = LiShaderCreate(LI_CLASS_COLOUR, "cubes");
        // Fixed value: the scale member plays no part for this type or for the grid below.
        shaderarg::Real(shader, "scale", 10.0f);
        break;
    case kWrappedGrid:
        shader = LiShaderCreate(LI_CLASS_COLOUR, "wrapped grid");
        shaderarg::Real(shader, "scale", 1.0f);
        break;
    default:
        break;
    }
}

// Copies the wood axis one way: nonzero turns the angles into the vector, zero turns the vector
// into angles. Call it with 1 before using the vector and with 0 after reading one.
int CRenderMaterialPropertyColor::SyncWoodAxis(int toShader)
{
    if (toShader) {
        axisDirection = AngleDirection(firstAxisAngle, secondAxisAngle);
        return 1;
    }
    AnglesOfDirection(axisDirection, firstAxisAngle, secondAxisAngle);
    firstAxisAngle = WrapAngle(firstAxisAngle);
    secondAxisAngle = WrapAngle(secondAxisAngle);
    // The axis may have moved, so the reference direction is squared to it again. This comes last
    // because it works from the new angles.
    AlignReferenceToAxis();
    return 1;
}

// Copies the settings to the guide and rebuilds it; for other types the guide is left untouched.
// Call it before showing the guide, which does not follow the settings by itself.
int CRenderMaterialPropertyColor::UpdateWoodGuide()
{
    if (type != kSimpleWood)
        return type - 2;
    cylinderGuide.centre = CCoord(pointOnAxis);
    cylinderGuide.height = guideHeight;
    cylinderGuide.radius = guideRadius;
    cylinderGuide.axisAzimuth = firstAxisAngle;
    cylinderGuide.axisElevation = secondAxisAngle;
    cylinderGuide.referenceAzimuth = firstReferenceAngle;
    cylinderGuide.referenceElevation = secondReferenceAngle;
    cylinderGuide.topOffset = 0.0;
    return cylinderGuide.Rebuild();
}

// The counterpart of UpdateWoodGuide. Height and radius are not read back, as they only size the
// guide on screen and are not passed to the shader; the next update sets them to guideHeight and
// guideRadius again. The axis vector is left for SyncWoodAxis(1).
void CRenderMaterialPropertyColor::UpdateFromWoodGuide()
{
    if (type != kSimpleWood)
        return;
    pointOnAxis = ToVector(cylinderGuide.centre);
    firstAxisAngle = WrapAngle(cylinderGuide.axisAzimuth);
    secondAxisAngle = WrapAngle(cylinderGuide.axisElevation);
    firstReferenceAngle = WrapAngle(cylinderGuide.referenceAzimuth);
    secondReferenceAngle = WrapAngle(cylinderGuide.referenceElevation);
}

// Affects the wood grain only, as no other type passes this member to its shader. An existing
// shader keeps its old scale.
int CRenderMaterialPropertyColor::ScaleBy(float factor)
{
    scale *= factor;
    return 1;
}

int CRenderMaterialPropertyColor::SetScale(float value)
{
    scale = value;
    return 1;
}

// Turns the property into a plain colour under a fixed name, whatever type it had. The image and
// wood fields stay as they were but no longer count.
int CRenderMaterialPropertyColor::SetFromMaterial(CMaterial material)
{
    type = kPlain;
    name = "レイヤーカラー";
    colour = material.color;
    return 1;
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyColor::WriteLines(CItemFileWriter& file)
{
    if (type < kPlain || type > kSimpleWood)
        return;
    // Recomputes the axis vector that is written below, which is why this method cannot be const.
    if (type == kSimpleWood)
        SyncWoodAxis(1);
    file.Text("name", name);
    file.Text("type", kTypeTokens[type]);
    switch (type) {
    case kPlain:
        file.Colour("color", colour);
        break;
    case kWrappedImage:
        // The mode is written ahead of the path because Load needs it to tell a full path from a
        // relative one. The reversed path further down follows the same rule.
        file.Integer("is-fullpath", imagePath.GetMode());
        file.Text("texture", ItemPathText(imagePath));
        file.Integer("reverse-black-and-white", reverseBlackAndWhite);
        if (reverseBlackAndWhite) {
            file.Integer("reverse-is-fullpath", reversedImagePath.GetMode());
            file.Text("reverse-path", ItemPathText(reversedImagePath));
        }
        break;
    // The check at the top lets only three types through, so this case is always wood.
    default:
        file.Colour("color-light-wood", lightWood);
        file.Colour("color-dark-wood", darkWood);
        file.Vector("point-on-axis", pointOnAxis);
        file.Vector("vector-axis-direction", axisDirection);
        file.Real("noise", noise);
        file.Real("wood-scale", scale);
        break;
    }
}

int CRenderMaterialPropertyColor::Save(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Returns the place relative to the kind folder, or an empty string if saving fails.
CString CRenderMaterialPropertyColor::SaveToCatalog(const CString& kindFolder, const CString& fileName)
{
    const char* folder = ColourTypeFolder(type);
    const CString place = folder ? JoinPath(folder, fileName) : fileName;
    return Save(PartPath(kindFolder, place)) ? place : CString();
}

int CRenderMaterialPropertyColor::DeleteItemFile(const CString& folder, const CString& fileName)
{
    const char* typeFolder = ColourTypeFolder(type);
    return DeletePath(JoinPath(folder, typeFolder ? JoinPath(typeFolder, fileName) : fileName));
}

int CRenderMaterialPropertyColor::Load(const CString& path)
{
    // The mode of the reversed path is held here until its path line arrives, then selects which
    // setter is called.
    int reverseMode = 0;
    int cause = 0;
    const int read = ReadItemFile(
        path, *this,
        [&](const CString& key, const CString& value) {
            if (key == "type") {
                // A token that is neither image nor wood gives a plain colour.
                type = value == "WRAPPED_IMAGE" ? kWrappedImage : value == "SIMPLE_WOOD" ? kSimpleWood : kPlain;
            } else if (key == "color") {
                ItemColour(value, colour);
            } else if (key == "texture") {
                if (imagePath.GetMode() == 1)
                    imagePath.SetFullPath(value);
                else
                    imagePath.SetRelativePath(value);
            } else if (key == "is-fullpath") {
                imagePath.SetMode(ItemInteger(value));
            } else if (key == "wood-scale") {
                scale = float(ItemReal(value));
            } else if (key == "noise") {
                noise = float(ItemReal(value));
            } else if (key == "color-light-wood") {
                ItemColour(value, lightWood);
            } else if (key == "color-dark-wood") {
                ItemColour(value, darkWood);
            } else if (key == "point-on-axis") {
                ItemVector(value, pointOnAxis);
            } else if (key == "vector-axis-direction") {
                ItemVector(value, axisDirection);
            } else if (key == "reverse-black-and-white") {
                reverseBlackAndWhite = ItemInteger(value);
            } else if (key == "reverse-is-fullpath") {
                reverseMode = ItemInteger(value);
            } else if (key == "reverse-path") {
                // Relative reversed paths are resolved against the same base folder as the main
                // image.
                reversedImagePath.SetBaseFolder(imagePath.GetBaseFolder());
                if (reverseMode == 1)
                    reversedImagePath.SetFullPath(value);
                else
                    reversedImagePath.SetRelativePath(value);
            }
        },
        &cause);
    if (!read) {
        // The cause text is added only for codes 0 to 14, the range of the table; any other code
        // leaves just the path in the message.
        const CString text = CString("CRenderMaterialPropertyColor::Load Error! : ") + path +
                             (cause >= 0 && cause <= 14 ? kCauseTexts[cause] : "");
        AfxMessageBox(text.c_str(), MB_OK);
        return 0;
    }
    // Waits until all lines are read, because the type and the axis vector come on separate lines
    // and both are needed.
    if (type == kSimpleWood)
        SyncWoodAxis(0);
    return 1;
}

// ---- Thumbnail and reversed image --------------------------------------------------------------------------------

int CRenderMaterialPropertyColor::WriteThumbnail(const CString& path)
{
    if (type != kWrappedImage)
        return 0;
    const CString source = imagePath.GetFullPath();
    const char* driverName = ImageDriverFor(source);
    if (!driverName)
        return 0;
    const LtDriver driver = LiDriverFindFromName(driverName);
    if (!driver)
        return 0;
    LiDriverEnable(driver);
    const LtImage image = LiImageRead(source.c_str());
    if (!image)
        return 0;
    LiDriverCopyImage(driver, image);

    const int w = image->width, h = image->height;
    int drawnWidth = kThumbnailSide, drawnHeight = kThumbnailSide, columnOffset = 0, rowOffset = 0;
    // Fits the longer side to 100 and centres the other. An image of 400 by 200 is drawn 50 high
    // from row 25; one of 1000 by 5 gets a height of int(0.5) = 0, so the loop draws nothing.
    if (w > h) {
        drawnHeight = int(double(h) * kThumbnailSide / w);
        rowOffset = (kThumbnailSide - drawnHeight) / 2;
    } else if (w < h) {
        drawnWidth = int(double(w) * kThumbnailSide / h);
        columnOffset = (kThumbnailSide - drawnWidth) / 2;
    }
    constexpr int kRowBytes = kThumbnailSide * 3;
    // Zero bytes are black, which becomes the border around an image that is not square.
    std::vector<BYTE> pixels(std::size_t(kRowBytes) * kThumbnailSide, 0);
    for (int y = rowOffset; y < rowOffset + drawnHeight; ++y) {
        for (int x = columnOffset; x < columnOffset + drawnWidth; ++x) {
            // Takes the nearest source pixel without averaging. For 400 by 200, x = 99 reads
            // column 396.
            const int column = int(double(x - columnOffset) * w / drawnWidth);
            // BMP rows run from bottom to top, so the source is read from its last row: y = 25
            // takes row 199 and y = 74 takes row 3.
            const int row = h - 1 - int(double(y - rowOffset) * h / drawnHeight);
            if (column < 0 || column >= w || row < 0 || row >= h)
                continue;
            const uint8_t* rgb = image->pixels + std::size_t(row) * image->rowStride + std::size_t(column) * 3;
            BYTE* out = &pixels[std::size_t(y) * kRowBytes + std::size_t(x) * 3];
            // BMP stores blue first, so red and blue change places.
            out[0] = rgb[2];
            out[1] = rgb[1];
            out[2] = rgb[0];
        }
    }
    // Released before the file is opened, so the returns further down have no image left to free.
    LiImageDestroy(image);

    BYTE header[54] = {'B', 'M'};
    // Copies bytes because fields such as the one at offset 2 are not aligned for a direct 32-bit
    // write. The format wants the low byte first, which is the native order on Windows.
    const auto put32 = [&](int at, uint32_t value) { std::memcpy(header + at, &value, 4); };
    const auto put16 = [&](int at, uint16_t value) { std::memcpy(header + at, &value, 2); };
    // The total size is 54 header bytes plus 300 * 100 pixel bytes, 30054 in all. Fields not set
    // here stay 0, which for the compression field means uncompressed.
    put32(2, 54 + kRowBytes * kThumbnailSide);
    put32(10, 54);
    put32(14, 40);
    put32(18, kThumbnailSide);
    // A positive height declares the bottom-up row order used above.
    put32(22, kThumbnailSide);
    put16(26, 1);
    put16(28, 24);
    put32(34, kRowBytes * kThumbnailSide);
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return 0;
    try {
        file.Write(header, sizeof header);
        file.Write(pixels.data(), UINT(pixels.size()));
        file.Close();
    } catch (CException* e) {
        // MFC exceptions caught by pointer must be deleted. Abort then closes the file without
        // throwing, even when Close itself was what failed.
        e->Delete();
        file.Abort();
        return 0;
    }
    return 1;
}

// Writes a copy of the source with black and white inverted. Every path returns 1, even when the
// source is absent, cannot be loaded as BMP or the save throws, so a caller who needs to know must
// check that the target exists.
int MakeReversedImage(const CString& source, const CString& target)
{
    CImageBitmap image;
    if (!FileExists(source.c_str()) || !image.LoadBmp(source.c_str()))
        return 1;
    image.InvertBlackWhite();
    try {
        image.SaveBmp(target.c_str());
    } catch (CException* e) {
        e->Delete();
    }
    return 1;
}
