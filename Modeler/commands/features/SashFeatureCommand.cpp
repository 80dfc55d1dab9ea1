/*
 * Collects faces, a start position and a second point in three arguments and sends them with the
 * band settings as one kernel command text. NextStep drives the order: ending the faces opens the
 * panel, a band without increment fills in the second point by itself, and step 3 executes and
 * clears the picks for a new round. The settings are members shared by the panel, the registry and
 * SashText; they are loaded on construction and saved on destruction.
 */
#include "SashFeatureCommand.h"

#include "panels/DlgSashFeature.h"
#include "FilletCommand.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"
#include "framework/SheetParam.h"

#include <cmath>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kPointKind = 10;
constexpr int kFaceMode = 4;
constexpr int kCoordinatePage = 257;
constexpr int kTypedPointPage = 261;
constexpr int kCoordinateCaption = 20016;
constexpr int kPromptFace = 20787;
constexpr int kPromptPosition = 20608;
constexpr int kPromptStart = 21076;
constexpr int kPromptEnd = 21077;

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

}  // namespace

CSashFeatureCommand::CSashFeatureCommand(int id) : CModelCommand(id)
{
    m_nArgs = 3;
    CSashFeatureCommand::LoadSettings();
}

CSashFeatureCommand::~CSashFeatureCommand()
{
    CSashFeatureCommand::SaveSettings();
}

int CSashFeatureCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "nDir", &m_nDir);
    registry.ReadInt(key, "nFigure", &m_nFigure);
    registry.ReadInt(key, "nType", &m_nType);
    registry.ReadInt(key, "bRound", &m_bRound);
    registry.ReadInt(key, "nCenter", &m_nCenter);
    registry.ReadDouble(key, "dWidth", &m_dWidth);
    registry.ReadDouble(key, "dHeight", &m_dHeight);
    registry.ReadInt(key, "bIncrement", &m_bIncrement);
    registry.ReadDouble(key, "dIncrement", &m_dIncrement);
    return 1;
}

int CSashFeatureCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "nDir", m_nDir);
    registry.WriteInt(key, "nFigure", m_nFigure);
    registry.WriteInt(key, "nType", m_nType);
    registry.WriteInt(key, "bRound", m_bRound);
    registry.WriteInt(key, "nCenter", m_nCenter);
    registry.WriteDouble(key, "dWidth", m_dWidth);
    registry.WriteDouble(key, "dHeight", m_dHeight);
    registry.WriteInt(key, "bIncrement", m_bIncrement);
    registry.WriteDouble(key, "dIncrement", m_dIncrement);
    return 1;
}

int CSashFeatureCommand::GetContextMenuRow()
{
    // Both point steps share one menu row, while the face step has a different row once there is a
    // pick to work with.
    if (m_nStep == 1 || m_nStep == 2) return 11;
    return m_faces.HasPicks() ? 6 : 4;
}

CPickArgument* CSashFeatureCommand::GetArgument(int index)
{
    switch (index) {
    case 0: return &m_faces;
    case 1: return &m_position;
    case 2: return &m_second;
    default: return nullptr;
    }
}

int CSashFeatureCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    // Called directly so that the argument kinds are set before the first pick. This class ignores
    // the mode passed in, so the fallback for a missing application changes nothing here.
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    SetArgumentCount(3);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

int CSashFeatureCommand::OnDocumentChanged(int)
{
    m_faces.SetKind(kFaceKind, 0, 1);
    m_faces.m_nShapeClassMask = 6;
    m_faces.m_nCurveTypeMask = 3;
    m_position.SetKind(kPointKind, 0, 0);
    m_second.SetKind(kPointKind, 0, 0);
    return 1;
}

void CSashFeatureCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_position.Reset();
    m_second.Reset();
    m_nStep = 0;
}

int CSashFeatureCommand::RunPanel()
{
    CDlgSashFeature panel;
    panel.m_nDir = m_nDir;
    panel.m_nFigure = m_nFigure;
    panel.m_nType = m_nType;
    panel.m_bRound = m_bRound;
    panel.m_nCenter = m_nCenter;
    panel.m_dWidth = m_dWidth;
    panel.m_dHeight = m_dHeight;
    panel.m_bIncrement = m_bIncrement;
    panel.m_dIncrement = m_dIncrement;
    // The members are written back only after a confirmed panel, so a cancel leaves the earlier
    // settings whole.
    if (panel.DoModalWith(UINT(m_nID)) != 1) return 0;
    m_nDir = panel.m_nDir;
    m_nFigure = panel.m_nFigure;
    m_nType = panel.m_nType;
    m_bRound = panel.m_bRound;
    m_nCenter = panel.m_nCenter;
    m_dWidth = panel.m_dWidth;
    m_dHeight = panel.m_dHeight;
    m_bIncrement = panel.m_bIncrement;
    m_dIncrement = panel.m_dIncrement;
    return 1;
}

void CSashFeatureCommand::ShowPositionPrompt()
{
    ShowPrompt(m_bIncrement ? kPromptStart : kPromptPosition);
}

void CSashFeatureCommand::NextStep(unsigned code)
{
    // The old step is kept because FindArgumentFor's result overwrites it, and both the panel test
    // and the closing branch depend on where the command came from.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1 && !RunPanel()) {
        // Cancelled: the faces stay and take more picks.
        m_nStep = 0;
        // With the step at 0 again the switch does nothing, and the closing branch sees picked
        // faces and a previous step of 0, so it shows the face prompt once more.
        m_faces.SetInputState(0);
    }
    // Two equal points give the repeats no direction, so the second is dropped and step 2 asks for
    // it again. The test is limited to increments because otherwise the second point is filled in
    // by the code and may well equal the first.
    if (m_nStep == 3 && m_bIncrement) {
        if (IsSamePoint(m_position.GetValue(0), m_second.GetValue(0))) {
            MessageBeep(1);
            m_second.RemoveLast();
            m_second.SetInputState(0);
            m_nStep = 2;
        }
    }
    switch (m_nStep) {
    case 1:
        SetCurrentArgument(&m_position);
        ShowPositionPrompt();
        return;
    case 2:
        SetCurrentArgument(&m_second);
        if (m_bIncrement) {
            ShowPrompt(kPromptEnd);
        } else {
            // Without an increment no end point is asked for: the last point stands in for it and
            // the argument is marked as clicked, so that the sequence can move on to step 3.
            // SashText does not use this point in that case.
            m_second.AddPoint(m_ptLast);
            m_second.SetInputState(kInputClicked);
            PostFinishList();
        }
        return;
    case 3:
        // Execute must come before the reset because SashText reads the picks. Its result is not
        // looked at, so the arguments are cleared after a failure too.
        Execute();
        ResetArguments();
        break;
    default: break;
    }
    if (m_faces.HasPicks() && previous != 1) {
        Activate();
        ShowPrompt(kPromptFace);
    } else {
        Deactivate();
        CFilletCommand::ShowStepMessage(*this);
    }
}

int CSashFeatureCommand::OnStepBack()
{
    // Stepping back from the position first reopens the panel. Confirming it stays at the position
    // with the new settings; cancelling it goes on back to the faces.
    if (m_nStep != 1) return CModelCommand::OnStepBack();
    if (RunPanel()) {
        ShowPositionPrompt();
        return 0;
    }
    // Back to the faces, kept and open for more picks.
    const CPickArgument kept = m_faces;
    // The faces are copied before this call and restored after it, so the picks survive whatever
    // it does to the argument.
    CFilletCommand::ShowStepMessage(*this);
    m_faces = kept;
    m_faces.SetInputState(0);
    m_nStep = 0;
    Activate();
    return 0;
}

int CSashFeatureCommand::OnParamInput(int code)
{
    if (code == kCoordinatePage) return CModelCommand::OnParamInput(code);
    return code == kTypedPointPage ? 1 : 0;
}

CString CSashFeatureCommand::SashText()
{
    CString faces, position, second;
    m_faces.GetCommandText(faces);
    m_position.GetCommandText(position);
    m_second.GetCommandText(second);
    // The nine values must stay in the order and type of the format. The defaults give #K{0} #K{0}
    // #K{0} #K{1} #K{0} #W{4.545000} #W{4.545000} #K{0} #W{0.000000}.
    const CString values = FormatString(" #K{%d} #K{%d} #K{%d} #K{%d} #K{%d} #W{%f} #W{%f} #K{%d} #W{%f}", m_nDir,
                                        m_nFigure, m_nType, m_bRound, m_nCenter, m_dWidth, m_dHeight, m_bIncrement,
                                        m_dIncrement);
    // The text has a second point in either case: without an increment the position is written
    // twice, before and after the values.
    return faces + position + values + (m_bIncrement ? second : position) + "$FeaSash3";
}

int CSashFeatureCommand::Execute()
{
    return SendCommandText(SashText(), 1);
}
