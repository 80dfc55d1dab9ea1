#include "panels/DlgSpring.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgSpring, CDlgPrimitiveHold)
    ON_CONTROL_RANGE(BN_CLICKED, 5461, 5462, OnDirection)
    ON_BN_CLICKED(5464, OnCircle)
END_MESSAGE_MAP()

CDlgSpring::CDlgSpring(CWnd* pParent) : CDlgPrimitiveHold(IDD_SPRING, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius, 1, LengthRule::positive);
    AddLength(4105, &m_shape.height, 2, LengthRule::nonZero);
    AddCount(4106, &m_shape.divideNumber1);
    AddLength(4107, &m_shape.sectionRadius, -1);
    AddCount(4108, &m_shape.vertexNumber);
}

INT_PTR CDlgSpring::DoModalWith(UINT captionId, UINT step, CShape2560& record, CStoneAttr& ownAttr, int& ownLayer,
                                const CStoneAttr& sourceAttr, int sourceLayer, int reopened, int& attributesChanged)
{
    return RunHolding(
        record, m_shape,
        [this](CShape2560& held) {
            held.divideNumber1 = m_nHeldTurns;
            held.sectionRadius = m_dHeldSection;
            FromDisplayUnit(held.sectionRadius);
            held.rotateDirection = m_nHeldDirection;
            held.vertexNumber = m_nHeldVertices;
            held.circle = m_nHeldCircle;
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
    if (m_shape.rotateDirection != 0 && m_shape.rotateDirection != 1) m_shape.rotateDirection = 0;
    const BOOL result = CDlgPrimitiveHold::OnInitDialog();
    CheckRadioButton(5461, 5462, m_shape.rotateDirection == 1 ? 5462 : 5461);
    m_checkCircle.SetCheck(m_shape.circle ? BST_CHECKED : BST_UNCHECKED);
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
    return IsPositiveLength(s.radius) && !IsZeroLength(s.height) &&
           std::fabs(s.height) >= 2 * s.sectionRadius * (s.divideNumber1 + 1) && TurnsValid(s.divideNumber1) &&
           SectionShapeValid(s.circle, s.vertexNumber) && s.sectionRadius > 0.001 &&
           s.sectionRadius <= s.radius;
}

BOOL CDlgSpring::IsHoldValid() const
{
    return TurnsValid(m_shape.divideNumber1) && SectionShapeValid(m_shape.circle, m_shape.vertexNumber);
}

void CDlgSpring::UpdateRules()
{
    CDlgPrimitiveHold::UpdateRules();
    if (CWnd* vertices = GetDlgItem(4108)) vertices->EnableWindow(m_shape.circle == 0);
}

void CDlgSpring::HoldSettings()
{
    m_nHeldTurns = m_shape.divideNumber1;
    m_dHeldSection = m_shape.sectionRadius;
    m_nHeldDirection = m_shape.rotateDirection;
    m_nHeldVertices = m_shape.vertexNumber;
    m_nHeldCircle = m_shape.circle;
}

void CDlgSpring::OnDirection(UINT nID)
{
    m_shape.rotateDirection = nID == 5462 ? 1 : 0;
    UpdateRules();
}

void CDlgSpring::OnCircle()
{
    m_shape.circle = m_checkCircle.GetCheck() == BST_CHECKED ? 1 : 0;
    UpdateRules();
}
