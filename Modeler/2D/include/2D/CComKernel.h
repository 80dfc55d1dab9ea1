// The 2D command step machine. Every interactive operation of a 2D view is a CComKernel: a drafting
// command (CRegCommand), a transparent command that runs over another (CExtCommand), or an argument
// object that collects one input for its owner (CComArgment). The switchboard (CDr2dObj) keeps one of
// them current and passes it every input of the active 2D view.
//
// A command runs in numbered steps: each step pushes an argument, which takes the input until it has its
// value and then resumes its owner (OnArgumentDone). A command owns the argument it pushed.
#pragma once

#include "2D/CDR2D_DisplayPoint.h"
#include "AfxString.h"
#include "CmdTarget.h"

class CDr2dObj;
class CView;

class CComKernel : public CCmdTarget {
public:
    enum Kind { kCommand = 0, kTransparent = 1, kArgument = 2 };

    ~CComKernel() override = default;

    virtual void OnCommandId(UINT) {}
    virtual void Start() {}
    // Enter (50002) and the popup items 50013-50022.
    virtual void InputId(UINT) {}
    // 1 the step's dialog was confirmed, 0 nothing done, -1 cancelled.
    virtual int DialogInput() { return 0; }
    virtual void StepBack() {}
    virtual void EndCommand() {}
    virtual void OnLButtonDown(UINT nFlags, int x, int y);
    virtual void OnLButtonUp(UINT, int, int) {}
    virtual void OnRButtonUp(UINT, int, int) {}
    virtual void OnMouseMove(UINT, int, int) {}
    // The object is about to lose the input: a transparent command starts over it, or a cancel deletes it.
    virtual void OnSuspend() {}
    // What was pushed over this object popped with resume.
    virtual void OnArgumentDone() {}
    virtual void OnActivateView(BOOL) {}
    virtual void OnInputBoxFocus(BOOL) {}
    virtual void RestoreRubberBand() {}
    virtual void ShowRubberBand() {}
    // 0 for a typed character, 46 for the Delete key.
    virtual void OnCharInput(int) {}
    // An entry confirmed in the keyboard value window.
    virtual void OnTypedEntry() {}

    // The standard end: clears the command name, shows the idle prompt, pops (resuming what lies below) and
    // deletes this object with its argument. Nothing may touch the object afterwards.
    void EndAndDelete();

    int m_nKind = kCommand;
    CDr2dObj* m_pObj = nullptr;
    CView* m_pView = nullptr;       // the active 2D view
    CView* m_pWorkView = nullptr;   // the view a command works in
    CString m_strText;
    int m_nClickX = 0;
    int m_nClickY = 0;
    int m_nCommandId = 0;

protected:
    CComKernel(CDr2dObj* pObj, int nKind, int nCommandId) : m_nKind(nKind), m_pObj(pObj), m_nCommandId(nCommandId) {}
};

// How a command that works on a selection in one view follows the views: while its first argument asks for the
// selection, the view it is asked in becomes the command's work view, and once something is selected a switch to
// another view ends the argument; a command whose work view went ends.
void FollowWorkView(CComKernel& command, CComKernel* pArgument, int nStep, bool bSelected);

// A drafting command. The switchboard's idle instance is the drafting factory.
class CRegCommand : public CComKernel {
public:
    explicit CRegCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CComKernel(pObj, kCommand, nCommandId) {}
    ~CRegCommand() override;

    void OnCommandId(UINT nId) override;
    void EndCommand() override { m_nStep = 0; }
    void OnLButtonDown(UINT, int, int) override {}

    int m_nStep = 0;
    CComKernel* m_pArgument = nullptr;   // owned
};

// A transparent command; the switchboard's idle instance is the transparent factory.
class CExtCommand : public CComKernel {
public:
    explicit CExtCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CComKernel(pObj, kTransparent, nCommandId) {}
    ~CExtCommand() override;

    void OnCommandId(UINT nId) override;
    void EndCommand() override;
    void OnLButtonDown(UINT, int, int) override {}

    int m_nStep = 0;
    CComKernel* m_pArgument = nullptr;   // owned
    CComKernel* m_pSuspended = nullptr;
    int m_nSuspendedKind = 0;
};

// An argument object: it serves its owner and resumes it when it has its value.
class CComArgment : public CComKernel {
public:
    CComArgment(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption = 0);

    void Start() override;
    int DialogInput() override;
    void StepBack() override;
    void EndCommand() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;
    // The argument has its value: the owner becomes current again and is resumed.
    virtual void FinishArgument();

    CComKernel* m_pOwner = nullptr;
    int m_nOwnerKind = 0;
    int m_nOption = 0;
    int m_nPromptId = 0;
    int m_nCurPromptId = 0;
    CDR2D_DisplayPoint m_ptPicked;
};

// The command object of a drafting or transparent id, made with the switchboard and the id.
using Dr2dCommandCreator = CComKernel* (*)(CDr2dObj* pObj, UINT nId);
// Registers the class of a drafting (37561 and up) or transparent (37501-37560) id; returns the one it
// replaces. An id without a class starts nothing.
Dr2dCommandCreator RegisterDrawingCommandClass(UINT nId, Dr2dCommandCreator creator);
Dr2dCommandCreator FindDrawingCommandClass(UINT nId);

// The view operations of the transparent ids that run on the active view without a command object
// (repaint, paper, previous view, zooms, extents, scrolling); TRUE when the id is one of them.
using Dr2dViewOperation = BOOL (*)(CView* pView, UINT nId);
void SetDrawingViewOperation(Dr2dViewOperation operation);
// Whether the id is one of those view operations and one is installed.
BOOL IsDrawingViewOperationId(UINT nId);

// Makes the argument current over its owner command, which keeps it, and starts it; a refused argument is deleted
// and the owner ends (FALSE: nothing may touch the owner afterwards). The caller includes CDr2dObj.h.
template <class Owner>
BOOL PushOwnedArgument(Owner& owner, CComArgment* pArgument)
{
    if (!owner.m_pObj || !owner.m_pObj->PushCommand(CComKernel::kArgument, pArgument)) {
        delete pArgument;
        owner.EndCommand();
        return FALSE;
    }
    owner.m_pArgument = pArgument;
    pArgument->Start();
    return TRUE;
}

template <class Command>
CComKernel* CreateDrawingCommand(CDr2dObj* pObj, UINT nId)
{
    return new Command(pObj, int(nId));
}
