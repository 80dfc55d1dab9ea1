// The commands that cut, corner and merge picked entities: break (37592), trim (37593), corner (37622) and
// merge (37623). Each asks two entities, makes one undo step through its view operation and starts again.
#pragma once

#include "2D/PickCommand.h"

#include "2D/CDR2D_DisplayPoint.h"

// Break: the entity to break near the place to break it, then the cutting entity.
class CReg_Break : public CRegPickCommand {
public:
    explicit CReg_Break(CDr2dObj* pObj = nullptr, int nCommandId = 37592) : CRegPickCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPrim* m_pSecond = nullptr;
    CDR2D_DisplayPoint m_ptPick;

protected:
    // The prompts of the two steps and which pick carries the pick point (0 the first, 1 the second).
    virtual int FirstPrompt() const { return 51012; }
    virtual int SecondPrompt() const { return 51014; }
    virtual int PickedStep() const { return 0; }
    void Execute();
};

// Trim: the boundary, then the entity to trim on the piece that is to go.
class CReg_Trim : public CReg_Break {
public:
    explicit CReg_Trim(CDr2dObj* pObj = nullptr, int nCommandId = 37593) : CReg_Break(pObj, nCommandId) {}

protected:
    int FirstPrompt() const override { return 51082; }
    int SecondPrompt() const override { return 51083; }
    int PickedStep() const override { return 1; }
};

// Corner: two lines or arcs, each picked on the side that stays. A pair without a corner asks the second again.
class CReg_Fillet0 : public CRegPickCommand {
public:
    explicit CReg_Fillet0(CDr2dObj* pObj = nullptr, int nCommandId = 37622) : CRegPickCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPrim* m_pSecond = nullptr;
    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;
};

// Merge: two lines, two arcs or two free curves (the second of the first one's kind); circles refused.
class CReg_Marge : public CRegPickCommand {
public:
    explicit CReg_Marge(CDr2dObj* pObj = nullptr, int nCommandId = 37623) : CRegPickCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPrim* m_pSecond = nullptr;
};

// Joint: a selection, then the tolerance and free-move option in the joining dialog (kept between runs).
class CReg_Joint : public CRegPickCommand {
public:
    explicit CReg_Joint(CDr2dObj* pObj = nullptr, int nCommandId = 37625) : CRegPickCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnArgumentDone() override;

    double m_dTolerance = 0.01;
    int m_bFreeMove = 0;

protected:
    void AskEntities();
    void AskTolerance();
};

// The command classes by their ids, trimming and cut among them.
void RegisterCuttingCommands();
