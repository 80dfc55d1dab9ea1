// The commands that change properties and structure: change of layer, pen type and width (37586) with a sample
// entity to take them from, group (37600) and ungroup (37601), and the clean-up of overlapping lines and arcs
// (37634). Each starts over after its action.
#pragma once

#include "2D/DrawingEditCommand.h"

class CReg_Chprop : public CRegEditCommand {
public:
    CReg_Chprop(CDr2dObj* pObj = nullptr, int nCommandId = 37586) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;

    CObList m_sample;
    int m_nFlags = 7;
    int m_nLayer = 0;
    int m_nPenType = 0;
    int m_nPenWidth = 1;

protected:
    void TakeValuesOf(const CObList& list);
    void AskProperties();
};

class CReg_GroupM : public CRegEditCommand {
public:
    CReg_GroupM(CDr2dObj* pObj = nullptr, int nCommandId = 37600) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;
};

class CReg_GroupD : public CRegEditCommand {
public:
    CReg_GroupD(CDr2dObj* pObj = nullptr, int nCommandId = 37601) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
};

class CReg_Overlap : public CRegEditCommand {
public:
    CReg_Overlap(CDr2dObj* pObj = nullptr, int nCommandId = 37634) : CRegEditCommand(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

    int m_nFlags = 0;
};

void RegisterGroupCommands();
