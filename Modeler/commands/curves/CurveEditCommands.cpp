/*
 * Runs edge edits that share one cycle: collect the picks, join their command texts, add the
 * command's own word from Tail and send the line. The base class drives the cycle by its Steps
 * value, while the derived classes supply the pick kinds, prompts and tail. The radius command
 * also asks for a value on a panel before sending, and the smooth joint command redraws its
 * markers whenever its arguments are reset.
 */
#include "CurveEditCommands.h"

#include "panels/DlgInputValue.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kVertexKind = 0x10000007;
constexpr int kPointKind = 9;
constexpr int kEdgeMode = 8;
constexpr int kVertexMode = 16;
constexpr int kModePage = 17;
constexpr int kMarkerGroup = 1024;
constexpr int kBodyTag = 3;

}  // namespace

// The vector gets its full size here and must not grow later, because GetArgument and
// SetCurrentArgument hand out addresses of its elements.
CCurveEditCommand::CCurveEditCommand(int id, Steps steps, std::vector<int> kinds, int pickMode)
    : CModelCommand(id), m_args(kinds.size()), m_steps(steps), m_nPickMode(pickMode)
{
    for (std::size_t i = 0; i < kinds.size(); ++i) m_args[i].SetKind(kinds[i], 0, 0);
    if (steps == Steps::Chain) {
        m_args[0].m_nAutoContinuity = 2;
        m_args[0].m_nManualContinuity = 1;
    }
    m_nArgs = int(kinds.size());
}

CPickArgument* CCurveEditCommand::GetArgument(int index)
{
    return index >= 0 && index < int(m_args.size()) ? &m_args[std::size_t(index)] : nullptr;
}

void CCurveEditCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& record : m_args) record.Reset();
    m_nStep = 0;
}

int CCurveEditCommand::OnCommand()
{
    if (m_nPickMode)
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(m_nPickMode, m_nPickMode);
    SetArgumentCount(int(m_args.size()));
    // A virtual call, so the smooth joint command draws its first markers here, before the first
    // pick is asked for.
    ResetArguments();
    NextStep(0);
    return 1;
}

void CCurveEditCommand::NextStep(unsigned code)
{
    const int step = FindArgumentFor(code);
    // The number of records decides when to send. With one record, step 1 executes; with two, step
    // 1 asks for the second pick and step 2 executes.
    if (step >= int(m_args.size())) {
        Execute();
        ResetArguments();
    } else if (step == 1 && m_steps != Steps::OnePick) {
        // Activation is left out only for an edge and point command that keeps the selection mode.
        if (m_steps != Steps::EdgeAndPoint || m_nPickMode) Activate();
        m_nStep = 1;
        SetCurrentArgument(&Record(1));
        ShowPrompt(m_steps == Steps::TwoEdges ? 20788 : PointPrompt());
        return;
    }
    m_nStep = 0;
    // A chain that has edges but is not closed yet keeps its picks and stays active; going on
    // would deactivate it and ask for the first pick again.
    if (m_steps == Steps::Chain && Record(0).HasPicks()) {
        Activate();
        return;
    }
    if (m_steps != Steps::EdgeAndPoint || m_nPickMode) Deactivate();
    if (m_steps == Steps::EdgeAndPoint && m_nPickMode)
        if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetCurrentArgument(&Record(0));
    ShowPrompt(FirstPrompt());
}

int CCurveEditCommand::Execute()
{
    CString text;
    for (CPickArgument& record : m_args) {
        CString piece;
        record.GetCommandText(piece);
        text += piece;
    }
    return SendCommandText(text + Tail(), 1);
}

CTcv2Command::CTcv2Command(int id) : CCurveEditCommand(id, Steps::OnePick, {kEdgeKind}, kEdgeMode) {}

// ---- arc radius

CChangeArcRadiusCommand::CChangeArcRadiusCommand(int id)
    : CCurveEditCommand(id, Steps::EdgeAndPoint, {kEdgeKind, kPointKind}, kEdgeMode)
{
    LoadSettings();
}

int CChangeArcRadiusCommand::LoadSettings()
{
    m_dValue = 0.0;
    CRegistry().ReadDouble(m_strKey.c_str(), "Radius", &m_dValue);
    return 1;
}

int CChangeArcRadiusCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Radius", m_dValue);
    return 1;
}

int CChangeArcRadiusCommand::Execute()
{
    CDlgInputRadius panel;
    double radius = m_dValue;
    // A cancel returns before m_dValue changes, so the earlier radius is offered next time.
    // NextStep ignores the result and goes back to the edge pick.
    if (panel.DoModalWith(UINT(m_nID), 20040, radius) != IDOK) return 0;
    m_dValue = radius;
    return CCurveEditCommand::Execute();
}

CString CChangeArcRadiusCommand::Tail()
{
    CString tail;
    // A radius of 12.5 gives #r{12.500000} #m{0} $chgarc1 after the texts of the edge and the
    // point.
    tail.Format("#r{%f} #m{0} $chgarc1", m_dValue);
    return tail;
}

CChangeArc2Command::CChangeArc2Command(int id)
    : CCurveEditCommand(id, Steps::EdgeAndPoint, {kEdgeKind, kPointKind}, 0)
{
}

CChangeArc4Command::CChangeArc4Command(int id)
    : CCurveEditCommand(id, Steps::TwoEdges, {kEdgeKind, kEdgeKind}, kEdgeMode)
{
}

CChangeArc5Command::CChangeArc5Command(int id) : CCurveEditCommand(id, Steps::OnePick, {kVertexKind}, kVertexMode) {}

CChangeArc6Command::CChangeArc6Command(int id) : CCurveEditCommand(id, Steps::Chain, {kEdgeChainKind}, kEdgeMode) {}

int CChangeArc6Command::OnLButtonDown(int x, int y)
{
    const int result = CCurveEditCommand::OnLButtonDown(x, y);
    // The chain stays at step 0 while edges are added, so the active state is brought in line with
    // its picks after each click.
    if (Record(0).HasPicks()) Activate();
    else Deactivate();
    return result;
}

// ---- smooth joint of two curves

CRefineCurveCommand::CRefineCurveCommand(int id)
    : CCurveEditCommand(id, Steps::TwoEdges, {kEdgeKind, kEdgeKind}, kEdgeMode)
{
    LoadSettings();
}

int CRefineCurveCommand::LoadSettings()
{
    m_nContinueMode = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Continue Mode", &m_nContinueMode);
    return 1;
}

int CRefineCurveCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Continue Mode", m_nContinueMode);
    return 1;
}

int CRefineCurveCommand::OnCommand()
{
    if (m_pSheet) {
        m_pSheet->AddPages(kModePage, 20027);
        m_pSheet->SetModeValue(0, 20246);
        m_pSheet->SetModeValue(1, 20247);
        m_pSheet->SetPageValues(kModePage, m_nContinueMode);
    }
    return CCurveEditCommand::OnCommand();
}

int CRefineCurveCommand::OnParamInput(int code)
{
    // Any nonzero page value counts as 1, the mode in which Tail gives $rfncv4.
    if (code == kModePage && m_pSheet) m_nContinueMode = m_pSheet->GetValue(kModePage) ? 1 : 0;
    return 0;
}

void CRefineCurveCommand::EraseMarkers()
{
    if (!dr_Erase) return;
    for (int body = 1; body <= rbBNumber(); ++body)
        if (rbBInStatus(body) == 1) dr_Erase(kMarkerGroup, kBodyTag, body, 0);
}

void CRefineCurveCommand::ResetArguments()
{
    // Calls CModelCommand directly and passes over CCurveEditCommand, so the records and the step
    // have to be reset at the end of this method.
    CModelCommand::ResetArguments();
    // Drawn anew: a joint just made leaves no corner where it was.
    EraseMarkers();
    const int attribute[3] = {5, -1, -1};
    for (int body = 1; body <= rbBNumber(); ++body) {
        if (rbBInStatus(body) != 1) continue;
        for (int vertex = 1; vertex <= rbBVertexNumber(body); ++vertex) {
            // A vertex with fewer than two edges joins nothing and gets no marker.
            if (rbVStatus(body, vertex) != 1 || rbVEdgeNum(body, vertex) < 2) continue;
            // The vertex's first edge and the next edge round it.
            int count = 0;
            // The edge numbers stand at the even places. With pairs 7,1,7,2,9,1 and a count of 3,
            // first is 7, the second pair is passed over and next becomes 9. If one edge fills the
            // whole loop, next stays 0 and no marker is drawn. The array belongs to the caller, so
            // it is freed once next has been copied.
            int* pairs = rbVEdgeLoop(body, vertex, &count);
            const int first = count > 0 ? pairs[0] : 0;
            int next = 0;
            for (int i = 1; i < count && !next; ++i)
                if (pairs[2 * i] != first) next = pairs[2 * i];
            db_Free(pairs);
            if (!next || raECvCont(body, first, vertex, next) != 0) continue;
            double at[1][3];
            rbVPosition(body, vertex, at[0]);
            if (dr_Marker) dr_Marker(kMarkerGroup, 1, at, attribute, kBodyTag, body, 0);
        }
    }
    // Drops an error code left by the scan when its low two bits are exactly 2; with 1 or 3 there
    // the code stays.
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    for (CPickArgument& record : m_args) record.Reset();
    m_nStep = 0;
}

void CRefineCurveCommand::OnCancel()
{
    EraseMarkers();
    CCurveEditCommand::OnCancel();
}
