// The commands that measure, list and detail: the distance between two points (37603), the data of one picked
// entity (37602) and the detail view (37652): the detail circle, the leader point, the view circle and the gap,
// then the enlarged copies on a layer of their own. Each repeats until ended.
#pragma once

#include "2D/DrawingEditCommand.h"

#include <vector>

class CReg_Dist : public CRegEditCommand {
public:
    CReg_Dist(CDr2dObj* pObj = nullptr, int nCommandId = 37603) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    std::vector<CDR2D_DisplayPoint> m_points;
    CDR2D_DisplayPoint m_ptEntered;

protected:
    void AskFirstPoint();
    void AskSecondPoint();
    void Execute();
};

class CReg_List : public CRegEditCommand {
public:
    CReg_List(CDr2dObj* pObj = nullptr, int nCommandId = 37602) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

protected:
    void AskEntity();
    void Execute();
};

class CReg_DrawZoom : public CRegEditCommand {
public:
    CReg_DrawZoom(CDr2dObj* pObj = nullptr, int nCommandId = 37652) : CRegEditCommand(pObj, nCommandId) {}
    ~CReg_DrawZoom() override;

    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnArgumentDone() override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    CDR2D_DisplayPoint m_ptDetailCentre;
    CDR2D_DisplayPoint m_ptLeader;
    CDR2D_DisplayPoint m_ptViewCentre;
    double m_dDetailRadius = 0.0;
    double m_dViewRadius = 0.0;
    double m_dGap = 0.0;

protected:
    void AskCentre();
    void AskRadius();
    void AskLeaderPoint();
    void AskDetailCentre();
    void AskDetailRadius();
    void AskGap();
    void Execute();
    // The detail circle from step 2 on, and the leader from P2 to P3 at step 4, as live figures of the view.
    void DrawPreview();
    void ErasePreview();

private:
    std::vector<std::vector<POINT>> m_shown;
};

void RegisterQueryCommands();
