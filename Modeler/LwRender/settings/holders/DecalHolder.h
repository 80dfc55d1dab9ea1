// CRenderDecalHolder (template 1400): the decal window of a decal-edit command, holding the decal
// property page inside its control 6002. A heap object: when its window is gone it tells the command
// OnHolderClosed and deletes itself.
#pragma once

#include "DecalPages.h"
#include "RenderSettingsHolder.h"

class CStoneAttributeCommand;

class CRenderDecalHolder : public CRenderSettingsHolder {
public:
    explicit CRenderDecalHolder(CStoneAttributeCommand* owner);

    BOOL Create(CWnd* pParent) override;
    void UpdateSheet() override;
    void RepaintSheetPreview() override;

    CRenderMaterialPage_DecalProperty m_page;

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
};
