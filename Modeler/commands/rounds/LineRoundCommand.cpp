/*
 * Builds and sends one kernel text that rounds or chamfers the picked edge or chain. OnCommand
 * opens the size panel before any picking, Execute joins the picks, the optional control line and
 * the sizes into the text, and ToggleParamSheet reopens the panel on the current values. The
 * command id decides between the rounding and the chamfering words.
 */
#include "LineRoundCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "commands/RoundSupport.h"

namespace {

constexpr int kEdgeMode = 8;
// The control line: measured against it or not, an axis of the world frame or of the work frame, the axis.
constexpr const char* kLineKeys[3] = {"Ctrl-line mode", "Ctrl-line coordinate", "Ctrl-line axis"};

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

}  // namespace

CLineRoundCommand::CLineRoundCommand(int id) : CChainRoundCommand(id)
{
    CLineRoundCommand::LoadSettings();
}

CLineRoundCommand::~CLineRoundCommand()
{
    CLineRoundCommand::SaveSettings();
}

int CLineRoundCommand::LoadSettings()
{
    ReadRoundValues(m_strKey, m_values);
    CRegistry registry;
    const char* key = m_strKey.c_str();
    for (int i = 0; i < 3; ++i) registry.ReadInt(key, kLineKeys[i], &m_nLineOptions[i]);
    return 1;
}

int CLineRoundCommand::SaveSettings()
{
    WriteRoundValues(m_strKey, m_values);
    CRegistry registry;
    const char* key = m_strKey.c_str();
    for (int i = 0; i < 3; ++i) registry.WriteInt(key, kLineKeys[i], m_nLineOptions[i]);
    return 1;
}

int CLineRoundCommand::GetContextMenuRow()
{
    return m_edges.GetKind() == kEdgeChainKind && m_edges.HasPicks() ? 12 : 10;
}

int CLineRoundCommand::OnCommand()
{
    // The cast yields null when the application object doesn't offer these services, and the pick
    // mode is then left alone.
    if (CModelerAppServices* app = App()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetKindFromOption();
    SetArgumentCount(1);
    // Of the loaded round values only the overflow survives a start; the others return to their
    // defaults. The control line options aren't reset.
    const int overflow = m_values.overflow;
    m_values = RoundValues();
    m_values.overflow = overflow;
    if (RunEdgeRoundPanel(m_nID, m_values, m_nLineOptions) != 1) {
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

int CLineRoundCommand::ToggleParamSheet()
{
    // The result can be ignored because the panel function changes the values only on OK.
    RunEdgeRoundPanel(m_nID, m_values, m_nLineOptions);
    return 0;
}

CString CLineRoundCommand::RoundText()
{
    CString text;
    // An overflow of -1 means that no overflow setting is sent at all.
    if (m_values.overflow != -1) text = FormatString("#m{%d} $spover", m_values.overflow);
    text += EdgeSequenceText();
    const bool controlled = m_nLineOptions[0] != 0;
    const int axis = m_nLineOptions[2];
    // A nonzero second option names frame 1, zero the frame that is current when the text is
    // built.
    if (controlled)
        text += m_nLineOptions[1] ? FormatString("#F{FID[1]} #m{%d} $F2d ", axis)
                                  : FormatString("#F{FID[%d]} #m{%d} $F2d ", rbFCurrent(), axis);
    const char* words[4][2] = {{"$lround1", "$lbevel1"}, {"$lround3", "$lbevel3"}, {"$lround2", "$lbevel2"},
                               {"$lround4", "$lbevel4"}};
    const char* withLine[4][2] = {{"$lround9", "$lbevel9"}, {"$lround11", "$lbevel11"}, {"$lround10", "$lbevel10"},
                                    {"$lround12", "$lbevel12"}};
    // The type picks the row and must be 0 to 3. Type 2 with a control line gives $lround10 for a
    // rounding and $lbevel10 for a chamfer. The numbers don't follow the type order: type 1 is
    // word 3 and type 2 is word 2.
    const char* word = (controlled ? withLine : words)[m_values.type][IsRound() ? 0 : 1];
    return text + RoundValuePiece(m_values, "#m{1} ") + word;
}

int CLineRoundCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(RoundText(), 1);
}
