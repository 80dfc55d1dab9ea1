/*
 * Holds the picking and text parts that the shell moves and mirrors build on. TakeElementsFor
 * settles the kind of the first argument, and ShowElementPrompt and CopyPart later choose by that
 * kind, so a new kind has to be added in all three. StartPicking sets the filter bit, and both
 * OnCancel and the destructor clear it.
 */
#include "ShellMapCommand.h"

#include "shell/ModelerAppServices.h"

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kCurveKind = 0x10000009;
constexpr int kCurveChainKind = 0x1000000c;
constexpr int kFilterBit = 0x400000;
constexpr int kPickSet = 2;
constexpr int kTypedPoints = 0x2201;

}  // namespace

CShellMapCommand::CShellMapCommand(int id, int mask, bool copies) : CModelCommand(id), m_bCopies(copies), m_nMask(mask)
{
}

CShellMapCommand::~CShellMapCommand()
{
    // Masks out one bit and keeps the rest of the filter; a second clearing after OnCancel changes
    // nothing.
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickFilter(app->GetPickFilter(kPickSet) & ~kFilterBit, kPickSet);
}

CPickArgument* CShellMapCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

void CShellMapCommand::StartPicking(bool followMode)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(m_nMask, 2);
    // The virtual call lets the derived class choose its edge flags; without followMode mode 2 is
    // passed, which always gives shells.
    if (followMode) OnDocumentChanged(app ? app->GetPickMode() : 2);
    else TakeElementsFor(2, 0x1100);
    if (app) app->SetPickFilter(app->GetPickFilter(kPickSet) | kFilterBit, kPickSet);
    m_nArgs = 2;
}

void CShellMapCommand::TakeElementsFor(int mode, int edgeFlags)
{
    if (mode == 8 && m_bCopies) {
        m_args[0].SetKind(m_bEdgeSeq ? kCurveChainKind : kCurveKind, 0, 0);
        m_args[0].SetFlags(edgeFlags);
    } else {
        m_args[0].SetKind(kShellKind, 0, 0);
        m_args[0].SetFlags(0x1100);
    }
    ResetArguments();
}

void CShellMapCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CShellMapCommand::OnCancel()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickFilter(app->GetPickFilter(kPickSet) & ~kFilterBit, kPickSet);
    CModelCommand::OnCancel();
}

void CShellMapCommand::ShowElementPrompt()
{
    // The matching Activate for this id is in CShellMoveCommand::NextStep, when the second
    // argument begins.
    if (m_nID == 31030) Deactivate();
    SetCurrentArgument(&m_args[0]);
    const int kind = m_args[0].GetKind();
    ShowPrompt(kind == kCurveKind ? 20804 : kind == kCurveChainKind ? 20841 : 20728);
}

CString CShellMapCommand::CopyPart() const
{
    const int kind = m_args[0].GetKind();
    if (kind == kCurveKind) return " #v{Coord[0,0,0]} $cpycv1 $J2E $E2S1";
    if (kind == kCurveChainKind) return " #v{Coord[0,0,0]} $cpycv2 $E2S2";
    // The zero vector leaves the copy on its original until the words that follow move or mirror
    // it.
    return " #v{Coord[0,0,0]} $cpyshl";
}

CString CShellMapCommand::SecondText()
{
    CString text;
    m_args[1].GetCommandText(text);
    return text;
}

void CShellMapCommand::AppendTypedPoint(const CCoord& point)
{
    m_ptLast = point;
    m_args[1].AddPoint(point);
    // With a maximum of two points, the first typed point leaves the input state alone and the
    // second sets it.
    if (m_args[1].GetPickCount() >= m_args[1].GetMaximumCount()) m_args[1].SetInputState(kTypedPoints);
}
