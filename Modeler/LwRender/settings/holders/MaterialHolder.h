// CRenderMaterialHolder (template 1411): the material window over the 3D view, holding the material
// property page inside its control 6002. A heap object: when its window is gone it tells the command
// OnHolderClosed and deletes itself; the command forgets it there.
#pragma once

#include "MaterialPages.h"
#include "RenderSettingsHolder.h"

class CStoneAttributeCommand;

class CRenderMaterialHolder : public CRenderSettingsHolder {
public:
    explicit CRenderMaterialHolder(CStoneAttributeCommand* owner);

    BOOL Create(CWnd* pParent) override;
    void UpdateSheet() override;
    void RepaintSheetPreview() override;
    // The pages loaded (FALSE) from the command's working copies, or stored into them.
    void ExchangePages(BOOL save) override;

    CRenderMaterialPage_Property m_page;

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
};
