/*
 * Collects edges of one body and, where the derived class asks for them, stop vertices with
 * distances, and sends them as one groove command. Edges are picked in step 0 and vertices in step
 * 1. Two lists run beside the picks, m_records for the edges and m_stops for the vertices, and
 * have to stay in step with them because the command text matches them by position. Clicks extend
 * the lists, OnStepBack trims them and ResetArguments empties them. The panel and the section
 * values come from the derived class.
 */
#include "HollowEdgesCommand.h"

#include "ChainRoundCommand.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "panels/DlgInputValue.h"
#include "HollowSupport.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Resources.h"

namespace {

constexpr int kEdgeKind = 0x10000009;
// The continuity levels an edge chain of the hollows is extended with, automatically and by hand.
constexpr int kChainAutoContinuity = 1;
constexpr int kChainManualContinuity = 2;
constexpr int kVertexKind = 0x10000007;
constexpr int kEdgeMode = 8;
constexpr int kCurrentModel = 0x2200;
constexpr int kPromptPanel = 20843;
constexpr int kPromptVertex = 20789;
constexpr int kExecuteCaption = 20266;
constexpr UINT kDistanceLabel = 20053;
constexpr double kLongestStop = 1000000.0;

CString Entry(double value)
{
    return FormatString("#W{%f} ", value);
}

}  // namespace

CHollowEdgesCommand::CHollowEdgesCommand(int id) : CModelCommand(id) {}

int CHollowEdgesCommand::GetContextMenuRow()
{
    if (m_pArg == &m_vertices) return 8;
    return m_edges.HasPicks() ? 12 : 10;
}

int CHollowEdgesCommand::GetExecuteCaption()
{
    return kExecuteCaption;
}

CPickArgument* CHollowEdgesCommand::GetArgument(int index)
{
    return index == 0 ? &m_edges : index == 1 ? &m_vertices : nullptr;
}

int CHollowEdgesCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetArgumentCount(2);
    OnDocumentChanged(kEdgeMode);
    // A restarted command skips the panel and keeps its values; OnDocumentChanged has already
    // prepared the picks.
    if (m_bRestarted) return 1;
    if (RunPanel() != 1) {
        CCommandManager::EndCommand();
        return 0;
    }
    ResetArguments();
    return 1;
}

int CHollowEdgesCommand::OnDocumentChanged(int)
{
    m_edges.Reset();
    // HollowText asks PicksChains again to decide on the chain conversion, so the answer must not
    // change between picking and sending.
    if (PicksChains()) {
        m_edges.SetKind(kEdgeChainKind, 0, 0);
        m_edges.m_nAutoContinuity = kChainAutoContinuity;
        m_edges.m_nManualContinuity = kChainManualContinuity;
    } else {
        m_edges.SetKind(kEdgeKind, 0, 1);
        m_edges.SetFlags(kCurrentModel);
    }
    m_vertices.SetKind(kVertexKind, 0, 1);
    ResetArguments();
    return 1;
}

int CHollowEdgesCommand::ToggleParamSheet()
{
    RunPanel();
    return 0;
}

void CHollowEdgesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_edges.Reset();
    m_vertices.Reset();
    // The lists describe picks that were just dropped; left behind, they would be matched with the
    // next edges and vertices.
    m_records.clear();
    m_stops.clear();
    m_nStep = 0;
}

void CHollowEdgesCommand::TakeBackLastEdge()
{
    MessageBeep(0);
    m_edges.RemoveLast();
    m_edges.ClearTempDisplay();
    m_edges.ShowPicks();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

int CHollowEdgesCommand::OnLButtonDown(int x, int y)
{
    // Step and vertex count are noted before the base class takes the click, as the click can
    // change both.
    const int step = m_nStep;
    const int vertices = m_vertices.GetPickCount();
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (step == 0) {
        if (!m_edges.HasPicks()) {
            Deactivate();
            return result;
        }
        Activate();
        // Earlier picks have passed this test already, so comparing the newest with the first is
        // enough. A refused edge returns before any values are recorded for it.
        if (m_edges.GetPickedId(0).body != m_edges.GetPickedId(m_edges.GetPickCount() - 1).body) {
            TakeBackLastEdge();
            return result;
        }
        // Each edge new to the list takes the values set now.
        while (int(m_records.size()) < m_edges.GetPickCount())
            m_records.push_back(CurrentValues());
    } else if (m_vertices.GetPickCount() > vertices) {
        // Reached only when the click really added a vertex, so each distance asked for belongs to
        // a new pick.
        AskStopDistance();
    }
    return result;
}

void CHollowEdgesCommand::AskStopDistance()
{
    ShowPrompt(kPromptPanel);
    CDlgInputValue panel;
    panel.SetRange(0.0, kLongestStop);
    double distance = m_dDist;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID), kDistanceLabel, distance);
    ShowPrompt(kPromptVertex);
    if (result == IDOK) {
        // The confirmed distance is also what the panel proposes for the next vertex.
        m_dDist = distance;
        m_stops.push_back(distance);
        EraseStopMarks();
        DrawStopMarks(m_edges, m_vertices, m_stops);
        return;
    }
    // No distance was stored for the vertex, so it is taken back to keep m_vertices and m_stops
    // equally long.
    m_vertices.RemoveLast();
    m_vertices.ClearTempDisplay();
    if (m_pDoc) GetCommandDocument()->UnhighlightElements();
    m_edges.ShowPicks();
    m_vertices.ShowPicks();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

void CHollowEdgesCommand::FitRecords()
{
    // Going from three edges back to two drops the third record, while the first two keep the
    // values they were picked with.
    m_records.resize(size_t(m_edges.GetPickCount()));
    m_stops.resize(size_t(m_vertices.GetPickCount()), 0.0);
}

int CHollowEdgesCommand::OnStepBack()
{
    // The base class removes the pick first, because FitRecords cuts the lists to the counts that
    // remain. The marks are then redrawn from the shortened list.
    const int result = CModelCommand::OnStepBack();
    FitRecords();
    EraseStopMarks();
    DrawStopMarks(m_edges, m_vertices, m_stops);
    return result;
}

int CHollowEdgesCommand::OnEnter()
{
    // Stop vertices are optional, so Enter closes their argument even when none is picked. For the
    // edges, at least one pick is needed for a result of 1.
    if (m_pArg == &m_vertices) {
        m_vertices.SetInputState(kInputFinished);
        return 1;
    }
    return m_edges.HasPicks() ? 1 : 0;
}

int CHollowEdgesCommand::OnExecute()
{
    return OnEnter();
}

void CHollowEdgesCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1) {
        SetCurrentArgument(&m_vertices);
        ShowPrompt(kPromptVertex);
        // A groove without stops still passes through the vertex step, but the argument is closed
        // at once with no picks.
        if (!AsksStopVertices()) {
            m_vertices.SetInputState(kInputFinished);
            PostFinishList();
        }
        return;
    }
    if (m_nStep >= 2) {
        // The marks go before the run and the reset, which clears the stops they were drawn from.
        EraseStopMarks();
        Execute();
        ResetArguments();
    }
    // Vertices are still being picked, so the edge prompt and activation below must not take over.
    if (m_nStep == 1) return;
    if (m_edges.HasPicks()) Activate();
    else Deactivate();
    CChainRoundCommand::ShowStepMessage(*this);
}

CString CHollowEdgesCommand::HollowText()
{
    CString edges, vertices;
    m_edges.GetCommandText(edges);
    // The chain goes out as its edges.
    if (PicksChains()) edges += " $es2J";
    if (m_vertices.HasPicks()) m_vertices.GetCommandText(vertices);
    CString kinds, distances;
    std::array<CString, 5> lists;
    for (const EdgeValues& record : m_records) {
        kinds += FormatString("#K{%d} ", SentKind(record));
        // A value the groove does not use is sent as 0.0, which keeps all five lists as long as
        // the list of kinds.
        for (size_t i = 0; i < lists.size(); ++i) lists[i] += record.values[i] ? Entry(*record.values[i]) : "#W{0.0} ";
    }
    for (double stop : m_stops) distances += Entry(stop);
    // The lists go out by value, not by edge. Two edges of kind 1 with first values 2 and 3 begin
    // "[ #K{1} #K{1} ] [ #W{2.000000} #W{3.000000} ]", followed by the other four lists and the
    // distances. Without stops the last list is sent empty, so the number of lists is always the
    // same.
    CString text = edges + vertices + "[ " + kinds;
    for (const CString& list : lists) text += "] [ " + list;
    return text + "] [ " + distances + "] $Hollow5";
}

int CHollowEdgesCommand::Execute()
{
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(HollowText(), 1);
}

void CHollowEdgesCommand::OnKernelError()
{
    // Without a document the number is 0, and the message is the one HollowErrorString gives for
    // that.
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    CString text;
    AfxLoadString(UINT(HollowErrorString(number)), text);
    MessageBeep(1);
    AfxMessageBox(text.c_str(), MB_OK);
    // The stack is cleared only after the user has closed the message, since AfxMessageBox waits
    // for that.
    if (m_pDoc) GetCommandDocument()->ClearStack();
}
