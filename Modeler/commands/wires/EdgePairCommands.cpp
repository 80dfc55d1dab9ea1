/*
 * Collects two picks and sends them to the kernel as one text. OnCommand prepares both records,
 * and NextStep moves to the one still wanted; once both are given, PairHolds judges them, Execute
 * runs and the cycle starts over at step 0. Trim and joint differ in prompts and command word. The
 * division also takes a guide seam or a free point, and its mouse handler notes in m_nSecondKind
 * which it got, for PairHolds and Execute to read.
 */
#include "EdgePairCommands.h"

#include "framework/ElementRef.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kEdgeMode = 8;
constexpr int kThisBody = 0x1100;

const WireErrorTable kTrimErrors = {{2295, 22978}};
const WireErrorTable kDivideErrors = {{2295, 22978}, {3875, 22979}};

}  // namespace

CEdgePairCommand::CEdgePairCommand(int id, const WireErrorTable& errors) : CWireCommand(id, 2, errors) {}

int CEdgePairCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    for (CPickArgument& record : m_args) {
        record.SetKind(kEdgeKind, 0, 0);
        record.SetFlags(kThisBody);
        record.m_nShapeClassMask = 1;
        record.m_nCurveTypeMask = 3;
    }
    SetArgumentCount(2);
    ResetArguments();
    EnterStep(0);
    return 1;
}

void CEdgePairCommand::EnterStep(int step)
{
    m_nStep = step;
    if (step == 0) Deactivate();
    else Activate();
    SetCurrentArgument(&Record(step));
    ShowPrompt(PromptOf(step));
}

bool CEdgePairCommand::IsPair() const
{
    // Entities 5 and 9 of body 3 in one model pass; 5 and 5, or 5 of body 3 with 9 of body 4,
    // fail. Both records must already hold a pick, since index 0 is read without a test.
    const CId a = m_args[0].GetPickedId(0), b = m_args[1].GetPickedId(0);
    return a.model == b.model && a.body == b.body && a.entity != b.entity;
}

bool CEdgePairCommand::PairHolds()
{
    return IsPair();
}

void CEdgePairCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    // A refused pair loses its second pick alone, so the first edge stays and step 1 is asked
    // again.
    if (step == 2 && !PairHolds()) {
        Record(1).Reset();
        step = 1;
    }
    if (step == 2) {
        Execute();
        ResetArguments();
        step = 0;
    }
    EnterStep(step);
}

CString CEdgePairCommand::EdgeText(int index) const
{
    const CPickArgument& record = m_args[std::size_t(index)];
    const CCoord at = record.GetValue(0);
    const CId edge = record.GetPickedId(0);
    CString text;
    text.Format(" #t{XY[[%f,%f],A,EID[%d,%d]]}", at.x, at.y, edge.body, edge.entity);
    return text;
}

// ---- trim and joint

CTrimEdgeCommand::CTrimEdgeCommand(int id) : CEdgePairCommand(id, kTrimErrors) {}

int CTrimEdgeCommand::GetKind()
{
    return CModelCommand::GetKind();
}

int CTrimEdgeCommand::PromptOf(int step) const
{
    return step == 0 ? 21054 : 21055;
}

int CTrimEdgeCommand::Execute()
{
    return SendWire(EdgeText(0) + EdgeText(1) + " $TrimEdge");
}

CJointEdgeCommand::CJointEdgeCommand(int id) : CTrimEdgeCommand(id) {}

int CJointEdgeCommand::PromptOf(int step) const
{
    return step == 0 ? 20993 : 20994;
}

int CJointEdgeCommand::Execute()
{
    return SendWire(EdgeText(0) + EdgeText(1) + " $JointEdge");
}

// ---- division

CDivEdgeCommand::CDivEdgeCommand(int id) : CEdgePairCommand(id, kDivideErrors) {}

int CDivEdgeCommand::OnCommand()
{
    CEdgePairCommand::OnCommand();
    // The base call sets these masks on both records, so they can be cleared only after it.
    for (CPickArgument& record : m_args) {
        record.m_nShapeClassMask = 0;
        record.m_nCurveTypeMask = 0;
    }
    Record(1).SetKind(kWirePointKind, 0, 0);
    return 1;
}

int CDivEdgeCommand::PromptOf(int step) const
{
    return step == 0 ? 20788 : 21056;
}

bool CDivEdgeCommand::PairHolds()
{
    // A seam or a free point has no edge to compare, so the pair rule binds for kind 1 alone.
    return m_nSecondKind != 1 || IsPair();
}

int CDivEdgeCommand::OnLButtonDown(int x, int y)
{
    if (m_nStep != 1) return CEdgePairCommand::OnLButtonDown(x, y);
    CPickArgument& second = Record(1);
    // Edges are tried first, so an edge under the cursor wins over a point at the same place.
    second.SetKind(kEdgeKind, 0, 0);
    int result = CEdgePairCommand::OnLButtonDown(x, y);
    if (!second.HasPicks()) {
        // Nothing of the edges there: a guide seam or a point on the work plane.
        second.SetKind(kWirePointKind, 0, 0);
        result = CEdgePairCommand::OnLButtonDown(x, y);
    }
    if (!second.HasPicks()) return result;
    const int kind = second.GetPickedId(0).kind;
    m_nSecondKind = kind == kKindEdge ? 1 : kind == kKindSeam ? 2 : 0;
    // The same edge, or one of another body, is refused at the click itself; the record returns to
    // the point kind that OnCommand gave it.
    if (m_nSecondKind == 1 && !IsPair()) {
        second.Reset();
        second.SetKind(kWirePointKind, 0, 0);
        return 0;
    }
    return result;
}

int CDivEdgeCommand::Execute()
{
    const CPickArgument& second = Record(1);
    const CCoord at = second.GetValue(0);
    const CId element = second.GetPickedId(0);
    CString where;
    // The text must match the kind of the pick: an edge carries EID, a seam SID, and a free point
    // its position with no element.
    if (m_nSecondKind == 1) where = EdgeText(1);
    else if (m_nSecondKind == 2) where.Format(" #t{XY[[%f,%f],A,SID[%d,%d]]}", at.x, at.y, element.body, element.entity);
    else where.Format(" #t{XY[[%f,%f]]}", at.x, at.y);
    return SendWire(EdgeText(0) + where + " $DivEdge");
}
