/*
 * Fills loops from a single argument whose kind follows the selection mode: a shell, a face or a
 * list of edges. OnCommand sets mode and kind, NextStep sends the command once FindArgumentFor
 * reports the argument complete, and CommandText picks the operators by the kind. After a run the
 * argument is reset and the command waits for the next pick.
 */
#include "GlueLoopCommand.h"

#include "framework/CommandHost.h"
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kEdgesKind = 0x10000006;
constexpr int kFaceTypes = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kGlueModes = kShellMode | kFaceMode | kEdgeMode;

constexpr int kPromptShell = 21013;
constexpr int kPromptFace = 21012;
constexpr int kPromptEdges = 20788;

}  // namespace

CGlueLoopCommand::CGlueLoopCommand(int id) : CModelCommand(id) {}

CPickArgument* CGlueLoopCommand::GetArgument(int index)
{
    return index == 0 ? &m_loops : nullptr;
}

void CGlueLoopCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_loops.Reset();
    m_nStep = 0;
}

bool CGlueLoopCommand::IsEdgeList() const
{
    return m_loops.GetKind() == kEdgesKind;
}

int CGlueLoopCommand::GetContextMenuRow()
{
    return IsEdgeList() && m_loops.HasPicks() ? 6 : 4;
}

int CGlueLoopCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kGlueModes, kFaceMode);
    // The kind has to be set before the prompt is chosen, since the choice reads it back from
    // m_loops. Without app services the command works in face mode.
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    m_nArgs = 1;
    ResetArguments();
    SetCurrentArgument(&m_loops);
    ShowPrompt(m_loops.GetKind() == kShellKind ? kPromptShell : IsEdgeList() ? kPromptEdges : kPromptFace);
    return 1;
}

int CGlueLoopCommand::OnDocumentChanged(int mode)
{
    if (mode == kShellMode) {
        m_loops.SetKind(kShellKind, 0, 0);
        m_loops.m_nShapeClassMask = 0;
    } else if (mode == kEdgeMode) {
        m_loops.SetKind(kEdgesKind, 0, 1);
        m_loops.m_nShapeClassMask = 0;
    } else {
        // Every mode other than shell and edge ends up here, so a face is the fallback.
        m_loops.SetKind(kFaceKind, 0, 0);
        m_loops.m_nShapeClassMask = kFaceTypes;
    }
    return 1;
}

void CGlueLoopCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // With one argument, step 1 already means complete. ResetArguments also puts m_nStep back to
    // 0.
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    // A list still being picked stays the current argument and only has its prompt repeated.
    if (IsEdgeList() && m_loops.HasPicks()) {
        ShowPrompt(kPromptEdges);
        return;
    }
    SetCurrentArgument(&m_loops);
    ShowPrompt(m_loops.GetKind() == kShellKind ? kPromptShell : IsEdgeList() ? kPromptEdges : kPromptFace);
}

CString CGlueLoopCommand::CommandText()
{
    CString loops;
    m_loops.GetCommandText(loops);
    if (m_loops.GetKind() == kShellKind) return loops + "$S2L #m{0} #m{0} #m{1} #m{0} $Lx2L {$intpol2} $map1";
    if (!IsEdgeList()) return loops + "$intpol2";
    // The edges are written twice: the first copy is joined and filled, the second tells $glulp1
    // along which edges to glue the new face.
    return loops + " #m{0} $E2LC" + " $intpol2" + loops + " #m{0} $glulp1";
}

int CGlueLoopCommand::Execute()
{
    if (IsEdgeList() && m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(CommandText(), 1);
}

UINT CGlueLoopCommand::MessageFor(int errorNumber)
{
    switch (errorNumber) {
    case 3852: return 22903;
    case 3853: return 22904;
    case 3876: return 22980;
    default: return 22800;
    }
}

void CGlueLoopCommand::OnKernelError()
{
    MessageBeep(MB_OKCANCEL);
    // Without a document the number is 0, which MessageFor answers with its general message 22800.
    // The box is modal, so the kernel gets its input only after the user has closed it.
    AfxMessageBox(MessageFor(m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
