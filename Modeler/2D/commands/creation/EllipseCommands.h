// Ellipses and elliptic arcs. CReg_Ellipse1 (37619 full, 37621 arc) takes the centre, the end of the first axis
// (or its typed length and angle) and the second semi-axis; CReg_Ellipse2 (37618 full, 37620 arc) the corners of
// the unturned bounding rectangle and a rotation. The arcs then take a start and an end angle and always run
// counter-clockwise from the start to a larger end. A scratch ellipse follows the cursor as a live figure.
#pragma once

#include "2D/CDR2D_Ellipse.h"
#include "2D/DraftCommand.h"

// What both share: the scratch ellipse, the angle steps and the end-angle rule.
class CRegEllipseCommand : public CDraftCommand {
    DECLARE_DYNAMIC(CRegEllipseCommand)
public:
    explicit CRegEllipseCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CDraftCommand(pObj, nCommandId) {}

    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    // e (an absolute direction) made relative to the first axis; below the start either the start is lowered by
    // a turn (pStart) or e raised by one. The end angle that results.
    static double ApplyEndAngleRule(double e, double rotation, double* pStart);

    CDR2D_DisplayPoint m_ptCenter;
    double m_dAxisA = 0.0;
    double m_dAxisB = 0.0;
    double m_dRotation = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 2 * 3.141592653589793;
    CDR2D_Ellipse m_ellScratch;

protected:
    bool IsArcCommand() const { return m_nCommandId == 37620 || m_nCommandId == 37621; }
    // The step from which the scratch ellipse follows the cursor.
    virtual int FirstPreviewStep() const = 0;
    // The cursor's drawing point changes the value of the step.
    virtual void FollowCursor(const CDR2D_DisplayPoint& cursor) = 0;
    virtual void AskStep(int nStep) = 0;
    void AskStartAngle();
    void AskEndAngle();
    // After the start angle (relative to the first axis from then on) and the end angle.
    void TakeStartAngle();
    void TakeEndAngle();
    void Execute();
    void ShowScratch(double dStartAngle);
};

class CReg_Ellipse1 : public CRegEllipseCommand {
    DECLARE_DYNCREATE(CReg_Ellipse1)
public:
    explicit CReg_Ellipse1(CDr2dObj* pObj = nullptr, int nCommandId = 37619) : CRegEllipseCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptAxis;
    int m_bTyped = 0;

protected:
    int FirstPreviewStep() const override { return 1; }
    void FollowCursor(const CDR2D_DisplayPoint& cursor) override;
    void AskStep(int nStep) override;
};

class CReg_Ellipse2 : public CRegEllipseCommand {
    DECLARE_DYNCREATE(CReg_Ellipse2)
public:
    explicit CReg_Ellipse2(CDr2dObj* pObj = nullptr, int nCommandId = 37618) : CRegEllipseCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptCorner1;
    CDR2D_DisplayPoint m_ptCorner2;

protected:
    int FirstPreviewStep() const override { return 2; }
    void FollowCursor(const CDR2D_DisplayPoint& cursor) override;
    void AskStep(int nStep) override;
};
