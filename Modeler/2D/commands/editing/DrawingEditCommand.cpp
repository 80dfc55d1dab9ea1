#include "2D/DrawingEditCommand.h"

#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"

void CRegEditCommand::EndCommand()
{
    ShowNormal(m_selection);
    EndAndDelete();
}

void CRegEditCommand::OnActivateView(BOOL)
{
    FollowWorkView(*this, m_pArgument, m_nStep, !m_selection.IsEmpty());
}

BOOL CRegEditCommand::PushArgument(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CRegEditCommand::DropArgument()
{
    delete m_pArgument;
    m_pArgument = nullptr;
}

void CRegEditCommand::TakeSelectionArgument()
{
    if (!m_pArgument) return;
    m_pWorkView = m_pArgument->m_pView;
    DropArgument();
}

BOOL CRegEditCommand::AskSelection(int nPromptId)
{
    m_nStep = 0;
    if (!m_pWorkView && m_pObj) m_pWorkView = m_pObj->m_pActiveView;
    return PushArgument(new CArg_Entityes(m_pObj, this, m_nCommandId, nPromptId, &m_selection, 1, 0));
}

CDr2dView* CRegEditCommand::WorkView() const
{
    return dynamic_cast<CDr2dView*>(m_pWorkView);
}

CDr2dView* CRegEditCommand::ActiveView() const
{
    return m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
}

void CRegEditCommand::ShowNormal(CObList& list) const
{
    if (CDr2dView* pView = WorkView()) pView->DrawEntityList(&list, 0);
}
