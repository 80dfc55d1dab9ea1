// The primitive-solid panels without integer settings: block, block by two points, sphere,
// cylinder, cone, cone frustum, tube and torus. Each DoModalWith takes the caption id, the command
// step, the command's record, the own attributes and layer, the source attributes and layer, the
// reopened flag and the caller's attributes-changed flag; the record takes the edited values back
// for every result but 0, Cancel included.
#pragma once

#include "panels/DlgPrimitive.h"
#include "Lib/SolidPreviews.h"

#define KIRAVEL_PRIMITIVE_RUN_ARGUMENTS                                                                   \
    CStoneAttr &ownAttr, int &ownLayer, const CStoneAttr &sourceAttr, int sourceLayer, int reopened,       \
        int &attributesChanged

class CDlgBlock : public CDlgPrimitive {
public:
    CDlgBlock(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CBoxPrimitive& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CBoxPrimitive m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgBlockTwoPoints : public CDlgPrimitive {
public:
    CDlgBlockTwoPoints(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CCoord& point1, CCoord& point2, double& height,
                        KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CCoord m_point1;
    CCoord m_point2;
    double m_dHeight = 0.0;

protected:
    BOOL IsOkValid() const override;
};

class CDlgSphere : public CDlgPrimitive {
public:
    CDlgSphere(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape512A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape512A m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgCylinder : public CDlgPrimitive {
public:
    CDlgCylinder(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape768A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape768A m_shape;

protected:
    BOOL IsOkValid() const override;
};

// The pointed cone: "Radius2" passes through without a field.
class CDlgCone1 : public CDlgPrimitive {
public:
    CDlgCone1(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1024A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape1024A m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgCone3 : public CDlgPrimitive {
public:
    CDlgCone3(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1024A& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape1024A m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgTube : public CDlgPrimitive {
public:
    CDlgTube(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape2048& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape2048 m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgTorus : public CDlgPrimitive {
public:
    CDlgTorus(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape2304& record, KIRAVEL_PRIMITIVE_RUN_ARGUMENTS);
    CShape2304 m_shape;

protected:
    BOOL IsOkValid() const override;
};
