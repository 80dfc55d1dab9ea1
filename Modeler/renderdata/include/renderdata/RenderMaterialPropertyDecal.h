// CRenderMaterialPropertyDecal: a second colour laid over a material's base colour (characters, family
// crests), placed by a texture space of its own and masked by a transparency of its own. Decals stack (the
// base under a decal may be another decal, through the base decal id; -2: the material's colour aspect) and
// nest (the colour a decal lays on may be a decal, through the colour decal id; -2: its decal colour
// aspect). Like aspects they are values shared by id in the material list's decal map: an edit builds
// changed copies up the chain and stores them, and the material takes the id of the new top.
//
// A chain that refers back to a decal already walked stops there.
//
// Stored form: "DECAL", type, name and id, decal colour id, texture-space id, transparency id, colour decal
// id, base decal id.
#pragma once

#include "renderdata/RenderMaterialPropertyBase.h"

#include <vector>

class CRenderMaterialPropertyColor;
class CRenderMaterialPropertyTextureSpace;
class CRenderMaterialPropertyTransparency;
class CTreeCtrl;
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

class CRenderMaterialPropertyDecal : public CRenderMaterialPropertyBase {
    DECLARE_SERIAL(CRenderMaterialPropertyDecal)
public:
    CRenderMaterialPropertyDecal() = default;
    // The values without the shader.
    CRenderMaterialPropertyDecal(const CRenderMaterialPropertyDecal& other);
    ~CRenderMaterialPropertyDecal() override;
    // The other's name, type and links; its own bindings and shader kept.
    void TakeValues(const CRenderMaterialPropertyDecal& other);

    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    // The shaders of its colour decal and base decal, then its own.
    void DestroyShader() override;
    void ForgetShader() override { shader = nullptr; }
    LtShader GetShader() const override { return shader; }

    // Type, the three aspect ids and both decal ids equal.
    int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }

    // Lookups through the owner list; never null except for the two decal links (null for -2).
    CRenderMaterialPropertyColor* GetColorProperty() const;
    CRenderMaterialPropertyTextureSpace* GetTextureSpaceProperty() const;
    CRenderMaterialPropertyTransparency* GetTransparencyProperty() const;
    CRenderMaterialPropertyDecal* GetBaseDecal() const;
    CRenderMaterialPropertyDecal* GetColourDecal() const;

    // The decal colour, stored as a new entry (decal colours are never shared); the texture space and the
    // transparency, shared with equal entries. Each only when it differs from the current one.
    void ChangeDecalColour(CRenderMaterialPropertyColor& colour);
    void ChangeTextureSpace(CRenderMaterialPropertyTextureSpace& space);
    void ChangeTransparency(CRenderMaterialPropertyTransparency& transparency);

    void AddRefParts();
    void ReleaseParts();

    // The "decal" shader over the base colour (the colour aspect of that id, or the base decal's shader).
    void CreateShaderFor(int colourId);
    // The same, first making every part's shader; nothing when the shader exists.
    void CreateShaderDeep(int colourId);

    // Stores added in the chain below this decal: at this decal (at), or at the end of the base chain
    // (asColour 0) or colour chain (asColour 1) when at is null. The id of this decal after the insertion
    // (a changed copy's when something changed below), or -2 when at is not in the chain.
    int InsertDecal(CRenderMaterialPropertyDecal& added, const CRenderMaterialPropertyDecal* at, int asColour);
    // Takes target out of the chain below this decal: whole (1) with everything under it, or (0) keeping its
    // base in its place. The id of this decal afterwards, or -2 when target is not in the chain; branch
    // tells which link held it (1 colour, 0 base).
    int RemoveNestedDecal(const CRenderMaterialPropertyDecal* target, int whole, int& outId, int& outBranch);
    // Puts the stored decal of replacementId where target lies in the chain below this decal. The id of this
    // decal afterwards, or -2 when target is not in the chain.
    int ReplaceNestedDecal(const CRenderMaterialPropertyDecal* target, int replacementId);

    // The tree item's text: "ﾃﾞｶｰﾙ( <colour>,<mapping>,<transparency> )", the colour reading "ﾃﾞｶｰﾙ" when a
    // colour decal gives it.
    CString TreeText() const;
    // One item for this decal (its data the decal) as the last child of parent; its colour decal under it,
    // its base decal after it under the same parent.
    void FillDecalTree(CTreeCtrl& tree, HTREEITEM parent);

    int type = 0;   // the decal page's tab: 0 colour, 2 texture space, 4 transparency
    int decalColourId = -1;
    int textureSpaceId = -1;
    int transparencyId = -1;
    int baseDecalId = -2;
    int colourDecalId = -2;
    LtShader shader = nullptr;   // owned

private:
    using Walked = std::vector<const CRenderMaterialPropertyDecal*>;
    static bool Enter(Walked& walked, const CRenderMaterialPropertyDecal* decal);
    CRenderPropertyMapBase* DecalMap() const;
    // This decal's id with one link replaced, as a stored copy (its own id when the link is unchanged).
    int WithLink(int colourLink, int id);
    void DestroyShader(Walked& walked);
    void CountParts(int delta, Walked& walked);
    void CreateShaderFor(int colourId, bool deep, Walked& walked);
    int InsertDecal(CRenderMaterialPropertyDecal& added, const CRenderMaterialPropertyDecal* at, int asColour,
                    Walked& walked);
    // Replaces the link to target by the id that replacement gives (of the target itself).
    template <class Replacement>
    int Relink(const CRenderMaterialPropertyDecal* target, const Replacement& replacement, int& outId, int& outBranch,
               Walked& walked);
    void FillDecalTree(CTreeCtrl& tree, HTREEITEM parent, Walked& walked);
};
