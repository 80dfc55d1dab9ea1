/*
 * Gives modelling commands their default behaviour: it turns view events into handler calls,
 * tracks the current pick argument and drives the kernel through command texts. HandleEvent sends
 * an event to one handler, and a non-zero result leads on to NextStep or RunTypedCoordinate. A
 * command can stand in front of another: methods that open with DELEGATE pass the call to
 * m_pDelegate, so the innermost command answers. Texts, marks and history work on m_pDoc, which
 * HandleEvent binds to the view that sent the event as long as the command is not active on
 * another document.
 */
#include "framework/ModelCommand.h"

#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "framework/PickArgument.h"
#include "Lib/PrimitivePolyline.h"
#include "Registry.h"
#include "framework/RepaintFold.h"
#include "Resources.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kReadyPrompt = 20700;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;

// Shared by all commands: SetPickOption stores its value here as well, so a command without an
// argument still answers with the last value set.
int g_programPickOption = 0;

// The anchor's child that a command's texts went on from: the one on the way down to the current node (after an
// undo the first child is the undone step), else the first child.
void* StepAfter(void* anchor)
{
    // Climbs from the current node towards the root. If the anchor has the children X (undone) and
    // Y and the current node lies below Y, the climb stops at Y, while the first child would be X.
    // It finds nothing when the current node is the anchor itself or lies outside its branch.
    for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node))
        if (trGetParentNode(node) == anchor) return node;
    return trGetChildNode(anchor);
}

}  // namespace

// Leaves the enclosing method when a delegate is set, so the lines after it run only in the
// innermost command. In void methods it returns a void expression, which C++ allows.
#define DELEGATE(call) \
    if (m_pDelegate) return m_pDelegate->call

// Makes a command name from the resource text: "Box(A,B)\nhint" becomes "Box（A_B）". Only the first
// bracket of each sort is widened, but every comma is replaced. The result is appended to command
// texts and serves as the history label in CompactHistory.
CString CModelCommand::NameFromString(const CString& text)
{
    CString name = text;
    const int lineFeed = name.Find('\n');
    if (lineFeed >= 0) name = name.Left(lineFeed);
    const int open = name.Find('(');
    if (open >= 0) name = name.Left(open) + "（" + name.Mid(open + 1);
    const int close = name.Find(')');
    if (close >= 0) name = name.Left(close) + "）" + name.Mid(close + 1);
    name.Replace(",", "_");
    return name;
}

int CModelCommand::GetProgramPickOption()
{
    return g_programPickOption;
}

CModelCommand::CModelCommand(int id) : m_nID(id)
{
    CString text;
    if (AfxLoadString(UINT(id), text)) m_strName = NameFromString(text);
    CCommandHost* host = GetCommandHost();
    if (host) {
        int options[5] = {};
        host->GetPickOptions(options);
        // Only the first two options are kept in the command; the other three belong to the pick
        // argument, see SetPickMode.
        m_bFaceSet = options[0];
        m_bEdgeSeq = options[1];
    }
    // Owned by the command: it is deleted in OnCancel or, failing that, in the destructor.
    m_pSheet = new CSheetParam(UINT(id));
    if (host) {
        m_pView = host->GetActiveModelerView();
        m_pDoc = m_pView ? ViewFace(m_pView)->GetDocument() : nullptr;
    }
    // The id is written in lower-case hexadecimal with at least four digits, so 300 gives
    // "Tools\Command-012c".
    m_strKey.Format("Tools\\Command-%04lx", long(id));
    m_plRubber.SetSize(5, 0);
    for (int i = 0; i < 5; ++i) m_plRubber.SetPoint(i, CCoord());
    // A derived class is not yet built at this point, so its own LoadSettings could not be
    // reached; the qualified name makes that plain.
    CModelCommand::LoadSettings();
}

CModelCommand::~CModelCommand()
{
    CRegistry().WriteString(m_strKey.c_str(), "Name", m_strName.c_str());
    // The low two bits are taken as a level. Levels 2 and 3 clear the whole code, so that it does
    // not outlive the command; 0 and 1 leave it as it is.
    const int level = dbErrCode & 3;
    if (level == 2 || level == 3) dbErrCode = 0;
    delete m_pSheet;
}

ICommandDocument* CModelCommand::GetCommandDocument() const
{
    return DocumentFace(m_pDoc);
}

ICommandView* CModelCommand::GetCommandView() const
{
    return ViewFace(m_pView);
}

int CModelCommand::GetCommandId() const
{
    // Follows the chain to its end, so the id is that of the innermost command, not of the one
    // that was asked.
    const CModelCommand* command = this;
    while (command->m_pDelegate) command = command->m_pDelegate;
    return command->m_nID;
}

// The count is stored in the innermost command. The result tells where it went: 0 when this
// command kept it, n when a delegate received it.
int CModelCommand::SetArgumentCount(int n)
{
    if (!m_pDelegate) {
        m_nArgs = n;
        return 0;
    }
    CModelCommand* command = m_pDelegate;
    while (command->m_pDelegate) command = command->m_pDelegate;
    command->m_nArgs = n;
    return n;
}

int CModelCommand::GetKind()
{
    DELEGATE(GetKind());
    return 0;
}

void CModelCommand::SetPickFlags(int flags)
{
    DELEGATE(SetPickFlags(flags));
    if (m_pArg) m_pArg->SetFlags(flags);
}

// The current argument's flags come first, then the host's filter; without either the result is 0.
int CModelCommand::GetPickFilter()
{
    DELEGATE(GetPickFilter());
    if (m_pArg) return m_pArg->GetFlags();
    CCommandHost* host = GetCommandHost();
    return host ? host->GetPickFilter(0) : 0;
}

void CModelCommand::SetPickMode(int faceSet, int edgeSeq, int loopAuto, int edgeAuto, int navigator)
{
    DELEGATE(SetPickMode(faceSet, edgeSeq, loopAuto, edgeAuto, navigator));
    // Compared before the new values are stored, but reported after, so that an OnDocumentChanged
    // override already sees the new mode. Repeating the same mode reports nothing.
    const bool changed = faceSet != m_bFaceSet || edgeSeq != m_bEdgeSeq;
    m_bFaceSet = faceSet;
    m_bEdgeSeq = edgeSeq;
    if (changed) {
        CCommandHost* host = GetCommandHost();
        OnDocumentChanged(host ? host->GetPickMode() : 0);
    }
    // These three are not kept in the command: without an argument they are dropped.
    if (m_pArg) m_pArg->SetOptions(loopAuto, edgeAuto, navigator);
}

void CModelCommand::GetPickState(int& faceSet, int& edgeSeq, int& loopAuto, int& edgeAuto, int& navigator)
{
    DELEGATE(GetPickState(faceSet, edgeSeq, loopAuto, edgeAuto, navigator));
    // With an argument the answer mixes the command's two values with the argument's three;
    // without one all five come from the host, and are 0 if there is no host either.
    if (m_pArg) {
        faceSet = m_bFaceSet;
        edgeSeq = m_bEdgeSeq;
        m_pArg->GetOptions(loopAuto, edgeAuto, navigator);
        return;
    }
    int options[5] = {};
    if (CCommandHost* host = GetCommandHost()) host->GetPickOptions(options);
    faceSet = options[0];
    edgeSeq = options[1];
    loopAuto = options[2];
    edgeAuto = options[3];
    navigator = options[4];
}

void CModelCommand::DrawFeedback(CModelerView* view, int show)
{
    DELEGATE(DrawFeedback(view, show));
    (void)show;
    ICommandView* face = ViewFace(view);
    ICommandDocument* document = face ? DocumentFace(face->GetDocument()) : nullptr;
    if (m_nRubber <= 0 || !document) return;
    CDisplayList* list = document->GetDisplayList();
    if (!list) return;
    // The rectangle between the dragged corners, in the view's normalised device coordinates.
    CGLViewport* viewport = face->GetViewport();
    // The first corner is repeated to close the outline: a drag from (10,20) to (50,60) gives
    // (10,20), (50,20), (50,60), (10,60), (10,20).
    const int corners[5][2] = {{m_rcDrag[0], m_rcDrag[1]}, {m_rcDrag[2], m_rcDrag[1]}, {m_rcDrag[2], m_rcDrag[3]},
                               {m_rcDrag[0], m_rcDrag[3]}, {m_rcDrag[0], m_rcDrag[1]}};
    CPolyline rectangle;
    for (const auto& corner : corners) rectangle.AddPoint(viewport->ScreenToNDC(corner[0], corner[1]));
    list->DrawOverlay(&rectangle, viewport);
}

int CModelCommand::HandleEvent(CModelerView* view, unsigned code, long a, long b, long c)
{
    // Stands before the delegate call and lives until the method returns, so it spans the handler
    // and the step that follows.
    const CRepaintFold fold;
    DELEGATE(HandleEvent(view, code, a, b, c));
    if (ICommandView* face = ViewFace(view)) {
        // An active command is tied to its document. Events from a view of another document are
        // dropped, a button press with a beep; only cancel gets through, and it does not rebind
        // the command.
        if (m_bActive && face->GetDocument() != m_pDoc) {
            if (code == kEventLButtonDown) MessageBeep(1);
            if (code != kEventCancel) return 0;
        } else if (code != kEventCancel) {
            // Also reached by an active command whose document is shown in several views: it then
            // follows the view that sent the event.
            m_pView = view;
            m_pDoc = face->GetDocument();
        }
        m_ptLast = face->GetCursorPoint();
    }
    // Takes the command's own view, not the sender: after a cancel from another document the two
    // differ.
    if (m_pArg) m_pArg->SetView(m_pView);
    int r = 0;
    // What a, b and c hold depends on the code. For the mouse events b and c are the position and
    // a the flags, which the button-down handlers do not receive; kEventChar hands them over in
    // the order b, c, a.
    switch (code) {
    case kEventStart: r = OnCommand(); break;
    case kEventMouseMove: OnMouseMove(int(a), int(b), int(c)); return 0;
    case kEventLButtonDown: r = OnLButtonDown(int(b), int(c)); break;
    case kEventLButtonUp: r = OnLButtonUp(int(a), int(b), int(c)); break;
    case kEventRButtonDown: r = OnRButtonDown(int(b), int(c)); break;
    case kEventParamInput: r = OnParamInput(int(a)); break;
    case kEventCancel: OnCancel(); return 0;
    case kEventStepBack: r = OnStepBack(); break;
    case kEventFinishList: r = OnFinishList(); break;
    case kEventEnter:
        r = OnEnter();
        // A refused Enter leaves a running drag untouched; an accepted one ends it before the next
        // step begins.
        if (!r) return 0;
        if (m_bDragging) {
            m_nRubber = 0;
            m_bDragging = 0;
        }
        break;
    case kEventExecute: r = OnExecute(); break;
    case kEventToggleSheet: r = ToggleParamSheet(); break;
    case kEventDocumentChanged: r = OnDocumentChanged(int(a)); break;
    case kEventItem1: r = OnItem1(); break;
    case kEventItem2: r = OnItem2(); break;
    case kEventChar: r = OnChar(unsigned(b), unsigned(c), unsigned(a)); break;
    default:
        // The variant codes are tested as a range, so they have to stay consecutive. Any other
        // unknown code is ignored.
        if (code >= kEventVariant1 && code <= kEventVariant4) {
            r = OnVariant(code);
            break;
        }
        return 0;
    }
    // Zero means the event is dealt with and the command stays at its step.
    if (!r) return 0;
    if (m_pArg && m_pArg->GetKind() == 10 && m_pArg->GetSubKind() == 3 && m_pArg->HasPicks() &&
        (m_pArg->GetInputState() & kInputDecided) != kInputTyped) {
        RunTypedCoordinate();
    } else {
        NextStep(code);
    }
    return r;
}

void CModelCommand::ShowPrompt(int stringId)
{
    DELEGATE(ShowPrompt(stringId));
    // Only the low 16 bits form the string id; anything above them is cut off.
    CCommandManager::ShowPrompt(UINT(stringId & 0xFFFF));
}

int CModelCommand::GetContextMenuRow()
{
    DELEGATE(GetContextMenuRow());
    return -1;
}

int CModelCommand::GetEnterCaption()
{
    DELEGATE(GetEnterCaption());
    return 39300;
}

int CModelCommand::GetVariantCaption(int itemId)
{
    DELEGATE(GetVariantCaption(itemId));
    return 39301;
}

int CModelCommand::GetExecuteCaption()
{
    DELEGATE(GetExecuteCaption());
    return 39301;
}

int CModelCommand::GetSheetCaption()
{
    DELEGATE(GetSheetCaption());
    return 39302;
}

void CModelCommand::EnableSheet(int enable, int transparentId)
{
    DELEGATE(EnableSheet(enable, 0));
    (void)transparentId;
    // The sheet may already be gone, since OnCancel deletes it while the command lives on.
    if (m_pSheet) m_pSheet->EnableSheet(enable);
}

void CModelCommand::SetRestarted(int flag)
{
    DELEGATE(SetRestarted(flag));
    m_bRestarted = flag;
}

int CModelCommand::LoadSettings()
{
    DELEGATE(LoadSettings());
    return 1;
}

int CModelCommand::SaveSettings()
{
    DELEGATE(SaveSettings());
    CRegistry().WriteString(m_strKey.c_str(), "Name", m_strName.c_str());
    return 1;
}

int CModelCommand::CanSuspend()
{
    DELEGATE(CanSuspend());
    // A command can be suspended only while it is not active.
    return m_bActive ? 0 : 1;
}

int CModelCommand::CanResume()
{
    DELEGATE(CanResume());
    return 0;
}

int CModelCommand::CanFinish()
{
    DELEGATE(CanFinish());
    return 1;
}

int CModelCommand::GetPickOption()
{
    DELEGATE(GetPickOption());
    return m_pArg ? m_pArg->m_bWindowSelection : g_programPickOption;
}

void CModelCommand::SetPickOption(int value)
{
    DELEGATE(SetPickOption(value));
    if (m_pArg) m_pArg->m_bWindowSelection = value;
    g_programPickOption = value;
}

int CModelCommand::GetRemovalMode()
{
    DELEGATE(GetRemovalMode());
    return m_pArg ? m_pArg->m_nRemovalMode : 0;
}

void CModelCommand::SetRemovalMode(int value)
{
    DELEGATE(SetRemovalMode(value));
    // Without an argument the value is lost, unlike the pick option, which also has a program-wide
    // copy.
    if (m_pArg) m_pArg->m_nRemovalMode = value;
}

void CModelCommand::GetLastPoint(CCoord& point)
{
    DELEGATE(GetLastPoint(point));
    point = m_ptLast;
}

// The index is ignored here: loops over m_nArgs see the same m_pArg each time unless a derived
// class answers by index.
CPickArgument* CModelCommand::GetArgument(int index)
{
    DELEGATE(GetArgument(index));
    return m_pArg;
}

int CModelCommand::GetExecuteCheck()
{
    DELEGATE(GetExecuteCheck());
    return 0;
}

int CModelCommand::GetItem1Check()
{
    DELEGATE(GetItem1Check());
    return 0;
}

int CModelCommand::GetItem2Check()
{
    DELEGATE(GetItem2Check());
    return 0;
}

int CModelCommand::GetVariantCheck(int itemId)
{
    DELEGATE(GetVariantCheck(itemId));
    return 0;
}

void CModelCommand::NextStep(unsigned code)
{
    DELEGATE(NextStep(code));
}

// Chooses the step to go to after an event: the current one while it can take more picks, one
// found backwards for a step back, otherwise the first open one.
int CModelCommand::FindArgumentFor(unsigned code)
{
    DELEGATE(FindArgumentFor(code));
    if (code == kEventLButtonDown && m_pArg) {
        // With a maximum of 2 and one pick the step stays; with two picks the argument is marked
        // as clicked and the search below moves on. An argument that takes multiple picks stays in
        // any case.
        if (m_pArg->GetMultiple() || m_pArg->GetPickCount() < m_pArg->GetMaximumCount()) return m_nStep;
        m_pArg->SetInputState(kInputClicked);
    } else if (code == kEventStepBack) {
        return LastFilledArgument();
    } else if (code == kEventEnter && m_pArg) {
        // Enter closes the argument, so the document's selection is taken off before the next
        // argument starts.
        if (ICommandDocument* document = DocumentFace(m_pArg->GetDocument())) document->DeselectElements();
        m_pArg->SetInputState(kInputClicked);
    }
    return FirstOpenArgument();
}

// A missing argument counts as open. The result m_nArgs, one past the last index, means that all
// are decided.
int CModelCommand::FirstOpenArgument()
{
    DELEGATE(FirstOpenArgument());
    for (int i = 0; i < m_nArgs; ++i) {
        CPickArgument* argument = GetArgument(i);
        if (!argument || !argument->IsDecided()) return i;
    }
    return m_nArgs;
}

// Without picks in the current argument, this looks from the end for an open argument right after
// a decided one. With decided, open, open it passes index 2, since index 1 is open too, and
// returns 1. If there is no such pair the result is 0.
int CModelCommand::LastFilledArgument()
{
    DELEGATE(LastFilledArgument());
    if (m_pArg && m_pArg->HasPicks()) return m_nStep;
    for (int i = m_nArgs - 1; i >= 1; --i) {
        CPickArgument* argument = GetArgument(i);
        CPickArgument* before = GetArgument(i - 1);
        if (argument && before && !argument->IsDecided() && before->IsDecided()) return i;
    }
    return 0;
}

CPickArgument* CModelCommand::PreviousArgument()
{
    DELEGATE(PreviousArgument());
    return m_nStep <= 0 ? nullptr : GetArgument(m_nStep - 1);
}

void CModelCommand::ResetArguments()
{
    DELEGATE(ResetArguments());
    bool hadPicks = false;
    for (int i = 0; i < m_nArgs; ++i) {
        CPickArgument* argument = GetArgument(i);
        if (!argument) continue;
        // Has to be read before Reset, which takes the picks away.
        hadPicks = hadPicks || argument->HasPicks();
        argument->Reset();
    }
    // From here on HandleEvent may bind the command to another document again.
    m_bActive = 0;
    if (ICommandDocument* document = DocumentFace(m_pDoc)) {
        ClearDocumentMarks(true);
        // The picks show in the document's marks: the views repaint unless they show the marks as they are.
        if (hadPicks && document->MarksChangedSincePaint()) document->RedrawViews();
    }
}

int CModelCommand::Execute()
{
    DELEGATE(Execute());
    return 0;
}

int CModelCommand::Preview()
{
    DELEGATE(Preview());
    return 0;
}

void CModelCommand::OnKernelError()
{
    DELEGATE(OnKernelError());
}

int CModelCommand::MarkHistory()
{
    DELEGATE(MarkHistory());
    // The marked node is where CompactHistory and RollBackToMark start later. Without a tree for
    // the current model nothing is marked, and they fall back to the root node.
    if (trHasTree(rbMCurrent())) trSetMark(trGetCurrentNode());
    return 1;
}

int CModelCommand::CompactHistory()
{
    DELEGATE(CompactHistory());
    return CompactHistoryAs(m_strName);
}

// Hands the kernel the stretch of history from the first step after the mark to the current node,
// together with the label. The result is 1 even when nothing was sent.
int CModelCommand::CompactHistoryAs(const CString& label)
{
    void* anchor = trGetMarkedNode();
    if (!anchor) anchor = trGetRootNode();
    if (!anchor) return 1;
    void* child = StepAfter(anchor);
    void* current = trGetCurrentNode();
    // Empty when the label cannot be quoted; the text is then not sent at all.
    const std::optional<std::string> quoted = KernelQuote(label);
    ICommandDocument* document = DocumentFace(m_pDoc);
    // If child and current are the same node there is just one step, and nothing to join.
    if (child && current && child != current && document && quoted) {
        CString text;
        text.Format("#N{NID[%d,%d]} #N{NID[%d,%d]} #U{%s} $trCptNd", trGetStage(child), trGetStep(child),
                    trGetStage(current), trGetStep(current), quoted->c_str());
        document->ExecuteCommand(text, 0, 0);
    }
    return 1;
}

int CModelCommand::RollBackToMark()
{
    DELEGATE(RollBackToMark());
    void* node = trGetMarkedNode();
    if (!node) node = trGetRootNode();
    if (!node) return 0;
    // Looked up before the text is sent, because StepAfter starts from the current node and the
    // text moves it.
    void* child = StepAfter(node);
    ICommandDocument* document = DocumentFace(m_pDoc);
    // The text goes to the mark first and prunes afterwards, so the current node no longer lies in
    // the branch being cut. The mark itself stays.
    if (child && child != node && document)
        document->ExecuteCommand(FormatString("#N{NID[%d,%d]} $goto; #N{NID[%d,%d]} #m{0} $prune;", trGetStage(node),
                                              trGetStep(node), trGetStage(child), trGetStep(child)),
                                 1, 0);
    return 0;
}

void CModelCommand::SetCurrentArgument(CPickArgument* argument)
{
    DELEGATE(SetCurrentArgument(argument));
    m_pArg = argument;
    if (!argument) return;
    // Making an argument current empties it, so picks to be kept must not be passed through here
    // again. A null argument just detaches the old one.
    argument->Reset();
    argument->SetSubKind(argument->GetSubKind());
    if (ICommandView* view = ViewFace(m_pView)) {
        // The guide point and plane of the step before must not carry over to the new argument.
        view->SetGuidePoint(nullptr);
        view->SetGuidePlaneMode(0);
    }
}

// Has no delegate call: it works on this command's own document. With selection false the selected
// elements stay selected.
void CModelCommand::ClearDocumentMarks(bool selection)
{
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (!document) return;
    if (selection) document->DeselectElements();
    document->UnhighlightElements();
    document->ClearTempPoints();
}

// Runs one text in the document and returns 1 on success. Marks and stack are cleared first, and
// the autosave follows a failed command too.
int CModelCommand::SendCommandText(const CString& text, int update)
{
    DELEGATE(SendCommandText(text, update));
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (!document) return 0;
    ClearDocumentMarks(true);
    document->ClearStack();
    CString command = text;
    // The semicolon must come before the name: "cmd" with the name "Box" goes out as "cmd;Box". An
    // empty text becomes ";".
    if (command.empty() || command.back() != ';') command += ";";
    if (m_bLabel) command += m_strName;
    CCommandHost* host = GetCommandHost();
    host->SetCursorKind(kBusyCursor);
    const int ok = document->ExecuteCommand(command, update, LPARAM(m_nID));
    m_bError = ok ? 0 : 1;
    // Has to be asked before SetErrorEnable(0) below switches the reporting off.
    if (!ok && document->IsErrorEnable()) OnKernelError();
    document->SetErrorEnable(0);
    document->AutoSaveAfterCommand();
    host->SetCursorKind(kNormalCursor);
    return ok ? 1 : 0;
}

int CModelCommand::SendCommand(const char* text)
{
    DELEGATE(SendCommand(text));
    return SendCommandText(CString(text), 1);
}

// Sends several texts as one labelled command: "a" and "b;" go out as "a;", "b;" and then ";" with
// the name. The single texts ask for no update, so the views follow once, with the closing text.
int CModelCommand::SendCommandList(const std::vector<CString>& texts, int update)
{
    DELEGATE(SendCommandList(texts, update));
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (!document) return 0;
    ClearDocumentMarks(true);
    document->ClearStack();
    CCommandHost* host = GetCommandHost();
    host->SetCursorKind(kBusyCursor);
    m_bError = 0;
    // Taken by value, because the semicolon is added to the copy and the caller's list stays
    // unchanged.
    for (CString text : texts) {
        if (!text.empty() && text.back() != ';') text += ";";
        // A failure does not stop the list: the remaining texts still run, but the closing text is
        // left out and the result is 0.
        if (!document->ExecuteCommand(text, 0, 0)) m_bError = 1;
    }
    if (!m_bError) {
        CString closing = ";";
        if (m_bLabel) closing += m_strName;
        document->ExecuteCommand(closing, update, 0);
    } else if (document->IsErrorEnable()) {
        OnKernelError();
    }
    document->SetErrorEnable(0);
    document->AutoSaveAfterCommand();
    host->SetCursorKind(kNormalCursor);
    return m_bError ? 0 : 1;
}

int CModelCommand::OnCommand()
{
    DELEGATE(OnCommand());
    return 1;
}

int CModelCommand::OnLButtonUp(int flags, int x, int y)
{
    DELEGATE(OnLButtonUp(flags, x, y));
    return 0;
}

int CModelCommand::OnStepBack()
{
    DELEGATE(OnStepBack());
    int result = 0;
    if (m_pArg && m_pArg->HasPicks()) {
        m_pArg->RemoveLast();
        // After removing a pick, only kind 2 and kind 1 with sub-kind 7 report 1 and so lead
        // HandleEvent to NextStep; the others stay at their step.
        result = m_pArg->GetKind() == 2 || (m_pArg->GetKind() == 1 && m_pArg->GetSubKind() == 7) ? 1 : 0;
    } else if (CPickArgument* previous = PreviousArgument()) {
        // The current argument is empty, so the step back takes the last pick of the one before
        // and always moves the step.
        if (previous->HasPicks()) previous->RemoveLast();
        result = 1;
    } else {
        return 0;
    }
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (document) {
        document->UnhighlightElements();
        document->ClearTempPoints();
    }
    // Clearing the document's marks above also wiped those of the other arguments, so each one
    // shows its remaining picks again before the repaint.
    for (int i = 0; i < m_nArgs; ++i)
        if (CPickArgument* argument = GetArgument(i)) argument->ShowPicks();
    if (document) document->RedrawViews();
    return result;
}

int CModelCommand::OnFinishList()
{
    DELEGATE(OnFinishList());
    // The state is set before HandleEvent calls NextStep, which can then see that the list is
    // closed.
    if (m_pArg) m_pArg->SetInputState(kInputFinished);
    return 1;
}

void CModelCommand::OnCancel()
{
    DELEGATE(OnCancel());
    if (m_pArg) {
        if (ICommandDocument* document = DocumentFace(m_pDoc)) {
            // Highlights and temporary points go, but the selection is left alone, unlike in
            // ResetArguments.
            document->UnhighlightElements();
            document->ClearTempPoints();
        }
        m_pArg->Reset();
    }
    delete m_pSheet;
    // Set to null because the destructor deletes the pointer again and ToggleParamSheet tests it.
    m_pSheet = nullptr;
}

int CModelCommand::OnEnter()
{
    DELEGATE(OnEnter());
    // Enter counts only once something is picked; otherwise HandleEvent stops there.
    return m_pArg && m_pArg->HasPicks() ? 1 : 0;
}

int CModelCommand::OnVariant(unsigned code)
{
    DELEGATE(OnVariant(code));
    // The variants do not differ here: the code is dropped, and a derived class has to tell them
    // apart itself.
    return Execute();
}

int CModelCommand::OnExecute()
{
    DELEGATE(OnExecute());
    return Execute();
}

int CModelCommand::OnItem1()
{
    DELEGATE(OnItem1());
    return 0;
}

int CModelCommand::OnItem2()
{
    DELEGATE(OnItem2());
    return 0;
}

int CModelCommand::ToggleParamSheet()
{
    DELEGATE(ToggleParamSheet());
    if (!m_pSheet) return 0;
    m_pSheet->Show(m_pSheet->IsShown() ? FALSE : TRUE);
    // Showing or hiding the sheet is no step of the command, hence 0.
    return 0;
}

int CModelCommand::OnDocumentChanged(int code)
{
    DELEGATE(OnDocumentChanged(code));
    return 0;
}

int CModelCommand::IsForDocument(CModelerDoc* document)
{
    DELEGATE(IsForDocument(document));
    return document == m_pDoc ? 1 : 0;
}

void CModelCommand::Activate()
{
    DELEGATE(Activate());
    // From now on HandleEvent refuses events from other documents, until Deactivate or
    // ResetArguments.
    m_bActive = 1;
}

void CModelCommand::Deactivate()
{
    DELEGATE(Deactivate());
    m_bActive = 0;
}

int CModelCommand::IsActive()
{
    DELEGATE(IsActive());
    return m_bActive;
}
