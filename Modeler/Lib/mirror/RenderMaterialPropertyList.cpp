/*
 * Keeps the renderer's handles and a reference count side by side in one map by id, and reads
 * material, texture and scale numbers from kernel attributes. The loop and body readers differ
 * only in the entity number and kind code they hand to three shared helpers. A material read that
 * finds a new number moves one reference from the old id to the new one, so the counts follow the
 * numbers the callers hold.
 */
#include "RenderMaterialPropertyList.h"

#include "Element.h"
#include "KitErrorLevel.h"
#include "KitModel.h"

namespace {

int ReadMaterial(CRenderMaterialPropertyList* list, int body, int entity, int kindCode, int& material)
{
    int value = 0;
    // The presence test comes first so that atGet is not asked for a missing "MAT". With material
    // 3 stored and 5 read, 3 is released and 5 gains a reference; reading 5 again changes no
    // count.
    if (atIsName(body, entity, kindCode, "MAT") == 1 && atGet(body, entity, kindCode, "MAT", 4, &value) == 4 &&
        value != material) {
        if (list) {
            list->Release(material);
            list->AddRef(value);
        }
        material = value;
    }
    return ClearedKitFailure() ? 0 : 1;
}

int ReadTexture(int body, int entity, int kindCode, int& texture)
{
    int value = 0;
    texture = atGet(body, entity, kindCode, "TEX", 4, &value) == 4 ? value : -1;
    return ClearedKitFailure() ? 0 : 1;
}

int ReadTextureScale(int body, int entity, int kindCode, double& scale)
{
    double value = 0.0;
    if (atGet(body, entity, kindCode, "TEX_S", 8, &value) == 8)
        scale = value;
    return ClearedKitFailure() ? 0 : 1;
}

}  // namespace

void CRenderMaterialPropertyList::SetLwHandles(int id, LtMaterial material, LtShader textureSpace)
{
    // Indexing makes the entry when the id is new; an entry that exists keeps its reference count.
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
    // The lookup uses find, not indexing, so that releasing an unknown id makes no entry. The
    // count stops at 0.
    auto it = m_entries.find(id);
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
    return ReadMaterial(list, body, loop, ELEM_LOOP, material);
}

int ReadBodyMaterial(CRenderMaterialPropertyList* list, int body, int& material)
{
    return ReadMaterial(list, body, 0, ELEM_BODY, material);
}

int ReadLoopTexture(int body, int loop, int& texture)
{
    return ReadTexture(body, loop, ELEM_LOOP, texture);
}

int ReadBodyTexture(int body, int& texture)
{
    texture = -1;
    return ReadTexture(body, 0, ELEM_BODY, texture);
}

int ReadLoopTextureScale(int body, int loop, double& scale)
{
    return ReadTextureScale(body, loop, ELEM_LOOP, scale);
}

int ReadBodyTextureScale(int body, double& scale)
{
    return ReadTextureScale(body, 0, ELEM_BODY, scale);
}
