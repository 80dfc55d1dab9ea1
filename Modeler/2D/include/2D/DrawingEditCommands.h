// The editing commands: erase (37589), move (37587) and copy (37588) with a scale and a rotation about the base
// point, mirror and mirror copy (37590, 37591), each repeating until ended. A destination given in another
// drawing's view transfers the selection there (a move erases it here).
#pragma once

#include "2D/DrawingEditCommand.h"
#include "2D/MovePreview.h"

class CReg_Erase : public CRegEditCommand {
public:
    CReg_Erase(CDr2dObj* pObj = nullptr, int nCommandId = 37589) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;
};

// Move and copy share one layout: select, scale and angle, base point, destination.
class CReg_Move : public CRegEditCommand {
public:
    CReg_Move(CDr2dObj* pObj = nullptr, int nCommandId = 37587) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnArgumentDone() override;
    // At the destination the preview follows the cursor.
    void OnMouseMove(UINT nFlags, int x, int y) override;

    double m_dScale = 1.0;
    double m_dAngle = 0.0;
    CDR2D_DisplayPoint m_ptBase;
    CDR2D_DisplayPoint m_ptDestination;
    MovePreview m_preview;

protected:
    BOOL IsCopy() const { return m_nCommandId == 37588; }
    void AskTransform();
    void AskBase();
    void AskDestination();
    void Execute();
};

class CReg_Copy : public CReg_Move {
public:
    CReg_Copy(CDr2dObj* pObj = nullptr, int nCommandId = 37588) : CReg_Move(pObj, nCommandId) {}
};

class CReg_Mirror : public CRegEditCommand {
public:
    CReg_Mirror(CDr2dObj* pObj = nullptr, int nCommandId = 37590) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;

protected:
    void AskFirst();
    void AskSecond();
};

// Registers the editing commands by their ids.
void RegisterEditingCommands();
