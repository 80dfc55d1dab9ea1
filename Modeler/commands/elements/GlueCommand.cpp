/*
 * Glues picked bodies or shells with a word chosen by element kind, number of picks and the manner
 * set in the option panel. OnCommand shows the panel before picking starts, NextStep gathers the
 * picks, and Execute sends one text and waits for more. The manner, m_nOption, indexes kManners,
 * shifts the prompt numbers and is kept in the registry between runs.
 */
#include "GlueCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgChoicePanels.h"
#include "KitCore.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kErasedChannel = 768;

// By manner: the shell type filter and the words for bodies, several shells and one shell.
constexpr struct {
    int filter;
    const char* body;
    const char* shells;
    const char* shell;
} kManners[] = {
    {12, "$glushl1", "$glushl2", "$glushl3"},
    {4, "$glusf1", "$glusf2", "$glusf3"},
    {2, "$glucv1", "$glucv2", "$glucv3"},
};

}  // namespace

CGlueCommand::CGlueCommand(int id) : CModelCommand(id)
{
    CGlueCommand::LoadSettings();
}

CGlueCommand::~CGlueCommand()
{
    SaveSettings();
}

int CGlueCommand::LoadSettings()
{
    m_nOption = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Option", &m_nOption);
    // The value indexes kManners, so a stored number outside 0 to 2 falls back to 0.
    if (m_nOption < 0 || m_nOption > 2) m_nOption = 0;
    return 1;
}

int CGlueCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Option", m_nOption);
    return 1;
}

CPickArgument* CGlueCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CGlueCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(3, 2);
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_nArgs = 1;
    // Declining the panel at the start ends the command, and nothing more is done with it after
    // that.
    if (!AskOption()) {
        CCommandManager::EndCommand();
        return 0;
    }
    Activate();
    ResetArguments();
    NextStep(0);
    return 1;
}

bool CGlueCommand::AskOption()
{
    CDlgGlueOption panel;
    if (panel.DoModalWith(m_nOption) != IDOK) return false;
    if (panel.m_nChoice >= 0 && panel.m_nChoice <= 2) m_nOption = panel.m_nChoice;
    CModelerAppServices* app = GetModelerAppServices();
    // The shell filter depends on the manner, so the argument is set up again; this also drops the
    // current picks.
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    return true;
}

int CGlueCommand::ToggleParamSheet()
{
    AskOption();
    // The prompts go in pairs, bodies then shells, for each manner: shells in manner 2 show 20707
    // + 4 = 20711. The prompt is shown again even if the panel was declined.
    ShowPrompt((m_arg.GetKind() == kBodyKind ? 20706 : 20707) + 2 * m_nOption);
    return 1;
}

int CGlueCommand::OnDocumentChanged(int mode)
{
    if (mode == 1)
        m_arg.SetKind(kBodyKind, 0, 0);
    else {
        m_arg.SetKind(kShellKind, 0, GetPickOption());
        m_arg.m_nShapeClassMask = kManners[m_nOption].filter;
    }
    ResetArguments();
    return 1;
}

void CGlueCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CGlueCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    // The command is active while it waits for a first pick and inactive once it has one.
    if (m_arg.HasPicks())
        Deactivate();
    else {
        Activate();
        SetCurrentArgument(&m_arg);
    }
    ShowPrompt((m_arg.GetKind() == kBodyKind ? 20706 : 20707) + 2 * m_nOption);
}

int CGlueCommand::Execute()
{
    if (!m_arg.HasPicks()) return 1;
    const auto& manner = kManners[m_nOption];
    CString text;
    if (m_arg.GetKind() == kBodyKind) {
        m_arg.GetCommandText(text);
        text += manner.body;
    } else if (m_arg.GetPickCount() < 2) {
        // A lone shell is named by the loop text built from its ids and turned by "$L2S1", because
        // its word differs from the one for a list of shells.
        const CId id = m_arg.GetPickedId(0);
        text.Format("#L{LID[%d,%d,%d]} $L2S1", id.model, id.body, id.entity);
        text += manner.shell;
    } else {
        m_arg.GetCommandText(text);
        text += manner.shells;
    }
    SendCommandText(text, 1);
    return 1;
}

void CGlueCommand::OnCancel()
{
    // dr_Erase is a function pointer and may be unset, hence the test before the call.
    if (dr_Erase) dr_Erase(kErasedChannel, 0, 0, 0);
    CModelCommand::OnCancel();
}
