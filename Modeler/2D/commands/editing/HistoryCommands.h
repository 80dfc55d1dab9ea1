// Undo (37584) and redo (37585): one step back or forward in the active drawing's history through its view,
// then the command ends at once.
#pragma once

#include "CComKernel.h"

class CReg_Undo : public CRegCommand {
    DECLARE_DYNCREATE(CReg_Undo)
public:
    explicit CReg_Undo(CDr2dObj* pObj = nullptr, int nCommandId = 37584) : CRegCommand(pObj, nCommandId) {}

    void Start() override;
};

class CReg_Redo : public CRegCommand {
    DECLARE_DYNCREATE(CReg_Redo)
public:
    explicit CReg_Redo(CDr2dObj* pObj = nullptr, int nCommandId = 37585) : CRegCommand(pObj, nCommandId) {}

    void Start() override;
};

void RegisterHistoryCommands();
