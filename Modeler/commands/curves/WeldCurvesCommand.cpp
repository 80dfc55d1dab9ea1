#include "WeldCurvesCommand.h"

#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kEdgeKind = 0x10000006;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kEdgeMode = 8;
constexpr int kValuePage = 6;

}  // namespace

CWeldCurvesCommand::CWeldCurvesCommand(int id) : CModelCommand(id)
{
    LoadSettings();
}

int CWeldCurvesCommand::LoadSettings()
{
    m_dTolerance = 0.01;
    CRegistry().ReadDouble(m_strKey.c_str(), "Tolerance", &m_dTolerance);
    return 1;
}

int CWeldCurvesCommand::SaveSettings()
{
    CRegistry().WriteDouble(m_strKey.c_str(), "Tolerance", m_dTolerance);
    return 1;
}

int CWeldCurvesCommand::GetContextMenuRow()
{
    return m_record.HasPicks() ? 12 : 10;
}

CPickArgument* CWeldCurvesCommand::GetArgument(int index)
{
    return index == 0 ? &m_record : nullptr;
}

void CWeldCurvesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_record.Reset();
    m_nStep = 0;
}

int CWeldCurvesCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kBodyMode | kShellMode | kEdgeMode, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetArgumentCount(1);
    if (m_pSheet) {
        m_pSheet->SetRawUnits(TRUE);
        m_pSheet->AddPages(kValuePage, 20031);
        m_pSheet->SetLengthRange(kValuePage, 0.0, 1.0);
        m_pSheet->SetLength(kValuePage, m_dTolerance);
    }
    ResetArguments();
    NextStep(0);
    return 1;
}

int CWeldCurvesCommand::OnDocumentChanged(int mode)
{
    if (mode == kBodyMode) {
        m_picks = Picks::Bodies;
        m_record.SetKind(kBodyKind, 0, 0);
        m_record.SetFlags(0x2200);
    } else if (mode == kEdgeMode) {
        m_picks = Picks::Edges;
        m_record.SetKind(kEdgeKind, 0, 1);
        m_record.SetFlags(0x1100);
    } else {
        m_picks = Picks::Shells;
        m_record.SetKind(kShellKind, 0, 1);
        m_record.SetFlags(0x1100);
        m_record.m_nShapeClassMask = 1;
    }
    ResetArguments();
    return 1;
}

int CWeldCurvesCommand::OnParamInput(int code)
{
    if (code == kValuePage && m_pSheet) m_pSheet->GetLength(kValuePage, m_dTolerance);
    return 0;
}

void CWeldCurvesCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    if (m_record.HasPicks()) Activate();
    else Deactivate();
    ShowPrompt(m_picks == Picks::Bodies ? 20785 : m_picks == Picks::Shells ? 20786 : 20788);
    SetCurrentArgument(&m_record);
}

int CWeldCurvesCommand::Execute()
{
    if (!(m_dTolerance > dbEps)) {
        AfxMessageBox("許容誤差に 0 よりも大きい数値を指示してください", MB_OK);
        return 0;
    }
    CString text;
    m_record.GetCommandText(text);
    CString tail;
    tail.Format("#l{%f} %s", m_dTolerance,
                m_picks == Picks::Bodies ? "$wldcvX1" : m_picks == Picks::Shells ? "$wldcvX2" : "$wldcvX4");
    return SendCommandText(text + tail, 1);
}
