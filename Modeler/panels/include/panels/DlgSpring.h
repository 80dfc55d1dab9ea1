// CDlgSpring: a spring -- a helix of "Divide Number 1" turns about the centre, of coil radius and
// height, swept by a round section (check 5464) or a polygon of "Vertex Number" corners (4108), of
// "Section Radius", winding one way or the other (radios 5461, 5462). OK needs room for every turn:
// |height| >= 2 x section radius x (turns + 1). The hold button keeps the section settings.
#pragma once

#include "panels/DlgPrimitive.h"
#include "Lib/SolidPreviews.h"

class CDlgSpring : public CDlgPrimitiveHold {
public:
    CDlgSpring(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape2560& record, CStoneAttr& ownAttr, int& ownLayer,
                        const CStoneAttr& sourceAttr, int sourceLayer, int reopened, int& attributesChanged);

    CButton m_checkCircle;
    CShape2560 m_shape;
    int m_nHeldTurns = 0;
    double m_dHeldSection = 0.0;
    int m_nHeldDirection = 0;
    int m_nHeldVertices = 0;
    int m_nHeldCircle = 0;

protected:
    BOOL IsOkValid() const override;
    BOOL IsHoldValid() const override;
    void HoldSettings() override;
    void UpdateRules() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDirection(UINT nID);
    void OnCircle();

    DECLARE_MESSAGE_MAP()
};
