/*
 * Builds a skin from edges in one of two ways: each picked edge is a section, or each run of picks
 * is closed into a Chain and kept in m_chains. In chain mode OnExecute closes the current chain
 * and opens the next, OnStepBack takes back the last closed one, and OnEnter collects what is
 * still picked. NextStep runs Execute once the argument is finished. ClearChains undoes the
 * highlighting and the kit's display before it empties the list.
 */
#include "SkinningEdgesCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgSkinningEnds.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"

namespace {

constexpr int kEdgesKind = 0x10000009;
constexpr int kCurrentModel = 0x2200;
constexpr int kEdgeMode = 8;
constexpr int kKeptChannel = 768;
constexpr int kPromptEdges = 20788;
constexpr int kPromptChain = 20794;
constexpr const char* kChainDisplayOff = " $es2J {$J2E} $map2 $EdDspDel ";

}  // namespace

CSkinningEdgesCommand::CSkinningEdgesCommand(int id) : CSkinningCommand(id) {}

CSkinningEdgesCommand::~CSkinningEdgesCommand() = default;

bool CSkinningEdgesCommand::IsChainMode() const
{
    // Goes by the argument's kind, not by m_bEdgeSeq, so a changed flag has no effect here until
    // OnDocumentChanged sets the kind again.
    return m_sections.GetKind() == kEdgeChainKind;
}

int CSkinningEdgesCommand::OnDocumentChanged(int mode)
{
    if (mode != kEdgeMode) {
        RestartForPickMode(m_nID);
        return 0;
    }
    if (m_bEdgeSeq) {
        m_sections.SetKind(kEdgeChainKind, 0, 0);
    } else {
        m_sections.SetKind(kEdgesKind, 0, 1);
    }
    m_sections.m_nElementFilter = kCurrentModel;
    m_sections.m_nShapeClassMask = 0;
    ResetArguments();
    return 1;
}

void CSkinningEdgesCommand::ResetArguments()
{
    CSkinningCommand::ResetArguments();
    ClearChains();
}

int CSkinningEdgesCommand::GetContextMenuRow()
{
    const int picks = m_sections.GetPickCount();
    // An open chain has rows of its own. Past this line chain mode has no open picks and the
    // closed chains are counted: two closed chains give 15 with an edge picked and 6 without.
    if (IsChainMode() && picks > 0) return m_chains.size() < 2 ? 8 : 15;
    const int count = IsChainMode() ? int(m_chains.size()) : picks;
    return count == 0 ? 4 : count == 1 ? 5 : 6;
}

int CSkinningEdgesCommand::GetEnterCaption()
{
    return 39301;
}

int CSkinningEdgesCommand::GetExecuteCaption()
{
    return 39300;
}

int CSkinningEdgesCommand::OnEnter()
{
    if (!IsChainMode()) return m_sections.HasPicks() ? 1 : 0;
    // A chain picked but not yet collected is a section too.
    if (m_sections.HasPicks()) CollectCurrentChain();
    return 1;
}

int CSkinningEdgesCommand::OnExecute()
{
    // Returns 1 when there is no open chain to close, and 0 once a chain has been stored and the
    // next one is awaited.
    if (!IsChainMode() || !m_sections.HasPicks()) return 1;
    CollectCurrentChain();
    // Just the picks are reset: ResetArguments would also call ClearChains and lose the chain
    // stored a moment ago.
    m_sections.Reset();
    m_nStep = 0;
    SetCurrentArgument(&m_sections);
    ShowSectionPrompt();
    return 0;
}

void CSkinningEdgesCommand::CollectCurrentChain()
{
    Chain chain;
    // Text and ids are copied out now because they must outlast the picks, which OnExecute resets
    // right after this call.
    m_sections.GetCommandText(chain.text);
    for (int i = 0; i < m_sections.GetPickCount(); ++i) chain.edges.ElementAt(i) = m_sections.GetPickedId(i);
    m_chains.push_back(chain);
    if (m_pDoc) {
        GetCommandDocument()->ClearTempPoints();
        // The collected chains stay marked while the next one is picked.
        for (const Chain& c : m_chains) GetCommandDocument()->HighlightElements(c.edges);
        GetCommandDocument()->RedrawViews();
    }
}

int CSkinningEdgesCommand::OnStepBack()
{
    // A closed chain is taken back only when no picks are open; otherwise the step back is the
    // base's.
    if (!IsChainMode() || m_sections.HasPicks() || m_chains.empty()) return CModelCommand::OnStepBack();
    // A copy, since pop_back destroys the element while its ids and text are still needed below.
    const Chain last = m_chains.back();
    m_chains.pop_back();
    if (m_pDoc) {
        GetCommandDocument()->ClearTempPoints();
        GetCommandDocument()->UnhighlightElements(&last.edges);
    }
    EraseChainDisplay({last});
    if (m_pDoc) {
        // An edge shared with the removed chain has just lost its mark, so the remaining chains
        // are highlighted again.
        for (const Chain& c : m_chains) GetCommandDocument()->HighlightElements(c.edges);
        m_sections.ShowPicks();
        GetCommandDocument()->RedrawViews();
    }
    ShowSectionPrompt();
    return 0;
}

void CSkinningEdgesCommand::OnCancel()
{
    ClearChains();
    CSkinningCommand::OnCancel();
}

void CSkinningEdgesCommand::EraseChainDisplay(const std::vector<Chain>& chains)
{
    if (chains.empty() || !m_pDoc) return;
    CString text;
    // Each chain's text is repeated to supply the operands of the part that switches its display
    // off; all chains go out in one command.
    for (const Chain& c : chains) text += c.text + kChainDisplayOff;
    GetCommandDocument()->ExecuteCommand(text, 0, 0);
}

void CSkinningEdgesCommand::ClearChains()
{
    // Done ahead of the test for an empty list, so the channel is erased even when no chain was
    // closed. dr_Erase is a pointer and may be null.
    if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
    if (m_chains.empty()) return;
    if (m_pDoc)
        for (const Chain& c : m_chains) GetCommandDocument()->UnhighlightElements(&c.edges);
    EraseChainDisplay(m_chains);
    m_chains.clear();
}

void CSkinningEdgesCommand::ShowSectionPrompt()
{
    ShowPrompt(IsChainMode() ? kPromptChain : kPromptEdges);
}

void CSkinningEdgesCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    // Between two chains there are no picks, yet the command stays active as long as closed chains
    // are held.
    const bool collecting = m_sections.HasPicks() || (IsChainMode() && !m_chains.empty());
    if (collecting) {
        Activate();
    } else {
        Deactivate();
    }
    if (!m_sections.HasPicks()) SetCurrentArgument(&m_sections);
    ShowSectionPrompt();
}

CString CSkinningEdgesCommand::CommandText()
{
    const CString ends = FormatString("#m{%d} #m{%d} #m{2}", m_nStartMode, m_nEndMode);
    CString text;
    if (IsChainMode()) {
        for (const Chain& c : m_chains) text += c.text;
        return text + FormatString(" #K{%d} $list ", int(m_chains.size())) +
               " { #v{Coord[0,0,0]} $cpycv2 $E2S2 } $map2 " + ends + " $skning2";
    }
    // Picks that are not edges are skipped, so the list length is counted as it is written: three
    // picks with one non-edge give "#K{2}", matching the two entries before it.
    int written = 0;
    for (int i = 0; i < m_sections.GetPickCount(); ++i) {
        const CId edge = m_sections.GetPickedId(i);
        if (edge.kind != kKindEdge) continue;
        int vertex = edge.sub;
        // Without a vertex from the pick, the edge's first end vertex is used.
        if (vertex <= 0) {
            int other = 0;
            rbEVertex(edge.body, edge.entity, &vertex, &other);
        }
        text += FormatString("#J{JID[%d,%d,%d,%d]} ", edge.model, edge.body, edge.entity, vertex);
        ++written;
    }
    return text + FormatString("#K{%d} $list ", written) + " { #v{Coord[0,0,0]} $cpycv1 $J2E $E2S1 } $map2 " + ends +
           " $skning2";
}

// Repeats the base's panel steps because CommandText is not virtual: the inherited Execute would
// send the base's text.
int CSkinningEdgesCommand::Execute()
{
    CDlgSkinningEnds panel;
    panel.m_nStart = m_nStartMode;
    panel.m_nEnd = m_nEndMode;
    if (panel.DoModal() != IDOK) {
        ClearChains();
        return 0;
    }
    m_nStartMode = panel.m_nStart;
    m_nEndMode = panel.m_nEnd;
    const int result = SendCommandText(CommandText(), 1);
    // Follows the building of the text, which reads m_chains.
    ClearChains();
    return result;
}
