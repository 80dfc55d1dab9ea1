/*
 * Implements a decal that holds its parts (colour, texture space, transparency) and its links to
 * other decals as ids, looked up in the maps of its owner. The colour link puts another decal in
 * place of the plain decal colour and the base link puts one beneath, with -2 meaning no link.
 * Tree walks carry a list of the decals already met, so a loop in the links ends the walk. Chain
 * edits leave the existing decals as they are: altered copies are added from the point of change
 * up to the start, and the id of the new start is returned.
 */
#include "renderdata/RenderMaterialPropertyDecal.h"

#include "Archive.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "renderdata/RenderPropertyMap.h"
#include "ShaderArguments.h"
#include "TreeCtrl.h"

#include <algorithm>

IMPLEMENT_SERIAL(CRenderMaterialPropertyDecal, CRenderMaterialPropertyBase, 0)

CRenderMaterialPropertyDecal::CRenderMaterialPropertyDecal(const CRenderMaterialPropertyDecal& other)
    : CRenderMaterialPropertyBase(other),
      type(other.type),
      decalColourId(other.decalColourId),
      textureSpaceId(other.textureSpaceId),
      transparencyId(other.transparencyId),
      baseDecalId(other.baseDecalId),
      colourDecalId(other.colourDecalId)
{
}

// Copies the description but not id, owner or shader, so the target keeps its place in its map. A
// shader already built for the target is not touched and shows the old values until it is created
// again.
void CRenderMaterialPropertyDecal::TakeValues(const CRenderMaterialPropertyDecal& other)
{
    name = other.name;
    type = other.type;
    decalColourId = other.decalColourId;
    textureSpaceId = other.textureSpaceId;
    transparencyId = other.transparencyId;
    baseDecalId = other.baseDecalId;
    colourDecalId = other.colourDecalId;
}

CRenderMaterialPropertyDecal::~CRenderMaterialPropertyDecal()
{
    // The handle belongs to this object alone. The copy constructor does not take it over, since
    // two decals holding one handle would destroy it twice.
    if (shader)
        LiShaderDestroy(shader);
}

CRenderProperty* CRenderMaterialPropertyDecal::Clone() const { return new CRenderMaterialPropertyDecal(*this); }

void CRenderMaterialPropertyDecal::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << "DECAL";
        ar << type;
        CRenderProperty::Serialize(ar);
        // This order is the stored format, and the read below must keep step with it.
        // colourDecalId comes before baseDecalId here, unlike in TakeValues.
        ar << decalColourId << textureSpaceId << transparencyId << colourDecalId << baseDecalId;
        return;
    }
    // The tag is read only to move past it; its text is not compared with anything.
    CString tag;
    ar >> tag;
    ar >> type;
    CRenderProperty::Serialize(ar);
    ar >> decalColourId >> textureSpaceId >> transparencyId >> colourDecalId >> baseDecalId;
}

// Name, owner, id and shader play no part, so two decals that differ just in name count as the
// same. For a property of another class the cast gives null and the answer is false.
int CRenderMaterialPropertyDecal::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialPropertyDecal*>(&property);
    return other && type == other->type && decalColourId == other->decalColourId &&
           textureSpaceId == other->textureSpaceId && transparencyId == other->transparencyId &&
           colourDecalId == other->colourDecalId && baseDecalId == other->baseDecalId;
}

// Records a decal on the current walk and answers false if it was there already. Links are plain
// ids, so a decal may be reached twice or lead back to itself, and without this check the
// recursion might not end. The list is not shortened on the way back up, so a decal shared by two
// branches is handled only in the first one.
bool CRenderMaterialPropertyDecal::Enter(Walked& walked, const CRenderMaterialPropertyDecal* decal)
{
    if (std::find(walked.begin(), walked.end(), decal) != walked.end())
        return false;
    walked.push_back(decal);
    return true;
}

// Null while the decal has no owner; InsertDecal and Relink then answer -2.
CRenderPropertyMapBase* CRenderMaterialPropertyDecal::DecalMap() const { return owner ? owner->GetDecalMap() : nullptr; }

// ---- Lookups ------------------------------------------------------------------------------------------------------

CRenderMaterialPropertyColor* CRenderMaterialPropertyDecal::GetColorProperty() const
{
    return FoundOrDefault(FindInOwner<CRenderMaterialPropertyColor>(owner, &CRenderPropertyMapBase::GetColorMap, decalColourId));
}

CRenderMaterialPropertyTextureSpace* CRenderMaterialPropertyDecal::GetTextureSpaceProperty() const
{
    return FoundOrDefault(FindInOwner<CRenderMaterialPropertyTextureSpace>(owner, &CRenderPropertyMapBase::GetTextureSpaceMap,
                                                                           textureSpaceId));
}

CRenderMaterialPropertyTransparency* CRenderMaterialPropertyDecal::GetTransparencyProperty() const
{
    return FoundOrDefault(FindInOwner<CRenderMaterialPropertyTransparency>(owner, &CRenderPropertyMapBase::GetTransparencyMap,
                                                                           transparencyId));
}

CRenderMaterialPropertyDecal* CRenderMaterialPropertyDecal::GetBaseDecal() const
{
    // -2 stands for no link and is answered without searching the map.
    return baseDecalId == -2 ? nullptr
                             : FindInOwner<CRenderMaterialPropertyDecal>(owner, &CRenderPropertyMapBase::GetDecalMap, baseDecalId);
}

CRenderMaterialPropertyDecal* CRenderMaterialPropertyDecal::GetColourDecal() const
{
    return colourDecalId == -2
               ? nullptr
               : FindInOwner<CRenderMaterialPropertyDecal>(owner, &CRenderPropertyMapBase::GetDecalMap, colourDecalId);
}

// ---- Changes ------------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyDecal::ChangeDecalColour(CRenderMaterialPropertyColor& colour)
{
    // Without an owner or a colour map, or when the colour equals the current one, nothing happens
    // and the caller's object is left alone too.
    CRenderPropertyMapBase* map = owner ? owner->GetColorMap() : nullptr;
    if (!map || !GetColorProperty()->IsDifferent(colour))
        return;
    decalColourId = -1;
    // The caller's own object receives the owner before it goes to the map, so this call changes
    // its argument.
    colour.owner = owner;
    decalColourId = map->Add(colour, 1);
}

void CRenderMaterialPropertyDecal::ChangeTextureSpace(CRenderMaterialPropertyTextureSpace& space)
{
    CRenderPropertyMapBase* map = owner ? owner->GetTextureSpaceMap() : nullptr;
    // An equal texture space returns here, so no needless entry is added and the id stays as it
    // is.
    if (!map || !GetTextureSpaceProperty()->IsDifferent(space))
        return;
    textureSpaceId = -1;
    space.owner = owner;
    textureSpaceId = map->Add(space, 0);
}

void CRenderMaterialPropertyDecal::ChangeTransparency(CRenderMaterialPropertyTransparency& transparency)
{
    CRenderPropertyMapBase* map = owner ? owner->GetTransparencyMap() : nullptr;
    if (!map || !GetTransparencyProperty()->IsDifferent(transparency))
        return;
    transparencyId = -1;
    transparency.owner = owner;
    transparencyId = map->Add(transparency, 0);
}

// ---- Use counts ---------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyDecal::CountParts(int delta, Walked& walked)
{
    // A second visit in the same walk returns here, so the parts of a shared decal are counted
    // once. The ids leading to it are still counted by its callers: if both links name decal 7,
    // the parts of 7 are counted once but id 7 twice.
    if (!owner || !Enter(walked, this))
        return;
    // Only the sign of delta matters: a positive value adds one use, anything else takes one away.
    const auto count = [&](CRenderPropertyMapBase* map, int id) {
        if (map)
            delta > 0 ? map->AddRef(id) : map->Release(id);
    };
    // A colour decal stands in for the plain colour, so decalColourId is counted only when there
    // is none. Adding and releasing must take the same branch, so the links may not change between
    // the two or the counts become uneven.
    if (CRenderMaterialPropertyDecal* colourDecal = GetColourDecal()) {
        // The linked decal's parts are walked before its own id is counted, so on release this use
        // of it is still held during the walk.
        colourDecal->CountParts(delta, walked);
        count(owner->GetDecalMap(), colourDecalId);
    } else {
        count(owner->GetColorMap(), decalColourId);
    }
    if (CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal()) {
        baseDecal->CountParts(delta, walked);
        count(owner->GetDecalMap(), baseDecalId);
    }
    count(owner->GetTextureSpaceMap(), textureSpaceId);
    count(owner->GetTransparencyMap(), transparencyId);
}

void CRenderMaterialPropertyDecal::AddRefParts()
{
    // Each call needs an empty list; one kept from an earlier walk would make CountParts return at
    // once.
    Walked walked;
    CountParts(1, walked);
}

void CRenderMaterialPropertyDecal::ReleaseParts()
{
    Walked walked;
    CountParts(-1, walked);
}

// ---- Shaders ------------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyDecal::DestroyShader(Walked& walked)
{
    if (!Enter(walked, this))
        return;
    // Linked decals lose their shaders as well, while those of the colours, texture spaces and
    // transparencies stay.
    if (CRenderMaterialPropertyDecal* colourDecal = GetColourDecal())
        colourDecal->DestroyShader(walked);
    if (CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal())
        baseDecal->DestroyShader(walked);
    if (shader)
        LiShaderDestroy(shader);
    // Cleared so that neither the destructor nor a later create call destroys the handle again,
    // and so that a deep create sees that a new shader is needed.
    shader = nullptr;
}

void CRenderMaterialPropertyDecal::DestroyShader()
{
    Walked walked;
    DestroyShader(walked);
}

void CRenderMaterialPropertyDecal::CreateShaderFor(int colourId, bool deep, Walked& walked)
{
    // A deep call keeps an existing shader and does not go below it, while a shallow call replaces
    // the shader of each decal it reaches.
    if (!Enter(walked, this) || (deep && shader))
        return;
    if (shader)
        LiShaderDestroy(shader);
    shader = nullptr;
    CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal();
    CRenderMaterialPropertyDecal* colourDecal = GetColourDecal();
    // A linked decal makes the matching plain colour unnecessary, so that pointer stays null. The
    // choices of baseShader and colourShader further down test the same links and therefore do not
    // follow the null pointer.
    CRenderMaterialPropertyColor* baseColour =
        baseDecal ? nullptr
                  : FoundOrDefault(FindInOwner<CRenderMaterialPropertyColor>(owner, &CRenderPropertyMapBase::GetColorMap, colourId));
    CRenderMaterialPropertyColor* decalColour = colourDecal ? nullptr : GetColorProperty();
    CRenderMaterialPropertyTextureSpace* space = GetTextureSpaceProperty();
    CRenderMaterialPropertyTransparency* mask = GetTransparencyProperty();
    // Only a deep call creates the shaders of the parts. A shallow one works with whatever handles
    // the parts give at that moment.
    if (deep) {
        if (baseColour)
            baseColour->CreateShader();
        if (decalColour)
            decalColour->CreateShader();
        space->CreateShader();
        mask->CreateShader();
    }
    // Linked decals come first because their shaders are arguments of this one. The colour id is
    // handed down unchanged to the decal at the bottom: with A on B and nothing under B, B gets
    // the shader of colourId as its base and A gets the shader of B.
    if (baseDecal)
        baseDecal->CreateShaderFor(colourId, deep, walked);
    if (colourDecal)
        colourDecal->CreateShaderFor(colourId, deep, walked);
    const LtShader baseShader = baseDecal ? baseDecal->shader : baseColour->GetMaterialShader();
    const LtShader colourShader = colourDecal ? colourDecal->shader : decalColour->GetMaterialShader();
    shader = LiShaderCreate(LI_CLASS_COLOUR, "decal");
    shaderarg::Shader(shader, "decal texture space", space->GetShader());
    shaderarg::Shader(shader, "decal transparency", mask->GetShader());
    shaderarg::Shader(shader, "decal colour", colourShader);
    shaderarg::Shader(shader, "base colour", baseShader);
}

void CRenderMaterialPropertyDecal::CreateShaderFor(int colourId)
{
    Walked walked;
    CreateShaderFor(colourId, false, walked);
}

void CRenderMaterialPropertyDecal::CreateShaderDeep(int colourId)
{
    Walked walked;
    CreateShaderFor(colourId, true, walked);
}

// ---- Chain edits --------------------------------------------------------------------------------------------------

int CRenderMaterialPropertyDecal::WithLink(int colourLink, int linkId)
{
    // The answer is the id of a decal like this one whose chosen link is linkId. If the link has
    // that value already, that is this decal and nothing is added. Otherwise an altered copy goes
    // into the map and this decal stays unchanged for others that refer to it. A linkId of -2 cuts
    // the link.
    if (linkId == (colourLink ? colourDecalId : baseDecalId))
        return id;
    CRenderPropertyMapBase* map = DecalMap();
    if (!map)
        return -2;
    CRenderMaterialPropertyDecal copy(*this);
    (colourLink ? copy.colourDecalId : copy.baseDecalId) = linkId;
    return map->Add(copy, 0);
}

int CRenderMaterialPropertyDecal::InsertDecal(CRenderMaterialPropertyDecal& added,
                                              const CRenderMaterialPropertyDecal* at, int asColour, Walked& walked)
{
    // The position is matched by address, so it must point to the entry that the lookups return,
    // not to a copy of it.
    CRenderPropertyMapBase* map = DecalMap();
    if (!map || !Enter(walked, this))
        return -2;
    CRenderMaterialPropertyDecal* colourDecal = GetColourDecal();
    CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal();
    CRenderMaterialPropertyDecal* chainEnd = asColour ? colourDecal : baseDecal;
    // The added decal takes over what hung on the chosen link, then a copy of this decal points to
    // it. In the base chain A, B, inserting X at A gives A, X, B; with a null position X goes to
    // the end and gives A, B, X.
    if (at == this || (!at && !chainEnd)) {
        (asColour ? added.colourDecalId : added.baseDecalId) = asColour ? colourDecalId : baseDecalId;
        added.owner = owner;
        return WithLink(asColour, map->Add(added, 0));
    }
    // Without a position only the chosen kind of link is followed, down to its end. On the way
    // back each decal is relinked to the new id below it.
    if (!at) {
        const int answer = chainEnd->InsertDecal(added, nullptr, asColour, walked);
        return answer == -2 ? -2 : WithLink(asColour, answer);
    }
    // The colour branch is searched first, the base branch only if that finds nothing. A -2 means
    // not found here and must not reach WithLink, which would take it as an order to cut the link.
    const int colourAnswer = colourDecal ? colourDecal->InsertDecal(added, at, asColour, walked) : -2;
    if (colourAnswer != -2)
        return WithLink(1, colourAnswer);
    const int baseAnswer = baseDecal ? baseDecal->InsertDecal(added, at, asColour, walked) : -2;
    return baseAnswer == -2 ? -2 : WithLink(0, baseAnswer);
}

int CRenderMaterialPropertyDecal::InsertDecal(CRenderMaterialPropertyDecal& added,
                                              const CRenderMaterialPropertyDecal* at, int asColour)
{
    // This decal still shows the old chain afterwards; the insertion is visible only through the
    // returned id.
    Walked walked;
    return InsertDecal(added, at, asColour, walked);
}

template <class Replacement>
int CRenderMaterialPropertyDecal::Relink(const CRenderMaterialPropertyDecal* target, const Replacement& replacement,
                                         int& outId, int& outBranch, Walked& walked)
{
    // Looks for the link that leads to target and gives it the id that replacement returns. The
    // search covers links only, so in a tree without loops the starting decal cannot be its own
    // target and the answer is -2.
    CRenderPropertyMapBase* map = DecalMap();
    if (!map || !target || !Enter(walked, this))
        return -2;
    CRenderMaterialPropertyDecal* colourDecal = GetColourDecal();
    CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal();
    // Both links are tested before going deeper, colour (1) before base (0).
    for (int link = 1; link >= 0; --link) {
        if (target != (link ? colourDecal : baseDecal))
            continue;
        const int newId = WithLink(link, replacement(*target));
        // These name the changed parent and which of its links was changed. Outer calls pass them
        // on untouched, while the returned id moves up to the new start; if target is not found
        // they are not written.
        outId = newId;
        outBranch = link;
        return newId;
    }
    const int colourAnswer = colourDecal ? colourDecal->Relink(target, replacement, outId, outBranch, walked) : -2;
    if (colourAnswer != -2)
        return WithLink(1, colourAnswer);
    const int baseAnswer = baseDecal ? baseDecal->Relink(target, replacement, outId, outBranch, walked) : -2;
    return baseAnswer == -2 ? -2 : WithLink(0, baseAnswer);
}

int CRenderMaterialPropertyDecal::RemoveNestedDecal(const CRenderMaterialPropertyDecal* target, int whole,
                                                    int& outId, int& outBranch)
{
    Walked walked;
    // With whole set the link is cut and everything below target goes with it. Otherwise the base
    // of target moves up: removing B from the base chain A, B, C gives a copy of A on C, with
    // outId naming that copy and outBranch 0. A colour decal of target is not carried over in
    // either case.
    return Relink(target, [whole](const CRenderMaterialPropertyDecal& t) { return whole ? -2 : t.baseDecalId; }, outId,
                  outBranch, walked);
}

int CRenderMaterialPropertyDecal::ReplaceNestedDecal(const CRenderMaterialPropertyDecal* target, int replacementId)
{
    Walked walked;
    // Relink needs somewhere to write these, but the caller gets only the id of the new start.
    int outId = -2, outBranch = 0;
    return Relink(target, [replacementId](const CRenderMaterialPropertyDecal&) { return replacementId; }, outId,
                  outBranch, walked);
}

// ---- the decal tree ---------------------------------------------------------------------------------------------

CString CRenderMaterialPropertyDecal::TreeText() const
{
    static const char* const kColours[] = {"模様・色 : 単一色", "模様・色 : イメージ", "模様・色 : 木目"};
    static const char* const kMappings[] = {"ﾏｯﾋﾟﾝｸﾞ方法 : 立方体", "ﾏｯﾋﾟﾝｸﾞ方法 : 平面", "ﾏｯﾋﾟﾝｸﾞ方法 : 円柱",
                                            "ﾏｯﾋﾟﾝｸﾞ方法 : 球", "ﾏｯﾋﾟﾝｸﾞ方法 : 親"};
    // The range check keeps an unknown type from reading past the table: with five mapping texts,
    // types 0 to 4 have one, while 5 and the -1 used for a missing property do not.
    const auto pick = [](const char* const* texts, int count, int type) { return type >= 0 && type < count ? texts[type] : ""; };
    const CRenderMaterialPropertyTransparency* transparency = GetTransparencyProperty();
    const int transparencyType = transparency ? transparency->type : -1;
    const char* transparencyText = transparencyType == CRenderMaterialPropertyTransparency::kNone ? "透過 : なし"
                                   : transparencyType == CRenderMaterialPropertyTransparency::kWrappedMask ||
                                             transparencyType == CRenderMaterialPropertyTransparency::kWrappedImage
                                       ? "透過 : イメージ"
                                       : "";
    const CRenderMaterialPropertyTextureSpace* space = GetTextureSpaceProperty();
    const char* mappingText = pick(kMappings, 5, space ? space->m_nType : -1);
    const CRenderMaterialPropertyColor* colour = GetColorProperty();
    // A linked colour decal hides the plain colour, so the text then names a decal as the pattern.
    const char* colourText = GetColourDecal() ? "" : pick(kColours, 3, colour ? colour->type : -1);
    if (*colourText) return FormatString("ﾃﾞｶｰﾙ( <%s>,<%s>,<%s> )", colourText, mappingText, transparencyText);
    return FormatString("ﾃﾞｶｰﾙ( <模様・色 : ﾃﾞｶｰﾙ>, <%s>,<%s> )", mappingText, transparencyText);
}

void CRenderMaterialPropertyDecal::FillDecalTree(CTreeCtrl& tree, HTREEITEM parent)
{
    Walked walked;
    FillDecalTree(tree, parent, walked);
}

void CRenderMaterialPropertyDecal::FillDecalTree(CTreeCtrl& tree, HTREEITEM parent, Walked& walked)
{
    if (!Enter(walked, this))
        return;
    HTREEITEM item = tree.InsertItem(TreeText().c_str(), parent, TVI_LAST);
    tree.SetItemImage(item, 0, 0);
    // The item holds a plain pointer, usable only while this decal exists, so the tree has to be
    // filled again once the entry is gone.
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(this));
    if (CRenderMaterialPropertyDecal* colourDecal = GetColourDecal())
        colourDecal->FillDecalTree(tree, item, walked);
    // The base goes under parent, not under item, which keeps a base chain as a flat list. If A
    // has base B and colour decal C, the tree shows A with C below it, then B beside A.
    if (CRenderMaterialPropertyDecal* baseDecal = GetBaseDecal())
        baseDecal->FillDecalTree(tree, parent, walked);
}
