/*
 * Mirrors picked shells, or copies of the picked elements, in two steps: the elements, then the
 * mirror line. Points for the line come from picks or from the value window through OnParamInput.
 * NextStep sends the text once both arguments are filled and then returns to the element step for
 * another round.
 */
#include "ShellMirrorCommands.h"

#include "framework/SheetParam.h"
#include "shell/CValueInputWnd.h"

namespace {

constexpr int kCurveChainKind = 0x1000000c;
constexpr int kTwoPoints = 7;

}  // namespace

CShellMirrorCommand::CShellMirrorCommand(int id, int mask, bool copies) : CShellMapCommand(id, mask, copies)
{
}

int CShellMirrorCommand::OnCommand()
{
    // The mirror of the shells themselves takes shells whatever the selection mode.
    StartPicking(m_bCopies);
    m_args[1].SetKind(1, kTwoPoints, 0);
    if (m_pSheet) m_pSheet->AddPages(513, 20016);
    ResetArguments();
    ShowElementPrompt();
    return 1;
}

int CShellMirrorCommand::OnDocumentChanged(int mode)
{
    if (!m_bCopies) return CShellMapCommand::OnDocumentChanged(mode);
    TakeElementsFor(mode, 0x1200);
    return 1;
}

int CShellMirrorCommand::GetContextMenuRow()
{
    if (m_nStep != 0) return 18;
    return m_bCopies && m_args[0].GetKind() == kCurveChainKind ? 20 : 16;
}

int CShellMirrorCommand::OnParamInput(int code)
{
    if (code == 261 || code == 513) return CModelCommand::OnParamInput(code);
    // A point typed in the keyboard value window is one of the two points of the mirror's upright plane.
    CCoord point;
    // A typed point counts in step 1 alone; in any other step 0 is returned and the arguments stay
    // untouched.
    if (m_nStep != 1 || !g_wndValueInput.ReadPlanePoint(code, point)) return 0;
    AppendTypedPoint(point);
    return 1;
}

void CShellMirrorCommand::ShowDirectionPrompt()
{
    const int sub = m_args[1].GetSubKind();
    if (sub == kTwoPoints) {
        g_wndValueInput.SetPrompt(20500);
        ShowPrompt(m_args[1].GetPickCount() == 1 ? 20772 : 20771);
    } else if (sub >= 1 && sub <= 6) {
        // Sub-kind 3 gives 20765 + 3 - 1 = 20767.
        ShowPrompt(20765 + sub - 1);
    }
}

void CShellMirrorCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // NextStep comes here again after the first point; the argument then has picks and is not
        // set current a second time.
        if (!m_args[1].HasPicks()) SetCurrentArgument(&m_args[1]);
        ShowDirectionPrompt();
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    ShowElementPrompt();
}

int CShellMirrorCommand::Execute()
{
    CString elements;
    m_args[0].GetCommandText(elements);
    // The copy words stand between the elements and the line, so $mirshlX works on the copies and
    // the originals stay.
    if (m_bCopies) return SendCommandText(elements + CopyPart() + SecondText() + " $mirshlX", 1);
    return SendCommandText(elements + SecondText() + " $mirshlX;", 1);
}
