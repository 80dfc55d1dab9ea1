// Catalogue panels of the material and of its aspects that pick stored items with a scale: bump,
// colour, reflectance, mapping method and transparency. Each holds its property, replaces it only by an item
// that reads, and applies the scale typed on OK to the sizes the property has.
#pragma once

#include "LwRender/settings/RenderCatalogPanel.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "renderdata/RenderTreeProperty.h"

// A kind holding an aspect of the class: its caption, the scale field shown, no create or edit buttons.
template <class Aspect>
class CRenderAspectCatalogPanel : public CRenderCatalogPanel {
public:
    CRenderAspectCatalogPanel(const char* kindFolder, const char* caption, CWnd* pParent)
        : CRenderCatalogPanel(kindFolder, pParent), m_caption(caption)
    {
    }

    // Replaces the held aspect only when the item reads whole; a positive scale then applies.
    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;

    Aspect m_property;

protected:
    CRenderProperty* GetHeldProperty() override { return &m_property; }
    BOOL OnInitDialog() override;

private:
    const char* m_caption;
};

class CRenderCatalogPanel_Bump : public CRenderAspectCatalogPanel<CRenderMaterialPropertyBump> {
public:
    explicit CRenderCatalogPanel_Bump(CWnd* pParent = nullptr);
    void ScaleItem(float factor) override { m_property.ScaleBy(factor); }
};

// The colour kind. In template mode (the owner's catalogue mode 2) it is the catalogue of character and crest
// templates ("文字／家紋テンプレート"): "追加" (8033) registers the owner's colour working copy as an image
// colour item on a picture and name asked for, "編集" (8031) does the same starting from the chosen item.
class CRenderCatalogPanel_Color : public CRenderAspectCatalogPanel<CRenderMaterialPropertyColor> {
public:
    static constexpr int kTemplateMode = 2;

    explicit CRenderCatalogPanel_Color(CWnd* pParent = nullptr);
    void ScaleItem(float factor) override { m_property.ScaleBy(factor); }
    // Template mode only; the panel stays open.
    void OnCreateItem() override;
    void OnEditItem() override;

protected:
    BOOL OnInitDialog() override;
    BOOL IsTemplateMode() const;

    // Set by an edit for the registration it runs: the chosen item's name and picture offered.
    int m_bEditExisting = 0;
};

class CRenderCatalogPanel_Reflectance : public CRenderAspectCatalogPanel<CRenderMaterialPropertyReflectance> {
public:
    explicit CRenderCatalogPanel_Reflectance(CWnd* pParent = nullptr);
};

class CRenderCatalogPanel_TextureSpace : public CRenderAspectCatalogPanel<CRenderMaterialPropertyTextureSpace> {
public:
    explicit CRenderCatalogPanel_TextureSpace(CWnd* pParent = nullptr);
    void ScaleItem(float factor) override { m_property.ScaleBy(factor); }
};

class CRenderCatalogPanel_Transparency : public CRenderAspectCatalogPanel<CRenderMaterialPropertyTransparency> {
public:
    explicit CRenderCatalogPanel_Transparency(CWnd* pParent = nullptr);
    void ScaleItem(float factor) override { m_property.ScaleBy(factor); }
};

// The material kind ("質感ﾃﾝﾌﾟﾚｰﾄ"): its OK is always enabled (nothing chosen closes without loading) and
// its preview shows the held material.
class CRenderCatalogPanel_Material : public CRenderCatalogPanel {
public:
    explicit CRenderCatalogPanel_Material(CWnd* pParent = nullptr);

    // A copy of the material the panel starts from, its aspects kept in the list.
    void SetMaterial(const CRenderMaterialProperty& material, CRenderPropertyMapBase* list);
    CRenderMaterialProperty& GetMaterial() { return *m_pMaterial; }

    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;
    void ScaleItem(float factor) override { m_pMaterial->MultiplyScale(factor); }
    int SetItemScale(float scale) override;

protected:
    CRenderProperty* GetHeldProperty() override { return m_pMaterial.get(); }
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<CRenderMaterialProperty> m_pMaterial = std::make_unique<CRenderMaterialProperty>();
};

// The environment kind ("背景／前景ﾃﾝﾌﾟﾚｰﾄ"): an item loaded replaces the current background and
// foreground of the environment list the held environment belongs to. Its edit button (8031) works
// only on a chosen item; the create button (8033) asks for a new one.
class CRenderCatalogPanel_Environment : public CRenderCatalogPanel {
public:
    explicit CRenderCatalogPanel_Environment(CWnd* pParent = nullptr);

    // A copy of the environment the panel starts from, in the list.
    void SetEnvironment(const CRenderEnvironment& environment, CRenderPropertyMapBase* list);
    CRenderEnvironment& GetEnvironment() { return *m_pEnvironment; }

    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;
    void OnItemClick() override;
    void OnEditItem() override;

protected:
    CRenderProperty* GetHeldProperty() override { return m_pEnvironment.get(); }
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<CRenderEnvironment> m_pEnvironment = std::make_unique<CRenderEnvironment>();
};

// The light kind ("光源ﾃﾝﾌﾟﾚｰﾄ"): one light held, which the preview lights the sample with; no scale, no
// edit or create button.
class CRenderCatalogPanel_Light : public CRenderCatalogPanel {
public:
    explicit CRenderCatalogPanel_Light(CWnd* pParent = nullptr);

    // Replaces the held light only by an item that reads.
    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;
    void ScaleItem(float factor) override { m_light.ScaleSpotDistance(factor); }
    CRenderLightProperty& GetLight() { return m_light; }
    // An item was read into the held light.
    BOOL HasLight() const { return m_bLoaded; }

protected:
    CRenderProperty* GetHeldProperty() override { return &m_light; }
    BOOL OnInitDialog() override;

private:
    CRenderLightProperty m_light;
    std::vector<CRenderLightProperty*> m_previewLights{&m_light};
    BOOL m_bLoaded = FALSE;
};

// The light-set kind ("光源設定"): items of one group, "石材" where that group exists, the group list
// hidden. The chosen set is held (the preview lights the sample with it); deleting an item deletes
// its files only, never the document's lights.
class CRenderCatalogPanel_LightSet : public CRenderCatalogPanel {
public:
    explicit CRenderCatalogPanel_LightSet(CWnd* pParent = nullptr);
    ~CRenderCatalogPanel_LightSet() override;

    // Replaces the held set only by an item that reads and holds a light.
    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;
    void ScaleItem(float factor) override { m_lightSet.ScaleSpotDistances(factor); }
    CRenderLightSet& GetLightSet() { return m_lightSet; }

protected:
    CRenderProperty* GetHeldProperty() override { return &m_lightSet; }
    BOOL OnInitDialog() override;

private:
    CRenderLightSet m_lightSet;
};

// The tree kind ("樹木ﾃﾝﾌﾟﾚｰﾄ"): the chosen template is held with the item file it was read from; OK
// without a chosen item keeps the panel open. Its create button (8033, "樹木種追加") asks for a new tree
// type, which the caller registers.
class CRenderCatalogPanel_Tree : public CRenderCatalogPanel {
public:
    explicit CRenderCatalogPanel_Tree(CWnd* pParent = nullptr);

    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;
    CRenderTreeCatalogEntry& GetEntry() { return m_entry; }
    // The ".mat" file the held template was read from.
    const CString& GetItemFile() const { return m_strItemFile; }

protected:
    CRenderProperty* GetHeldProperty() override { return &m_entry; }
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRenderTreeCatalogEntry m_entry;
    CString m_strItemFile;
};
