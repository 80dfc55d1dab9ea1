// Circles from a centre and a radius (37563) and arcs from a centre, a radius, a start and an end angle (37564),
// with the arc shown from its start to the cursor while the angles are asked. Both take every value at once from
// their numeric dialog and start over after each one made.
#pragma once

#include "2D/DraftCommand.h"

class CReg_Circle : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Circle)
public:
    explicit CReg_Circle(CDr2dObj* pObj = nullptr, int nCommandId = 37563) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    int DialogInput() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptCenter;
    double m_dRadius = 0.0;

protected:
    void AskCenter();
    void AskRadius();
    void Execute();
};

class CReg_Arc : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Arc)
public:
    explicit CReg_Arc(CDr2dObj* pObj = nullptr, int nCommandId = 37564) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    int DialogInput() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    CDR2D_DisplayPoint m_ptCenter;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    POINT m_ptScrCenter{0, 0};
    int m_nScrRadius = 0;
    POINT m_ptScrStart{0, 0};
    POINT m_ptScrEnd{0, 0};

protected:
    void AskCenter();
    void AskRadius();
    void AskStartAngle();
    void AskEndAngle();
    void Execute();
    // The preview's pixels from the centre, the radius and the start (the point at angle 0 while the start is
    // asked); the end at the start.
    void PlacePreview();
    void DrawPreview();
};
