/*
 * Attaches rounding or chamfer data to picked faces, vertices, edges or an edge chain, and rounds
 * the model in a separate action. One pick argument serves all four kinds: SetKindFromPickMode
 * chooses the kind, and the prompt, the panel and the command text branch on it. Finished picks go
 * from NextStep through Execute to SetRoundData, which sends the data and draws the marks.
 * OnExecute sends the run that turns attached data into geometry. The settings are read on
 * construction and written on destruction.
 */
#include "commands/EdgeRoundCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "panels/DlgChoicePanels.h"
#include "KitFeatures.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "Registry.h"
#include "commands/RoundSupport.h"

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kVertexKind = 0x10000007;
constexpr int kEdgeKind = 0x10000009;

constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kVertexMode = 16;

constexpr int kPromptPanel = 20843;
constexpr int kPromptFace = 20787;
constexpr int kPromptEdge = 20788;
constexpr int kPromptVertex = 20789;
constexpr int kPromptChain = 20795;
constexpr int kPromptRefusedEdge = 20799;
constexpr int kExecuteCaption = 20266;

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

}  // namespace

CEdgeRoundCommand::CEdgeRoundCommand(int id) : CModelCommand(id)
{
    // Virtual dispatch in a constructor stops at this class, so a derived class has to load its
    // further settings in its own constructor; the destructor's SaveSettings follows the same
    // rule.
    CEdgeRoundCommand::LoadSettings();
}

CEdgeRoundCommand::~CEdgeRoundCommand()
{
    CEdgeRoundCommand::SaveSettings();
}

int CEdgeRoundCommand::LoadSettings()
{
    ReadRoundValues(m_strKey, m_values);
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Vertex", &m_nVertex);
    registry.ReadInt(key, "Action", &m_nAction);
    // -1 means no action is set. A stored number outside -1 to 1, such as 5, falls back to it;
    // SaveSettings then leaves the key unwritten, and RoundingRunText sends 0 in its place.
    if (m_nAction < -1 || m_nAction > 1) m_nAction = -1;
    return 1;
}

int CEdgeRoundCommand::SaveSettings()
{
    WriteRoundValues(m_strKey, m_values);
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Vertex", m_nVertex);
    if (m_nAction != -1) registry.WriteInt(key, "Action", m_nAction);
    return 1;
}

int CEdgeRoundCommand::GetContextMenuRow()
{
    return m_picks.GetKind() == kEdgeChainKind ? 14 : 13;
}

int CEdgeRoundCommand::GetExecuteCaption()
{
    return kExecuteCaption;
}

CPickArgument* CEdgeRoundCommand::GetArgument(int index)
{
    return index == 0 ? &m_picks : nullptr;
}

void CEdgeRoundCommand::SetKindFromPickMode()
{
    CModelerAppServices* app = App();
    // Without the application object the command falls back to picking edges.
    const int mode = app ? app->GetPickMode() : kEdgeMode;
    // The mode is a bit mask and the order of tests ranks it: faces win over vertices, and
    // vertices over edges. A mode of 12 (4 and 8 together) therefore picks faces. The chain option
    // counts only when neither the face nor the vertex bit is set.
    if (mode & kFaceMode) {
        m_picks.SetKind(kFaceKind, 0, 0);
        m_picks.m_nShapeClassMask = 6;
    } else if (mode & kVertexMode) {
        m_picks.SetKind(kVertexKind, 0, 0);
    } else if (m_bEdgeSeq) {
        m_picks.SetKind(kEdgeChainKind, 0, 0);
        m_picks.m_nAutoContinuity = 2;
        m_picks.m_nManualContinuity = 2;
    } else {
        m_picks.SetKind(kEdgeKind, 0, 0);
    }
}

int CEdgeRoundCommand::PromptOfKind() const
{
    switch (m_picks.GetKind()) {
    case kFaceKind: return kPromptFace;
    case kVertexKind: return kPromptVertex;
    case kEdgeChainKind: return kPromptChain;
    default: return kPromptEdge;
    }
}

int CEdgeRoundCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    // The pick mode has to be set before the kind, because SetKindFromPickMode reads it back from
    // the application.
    if (CModelerAppServices* app = App()) app->SetPickMode(kFaceMode | kEdgeMode | kVertexMode, kEdgeMode);
    SetKindFromPickMode();
    SetArgumentCount(1);
    m_marks.Forget();
    // A restarted command goes straight to picking with the values it holds. Otherwise any panel
    // result but 1 ends the command before anything is picked.
    if (!m_bRestarted && RunPanel() != 1) {
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

int CEdgeRoundCommand::OnDocumentChanged(int)
{
    SetKindFromPickMode();
    ResetArguments();
    return 1;
}

int CEdgeRoundCommand::RunPanel()
{
    if (m_picks.GetKind() == kVertexKind) {
        CDlgVertexRound panel;
        panel.m_nChoice = m_nVertex;
        const INT_PTR result = panel.DoModalWith(m_nID);
        // Only a confirmed panel changes the member, so cancelling keeps the earlier choice.
        if (result == 1) m_nVertex = panel.m_nChoice;
        return int(result);
    }
    return RunEdgeRoundPanel(m_nID, m_values);
}

int CEdgeRoundCommand::ToggleParamSheet()
{
    RunPanel();
    return 0;
}

void CEdgeRoundCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_picks.Reset();
    m_nStep = 0;
}

void CEdgeRoundCommand::NextStep(unsigned code)
{
    // With a single argument, an index of 1 or more means that the picks are complete. After the
    // data is sent, ResetArguments puts the step back to 0 and the code below prompts for the next
    // pick, so the command repeats until it is ended.
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    if (m_picks.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_picks);
    ShowPrompt(PromptOfKind());
}

int CEdgeRoundCommand::OnLButtonDown(int x, int y)
{
    // The base class handles the click first, so the tests below see the picks as they stand after
    // it.
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_picks.GetKind() == kEdgeChainKind) {
        if (m_picks.HasPicks()) Activate();
        else Deactivate();
        // An edge off the chain is left out; said so, or the click reads as lost.
        if (m_picks.RefusedChainEdge()) {
            MessageBeep(1);
            ShowPrompt(kPromptRefusedEdge);
        } else if (m_picks.HasPicks()) {
            ShowPrompt(kPromptChain);
        }
    }
    return result;
}

void CEdgeRoundCommand::OnCancel()
{
    EraseRoundMarks();
    m_marks.Forget();
    CModelCommand::OnCancel();
}

CString CEdgeRoundCommand::RoundDataText()
{
    CString text;
    m_picks.GetCommandText(text);
    const int kind = m_picks.GetKind();
    // A vertex takes nothing from m_values: a choice of 1 adds just "#m{1} $spvtrd4" to the picks.
    if (kind == kVertexKind) return text + FormatString("#m{%d} $spvtrd4", m_nVertex);
    if (kind == kFaceKind) text += " #K{0} $L2Q #m{0} $Q2es ";
    // The edge words take one edge with its vertex, the others an edge sequence; by type.
    const char* words[4][2] = {{"$spedrd6", "$spedrd2"}, {"$spedrd8", "$spedrd4"}, {"$spedrd7", "$spedrd3"},
                               {"$spedrd9", "$spedrd5"}};
    // The type selects the row and has to be 0 to 3. Column 0 is for single edges; faces and
    // chains share column 1. Type 2 gives $spedrd7 for an edge and $spedrd3 for a face.
    return text + RoundValuePiece(m_values, words[m_values.type][kind == kEdgeKind ? 0 : 1]);
}

int CEdgeRoundCommand::SetRoundData()
{
    const CString text = RoundDataText();
    if (m_picks.GetKind() == kVertexKind) m_strName = IsRound() ? "頂点丸め情報の設定" : "頂点面取り情報の設定";
    else m_strName = IsRound() ? "丸め値の設定" : "面取り値の設定";
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    // When sending fails, the marks stay as they were.
    if (!SendCommandText(text, 0)) return 0;
    // Round data shows only in the marks, drawn over the view's picture: the view keeps it.
    if (m_pDoc) GetCommandDocument()->UpdateMirror(kHintPictureUnchanged);
    m_marks.Draw();
    return 1;
}

int CEdgeRoundCommand::Execute()
{
    SetRoundData();
    return 1;
}

CString CEdgeRoundCommand::RoundingRunText() const
{
    CString prefix;
    // An overflow setting other than -1 overrides the action: overflow 2 with action 0 sends
    // "#m{2} $spover #m{1}". With overflow -1 and no action set, only "#m{0}" stands before the
    // rounding word.
    int action = m_nAction == -1 ? 0 : m_nAction;
    if (m_values.overflow != -1) {
        prefix = FormatString("#m{%d} $spover", m_values.overflow);
        action = 1;
    }
    return "$strdrg $getrmdl2 $M2B $enddrg {" + prefix + FormatString(" #m{%d} ", action) +
           (IsRound() ? "$lFillet2 } $map" : "$lChamfer2 } $map");
}

int CEdgeRoundCommand::ExecuteRounds()
{
    m_strName = IsRound() ? "丸め実行" : "面取り実行";
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    if (!SendCommandText(RoundingRunText(), 1)) return 0;
    // The run gives the rounded bodies new edges: every mark is drawn again.
    m_marks.Forget();
    m_marks.Draw();
    TellUnroundedEdges(IsRound());
    return 0;
}

int CEdgeRoundCommand::OnExecute()
{
    return ExecuteRounds();
}

void CEdgeRoundCommand::OnKernelError()
{
    ShowRoundingError(GetCommandDocument(), m_nID);
}
