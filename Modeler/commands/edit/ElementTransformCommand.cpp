/*
 * Shared flow for transforms with two arguments, the elements and a second one whose kind Start
 * receives. NextStep asks for elements, then runs the panel or prompts for the second argument,
 * and finally executes and starts over.
 */
#include "ElementTransformCommand.h"

#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "shell/ModelerAppServices.h"

CPickArgument* CElementTransformCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

void CElementTransformCommand::Start(int kind, int subKind)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(3, 2);
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_args[1].SetKind(kind, subKind, 0);
    SetArgumentCount(2);
}

int CElementTransformCommand::OnDocumentChanged(int mode)
{
    // Modes other than 1 and 2 leave the element kind alone, but the arguments are still reset.
    if (mode == 1 || mode == 2) m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, GetPickOption());
    ResetArguments();
    return 1;
}

void CElementTransformCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

CString CElementTransformCommand::PickText(int index)
{
    CString text;
    m_args[0].GetItemText(index, text);
    return text;
}

void CElementTransformCommand::ShowElementPrompt()
{
    Deactivate();
    SetCurrentArgument(&m_args[0]);
    ShowPrompt(PicksBodies() ? 20785 : 20786);
}

void CElementTransformCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // Picks already present mean the second argument is partly given, so the panel is not
        // opened again.
        if (m_args[1].HasPicks()) ShowSecondPrompt();
        else RunPanel();
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        // The reset sets the step to 0, which makes the check below prompt for new elements.
        ResetArguments();
    }
    if (m_nStep == 0) ShowElementPrompt();
}

int CElementTransformCommand::Execute()
{
    void* before = trGetCurrentNode();
    if (SendCommandList(ElementTexts(), 1)) return 1;
    // The elements done before the failing one are taken back with it.
    RollBackAfter(GetCommandDocument(), before);
    return 0;
}
