/*
 * Supplies the face argument and the closing part of the step logic for commands that work on
 * faces. SetFaceArgumentKind decides what can be picked, FacesText turns the picks into kernel
 * text, and a derived NextStep ends in ExecuteOrAskFaces.
 */
#include "FaceCommand.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kShellMode = 2;
constexpr int kShellTypes = 12;
constexpr int kFaceTypes = 6;
constexpr int kPromptShell = 20786;
constexpr int kPromptFace = 20787;
constexpr int kPromptFaceSet = 20793;

}  // namespace

void SetFaceArgumentKind(CPickArgument& faces, int pickMode, int faceSet)
{
    // Shell mode wins over the face-set option, which is not looked at here.
    if (pickMode == kShellMode) {
        faces.SetKind(kShellKind, 0, 0);
        faces.m_nShapeClassMask = kShellTypes;
        return;
    }
    faces.SetKind(faceSet ? kFaceSetKind : kFaceKind, 0, faceSet ? 1 : 0);
    faces.m_nShapeClassMask = kFaceTypes;
}

CString FacesText(CPickArgument& faces)
{
    CString text;
    faces.GetCommandText(text);
    // A shell is converted to its faces; the other kinds name faces already.
    if (faces.GetKind() == kShellKind) text += "$S2fs";
    return text;
}

CFaceCommand::CFaceCommand(int id) : CTwoArgumentCommand(id) {}

bool CFaceCommand::IsSingleFace() const
{
    return m_arg1.GetKind() == kFaceKind;
}

int CFaceCommand::OnDocumentChanged(int mode)
{
    SetFaceArgumentKind(m_arg1, mode, m_bFaceSet);
    ResetArguments();
    return 1;
}

int CFaceCommand::OnLButtonDown(int x, int y)
{
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && m_arg1.GetKind() == kFaceSetKind) {
        if (m_arg1.HasPicks()) Activate();
        else Deactivate();
    }
    return accepted;
}

void CFaceCommand::ShowFacesPrompt()
{
    const int kind = m_arg1.GetKind();
    ShowPrompt(kind == kShellKind ? kPromptShell : kind == kFaceSetKind ? kPromptFaceSet : kPromptFace);
}

// The caller must have set m_nStep already and passes the step before it.
void CFaceCommand::ExecuteOrAskFaces(int previous)
{
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    // Coming back from step 1 starts over even with faces held; otherwise held faces are a set
    // still growing.
    if (m_nStep == 0 && m_arg1.HasPicks() && previous != 1) {
        Activate();
        ShowFacesPrompt();
        return;
    }
    ResetArguments();
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowFacesPrompt();
}
