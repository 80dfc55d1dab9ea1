/*
 * Implements a material as a set of ids into the typed maps of its owner list, and turns those ids
 * into renderer shaders, use counts and catalogue files. Lookups go from an id through the owner
 * to the map entry; edits go the other way, storing an aspect in its map and keeping the id that
 * comes back. The owner therefore has to be set before aspects are stored. The renderer material
 * is cached in one handle, which changing an id leaves as it is, so DestroyShader must come before
 * CreateShader for a change to show. Use counts follow the current ids and are moved only by
 * AddRefAspects and ReleaseAspects.
 */
#include "renderdata/RenderMaterialProperty.h"

#include "Archive.h"
#include "renderdata/ItemFile.h"
#include "Lib/Material.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "renderdata/RenderPropertyMap.h"

IMPLEMENT_SERIAL(CRenderMaterialProperty, CRenderMaterialPropertyBase, 0)

namespace {

// Looks an aspect up and passes the result through FoundOrDefault, because the callers below use
// the pointer without a null check. FindInOwner alone gives null when the owner, the map or the
// entry is missing.
template <class Kind>
Kind* Aspect(CRenderPropertyMapBase* owner, CRenderPropertyMapBase* (CRenderPropertyMapBase::*map)(), int id)
{
    return FoundOrDefault(FindInOwner<Kind>(owner, map, id));
}

}  // namespace

// The renderer handle is left out of the list: the destructor destroys it, so two materials
// holding the same handle would destroy it twice. A copy makes its own when a shader is asked for.
CRenderMaterialProperty::CRenderMaterialProperty(const CRenderMaterialProperty& other)
    : CRenderMaterialPropertyBase(other),
      type(other.type),
      colorId(other.colorId),
      bumpId(other.bumpId),
      textureSpaceId(other.textureSpaceId),
      reflectanceId(other.reflectanceId),
      transparencyId(other.transparencyId),
      decalId(other.decalId),
      previewSize(other.previewSize),
      previewShape(other.previewShape)
{
}

// Takes over what the other material looks like while keeping this one's place: id, owner, item
// path and use count stay, so references to this entry remain valid. The aspects' use counts are
// not moved here.
void CRenderMaterialProperty::TakeValues(const CRenderMaterialProperty& other)
{
    // The handle was built from the old ids; with it gone, the next CreateShader builds from the
    // new ones.
    DestroyShader();
    name = other.name;
    secondText = other.secondText;
    type = other.type;
    colorId = other.colorId;
    bumpId = other.bumpId;
    textureSpaceId = other.textureSpaceId;
    reflectanceId = other.reflectanceId;
    transparencyId = other.transparencyId;
    decalId = other.decalId;
    previewSize = other.previewSize;
    previewShape = other.previewShape;
}

// Only the renderer material belongs to this object. The aspects and their shaders stay with the
// entries of the owner's maps.
CRenderMaterialProperty::~CRenderMaterialProperty()
{
    if (materialHandle)
        LiMaterialDestroy(materialHandle);
}

CRenderProperty* CRenderMaterialProperty::Clone() const { return new CRenderMaterialProperty(*this); }

void CRenderMaterialProperty::Serialize(CArchive& ar)
{
    // The order of the fields is the stored format, so storing and loading must change together.
    // Only the ids are written here, not the aspects, so they mean something only beside the maps
    // they were stored with. Preview size and shape are not stored.
    if (ar.IsStoring()) {
        ar << "MATERIALPROPERTY";
        ar << type;
        CRenderProperty::Serialize(ar);
        ar << colorId << bumpId << textureSpaceId << reflectanceId << transparencyId << decalId;
        return;
    }
    CString tag;
    // Read to move past the tag; its text is not compared.
    ar >> tag;
    ar >> type;
    CRenderProperty::Serialize(ar);
    ar >> colorId >> bumpId >> textureSpaceId >> reflectanceId >> transparencyId >> decalId;
}

int CRenderMaterialProperty::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialProperty*>(&property);
    // Compares ids, not the values behind them. That works within one owner because its maps share
    // equal entries; a colour stored with alwaysNew has an id of its own and makes the materials
    // differ even when its values match. Name and preview shape do not count, preview size does.
    return other && type == other->type && colorId == other->colorId && bumpId == other->bumpId &&
           textureSpaceId == other->textureSpaceId && reflectanceId == other->reflectanceId &&
           transparencyId == other->transparencyId && decalId == other->decalId && previewSize == other->previewSize;
}

// ---- Lookups ------------------------------------------------------------------------------------------------------

CRenderMaterialPropertyColor* CRenderMaterialProperty::GetColorProperty() const
{
    return Aspect<CRenderMaterialPropertyColor>(owner, &CRenderPropertyMapBase::GetColorMap, colorId);
}

CRenderMaterialPropertyBump* CRenderMaterialProperty::GetBumpProperty() const
{
    return Aspect<CRenderMaterialPropertyBump>(owner, &CRenderPropertyMapBase::GetBumpMap, bumpId);
}

CRenderMaterialPropertyTextureSpace* CRenderMaterialProperty::GetTextureSpaceProperty() const
{
    return Aspect<CRenderMaterialPropertyTextureSpace>(owner, &CRenderPropertyMapBase::GetTextureSpaceMap, textureSpaceId);
}

CRenderMaterialPropertyReflectance* CRenderMaterialProperty::GetReflectanceProperty() const
{
    return Aspect<CRenderMaterialPropertyReflectance>(owner, &CRenderPropertyMapBase::GetReflectanceMap, reflectanceId);
}

CRenderMaterialPropertyTransparency* CRenderMaterialProperty::GetTransparencyProperty() const
{
    return Aspect<CRenderMaterialPropertyTransparency>(owner, &CRenderPropertyMapBase::GetTransparencyMap, transparencyId);
}

CRenderMaterialPropertyDecal* CRenderMaterialProperty::GetDecalProperty() const
{
    // Unlike the other aspects a decal is optional, so there is no default to fall back on and
    // callers must test for null. An id of -2 means no decal.
    return decalId == -2 ? nullptr
                         : FindInOwner<CRenderMaterialPropertyDecal>(owner, &CRenderPropertyMapBase::GetDecalMap, decalId);
}

// ---- Aspects ------------------------------------------------------------------------------------------------------

int CRenderMaterialProperty::AddTo(CRenderPropertyMapBase* (CRenderPropertyMapBase::*map)(), CRenderProperty& aspect,
                                   int alwaysNew)
{
    // Without an owner or map the answer is -1, the id of the default entry, so the material falls
    // back to defaults instead of keeping a stale id.
    CRenderPropertyMapBase* held = owner ? (owner->*map)() : nullptr;
    if (!held)
        return -1;
    // The stored clone looks its own parts up through the same list.
    aspect.owner = owner;
    // The map keeps a clone, so the caller's aspect may be a local. It is still modified: its
    // owner is set above, and its id when an equal entry is shared.
    return held->Add(aspect, alwaysNew);
}

void CRenderMaterialProperty::AddColorProperty(CRenderMaterialPropertyColor& colour, int alwaysNew)
{
    colorId = AddTo(&CRenderPropertyMapBase::GetColorMap, colour, alwaysNew);
}

void CRenderMaterialProperty::AddBumpProperty(CRenderMaterialPropertyBump& bump)
{
    bumpId = AddTo(&CRenderPropertyMapBase::GetBumpMap, bump, 0);
}

void CRenderMaterialProperty::AddTextureSpaceProperty(CRenderMaterialPropertyTextureSpace& space)
{
    textureSpaceId = AddTo(&CRenderPropertyMapBase::GetTextureSpaceMap, space, 0);
}

void CRenderMaterialProperty::AddReflectanceProperty(CRenderMaterialPropertyReflectance& reflectance)
{
    reflectanceId = AddTo(&CRenderPropertyMapBase::GetReflectanceMap, reflectance, 0);
}

void CRenderMaterialProperty::AddTransparencyProperty(CRenderMaterialPropertyTransparency& transparency)
{
    transparencyId = AddTo(&CRenderPropertyMapBase::GetTransparencyMap, transparency, 0);
}

void CRenderMaterialProperty::ChangeColorProperty(CRenderMaterialPropertyColor& colour)
{
    // An aspect equal to the current one keeps the id. Otherwise the old entry stays in its map,
    // since other materials may refer to it, and neither use count moves: a caller that counts
    // must release before the change and add references after it. The four Change methods below
    // work the same way.
    if (!GetColorProperty()->IsDifferent(colour))
        return;
    colorId = -1;
    AddColorProperty(colour);
}

void CRenderMaterialProperty::ChangeBumpProperty(CRenderMaterialPropertyBump& bump)
{
    if (!GetBumpProperty()->IsDifferent(bump))
        return;
    bumpId = -1;
    AddBumpProperty(bump);
}

void CRenderMaterialProperty::ChangeTextureSpaceProperty(CRenderMaterialPropertyTextureSpace& space)
{
    if (!GetTextureSpaceProperty()->IsDifferent(space))
        return;
    textureSpaceId = -1;
    AddTextureSpaceProperty(space);
}

void CRenderMaterialProperty::ChangeReflectanceProperty(CRenderMaterialPropertyReflectance& reflectance)
{
    if (!GetReflectanceProperty()->IsDifferent(reflectance))
        return;
    reflectanceId = -1;
    AddReflectanceProperty(reflectance);
}

void CRenderMaterialProperty::ChangeTransparencyProperty(CRenderMaterialPropertyTransparency& transparency)
{
    if (!GetTransparencyProperty()->IsDifferent(transparency))
        return;
    transparencyId = -1;
    AddTransparencyProperty(transparency);
}

// ---- Decals -------------------------------------------------------------------------------------------------------

void CRenderMaterialProperty::SetDecalProperty(CRenderMaterialPropertyDecal& decal,
                                               const CRenderMaterialPropertyDecal* at, int asColour)
{
    CRenderMaterialPropertyDecal* top = GetDecalProperty();
    // With no decal yet there is nothing to insert into, so the new one becomes the top and the
    // position and asColour are not used.
    if (!top) {
        decalId = AddTo(&CRenderPropertyMapBase::GetDecalMap, decal, 0);
        return;
    }
    const int inserted = top->InsertDecal(decal, at, asColour);
    // The nested decal calls answer -2 when the top decal stays the same, and otherwise the id of
    // the new top.
    if (inserted != -2)
        decalId = inserted;
}

void CRenderMaterialProperty::RemoveDecalProperty(const CRenderMaterialPropertyDecal* decal, int whole, int& outId,
                                                  int& outBranch)
{
    CRenderMaterialPropertyDecal* top = GetDecalProperty();
    if (!top || !decal)
        return;
    // Compared by address, so the argument has to be the entry held by the map; a copy with equal
    // values would be searched for among the nested decals instead.
    if (decal == top) {
        outId = -1;
        // Removing the top alone moves its base decal up. With top 5 on base 3, whole 0 leaves
        // decalId 3, while whole 1 leaves -2, no decal at all. outBranch is not written on this
        // path.
        decalId = whole ? -2 : top->baseDecalId;
        return;
    }
    const int remaining = top->RemoveNestedDecal(decal, whole, outId, outBranch);
    if (remaining != -2)
        decalId = remaining;
}

void CRenderMaterialProperty::ReplaceDecalProperty(CRenderMaterialPropertyDecal& decal, int whole)
{
    CRenderMaterialPropertyDecal* top = GetDecalProperty();
    // The same decal again changes nothing, which also spares the tree a removal and a fresh
    // insertion.
    if (top && top->IsSame(decal))
        return;
    if (top) {
        int outId = -2, outBranch = 0;
        RemoveDecalProperty(top, whole, outId, outBranch);
    }
    // After a removal with whole set, this decal becomes the top. Otherwise, if a base decal has
    // moved up, the new one is inserted into that tree.
    SetDecalProperty(decal, nullptr, 1);
}

void CRenderMaterialProperty::SubstituteDecalProperty(const CRenderMaterialPropertyDecal* old,
                                                      CRenderMaterialPropertyDecal& decal)
{
    CRenderMaterialPropertyDecal* top = GetDecalProperty();
    if (!top || !old)
        return;
    decal.owner = owner;
    // Stored first because the nested replacement works with an id. The pointers top and old stay
    // valid meanwhile: the map holds each entry through its own pointer, and an addition replaces
    // none.
    const int stored = AddTo(&CRenderPropertyMapBase::GetDecalMap, decal, 0);
    if (old == top) {
        decalId = stored;
        return;
    }
    const int remaining = top->ReplaceNestedDecal(old, stored);
    if (remaining != -2)
        decalId = remaining;
}

void CRenderMaterialProperty::FillDecalTree(CTreeCtrl& tree, HTREEITEM parent)
{
    if (CRenderMaterialPropertyDecal* top = GetDecalProperty())
        top->FillDecalTree(tree, parent);
}

// ---- Shaders ------------------------------------------------------------------------------------------------------

void CRenderMaterialProperty::MakeMaterial()
{
    // Sets the shaders the two creation paths have in common and makes none of them, so the
    // aspects' own shaders must exist by now. The callers add the colour or decal shader. The
    // texture space is absent because its shader is attached to primitives, not to the material.
    materialHandle = LiMaterialCreate();
    LiMaterialSetShader(materialHandle, GetBumpProperty()->GetMaterialShader());
    LiMaterialSetShader(materialHandle, GetReflectanceProperty()->GetMaterialShader());
    LiMaterialSetShader(materialHandle, GetTransparencyProperty()->GetMaterialShader());
}

void CRenderMaterialProperty::CreateShader()
{
    // A handle already there is kept, so repeated calls are cheap. This version relies on the
    // bump, reflectance, transparency and colour shaders having been made before, for instance by
    // CreateShaders of their maps; CreateShaderDeep makes them itself.
    if (materialHandle)
        return;
    MakeMaterial();
    if (CRenderMaterialPropertyDecal* decal = GetDecalProperty()) {
        // A decal's shader takes the place of the colour shader in the material, so the decal is
        // given the colour id to build on.
        decal->CreateShaderFor(colorId);
        LiMaterialSetShader(materialHandle, decal->shader);
    } else {
        LiMaterialSetShader(materialHandle, GetColorProperty()->GetMaterialShader());
    }
}

void CRenderMaterialProperty::CreateShaderDeep()
{
    if (materialHandle)
        return;
    // The aspects come before MakeMaterial, which reads their shaders straight away.
    GetBumpProperty()->CreateShader();
    GetReflectanceProperty()->CreateShader();
    GetTextureSpaceProperty()->CreateShader();
    GetTransparencyProperty()->CreateShader();
    MakeMaterial();
    if (CRenderMaterialPropertyDecal* decal = GetDecalProperty()) {
        decal->CreateShaderDeep(colorId);
        LiMaterialSetShader(materialHandle, decal->shader);
    } else {
        CRenderMaterialPropertyColor* colour = GetColorProperty();
        colour->CreateShader();
        LiMaterialSetShader(materialHandle, colour->GetMaterialShader());
    }
}

void CRenderMaterialProperty::DestroyShader()
{
    if (materialHandle)
        LiMaterialDestroy(materialHandle);
    // Cleared so that the next CreateShader builds again and the destructor does not destroy the
    // handle a second time.
    materialHandle = nullptr;
}

// ---- Use counts ---------------------------------------------------------------------------------------------------

void CRenderMaterialProperty::CountAspects(int delta)
{
    // Only the sign of delta matters. Releasing has to see the same ids that were counted, so it
    // belongs before any change of them; otherwise the old entries keep their count and
    // RemoveUnused never drops them.
    if (!owner)
        return;
    const auto count = [&](CRenderPropertyMapBase* map, int id) {
        if (map)
            delta > 0 ? map->AddRef(id) : map->Release(id);
    };
    // The colour is counted even under a decal, since the decal's shader is built with the colour
    // id.
    count(owner->GetColorMap(), colorId);
    if (CRenderMaterialPropertyDecal* decal = GetDecalProperty()) {
        count(owner->GetDecalMap(), decalId);
        // The decal refers to further entries of its own, which need counting too. The pointer is
        // still good after the Release above, which lowers a count and deletes nothing.
        delta > 0 ? decal->AddRefParts() : decal->ReleaseParts();
    }
    count(owner->GetBumpMap(), bumpId);
    count(owner->GetReflectanceMap(), reflectanceId);
    count(owner->GetTextureSpaceMap(), textureSpaceId);
    count(owner->GetTransparencyMap(), transparencyId);
}

void CRenderMaterialProperty::AddRefAspects() { CountAspects(1); }
void CRenderMaterialProperty::ReleaseAspects() { CountAspects(-1); }

// ---- Preview and scale --------------------------------------------------------------------------------------------

int CRenderMaterialProperty::NeedsImageMapping() const
{
    const int transparency = GetTransparencyProperty()->type;
    // Wrapped images depend on how they are laid on the surface: a bump map, an image colour, or
    // one of the three wrapped transparency types 3 to 5.
    if (GetBumpProperty()->type == CRenderMaterialPropertyBump::kBumpMap ||
        GetColorProperty()->type == CRenderMaterialPropertyColor::kWrappedImage || (transparency >= 3 && transparency <= 5))
        return 1;
    const CRenderMaterialPropertyDecal* decal = GetDecalProperty();
    const CRenderMaterialPropertyDecal* colourDecal = decal ? decal->GetColourDecal() : nullptr;
    // A decal with the parent mapping has no mapping shader of its own, so its colour decal also
    // needs the image mapping.
    return colourDecal && colourDecal->GetTextureSpaceProperty()->m_nType == CRenderMaterialPropertyTextureSpace::kParent
               ? 1
               : 0;
}

int CRenderMaterialProperty::UpdatePreviewShape()
{
    // Switches only between shapes 0 and 2 and answers 1 when it did. Shape 0 becomes 2 once image
    // mapping is needed, and 2 returns to 0 with size 1 when it no longer is. Any other shape,
    // such as 1, is left alone in both cases.
    if (NeedsImageMapping()) {
        if (previewShape != 0)
            return 0;
        previewShape = 2;
        return 1;
    }
    if (previewShape != 2)
        return 0;
    previewShape = 0;
    previewSize = 1.0f;
    return 1;
}

void CRenderMaterialProperty::MultiplyScale(float factor)
{
    // Holds the latest factor, not the running product: factors 2 and then 3 leave 3 here, while
    // the mapping scale has grown sixfold. The aspects are scaled in place in their maps, so
    // materials sharing an entry see the new size too. Reflectance has no size to scale.
    previewSize = factor;
    GetColorProperty()->ScaleBy(factor);
    GetBumpProperty()->ScaleBy(factor);
    GetTextureSpaceProperty()->ScaleBy(factor);
    GetTransparencyProperty()->ScaleBy(factor);
}

void CRenderMaterialProperty::SetScale(float value)
{
    previewSize = value;
    GetColorProperty()->SetScale(value);
    GetBumpProperty()->SetScale(value);
    GetTextureSpaceProperty()->SetUniformScale(value);
    GetTransparencyProperty()->SetScale(value);
}

// ---- Catalogue items ----------------------------------------------------------------------------------------------

int CRenderMaterialProperty::SaveItemFile(const CString& path)
{
    // The folders must exist before the callback runs, because each SaveToCatalog in it writes an
    // aspect's own item file there. The text it returns becomes the reference that LoadItemFile
    // later joins to the same kind folder. Decals are not written.
    MakeKindFolders({kCatalogColour, kCatalogReflectance, kCatalogTextureSpace, kCatalogBump, kCatalogTransparency});
    return WriteItemFile(path, [&](CItemFileWriter& file) {
        file.Text("name", name);
        file.Text("material-color", GetColorProperty()->SaveToCatalog(CatalogKindFolder(kCatalogColour), name));
        file.Text("material-reflectance",
                  GetReflectanceProperty()->SaveToCatalog(CatalogKindFolder(kCatalogReflectance), name));
        file.Text("material-texture-space",
                  GetTextureSpaceProperty()->SaveToCatalog(CatalogKindFolder(kCatalogTextureSpace), name));
        file.Text("material-bump", GetBumpProperty()->SaveToCatalog(CatalogKindFolder(kCatalogBump), name));
        file.Text("material-transparency",
                  GetTransparencyProperty()->SaveToCatalog(CatalogKindFolder(kCatalogTransparency), name));
    });
}

int CRenderMaterialProperty::LoadItemFile(const CString& path, float scale)
{
    const int previousDecal = decalId;
    // Item files carry no decal, so a loaded material starts without one; the previous decal comes
    // back if the file cannot be read.
    decalId = -2;
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        const auto place = [&](const char* kind) { return JoinPath(CatalogKindFolder(kind), StoredPath(value)); };
        if (key == "material-color") {
            CRenderMaterialPropertyColor colour;
            colour.Load(place(kCatalogColour));
            // A scale of 0 or less loads the sizes as stored. Scaling is done on the local aspect
            // before it is added, so an entry shared with other materials is not altered.
            if (scale > 0.0f)
                colour.ScaleBy(scale);
            AddColorProperty(colour);
        } else if (key == "material-reflectance") {
            CRenderMaterialPropertyReflectance reflectance;
            reflectance.Load(place(kCatalogReflectance));
            AddReflectanceProperty(reflectance);
        } else if (key == "material-texture-space") {
            CRenderMaterialPropertyTextureSpace space;
            space.Load(place(kCatalogTextureSpace));
            if (scale > 0.0f)
                space.ScaleBy(scale);
            AddTextureSpaceProperty(space);
        } else if (key == "material-bump") {
            CRenderMaterialPropertyBump bump;
            bump.Load(place(kCatalogBump));
            if (scale > 0.0f)
                bump.ScaleBy(scale);
            AddBumpProperty(bump);
        } else if (key == "material-transparency") {
            CRenderMaterialPropertyTransparency transparency;
            transparency.Load(place(kCatalogTransparency));
            AddTransparencyProperty(transparency);
        }
    });
    if (!read)
        decalId = previousDecal;
    return read;
}

int CRenderMaterialProperty::DeleteCatalogFiles()
{
    CRenderProperty::DeleteCatalogFiles();
    // SaveItemFile stored the aspects under the material's name, so the same name finds them here.
    // Each aspect deletes its own file because the place can depend on its type, as with the
    // sub-folders of the texture space.
    GetColorProperty()->DeleteItemFile(CatalogKindFolder(kCatalogColour), name);
    GetReflectanceProperty()->DeleteItemFile(CatalogKindFolder(kCatalogReflectance), name);
    GetTextureSpaceProperty()->DeleteItemFile(CatalogKindFolder(kCatalogTextureSpace), name);
    GetBumpProperty()->DeleteItemFile(CatalogKindFolder(kCatalogBump), name);
    GetTransparencyProperty()->DeleteItemFile(CatalogKindFolder(kCatalogTransparency), name);
    return 1;
}

// ---- Builders of the display list ---------------------------------------------------------------------------------

void CRenderMaterialProperty::LoadLegacyFile(const CString& fileName)
{
    // Starts from the default entry (-1) for every aspect and no decal (-2). Only reflectance and
    // colour are then replaced, both read from the same file; bump, mapping and transparency stay
    // at the defaults.
    colorId = bumpId = textureSpaceId = reflectanceId = transparencyId = -1;
    decalId = -2;
    const CString path = JoinPath(JoinPath(g_strDataFolder, g_renderDataSettings.materialFolder), fileName);
    CRenderMaterialPropertyReflectance reflectance;
    reflectance.Load(path);
    AddReflectanceProperty(reflectance);
    CRenderMaterialPropertyColor colour;
    colour.Load(path);
    AddColorProperty(colour);
}

void CRenderMaterialProperty::FromCMaterial(const CMaterial& material)
{
    // The same clean start as for a legacy file, so nothing of an earlier look survives. The
    // reflectance becomes a conductor with the material's factors.
    colorId = bumpId = textureSpaceId = reflectanceId = transparencyId = -1;
    decalId = -2;
    CRenderMaterialPropertyReflectance reflectance;
    reflectance.SetFromMaterial(material);
    AddReflectanceProperty(reflectance);
    CRenderMaterialPropertyColor colour;
    colour.SetFromMaterial(material);
    AddColorProperty(colour);
}

void CRenderMaterialProperty::SetColorImage(const CString& fileName)
{
    // Works on a copy, because the current colour entry may be shared; the other colour values
    // carry over. The image path is the data folder, then the texture folder, then fileName.
    CRenderMaterialPropertyColor colour(*GetColorProperty());
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetBaseFolder(g_strDataFolder);
    colour.imagePath.SetFullPath(JoinPath(JoinPath(g_strDataFolder, g_renderDataSettings.textureFolder), fileName));
    AddColorProperty(colour, 0);
}

void CRenderMaterialProperty::SetCubeMappingSize(float size)
{
    // Changes a copy and stores it, so other materials on the old mapping keep their size. The
    // values of the other mapping types are carried along.
    CRenderMaterialPropertyTextureSpace space(*GetTextureSpaceProperty());
    space.m_nType = CRenderMaterialPropertyTextureSpace::kAutoAxis;
    space.m_fScale = size;
    AddTextureSpaceProperty(space);
}
