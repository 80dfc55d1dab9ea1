/*
 * Revolves faces about an axis or sweeps a face along a path, each with one kernel command made
 * from two arguments. The revolve command asks for its parameters between the faces and the axis,
 * while the sweep goes straight from the face to the path. Both load their settings when
 * constructed and save them when destroyed. Their texts are optional values, and SendOrBeep sends
 * nothing when one is empty.
 */
#include "RevolveFaceCommand.h"

#include "KernelText.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "SweepSettings.h"

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kAxisKind = 1;
constexpr int kCurrentBody = 0x2100;
constexpr int kFaceTypes = 6;
constexpr int kWireTypes = 2;
constexpr int kFaceMode = 4;
constexpr int kTwoPoints = 7;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPromptFace = 20787;
constexpr int kPromptPath = 20729;

int SendOrBeep(CModelCommand& command, const std::optional<CString>& text)
{
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return command.SendCommandText(*text, 1);
}

}  // namespace

CRevolveFaceCommand::CRevolveFaceCommand(int id) : CFaceCommand(id)
{
    CRevolveFaceCommand::LoadSettings();
}

CRevolveFaceCommand::~CRevolveFaceCommand()
{
    CRevolveFaceCommand::SaveSettings();
}

int CRevolveFaceCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nPosition = 5;
    m_bSelectFrame = 0;
    m_nDivisions = 4;
    m_nStyle = 0;
    m_dAngle = 360.0;
    registry.ReadInt(key, "Axis Position", &m_nPosition);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    registry.ReadInt(key, "Divide Number", &m_nDivisions);
    registry.ReadInt(key, "Style", &m_nStyle);
    registry.ReadDouble(key, "Rotate Angle", &m_dAngle);
    return 1;
}

int CRevolveFaceCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Axis Position", m_nPosition);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    registry.WriteInt(key, "Divide Number", m_nDivisions);
    registry.WriteInt(key, "Style", m_nStyle);
    registry.WriteDouble(key, "Rotate Angle", m_dAngle);
    return 1;
}

int CRevolveFaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_arg1.GetKind() == kFaceSetKind ? 6 : 4;
    // The row in the axis step depends on how the axis is given: by two points or in another way.
    return m_arg2.GetSubKind() == kTwoPoints ? 11 : 5;
}

int CRevolveFaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    // Only face mode is offered here, so the mode is passed as a constant. The call is what gives
    // argument 1 its kind, and it has to come before ResetArguments.
    OnDocumentChanged(kFaceMode);
    m_arg2.SetKind(kAxisKind, 3, 0);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

void CRevolveFaceCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The parameters are asked for only on the way from the faces to a still empty axis, so a
    // return from step 2 does not ask again. They have to be known before EnterAxisArgument, which
    // uses the position and the frame option.
    if (previous == 0 && m_nStep == 1 && !m_arg2.HasPicks() &&
        !RunRevolveParams(m_nPosition, m_bSelectFrame, m_dAngle, m_nDivisions, m_nStyle)) {
        // Cancelled: the faces stay picked.
        m_nStep = 0;
        // Only the current argument goes back; ResetArguments is not called, as it would drop the
        // faces.
        m_pArg = &m_arg1;
        Activate();
        ShowFacesPrompt();
        return;
    }
    // Two points in one place give no direction. The second is dropped and the step goes back to
    // 1, where the remaining first point leads to the axis prompt instead of a new start of the
    // argument.
    if (m_nStep == 2 && DropCoincidentAxisPoint()) m_nStep = 1;
    if (m_nStep == 1) {
        if (m_arg2.HasPicks()) ShowAxisPrompt();
        else EnterAxisArgument(m_nPosition, m_bSelectFrame);
        return;
    }
    ExecuteOrAskFaces(previous);
}

std::optional<CString> CRevolveFaceCommand::CommandText()
{
    const auto revolution = RevolutionText(m_dAngle, m_nDivisions, m_nStyle);
    if (!revolution) return std::nullopt;
    CString faces;
    m_arg1.GetCommandText(faces);
    // The order is faces, axis, revolution, operator. A face set needs $rvlfa2; the other kinds
    // use $rvlfa1.
    return faces + m_arg2.GetFrameText(m_nPosition, m_bSelectFrame, 0) + *revolution +
           (m_arg1.GetKind() == kFaceSetKind ? "$rvlfa2" : "$rvlfa1");
}

int CRevolveFaceCommand::Execute()
{
    return SendOrBeep(*this, CommandText());
}

CSweepFaceCommand::CSweepFaceCommand(int id) : CTwoArgumentCommand(id)
{
    CSweepFaceCommand::LoadSettings();
}

CSweepFaceCommand::~CSweepFaceCommand()
{
    CSweepFaceCommand::SaveSettings();
}

int CSweepFaceCommand::LoadSettings()
{
    LoadSweepSettings(m_strKey.c_str(), m_nMode, m_dStartScale, m_dEndScale);
    return 1;
}

int CSweepFaceCommand::SaveSettings()
{
    SaveSweepSettings(m_strKey.c_str(), m_nMode, m_dStartScale, m_dEndScale);
    return 1;
}

int CSweepFaceCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 4 : 5;
}

int CSweepFaceCommand::OnCommand()
{
    m_arg1.SetKind(kFaceKind, 0, 0);
    m_arg1.m_nElementFilter = kCurrentBody;
    // The face argument's mask 6 includes the bit 2 that alone makes up the mask of the path.
    m_arg1.m_nShapeClassMask = kFaceTypes;
    m_arg2.SetKind(kShellKind, 0, 0);
    m_arg2.m_nElementFilter = kCurrentBody;
    m_arg2.m_nShapeClassMask = kWireTypes;
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

void CSweepFaceCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // Execution is tested before step 1 because it sets the step to 0; the code then runs on to
    // the prompt for the next face.
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        Activate();
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptPath);
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptFace);
}

std::optional<CString> CSweepFaceCommand::CommandText()
{
    // Both scales are converted before any text is put together, so one that cannot be written
    // stops the command.
    const auto start = KernelReal(m_dStartScale), end = KernelReal(m_dEndScale);
    if (!start || !end) return std::nullopt;
    CString face, path;
    m_arg1.GetCommandText(face);
    m_arg2.GetCommandText(path);
    // The first bracket holds the parameters 0 and 1, the second the scales belonging to them: a
    // start of 1 and an end of 2 give [ #W{0} #W{1} ] [ #W{1} #W{2} ], a section that doubles
    // along the path.
    return face + path +
           FormatString("[ #W{0} #W{1} ] [ #W{%s} #W{%s} ] $WW2g #m{%d} $swpfa2", start->c_str(), end->c_str(), m_nMode);
}

int CSweepFaceCommand::Execute()
{
    return SendOrBeep(*this, CommandText());
}
