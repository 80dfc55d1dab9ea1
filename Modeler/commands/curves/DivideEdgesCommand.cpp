/*
 * Divides one edge or an edge chain by a plane, by faces, by a length or by a number. Once the
 * edges are picked, a wizard asks for the method, and the answer decides what the second argument
 * has to be, or that no further pick is needed. NextStep runs the wizard, SetDividerArgument and
 * Execute in that order, and CommandText chooses the kernel word from the kinds of the two
 * arguments. The wizard's values are kept in members that are loaded and saved with the command.
 */
#include "DivideEdgesCommand.h"

#include "CommandSettings.h"
#include "KernelText.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "DivideFacesCommand.h"
#include "MoveFaceCommand.h"
#include "framework/SheetParam.h"
#include "panels/WizardDivEdge.h"

#include <algorithm>

namespace {

constexpr int kEdgeKind = 0x10000009;
constexpr int kFaceKind = 0x10000005;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kPlaneKind = 2;
constexpr int kLengthKind = 5;
constexpr int kNumberKind = 8;
constexpr int kEdgeMode = 8;
constexpr int kDivideModes = 15;
constexpr int kTypedLength = 0x2006;
constexpr int kTypedNumber = 0x2008;
constexpr int kCoordinatePage = 257;

constexpr int kPromptEdge = 20719;
constexpr int kPromptChain = 20720;
constexpr int kPromptPanel = 20843;
constexpr int kPromptLength = 20726;
constexpr int kPromptNumber = 20727;
constexpr int kPromptByFace = 20722;
constexpr int kPromptByFaceSet = 20723;

enum DivideMode { kByPlane = 0, kBySurfaces = 1, kByLength = 2, kByNumber = 3 };

void SetFaceKind(CPickArgument& argument, int faceSet)
{
    argument.SetKind(faceSet ? kFaceSetKind : kFaceKind, 0, faceSet ? 1 : 0);
}

}  // namespace

CDivideEdgesCommand::CDivideEdgesCommand(int id) : CModelCommand(id)
{
    CDivideEdgesCommand::LoadSettings();
}

CDivideEdgesCommand::~CDivideEdgesCommand()
{
    CDivideEdgesCommand::SaveSettings();
}

int CDivideEdgesCommand::LoadSettings()
{
    // Names and members must be paired just as in SaveSettings, or a stored value comes back in
    // the wrong member.
    ReadCommandSettings(m_strKey, {{"Edge Divide Mode", &m_nDivideMode}, {"Edge Axis Position", &m_nAxisPosition},
                                   {"Edge Select Frame", &m_bSelectFrame}, {"Edge Axis Reverse", &m_bAxisReverse},
                                   {"Edge Divide Number", &m_nDivideNumber}, {"Edge Length", &m_dLength}});
    return 1;
}

int CDivideEdgesCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Edge Divide Mode", &m_nDivideMode}, {"Edge Axis Position", &m_nAxisPosition},
                                    {"Edge Select Frame", &m_bSelectFrame}, {"Edge Axis Reverse", &m_bAxisReverse},
                                    {"Edge Divide Number", &m_nDivideNumber}, {"Edge Length", &m_dLength}});
    return 1;
}

CPickArgument* CDivideEdgesCommand::GetArgument(int index)
{
    if (index == 0) return &m_edges;
    return index == 1 ? &m_divider : nullptr;
}

void CDivideEdgesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_edges.Reset();
    m_divider.Reset();
    m_nStep = 0;
}

int CDivideEdgesCommand::GetContextMenuRow()
{
    // The whole || test is the condition, so a chain without picks shares row 4 with a single
    // edge, and only a chain with picks gets 6.
    if (m_nStep == 0) return m_edges.GetKind() == kEdgeKind || !m_edges.HasPicks() ? 4 : 6;
    const int kind = m_divider.GetKind();
    if (kind == kPlaneKind) return m_divider.GetSubKind() == 6 ? 11 : 5;
    return kind == kFaceSetKind ? 6 : 11;
}

int CDivideEdgesCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kDivideModes, kEdgeMode);
    if (m_bEdgeSeq) {
        m_edges.SetKind(kEdgeChainKind, 0, 0);
        m_edges.m_nAutoContinuity = 2;
        m_edges.m_nManualContinuity = 2;
    } else {
        m_edges.SetKind(kEdgeKind, 0, 0);
    }
    // Only a starting kind: SetDividerArgument sets it again once the wizard has given the method.
    SetFaceKind(m_divider, m_bFaceSet);
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

int CDivideEdgesCommand::OnDocumentChanged(int)
{
    RestartForPickMode(m_nID);
    return 0;
}

int CDivideEdgesCommand::OnParamInput(int code)
{
    return code == kCoordinatePage ? CModelCommand::OnParamInput(code) : 0;
}

int CDivideEdgesCommand::OnLButtonDown(int x, int y)
{
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    // A chain grows at step 0 without moving on, so each click has to bring the active state in
    // line with whether it holds picks.
    if (m_nStep == 0 && m_edges.GetKind() == kEdgeChainKind) {
        if (m_edges.HasPicks()) Activate();
        else Deactivate();
    }
    return accepted;
}

void CDivideEdgesCommand::ShowEdgesPrompt()
{
    ShowPrompt(m_edges.GetKind() == kEdgeKind ? kPromptEdge : kPromptChain);
}

void CDivideEdgesCommand::ShowDividerPrompt()
{
    const int kind = m_divider.GetKind();
    if (kind == kPlaneKind) {
        ShowPrompt(DividingPlanePrompt(m_divider));
    } else if (kind == kLengthKind) {
        ShowPrompt(kPromptLength);
    } else if (kind == kNumberKind) {
        ShowPrompt(kPromptNumber);
    } else {
        ShowPrompt(kind == kFaceSetKind ? kPromptByFaceSet : kPromptByFace);
    }
}

// The common way back to the start, used after a division, a cancelled wizard or a step back from
// the divider. It empties both arguments.
void CDivideEdgesCommand::AskEdges()
{
    ResetArguments();
    Deactivate();
    SetCurrentArgument(&m_edges);
    ShowEdgesPrompt();
    if (m_pSheet) m_pSheet->EnableSheet(FALSE);
}

bool CDivideEdgesCommand::RunWizard()
{
    // The wizard works on copies of the members, which are written back only on finish, so a
    // cancel leaves the last accepted values for the next run.
    CWizardDivEdge wizard{UINT(m_nID)};
    wizard.m_nMethod = m_nDivideMode;
    wizard.m_nPlane = m_nAxisPosition;
    wizard.m_bWorkPlane = m_bSelectFrame;
    wizard.m_nSpare = m_bAxisReverse;
    wizard.m_nCount = m_nDivideNumber;
    wizard.m_dLength = m_dLength;
    ShowPrompt(kPromptPanel);
    if (wizard.RunWizard() != ID_WIZFINISH) return false;
    m_nDivideMode = wizard.m_nMethod;
    m_nAxisPosition = wizard.m_nPlane;
    m_bSelectFrame = wizard.m_bWorkPlane;
    m_bAxisReverse = wizard.m_nSpare;
    m_nDivideNumber = wizard.m_nCount;
    m_dLength = wizard.m_dLength;
    return true;
}

// True means that the divider is complete without a pick and NextStep can post the finish; false
// means that the user still has to pick it.
bool CDivideEdgesCommand::SetDividerArgument()
{
    switch (m_nDivideMode) {
    case kByPlane: {
        const bool complete = SetDividingPlane(m_divider, m_nAxisPosition, m_bSelectFrame, m_pSheet);
        SetCurrentArgument(&m_divider);
        return complete;
    }
    case kBySurfaces:
        SetFaceKind(m_divider, m_bFaceSet);
        SetCurrentArgument(&m_divider);
        return false;
    case kByLength:
        m_divider.SetKind(kLengthKind, 1, 0);
        SetCurrentArgument(&m_divider);
        // The argument is only marked as typed. CommandText takes the length, and in the same way
        // the number, from the wizard's members and not from the argument.
        m_divider.SetInputState(kTypedLength);
        return true;
    default:
        m_divider.SetKind(kNumberKind, 0, 0);
        SetCurrentArgument(&m_divider);
        m_divider.SetInputState(kTypedNumber);
        return true;
    }
}

void CDivideEdgesCommand::NextStep(unsigned code)
{
    // Kept for the test near the end, which tells a chain still being picked from a return out of
    // the divider step.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 2 && !Execute()) {
        // A pair without a division word keeps the edges; the wizard asks for another method.
        m_divider.Reset();
        m_nStep = 1;
    } else if (m_nStep >= 2) {
        ResetArguments();
    }
    if (m_nStep == 1) {
        // With picks in the divider the user is partway through it, so only the prompt is renewed
        // and the wizard does not open again.
        if (m_divider.HasPicks()) {
            ShowDividerPrompt();
            return;
        }
        Activate();
        if (!RunWizard()) {
            AskEdges();
            return;
        }
        // The division does not run here: the finish is posted, and Execute follows in a later
        // call of NextStep.
        if (SetDividerArgument()) PostFinishList();
        else ShowDividerPrompt();
        return;
    }
    // Edges held at step 0 belong to an open chain and are kept. Coming back from step 1 falls
    // through and discards them instead.
    if (m_edges.HasPicks() && previous != 1) {
        Activate();
        ShowEdgesPrompt();
        return;
    }
    AskEdges();
}

std::optional<CString> CDivideEdgesCommand::CommandText()
{
    // The edge kind matters in each branch below, because a single edge and a chain have different
    // kernel words for the same method.
    const bool single = m_edges.GetKind() == kEdgeKind;
    CString edges;
    m_edges.GetCommandText(edges);
    const int kind = m_divider.GetKind();
    if (kind == kLengthKind) {
        const auto length = KernelReal(m_dLength);
        // No text is built when the length cannot be written for the kernel; Execute then beeps
        // and NextStep reopens the wizard.
        if (!length) return std::nullopt;
        return edges + " #l{" + length->c_str() + (single ? "} $dived2" : "} $dived10");
    }
    if (kind == kNumberKind) {
        CString tail;
        // For 4 parts, a single edge gets $J2E #j{4} $dived3 after its text and a chain gets #j{4}
        // $dived6.
        tail.Format(" #j{%d} %s", m_nDivideNumber, single ? "$dived3" : "$dived6");
        return edges + (single ? " $J2E" : "") + tail;
    }
    CString divider;
    // The plane's text depends on the wizard's position and frame choice as well as on the picks.
    if (kind == kPlaneKind) divider = m_divider.GetFrameText(m_nAxisPosition, m_bSelectFrame, 0);
    else m_divider.GetCommandText(divider);
    if (kind == kPlaneKind) return single ? edges + " $J2E" + divider + " $dived4" : edges + divider + "$dived7";
    // A face goes with a single edge and a face set with a chain. The crossed pairs have no word
    // and end in nullopt.
    if (kind == kFaceKind && single) return edges + " $J2E" + divider + " $dived5";
    if (kind == kFaceSetKind && !single) return edges + divider + "$dived8";
    return std::nullopt;
}

int CDivideEdgesCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    // The result of sending is not passed on: 0 from this method means only that no text could be
    // built, and that alone takes NextStep back to the wizard.
    SendCommandText(*text, 1);
    return 1;
}
