/*
 * Keeps materials together with separate maps for the parts they refer to, and pairs two such
 * lists for one display list. The material list is itself a map, and entries find their parts by
 * id through an owner, so ownership is set again after the maps are filled or loaded. Part shaders
 * are created before the material shaders and destroyed after them. Of the pair, the document list
 * is saved and loaded, while the model list is filled from the layers.
 */
#include "renderdata/RenderMaterialPropertyList.h"

#include "Archive.h"
#include "Lib/Layer.h"
#include "Registry.h"

#include <cstdio>

IMPLEMENT_SERIAL(CRenderMaterialPropertyList, CRenderPropertyMapBase, 0)

void CRenderMaterialPropertyList::OwnEntries()
{
    // The list is one of the maps as well as the owner of them all. The casts give the braced list
    // a single element type, which the loop needs.
    for (CRenderPropertyMapBase* map : {static_cast<CRenderPropertyMapBase*>(&m_bumps),
                                        static_cast<CRenderPropertyMapBase*>(&m_colours),
                                        static_cast<CRenderPropertyMapBase*>(&m_reflectances),
                                        static_cast<CRenderPropertyMapBase*>(&m_textureSpaces),
                                        static_cast<CRenderPropertyMapBase*>(&m_transparencies),
                                        static_cast<CRenderPropertyMapBase*>(&m_decals),
                                        static_cast<CRenderPropertyMapBase*>(this)})
        map->SetOwner(this);
}

void CRenderMaterialPropertyList::Reset()
{
    CRenderPropertyMapBase::Reset();
    m_bumps.Reset();
    m_colours.Reset();
    m_reflectances.Reset();
    m_textureSpaces.Reset();
    m_transparencies.Reset();
    m_decals.Reset();

    // Each map receives a default entry straight after being emptied.
    CRenderMaterialProperty material(this);
    Add(material, 0);
    CRenderMaterialPropertyBump bump;
    m_bumps.Add(bump, 0);
    CRenderMaterialPropertyColor colour;
    m_colours.Add(colour, 0);
    CRenderMaterialPropertyReflectance reflectance;
    m_reflectances.Add(reflectance, 0);
    CRenderMaterialPropertyTextureSpace space(m_displayList);
    m_textureSpaces.Add(space, 0);
    CRenderMaterialPropertyTransparency transparency;
    m_transparencies.Add(transparency, 0);
    CRenderMaterialPropertyDecal decal;
    m_decals.Add(decal, 0);

    // The second material differs from the default by its matte reflectance, which must be added
    // first because the material stores its id.
    CRenderMaterialPropertyReflectance matte;
    matte.type = CRenderMaterialPropertyReflectance::kMatte;
    CRenderMaterialProperty first(this);
    first.reflectanceId = m_reflectances.Add(matte, 1);
    Add(first, 0);
    // Runs after the last Add so that the new entries are covered too.
    OwnEntries();
}

void CRenderMaterialPropertyList::Clear()
{
    m_bumps.Clear();
    m_colours.Clear();
    m_reflectances.Clear();
    m_textureSpaces.Clear();
    m_transparencies.Clear();
    m_decals.Clear();
    CRenderPropertyMapBase::Clear();
}

int CRenderMaterialPropertyList::AddRef(int id)
{
    // A use of a material is also a use of its parts, so both are counted together. An unknown id
    // changes nothing and gives 0.
    CRenderMaterialProperty* material = FindMaterial(id);
    if (!material)
        return 0;
    CRenderPropertyMapBase::AddRef(id);
    material->AddRefAspects();
    return 1;
}

int CRenderMaterialPropertyList::Release(int id)
{
    CRenderMaterialProperty* material = FindMaterial(id);
    if (!material)
        return 0;
    // The parts are released first, the reverse of AddRef, so the material pointer is not used
    // after the base call has given up its use.
    material->ReleaseAspects();
    CRenderPropertyMapBase::Release(id);
    return 1;
}

int CRenderMaterialPropertyList::CreateShaders()
{
    // Parts come before the materials that use them. Decals are not included: their shader also
    // depends on a base colour id, which CreateShaderFor takes as an argument.
    m_bumps.CreateShaders();
    m_colours.CreateShaders();
    m_reflectances.CreateShaders();
    m_textureSpaces.CreateShaders();
    m_transparencies.CreateShaders();
    CRenderPropertyMapBase::CreateShaders();
    return 1;
}

int CRenderMaterialPropertyList::DestroyShaders()
{
    // Materials let go of their shaders before the part shaders are destroyed.
    CRenderPropertyMapBase::DestroyShaders();
    m_bumps.DestroyShaders();
    m_colours.DestroyShaders();
    m_reflectances.DestroyShaders();
    m_textureSpaces.DestroyShaders();
    m_transparencies.DestroyShaders();
    return 1;
}

int CRenderMaterialPropertyList::RemoveUnused()
{
    m_bumps.RemoveUnused();
    m_colours.RemoveUnused();
    m_reflectances.RemoveUnused();
    m_textureSpaces.RemoveUnused();
    m_transparencies.RemoveUnused();
    m_decals.RemoveUnused();
    CRenderPropertyMapBase::RemoveUnused();
    char text[96];
    std::snprintf(text, sizeof text, "M %3d: C %3d R %3d B %3d T %3d D %3d Tex %3d\n", GetCount(), m_colours.GetCount(),
                  m_reflectances.GetCount(), m_bumps.GetCount(), m_transparencies.GetCount(), m_decals.GetCount(),
                  m_textureSpaces.GetCount());
    TraceLog("Modeler\\LwRender\\RenderMaterialPropertyList", 2042, text);
    return 1;
}

LtMaterial CRenderMaterialPropertyList::GetMaterialHandle(int id) const
{
    const CRenderMaterialProperty* material = FindMaterial(id);
    return material ? material->materialHandle : nullptr;
}

LtShader CRenderMaterialPropertyList::GetTextureSpaceShader(int id) const
{
    const CRenderMaterialProperty* material = FindMaterial(id);
    return material ? material->GetTextureSpaceProperty()->GetShader() : nullptr;
}

void CRenderMaterialPropertyList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Saving also drops unused entries from the list in memory, not just from the archive.
        RemoveUnused();
        ar << "MATERIALLIST";
    } else {
        Clear();
        CString tag;
        ar >> tag;
    }
    // The order of the maps is part of the stored format and is shared by saving and loading.
    m_bumps.Serialize(ar);
    m_colours.Serialize(ar);
    m_reflectances.Serialize(ar);
    m_textureSpaces.Serialize(ar);
    m_transparencies.Serialize(ar);
    m_decals.Serialize(ar);
    CRenderPropertyMapBase::Serialize(ar);
    OwnEntries();
}

// ---- The two lists of a display list --------------------------------------------------------------------------

CRenderMaterialLists::CRenderMaterialLists(CDisplayTables* list) : m_displayList(list), m_document(list), m_model(list)
{
    Rebuild();
}

void CRenderMaterialLists::FillModelList()
{
    // Without a display list the model list keeps just the entries made by Reset.
    if (!m_displayList)
        return;
    CLayerList::POSITION position = m_displayList->layers.GetHeadPosition();
    while (position) {
        const CLayer* layer = m_displayList->layers.GetNext(position);
        CRenderMaterialProperty material(&m_model);
        material.FromCMaterial(layer->attribute.material);
        // The layer number serves as the key, so the material of layer 5 is stored under 5 instead
        // of an id returned by Add.
        m_model.SetAt(layer->number, material);
    }
    m_model.SetOwner(&m_model);
}

void CRenderMaterialLists::Rebuild()
{
    m_document.Reset();
    m_model.Reset();
    FillModelList();
}

void CRenderMaterialLists::Refresh()
{
    // Only the model list is made anew from the current layers; the document list keeps its
    // materials, unlike in Rebuild.
    m_model.Clear();
    m_model.Reset();
    FillModelList();
}

void CRenderMaterialLists::Clear()
{
    m_document.Clear();
    m_model.Clear();
}

void CRenderMaterialLists::CreateShaders()
{
    m_document.CreateShaders();
    m_model.CreateShaders();
}

void CRenderMaterialLists::DestroyShaders()
{
    m_document.DestroyShaders();
    m_model.DestroyShaders();
}

// The model list is not stored because its content comes from the layers. Loading does not refill
// it; Refresh does that.
void CRenderMaterialLists::Serialize(CArchive& ar) { m_document.Serialize(ar); }
