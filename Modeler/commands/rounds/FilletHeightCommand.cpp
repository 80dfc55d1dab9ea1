/*
 * Turns a face or a strip of faces and a typed height into rounding data, and rounds the model
 * with it in one step. OnLButtonDown checks each face as it is picked and takes back one that does
 * not fit. NextStep then gets the side edge for a single face, asks for the height and calls
 * Execute, which sends what RoundTexts builds. The order of the pairs from LoopPairs underlies all
 * of this: opposite and neighbouring edges are found by counting along the loop.
 */
#include "FilletHeightCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgInputValue.h"
#include "FilletCommand.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "commands/RoundSupport.h"

namespace {

constexpr int kFaceSetKind = 0x1000000B;
constexpr int kEdgeKind = 0x10000009;
constexpr int kFaceMode = 4;
constexpr int kPromptPanel = 20843;
constexpr int kPromptEdge = 20788;
constexpr UINT kHeightLabel = 20042;
constexpr double kLowestHeight = 0.000001;
constexpr double kHighestHeight = 1000000.0;

// The index of the edge in the loop; -1 when it is not there.
template <class Pairs>
int IndexOf(const Pairs& loop, int edge)
{
    for (size_t i = 0; i < loop.size(); ++i)
        if (loop[i].edge == edge) return int(i);
    return -1;
}

// The index in a of the edge a shares with b, the last in a's order; -1 when they share none.
template <class Pairs>
int SharedEdge(const Pairs& a, const Pairs& b)
{
    int shared = -1;
    for (size_t i = 0; i < a.size(); ++i)
        if (IndexOf(b, a[i].edge) >= 0) shared = int(i);
    return shared;
}

}  // namespace

CFilletHeightCommand::CFilletHeightCommand(int id) : CModelCommand(id)
{
    CFilletHeightCommand::LoadSettings();
}

CFilletHeightCommand::~CFilletHeightCommand()
{
    CFilletHeightCommand::SaveSettings();
}

int CFilletHeightCommand::LoadSettings()
{
    CRegistry().ReadDouble(m_strKey.c_str(), "Height", &m_dHeight);
    return 1;
}

int CFilletHeightCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Height", m_dHeight);
    return 1;
}

int CFilletHeightCommand::GetContextMenuRow()
{
    if (m_pArg == &m_edge) return 5;
    return m_faces.HasPicks() ? 6 : 4;
}

CPickArgument* CFilletHeightCommand::GetArgument(int index)
{
    // The index is also the step: 0 picks faces, 1 picks the side edge, and 2 or more means that
    // both arguments are finished.
    return index == 0 ? &m_faces : index == 1 ? &m_edge : nullptr;
}

int CFilletHeightCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kFaceMode, kFaceMode);
    SetArgumentCount(2);
    // The kinds of both arguments are set there, so a start and a document change prepare the
    // picks in the same way.
    OnDocumentChanged(kFaceMode);
    return 1;
}

int CFilletHeightCommand::OnDocumentChanged(int)
{
    m_faces.Reset();
    m_faces.SetKind(kFaceSetKind, 0, 0);
    m_faces.m_nShapeClassMask = 6;
    m_faces.m_nAutoContinuity = 1;
    m_faces.m_nManualContinuity = 2;
    m_edge.SetKind(kEdgeKind, 0, 0);
    ResetArguments();
    return 1;
}

void CFilletHeightCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_edge.Reset();
    m_nStep = 0;
}

std::vector<CFilletHeightCommand::Pair> CFilletHeightCommand::LoopPairs(int body, int loop)
{
    int count = 0;
    // The kernel returns a flat array with an edge at 2i and its vertex at 2i + 1: 11, 21, 12, 22
    // with a count of 2 becomes {11, 21} and {12, 22}. The array is copied and freed here, so
    // callers own nothing of the kernel's. No array gives an empty loop, in which no edge is
    // found.
    int* pairs = rbLEdgeVertex(body, loop, &count);
    std::vector<Pair> loopPairs;
    for (int i = 0; pairs && i < count; ++i) loopPairs.push_back({pairs[2 * i], pairs[2 * i + 1]});
    db_Free(pairs);
    return loopPairs;
}

bool CFilletHeightCommand::ContinuesStrip() const
{
    // Needs at least three picks, which OnLButtonDown checks before calling.
    const int count = m_faces.GetPickCount();
    const CId before = m_faces.GetPickedId(count - 3), middle = m_faces.GetPickedId(count - 2);
    const CId last = m_faces.GetPickedId(count - 1);
    const std::vector<Pair> middleLoop = LoopPairs(middle.body, middle.entity);
    if (middleLoop.size() != 4) return false;
    const int entered = SharedEdge(middleLoop, LoopPairs(before.body, before.entity));
    if (entered < 0) return false;
    // In a loop of four the opposite edge lies two places on: a strip that entered by index 3 must
    // leave by (3 + 2) % 4 = 1. The last face continues the strip only if its own loop holds that
    // edge.
    return IndexOf(LoopPairs(last.body, last.entity), middleLoop[size_t(entered + 2) % 4].edge) >= 0;
}

void CFilletHeightCommand::TakeBackLastFace()
{
    MessageBeep(0);
    m_faces.RemoveLast();
    m_faces.ClearTempDisplay();
    m_faces.ShowPicks();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
}

int CFilletHeightCommand::OnLButtonDown(int x, int y)
{
    const int result = CModelCommand::OnLButtonDown(x, y);
    // The checks below concern faces only; in any other step the result of the base class stands.
    if (m_nStep != 0) return result;
    const int count = m_faces.GetPickCount();
    if (count == 0) {
        Deactivate();
        return result;
    }
    Activate();
    const CId first = m_faces.GetPickedId(0), last = m_faces.GetPickedId(count - 1);
    const int edges = rbLEdgeNum(last.body, last.entity);
    // A face must lie in the body of the first one and have three or four edges. From the third
    // face on, the face before it must also be crossed from edge to opposite edge, which lets a
    // triangle stand only at an end of the strip.
    if (last.body != first.body || edges < 3 || edges > 4 || (count >= 3 && !ContinuesStrip())) {
        TakeBackLastFace();
        return result;
    }
    // A triangle has no opposite edge to leave by, so it finishes the strip. As the very first
    // face it does not, since the strip may start there.
    if (edges == 3 && count > 1) {
        m_faces.SetInputState(kInputFinished);
        PostFinishList();
    }
    return result;
}

bool CFilletHeightCommand::EdgeOnFace() const
{
    const CId face = m_faces.GetPickedId(0), edge = m_edge.GetPickedId(0);
    if (face.body != edge.body) return false;
    int l1 = 0, l2 = 0;
    rbELoop(edge.body, edge.entity, &l1, &l2);
    // The entity of a picked face is used as a loop number, here as in LoopPairs, so it can be
    // compared with the loops on the two sides of the edge. The body is compared first because
    // these numbers are meaningful only within one body.
    return face.entity == l1 || face.entity == l2;
}

void CFilletHeightCommand::TakeBackEdge()
{
    m_faces.ClearTempDisplay();
    m_edge.RemoveLast();
    m_edge.SetInputState(0);
    m_faces.ShowPicks();
    if (m_pDoc) GetCommandDocument()->RedrawViews();
    // NextStep has already moved the step past the edge when it calls this, so the step is set
    // back to 1 and the edge argument reopened for another pick.
    m_nStep = 1;
    SetCurrentArgument(&m_edge);
    ShowPrompt(kPromptEdge);
}

void CFilletHeightCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    const int faces = m_faces.GetPickCount();
    // The earlier step is compared so that the height is asked for only on leaving the edge step.
    if (previous == 1 && m_nStep >= 2) {
        // Only a single face has a picked side edge to check; a strip takes its side edges from
        // the loops.
        if (faces == 1 && !EdgeOnFace()) {
            TakeBackEdge();
            return;
        }
        ShowPrompt(kPromptPanel);
        CDlgInputValue panel;
        panel.SetRange(kLowestHeight, kHighestHeight);
        // The panel works on a copy, so cancelling leaves the last confirmed height in place.
        double height = m_dHeight;
        if (panel.DoModalWith(UINT(m_nID), kHeightLabel, height) == IDOK) {
            m_dHeight = height;
        } else if (faces < 2) {
            TakeBackEdge();
            return;
        } else {
            // A strip has no picked edge to go back to, so cancelling drops all its faces. The
            // reset puts the step at 0, which also keeps Execute below from running.
            ResetArguments();
        }
    }
    if (m_nStep == 1) {
        SetCurrentArgument(&m_edge);
        if (m_faces.GetPickCount() < 2) {
            ShowPrompt(kPromptEdge);
        } else {
            // In a strip the edges shared by neighbouring faces serve as side edges, so the edge
            // argument is closed without a pick.
            m_edge.SetInputState(kInputFinished);
            PostFinishList();
        }
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    if (m_faces.HasPicks()) Activate();
    else Deactivate();
    CFilletCommand::ShowStepMessage(*this);
}

void CFilletHeightCommand::AddFaceTexts(int body, const std::vector<Pair>& loop, int k,
                                        std::vector<CString>& texts) const
{
    // Each edge's laws start where the loop leaves it (the next pair's vertex): run from there, the face lies on the
    // edge's right, so the first law goes down the side and the second across the face.
    const int n = int(loop.size());
    // Adding n before taking the remainder keeps the index from going negative: k = 0 in a loop of
    // four gives 3. For k = 1 the edges beside it are 0 and 2, with the vertices of pairs 1 and 3.
    const Pair before{loop[size_t((k + n - 1) % n)].edge, loop[size_t(k)].vertex};
    const Pair after{loop[size_t((k + 1) % n)].edge, loop[size_t((k + 2) % n)].vertex};
    const bool triangle = n == 3;
    const double h = 0.5 * raELength(body, loop[size_t(k)].edge);
    // The edge opposite the side edge. A triangle has a corner there instead, so both its height
    // and its width run out to 0.
    const double o = triangle ? 0.0 : 0.5 * raELength(body, loop[size_t((k + 2) % n)].edge);
    const double height = m_dHeight, height2 = triangle ? 0.0 : m_dHeight;
    const char* format = "#J{JID[%d,%d,%d]} #m{3} [ #W{0} #W{1} ] [ #W{%f} #W{%f} ] $WW2g [ #W{0} #W{1} ] "
                         "[ #W{%f} #W{%f} ] $WW2g $spedrd9";
    // The first edge starts at the side edge and the second ends there, so their values are
    // swapped. With height 2, a side edge of 10 and an opposite edge of 6, the first gets 2 to 2
    // and 5 to 3, the second 2 to 2 and 3 to 5. In a triangle the first gets 2 to 0 and 5 to 0.
    texts.push_back(FormatString(format, body, before.edge, before.vertex, height, height2, h, o));
    texts.push_back(FormatString(format, body, after.edge, after.vertex, height2, height, o, h));
}

std::vector<CString> CFilletHeightCommand::RoundTexts() const
{
    std::vector<CString> texts;
    const int count = m_faces.GetPickCount();
    if (count == 0) return texts;
    const int body = m_faces.GetPickedId(0).body;
    std::vector<std::vector<Pair>> loops;
    for (int j = 0; j < count; ++j) loops.push_back(LoopPairs(body, m_faces.GetPickedId(j).entity));
    if (count == 1) {
        // The picked edge is the side edge.
        const int k = IndexOf(loops[0], m_edge.GetPickedId(0).entity);
        if (k >= 0) AddFaceTexts(body, loops[0], k, texts);
    } else {
        for (int j = 0; j < count; ++j) {
            // Each face but the last uses the edge it shares with the next, and the last uses the
            // one shared with the face before. For faces A, B and C, the edge between B and C thus
            // serves both B and C. The index j - 1 is valid because this branch has at least two
            // faces.
            const int k = j + 1 < count ? SharedEdge(loops[size_t(j)], loops[size_t(j + 1)])
                                        : SharedEdge(loops[size_t(j)], loops[size_t(j - 1)]);
            if (k >= 0) AddFaceTexts(body, loops[size_t(j)], k, texts);
        }
    }
    if (texts.empty()) return texts;
    // The run goes last, since it rounds the edges by the data that the texts before it attach.
    texts.push_back("$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lFillet2 } $map");
    return texts;
}

int CFilletHeightCommand::Execute()
{
    const std::vector<CString> texts = RoundTexts();
    if (texts.empty() || !KernelReal(m_dHeight)) return 0;
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    // Data the run could not carry out would stay on the edges outside any step: the model goes back to the mark.
    MarkHistory();
    // Edges left unrounded count as a failure just like a refused command. They are looked for
    // only after the whole list was sent successfully.
    if (!SendCommandList(texts, 1) || TellUnroundedEdges(true)) return RollBackToMark();
    return 1;
}

void CFilletHeightCommand::OnKernelError()
{
    ShowRoundingError(GetCommandDocument(), m_nID);
}
