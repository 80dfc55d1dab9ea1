// The panels of the mapping-method page, one per mapping type: the auto axis's scale (1432); the
// arbitrary plane's position, axis and reference angles, width and height with their kept proportion
// (1431); the cylinder's position, angles, scales around and along its axis, axis offset and guide
// radius (1430); the sphere's position, angles, longitude and latitude scales and guide radius
// (1429). A new axis angle turns the reference with it and a new reference angle the axis; every
// change rebuilds the mapping's guide.
#pragma once

#include "LwRender/settings/MaterialPanels.h"

class CRenderMaterialPropertyTextureSpace;

class CRenderTextureSpaceCategory : public CRenderMaterialCategory {
public:
    explicit CRenderTextureSpaceCategory(UINT nIDTemplate) : CRenderMaterialCategory(nIDTemplate, 1)
    {
        m_bEditsGuide = true;
    }

    // A press on a slider starts a guide edit of the command, its release ends it.
    void OnSliderButtonDown(UINT nFlags, CPoint point, CWnd* pSlider) override;
    void OnSliderButtonUp(UINT nFlags, CPoint point, CWnd* pSlider) override;

protected:
    CRenderMaterialPropertyTextureSpace& Space();
    void Reguide() override;
    // The four angles (first and second axis, first and second reference) and the position.
    void AddFrame();
};

#define TEXTURE_SPACE_PANEL(name, templateId)                                           \
    class name : public CRenderTextureSpaceCategory {                                   \
    public:                                                                             \
        name() : CRenderTextureSpaceCategory(templateId) {}                             \
                                                                                        \
    protected:                                                                          \
        void Describe() override;                                                       \
    }

TEXTURE_SPACE_PANEL(CRenderMaterialCategory_TextureSpace_AutoAxis, 1432);
TEXTURE_SPACE_PANEL(CRenderMaterialCategory_TextureSpace_ArbitraryPlane, 1431);
TEXTURE_SPACE_PANEL(CRenderMaterialCategory_TextureSpace_Cylindrical, 1430);
TEXTURE_SPACE_PANEL(CRenderMaterialCategory_TextureSpace_Spherical, 1429);

#undef TEXTURE_SPACE_PANEL
