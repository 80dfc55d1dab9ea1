// The switchboard of the 2D commands: which object gets the input of the 2D views, the chain of suspended
// objects below it, the routing of the 2D command ids and the one-shot snap choice.
#include "2D/CDr2dObj.h"

#include "2D/CComKernel.h"
#include "WinApp.h"
#include "Wnd.h"

namespace {

constexpr UINT kCommandNameMessage = 0x1410;
constexpr UINT kPromptMessage = 0x1411;

void SendToMainWindow(UINT message, int nId)
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->SendMessage(message, WPARAM(nId), 0);
}

// The object below an object in the chain: a transparent command's suspended object, an argument's owner.
CComKernel* Below(CComKernel* pObject, int* pKind)
{
    if (auto* pTransparent = dynamic_cast<CExtCommand*>(pObject)) {
        *pKind = pTransparent->m_nSuspendedKind;
        return pTransparent->m_pSuspended;
    }
    if (auto* pArgument = dynamic_cast<CComArgment*>(pObject)) {
        *pKind = pArgument->m_nOwnerKind;
        return pArgument->m_pOwner;
    }
    *pKind = 0;
    // A regular command has nothing below it, which ends a walk down the chain.
    return nullptr;
}

// An argument about to be deleted leaves its owner, which would otherwise delete it a second time.
void ReleaseFromOwner(CComKernel* pArgument)
{
    auto* pArg = dynamic_cast<CComArgment*>(pArgument);
    if (!pArg) return;
    if (auto* pCommand = dynamic_cast<CRegCommand*>(pArg->m_pOwner); pCommand && pCommand->m_pArgument == pArg)
        pCommand->m_pArgument = nullptr;
    if (auto* pTransparent = dynamic_cast<CExtCommand*>(pArg->m_pOwner); pTransparent && pTransparent->m_pArgument == pArg)
        pTransparent->m_pArgument = nullptr;
}

}  // namespace

void CDr2dObj::ShowCommandName(int nId)
{
    SendToMainWindow(kCommandNameMessage, nId);
}

void CDr2dObj::ShowPrompt(int nId)
{
    SendToMainWindow(kPromptMessage, nId);
}

// FALSE means the id was not taken: there is no active view, or it is 37500. An id outside the
// drafting ranges, such as 37651, cancels the running command and still returns TRUE.
BOOL CDr2dObj::RouteCommand(UINT nId)
{
    if (!m_pActiveView) return FALSE;
    if (nId >= 37526 && nId <= 37532) {
        // A second snap choice before EndSnapOverride() must not save the first choice as the mode
        // to go back to.
        if (!m_bSnapOverride) {
            m_nSavedSnapMode = m_snap.mode;
            m_nSavedAperture = m_snap.aperture;
        }
        // The id picks by position: 37528 gives modes[2], 0x201. The last entry, for 37532, adds
        // bit 0x1 to the saved mode, so 0x10 becomes 0x11.
        const int modes[] = {0x101, 0x5, 0x201, 0x3, 0x11, 0x0, m_nSavedSnapMode | 0x1};
        m_snap.mode = modes[nId - 37526];
        m_bSnapOverride = 1;
        m_nSnapCommandId = int(nId);
        return TRUE;
    }
    const bool drawingRange = (nId >= 37500 && nId <= 37638) || (nId >= 37643 && nId <= 37650) ||
                              (nId >= 37652 && nId <= 37660);
    if (!drawingRange) {
        CancelCommand();
        return TRUE;
    }
    if (nId == 37500) return FALSE;
    if (nId > 37560) {
        // Pushing the idle command ends whatever runs; ids up to 37560 skip this, so the running
        // command stays to be suspended.
        PushCommand(CComKernel::kCommand, m_pIdleCommand);
        m_pCurrent->OnCommandId(nId);
    } else {
        m_pIdleExtCommand->OnCommandId(nId);
    }
    return TRUE;
}

void CDr2dObj::EndSnapOverride()
{
    if (!m_bSnapOverride) return;
    m_snap.mode = m_nSavedSnapMode;
    m_snap.aperture = m_nSavedAperture;
    m_bSnapOverride = 0;
    m_nSnapCommandId = 0;
}

BOOL CDr2dObj::PushCommand(int nMode, CComKernel* pObject)
{
    switch (nMode) {
    case CComKernel::kTransparent:
        m_pCurrent->OnSuspend();
        if (auto* pTransparent = dynamic_cast<CExtCommand*>(pObject)) {
            // m_pSaved holds one level, so the transparent command keeps its own link, which
            // Below() follows when the chain is longer.
            pTransparent->m_pSuspended = m_pCurrent;
            pTransparent->m_nSuspendedKind = m_nMode;
        }
        m_pSaved = m_pCurrent;
        m_nSavedKind = m_nMode;
        break;
    case CComKernel::kArgument:
        m_pSaved = m_pCurrent;
        m_nSavedKind = m_nMode;
        break;
    default:
        if (m_nMode == CComKernel::kArgument) {
            // An argument's EndCommand() also ends its owner, which is enough above a regular
            // command; over another owner the whole chain is cancelled.
            const auto* pArgument = dynamic_cast<CComArgment*>(m_pCurrent);
            if (pArgument && pArgument->m_nOwnerKind != CComKernel::kCommand)
                CancelCommand();
            else
                m_pCurrent->EndCommand();
        } else if (m_nMode == CComKernel::kTransparent) {
            CancelCommand();
        } else if (m_pCurrent != pObject) {
            m_pCurrent->EndCommand();
        }
        m_pSaved = nullptr;
        m_nSavedKind = 0;
        break;
    }
    m_pCurrent = pObject;
    m_nMode = nMode;
    m_pCurrent->m_pView = m_pActiveView;
    return TRUE;
}

// Makes the object below current but does not delete the popped one. With a transparent command
// over the argument of a regular command, the first pop makes the argument current and saves its
// owner; the second makes the owner current and saves null.
void CDr2dObj::PopCommand(BOOL bResume)
{
    if (!m_pSaved) {
        m_pCurrent = m_pIdleCommand;
        m_nMode = CComKernel::kCommand;
        m_pCurrent->m_pView = m_pActiveView;
        return;
    }
    m_pCurrent = m_pSaved;
    m_nMode = m_nSavedKind;
    m_pSaved = Below(m_pCurrent, &m_nSavedKind);
    m_pCurrent->m_pView = m_pActiveView;
    if (!bResume) return;
    m_pCurrent->OnArgumentDone();
    // OnArgumentDone() may push or pop, so the view is set again on whatever is current now.
    m_pCurrent->m_pView = m_pActiveView;
}

void CDr2dObj::ForgetView(CView* pView)
{
    if (!pView) return;
    bool bWorkedIn = false;
    int nKind = m_nMode;
    // The whole chain is walked, since a suspended object may hold the view as well. The cancel
    // waits until the pointers are cleared, so the objects it ends no longer see that view. Idle
    // commands lose the pointer without causing a cancel.
    for (CComKernel* pObject = m_pCurrent; pObject; pObject = Below(pObject, &nKind)) {
        const bool bIdle = pObject == m_pIdleCommand || pObject == m_pIdleExtCommand;
        if (pObject->m_pWorkView == pView) {
            pObject->m_pWorkView = nullptr;
            if (!bIdle) bWorkedIn = true;
        }
        if (pObject->m_pView == pView) pObject->m_pView = nullptr;
    }
    if (m_pActiveView == pView) {
        m_pActiveView = nullptr;
        m_pActiveList = nullptr;
    }
    if (bWorkedIn) CancelCommand();
}

void CDr2dObj::CancelCommand()
{
    if (!m_pSaved) {
        // The current command's end may pop to the idle command itself.
        m_pCurrent->EndCommand();
    } else {
        CComKernel* pObject = m_pCurrent;
        pObject->OnSuspend();
        ReleaseFromOwner(pObject);
        delete pObject;
        while (m_pSaved) {
            pObject = m_pSaved;
            // The link is read before the object is deleted below. Objects go from top to bottom
            // and the loop stops at the first regular command; the idle commands met on the way
            // are not deleted, as they are used again.
            m_pSaved = Below(pObject, &m_nSavedKind);
            if (pObject == m_pIdleExtCommand) continue;
            if (pObject->m_nKind == CComKernel::kArgument) {
                ReleaseFromOwner(pObject);
                delete pObject;
                continue;
            }
            const bool plain = pObject->m_nKind == CComKernel::kCommand;
            if (pObject != m_pIdleCommand) {
                pObject->OnSuspend();
                delete pObject;
            }
            if (plain) break;
        }
    }
    // The end of the current command may have changed these fields, so the idle state is set in
    // full.
    m_pCurrent = m_pIdleCommand;
    m_nMode = CComKernel::kCommand;
    m_pSaved = nullptr;
    m_nSavedKind = 0;
    m_pCurrent->m_pView = m_pActiveView;
}
