// CRenderMaterialPropertyList: the render materials of a 3D model: itself the id map of the materials, with
// six maps of the aspects and decals they share (bump, colour, reflectance, texture space, transparency,
// decal). It makes the renderer's materials before a render and destroys them after it, counts uses so that
// saving drops what nothing refers to, and answers the model mirror's bodies and loops: the renderer's
// material and texture-space shader of a material id, and the count of their references.
//
// After Reset every map holds its default (-1); the reflectance map also holds a matte reflectance (0) and
// the material map a material (0) that refers to it.
//
// Stored form (the document's record 258): "MATERIALLIST", then the bump, colour, reflectance, texture-space,
// transparency and decal maps and the materials, each an int32 count and the entries. Unused entries are
// purged before storing (with a trace line of the counts); the list is cleared before loading.
#pragma once

#include "Lib/DisplayTables.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "renderdata/RenderPropertyMap.h"

class CRenderMaterialPropertyList : public CRenderTypedMap<CRenderMaterialProperty>, public CRenderMaterialReferences {
    DECLARE_SERIAL(CRenderMaterialPropertyList)
public:
    explicit CRenderMaterialPropertyList(CDisplayTables* list = nullptr) : m_displayList(list) {}

    void Serialize(CArchive& ar) override;
    // All seven maps reset, then the defaults (see above).
    void Reset() override;
    // The six aspect maps, then the materials.
    void Clear() override;
    // The material with its aspects.
    int AddRef(int id) override;
    int Release(int id) override;
    int CreateShaders() override;
    int DestroyShaders() override;
    // The aspect maps, then the materials; then the trace line of the counts.
    int RemoveUnused() override;
    CRenderPropertyMapBase* GetMaterialMap() override { return this; }
    CRenderPropertyMapBase* GetColorMap() override { return &m_colours; }
    CRenderPropertyMapBase* GetBumpMap() override { return &m_bumps; }
    CRenderPropertyMapBase* GetReflectanceMap() override { return &m_reflectances; }
    CRenderPropertyMapBase* GetTransparencyMap() override { return &m_transparencies; }
    CRenderPropertyMapBase* GetTextureSpaceMap() override { return &m_textureSpaces; }
    CRenderPropertyMapBase* GetDecalMap() override { return &m_decals; }

    CRenderMaterialProperty* FindMaterial(int id) const { return FindTyped(id); }
    // 0 when there is no material or it has none yet.
    LtMaterial GetMaterialHandle(int id) const override;
    LtShader GetTextureSpaceShader(int id) const override;

    CDisplayTables* GetDisplayList() const { return m_displayList; }

private:
    // The owner of every entry of the seven maps becomes this list.
    void OwnEntries();

    CDisplayTables* m_displayList;
    CRenderTypedMap<CRenderMaterialPropertyBump> m_bumps;
    CRenderTypedMap<CRenderMaterialPropertyColor> m_colours;
    CRenderTypedMap<CRenderMaterialPropertyReflectance> m_reflectances;
    CRenderTypedMap<CRenderMaterialPropertyTextureSpace> m_textureSpaces;
    CRenderTypedMap<CRenderMaterialPropertyTransparency> m_transparencies;
    CRenderTypedMap<CRenderMaterialPropertyDecal> m_decals;
};

// The two material lists of a display list: the document's (stored with the document) and the one made from
// the model's material attributes, one material per layer keyed by the layer number.
class CRenderMaterialLists {
public:
    explicit CRenderMaterialLists(CDisplayTables* list);

    // Both lists reset, then the model's list filled.
    void Rebuild();
    // The model's list emptied, reset and filled again.
    void Refresh();
    void Clear();
    void CreateShaders();
    void DestroyShaders();
    // The document list's stored form.
    void Serialize(CArchive& ar);

    CRenderMaterialPropertyList& Document() { return m_document; }
    CRenderMaterialPropertyList& Model() { return m_model; }

private:
    void FillModelList();

    CDisplayTables* m_displayList;
    CRenderMaterialPropertyList m_document;
    CRenderMaterialPropertyList m_model;
};
