#include "ShellMoveCommands.h"

#include "DlgCopyMoveParams.h"
#include "ModelerApp.h"
#include "Registry.h"
#include "SheetParam.h"

#include <vector>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kCurveKind = 0x10000009;
constexpr int kCurveChainKind = 0x1000000c;
constexpr int kFilterBit = 0x400000;
constexpr int kPickSet = 2;

}  // namespace

CShellMoveCommand::CShellMoveCommand(int id, int mask, bool copies) : CModelCommand(id), m_bCopies(copies), m_nMask(mask)
{
    CShellMoveCommand::LoadSettings();
}

CShellMoveCommand::~CShellMoveCommand()
{
    if (CModelerApp* app = GetModelerApp()) app->SetPickFilter(app->GetPickFilter(kPickSet) & ~kFilterBit, kPickSet);
    CShellMoveCommand::SaveSettings();
}

int CShellMoveCommand::LoadSettings()
{
    CRegistry registry;
    registry.ReadDouble(m_strKey.c_str(), "Scale ratio", &m_dRatio);
    registry.ReadDouble(m_strKey.c_str(), "Rotate angle", &m_dAngle);
    return 1;
}

int CShellMoveCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Scale ratio", m_dRatio);
    registry.WriteDouble(m_strKey.c_str(), "Rotate angle", m_dAngle);
    return 1;
}

CPickArgument* CShellMoveCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

int CShellMoveCommand::OnCommand()
{
    CModelerApp* app = GetModelerApp();
    if (app) app->SetPickMode(m_nMask, 2);
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    m_args[1].SetKind(4, 1, 0);
    if (app) app->SetPickFilter(app->GetPickFilter(kPickSet) | kFilterBit, kPickSet);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(515, 20017);
    ResetArguments();
    ShowElementPrompt();
    return 1;
}

int CShellMoveCommand::OnDocumentChanged(int mode)
{
    if (mode == 8 && m_bCopies) {
        m_args[0].SetKind(m_bEdgeSeq ? kCurveChainKind : kCurveKind, 0, 0);
        m_args[0].SetFlags(0x1100);
    } else {
        m_args[0].SetKind(kShellKind, 0, 0);
        m_args[0].SetFlags(0x1100);
    }
    ResetArguments();
    return 1;
}

void CShellMoveCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CShellMoveCommand::OnCancel()
{
    if (CModelerApp* app = GetModelerApp()) app->SetPickFilter(app->GetPickFilter(kPickSet) & ~kFilterBit, kPickSet);
    CModelCommand::OnCancel();
}

int CShellMoveCommand::GetContextMenuRow()
{
    if (m_nStep != 0) return 11;
    return m_args[0].GetKind() == kCurveChainKind ? 6 : 4;
}

int CShellMoveCommand::OnParamInput(int code)
{
    if (code == 261 || code == 513) return CModelCommand::OnParamInput(code);
    if (code != 515 || !m_pSheet) return 0;
    double vector[3] = {};
    m_pSheet->GetValues(515, vector);
    m_args[1].Reset();
    m_args[1].AddPoint(CCoord(vector[0], vector[1], vector[2]));
    m_args[1].SetInputState(0x2000);
    m_nStep = 1;
    return 1;
}

void CShellMoveCommand::ShowElementPrompt()
{
    if (m_nID == 31030) Deactivate();
    SetCurrentArgument(&m_args[0]);
    const int kind = m_args[0].GetKind();
    ShowPrompt(kind == kCurveKind ? 20804 : kind == kCurveChainKind ? 20841 : 20728);
}

void CShellMoveCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1) {
        CDlgCopyMoveParams panel;
        if (panel.DoModalWith(UINT(m_nID), m_dRatio, m_dAngle) != IDOK) {
            ResetArguments();
            ShowElementPrompt();
            return;
        }
    }
    if (m_nStep == 1) {
        if (!m_args[1].HasPicks()) {
            if (m_nID == 31030) Activate();
            SetCurrentArgument(&m_args[1]);
        }
        const bool one = m_args[1].GetPickCount() == 1;
        if (m_nID == 31030) ShowPrompt(one ? 20764 : 20763);
        else ShowPrompt(one ? 20782 : 20781);
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    ShowElementPrompt();
}

CString CShellMoveCommand::SecondText()
{
    CString text;
    m_args[1].GetCommandText(text);
    return text;
}

CString CShellMoveCommand::VectorPart()
{
    if (!Typed() || m_args[1].GetPickCount() >= 2) return SecondText() + " $cc2v";
    const CCoord v = m_args[1].GetValue(0);
    return FormatString(" #v{Coord[%f,%f,%f]}", v.x, v.y, v.z);
}

CString CShellMoveCommand::ScalePart()
{
    if (!(m_dRatio > 0) || m_dRatio == 1.0) return CString();
    if (Typed()) return FormatString(" $dup $S2c #k{%f} $sclshl1", m_dRatio);
    return " " + SecondText() + FormatString(" $pop #k{%f} $sclshl1", m_dRatio);
}

CString CShellMoveCommand::TurnPart()
{
    if (!(m_dAngle > -360 && m_dAngle < 360) || m_dAngle == 0) return CString();
    const CString turn = FormatString(" $getfrm2 #m{2} $F2d $cd2d #a{%f} #m{0} $rotshl", m_dAngle);
    if (Typed()) return " $dup $S2c" + turn;
    return " " + SecondText() + " $pop" + turn;
}

CString CShellMoveCommand::CopyPart() const
{
    const int kind = m_args[0].GetKind();
    if (kind == kCurveKind) return " #v{Coord[0,0,0]} $cpycv1 $J2E $E2S1";
    if (kind == kCurveChainKind) return " #v{Coord[0,0,0]} $cpycv2 $E2S2";
    return " #v{Coord[0,0,0]} $cpyshl";
}

int CShellMoveCommand::Execute()
{
    CString elements;
    m_args[0].GetCommandText(elements);
    if (m_nID == 31030) {
        std::vector<CString> texts;
        for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
            CString pick;
            m_args[0].GetItemText(i, pick);
            texts.push_back(pick + ScalePart() + TurnPart() + VectorPart() + "$mvshlX $pop");
        }
        return SendCommandList(texts, 1);
    }
    return SendCommandText(elements + CopyPart() + ScalePart() + TurnPart() + VectorPart() + " $mvshlX $pop", 1);
}
