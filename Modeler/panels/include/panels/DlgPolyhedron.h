// CDlgPolyhedron: a regular polyhedron -- its centre, radius, kind (combo box 5023: tetrahedron,
// hexahedron, octahedron, dodecahedron, icosahedron) and "Inside" (radios 4401 for 1, 4402 for 0).
// The hold button keeps the kind and "Inside" for a panel that ends without OK.
#pragma once

#include "panels/DlgPrimitive.h"
#include "Lib/SolidPreviews.h"

class CDlgPolyhedron : public CDlgPrimitiveHold {
public:
    CDlgPolyhedron(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1792& record, CStoneAttr& ownAttr, int& ownLayer,
                        const CStoneAttr& sourceAttr, int sourceLayer, int reopened, int& attributesChanged);

    CComboBox m_comboKind;
    CShape1792 m_shape;
    int m_nHeldKind = 0;
    int m_nHeldInside = 0;

protected:
    BOOL IsOkValid() const override;
    BOOL IsHoldValid() const override { return TRUE; }
    void HoldSettings() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnKindChanged();
    void OnInside();
    void OnOutside();

    DECLARE_MESSAGE_MAP()
};
