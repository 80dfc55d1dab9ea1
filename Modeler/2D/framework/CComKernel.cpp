/*
 * Maps command ids to creator functions and implements the objects that take 2D input: drafting
 * commands, transparent commands and arguments. The two OnCommandId methods create the object for
 * an id, push it on the CDr2dObj and then start it. Ending goes the other way through PopCommand,
 * whose flag decides whether the object below is told to resume; arguments pass several events on
 * to their owner.
 */
#include "2D/CComKernel.h"

#include "2D/CDr2dObj.h"
#include "View.h"

#include <map>

namespace {

std::map<UINT, Dr2dCommandCreator>& Registry()
{
    static std::map<UINT, Dr2dCommandCreator> registry;
    return registry;
}

constexpr int kIdlePrompt = 20700;

}  // namespace

// The last registration for an id wins; the creator it replaces is returned, or null for a new id.
Dr2dCommandCreator RegisterDrawingCommandClass(UINT nId, Dr2dCommandCreator creator)
{
    Dr2dCommandCreator& slot = Registry()[nId];
    const Dr2dCommandCreator previous = slot;
    slot = creator;
    return previous;
}

namespace {

Dr2dViewOperation s_viewOperation = nullptr;

}  // namespace

void SetDrawingViewOperation(Dr2dViewOperation operation)
{
    s_viewOperation = operation;
}

// False until an operation is set, which lets CExtCommand::OnCommandId call s_viewOperation
// without a null test. 37508 lies in neither range.
BOOL IsDrawingViewOperationId(UINT nId)
{
    return s_viewOperation && ((nId >= 37503 && nId <= 37507) || (nId >= 37509 && nId <= 37519));
}

Dr2dCommandCreator FindDrawingCommandClass(UINT nId)
{
    const auto found = Registry().find(nId);
    return found == Registry().end() ? nullptr : found->second;
}

void CComKernel::OnLButtonDown(UINT, int x, int y)
{
    m_nClickX = x;
    m_nClickY = y;
}

void FollowWorkView(CComKernel& command, CComKernel* pArgument, int nStep, bool bSelected)
{
    // Step 0 ties the command to the view of its argument: before a selection that view is
    // recorded, afterwards an argument in another view is ended. Otherwise a missing work view
    // ends the command, through its argument if there is one.
    if (nStep == 0 && pArgument) {
        if (!bSelected)
            command.m_pWorkView = pArgument->m_pView;
        else if (pArgument->m_pView != command.m_pWorkView)
            pArgument->EndCommand();
        return;
    }
    if (!command.m_pWorkView) {
        if (pArgument)
            pArgument->EndCommand();
        else
            command.EndCommand();
    }
}

void CComKernel::EndAndDelete()
{
    CDr2dObj::ShowCommandName(0);
    CDr2dObj::ShowPrompt(kIdlePrompt);
    // The pop comes first because it needs m_pObj; after delete this no member may be used, by
    // callers either.
    if (m_pObj) m_pObj->PopCommand(TRUE);
    delete this;
}

// ---- drafting commands

CRegCommand::~CRegCommand()
{
    delete m_pArgument;
}

// The drafting factory: the idle command makes the command of the id current and starts it.
void CRegCommand::OnCommandId(UINT nId)
{
    const Dr2dCommandCreator create = FindDrawingCommandClass(nId);
    if (!create || !m_pObj) {
        if (m_pObj) m_pObj->PopCommand(TRUE);
        // 37650 prints the active drawing view.
        if (nId == 37650 && m_pObj && m_pObj->m_pActiveView) m_pObj->m_pActiveView->SendMessage(WM_COMMAND, 57607, 0);
        return;
    }
    CComKernel* pCommand = create(m_pObj, nId);
    // PushCommand sets m_pView and makes the command current, so it has to precede Start().
    m_pObj->PushCommand(kCommand, pCommand);
    CDr2dObj::ShowCommandName(int(nId));
    pCommand->Start();
}

// ---- transparent commands

CExtCommand::~CExtCommand()
{
    delete m_pArgument;
}

// The transparent factory: the command of the id runs over the current object.
void CExtCommand::OnCommandId(UINT nId)
{
    if (!m_pObj) return;
    // A view operation that returns false falls through to a registered command of the same id.
    if (IsDrawingViewOperationId(nId) && s_viewOperation(m_pObj->m_pActiveView, nId)) {
        // The running command's name shows again.
        if (const CComKernel* pCurrent = m_pObj->GetCurrent()) CDr2dObj::ShowCommandName(pCurrent->m_nCommandId);
        return;
    }
    const Dr2dCommandCreator create = FindDrawingCommandClass(nId);
    if (!create) return;
    CComKernel* pCommand = create(m_pObj, nId);
    m_pObj->PushCommand(kTransparent, pCommand);
    pCommand->Start();
}

void CExtCommand::EndCommand()
{
    CDr2dObj::ShowCommandName(0);
    CDr2dObj::ShowPrompt(kIdlePrompt);
    if (m_pObj) m_pObj->PopCommand(TRUE);
}

// ---- argument objects

CComArgment::CComArgment(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption)
    : CComKernel(pObj, kArgument, nCommandId), m_pOwner(pOwner), m_nOwnerKind(pOwner ? pOwner->m_nKind : 0),
      m_nOption(nOption), m_nPromptId(nPromptId), m_nCurPromptId(nPromptId)
{
}

void CComArgment::Start()
{
    CDr2dObj::ShowPrompt(m_nPromptId);
}

int CComArgment::DialogInput()
{
    if (m_pOwner && m_pOwner->DialogInput() == 1) FinishArgument();
    return 0;
}

void CComArgment::StepBack()
{
    if (m_pOwner) m_pOwner->StepBack();
}

void CComArgment::EndCommand()
{
    CComKernel* pOwner = m_pOwner;
    // FALSE keeps PopCommand from calling the owner's OnArgumentDone(), which would report a
    // cancelled argument as finished; the owner is then ended too.
    if (m_pObj) m_pObj->PopCommand(FALSE);
    if (pOwner) pOwner->EndCommand();
}

// ShowRubberBand already takes the owner's feedback along: a second XOR drawing would wipe it.
void CComArgment::OnArgumentDone()
{
    ShowRubberBand();
    CDr2dObj::ShowCommandName(m_nCommandId);
    CDr2dObj::ShowPrompt(m_nPromptId);
}

void CComArgment::OnActivateView(BOOL bActivate)
{
    if (m_pOwner) m_pOwner->OnActivateView(bActivate);
}

void CComArgment::RestoreRubberBand()
{
    if (m_pOwner) m_pOwner->RestoreRubberBand();
}

void CComArgment::ShowRubberBand()
{
    if (m_pOwner) m_pOwner->ShowRubberBand();
}

void CComArgment::FinishArgument()
{
    if (m_pObj) m_pObj->PopCommand(TRUE);
}
