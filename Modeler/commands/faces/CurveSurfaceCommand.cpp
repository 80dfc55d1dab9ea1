/*
 * Collects two curves by picking and sends the kernel one text that spans a surface between them.
 * The ruled and blend commands differ only in the kernel words they pass to the shared base. The
 * step in m_nStep drives it all: 0 picks the first curve, 1 the second, and from 2 on NextStep
 * executes and starts over. SetArgumentKind decides whether a pick is an edge, an edge chain or a
 * face boundary, and CurveText later builds its text from that kind.
 */
#include "CurveSurfaceCommand.h"

#include "framework/ElementRef.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kEdgeKind = 0x10000009;
constexpr int kBoundaryKind = 0x1000000A;
constexpr int kFaceTypes = 1;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kFaceAndEdgeModes = kFaceMode | kEdgeMode;
constexpr int kSurfaceShell = 2;

// The prompts of the first and the second curve by kind.
int CurvePrompt(int kind, int first)
{
    if (kind == kEdgeKind) return first ? 20993 : 20994;
    if (kind == kBoundaryKind) return first ? 20991 : 20992;
    return first ? 20995 : 20996;
}

}  // namespace

CCurveSurfaceCommand::CCurveSurfaceCommand(int id, const char* edgeWord, const char* chainWord)
    : CTwoArgumentCommand(id), m_edgeWord(edgeWord), m_chainWord(chainWord)
{
}

CRuledSurfaceCommand::CRuledSurfaceCommand(int id) : CCurveSurfaceCommand(id, "$rulsf1", "#m{2} $rulsf3") {}

CBlendSurfaceCommand::CBlendSurfaceCommand(int id) : CCurveSurfaceCommand(id, "$blnsf1", "#m{2} $blnsf3") {}

// Face mode ignores like. In edge mode a nonzero like wins over the m_bEdgeSeq setting, and any
// kind other than a single edge becomes a chain.
void CCurveSurfaceCommand::SetArgumentKind(CPickArgument& argument, int mode, int like)
{
    if (mode == kFaceMode) {
        argument.SetKind(kBoundaryKind, 0, 0);
        argument.m_nShapeClassMask = kFaceTypes;
        return;
    }
    const int kind = like ? like : m_bEdgeSeq ? kEdgeChainKind : kEdgeKind;
    argument.SetKind(kind == kEdgeKind ? kEdgeKind : kEdgeChainKind, 0, 0);
    argument.m_nShapeClassMask = 0;
}

int CCurveSurfaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kFaceAndEdgeModes, kEdgeMode);
    // The step has to be 0 before OnDocumentChanged, which uses it to choose the argument it sets
    // up.
    m_nStep = 0;
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

// A change of pick mode affects only the argument of the current step and drops its picks. In edge
// mode the second curve still follows an edge or chain picked first; after a boundary it follows
// the edge setting.
int CCurveSurfaceCommand::OnDocumentChanged(int mode)
{
    if (m_nStep == 0) {
        SetArgumentKind(m_arg1, mode, 0);
        m_arg1.Reset();
    } else if (m_nStep == 1) {
        SetArgumentKind(m_arg2, mode, m_arg1.GetKind() == kBoundaryKind ? 0 : m_arg1.GetKind());
        m_arg2.Reset();
    }
    return 1;
}

int CCurveSurfaceCommand::OnLButtonDown(int x, int y)
{
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    // A chain can take several edges, so the step is not over with one pick. The command is
    // activated while the chain has picks and deactivated once it is empty, hence the base class
    // handles the click first.
    if (m_nStep == 0 && m_arg1.GetKind() == kEdgeChainKind) {
        if (m_arg1.HasPicks()) Activate();
        else Deactivate();
    }
    return accepted;
}

int CCurveSurfaceCommand::GetContextMenuRow()
{
    const bool chain = (m_nStep == 0 ? m_arg1 : m_arg2).GetKind() == kEdgeChainKind;
    if (m_nStep == 0) return chain && m_arg1.HasPicks() ? 6 : 4;
    return chain ? 6 : 5;
}

void CCurveSurfaceCommand::ShowArgumentPrompt(const CPickArgument& argument, int first)
{
    ShowPrompt(CurvePrompt(argument.GetKind(), first));
}

void CCurveSurfaceCommand::NextStep(unsigned code)
{
    // Tells a return from the second curve apart from staying on the first. Going back clears both
    // arguments, while a chain still being picked in step 0 keeps its edges. After an execution
    // the arguments are already empty, so the same tail starts the next round.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        Activate();
        if (!m_arg2.HasPicks()) {
            // The second curve is of the first one's kind.
            if (m_arg1.GetKind() != kBoundaryKind) SetArgumentKind(m_arg2, kEdgeMode, m_arg1.GetKind());
            else SetArgumentKind(m_arg2, kFaceMode, 0);
            SetCurrentArgument(&m_arg2);
        }
        ShowArgumentPrompt(m_arg2, 0);
        return;
    }
    if (m_arg1.HasPicks() && previous != 1) {
        Activate();
    } else {
        ResetArguments();
        Deactivate();
        SetCurrentArgument(&m_arg1);
    }
    ShowArgumentPrompt(m_arg1, 1);
}

CString CCurveSurfaceCommand::CurveText(CPickArgument& argument, bool sameBody)
{
    CString text;
    argument.GetCommandText(text);
    const bool edge = argument.GetKind() == kEdgeKind;
    if (argument.GetKind() == kBoundaryKind) text += "#m{0} $Q2es ";
    // The kernel type of the shell the first pick lies on.
    int type = 0;
    // The first pick alone decides the shell type for the whole curve. An edge is looked up
    // through its loop; a pick that is neither edge nor loop leaves the type at 0.
    const CId first = argument.GetPickedId(0);
    if (first.kind == kKindEdge) {
        int loop = 0, other = 0;
        rbELoop(first.body, first.entity, &loop, &other);
        type = rbShType(first.body, loop);
    } else if (first.kind == kKindLoop) {
        type = rbShType(first.body, first.entity);
    }
    // Types 0 and 1 get the longer conversion. A type 2 shell adds nothing when both curves share
    // a body, but gets the copy words otherwise, as do the remaining types. Single edges use the
    // words for one curve, chains and boundaries those for a list.
    if (type == 0 || type == 1) {
        text += edge ? " $dup #v{Coord[0,0,0]} $cpycv1 $exch $J2E $ke "
                     : " $dup #v{Coord[0,0,0]} $cpycv2 $exch $es2J { $J2E $ke } $map ";
    } else if (!(type == kSurfaceShell && sameBody)) {
        text += edge ? " #v{Coord[0,0,0]} $cpycv1 " : " #v{Coord[0,0,0]} $cpycv2 ";
    }
    return text;
}

CString CCurveSurfaceCommand::CommandText()
{
    const CId a = m_arg1.GetPickedId(0), b = m_arg2.GetPickedId(0);
    const bool sameBody = a.body == b.body;
    CString prefix, suffix;
    // Prefix and suffix are set together or not at all. They are needed only when both curves lie
    // in one body that is not current: with body 7 picked and 3 current, the prefix names BID[7].
    if (sameBody && a.body != rbBCurrent()) {
        prefix = FormatString(" #B{BID[%d]} $B2F $unlist #K{-1} $add $list $pop $selfrm ", a.body);
        suffix = " $count #K{1} $roll $selfrm $pop ";
    }
    const CString first = CurveText(m_arg1, sameBody);
    const CString second = CurveText(m_arg2, sameBody);
    return prefix + first + second + suffix + (m_arg1.GetKind() == kEdgeKind ? m_edgeWord : m_chainWord);
}

int CCurveSurfaceCommand::Execute()
{
    return SendCommandText(CommandText(), 1);
}
