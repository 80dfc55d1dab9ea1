/*
 * Builds a kernel command text from one picked body or face, sends it, and draws the remaining
 * round marks again. The application's pick mode decides which kind the single argument accepts,
 * and a change of mode arrives through OnDocumentChanged. NextStep executes a complete pick and
 * then clears it, so the command waits for the next one until it is cancelled.
 */
#include "CancelRoundCommand.h"

#include "KitCore.h"
#include "KitFeatures.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kFaceKind = 0x10000005;
constexpr int kBodyMode = 1;
constexpr int kFaceMode = 4;
constexpr int kPromptBody = 20785;
constexpr int kPromptFace = 20787;

// Null when the application object does not offer these services, so callers test the result.
CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

}  // namespace

CCancelRoundCommand::CCancelRoundCommand(int id) : CModelCommand(id) {}

CPickArgument* CCancelRoundCommand::GetArgument(int index)
{
    return index == 0 ? &m_target : nullptr;
}

int CCancelRoundCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kBodyMode | kFaceMode, kFaceMode);
    // Called directly so that the argument has its kind before the first pick. The number passed
    // is not read; the mode is asked for again there.
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    SetArgumentCount(1);
    ResetArguments();
    ShowRoundInformation();
    return 1;
}

int CCancelRoundCommand::OnDocumentChanged(int)
{
    CModelerAppServices* app = App();
    // Every mode but the body mode, and a missing application, falls to the face kind.
    if (app && app->GetPickMode() == kBodyMode) {
        m_target.SetKind(kBodyKind, 0, 0);
    } else {
        m_target.SetKind(kFaceKind, 0, 0);
        m_target.m_nShapeClassMask = 6;
    }
    // A pick made under the old kind must not be sent under the new one.
    ResetArguments();
    return 1;
}

void CCancelRoundCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_target.Reset();
    m_nStep = 0;
}

void CCancelRoundCommand::NextStep(unsigned code)
{
    // With one argument, step 1 means the target is complete and 0 that it is still awaited.
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    SetCurrentArgument(&m_target);
    ShowPrompt(m_target.GetKind() == kBodyKind ? kPromptBody : kPromptFace);
}

int CCancelRoundCommand::Execute()
{
    // The text comes from the picks, so this has to run before NextStep resets them.
    CString text;
    m_target.GetCommandText(text);
    SendCommandText(text + (m_target.GetKind() == kBodyKind ? "$canlrd1" : "$canlrd2"), 1);
    ShowRoundInformation();
    return 1;
}

// Body and edge numbers start at 1, and bodies whose status is not 1 are skipped. The marks of all
// bodies are drawn first, then the information in a second pass. dr_Draw is a pointer that may be
// null, hence the test.
void CCancelRoundCommand::ShowRoundInformation()
{
    const int model = rbMCurrent();
    for (int body = 1; body <= rbMBodyNumber(model); ++body) {
        if (rbBInStatus(body) != 1) continue;
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
            if (rbEStatus(body, edge) == 1 && dr_Draw) dr_Draw(5, body, edge, nullptr);
    }
    for (int body = 1; body <= rbMBodyNumber(model); ++body)
        if (rbBInStatus(body) == 1) flShowRInfo(body, 3, -1, -1);
}

void CCancelRoundCommand::OnCancel()
{
    ShowRoundInformation();
    CModelCommand::OnCancel();
}
