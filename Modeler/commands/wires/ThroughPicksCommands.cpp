#include "ThroughPicksCommands.h"

#include "shell/CValueInputWnd.h"
#include "CommandIds.h"
#include "KernelTolerance.h"
#include "Lib/PrimitiveArc.h"
#include "Registry.h"
#include "ThreePickSolver.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kValueKind = 6;
constexpr int kNoPerpendicular = 0x2000;


}  // namespace

// ---- a radius through two picks

CRadiusThroughPicksCommand::CRadiusThroughPicksCommand(int id)
    : CPointFigureCommand(id, 3, id == ID_WIRE_ARC_ENDS_RADIUS ? WireErrors::kArc : WireErrors::kCircle)
{
    Record(2).SetKind(kValueKind, 1, 0);
    if (!IsArc()) {
        Record(0).SetMask(kNoPerpendicular);
        Record(1).SetMask(kNoPerpendicular);
    }
    LoadSettings();
}

bool CRadiusThroughPicksCommand::IsArc() const
{
    return m_nID == ID_WIRE_ARC_ENDS_RADIUS;
}

int CRadiusThroughPicksCommand::LoadSettings()
{
    CRegistry registry;
    m_dValue = 0.0;
    registry.ReadDouble(m_strKey.c_str(), "Radius", &m_dValue);
    return 1;
}

int CRadiusThroughPicksCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Radius", m_dValue);
    return 1;
}

int CRadiusThroughPicksCommand::PromptOf(int step) const
{
    static const int kArc[] = {20519, 20520, 20524};
    static const int kCircle[] = {20516, 20517, 20524};
    return IsArc() ? kArc[step] : kCircle[step];
}

void CRadiusThroughPicksCommand::EnterStep(int step)
{
    CPointFigureCommand::EnterStep(step);
    if (step != 2) return;
    g_wndValueInput.SetValueText(m_dValue, 1);
    g_wndValueInput.Show(1);
}

int CRadiusThroughPicksCommand::Check(int step, bool&)
{
    if (IsArc()) {
        const CCoord a = PointOf(0), b = PointOf(1);
        return step == 2 && std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= dbEps ? 1 : step;
    }
    return step == 3 && m_dValue <= 0.0 ? 2 : step;
}

int CRadiusThroughPicksCommand::OnEnter()
{
    return m_nStep == 2 ? 1 : CPointFigureCommand::OnEnter();
}

int CRadiusThroughPicksCommand::OnParamInput(int code)
{
    if (m_nStep < 2) return CPointFigureCommand::OnParamInput(code);
    double radius = 0.0;
    if (m_nStep != 2 || !ReadTypedValue(code, radius)) return 0;
    if (IsArc() && (radius <= 0.0 || radius <= dbEps)) return 0;
    m_dValue = radius;
    Record(2).SetInputState(kInputTyped);
    return 1;
}

int CRadiusThroughPicksCommand::Execute()
{
    CString tail;
    tail.Format(IsArc() ? "#r{%f} #m{0} #m{0} $arcX4 $pop;" : "#r{%f} #m{0} $circX3 $pop;", m_dValue);
    return SendWire(TextOf(0) + TextOf(1) + tail);
}

// ---- through three picks

CThroughThreePicksCommand::CThroughThreePicksCommand(int id)
    : CPointFigureCommand(id, 3, id == ID_WIRE_ARC_THREE_POINTS ? WireErrors::kArc : WireErrors::kCircle)
{
    if (!IsArc())
        for (int i = 0; i < 3; ++i) Record(i).SetMask(kNoPerpendicular);
}

bool CThroughThreePicksCommand::IsArc() const
{
    return m_nID == ID_WIRE_ARC_THREE_POINTS;
}

int CThroughThreePicksCommand::PromptOf(int step) const
{
    static const int kArc[] = {20519, 20514, 20520};
    static const int kCircle[] = {20516, 20517, 20518};
    return IsArc() ? kArc[step] : kCircle[step];
}

int CThroughThreePicksCommand::StatusPromptOf(int step) const
{
    static const int kPrompts[] = {20616, 20617, 20618};
    return kPrompts[step];
}

void CThroughThreePicksCommand::DrawFeedback(CModelerView* view, int)
{
    CircSolve solved;
    if (m_nStep != 2 || !SolveThroughPicks(IsArc() ? fcGetArc : fcGetCirc, Record(0), Record(1), m_ptLast, !IsArc(),
                                           solved))
        return;
    CArcPrimitive band(IsArc() ? 0 : 1);
    band.SetAxisXYZ(0, 0, 1);
    band.SetCentreXYZ(solved.centre[0], solved.centre[1], solved.centre[2]);
    band.SetRadius(solved.radius);
    if (IsArc()) {
        // The band runs counter-clockwise from its start: an arc that passes the second pick clockwise from the
        // first to the cursor is drawn from its end.
        const CPickArgument& through = Record(1);
        const CCoord mid = through.GetValue(through.GetPickCount() - 1);
        const double* first = solved.points[0];
        const double* last = solved.points[1];
        const double turn = (mid.x - first[0]) * (last[1] - first[1]) - (mid.y - first[1]) * (last[0] - first[0]);
        if (turn < 0.0) std::swap(first, last);
        band.SetStartXYZ(first[0], first[1], first[2]);
        band.SetEndXYZ(last[0], last[1], last[2]);
    } else {
        band.SetStartXYZ(solved.centre[0] + solved.radius, solved.centre[1], solved.centre[2]);
        band.SetEndXYZ(solved.centre[0], solved.centre[1] + solved.radius, solved.centre[2]);
    }
    DrawBand(view, band);
}

int CThroughThreePicksCommand::Execute()
{
    return SendWire(TextOf(0) + TextOf(1) + TextOf(2) +
                    (IsArc() ? "#m{0} $arcX5 $pop;" : "#m{0} $circX4 $pop;"));
}
