// The view commands by two points, transparent over the running command: the window zoom (37502, also popup
// item 50011) fills the view with the rectangle of the two points, the pan (37508) moves the drawing from the
// first point to the second. A second point on the first is asked again; a step back at the second point starts
// over. When they end, the command they ran over resumes and shows its band at the new view.
#pragma once

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPointArray.h"

class CDr2dView;

class CExtTwoPointView : public CExtCommand {
public:
    ~CExtTwoPointView() override = default;

    void Start() override;
    void StepBack() override;
    void EndCommand() override { EndAndDelete(); }
    void OnArgumentDone() override;

    CDR2D_DisplayPointArray m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;

protected:
    CExtTwoPointView(CDr2dObj* pObj, int nCommandId, int nFirstPrompt, int nSecondPrompt, int nRubberKind)
        : CExtCommand(pObj, nCommandId), m_nFirstPrompt(nFirstPrompt), m_nSecondPrompt(nSecondPrompt),
          m_nRubberKind(nRubberKind)
    {
    }
    // The view change on the active view; the view repaints itself.
    virtual void Apply(CDr2dView& view, const CDR2D_DisplayPoint& first, const CDR2D_DisplayPoint& second) = 0;

private:
    void AskFirst();
    void AskSecond();
    void Finish();

    int m_nFirstPrompt;
    int m_nSecondPrompt;
    int m_nRubberKind;
};

class CExt_ZoomWin : public CExtTwoPointView {
public:
    explicit CExt_ZoomWin(CDr2dObj* pObj = nullptr, int nCommandId = 37502)
        : CExtTwoPointView(pObj, nCommandId, 20839, 20840, 2)
    {
    }

protected:
    void Apply(CDr2dView& view, const CDR2D_DisplayPoint& first, const CDR2D_DisplayPoint& second) override;
};

class CExt_ZoomPan : public CExtTwoPointView {
public:
    explicit CExt_ZoomPan(CDr2dObj* pObj = nullptr, int nCommandId = 37508)
        : CExtTwoPointView(pObj, nCommandId, 20607, 20764, 1)
    {
    }

protected:
    void Apply(CDr2dView& view, const CDR2D_DisplayPoint& first, const CDR2D_DisplayPoint& second) override;
};

void RegisterZoomCommands();
