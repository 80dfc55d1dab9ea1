/*
 * Collects one edge or a chain of edges and hands it to the derived command's Execute. The pick
 * option fixes the argument's kind, and the prompt, the activation and the command text then
 * follow that kind. NextStep drives the cycle: complete picks ask for values, are executed and are
 * cleared for the next round.
 */
#include "ChainRoundCommand.h"

#include "framework/CommandHost.h"
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "commands/RoundSupport.h"

namespace {

constexpr int kEdgeKind = 0x10000009;
constexpr int kPromptEdge = 20788;
constexpr int kPromptChain = 20794;

}  // namespace

CPickArgument* CChainRoundCommand::GetArgument(int index)
{
    return index == 0 ? &m_edges : nullptr;
}

void CChainRoundCommand::SetKindFromOption()
{
    if (m_bEdgeSeq) {
        m_edges.SetKind(kEdgeChainKind, 0, 0);
        m_edges.m_nAutoContinuity = 2;
        m_edges.m_nManualContinuity = 2;
    } else {
        m_edges.SetKind(kEdgeKind, 0, 0);
    }
}

int CChainRoundCommand::OnDocumentChanged(int)
{
    // The kind is set first, then the picks collected under the old one are dropped.
    SetKindFromOption();
    ResetArguments();
    return 1;
}

// Works on any command through its argument 0; without one no prompt is shown.
void CChainRoundCommand::ShowStepMessage(CModelCommand& command)
{
    CPickArgument* argument = command.GetArgument(0);
    command.SetCurrentArgument(argument);
    if (argument) command.ShowPrompt(argument->GetKind() == kEdgeChainKind ? kPromptChain : kPromptEdge);
}

void CChainRoundCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        if (AskValues()) Execute();
        // The picks are dropped even when AskValues refuses, so a refusal means picking again.
        ResetArguments();
    }
    // Picks left here belong to an unfinished chain, so the prompt stays as it is.
    if (m_edges.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    ShowStepMessage(*this);
}

void CChainRoundCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_edges.Reset();
    m_nStep = 0;
}

int CChainRoundCommand::OnEnter()
{
    return m_edges.HasPicks() ? 1 : 0;
}

int CChainRoundCommand::OnLButtonDown(int x, int y)
{
    // The base class takes the pick first; only then does HasPicks tell whether the chain holds
    // anything.
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_edges.GetKind() == kEdgeChainKind) {
        if (m_edges.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

void CChainRoundCommand::OnCancel()
{
    EraseRoundMarks();
    CModelCommand::OnCancel();
}

// A single edge is wrapped into a sequence, while a chain's text is used as it is.
CString CChainRoundCommand::EdgeSequenceText()
{
    CString edges;
    m_edges.GetCommandText(edges);
    return m_edges.GetKind() == kEdgeKind ? "[" + edges + "] #m{2} $J2es" : edges;
}

// Two runs of eight errors map to adjoining messages: 2745 to 2752 give 22215 to 22222, and 2772
// to 2779 give 22207 to 22214. Anything else, 0 included, gives 22800.
int CChainRoundCommand::MessageFor(int errorNumber)
{
    if (errorNumber >= 2745 && errorNumber <= 2752) return 22215 + errorNumber - 2745;
    if (errorNumber >= 2772 && errorNumber <= 2779) return 22207 + errorNumber - 2772;
    return 22800;
}

void CChainRoundCommand::OnKernelError()
{
    MessageBeep(1);
    // The number is read before the kernel is cleared below; without a document it is 0, which
    // gives the general message.
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(UINT(MessageFor(number)), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
