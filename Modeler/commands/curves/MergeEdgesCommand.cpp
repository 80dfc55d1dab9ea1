#include "MergeEdgesCommand.h"

#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"

namespace {

constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;

}  // namespace

CMergeEdgesCommand::CMergeEdgesCommand(int id) : CModelCommand(id) {}

int CMergeEdgesCommand::GetContextMenuRow()
{
    return 6;
}

CPickArgument* CMergeEdgesCommand::GetArgument(int index)
{
    return index == 0 ? &m_chains : nullptr;
}

void CMergeEdgesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_chains.Reset();
    m_nStep = 0;
}

int CMergeEdgesCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kFaceMode | kEdgeMode, kEdgeMode);
    if (!OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode)) return 1;
    SetArgumentCount(1);
    ResetArguments();
    NextStep(0);
    return 1;
}

int CMergeEdgesCommand::OnDocumentChanged(int mode)
{
    if (mode == kFaceMode) {
        RestartForPickMode(m_nID);
        return 0;
    }
    m_chains.SetKind(kEdgeChainKind, 0, 0);
    m_chains.m_nAutoContinuity = 2;
    m_chains.m_nManualContinuity = 1;
    ResetArguments();
    return 1;
}

void CMergeEdgesCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    if (m_chains.HasPicks()) Activate();
    else Deactivate();
    SetCurrentArgument(&m_chains);
    ShowPrompt(20794);
}

int CMergeEdgesCommand::OnLButtonDown(int x, int y)
{
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_chains.GetKind() == kEdgeChainKind) {
        if (m_chains.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

int CMergeEdgesCommand::Execute()
{
    CString text;
    m_chains.GetCommandText(text);
    return SendCommandText(text + "#m{0} #m{1} $mrged2", 1);
}
