/*
 * Reads material, texture and texture scale attributes of kernel bodies and loops, and keeps a use
 * count and two handles per material id. The loop and body readers share helpers and differ in
 * kind code and entity number, which is 0 for a body. Of the readers, only those for materials
 * touch the counts.
 */
#include "RenderMaterialPropertyList.h"

#include "KitCore.h"
#include "KitModel.h"

namespace {

constexpr int kLoopKind = 3;
constexpr int kBodyKind = 2;

// 0 after clearing the word when the kit reported an error of level 2 or 3.
int KitResult()
{
    // The low two bits are the level: 6 gives 2, so the word is cleared and the result is 0; 5
    // gives 1, so the word stays and the result is 1.
    if ((dbErrCode & 3) >= 2) {
        dbErrCode = 0;
        return 0;
    }
    return 1;
}

int ReadMaterial(CRenderMaterialPropertyList* list, int body, int entity, int kindCode, int& material)
{
    int value = 0;
    // An equal value is skipped, so reading twice counts once.
    if (atIsName(body, entity, kindCode, "MAT") == 1 && atGet(body, entity, kindCode, "MAT", 4, &value) == 4 &&
        value != material) {
        if (list) {
            // Going from 2 to 5 moves one reference; a starting -1 releases nothing.
            list->Release(material);
            list->AddRef(value);
        }
        material = value;
    }
    return KitResult();
}

int ReadTexture(int body, int entity, int kindCode, int& texture)
{
    int value = 0;
    // A missing texture overwrites the old number with -1, whereas a missing material or scale
    // keeps the caller's value.
    texture = atGet(body, entity, kindCode, "TEX", 4, &value) == 4 ? value : -1;
    return KitResult();
}

int ReadTextureScale(int body, int entity, int kindCode, double& scale)
{
    double value = 0.0;
    if (atGet(body, entity, kindCode, "TEX_S", 8, &value) == 8)
        scale = value;
    return KitResult();
}

}  // namespace

void CRenderMaterialPropertyList::SetLwHandles(int id, LtMaterial material, LtShader textureSpace)
{
    Entry& entry = m_entries[id];
    entry.material = material;
    entry.textureSpace = textureSpace;
}

LtMaterial CRenderMaterialPropertyList::GetLwMaterial(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.material;
}

LtShader CRenderMaterialPropertyList::GetLwTextureSpace(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.textureSpace;
}

void CRenderMaterialPropertyList::AddRef(int id)
{
    if (id >= 0)
        ++m_entries[id].references;
}

void CRenderMaterialPropertyList::Release(int id)
{
    auto it = m_entries.find(id);
    // The count stops at 0 and the entry stays, so its handles can still be found.
    if (id >= 0 && it != m_entries.end() && it->second.references > 0)
        --it->second.references;
}

int CRenderMaterialPropertyList::GetRefCount(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? 0 : it->second.references;
}

int ReadLoopMaterial(CRenderMaterialPropertyList* list, int body, int loop, int& material)
{
    return ReadMaterial(list, body, loop, kLoopKind, material);
}

int ReadBodyMaterial(CRenderMaterialPropertyList* list, int body, int& material)
{
    return ReadMaterial(list, body, 0, kBodyKind, material);
}

int ReadLoopTexture(int body, int loop, int& texture)
{
    return ReadTexture(body, loop, kLoopKind, texture);
}

int ReadBodyTexture(int body, int& texture)
{
    texture = -1;
    return ReadTexture(body, 0, kBodyKind, texture);
}

int ReadLoopTextureScale(int body, int loop, double& scale)
{
    return ReadTextureScale(body, loop, kLoopKind, scale);
}

int ReadBodyTextureScale(int body, double& scale)
{
    return ReadTextureScale(body, 0, kBodyKind, scale);
}
