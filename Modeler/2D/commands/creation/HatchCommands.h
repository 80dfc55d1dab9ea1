// The hatch by clicked points (37583): a boundary of points ended by Enter, shown closed in the rubber-band
// colour while the hatch settings sheet asks how it is hatched, then hatched with lines or a pattern in the
// active view; the command starts over. A step back drops every point entered.
#pragma once

#include "CDR2D_DisplayPointArray.h"
#include "DraftCommand.h"

class CReg_Hatching1 : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Hatching1)
public:
    explicit CReg_Hatching1(CDr2dObj* pObj = nullptr, int nCommandId = 37583) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPointArray m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;

protected:
    void AskFirstPoint();
    void AskMorePoints();
    void Hatch();
};
