/*
 * Gives a surface to the faces of a pick that lack one, by sending the kernel a text built from
 * that pick. OnCommand takes the kind of pick from the application's pick mode, and that kind then
 * selects the prompt, the check and the form of the text. Each finished pick arrives in NextStep,
 * is checked, sent or refused, and then cleared so that the next one can be asked for.
 */
#include "AddSurfaceCommand.h"

#include "framework/CommandHost.h"
#include "framework/ElementRef.h"
#include "Formcore.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kAddModes = kBodyMode | kShellMode | kFaceMode;
constexpr int kNeedsSurface = 3;

// Both conditions must hold: a loop whose status is not 1 does not count, whatever its type.
bool NeedsSurface(int body, int loop)
{
    return rbLStatus(body, loop) == 1 && rbLGCType(body, loop) == kNeedsSurface;
}

}  // namespace

CAddSurfaceCommand::CAddSurfaceCommand(int id) : CModelCommand(id) {}

CPickArgument* CAddSurfaceCommand::GetArgument(int index)
{
    return index == 0 ? &m_elements : nullptr;
}

void CAddSurfaceCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_elements.Reset();
    m_nStep = 0;
}

int CAddSurfaceCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 4 : 5;
}

int CAddSurfaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    // The allowed modes are set before the mode is read back, so the argument gets its kind from
    // the mode in force afterwards. Without application services shell mode is used.
    if (app) app->SetPickMode(kAddModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 1;
    ResetArguments();
    AskElements();
    return 1;
}

// Any mode other than body or face counts as shell mode. The picks are dropped because they were
// made for the former kind.
int CAddSurfaceCommand::OnDocumentChanged(int mode)
{
    if (mode == kBodyMode) {
        m_elements.SetKind(kBodyKind, 0, 0);
        m_elements.m_nShapeClassMask = 0;
    } else if (mode == kFaceMode) {
        m_elements.SetKind(kFaceKind, 0, 0);
        m_elements.m_nShapeClassMask = 2;
    } else {
        m_elements.SetKind(kShellKind, 0, 0);
        m_elements.m_nShapeClassMask = 12;
    }
    ResetArguments();
    return 1;
}

void CAddSurfaceCommand::AskElements()
{
    SetCurrentArgument(&m_elements);
    const int kind = m_elements.GetKind();
    ShowPrompt(kind == kBodyKind ? 20785 : kind == kShellKind ? 20786 : 20787);
}

// Searches only until the first loop that needs a surface. Loops of a body are numbered from 1,
// while those of a shell come as an array of loop numbers; a shell with no loops is refused.
UINT CAddSurfaceCommand::CheckPick()
{
    const CId pick = m_elements.GetPickedId(0);
    const int kind = m_elements.GetKind();
    if (kind == kBodyKind) {
        const int loops = rbBLoopNumber(pick.body);
        for (int loop = 1; loop <= loops; ++loop)
            if (NeedsSurface(pick.body, loop)) return 0;
        return 22984;
    }
    if (kind == kShellKind) {
        int count = 0;
        int* loops = rbShLoop(pick.body, pick.entity, &count);
        bool found = false;
        for (int i = 0; i < count && !found; ++i) found = NeedsSurface(pick.body, loops[i]);
        // The array from rbShLoop has to be released on both outcomes, so the search ends through
        // its loop condition and not by a return.
        db_Free(loops);
        return found ? 0 : 22985;
    }
    return NeedsSurface(pick.body, pick.entity) ? 0 : 22986;
}

void CAddSurfaceCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        if (const UINT refusal = CheckPick()) {
            AfxMessageBox(refusal, MB_OK);
            m_nStep = 0;
        } else {
            // This must come before ResetArguments, since the text is built from the pick that the
            // reset clears.
            Execute();
        }
    }
    ResetArguments();
    AskElements();
}

// A body or shell is first turned into its loops, with $addsf1 run over them under $map2; a picked
// face takes $addsf1 directly.
CString CAddSurfaceCommand::CommandText()
{
    CString reference;
    m_elements.GetCommandText(reference);
    const int kind = m_elements.GetKind();
    if (kind == kBodyKind) return reference + " $B2L #m{0} #m{1} #m{0} #m{0} $Lx2L { $addsf1 } $map2";
    if (kind == kShellKind) return reference + " $S2L #m{0} #m{1} #m{0} #m{0} $Lx2L { $addsf1 } $map2";
    return reference + " $addsf1";
}

int CAddSurfaceCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    SendCommandText(CommandText(), 1);
    return 1;
}

UINT CAddSurfaceCommand::MessageFor(int errorNumber)
{
    // The five errors map in order onto consecutive messages: 2349 gives 22987 + 2 = 22989. Any
    // other number, and 0 when there is no document, gives 22800.
    if (errorNumber >= 2347 && errorNumber <= 2351) return UINT(22987 + errorNumber - 2347);
    return 22800;
}

void CAddSurfaceCommand::OnKernelError()
{
    MessageBeep(1);
    AfxMessageBox(MessageFor(m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
