/*
 * Moves picked shells, or copies of the picked elements, between two points or by a typed vector,
 * with a scale and a turn on the way. Leaving the element step opens the panel for ratio and
 * angle; the points follow, and Execute joins the text parts. The parts depend on their order:
 * scale and turn take their centre from the starting place, so they must precede the move. Ratio
 * and angle are kept in the registry between runs.
 */
#include "ShellMoveCommands.h"

#include "panels/DlgCopyMoveParams.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/CValueInputWnd.h"

#include <vector>

namespace {

constexpr int kCurveChainKind = 0x1000000c;
constexpr UINT kInputBasePoint = 20507;
constexpr UINT kInputPoint = 20500;

}  // namespace

CShellMoveCommand::CShellMoveCommand(int id, int mask, bool copies) : CShellMapCommand(id, mask, copies)
{
    CShellMoveCommand::LoadSettings();
}

CShellMoveCommand::~CShellMoveCommand()
{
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

int CShellMoveCommand::OnCommand()
{
    StartPicking(true);
    m_args[1].SetKind(4, 1, 0);
    if (m_pSheet) m_pSheet->AddPages(515, 20017);
    ResetArguments();
    ShowElementStep();
    return 1;
}

int CShellMoveCommand::OnDocumentChanged(int mode)
{
    TakeElementsFor(mode, 0x1100);
    return 1;
}

int CShellMoveCommand::GetContextMenuRow()
{
    if (m_nStep != 0) return 11;
    return m_args[0].GetKind() == kCurveChainKind ? 6 : 4;
}

int CShellMoveCommand::OnParamInput(int code)
{
    if (code == 261 || code == 513) return CModelCommand::OnParamInput(code);
    if (code != 515) return TakeTypedPoint(code);
    if (!m_pSheet) return 0;
    double vector[3] = {};
    m_pSheet->GetValues(515, vector);
    // The typed vector replaces any points picked so far. It must stay the single value in the
    // argument, because VectorPart treats two values as points.
    m_args[1].Reset();
    m_args[1].AddPoint(CCoord(vector[0], vector[1], vector[2]));
    m_args[1].SetInputState(0x2000);
    m_nStep = 1;
    return 1;
}

int CShellMoveCommand::TakeTypedPoint(int code)
{
    CCoord point;
    if (m_nStep != 1 || !g_wndValueInput.ReadSpacePoint(code, point)) return 0;
    AppendTypedPoint(point);
    return 1;
}

void CShellMoveCommand::ShowElementStep()
{
    ShowElementPrompt();
    g_wndValueInput.SetPrompt(kInputBasePoint);
}

void CShellMoveCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // The panel opens just on the change from step 0 to step 1, so the pass between the first and
    // second point does not ask again. Cancelling it drops the elements as well.
    if (previous == 0 && m_nStep == 1) {
        CDlgCopyMoveParams panel;
        if (panel.DoModalWith(UINT(m_nID), m_dRatio, m_dAngle) != IDOK) {
            ResetArguments();
            ShowElementStep();
            return;
        }
    }
    if (m_nStep == 1) {
        if (!m_args[1].HasPicks()) {
            if (m_nID == 31030) Activate();
            SetCurrentArgument(&m_args[1]);
        }
        g_wndValueInput.SetPrompt(kInputPoint);
        const bool one = m_args[1].GetPickCount() == 1;
        if (m_nID == 31030) ShowPrompt(one ? 20764 : 20763);
        else ShowPrompt(one ? 20782 : 20781);
        g_wndValueInput.SetPointText(m_ptLast, TRUE);
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    ShowElementStep();
}

CString CShellMoveCommand::VectorPart()
{
    // A single typed value is the vector itself: (5,0,0) becomes
    // #v{Coord[5.000000,0.000000,0.000000]}. In all other cases the argument's own text is turned
    // into a vector by $cc2v.
    if (!Typed() || m_args[1].GetPickCount() >= 2) return SecondText() + " $cc2v";
    const CCoord v = m_args[1].GetValue(0);
    return FormatString(" #v{Coord[%f,%f,%f]}", v.x, v.y, v.z);
}

CString CShellMoveCommand::ScalePart()
{
    // A ratio of 1, zero or below adds no words; the negated test also catches a value that is not
    // a number.
    if (!(m_dRatio > 0) || m_dRatio == 1.0) return CString();
    // With a typed vector there is no base point, so the centre is derived from a duplicate of the
    // element; otherwise it comes from the argument's points.
    if (Typed()) return FormatString(" $dup $S2c #k{%f} $sclshl1", m_dRatio);
    return " " + SecondText() + FormatString(" $pop #k{%f} $sclshl1", m_dRatio);
}

CString CShellMoveCommand::TurnPart()
{
    // Angles count strictly between -360 and 360: 90 turns the element, while 0, 360 and 400 add
    // no words.
    if (!(m_dAngle > -360 && m_dAngle < 360) || m_dAngle == 0) return CString();
    const CString turn = FormatString(" $getfrm2 #m{2} $F2d $cd2d #a{%f} #m{0} $rotshl", m_dAngle);
    if (Typed()) return " $dup $S2c" + turn;
    return " " + SecondText() + " $pop" + turn;
}

int CShellMoveCommand::Execute()
{
    CString elements;
    m_args[0].GetCommandText(elements);
    if (m_nID == 31030) {
        std::vector<CString> texts;
        // The move of the originals sends a separate text for each element, while the copying
        // command below handles the whole pick in one text.
        for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
            CString pick;
            m_args[0].GetItemText(i, pick);
            texts.push_back(pick + ScalePart() + TurnPart() + VectorPart() + "$mvshlX $pop");
        }
        return SendCommandList(texts, 1);
    }
    return SendCommandText(elements + CopyPart() + ScalePart() + TurnPart() + VectorPart() + " $mvshlX $pop", 1);
}
