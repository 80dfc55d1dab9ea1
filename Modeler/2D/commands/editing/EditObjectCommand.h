// The general edit command (37657): the picked entities' box is marked by four corner handles; dragging inside
// the box moves the selection (with Ctrl held, copies it), dragging a handle scales it about the opposite
// corner, Delete erases it and the popup makes or dissolves groups. After a move, copy or scale the result
// stays selected with new handles.
#pragma once

#include "2D/DrawingEditCommand.h"
#include "2D/MovePreview.h"

#include <vector>

class CReg_EditObj : public CRegEditCommand {
public:
    enum Action { kMove = 37587, kCopy = 37588, kErase = 37589, kScale = 37657, kGroup = 37600, kUngroup = 37601 };

    CReg_EditObj(CDr2dObj* pObj = nullptr, int nCommandId = 37657) : CRegEditCommand(pObj, nCommandId) {}
    ~CReg_EditObj() override;

    void Start() override;
    void StepBack() override { EndCommand(); }
    void EndCommand() override;
    void OnArgumentDone() override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnLButtonUp(UINT nFlags, int x, int y) override;
    void OnRButtonUp(UINT nFlags, int x, int y) override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void InputId(UINT nId) override;
    void OnCharInput(int nCode) override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    int m_nAction = kMove;
    double m_dScale = 1.0;
    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;
    CDR2D_DisplayPoint m_corners[4];   // (min x, min y), (max x, min y), (max x, max y), (min x, max y)
    POINT m_screen[4] {};
    CDR2D_DisplayPoint m_ptLast;

protected:
    // The box of the selection and the handles shown (step 1).
    void ShowHandles();
    void EraseFigures();
    // The copies that the drag moves or scales, shown from the first mouse move on.
    void BuildPreview();
    void Execute();
    void MakeGroup();
    void DissolveGroups();

private:
    std::vector<std::vector<POINT>> m_shown;
    MovePreview m_preview;
};

void RegisterEditObjectCommand();
