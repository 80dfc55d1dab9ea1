/*
 * Turns a picked profile and an axis into one revolution text and sends it. OnCommand sets the
 * pick mode and has OnDocumentChanged give both arguments their kinds; NextStep then moves m_nStep
 * from 0 (profile) to 1 (axis) to 2 (run and start over). The parameters are asked on the way into
 * step 1, so the axis argument is set up from the position and frame choice just confirmed. The
 * settings members feed the panel, the text and the registry alike.
 */
#include "RevolvedSurfaceCommand.h"

#include "framework/CommandHost.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"


namespace {

constexpr int kAxisKind = 1;
constexpr int kShellMode = 2;
constexpr int kShellAndEdgeModes = 10;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kTwoPoints = 7;

constexpr int kPromptShell = 21016;
constexpr int kPromptEdges = 20788;

}  // namespace

CRevolvedSurfaceCommand::CRevolvedSurfaceCommand(int id) : CTwoArgumentCommand(id)
{
    CRevolvedSurfaceCommand::LoadSettings();
}

CRevolvedSurfaceCommand::~CRevolvedSurfaceCommand()
{
    CRevolvedSurfaceCommand::SaveSettings();
}

int CRevolvedSurfaceCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nJoint = 0;
    m_nPosition = 1;
    m_bSelectFrame = 0;
    m_dAngle = 360.0;
    m_nDivisions = 4;
    m_nStyle = 0;
    registry.ReadInt(key, "Joint", &m_nJoint);
    registry.ReadInt(key, "Position", &m_nPosition);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    registry.ReadDouble(key, "Rotate angle", &m_dAngle);
    registry.ReadInt(key, "Divide Number", &m_nDivisions);
    registry.ReadInt(key, "Rotate Style", &m_nStyle);
    return 1;
}

int CRevolvedSurfaceCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Joint", m_nJoint);
    registry.WriteInt(key, "Position", m_nPosition);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    registry.WriteDouble(key, "Rotate angle", m_dAngle);
    registry.WriteInt(key, "Divide Number", m_nDivisions);
    registry.WriteInt(key, "Rotate Style", m_nStyle);
    return 1;
}

int CRevolvedSurfaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return IsEdgeKind(m_arg1) && m_arg1.HasPicks() ? 6 : 4;
    if (m_nStep == 1) return m_arg2.GetSubKind() == kTwoPoints ? 11 : 5;
    return -1;
}

int CRevolvedSurfaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    // The mode is read back after it is set, because the call passes a set of modes (10 = 2 + 8)
    // as well as a single one. Without the services object the shell mode is assumed.
    if (app) app->SetPickMode(kShellAndEdgeModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    return 1;
}

int CRevolvedSurfaceCommand::OnDocumentChanged(int mode)
{
    SetProfileKind(m_arg1, mode);
    m_arg2.SetKind(kAxisKind, 2, 0);
    ResetArguments();
    return 1;
}

void CRevolvedSurfaceCommand::EnterProfileArgument()
{
    // With picks present, as while edges are being added or after a cancelled panel, the argument
    // stays as it is and just the prompt is shown.
    if (!m_arg1.HasPicks()) {
        Deactivate();
        SetCurrentArgument(&m_arg1);
    }
    ShowPrompt(IsEdgeKind(m_arg1) ? kPromptEdges : kPromptShell);
}

void CRevolvedSurfaceCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 1 && m_nStep == 0) ResetArguments();
    // Must precede the test for step 2: a dropped second point puts the step back to 1, so nothing
    // is executed and another point can be picked.
    if (m_nStep == 2 && DropCoincidentAxisPoint()) m_nStep = 1;
    if (m_nStep >= 2) {
        // The arguments are reset after Execute, since CommandText reads them. Its result is not
        // used: a refused text also starts over at the profile.
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        // The first of two axis points is already in, so the panel is not shown a second time.
        if (m_arg2.HasPicks()) {
            ShowAxisPrompt();
            return;
        }
        if (RunRevolveParams(m_nPosition, m_bSelectFrame, m_dAngle, m_nDivisions, m_nStyle)) {
            EnterAxisArgument(m_nPosition, m_bSelectFrame);
            return;
        }
        // Cancelled: back to the profile, its pick kept.
        m_arg2.Reset();
        m_nStep = 0;
        // Set directly, because EnterProfileArgument leaves the current argument alone when the
        // profile still has its picks.
        m_pArg = &m_arg1;
    }
    EnterProfileArgument();
}

std::optional<CString> CRevolvedSurfaceCommand::CommandText()
{
    const auto revolution = RevolutionText(m_dAngle, m_nDivisions, m_nStyle);
    if (!revolution) return std::nullopt;
    CString text = ProfileText(m_nJoint) + m_arg2.GetFrameText(m_nPosition, m_bSelectFrame, 0) + *revolution + "$rvlsf";
    // An edge profile needs a further operation after the surface; with m_nJoint 0 the text ends
    // in "$rvlsf $pop #m{0} $glulp3".
    if (IsEdgeKind(m_arg1)) text += FormatString(" $pop #m{%d} $glulp3", m_nJoint);
    return text;
}

int CRevolvedSurfaceCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(*text, 1);
}

UINT CRevolvedSurfaceCommand::MessageFor(int errorNumber)
{
    // A run of eight errors maps by offset: 3093 gives 22918 and 3100 gives 22925. The numbers
    // below are mapped singly, and the rest share 22800.
    if (errorNumber >= 3093 && errorNumber <= 3100) return UINT(22918 + errorNumber - 3093);
    switch (errorNumber) {
    case 3849: return 22900;
    case 3852: return 22903;
    case 3853: return 22904;
    default: return 22800;
    }
}

void CRevolvedSurfaceCommand::OnKernelError()
{
    ReportKernelError(MessageFor(KernelErrorNumber()));
}
