// CModelCommand: the default pick and value input: clicks become picks of the current argument (with
// the question among several candidates and the confirmation of a selection), a window selection is
// dragged with the rubber band, typed coordinates and values from the parameter sheet reach the
// argument, the workspace tree's element is taken as a pick, and the pick options of the context menu
// change.
#include "framework/ModelCommand.h"

#include "framework/CommandManager.h"
#include "Lib/GLViewport.h"
#include "framework/PickArgument.h"
#include "framework/PickPrompts.h"
#include "framework/SheetParam.h"
#include "WinApp.h"

namespace {

constexpr UINT kEnterMessage = 0x1408;
constexpr int kCoordinateEntryPage = 261;
constexpr UINT kCoordinateCaption = 20016;

// The pick type and form a tree selection of an element kind becomes.
struct TreePick {
    int kind;
    int pickType;
    int form;
};
// Kinds without a row, such as 1 or 6, cannot become picks. An element of kind 2 becomes pick type
// 4 with form 32897.
constexpr TreePick kTreePicks[] = {
    {0, 2, 32833}, {2, 4, 32897}, {3, 6, 32963}, {4, 7, 32962}, {5, 8, 32961}, {7, 15, 32972}, {8, 16, 32971},
    {35, 5, 32899},
};

const TreePick* TreePickOf(int kind)
{
    for (const TreePick& entry : kTreePicks)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

void PostToMainFrame(UINT message)
{
    CWinApp* app = AfxGetApp();
    // Posting queues the message, so the handler that is running finishes before the main frame
    // acts on it. Without a main window the message is dropped.
    if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(message, 0, 0);
}

// The program's pick filter and options, which every click gives the argument again.
void ReloadProgramPicking(CPickArgument& argument)
{
    CCommandHost* host = GetCommandHost();
    if (!host) return;
    argument.SetFlags(host->GetPickFilter(0));
    int options[5] = {};
    host->GetPickOptions(options);
    // Only entries 2 to 4 (loop auto, edge auto, navigator) go to the argument; face set and edge
    // sequence are read but not passed on.
    argument.SetOptions(options[2], options[3], options[4]);
}

}  // namespace

// A delegate takes over the whole call: its result is returned and nothing after this line runs,
// so the macro has to stand first in a method.
#define DELEGATE(call) \
    if (m_pDelegate) return m_pDelegate->call

void CModelCommand::PostFinishList()
{
    PostToMainFrame(kEventFinishList);
}

// Returns what the last Pick gave, 0 when nothing was hit or no argument is current. When several
// candidates lie under the cursor it does not return until one is settled.
int CModelCommand::AcceptPick(int x, int y, int action)
{
    DELEGATE(AcceptPick(x, y, action));
    if (!m_pArg) return 0;
    const CPoint cursor(x, y);
    int r = m_pArg->Pick(cursor, action, 0);
    if (!r) return 0;
    if (m_pArg->IsChoosing()) {
        const int prompt = CandidatePromptOf(m_pArg->GetCurrentCandidate().kind);
        int next = action;
        while (m_pArg->IsChoosing()) {
            // The panel's answers are translated into Pick actions: next (1) becomes 2, previous
            // (2) becomes 0 and take (7) becomes 1. Any other answer repeats the action used
            // before it.
            const INT_PTR answer = GetCommandHost()->AskCandidate(UINT(m_nID), UINT(prompt));
            if (answer == 1) next = 2;
            else if (answer == 2) next = 0;
            else if (answer == 7) next = 1;
            r = m_pArg->Pick(cursor, next, 0);
        }
    }
    return r;
}

// Returns 1 only when a click completes a single pick. A selection window takes two clicks: one
// that picks nothing opens it, and the next closes it without trying a pick at the cursor.
int CModelCommand::OnLButtonDown(int x, int y)
{
    DELEGATE(OnLButtonDown(x, y));
    if (!m_pArg) return 0;
    if (!m_bDragging || !m_pArg->IsSetKind()) {
        if (AcceptPick(x, y, 2) == 1) {
            int result = 0;
            const int form = m_pArg->GetPickForm();
            if (m_pArg->GetMultiple() || form == kFormEdgeChain || form == kFormFaceChain) {
                ShowPickPrompt();
            } else {
                // A single pick needs no confirmation, so its value becomes the last point at once
                // and the result reports it.
                m_ptLast = m_pArg->GetValue(-1);
                result = 1;
            }
            ReloadProgramPicking(*m_pArg);
            return result;
        }
        if (m_pArg->IsSetKind() && m_pArg->m_bWindowSelection && m_pView) {
            StartRubber(x, y);
            m_bDragging = 1;
            m_nRubber = 1;
        }
        return 0;
    }
    MoveRubberCorner(x, y);
    ++m_nRubber;
    // The second corner may lie on any side of the first, so the edges are sorted: a drag from
    // (200,150) to (50,300) gives left 50, top 150, right 200, bottom 300.
    RECT rect{std::min(m_rcDrag[0], m_rcDrag[2]), std::min(m_rcDrag[1], m_rcDrag[3]),
              std::max(m_rcDrag[0], m_rcDrag[2]), std::max(m_rcDrag[1], m_rcDrag[3])};
    if (m_pArg->PickInWindow(rect)) ShowPickPrompt();
    m_nRubber = 0;
    m_bDragging = 0;
    return 0;
}

int CModelCommand::OnRButtonDown(int x, int y)
{
    DELEGATE(OnRButtonDown(x, y));
    // The right button counts only while candidates are on offer, and passes the same action 1
    // that the panel's take answer does.
    if (m_pArg && m_pArg->IsChoosing()) AcceptPick(x, y, 1);
    return 0;
}

void CModelCommand::OnMouseMove(int flags, int x, int y)
{
    DELEGATE(OnMouseMove(flags, x, y));
    if (!m_pArg) return;
    if (!m_bDragging) {
        // The flags must equal 4 exactly; 5, with one more bit set, turns the guide plane off
        // again.
        if (m_pArg->GetKind() == 10 && m_pArg->GetAuxiliary() && m_pView)
            ViewFace(m_pView)->SetGuidePlaneMode(flags == 4 ? 1 : 0);
        // The last point moves only when the preview reports a change, otherwise it keeps its
        // former value.
        if (m_pArg->UpdatePreview(CPoint(x, y))) m_ptLast = m_pArg->GetValue(0, 1);
        return;
    }
    MoveRubberCorner(x, y);
}

// Returns 1 only after the user has confirmed. Single picks that are not chains, a host that does
// not confirm picks, and too few picks all give 0 without a question.
int CModelCommand::ShowPickPrompt()
{
    DELEGATE(ShowPickPrompt());
    if (!m_pArg) return 0;
    const int form = m_pArg->GetPickForm();
    if (!m_pArg->GetMultiple() && form != kFormEdgeChain && form != kFormFaceChain) return 0;
    CCommandHost* host = GetCommandHost();
    if (!host || !host->ConfirmsPicks() || !m_pArg->HasEnoughPicks()) return 0;
    const int prompt = ConfirmPromptOf(form);
    if (host->ConfirmPicks(UINT(m_nID), UINT(prompt)) != 1) return 0;
    PostToMainFrame(kEnterMessage);
    return 1;
}

int CModelCommand::PickFromTreeSelection()
{
    DELEGATE(PickFromTreeSelection());
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (!document || !m_pArg) return 0;
    const CId id = document->GetCurrentElement();
    // The highlight comes before the kind is checked, so an element that cannot be picked is
    // highlighted as well.
    document->HighlightElement(id);
    if (!AddElementPick(*m_pArg, id)) return 0;
    // A single pick ends the input here; an argument that takes several stays open for further
    // elements.
    if (!m_pArg->GetMultiple()) {
        m_pArg->SetInputState(kInputFinished);
        PostFinishList();
    }
    return 1;
}

// The id is a copy, so filling in its model leaves the caller's id alone. That must happen before
// the reference is built from it, and it needs a document, which both callers check first.
int CModelCommand::AddElementPick(CPickArgument& argument, CId id)
{
    const TreePick* entry = TreePickOf(id.kind);
    if (!entry) return 0;
    // The mirror names no model: the element is of the document's.
    if (id.model == 0) id.model = DocumentFace(m_pDoc)->GetKernelModel();
    CElementRef item(id, m_pDoc);
    item.m_nPickType = entry->pickType;
    item.m_nFormOverride = entry->form;
    argument.AddPick(item);
    return 1;
}

int CModelCommand::AddElementPicks(CPickArgument& argument, const CIdArray& ids)
{
    if (!m_pDoc) return 0;
    int taken = 0;
    // Without multiple picks the loop ends after the first element taken. For pick type 4 and
    // kinds 3, 2, 2, the 3 is skipped as type 6, the first 2 is taken, and the second only if
    // several are allowed.
    for (int i = 0; i < ids.GetSize() && (taken == 0 || argument.GetMultiple()); ++i) {
        const TreePick* entry = TreePickOf(ids.GetAt(i).kind);
        if (entry && entry->pickType == argument.GetPickType()) taken += AddElementPick(argument, ids.GetAt(i));
    }
    if (taken) argument.SetInputState(kInputFinished);
    return taken > 0 ? 1 : 0;
}

int CModelCommand::OnParamInput(int code)
{
    DELEGATE(OnParamInput(code));
    if (!m_pArg) return 1;
    // Codes outside this set carry no sheet value and are answered from the keyboard value window
    // instead.
    const bool fromSheet = code == 1 || (code >= 4 && code <= 6) || code == 257 || code == 513 ||
                           code == 259 || code == 260 || code == 515 || code == 516 || code == 261;
    if (!fromSheet) {
        ReadValueWindow();
        return 1;
    }
    if (!m_pSheet) return 1;
    double point[3] = {};
    switch (code) {
    case 1:
    case 4:
    case 5:
    case 6:
        m_pSheet->ReadValue(code, m_dValue);
        m_pArg->SetInputState(code | kInputTyped);
        break;
    case 257:
    case 513:
        m_pSheet->GetValues(code, point);
        m_ptLast = CCoord(point[0], point[1], point[2]);
        m_pArg->AddPoint(m_ptLast);
        // Points collect until the maximum count is reached; only then is the input marked as
        // typed.
        if (m_pArg->GetPickCount() >= m_pArg->GetMaximumCount()) m_pArg->SetInputState(code | kInputTyped);
        break;
    case 259:
    case 260:
    case 515:
    case 516:
        m_pSheet->GetValues(code, point);
        m_ptLast = CCoord(point[0], point[1], point[2]);
        // These codes mark the input as typed with the first point, whatever the pick count, and
        // do so before the point is added.
        m_pArg->SetInputState(code | kInputTyped);
        m_pArg->AddPoint(m_ptLast);
        break;
    case 261:
        // The typed offset belongs to the last pick, so the preview has to be committed first. If
        // the argument is already decided or the commit fails, the sheet's values are not read.
        if (!m_pArg->IsDecided() && m_pArg->CommitPreview()) {
            m_pSheet->GetValues(code, point);
            m_ptLast = CCoord(point[0], point[1], point[2]);
            m_pArg->SetOffsetAt(m_pArg->GetPickCount() - 1, m_ptLast);
            if (m_pArg->GetPickCount() >= m_pArg->GetMaximumCount()) m_pArg->SetInputState(kInputTypedOffset);
        }
        break;
    default: break;
    }
    return 1;
}

// Relies on the caller having checked the argument. Both kinds of confirmed entry, 1 and 2, add
// the point; 0 changes nothing.
void CModelCommand::ReadValueWindow()
{
    CCommandHost* host = GetCommandHost();
    if (!host || !host->ReadValueWindow(m_dValue, m_ptLast)) return;
    m_pArg->SetInputState(kInputTyped);
    m_pArg->AddPoint(m_ptLast);
}

int CModelCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    DELEGATE(OnChar(character, repeat, flags));
    if (!m_pSheet) return 0;
    // A space or an equals sign applies the coordinate and is not passed on as text.
    if (character == ' ' || character == '=') m_pSheet->ApplyCoordinate();
    else m_pSheet->PassChar(character, repeat, flags);
    return 0;
}

int CModelCommand::OnOptionCommand(int itemId)
{
    DELEGATE(OnOptionCommand(itemId));
    bool changed = false;
    switch (itemId) {
    case 39310: SetRemovalMode(0); return 1;
    case 39311: SetRemovalMode(1); return 1;
    case 39312:
        // Choosing the option already in force does nothing, which spares the document-changed
        // handling and the step that follows it.
        if (GetPickOption()) SetPickOption(0), changed = true;
        break;
    case 39313:
        if (!GetPickOption()) SetPickOption(1), changed = true;
        break;
    default: return 1;
    }
    if (changed) {
        CCommandHost* host = GetCommandHost();
        OnDocumentChanged(host ? host->GetPickMode() : 0);
        NextStep(kEventDocumentChanged);
    }
    return 1;
}

void CModelCommand::StartRubber(int x, int y)
{
    // The window is kept twice: in pixels for the pick and in model coordinates for the drawn
    // outline, whose five points all start at the same place.
    m_rcDrag[0] = m_rcDrag[2] = x;
    m_rcDrag[1] = m_rcDrag[3] = y;
    if (!m_pView) return;
    const CCoord corner = ViewFace(m_pView)->GetViewport()->ScreenToModel(x, y);
    for (int i = 0; i < 5; ++i) m_plRubber.SetPoint(i, corner);
}

void CModelCommand::MoveRubberCorner(int x, int y)
{
    m_rcDrag[2] = x;
    m_rcDrag[3] = y;
    if (!m_pView) return;
    const CCoord corner = ViewFace(m_pView)->GetViewport()->ScreenToModel(x, y);
    const CCoord first = m_plRubber.GetPoint(0);
    // Points 0 and 4 stay on the first corner and close the outline. With the first at (0,0,0) and
    // the cursor at (30,20,0), point 1 becomes (30,0,0) and point 3 (0,20,0).
    m_plRubber.SetPoint(2, corner);
    m_plRubber.SetPoint(1, CCoord(corner.x, first.y, first.z));
    m_plRubber.SetPoint(3, CCoord(first.x, corner.y, corner.z));
}

// Needs a current argument with at least one pick, since the typed point is stored as the last
// pick's offset. The sheet opens with the current value; leaving it without OK steps the command
// back.
void CModelCommand::RunTypedCoordinate()
{
    CSheetParam sheet{UINT(m_nID)};
    sheet.AddPages(kCoordinateEntryPage, kCoordinateCaption);
    const CCoord last = m_pArg->GetValue(-1);
    const double point[3] = {last.x, last.y, last.z};
    sheet.SetPoint(kCoordinateEntryPage, point);
    sheet.SetActivePage(0);
    if (sheet.DoModal() == IDOK) {
        double typed[3] = {};
        sheet.GetValues(kCoordinateEntryPage, typed);
        m_ptLast = CCoord(typed[0], typed[1], typed[2]);
        m_pArg->SetOffsetAt(m_pArg->GetPickCount() - 1, m_ptLast);
        m_pArg->SetInputState(kInputTypedOffset);
    } else {
        OnStepBack();
    }
}

int CModelCommand::HasInput()
{
    DELEGATE(HasInput());
    // A step beyond the first counts as input even when no argument holds a pick.
    if (m_nStep > 0) return 1;
    for (int i = 0; i < m_nArgs; ++i) {
        const CPickArgument* argument = GetArgument(i);
        if (argument && argument->HasPicks()) return 1;
    }
    return 0;
}
