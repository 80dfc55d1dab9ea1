#include "panels/DlgSolidPanels.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

BOOL NonZero(double length) { return !IsZeroLength(length); }

}  // namespace

#define KIRAVEL_RUN_PASS ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged

CDlgBlock::CDlgBlock(CWnd* pParent) : CDlgPrimitive(IDD_BLOCK, 3, {4101, 4104, 4106, 0}, pParent)
{
    AddCentre(m_shape.baseCentre);
    AddLength(4104, &m_shape.size.x, 1, LengthRule::positive);
    AddLength(4105, &m_shape.size.y, 1, LengthRule::positive);
    AddLength(4106, &m_shape.size.z, 2, LengthRule::nonZero);
}

INT_PTR CDlgBlock::DoModalWith(UINT captionId, UINT step, CBoxPrimitive& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgBlock::IsOkValid() const
{
    return IsPositiveLength(m_shape.size.x) && IsPositiveLength(m_shape.size.y) && NonZero(m_shape.size.z);
}

CDlgBlockTwoPoints::CDlgBlockTwoPoints(CWnd* pParent) : CDlgPrimitive(IDD_BLOCK_TWO_POINTS, 3, {4101, 4104, 4107, 0}, pParent)
{
    AddCentre(m_point1);
    AddLength(4104, &m_point2.x, 1);
    AddLength(4105, &m_point2.y, 1);
    AddLength(4106, &m_point2.z, 1);
    AddLength(4107, &m_dHeight, 2, LengthRule::nonZero);
}

INT_PTR CDlgBlockTwoPoints::DoModalWith(UINT captionId, UINT step, CCoord& point1, CCoord& point2, double& height,
                                        KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    m_point1 = point1;
    m_point2 = point2;
    m_dHeight = height;
    const INT_PTR result = Run(captionId, step, KIRAVEL_RUN_PASS);
    if (result != 0) {
        LengthsFromDisplay();
        point1 = m_point1;
        point2 = m_point2;
        height = m_dHeight;
    }
    return result;
}

BOOL CDlgBlockTwoPoints::IsOkValid() const
{
    return NonZero(m_point1.x - m_point2.x) && NonZero(m_point1.y - m_point2.y) && NonZero(m_dHeight);
}

CDlgSphere::CDlgSphere(CWnd* pParent) : CDlgPrimitive(IDD_SPHERE, 2, {4101, 4104, 0, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius, 1, LengthRule::positive);
}

INT_PTR CDlgSphere::DoModalWith(UINT captionId, UINT step, CShape512A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgSphere::IsOkValid() const { return IsPositiveLength(m_shape.radius); }

CDlgCylinder::CDlgCylinder(CWnd* pParent) : CDlgPrimitive(IDD_CYLINDER, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius, 1, LengthRule::positive);
    AddLength(4105, &m_shape.height, 2, LengthRule::nonZero);
}

INT_PTR CDlgCylinder::DoModalWith(UINT captionId, UINT step, CShape768A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgCylinder::IsOkValid() const { return IsPositiveLength(m_shape.radius) && NonZero(m_shape.height); }

CDlgCone1::CDlgCone1(CWnd* pParent) : CDlgPrimitive(IDD_CONE1, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.height, 2, LengthRule::nonZero);
    AddHiddenLength(&m_shape.radius2);
}

INT_PTR CDlgCone1::DoModalWith(UINT captionId, UINT step, CShape1024A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgCone1::IsOkValid() const { return IsPositiveLength(m_shape.radius1) && NonZero(m_shape.height); }

CDlgCone3::CDlgCone3(CWnd* pParent) : CDlgPrimitive(IDD_CONE3, 4, {4101, 4104, 4105, 4106}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.radius2, 2, LengthRule::positive);
    AddLength(4106, &m_shape.height, 3, LengthRule::nonZero);
}

INT_PTR CDlgCone3::DoModalWith(UINT captionId, UINT step, CShape1024A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgCone3::IsOkValid() const
{
    return IsPositiveLength(m_shape.radius1) && IsPositiveLength(m_shape.radius2) && NonZero(m_shape.height);
}

CDlgTube::CDlgTube(CWnd* pParent) : CDlgPrimitive(IDD_TUBE, 4, {4101, 4104, 4105, 4106}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.radius2, 2, LengthRule::positive);
    AddLength(4106, &m_shape.height, 3, LengthRule::nonZero);
}

INT_PTR CDlgTube::DoModalWith(UINT captionId, UINT step, CShape2048& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgTube::IsOkValid() const
{
    return IsPositiveLength(m_shape.radius1) && IsPositiveLength(m_shape.radius2) &&
           IsPositiveLength(m_shape.radius1 - m_shape.radius2) && NonZero(m_shape.height);
}

CDlgTorus::CDlgTorus(CWnd* pParent) : CDlgPrimitive(IDD_TORUS, 3, {4101, 4104, 4105, 0}, pParent)
{
    AddCentre(m_shape.centre);
    AddLength(4104, &m_shape.radius1, 1, LengthRule::positive);
    AddLength(4105, &m_shape.radius2, 2, LengthRule::positive);
}

INT_PTR CDlgTorus::DoModalWith(UINT captionId, UINT step, CShape2304& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS)
{
    return RunOnCopy(record, m_shape, captionId, step, KIRAVEL_RUN_PASS);
}

BOOL CDlgTorus::IsOkValid() const
{
    return IsPositiveLength(m_shape.radius1) && IsPositiveLength(m_shape.radius2) &&
           IsPositiveLength(m_shape.radius1 - m_shape.radius2);
}
