// CSheetLayerEdit: the modal sheet that edits one layer in place: its material page (name, colour, factors)
// and its line page. SetLayer runs it; on OK the layer takes the edits, on Cancel it stays as it was.
#pragma once

#include "Lib/Layer.h"
#include "shell/PageLayerAttribute.h"
#include "shell/PageMaterial.h"

class CSheetLayerEdit : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetLayerEdit)
public:
    explicit CSheetLayerEdit(const char* caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The sheet's modal result.
    int SetLayer(CLayer& layer);
    BOOL OnInitDialog() override;

    CPageMaterial& MaterialPage() { return m_material; }
    CPageLayerAttribute& AttributePage() { return m_attribute; }

private:
    CLayer m_layer;
    CPageMaterial m_material;
    CPageLayerAttribute m_attribute;
};
