/*
 * Leads a command through two picks and an execution, and supplies the steps that its derived
 * commands share. NextStep takes the step from FindArgumentFor, runs Execute once both arguments
 * are filled and makes the argument of the new step current. The other methods set what the
 * arguments accept, turn picks and panel values into kernel text and report refusals. They share
 * m_arg1, m_arg2 and m_nStep, which ResetArguments clears together.
 */
#include "TwoArgumentCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgRevolveParams.h"
#include "Formcore.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "framework/SheetParam.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kEdgesKind = 0x10000006;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kCurrentModel = 0x2200;
constexpr int kWireTypes = 2;
constexpr int kEdgeMode = 8;
constexpr int kAxisKind = 1;
constexpr int kTwoPoints = 7;
constexpr int kPromptFirstAxis = 20765;
constexpr int kPromptSecondPoint = 20772;

// The sub-kind of the axis argument for each position; 0 keeps the one it has.
constexpr int kAxisSubKinds[6] = {1, 2, 3, 0, 6, 7};

}  // namespace

CTwoArgumentCommand::CTwoArgumentCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
}

CPickArgument* CTwoArgumentCommand::GetArgument(int index)
{
    if (index == 0) return &m_arg1;
    if (index == 1) return &m_arg2;
    return nullptr;
}

void CTwoArgumentCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg1.Reset();
    m_arg2.Reset();
    m_nStep = 0;
}

void CTwoArgumentCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // Argument 1 still holds its old pick when the step falls back from 1 to 0; without this reset
    // the HasPicks test below would skip making it the current argument again.
    if (previous == 1 && m_nStep == 0) ResetArguments();
    if (m_nStep >= 2) {
        Execute();
        // Execute works from the picks, so they are cleared only after it; the emptied argument 1
        // is then made current for the next round.
        ResetArguments();
        m_nStep = 0;
    }
    CPickArgument& current = m_nStep == 0 ? m_arg1 : m_arg2;
    // An argument that already holds a pick, such as the first of two axis points, is left as it
    // is and only the prompt is renewed.
    if (!current.HasPicks()) {
        if (m_nStep == 0) Deactivate();
        else Activate();
        SetCurrentArgument(&current);
    }
    ShowStepPrompt();
}

void CTwoArgumentCommand::TakeTypedValue(const CCoord& value, int state)
{
    m_ptLast = value;
    m_arg2.Reset();
    m_arg2.AddPoint(m_ptLast);
    m_arg2.SetInputState(state);
    m_nStep = 1;
}

CCoord CTwoArgumentCommand::SheetVector(int page) const
{
    // Without a sheet the result is the zero vector, so a caller that needs a direction has to
    // allow for it.
    double vector[3] = {};
    if (m_pSheet) m_pSheet->GetValues(page, vector);
    return CCoord(vector[0], vector[1], vector[2]);
}

void CTwoArgumentCommand::RefuseProfile(const char* message)
{
    constexpr int kKeptChannel = 768;
    MessageBeep(1);
    AfxMessageBox(message, MB_OK);
    if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
    if (m_pDoc) GetCommandDocument()->ClearTempPoints();
}

void CTwoArgumentCommand::SetProfileKind(CPickArgument& arg, int mode)
{
    if (mode == kEdgeMode) {
        arg.SetKind(kEdgesKind, 0, 1);
        arg.m_nElementFilter = kCurrentModel;
        arg.m_nShapeClassMask = 0;
    } else {
        arg.SetKind(kShellKind, 0, 0);
        arg.m_nElementFilter = kCurrentModelBody;
        arg.m_nShapeClassMask = kWireTypes;
    }
}

bool CTwoArgumentCommand::IsEdgeKind(const CPickArgument& arg)
{
    return arg.GetKind() == kEdgesKind;
}

CString CTwoArgumentCommand::ProfileText(int joint)
{
    CString profile;
    m_arg1.GetCommandText(profile);
    // A shell's text is complete as it stands and joint is ignored; for edges a joint of 2 appends
    // " #K{0} $index #m{2} $E2L $L2S1".
    if (IsEdgeKind(m_arg1)) profile += FormatString(" #K{0} $index #m{%d} $E2L $L2S1", joint);
    return profile;
}

void CTwoArgumentCommand::EnterAxisArgument(int position, int selectFrame)
{
    Activate();
    // Position 3 has 0 in the table and positions outside 0-5 are not looked up; in both cases
    // m_arg2 keeps its present kind.
    if (position >= 0 && position <= 5 && kAxisSubKinds[position])
        m_arg2.SetKind(kAxisKind, kAxisSubKinds[position], 0);
    SetCurrentArgument(&m_arg2);
    if (position >= 0 && position <= 2 && !selectFrame) PostFinishList();
    else ShowAxisPrompt();
}

void CTwoArgumentCommand::ShowAxisPrompt()
{
    const int sub = m_arg2.GetSubKind();
    // Prompts follow the sub-kind: 1 gives 20765, 6 gives 20770, and 7 gives 20771 for its first
    // point but 20772 once one point is picked.
    if (sub == kTwoPoints && m_arg2.GetPickCount() == 1) ShowPrompt(kPromptSecondPoint);
    else ShowPrompt(kPromptFirstAxis + sub - 1);
}

bool CTwoArgumentCommand::DropCoincidentAxisPoint()
{
    if (m_arg2.GetSubKind() != kTwoPoints || m_arg2.GetPickCount() < 2 ||
        m_arg2.GetValue(0).IsDifferent(m_arg2.GetValue(1)))
        return false;
    MessageBeep(1);
    // The first point stays, so only the second has to be picked again.
    m_arg2.RemoveLast();
    m_arg2.SetInputState(0);
    return true;
}

int CTwoArgumentCommand::KernelErrorNumber() const
{
    return m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
}

void CTwoArgumentCommand::ReportKernelError(UINT message)
{
    MessageBeep(1);
    AfxMessageBox(message, MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

bool CTwoArgumentCommand::RunRevolveParams(int& position, int& selectFrame, double& angle, int& divisions, int& style)
{
    constexpr int kPromptPanel = 20843;
    ShowPrompt(kPromptPanel);
    CDlgRevolveParams panel;
    panel.m_nPosition = position;
    panel.m_bSelectFrame = selectFrame;
    panel.m_dAngle = angle;
    panel.m_nDivide = divisions;
    panel.m_nStyle = style;
    // On cancel the five references keep the caller's values, since they are written only below.
    if (panel.DoModalWith(UINT(m_nID)) != IDOK) return false;
    position = panel.m_nPosition;
    selectFrame = panel.m_bSelectFrame;
    angle = panel.m_dAngle;
    divisions = panel.m_nDivide;
    style = panel.m_nStyle;
    return true;
}

std::optional<CString> CTwoArgumentCommand::RevolutionText(double angle, int divisions, int style)
{
    const auto degrees = KernelReal(std::fabs(angle));
    if (!degrees) return std::nullopt;
    // An angle of -90 goes out as the size 90 with direction 1, and +90 as 90 with direction 0;
    // the sign survives only in the first #m.
    return FormatString("#a{%s} #m{%d} #j{%d} #m{%d} ", degrees->c_str(), angle > 0 ? 0 : 1, divisions, style);
}
