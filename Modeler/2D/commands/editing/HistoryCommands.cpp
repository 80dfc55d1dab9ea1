#include "HistoryCommands.h"

#include "CDr2dObj.h"
#include "CDr2dView.h"

IMPLEMENT_DYNCREATE(CReg_Undo, CCmdTarget)
IMPLEMENT_DYNCREATE(CReg_Redo, CCmdTarget)

void CReg_Undo::Start()
{
    BeginWaitCursor();
    if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->UndoOperation();
    EndWaitCursor();
    EndAndDelete();
}

void CReg_Redo::Start()
{
    BeginWaitCursor();
    if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->RedoOperation();
    EndWaitCursor();
    EndAndDelete();
}

void RegisterHistoryCommands()
{
    RegisterDrawingCommandClass(37584, &CreateDrawingCommand<CReg_Undo>);
    RegisterDrawingCommandClass(37585, &CreateDrawingCommand<CReg_Redo>);
}
