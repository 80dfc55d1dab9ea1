// CRenderSealCatalogPanel: the catalogue browser on the seal pictures (kind folder "シール", titled
// "シール"): an item read whole becomes the held colour, a wrapped picture. Its create and edit choices
// stay hidden.
#pragma once

#include "LwRender/settings/RenderCatalogPanel.h"
#include "renderdata/RenderMaterialPropertyColor.h"

class CRenderSealCatalogPanel : public CRenderCatalogPanel {
public:
    explicit CRenderSealCatalogPanel(CWnd* pParent = nullptr);

    int LoadItem(const CString& itemFile, const CString& pictureFile, float scale) override;

    CRenderMaterialPropertyColor m_color;

protected:
    CRenderProperty* GetHeldProperty() override { return &m_color; }
    BOOL OnInitDialog() override;
};
