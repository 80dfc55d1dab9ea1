/*
 * Asks for dimensions one after another and explodes each in its own undo step. OnArgumentDone
 * handles one pick and calls Start for the next; a return without a pick ends the command.
 */
#include "ExplodeDimension.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"

namespace {

constexpr int kPrompt = 51033;

}  // namespace

IMPLEMENT_DYNCREATE(CReg_DimExplode, CCmdTarget)

void CReg_DimExplode::Start()
{
    AskDimension();
}

void CReg_DimExplode::AskDimension()
{
    m_nStep = 0;
    m_selection.RemoveAll();
    auto* pArgument = new CArg_Entity(m_pObj, this, m_nCommandId, kPrompt, &m_selection, 0, DR2D_TYPE_DIMENSION, 0);
    // An argument that could not be pushed is deleted here, and m_pArgument is not set to it.
    if (!m_pObj || !m_pObj->PushCommand(kArgument, pArgument)) {
        delete pArgument;
        EndCommand();
        return;
    }
    m_pArgument = pArgument;
    pArgument->Start();
}

void CReg_DimExplode::OnArgumentDone()
{
    m_pPicked = m_selection.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_selection.GetHead());
    m_selection.RemoveAll();
    delete m_pArgument;
    m_pArgument = nullptr;
    // Nothing picked: the command ends, and nothing may touch it afterwards.
    if (!m_pPicked) {
        EndCommand();
        return;
    }
    BeginWaitCursor();
    m_pPicked->SetState(0);
    auto* pView = m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
    if (CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr) {
        pDoc->BeginOperation(UINT(m_nCommandId));
        pDoc->ExplodeDimension(m_pPicked->GetEntity(), &pView->GetDisplayList());
        pDoc->EndOperation();
        pView->Invalidate(FALSE);
    }
    EndWaitCursor();
    Start();
}

void CReg_DimExplode::OnActivateView(BOOL)
{
    // m_pPicked still holds the previous pick while the next is asked for. It is only tested here,
    // not followed, since its dimension has been exploded.
    if (m_pArgument && m_pPicked) m_pArgument->EndCommand();
}
