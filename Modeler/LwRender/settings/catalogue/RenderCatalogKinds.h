// Catalogue panels of the material aspects that pick stored items with a scale: bump, reflectance,
// mapping method and transparency. Each holds its aspect, loads the chosen item into it, and applies
// the scale typed on OK to the sizes the aspect has.
#pragma once

#include "RenderCatalogPanel.h"
#include "RenderMaterialPropertyBump.h"
#include "RenderMaterialPropertyReflectance.h"
#include "RenderMaterialPropertyTextureSpace.h"
#include "RenderMaterialPropertyTransparency.h"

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
