#include "DlgSpring.h"

#include "DataExchange.h"
#include "PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgSpring, CDlgPrimitiveHold)
    ON_CONTROL_RANGE(BN_CLICKED, 5461, 5462, OnDirection)
    ON_BN_CLICKED(5464, OnCircle)
END_MESSAGE_MAP()

CDlgSpring::CDlgSpring(CWnd* pParent) : CDlgPrimitiveHold(IDD_SPRING, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.m_center);
    AddLength(4104, &m_shape.m_dRadius, 1);
    AddLength(4105, &m_shape.m_dHeight, 2);
    AddCount(4106, &m_shape.m_nDivideNumber1);
    AddLength(4107, &m_shape.m_dSectionRadius, -1);
    AddCount(4108, &m_shape.m_nVertexNumber);
}

INT_PTR CDlgSpring::DoModalWith(UINT captionId, UINT step, CShape2560& record, CStoneAttr& ownAttr, int& ownLayer,
                                const CStoneAttr& sourceAttr, int sourceLayer, int reopened, int& attributesChanged)
{
    return RunHolding(
        record, m_shape,
        [this](CShape2560& held) {
            held.m_nDivideNumber1 = m_nHeldTurns;
            held.m_dSectionRadius = m_dHeldSection;
            FromDisplayUnit(held.m_dSectionRadius);
            held.m_nRotateDirection = m_nHeldDirection;
            held.m_nVertexNumber = m_nHeldVertices;
            held.m_nCircle = m_nHeldCircle;
        },
        captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
}

void CDlgSpring::DoDataExchange(CDataExchange* pDX)
{
    CDlgPrimitiveHold::DoDataExchange(pDX);
    DDX_Control(pDX, 5464, m_checkCircle);
}

BOOL CDlgSpring::OnInitDialog()
{
    if (m_shape.m_nRotateDirection != 0 && m_shape.m_nRotateDirection != 1) m_shape.m_nRotateDirection = 0;
    const BOOL result = CDlgPrimitiveHold::OnInitDialog();
    CheckRadioButton(5461, 5462, m_shape.m_nRotateDirection == 1 ? 5462 : 5461);
    m_checkCircle.SetCheck(m_shape.m_nCircle ? BST_CHECKED : BST_UNCHECKED);
    UpdateRules();
    return result;
}

namespace {

bool TurnsValid(int turns)
{
    return unsigned(turns) >= 1 && unsigned(turns) <= 500;
}

bool SectionShapeValid(int circle, int vertices)
{
    return circle || (unsigned(vertices) >= 3 && unsigned(vertices) <= 360);
}

}  // namespace

BOOL CDlgSpring::IsOkValid() const
{
    const CShape2560& s = m_shape;
    return IsPositiveLength(s.m_dRadius) && !IsZeroLength(s.m_dHeight) &&
           std::fabs(s.m_dHeight) >= 2 * s.m_dSectionRadius * (s.m_nDivideNumber1 + 1) && TurnsValid(s.m_nDivideNumber1) &&
           SectionShapeValid(s.m_nCircle, s.m_nVertexNumber) && s.m_dSectionRadius > 0.001 &&
           s.m_dSectionRadius <= s.m_dRadius;
}

BOOL CDlgSpring::IsHoldValid() const
{
    return TurnsValid(m_shape.m_nDivideNumber1) && SectionShapeValid(m_shape.m_nCircle, m_shape.m_nVertexNumber);
}

void CDlgSpring::UpdateRules()
{
    CDlgPrimitiveHold::UpdateRules();
    if (CWnd* vertices = GetDlgItem(4108)) vertices->EnableWindow(m_shape.m_nCircle == 0);
}

void CDlgSpring::HoldSettings()
{
    m_nHeldTurns = m_shape.m_nDivideNumber1;
    m_dHeldSection = m_shape.m_dSectionRadius;
    m_nHeldDirection = m_shape.m_nRotateDirection;
    m_nHeldVertices = m_shape.m_nVertexNumber;
    m_nHeldCircle = m_shape.m_nCircle;
}

void CDlgSpring::OnDirection(UINT nID)
{
    m_shape.m_nRotateDirection = nID == 5462 ? 1 : 0;
    UpdateRules();
}

void CDlgSpring::OnCircle()
{
    m_shape.m_nCircle = m_checkCircle.GetCheck() == BST_CHECKED ? 1 : 0;
    UpdateRules();
}
