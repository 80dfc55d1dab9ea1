// Undo (37584) and redo (37585): one step back or forward in the active drawing's history through its view;
// the frame read (37582): a drawing file chosen in the open dialog read onto the drawing's frame layer. Each
// ends at once.
#pragma once

#include "2D/CComKernel.h"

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

// The command ends before the read, which runs with the command below current; a cancelled dialog changes nothing.
class CReg_WakuRead : public CRegCommand {
    DECLARE_DYNCREATE(CReg_WakuRead)
public:
    explicit CReg_WakuRead(CDr2dObj* pObj = nullptr, int nCommandId = 37582) : CRegCommand(pObj, nCommandId) {}

    void Start() override { ChooseAndRead(); }
    void ChooseAndRead();
};

void RegisterHistoryCommands();
