/*
 * Turns the picks of one or two operands into kernel command texts that unite, subtract or
 * intersect bodies or shells. The composite command hands its work to one of two variants, and in
 * both NextStep walks from operand A to operand B and then calls Execute. One item per operand
 * goes out as a single text. Lists run as a series of texts between a history mark and a final
 * compaction or rollback. That series depends on order: numbers of new bodies are read from the
 * kernel's current body right after the text that makes them.
 */
#include "BooleanCommand.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kShellMode = 2;
constexpr int kBodyAndShellModes = 3;
constexpr int kCheckPage = 18;
constexpr int kModePage = 17;
constexpr UINT kCheckPageTitle = 20334;
constexpr UINT kCopyCaption = 20336;
constexpr int kPromptBodyTargets = 20858;
constexpr int kPromptShellTargets = 20862;
// The tool prompts are bases to which the operation's offset is added: 20859 to 20861 for bodies
// and 20863 to 20865 for shells, in the order union, difference, intersection. Their string ids
// must stay consecutive.
constexpr int kPromptBodyTools = 20859;
constexpr int kPromptShellTools = 20863;
constexpr int kRowStart = 25;
constexpr int kRowStepBack = 26;
constexpr int kRowPicked = 27;
constexpr const char* kOrigin = " #v{Coord[0,0,0]}";

// The trailing space lets the piece be joined to the next word without a separator.
CString Frame(int frame)
{
    return FormatString("#F{FID[%d]} ", frame);
}

CString Body(int body)
{
    return FormatString("#B{BID[%d]} ", body);
}

// The frame a body without one is given before its frame is used.
CString NewFrameOf(int body)
{
    return FormatString("#B{BID[%d]} #F{FID[1]} #m{2} $F2h $deffrm3 ", body);
}

// bCopy and bSurf, which the composite and both variants keep under the same key.
void ReadCopyAndSurface(const CString& key, int& copy, int& surf)
{
    // Both values are zeroed before reading, so copy and surface are off wherever ReadInt leaves
    // its output untouched.
    CRegistry registry;
    copy = 0;
    surf = 0;
    registry.ReadInt(key.c_str(), "bCopy", &copy);
    registry.ReadInt(key.c_str(), "bSurf", &surf);
}

void WriteCopyAndSurface(const CString& key, int copy, int surf)
{
    CRegistry registry;
    registry.WriteInt(key.c_str(), "bCopy", copy);
    registry.WriteInt(key.c_str(), "bSurf", surf);
}

bool SameElement(const CId& a, const CId& b)
{
    return a.IsEqual(b) != 0;
}

}  // namespace

// Loading needs m_strKey, so it comes after the base constructor. The qualified call shows that no
// override of a derived class can run from here.
CBooleanOperandsCommand::CBooleanOperandsCommand(int id, int multiple) : CModelCommand(id), m_bMultiple(multiple)
{
    m_a.SetKind(kBodyKind, 0, multiple);
    m_b.SetKind(kBodyKind, 0, multiple);
    m_nArgs = 2;
    CBooleanOperandsCommand::LoadSettings();
}

CBooleanOperandsCommand::~CBooleanOperandsCommand()
{
    CBooleanOperandsCommand::SaveSettings();
}

int CBooleanOperandsCommand::LoadSettings()
{
    ReadCopyAndSurface(m_strKey, m_bCopy, m_bSurf);
    return 1;
}

int CBooleanOperandsCommand::SaveSettings()
{
    WriteCopyAndSurface(m_strKey, m_bCopy, m_bSurf);
    return 1;
}

// Index 0 is operand A and 1 is operand B; any other index gives null.
CPickArgument* CBooleanOperandsCommand::GetArgument(int index)
{
    if (index == 0) return &m_a;
    if (index == 1) return &m_b;
    return nullptr;
}

// Asking operand A is enough, because OnDocumentChanged gives both operands the same kind.
bool CBooleanOperandsCommand::IsShellKind() const
{
    return m_a.GetKind() == kShellKind;
}

int CBooleanOperandsCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    // The pick mode is set first and then read back, so the operands take the kind of the mode
    // really in force. Without application services the mode counts as 0, which means bodies.
    if (app) app->SetPickMode(kBodyAndShellModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : 0);
    if (m_pSheet) {
        m_pSheet->AddPages(kCheckPage, kCheckPageTitle);
        m_pSheet->SetCheckCount(1);
        m_pSheet->SetCheckCaption(0, kCopyCaption);
        m_pSheet->SetCheckWord(0, m_bCopy);
    }
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

// Mode 2 selects shells and any other value bodies. The picks are dropped because they were made
// under the former kind.
int CBooleanOperandsCommand::OnDocumentChanged(int mode)
{
    const int kind = mode == kShellMode ? kShellKind : kBodyKind;
    m_a.SetKind(kind, 0, m_bMultiple);
    m_b.SetKind(kind, 0, m_bMultiple);
    ResetArguments();
    return 1;
}

int CBooleanOperandsCommand::OnParamInput(int code)
{
    if (!m_pSheet) return 0;
    // Only the low four bits of the page's value count, and any of them set means copy: 0x11 gives
    // 1, 0x10 gives 0.
    if (code == kCheckPage) m_bCopy = (m_pSheet->GetValue(kCheckPage) & 0xF) != 0 ? 1 : 0;
    else if (code == kModePage) m_bSurf = m_pSheet->GetValue(kModePage);
    return 0;
}

void CBooleanOperandsCommand::StartOperandA()
{
    Deactivate();
    SetCurrentArgument(&m_a);
    ShowPrompt(IsShellKind() ? kPromptShellTargets : kPromptBodyTargets);
}

// FindArgumentFor yields the step: 0 asks for operand A, 1 for operand B, and 2 or more means that
// both are complete. After Execute the picks are cleared whatever it returned, and the command
// waits for operand A again.
void CBooleanOperandsCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Activate();
        SetCurrentArgument(&m_b);
        // A union of several items reads operand A only, so operand B's list is finished at once
        // instead of waiting for picks.
        if (m_bMultiple && m_nID == ID_BOOLEAN_UNION) PostFinishList();
        ShowPrompt((IsShellKind() ? kPromptShellTools : kPromptBodyTools) + (m_nID - ID_BOOLEAN_UNION));
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    StartOperandA();
}

// The id must be one of the three boolean ids, since its distance from the union indexes the word
// tables unchecked. The surface setting matters for shells only: a difference becomes $Differ7
// when it is set and $Differ4 when it is not. The body text must end in "$pop;", because
// SingleTextRoute cuts exactly these five characters off.
CString CBooleanOperandsCommand::OperationText(int id, bool shells, int surf)
{
    const int which = id - ID_BOOLEAN_UNION;
    if (!shells) {
        static const char* const words[] = {"$union2", "$differ2", "$inter2"};
        return CString("#K{1} $index $exch ") + words[which] + " $pop $pop;";
    }
    static const char* const words[] = {"$Union", "$Differ", "$Inter"};
    return CString("#K{1} $index $S2B #K{3} #K{-1} $roll ") + words[which] + (surf ? "7" : "4") + " $pop $pop;";
}

CString CBooleanOperandsCommand::ItemText(CPickArgument& operand, int index)
{
    CString text;
    operand.GetItemText(index, text);
    return text;
}

int CBooleanOperandsCommand::SendUnlabelled(const CString& text)
{
    // The label flag is restored whether or not the text succeeded, so later sends keep their own
    // setting.
    const int label = m_bLabel;
    m_bLabel = 0;
    const int ok = SendCommandText(text, 1);
    m_bLabel = label;
    return ok;
}

// Picking the same element twice is refused with a message before anything is sent. Without copy,
// the two references go straight into the operation. With copy, the operands are first duplicated
// within the same text, so the picked items stay.
int CBooleanOperandsCommand::SingleTextRoute(bool checkSame)
{
    if (checkSame && SameElement(m_a.GetPickedId(0), m_b.GetPickedId(0))) {
        AfxMessageBox("同一形状が選択されています", MB_OK);
        return 0;
    }
    const bool shells = IsShellKind();
    const CString operation = OperationText(m_nID, shells, m_bSurf);
    const CString a = ItemText(m_a, 0);
    const CString b = ItemText(m_b, 0);
    if (!m_bCopy) {
        SendCommandText(a + b + operation, 1);
        return 1;
    }
    const int body = m_a.GetPickedId(0).body;
    const int frame = rbBFirstFrame(body);
    CString text;
    if (!shells) {
        // Each body copy gets a new body and a helper frame at the origin, which is deleted again
        // once the copy is made.
        const auto copied = [](const CString& reference) {
            return "$defbd  $dup #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm3 $dup $selfrm $pop " + reference +
                   " #v{Coord[0,0,0]} $cpybd $pop $delfrm ";
        };
        // Cutting the closing "$pop;" turns "$differ2 $pop $pop;" into "$differ2 $pop ", so the
        // text added below can go on with what the last $pop would have dropped. It then brings
        // the result to the first frame of operand A's body, or to a new frame if that body has
        // none.
        text = copied(a) + copied(b) + operation.Left(operation.GetLength() - 5);
        text += frame > 0 ? "$dup $dup " + Frame(frame) + "$selfrm $pop "
                          : "$dup $dup " + NewFrameOf(body) + "$selfrm $pop ";
        // rbFCurrent is asked while the text is still being built, so it names the frame that was
        // current before the operation, and the text ends by selecting it again.
        text += CString("$B2F {$delfrm} $map ") + " #v{Coord[0,0,0]} " + "$cmbbd $pop ";
        text += Frame(rbFCurrent()) + "$selfrm $pop ";
    } else {
        // A shell copy is made on the first frame of the shell's own body, so the frame is chosen
        // separately for each operand.
        const auto copied = [](CPickArgument& operand, const CString& reference) {
            const int owner = operand.GetPickedId(0).body;
            const int first = rbBFirstFrame(owner);
            return (first > 0 ? Frame(first) : NewFrameOf(owner)) + "$selfrm $pop " + reference +
                   " #v{Coord[0,0,0]} $cpyshl ";
        };
        text = copied(m_a, a) + copied(m_b, b) + Frame(rbFCurrent()) + "$selfrm $pop " + operation;
    }
    SendCommandText(text, 1);
    return 1;
}

CBooleanStepCommand::CBooleanStepCommand(int id) : CBooleanOperandsCommand(id, 1) {}

// A union asks for a single list, so its first step already shows the prompts that the base class
// uses for tools at offset 0, 20859 or 20863. In shell mode the second Deactivate overrides the
// activation that existing picks would give.
void CBooleanStepCommand::StartOperandA()
{
    SetCurrentArgument(&m_a);
    if (m_a.HasPicks()) Activate();
    else Deactivate();
    if (IsShellKind()) Deactivate();
    const bool union_ = m_nID == ID_BOOLEAN_UNION;
    if (IsShellKind()) ShowPrompt(union_ ? kPromptShellTools : kPromptShellTargets);
    else ShowPrompt(union_ ? kPromptBodyTools : kPromptBodyTargets);
}

int CBooleanStepCommand::GetContextMenuRow()
{
    if (m_nStep == 0) {
        // A union with exactly one pick gets row 26; from the second pick on it gets row 27, and
        // with none row 25.
        if (m_nID == ID_BOOLEAN_UNION && m_a.GetPickCount() == 1) return kRowStepBack;
        return m_a.HasPicks() ? kRowPicked : kRowStart;
    }
    if (m_nStep == 1) return m_b.HasPicks() ? kRowPicked : kRowStepBack;
    return -1;
}

// One shell per operand takes the single-text route, while a union of one shell has nothing to do
// and returns 0. Bodies go through the procedures even with one pick each. Both early returns come
// before MarkHistory, so they leave no mark open.
int CBooleanStepCommand::Execute()
{
    const bool shells = IsShellKind();
    const bool several = m_a.GetPickCount() > 1 || m_b.GetPickCount() > 1;
    if (shells && !several) {
        if (m_nID == ID_BOOLEAN_UNION) return 0;
        return SingleTextRoute(true);
    }
    // The current frame is noted before the procedures select frames of their own, so that
    // AfterProcedure can return to it.
    const int previousFrame = rbFCurrent();
    MarkHistory();
    int ok = 0;
    if (!shells) ok = m_nID == ID_BOOLEAN_UNION ? UniteBodies() : CombineBodies();
    else if (m_nID == ID_BOOLEAN_UNION) ok = UniteShells();
    else ok = CombineShells();
    return AfterProcedure(ok, previousFrame);
}

// The send reports only success, so the number of a newly made frame is found by asking the body
// again. Frame numbers are above 0, which leaves 0 free for failure.
int CBooleanStepCommand::FrameOfBody(int body)
{
    int frame = rbBFirstFrame(body);
    if (frame > 0) return frame;
    if (!SendUnlabelled(NewFrameOf(body))) return 0;
    return rbBFirstFrame(body);
}

// The text leaves the new body current, so its number must be read before anything else is sent.
int CBooleanStepCommand::WorkBody(int frame)
{
    if (!SendUnlabelled(Frame(frame) + "#m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;")) return 0;
    return rbBCurrent();
}

int CBooleanStepCommand::CopyOnFrame(int body)
{
    if (!SendUnlabelled(Body(body) + "$B2F {$selfrm} $map $getfrm2 #m{2} $F2h \t\t\t\t$deffrm1 $selfrm $pop $defbd $bndfrm;"))
        return 0;
    // The number is taken between the two texts, while the new body is certain to be the one just
    // defined.
    const int copy = rbBCurrent();
    if (!SendUnlabelled(Body(body) + "#v{Coord[0,0,0]} $cpybd $pop $getfrm2 $delfrm;")) return 0;
    return copy;
}

// The whole union is one text in which each further item is united with the result so far: picks
// a, b, c give a, b $union2 $compact, c $union2 $compact. With copy, the first item is copied into
// a work body and each other item into a temporary one. The closing part then moves the shells of
// the result to the first item's frame and deletes the work body.
int CBooleanStepCommand::UniteBodies()
{
    const int count = m_a.GetPickCount();
    CString text = ItemText(m_a, 0);
    if (!m_bCopy) {
        for (int i = 1; i < count; ++i) text += ItemText(m_a, i) + " $union2 $compact";
        return SendCommandText(text, 1);
    }
    const int frame = FrameOfBody(m_a.GetPickedId(0).body);
    if (!frame) return 0;
    const int work = WorkBody(frame);
    if (!work) return 0;
    text += "#v{Coord[0,0,0]} $cpybd $pop $getbd2 $getfrm2 $delfrm";
    for (int i = 1; i < count; ++i)
        text += Frame(frame) + "#m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm" + ItemText(m_a, i) +
                "#v{Coord[0,0,0]} $cpybd $pop $getbd2 $getfrm2 $delfrm $union2 $compact ";
    text += FormatString("#F{FID[%d]} $selfrm #B{BID[%d]} $B2S {#v{Coord[0,0,0]} $cmbshl $pop} $map "
                         "#B{BID[%d]} #m{0} $delbd",
                         frame, work, work);
    return SendCommandText(text, 1);
}

// The picked shells are gathered in one work body and resolved there together by $rmself2, not
// pair by pair. The work frame's number is fetched beforehand because that frame is deleted before
// the result is combined into the first item's body.
int CBooleanStepCommand::UniteShells()
{
    const int frame = FrameOfBody(m_a.GetPickedId(0).body);
    if (!frame) return 0;
    const int work = WorkBody(frame);
    if (!work) return 0;
    const int workFrame = rbBFirstFrame(work);
    const CString suffix = m_bCopy ? " $cpyshl;" : " $cmbshl;";
    for (int i = 0; i < m_a.GetPickCount(); ++i)
        if (!SendUnlabelled(ItemText(m_a, i) + kOrigin + suffix)) return 0;
    if (!SendUnlabelled(Body(work) + "$rmself2 $compact $pop;")) return 0;
    if (!SendUnlabelled(Frame(workFrame) + "$delfrm")) return 0;
    return SendUnlabelled(FormatString("#F{FID[%d]} $selfrm $pop #B{BID[%d]} #v{Coord[0,0,0]} $cmbbd $pop", frame, work));
}

// Only difference and intersection arrive here, so anything but offset 1 means intersection. The
// tools are merged into one body first, and each target then works against a fresh copy of it,
// because the operation uses its tool up: three targets take three copies. The merged body is
// deleted last, and a failure there also rolls the whole command back.
int CBooleanStepCommand::CombineBodies()
{
    const char* word = m_nID == ID_BOOLEAN_UNION + 1 ? "$differ2" : "$inter2";
    const int frame = FrameOfBody(m_a.GetPickedId(0).body);
    if (!frame) return 0;
    const int tools = WorkBody(frame);
    if (!tools) return 0;
    const CString suffix = m_bCopy ? " $cpybd;" : " $cmbbd;";
    for (int i = 0; i < m_b.GetPickCount(); ++i)
        if (!SendUnlabelled(ItemText(m_b, i) + kOrigin + suffix)) return 0;
    SendUnlabelled(Body(tools) + "$rmself2 $compact $pop $getfrm2 $delfrm;");
    for (int i = 0; i < m_a.GetPickCount(); ++i) {
        const int target = m_a.GetPickedId(i).body;
        const int targetFrame = FrameOfBody(target);
        if (!targetFrame) return 0;
        // With copy, the target is duplicated too, and the result's shells move to the target's
        // frame before the emptied body is deleted. Without copy, the target body itself is
        // changed.
        if (m_bCopy) {
            const int result = CopyOnFrame(target);
            if (!result) return 0;
            const int tool = CopyOnFrame(tools);
            if (!tool) return 0;
            if (!SendUnlabelled(FormatString("#B{BID[%d]} #B{BID[%d]} %s", result, tool, word))) return 0;
            if (!SendUnlabelled(FormatString("#F{FID[%d]} $selfrm #B{BID[%d]} $B2S {#v{Coord[0,0,0]} $cmbshl $pop} "
                                             "$map #B{BID[%d]} #m{0} $delbd",
                                             targetFrame, result, result)))
                return 0;
        } else {
            const int tool = CopyOnFrame(tools);
            if (!tool) return 0;
            if (!SendUnlabelled(FormatString("#B{BID[%d]} #B{BID[%d]} %s", target, tool, word))) return 0;
        }
    }
    return SendUnlabelled(Body(tools) + "#m{0} $delbd");
}

int CBooleanStepCommand::ShellWorkBodies(int& tools, int& result)
{
    const int frame = FrameOfBody(m_a.GetPickedId(0).body);
    if (!frame) return 0;
    tools = WorkBody(frame);
    if (!tools) return 0;
    const CString suffix = m_bCopy ? " $cpyshl;" : " $cmbshl;";
    for (int i = 0; i < m_b.GetPickCount(); ++i) {
        // A shell picked as both tool and target is copied even when copy is off. Moving it into
        // the tool body would take it away before CombineShells reaches it as a target.
        const CId tool = m_b.GetPickedId(i);
        bool alsoTarget = false;
        for (int j = 0; j < m_a.GetPickCount(); ++j) alsoTarget = alsoTarget || SameElement(tool, m_a.GetPickedId(j));
        if (!SendUnlabelled(ItemText(m_b, i) + kOrigin + (alsoTarget ? CString(" $cpyshl;") : suffix))) return 0;
    }
    SendUnlabelled(Body(tools) + "$rmself2 $compact $pop;");
    if (!SendUnlabelled("$getfrm2 #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;")) return 0;
    result = rbBCurrent();
    return 1;
}

// Each target in turn is brought into the result body, worked on there and cleared out, so the
// next one starts with an empty body. The tool shells are listed once because the operations use
// copies of them.
int CBooleanStepCommand::CombineShells()
{
    const bool difference = m_nID == ID_BOOLEAN_UNION + 1;
    int tools = 0;
    int result = 0;
    if (!ShellWorkBodies(tools, result)) return 0;
    // The intersection text switches to the target's frame to store its piece and then back to
    // this frame, so that work goes on in the result body.
    const int resultFrame = rbBFirstFrame(result);
    const std::vector<int> toolShells = BodyShells(tools);
    const CString suffix = m_bCopy ? " $cpyshl;" : " $cmbshl;";
    int kept = 1;
    for (int i = 0; i < m_a.GetPickCount(); ++i) {
        const int frame = FrameOfBody(m_a.GetPickedId(i).body);
        if (!frame || !SendUnlabelled(ItemText(m_a, i) + kOrigin + suffix)) return 0;
        for (int tool : toolShells) {
            // The shells are listed again for each tool, since the previous tool may have changed
            // or split them. Pairs that do not meet are skipped: a difference leaves such a shell
            // whole, and an intersection gets nothing from it.
            for (int shell : BodyShells(result)) {
                if (!nsChkIntersection(result, shell, tools, tool)) continue;
                const CString text =
                    difference ? FormatString("#S{SH[%d,%d]} #S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl $differ4", result,
                                              shell, tools, tool)
                               : FormatString("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl #S{SH[%d,%d]} "
                                              "#v{Coord[0,0,0]} $cpyshl $inter4 #F{FID[%d]} $selfrm $pop "
                                              "{#v{Coord[0,0,0]} $cmbshl $pop} $map #F{FID[%d]} $selfrm",
                                              result, shell, tools, tool, frame, resultFrame);
                if (!SendUnlabelled(text)) break;
            }
        }
        // For a difference, what is left in the result body is the answer and moves to the
        // target's frame. For an intersection, the pieces were already stored pair by pair, so the
        // remaining target shells are deleted.
        if (difference) {
            kept = SendUnlabelled(FormatString(
                "#F{FID[%d]} $selfrm #B{BID[%d]} $B2S {#v{Coord[0,0,0]} $cmbshl $pop} $map $selfrm", frame, result));
        } else {
            kept = SendUnlabelled(Body(result) + "$B2S #m{0} $delshl");
            if (!kept) break;
        }
    }
    if (!kept) return 0;
    return SendUnlabelled(Body(result) + "#m{0} $delbd " + Body(tools) + "#m{0} $delbd ");
}

// The kernel's array is copied into the vector and then released with db_Free. A null array or a
// count of 0 or less gives an empty vector.
std::vector<int> CBooleanStepCommand::BodyShells(int body)
{
    int count = 0;
    int* listed = rbBShell(body, &count);
    std::vector<int> shells(listed, listed + (listed && count > 0 ? count : 0));
    if (listed) db_Free(listed);
    return shells;
}

// The procedure may have removed the frame that was current before. It is selected again if its
// status is still 1; otherwise the first frame of the first picked body is used, and failing that
// frame 1. This selection is sent before CompactHistory, so it falls within the same compacted
// stretch. On failure everything since the mark is rolled back.
int CBooleanStepCommand::AfterProcedure(int ok, int previousFrame)
{
    if (ok) {
        int frame = 1;
        const int body = m_a.GetPickedId(0).body;
        if (rbFInStatus(previousFrame) == 1) frame = previousFrame;
        else if (rbBInStatus(body) == 1 && rbBFirstFrame(body) > 0) frame = rbBFirstFrame(body);
        SendCommandText(Frame(frame) + "$selfrm", 1);
        CompactHistory();
        return 1;
    }
    return RollBackToMark();
}

CBooleanStep2Command::CBooleanStep2Command(int id) : CBooleanOperandsCommand(id, 0) {}

int CBooleanStep2Command::GetContextMenuRow()
{
    if (m_nStep == 0) return m_a.HasPicks() ? kRowPicked : kRowStart;
    if (m_nStep == 1) return kRowStepBack;
    return -1;
}

int CBooleanStep2Command::Execute()
{
    return SingleTextRoute(true);
}

CBooleanCommand::CBooleanCommand(int id)
    : CModelCommand(id), m_several(std::make_unique<CBooleanStepCommand>(id)),
      m_single(std::make_unique<CBooleanStep2Command>(id))
{
    CBooleanCommand::LoadSettings();
}

CBooleanCommand::~CBooleanCommand()
{
    CBooleanCommand::SaveSettings();
    // The delegate pointer refers to one of the two variants, so it is cleared before they are
    // destroyed.
    m_pDelegate = nullptr;
    m_several.reset();
    m_single.reset();
}

int CBooleanCommand::LoadSettings()
{
    ReadCopyAndSurface(m_strKey, m_bCopy, m_bSurf);
    // Several picks is the starting choice, kept where the registry read leaves the value
    // untouched.
    m_bMulti = 1;
    CRegistry().ReadInt(m_strKey.c_str(), "bMulti", &m_bMulti);
    return 1;
}

int CBooleanCommand::SaveSettings()
{
    WriteCopyAndSurface(m_strKey, m_bCopy, m_bSurf);
    CRegistry().WriteInt(m_strKey.c_str(), "bMulti", m_bMulti);
    return 1;
}

// Both variants are prepared although only one becomes the delegate, so a later switch finds the
// other ready.
int CBooleanCommand::OnCommand()
{
    m_several->OnCommand();
    m_single->OnCommand();
    if (m_bMulti) SetDelegate(m_several.get());
    else SetDelegate(m_single.get());
    return 1;
}

// Choosing the variant that is already running returns early and keeps its picks. Ids 39310 and
// 39311 go to the base class, and other unrelated ids are answered with 1 and no action.
int CBooleanCommand::OnOptionCommand(int itemId)
{
    if (itemId != ID_CONTEXT_PICK_ONE_BY_ONE && itemId != ID_CONTEXT_PICK_BY_WINDOW) {
        if (itemId == 39310 || itemId == 39311) return CModelCommand::OnOptionCommand(itemId);
        return 1;
    }
    // The two variants are different types, so one side is cast to give the conditional a common
    // pointer type.
    CModelCommand* chosen =
        itemId == ID_CONTEXT_PICK_BY_WINDOW ? static_cast<CModelCommand*>(m_several.get()) : m_single.get();
    if (chosen == GetDelegate()) return 1;
    SetDelegate(chosen);
    CModelerAppServices* app = GetModelerAppServices();
    // The chosen variant may have missed a change of pick mode while it was idle. It is given the
    // present mode, which also clears its picks, and NextStep then starts it at operand A.
    chosen->OnDocumentChanged(app ? app->GetPickMode() : 0);
    chosen->NextStep(kEventDocumentChanged);
    if (m_pDoc) GetCommandDocument()->RedrawViews();
    m_bMulti = itemId == ID_CONTEXT_PICK_BY_WINDOW ? 1 : 0;
    return 1;
}

void RegisterBooleanCommands(std::map<int, CommandCreator>& classes)
{
    // The three operations share one class and are told apart by the id alone, which must match
    // the offsets counted from the union.
    for (int id : {32600, 32601, 32602}) classes[id] = &CreateCommandOf<CBooleanCommand>;
}
