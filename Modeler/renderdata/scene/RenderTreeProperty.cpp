#include "renderdata/RenderTreeProperty.h"

#include "AfxException.h"
#include "DibBitmap.h"
#include "Lib/DisplayTables.h"
#include "Helper.h"
#include "ImageFiles.h"
#include "ImageBitmap.h"
#include "renderdata/ItemFile.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/TreeTypes.h"

namespace {

constexpr int kThumbnailSide = 100;

bool EndsWithItemExtension(const CString& path)
{
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".mat") == 0;
}

}  // namespace

CRenderTreeProperty::CRenderTreeProperty()
{
    name = "未定義";
}

CRenderTreeProperty::CRenderTreeProperty(const CRenderTreeProperty& other) : CRenderProperty()
{
    CopyFrom(other);
    shown = 1;
    selected = 0;
}

void CRenderTreeProperty::CopyFrom(const CRenderTreeProperty& other)
{
    CRenderProperty::CopyFrom(other);
    enabled = other.enabled;
    templateName = other.templateName;
    imagePath = other.imagePath;
    itemPath = other.itemPath;
    location = other.location;
    size = other.size;
    rotation = other.rotation;
}

CRenderProperty* CRenderTreeProperty::Clone() const { return new CRenderTreeProperty(*this); }

void CRenderTreeProperty::Reset()
{
    name = "樹木";
    location = CCoord();
    size = CCoord(1.0, 1.0, 1.0);
    rotation = 0.0f;
}

// ---- Guide -------------------------------------------------------------------------------------------------------

int CRenderTreeProperty::UpdateGuide()
{
    guide.location = location;
    guide.size = size;
    guide.turn = double(rotation);
    return guide.Rebuild();
}

void CRenderTreeProperty::ShowGuide()
{
    guide.Rebuild();
    if (displayList && (guide.number == 0 || displayList->FindAnnotation(guide.number) != &guide))
        displayList->AddAnnotation(&guide);
}

void CRenderTreeProperty::HideGuide()
{
    if (!displayList)
        return;
    displayList->RemoveAnnotation(guide.number);
    guide.number = 0;
}

void CRenderTreeProperty::DrawGuide(CGLViewport* view)
{
    if (!displayList)
        return;
    const int previous = rbSetMcMode(1);
    guide.Rebuild();
    displayList->DrawRubberBand(&guide, view);
    rbSetMcMode(previous);
}

// ---- Scene -------------------------------------------------------------------------------------------------------

void CRenderTreeProperty::AddToScene(LtPrimRef& list, std::vector<LtPrimitive>& madePrimitives,
                                     std::vector<LtMaterial>& madeMaterials)
{
    if (!EnsureTreeType(templateName, imagePath))
        return;
    SetTreeTexturePath(itemPath);
    if (!FileExists(imagePath.c_str()))
        return;
    const float foot[3] = {float(location.x), float(location.y), float(location.z)};
    const LtPrimitive primitive = LiPrimitiveCreateSimpleTree(templateName.c_str(), size.z, double(rotation), foot);
    if (!primitive)
        return;
    madePrimitives.push_back(primitive);
    LiPrimitiveSetFlags(primitive, LiPrimitiveGetFlags(primitive) | LI_PRIMITIVE_PICTURE);
    const LtMaterial material = LiMaterialCreate();
    madeMaterials.push_back(material);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    LiMaterialSetColour(material, white);
    LiPrimitiveSetMaterial(primitive, material);
    list = LiPrimitiveReferenceAppend(list, LiPrimitiveReferenceCreate(primitive));
}

void CRenderTreeProperty::ResolveFromCatalogue()
{
    if (itemPath.empty() || templateName.empty())
        return;
    const CString file = EndsWithItemExtension(itemPath) ? itemPath : JoinPath(itemPath, templateName + ".mat");
    CRenderTreeCatalogEntry entry;
    if (!entry.LoadItemFile(file))
        return;
    secondText = entry.secondText;
    imagePath = entry.picture.GetFullPath();
}

// ---- Model attributes --------------------------------------------------------------------------------------------

std::vector<modelattributes::Field> CRenderTreeProperty::StoredFields()
{
    using modelattributes::Kind;
    return {
        {"TRID%02d", Kind::Int, &id},         {"TRNAM%02d", Kind::Text, &name},  {"TRLOC%02d", Kind::Point, &location},
        {"TRLEN%02d", Kind::Point, &size},    {"TRROT%02d", Kind::Float, &rotation},
        {"TRTYP%02d", Kind::Text, &templateName},
    };
}

int CRenderTreeProperty::WriteModelAttributes(int index)
{
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Write(field, index);
    CPathString item;
    item.SetBaseFolder(g_strDataFolder);
    item.SetFullPath(itemPath);
    CString relative = item.GetRelativePath();
    modelattributes::Write({"TRPAT%02d", modelattributes::Kind::Text, &relative}, index);
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderTreeProperty::ReadModelAttributes(int index)
{
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Read(field, index);
    CString relative;
    modelattributes::Read({"TRPAT%02d", modelattributes::Kind::Text, &relative}, index);
    CPathString item;
    item.SetBaseFolder(g_strDataFolder);
    item.SetRelativePath(relative);
    itemPath = item.GetFullPath();
    return KitFailedAtLevelTwo() ? 0 : 1;
}

// ---- Catalogue entries -------------------------------------------------------------------------------------------

CRenderTreeCatalogEntry::CRenderTreeCatalogEntry()
{
    name = "未定義";
    picture.SetBaseFolder(g_strDataFolder);
}

void CRenderTreeCatalogEntry::CopyFrom(const CRenderTreeCatalogEntry& other)
{
    words[0] = other.words[0];
    words[1] = other.words[1];
    name = other.name;
    secondText = other.secondText;
    picture = other.picture;
}

CRenderProperty* CRenderTreeCatalogEntry::Clone() const { return new CRenderTreeCatalogEntry(*this); }

int CRenderTreeCatalogEntry::SaveItemFile(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) {
        file.Text("name", name);
        file.Integer("is-preset", preset);
        file.Integer("is-fullpath", picture.GetMode());
        file.Text("path", picture.GetMode() == 1 ? picture.GetFullPath() : picture.GetRelativePath());
    });
}

int CRenderTreeCatalogEntry::LoadItemFile(const CString& path)
{
    CItemFileReader file(path);
    if (!file.IsOpen())
        return 0;
    itemPath = path;
    name.Empty();
    secondText.Empty();
    int fullPath = 0;
    CString key, value;
    while (file.Next(key, value)) {
        if (key == "tree-template-end")
            break;
        if (key == "name") {
            name = value;
        } else if (key == "is-preset") {
            preset = ItemInteger(value);
        } else if (key == "is-fullpath") {
            fullPath = ItemInteger(value);
        } else if (key == "path") {
            picture.SetBaseFolder(g_strDataFolder);
            if (fullPath == 1)
                picture.SetFullPath(value);
            else
                picture.SetRelativePath(value);
        }
    }
    return 1;
}

int CRenderTreeCatalogEntry::WriteThumbnail(const CString& folder)
{
    const CString source = picture.GetFullPath();
    LtDriver driver = nullptr;
    if (!RegisterTreeType(name, source, &driver))
        return 0;
    const LtImage image = LiImageRead(source.c_str());
    if (!image)
        return 0;
    LiDriverCopyImage(driver, image);
    if (const HBITMAP bitmap = LiImageToMSBitmap(image)) {
        int width = 0, height = 0;
        const BYTE* bits = nullptr;
        CImageBitmap thumbnail;
        if (AfxGetDibBitmap(bitmap, &width, &height, &bits) &&
            thumbnail.SetDib(width, height, std::vector<BYTE>(bits, bits + DibStride(width) * std::size_t(height))) &&
            thumbnail.Resize(kThumbnailSide, kThumbnailSide)) {
            try {
                thumbnail.SaveBmp(JoinPath(folder, name + ".bmp").c_str());
            } catch (CException* e) {
                e->Delete();
            }
        }
        DeleteObject(bitmap);
    }
    LiImageDestroy(image);
    SaveItemFile(JoinPath(folder, name + ".mat"));
    return 1;
}
