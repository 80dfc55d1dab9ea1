// The line commands: a line between two points (37561), a rectangle from two corners (37631, a group of four
// lines), a polyline of segments through a run of points (37562; 37632 in horizontal and vertical steps) and a
// free curve through a run of points (37565). Each execution is made as the view's creation and the command
// starts over; a step back drops every point entered.
#pragma once

#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/DraftCommand.h"

class CReg_Rect : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Rect)
public:
    explicit CReg_Rect(CDr2dObj* pObj = nullptr, int nCommandId = 37631) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPointArray m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;

protected:
    void AskFirst();
    void AskSecond();
    void Execute();
};

class CReg_Line : public CReg_Rect {
    DECLARE_DYNCREATE(CReg_Line)
public:
    explicit CReg_Line(CDr2dObj* pObj = nullptr, int nCommandId = 37561) : CReg_Rect(pObj, nCommandId) {}
};

class CReg_Lines : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Lines)
public:
    explicit CReg_Lines(CDr2dObj* pObj = nullptr, int nCommandId = 37562) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPointArray m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;

protected:
    void AskFirstPoint();
    void AskMorePoints();
    // A segment between every two successive points that differ, each one undo step.
    virtual void Execute();
};

class CReg_Curve : public CReg_Lines {
    DECLARE_DYNCREATE(CReg_Curve)
public:
    explicit CReg_Curve(CDr2dObj* pObj = nullptr, int nCommandId = 37565) : CReg_Lines(pObj, nCommandId) {}

protected:
    // One curve through all the points, one undo step.
    void Execute() override;
};
