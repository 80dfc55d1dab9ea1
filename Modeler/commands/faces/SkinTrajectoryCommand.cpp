/*
 * Builds one kernel command text that skins sections along trajectories, from shells or from
 * edges. The pick mode and m_nMode together fix the argument kinds, the menu row and the text.
 * Shell input and modes 1 and 3 read the picks straight from the two arguments. Mode 2 with edges
 * gathers instead: CloseSection moves the picks of argument 1 into two growing lists, which
 * CommandText later closes with a bracket. NextStep must therefore execute before it resets, as
 * ResetArguments empties those lists too.
 */
#include "SkinTrajectoryCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgSkinTrajectory.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kEdgesKind = 0x10000006;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kCurrentModel = 0x2200;
constexpr int kWireTypes = 2;
constexpr int kShellMode = 2;
constexpr int kEdgeMode = 8;
constexpr int kShellAndEdgeModes = 10;

constexpr int kPromptEdges = 20788;
constexpr int kPromptTrajectory = 21010;
constexpr int kSectionCaption = 20286;

void SetShell(CPickArgument& argument, int multiple)
{
    argument.SetKind(kShellKind, 0, multiple);
    argument.m_nElementFilter = kCurrentModelBody;
    argument.m_nShapeClassMask = kWireTypes;
}

void SetEdges(CPickArgument& argument)
{
    argument.SetKind(kEdgesKind, 0, 1);
    argument.m_nElementFilter = kCurrentModel;
    argument.m_nShapeClassMask = 0;
}

// The text of a list argument without its brackets.
CString Inner(CPickArgument& argument)
{
    CString text;
    argument.GetCommandText(text);
    const std::string s = text.c_str();
    // A text shorter than two characters has no bracket pair to drop and gives an empty string;
    // "[a b]" gives "a b", which can be joined to other lists.
    return s.size() >= 2 ? CString(s.substr(1, s.size() - 2).c_str()) : CString();
}

}  // namespace

CSkinTrajectoryCommand::CSkinTrajectoryCommand(int id) : CTwoArgumentCommand(id)
{
    // Ids other than 32407 and 32408 start in mode 1.
    m_nMode = id == 32407 ? 2 : id == 32408 ? 3 : 1;
}

bool CSkinTrajectoryCommand::IsEdgeInput() const
{
    return m_nPickMode == kEdgeMode;
}

bool CSkinTrajectoryCommand::GatheringSections() const
{
    // True only while edges for the section list are being picked; Enter, execute and step back
    // change their meaning on this test.
    return m_nMode == 2 && IsEdgeInput() && m_nStep == 0;
}

void CSkinTrajectoryCommand::ResetArguments()
{
    CTwoArgumentCommand::ResetArguments();
    // Both lists start with an open bracket that stays open while sections are added; CommandText
    // supplies the closing one.
    m_sections = "[";
    m_sectionEdges = "[";
    m_nSections = 0;
}

void CSkinTrajectoryCommand::SetKinds()
{
    if (IsEdgeInput()) {
        SetEdges(m_arg1);
        SetEdges(m_arg2);
    } else {
        SetShell(m_arg1, m_nMode == 2 ? 1 : 0);
        SetShell(m_arg2, 0);
    }
    // Mode 1 takes a single argument; m_arg2 still gets a kind, but no text uses it.
    m_nArgs = m_nMode == 1 ? 1 : 2;
}

int CSkinTrajectoryCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kShellAndEdgeModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetCurrentArgument(&m_arg1);
    ShowStepPrompt();
    return 1;
}

int CSkinTrajectoryCommand::OnDocumentChanged(int mode)
{
    // Any mode other than edges counts as shells, so m_nPickMode holds only 2 or 8. It must be set
    // before SetKinds, which reads it through IsEdgeInput.
    m_nPickMode = mode == kEdgeMode ? kEdgeMode : kShellMode;
    SetKinds();
    ResetArguments();
    return 1;
}

int CSkinTrajectoryCommand::GetContextMenuRow()
{
    const bool edges = IsEdgeInput();
    if (m_nMode == 1) return edges && m_arg1.HasPicks() ? 6 : 4;
    if (m_nMode == 2 && !edges) return m_nStep == 0 ? 6 : 4;
    if (m_nMode == 2) {
        if (m_nStep >= 1) return m_arg2.HasPicks() ? 6 : 4;
        const bool picks = m_arg1.HasPicks(), sections = m_nSections > 0;
        // The row depends on both the open section and the closed ones: 9 with both, 6 with picks
        // only, 7 with closed sections only, 4 with neither.
        return picks && sections ? 9 : picks ? 6 : sections ? 7 : 4;
    }
    const CPickArgument& current = m_nStep == 0 ? m_arg1 : m_arg2;
    return edges && current.HasPicks() ? 6 : 4;
}

int CSkinTrajectoryCommand::GetExecuteCaption()
{
    return kSectionCaption;
}

void CSkinTrajectoryCommand::CloseSection()
{
    // Stores the section twice: in m_sections with the words that turn its edges into a section,
    // and in m_sectionEdges as bare edges for the final $glulp3. The picks are reset last, since
    // both texts are read from them.
    CString text;
    m_arg1.GetCommandText(text);
    m_sections += text + " #m{0} $E2L $L2S1 ";
    ++m_nSections;
    m_sectionEdges += Inner(m_arg1);
    if (m_pDoc) GetCommandDocument()->ClearTempPoints();
    m_arg1.Reset();
}

int CSkinTrajectoryCommand::OnEnter()
{
    if (!GatheringSections()) return CModelCommand::OnEnter();
    // Enter without picks adds no empty section, and returning 0 leaves the command at step 0 for
    // the next one.
    if (m_arg1.HasPicks()) CloseSection();
    ShowStepPrompt();
    return 0;
}

int CSkinTrajectoryCommand::OnExecute()
{
    if (!GatheringSections()) return 0;
    // Edges picked but not closed by Enter make the last section.
    if (m_arg1.HasPicks()) CloseSection();
    // CloseSection has emptied the argument, so its input state is set by hand.
    m_arg1.SetInputState(kInputClicked);
    return 1;
}

int CSkinTrajectoryCommand::OnStepBack()
{
    if (GatheringSections()) {
        // Stepping back while gathering drops the closed sections as well as the open picks.
        ResetArguments();
        SetCurrentArgument(&m_arg1);
        ShowStepPrompt();
        return 0;
    }
    return CModelCommand::OnStepBack();
}

int CSkinTrajectoryCommand::ToggleParamSheet()
{
    CDlgSkinTrajectory panel;
    panel.m_nChoice = m_nMode;
    if (panel.DoModal() != IDOK) return 0;
    m_nMode = panel.m_nChoice;
    SetKinds();
    ResetArguments();
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowStepPrompt();
    return 0;
}

void CSkinTrajectoryCommand::ShowStepPrompt()
{
    if (m_nStep == 1) {
        ShowPrompt(IsEdgeInput() ? kPromptEdges : kPromptTrajectory);
        return;
    }
    if (IsEdgeInput()) ShowPrompt(kPromptEdges);
    else ShowPrompt(m_nMode == 1 ? 21008 : m_nMode == 2 ? 21011 : 21009);
}

void CSkinTrajectoryCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // Mode 1 has no second argument, so step 1 is passed over and the command executes.
    if (m_nMode == 1 && m_nStep == 1) m_nStep = 2;
    // Coming back from the trajectory to edge sections starts the list afresh.
    if (previous == 1 && m_nStep == 0 && IsEdgeInput()) ResetArguments();
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        Activate();
        if (!m_arg2.HasPicks()) SetCurrentArgument(&m_arg2);
    } else if (m_arg1.HasPicks()) {
        Activate();
    } else {
        Deactivate();
        SetCurrentArgument(&m_arg1);
    }
    ShowStepPrompt();
}

CString CSkinTrajectoryCommand::CommandText()
{
    CString a, b;
    m_arg1.GetCommandText(a);
    if (m_nMode != 1) m_arg2.GetCommandText(b);
    if (!IsEdgeInput()) {
        if (m_nMode == 1) return a + "#m{2} $skntrj1";
        return a + b + (m_nMode == 2 ? "#m{2} $skntrj3" : "#m{2} $skntrj2");
    }
    if (m_nMode == 1) return a + " #K{0} $index #m{0} $E2L $L2S1 #m{2} $skntrj1 #m{0} $glulp3";
    // Sections come from the gathered lists here, not from argument 1. Two closed sections give
    // "[", both section texts, "] ", then the trajectory, and last the edges of both sections in
    // one list.
    if (m_nMode == 2)
        return m_sections + "] " + b + " #m{1} $E2L $L2S1 #m{2} $skntrj3" + m_sectionEdges + "] " + "#m{1} $glulp3";
    return a + " #m{0} $E2L $L2S1 " + b + " #m{0} $E2L $L2S1 #m{0} $Bmvl1 #m{2} $skntrj2 " + "[" + Inner(m_arg1) +
           Inner(m_arg2) + "] " + " #m{0} $glulp3";
}

int CSkinTrajectoryCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(CommandText(), 1);
}

UINT CSkinTrajectoryCommand::MessageFor(int errorNumber)
{
    // Runs of error numbers map onto runs of messages: 3152 gives 22306 and 3166 gives 22304.
    // Numbers outside the runs and the cases below share 22800.
    if (errorNumber == 3150) return 22296;
    if (errorNumber >= 3151 && errorNumber <= 3153) return UINT(22305 + errorNumber - 3151);
    if (errorNumber >= 3159 && errorNumber <= 3166) return UINT(22297 + errorNumber - 3159);
    switch (errorNumber) {
    case 3849: return 22900;
    case 3852: return 22903;
    case 3853: return 22904;
    default: return 22800;
    }
}

void CSkinTrajectoryCommand::OnKernelError()
{
    ReportKernelError(MessageFor(KernelErrorNumber()));
}
