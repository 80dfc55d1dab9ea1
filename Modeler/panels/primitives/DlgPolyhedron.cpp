#include "panels/DlgPolyhedron.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgPolyhedron, CDlgPrimitiveHold)
    ON_CBN_SELCHANGE(5023, OnKindChanged)
    ON_BN_CLICKED(4401, OnInside)
    ON_BN_CLICKED(4402, OnOutside)
END_MESSAGE_MAP()

CDlgPolyhedron::CDlgPolyhedron(CWnd* pParent) : CDlgPrimitiveHold(IDD_POLYHEDRON, 2, {4101, 4104, 0, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius, 1, LengthRule::positive);
}

INT_PTR CDlgPolyhedron::DoModalWith(UINT captionId, UINT step, CShape1792& record, CStoneAttr& ownAttr,
                                    int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                                    int& attributesChanged)
{
    return RunHolding(
        record, m_shape,
        [this](CShape1792& held) {
            held.divideNumber = m_nHeldKind;
            held.inside = m_nHeldInside;
        },
        captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
}

void CDlgPolyhedron::DoDataExchange(CDataExchange* pDX)
{
    CDlgPrimitiveHold::DoDataExchange(pDX);
    DDX_Control(pDX, 5023, m_comboKind);
}

BOOL CDlgPolyhedron::OnInitDialog()
{
    const BOOL result = CDlgPrimitiveHold::OnInitDialog();
    if (m_comboKind.GetCount() == 0)
        for (const char* kind : {"正４面体", "正６面体", "正８面体", "正12面体", "正20面体"}) m_comboKind.AddString(kind);
    m_comboKind.SetCurSel(m_shape.divideNumber);
    CheckRadioButton(4401, 4402, m_shape.inside == 1 ? 4401 : 4402);
    return result;
}

BOOL CDlgPolyhedron::IsOkValid() const { return IsPositiveLength(m_shape.radius); }

void CDlgPolyhedron::HoldSettings()
{
    m_nHeldKind = m_shape.divideNumber;
    m_nHeldInside = m_shape.inside;
}

void CDlgPolyhedron::OnKindChanged()
{
    const int index = m_comboKind.GetCurSel();
    if (index >= 0) m_shape.divideNumber = index;
    UpdateRules();
}

void CDlgPolyhedron::OnInside()
{
    m_shape.inside = 1;
    UpdateRules();
}

void CDlgPolyhedron::OnOutside()
{
    m_shape.inside = 0;
    UpdateRules();
}
