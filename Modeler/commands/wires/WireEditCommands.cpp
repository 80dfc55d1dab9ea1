#include "WireEditCommands.h"

#include "shell/CValueInputWnd.h"
#include "panels/DlgOffsetCurve.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <cmath>

namespace {

constexpr int kEdgeKind = 0x10000006;
constexpr int kEdgeEndKind = 0x10000009;
constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kValueKind = 5;
constexpr int kEdgeMode = 8;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kBodyOrShell = 3;
constexpr int kTypedSidePoint = 0x2201;
constexpr int kAnyOfThisBody = 0x1200;

}  // namespace

// ---- offset of an edge or an edge chain

COffsetWireCommand::COffsetWireCommand(int id) : CWireCommand(id, 3, WireErrors::kPolyline)
{
    LoadSettings();
}

bool COffsetWireCommand::IsChain() const
{
    return m_args[0].GetKind() == kEdgeChainKind;
}

int COffsetWireCommand::LoadSettings()
{
    CRegistry registry;
    m_dValue = 0.0;
    registry.ReadDouble(m_strKey.c_str(), "Offset Param", &m_dValue);
    return 1;
}

int COffsetWireCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Offset Param", m_dValue);
    return 1;
}

int COffsetWireCommand::GetContextMenuRow()
{
    if (m_nStep > 0) return 18;
    return IsChain() && m_args[0].HasPicks() ? 20 : 16;
}

int COffsetWireCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kEdgeMode, kEdgeMode);
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
    Record(1).SetKind(kWirePointKind, 0, 0);
    Record(2).SetKind(kValueKind, 1, 0);
    SetArgumentCount(3);
    ResetArguments();
    return 1;
}

int COffsetWireCommand::OnDocumentChanged(int)
{
    CPickArgument& edges = Record(0);
    if (m_bEdgeSeq) {
        edges.SetKind(kEdgeChainKind, 0, 0);
        edges.m_nAutoContinuity = edges.m_nManualContinuity = 1;
    } else {
        edges.SetKind(kEdgeKind, 0, 0);
    }
    edges.SetFlags(kAnyOfThisBody);
    ResetArguments();
    return 1;
}

void COffsetWireCommand::EnterEdgeStep(bool keepPicks)
{
    m_nStep = 0;
    if (keepPicks) {
        Activate();
    } else {
        ResetArguments();
        Deactivate();
        SetCurrentArgument(&Record(0));
    }
    ShowPrompt(IsChain() ? 20841 : 20804);
}

void COffsetWireCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    int step = FindArgumentFor(code);
    if (step == 3 && !(m_dValue > 0.0 && std::fabs(m_dValue) > dbEps)) {
        MessageBeep(1);
        step = 2;
    }
    m_nStep = step;
    switch (step) {
    case 1:
        Activate();
        SetCurrentArgument(&Record(1));
        g_wndValueInput.SetPrompt(20500);
        ShowPrompt(20886);
        break;
    case 2:
        SetCurrentArgument(&Record(2));
        ShowPrompt(20625);
        g_wndValueInput.SetValueText(m_dValue, 1);
        g_wndValueInput.SetPrompt(20525);
        g_wndValueInput.SetValueMode();
        g_wndValueInput.Show(1);
        ShowPrompt(20625);
        break;
    case 3:
        Execute();
        ResetArguments();
        EnterEdgeStep(false);
        break;
    default: EnterEdgeStep(Record(0).HasPicks() && previous != 1); break;
    }
}

int COffsetWireCommand::OnLButtonDown(int x, int y)
{
    const int result = CWireCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && IsChain() && m_pArg == &Record(0)) {
        if (Record(0).HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

int COffsetWireCommand::OnParamInput(int code)
{
    double distance = 0.0;
    if (m_nStep == 2 && ReadTypedValue(code, distance)) {
        m_dValue = distance;
        Record(2).SetInputState(kInputTyped);
        return 1;
    }
    CCoord point;
    if (m_nStep != 1 || !ReadTypedPoint(code, point)) return 0;
    m_ptLast = point;
    Record(1).SetInputState(kTypedSidePoint);
    Record(1).AddPoint(point);
    return 1;
}

int COffsetWireCommand::Execute()
{
    const CString side = TextOf(1);
    CString text;
    if (IsChain()) {
        text.Format("%s #l{%f} %s #m{0} $offcvX2", TextOf(0).c_str(), m_dValue, side.c_str());
    } else {
        const CPickArgument& edge = Record(0);
        const CCoord at = edge.GetValue(0);
        const CId id = edge.GetPickedId(0);
        text.Format("#t{XY[[%f,%f],A,EID[%d,%d]]} #l{%f} %s #m{0} $offcvX1", at.x, at.y, id.body, id.entity, m_dValue,
                    side.c_str());
    }
    return SendCommandText(text, 1);
}

// ---- offset curve

COffsetCurveCommand::COffsetCurveCommand(int id) : CModelCommand(id)
{
    LoadSettings();
}

bool COffsetCurveCommand::IsChain() const
{
    return m_record.GetKind() == kEdgeChainKind;
}

int COffsetCurveCommand::LoadSettings()
{
    CRegistry registry;
    m_dValue = 0.0;
    m_vector[0] = m_vector[1] = 0.0;
    m_vector[2] = 1.0;
    registry.ReadDouble(m_strKey.c_str(), "Offset Distance", &m_dValue);
    registry.ReadDouble(m_strKey.c_str(), "Vector X", &m_vector[0]);
    registry.ReadDouble(m_strKey.c_str(), "Vector Y", &m_vector[1]);
    registry.ReadDouble(m_strKey.c_str(), "Vector Z", &m_vector[2]);
    return 1;
}

int COffsetCurveCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Offset Distance", m_dValue);
    registry.WriteDouble(m_strKey.c_str(), "Vector X", m_vector[0]);
    registry.WriteDouble(m_strKey.c_str(), "Vector Y", m_vector[1]);
    registry.WriteDouble(m_strKey.c_str(), "Vector Z", m_vector[2]);
    return 1;
}

int COffsetCurveCommand::GetContextMenuRow()
{
    return IsChain() && m_record.HasPicks() ? 6 : 4;
}

CPickArgument* COffsetCurveCommand::GetArgument(int index)
{
    return index == 0 ? &m_record : nullptr;
}

void COffsetCurveCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_record.Reset();
    m_nStep = 0;
}

int COffsetCurveCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int COffsetCurveCommand::OnDocumentChanged(int)
{
    if (m_bEdgeSeq) {
        m_record.SetKind(kEdgeChainKind, 0, 0);
        m_record.m_nAutoContinuity = m_record.m_nManualContinuity = 1;
    } else {
        m_record.SetKind(kEdgeEndKind, 0, 0);
    }
    ResetArguments();
    return 1;
}

int COffsetCurveCommand::OnLButtonDown(int x, int y)
{
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0 && IsChain()) {
        if (m_record.HasPicks()) Activate();
        else Deactivate();
    }
    return result;
}

void COffsetCurveCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) == 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    if (m_record.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_record);
    ShowPrompt(IsChain() ? 20794 : 20791);
}

int COffsetCurveCommand::Execute()
{
    CDlgOffsetCurve panel;
    if (panel.DoModalWith(m_dValue, m_vector) != IDOK) return 0;
    CString direction;
    direction.Format(" #l{%f} #u{Coord[%f,%f,%f]}", m_dValue, m_vector[0], m_vector[1], m_vector[2]);
    CString text;
    if (IsChain() && m_record.GetPickCount() == 1) {
        const CId edge = m_record.GetPickedId(0);
        text.Format("#J{JID[%d,%d,%d]}%s $offcv1 $pop", edge.body, edge.entity, edge.sub, direction.c_str());
    } else {
        m_record.GetCommandText(text);
        text += direction + (IsChain() ? " $offcv2 $pop" : " $offcv1 $pop;");
    }
    return SendCommandText(text, 1);
}

// ---- deletion of a step

CDeleteStepCommand::CDeleteStepCommand(int id) : CModelCommand(id) {}

CPickArgument* CDeleteStepCommand::GetArgument(int index)
{
    return index == 0 ? &m_record : nullptr;
}

void CDeleteStepCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_record.Reset();
    m_nStep = 0;
}

int CDeleteStepCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kBodyOrShell, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int CDeleteStepCommand::OnDocumentChanged(int mode)
{
    if (mode == kBodyMode) {
        m_record.SetKind(kBodyKind, 0, 0);
        m_record.SetFlags(0x2200);
    } else {
        m_record.SetKind(kShellKind, 0, 0);
        m_record.SetFlags(0x1100);
    }
    ResetArguments();
    return 1;
}

void CDeleteStepCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) == 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    ShowPrompt(m_record.GetKind() == kBodyKind ? 20785 : 20786);
    SetCurrentArgument(&m_record);
}

int CDeleteStepCommand::Execute()
{
    CString text;
    m_record.GetCommandText(text);
    return SendCommandText(text + (m_record.GetKind() == kBodyKind ? "$delstX1;" : "$delstX2;"), 1);
}
