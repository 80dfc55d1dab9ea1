#include "LineRoundCommand.h"

#include "CommandManager.h"
#include "DlgEdgeRound.h"
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "Registry.h"
#include "RoundSupport.h"

namespace {

constexpr int kEdgeKind = 0x10000009;
constexpr int kEdgeMode = 8;
constexpr int kPromptEdge = 20788;
constexpr int kPromptChain = 20794;

CModelerApp* App()
{
    return dynamic_cast<CModelerApp*>(AfxGetApp());
}

CString Law(double start, double end)
{
    return FormatString("[ #W{0} #W{1} ] [ #W{%f} #W{%f} ] $WW2g ", start, end);
}

}  // namespace

CLineRoundCommand::CLineRoundCommand(int id) : CModelCommand(id)
{
    CLineRoundCommand::LoadSettings();
}

CLineRoundCommand::~CLineRoundCommand()
{
    CLineRoundCommand::SaveSettings();
}

int CLineRoundCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Type", &m_nType);
    const char* sizes[] = {"Size 1", "Size 2", "Size 3", "Size 4"};
    for (int i = 0; i < 4; ++i) registry.ReadDouble(key, sizes[i], &m_dSize[i]);
    registry.ReadInt(key, "Mode", &m_nMode);
    registry.ReadInt(key, "Overflow", &m_nOverflow);
    registry.ReadInt(key, "Ctrl-line mode", &m_bControlLine);
    registry.ReadInt(key, "Ctrl-line coordinate", &m_bWorldFrame);
    registry.ReadInt(key, "Ctrl-line axis", &m_nAxis);
    // A stored type without a value piece would send the edges alone.
    if (m_nType < 0 || m_nType > 3) m_nType = 0;
    return 1;
}

int CLineRoundCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Type", m_nType);
    const char* sizes[] = {"Size 1", "Size 2", "Size 3", "Size 4"};
    for (int i = 0; i < 4; ++i) registry.WriteDouble(key, sizes[i], m_dSize[i]);
    registry.WriteInt(key, "Mode", m_nMode);
    registry.WriteInt(key, "Overflow", m_nOverflow);
    registry.WriteInt(key, "Ctrl-line mode", m_bControlLine);
    registry.WriteInt(key, "Ctrl-line coordinate", m_bWorldFrame);
    registry.WriteInt(key, "Ctrl-line axis", m_nAxis);
    return 1;
}

int CLineRoundCommand::GetContextMenuRow()
{
    return m_edges.GetKind() == kEdgeChainKind && m_edges.HasPicks() ? 12 : 10;
}

CPickArgument* CLineRoundCommand::GetArgument(int index)
{
    return index == 0 ? &m_edges : nullptr;
}

void CLineRoundCommand::SetKindFromOption()
{
    if (m_bEdgeSeq) {
        m_edges.SetKind(kEdgeChainKind, 0, 0);
        m_edges.m_nAutoContinuity = 2;
        m_edges.m_nManualContinuity = 2;
    } else {
        m_edges.SetKind(kEdgeKind, 0, 0);
    }
}

void CLineRoundCommand::ShowStepMessage(CModelCommand& command)
{
    CPickArgument* argument = command.GetArgument(0);
    command.SetCurrentArgument(argument);
    if (argument) command.ShowPrompt(argument->GetKind() == kEdgeChainKind ? kPromptChain : kPromptEdge);
}

int CLineRoundCommand::RunPanel()
{
    CDlgEdgeRound panel;
    panel.m_nType = m_nType;
    panel.m_nMode = m_nMode;
    panel.m_nOverflow = m_nOverflow;
    for (int i = 0; i < 4; ++i) panel.m_dSize[i] = m_dSize[i];
    panel.m_nLineOptions[0] = m_bControlLine;
    panel.m_nLineOptions[1] = m_bWorldFrame;
    panel.m_nLineOptions[2] = m_nAxis;
    const INT_PTR result = panel.DoModalWith(m_nID);
    if (result == 1) {
        m_nType = panel.m_nType;
        m_nMode = panel.m_nMode;
        m_nOverflow = panel.m_nOverflow;
        for (int i = 0; i < 4; ++i) m_dSize[i] = panel.m_dSize[i];
        m_bControlLine = panel.m_nLineOptions[0];
        m_bWorldFrame = panel.m_nLineOptions[1];
        m_nAxis = panel.m_nLineOptions[2];
    }
    return int(result);
}

int CLineRoundCommand::OnCommand()
{
    if (CModelerApp* app = App()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetKindFromOption();
    SetArgumentCount(1);
    m_nType = 0;
    for (double& size : m_dSize) size = 0.0;
    m_nMode = 2;
    if (RunPanel() != 1) {
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

int CLineRoundCommand::OnDocumentChanged(int)
{
    SetKindFromOption();
    ResetArguments();
    return 1;
}

int CLineRoundCommand::ToggleParamSheet()
{
    RunPanel();
    return 0;
}

void CLineRoundCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_edges.Reset();
    m_nStep = 0;
}

int CLineRoundCommand::OnEnter()
{
    return m_edges.HasPicks() ? 1 : 0;
}

int CLineRoundCommand::OnLButtonDown(int x, int y)
{
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_edges.GetKind() == kEdgeChainKind) {
        if (m_edges.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

void CLineRoundCommand::OnCancel()
{
    EraseRoundMarks();
    CModelCommand::OnCancel();
}

void CLineRoundCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    if (m_edges.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    ShowStepMessage(*this);
}

CString CLineRoundCommand::RoundText()
{
    CString text;
    if (m_nOverflow != -1) text = FormatString("#m{%d} $spover", m_nOverflow);
    CString edges;
    m_edges.GetCommandText(edges);
    text += m_edges.GetKind() == kEdgeKind ? "[" + edges + "] #m{2} $J2es" : edges;
    if (m_bControlLine)
        text += m_bWorldFrame ? FormatString("#F{FID[1]} #m{%d} $F2d ", m_nAxis)
                              : FormatString("#F{FID[%d]} #m{%d} $F2d ", rbFCurrent(), m_nAxis);
    const char* words[4][2] = {{"$lround1", "$lbevel1"}, {"$lround3", "$lbevel3"}, {"$lround2", "$lbevel2"},
                               {"$lround4", "$lbevel4"}};
    const char* controlled[4][2] = {{"$lround9", "$lbevel9"}, {"$lround11", "$lbevel11"}, {"$lround10", "$lbevel10"},
                                    {"$lround12", "$lbevel12"}};
    const char* word = (m_bControlLine ? controlled : words)[m_nType][IsRound() ? 0 : 1];
    const double* s = m_dSize;
    switch (m_nType) {
    case 1: return text + FormatString("#m{%d} ", m_nMode) + Law(s[0], s[1]) + "#m{1} " + word;
    case 2: return text + FormatString("#m{3} #r{%f} #r{%f} #m{1} ", s[0], s[1]) + word;
    case 3: return text + "#m{3} " + Law(s[0], s[1]) + Law(s[2], s[3]) + "#m{1} " + word;
    default: return text + FormatString("#m{%d} #r{%f} #m{1} ", m_nMode, s[0]) + word;
    }
}

int CLineRoundCommand::Execute()
{
    if (m_pDoc) m_pDoc->SetErrorEnable(1);
    return SendCommandText(RoundText(), 1);
}

int CLineRoundCommand::MessageFor(int errorNumber)
{
    if (errorNumber >= 2745 && errorNumber <= 2752) return 22215 + errorNumber - 2745;
    if (errorNumber >= 2772 && errorNumber <= 2779) return 22207 + errorNumber - 2772;
    return 22800;
}

void CLineRoundCommand::OnKernelError()
{
    MessageBeep(1);
    const int number = m_pDoc ? KitErrorNumber(m_pDoc->GetErrorCode()) : 0;
    AfxMessageBox(UINT(MessageFor(number)), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}
