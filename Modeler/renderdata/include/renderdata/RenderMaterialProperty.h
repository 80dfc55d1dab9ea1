// CRenderMaterialProperty: a render material: not a block of parameters but a set of references by id to
// one colour, bump, texture-space, reflectance and transparency aspect and, optionally, a top decal, all
// kept in the maps of the material list that owns it. Many materials share an aspect, and an edit of an
// aspect reaches every material that uses it. It makes the renderer's material from the aspects' shaders
// (the texture space goes on each primitive instead), counts its aspects' uses, and is a catalogue item
// that names one item file per aspect.
//
// Stored form: "MATERIALPROPERTY", type, name and id, colour, bump, texture-space, reflectance,
// transparency and decal ids. The preview size and shape are not stored.
#pragma once

#include "renderdata/RenderMaterialPropertyBase.h"

class CMaterial;
class CRenderMaterialPropertyBump;
class CRenderMaterialPropertyColor;
class CRenderMaterialPropertyDecal;
class CTreeCtrl;
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;
class CRenderMaterialPropertyReflectance;
class CRenderMaterialPropertyTextureSpace;
class CRenderMaterialPropertyTransparency;

class CRenderMaterialProperty : public CRenderMaterialPropertyBase {
    DECLARE_SERIAL(CRenderMaterialProperty)
public:
    CRenderMaterialProperty() = default;
    explicit CRenderMaterialProperty(CRenderPropertyMapBase* ownerList) : CRenderMaterialPropertyBase(ownerList) {}
    // The values without the renderer's material.
    CRenderMaterialProperty(const CRenderMaterialProperty& other);
    // The other's texts, page code, aspects, decal and preview sample; its own bindings kept, its shader gone.
    void TakeValues(const CRenderMaterialProperty& other);
    ~CRenderMaterialProperty() override;

    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    // The renderer's material with the bump, reflectance and transparency shaders and the colour (or the
    // decal's shader, made for the colour); nothing when it has one.
    void CreateShader() override;
    // Destroys the renderer's material; the aspects keep their shaders.
    void DestroyShader() override;
    void ForgetShader() override { materialHandle = nullptr; }
    // The item file and its thumbnail, then the aspects' items named after the material.
    int DeleteCatalogFiles() override;

    // Type, the five aspect ids, the decal id and the preview size equal.
    int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }

    // The aspect or decal of the stored id; the kind's stand-in default when the map holds none (the decal:
    // null for -2).
    CRenderMaterialPropertyColor* GetColorProperty() const;
    CRenderMaterialPropertyBump* GetBumpProperty() const;
    CRenderMaterialPropertyTextureSpace* GetTextureSpaceProperty() const;
    CRenderMaterialPropertyReflectance* GetReflectanceProperty() const;
    CRenderMaterialPropertyTransparency* GetTransparencyProperty() const;
    CRenderMaterialPropertyDecal* GetDecalProperty() const;

    // Stores the aspect in its map (an equal entry is shared unless alwaysNew) and keeps the id.
    void AddColorProperty(CRenderMaterialPropertyColor& colour, int alwaysNew = 0);
    void AddBumpProperty(CRenderMaterialPropertyBump& bump);
    void AddTextureSpaceProperty(CRenderMaterialPropertyTextureSpace& space);
    void AddReflectanceProperty(CRenderMaterialPropertyReflectance& reflectance);
    void AddTransparencyProperty(CRenderMaterialPropertyTransparency& transparency);
    // The same, only when the aspect differs from the current one.
    void ChangeColorProperty(CRenderMaterialPropertyColor& colour);
    void ChangeBumpProperty(CRenderMaterialPropertyBump& bump);
    void ChangeTextureSpaceProperty(CRenderMaterialPropertyTextureSpace& space);
    void ChangeReflectanceProperty(CRenderMaterialPropertyReflectance& reflectance);
    void ChangeTransparencyProperty(CRenderMaterialPropertyTransparency& transparency);

    // Decals. Set: stores the decal as the top, or inserts it into the chain (at a decal, or at the end of
    // the base or colour chain when at is null). Remove: takes a decal out (whole, or keeping its base in its
    // place); outId is -1 when it was the top. Replace: the top decal by another one. A decal that is not in
    // the chain leaves the material's decal as it is.
    void SetDecalProperty(CRenderMaterialPropertyDecal& decal, const CRenderMaterialPropertyDecal* at, int asColour);
    void RemoveDecalProperty(const CRenderMaterialPropertyDecal* decal, int whole, int& outId, int& outBranch);
    void ReplaceDecalProperty(CRenderMaterialPropertyDecal& decal, int whole);
    // The decal stored in place of one of the chain (the top or one below it), keeping the chain around it.
    void SubstituteDecalProperty(const CRenderMaterialPropertyDecal* old, CRenderMaterialPropertyDecal& decal);
    // The chain's items under parent, from the top decal down; nothing without a decal.
    void FillDecalTree(CTreeCtrl& tree, HTREEITEM parent);

    // CreateShader after every part made its shader.
    void CreateShaderDeep();
    void AddRefAspects();
    void ReleaseAspects();
    // 1 when an aspect wraps an image: a bump map, a wrapped image colour, a wrapped transparency (3 to 5), or
    // a colour decal on the parent mapping.
    int NeedsImageMapping() const;
    // Shape 0 becomes 2 when an image needs mapping, and 2 becomes 0 (size 1) when none does; 1 when it
    // changed.
    int UpdatePreviewShape();
    // The preview size becomes the value; the shared colour, bump, texture-space and transparency aspects
    // are scaled by it or set to it.
    void MultiplyScale(float factor);
    void SetScale(float value);

    // Item files: the name and, per aspect, the aspect's own item in its kind folder (named after the
    // material). Load scales the colour, bump and texture space by scale when it is above 0.
    int LoadItemFile(const CString& path, float scale);
    int SaveItemFile(const CString& path);

    // Builders of the display list. The material of an old document: a reflectance and a colour read from the
    // data folder's material folder; of a kernel material: a reflectance and a colour made from it; with an
    // image of the texture folder as its colour; with an auto-axis mapping of that size.
    void LoadLegacyFile(const CString& fileName);
    void FromCMaterial(const CMaterial& material);
    void SetColorImage(const CString& fileName);
    void SetCubeMappingSize(float size);

    int type = 0;   // the material page's tab
    int colorId = -1;
    int bumpId = -1;
    int textureSpaceId = -1;
    int reflectanceId = -1;
    int transparencyId = -1;
    int decalId = -2;
    float previewSize = 1.0f;
    LtMaterial materialHandle = nullptr;   // owned
    int previewShape = 0;

private:
    int AddTo(CRenderPropertyMapBase* (CRenderPropertyMapBase::*map)(), CRenderProperty& aspect, int alwaysNew);
    void CountAspects(int delta);
    void MakeMaterial();
};
