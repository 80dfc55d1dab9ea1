/*
 * This is the common ground of the commands that pick entities: it asks for one, hands over the
 * result and switches highlights. A derived command calls AskEntity and, once the argument is
 * done, uses TakeArgumentView and ArgumentPick before DropArgument, then TakePicked. m_pWorkView
 * remembers the view of the pick, and the repaints go to it.
 */
#include "2D/PickCommand.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"

void CRegPickCommand::EndCommand()
{
    DrawNormal(m_pFirst);
    EndAndDelete();
}

void CRegPickCommand::OnActivateView(BOOL bActivate)
{
    // Only the first question reacts to a change of view. If an entity is already held and the
    // argument sits in another view, the argument is ended.
    if (m_nStep != 0 || !m_pArgument) return;
    if (m_pFirst && m_pArgument->m_pView != m_pWorkView) {
        m_pArgument->EndCommand();
        return;
    }
    // Until an entity is held, the work view follows the argument's view.
    if (bActivate && !m_pFirst) m_pWorkView = m_pArgument->m_pView;
}

BOOL CRegPickCommand::PushArgument(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

BOOL CRegPickCommand::AskEntity(int nStep, int nPromptId, int nTypeMask)
{
    m_nStep = nStep;
    return PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, nPromptId, &m_picked, 0, nTypeMask, nStep));
}

void CRegPickCommand::DropArgument()
{
    // Deleting null does nothing, so a second call is harmless; the cleared pointer is what
    // OnArgumentDone tests.
    delete m_pArgument;
    m_pArgument = nullptr;
}

CDR2D_DisplayPrim* CRegPickCommand::TakePicked()
{
    // The list is emptied in either case. Null means that nothing, or something other than a
    // display primitive, was picked.
    CDR2D_DisplayPrim* pPrim = m_picked.IsEmpty() ? nullptr : dynamic_cast<CDR2D_DisplayPrim*>(m_picked.GetHead());
    m_picked.RemoveAll();
    return pPrim;
}

CDR2D_DisplayPoint CRegPickCommand::ArgumentPick() const
{
    const auto* pArgument = dynamic_cast<const CComArgment*>(m_pArgument);
    return pArgument ? pArgument->m_ptPicked : CDR2D_DisplayPoint();
}

void CRegPickCommand::TakeArgumentView()
{
    // The argument's view comes first, then the view already held, and only without both the
    // active view.
    if (m_pArgument && m_pArgument->m_pView) m_pWorkView = m_pArgument->m_pView;
    if (!m_pWorkView && m_pObj) m_pWorkView = m_pObj->m_pActiveView;
}

CDr2dView* CRegPickCommand::WorkView() const
{
    return dynamic_cast<CDr2dView*>(m_pWorkView);
}

void CRegPickCommand::DrawNormal(CDR2D_DisplayPrim* pPrim) const
{
    if (!pPrim) return;
    pPrim->SetState(0);
    if (WorkView()) WorkView()->GetDisplayList().GetFeedback().RequestRepaint();
}

void CRegPickCommand::DrawHighlighted(CDR2D_DisplayPrim* pPrim) const
{
    if (!pPrim) return;
    pPrim->SetState(1);
    if (WorkView()) WorkView()->GetDisplayList().GetFeedback().RequestRepaint();
}
