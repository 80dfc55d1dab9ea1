/*
 * Collects a list of sections in a single argument and, once the list is ended, asks for the end
 * conditions and sends a skin text. OnCommand sets the pick mode and OnDocumentChanged fits the
 * argument to it. NextStep decides after each input whether to go on collecting or to call
 * Execute. The conditions last confirmed are kept in the registry and preset the next panel.
 */
#include "SkinningCommand.h"

#include "panels/DlgSkinningEnds.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"
#include "Registry.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kVertexKind = 0x10000007;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kCurrentModel = 0x2200;
constexpr int kWireTypes = 2;
constexpr int kVertexShellTypes = 3;
constexpr int kShellMode = 2;
constexpr int kEdgeMode = 8;
constexpr int kVertexMode = 16;
// The three modes above together: 2 + 8 + 16 = 26.
constexpr int kSkinModes = 26;
constexpr int kPromptSections = 20760;

}  // namespace

CSkinningCommand::CSkinningCommand(int id) : CModelCommand(id)
{
    CSkinningCommand::LoadSettings();
}

CSkinningCommand::~CSkinningCommand()
{
    CSkinningCommand::SaveSettings();
}

int CSkinningCommand::LoadSettings()
{
    CRegistry registry;
    m_nStartMode = 0;
    m_nEndMode = 0;
    registry.ReadInt(m_strKey.c_str(), "Start Mode", &m_nStartMode);
    registry.ReadInt(m_strKey.c_str(), "End Mode", &m_nEndMode);
    return 1;
}

int CSkinningCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "Start Mode", m_nStartMode);
    registry.WriteInt(m_strKey.c_str(), "End Mode", m_nEndMode);
    return 1;
}

CPickArgument* CSkinningCommand::GetArgument(int index)
{
    return index == 0 ? &m_sections : nullptr;
}

void CSkinningCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_sections.Reset();
    m_nStep = 0;
}

int CSkinningCommand::GetContextMenuRow()
{
    const int picks = m_sections.GetPickCount();
    return picks == 0 ? 4 : picks == 1 ? 5 : 6;
}

int CSkinningCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kSkinModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 1;
    return 1;
}

int CSkinningCommand::OnDocumentChanged(int mode)
{
    // The edge mode gets no argument kind here: the command is restarted under the same id, and 0
    // is returned instead of 1.
    if (mode == kEdgeMode) {
        RestartForPickMode(m_nID);
        ResetArguments();
        return 0;
    }
    if (mode == kVertexMode) {
        m_sections.SetKind(kVertexKind, 0, 1);
        m_sections.m_nElementFilter = kCurrentModelBody;
        m_sections.m_nShapeClassMask = kVertexShellTypes;
    } else {
        m_sections.SetKind(kShellKind, 0, 1);
        m_sections.m_nElementFilter = kCurrentModel;
        m_sections.m_nShapeClassMask = kWireTypes;
    }
    m_sections.SetCountRange(-1, 2);
    ResetArguments();
    return 1;
}

void CSkinningCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        // Runs after a cancelled panel too, so cancelling drops the sections and the code below
        // asks for new ones.
        ResetArguments();
    }
    if (m_sections.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_sections);
    ShowPrompt(kPromptSections);
}

CString CSkinningCommand::CommandText()
{
    const CString ends = FormatString("#m{%d} #m{%d} #m{2}", m_nStartMode, m_nEndMode);
    // Exactly two shells have a form of their own, written from their ids: shells 1,2,3 and 1,2,7
    // begin "#L{LID[1,2,3]} $L2S1 #L{LID[1,2,7]} $L2S1". Any other number of shells, and vertices
    // in any number, use the argument's own text with a different closing operation.
    if (m_sections.GetKind() == kShellKind && m_sections.GetPickCount() == 2) {
        const CId a = m_sections.GetPickedId(0), b = m_sections.GetPickedId(1);
        return FormatString("#L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 #m{0} $Bmvl1", a.model, a.body, a.entity,
                            b.model, b.body, b.entity) +
               ends + " $skning1";
    }
    CString picks;
    m_sections.GetCommandText(picks);
    if (m_sections.GetKind() == kShellKind) return picks + " $Bmvl3 " + ends + " $skning2";
    return picks + ends + " $skning3";
}

int CSkinningCommand::Execute()
{
    CDlgSkinningEnds panel;
    panel.m_nStart = m_nStartMode;
    panel.m_nEnd = m_nEndMode;
    // Cancel returns before the members are written, so the stored conditions stay as they were
    // and nothing is sent.
    if (panel.DoModal() != IDOK) return 0;
    m_nStartMode = panel.m_nStart;
    m_nEndMode = panel.m_nEnd;
    return SendCommandText(CommandText(), 1);
}
