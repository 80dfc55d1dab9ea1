/*
 * Keeps the running commands on a stack and routes view events, prompts, pick settings and context
 * menus to them. Slot 0 holds the main command or null, transparent commands that interrupt it lie
 * above, and an index tells which one is in charge, -1 meaning none. Execute has CreateCommand
 * build and push a command, then sends it the start event; later events pass through
 * DispatchViewEvent, which folds repaints and keeps a command alive until its handler returns.
 * EndCommand clears the main slot or steps back to the entry below. The host must be set before
 * views, prompts or menus of the frame can be reached.
 */
#include "framework/CommandManager.h"

#include "AfxException.h"
#include "CommandIds.h"
#include "framework/CommandTable.h"
#include "Lib/DisplayList.h"
#include "Helper.h"
#include "IdleSelection.h"
#include "Menu.h"
#include "MessageService.h"
#include "framework/ModelCommand.h"
#include "PtrArrayEx.h"
#include "framework/RepaintFold.h"
#include "WinApp.h"
#include "Wnd.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr UINT kCancelEvent = 0x1403;
constexpr UINT kStartEvent = 273;
constexpr UINT kPaintEvent = 15;
constexpr UINT kCancelModeEvent = 31;
constexpr int kReadyPrompt = 20700;

// The stack: element 0 the main entry or null, transparent entries above it.
struct CommandStack {
    CommandStack()
    {
        // Slot 0 exists from the start, so At(0) is valid before any command has run.
        entries.Add(nullptr);
    }
    ~CommandStack();

    CCommandEntry* At(int index) const { return static_cast<CCommandEntry*>(entries.GetAt(index)); }

    CPtrArrayEx entries;
    // Index of the entry in charge. Entries above it may have ended already and merely wait to be
    // removed.
    int current = -1;
    // Wrappers of the submenus built for context menus, kept until FreeContextMenus.
    std::vector<std::unique_ptr<CMenu>> popups;
    // Commands whose handler is on the call stack, innermost last, and those of them already taken off
    // the stack: a command that ends itself, or is ended by one it starts, is deleted when its handler
    // returns, not under it.
    std::vector<CModelCommand*> handling;
    std::vector<CModelCommand*> retired;
};

CommandStack& Stack()
{
    static CommandStack stack;
    return stack;
}

// Deletes an entry taken off the stack; its command waits while its handler runs.
void Retire(CCommandEntry* entry)
{
    if (!entry) return;
    CommandStack& stack = Stack();
    if (std::find(stack.handling.begin(), stack.handling.end(), entry->m_pCommand) != stack.handling.end()) {
        stack.retired.push_back(entry->m_pCommand);
        // The entry's destructor deletes its command, so the pointer is cleared first; the
        // HandlingGuard deletes the command later.
        entry->m_pCommand = nullptr;
    }
    delete entry;
}

// Marks a command as handling an event for the guard's life; a command retired meanwhile is deleted when
// its last handler returns.
class HandlingGuard {
public:
    explicit HandlingGuard(CModelCommand* command) : m_command(command) { Stack().handling.push_back(command); }
    ~HandlingGuard()
    {
        CommandStack& stack = Stack();
        // Removes the innermost occurrence. The reverse iterator's base() lies one past the
        // element found, hence the - 1: with A, B, A the search finds the last A, base() is the
        // end, and index 2 is erased.
        stack.handling.erase(std::find(stack.handling.rbegin(), stack.handling.rend(), m_command).base() - 1);
        // The same command is still handling an outer event, so its deletion is left to that outer
        // guard.
        if (std::find(stack.handling.begin(), stack.handling.end(), m_command) != stack.handling.end()) return;
        const auto retired = std::find(stack.retired.begin(), stack.retired.end(), m_command);
        if (retired == stack.retired.end()) return;
        stack.retired.erase(retired);
        delete m_command;
    }
    HandlingGuard(const HandlingGuard&) = delete;
    HandlingGuard& operator=(const HandlingGuard&) = delete;

private:
    CModelCommand* m_command;
};

CommandStack::~CommandStack()
{
    // No command is deleted twice here, since Retire cleared the entry's pointer before putting a
    // command on the retired list.
    for (int i = entries.GetUpperBound(); i >= 0; --i) delete At(i);
    for (CModelCommand* command : retired) delete command;
}

// Borrowed pointers: they are set from outside, not deleted here, and null until set.
CCommandHost* g_pHost = nullptr;
const ICommandSettings* g_pSettings = nullptr;

bool HasMainFrame()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd;
}

CModelerView* ActiveView()
{
    return g_pHost ? g_pHost->GetActiveModelerView() : nullptr;
}

CModelerView* ModelerViewOf(CWnd* window)
{
    return g_pHost && window ? g_pHost->ModelerViewOf(window) : nullptr;
}

// The events that hide the feedback before the command takes them and show it again afterwards.
bool HidesFeedback(UINT code)
{
    // Codes 517 and 518 are not in the set; they reach the command with its feedback left on
    // screen.
    return (code >= 512 && code <= 516) || code == 519 || code == 0x1401 || code == kCancelEvent ||
           (code >= 0x1406 && code <= 0x140D) || (code >= 0x1420 && code <= 0x1423) || code == 0x1800 ||
           code == 0x1801;
}

// The entry a prompt of mode 0 or 1 belongs to.
CCommandEntry* PromptEntry(int mode)
{
    // Any other mode, such as the -1 that GetCurrentMode gives when nothing runs, yields null, and
    // the callers then answer with a default.
    CommandStack& stack = Stack();
    if (mode == 0) return stack.At(0);
    if (mode == 1 && stack.current > 0 && stack.current < stack.entries.GetSize()) return stack.At(stack.current);
    return nullptr;
}

void ShowNameAndPrompt(UINT id, int prompt)
{
    if (!HasMainFrame()) return;
    CCommandManager::ShowCommandName(id);
    CCommandManager::ShowPrompt(UINT(prompt));
}

}  // namespace

CCommandEntry::~CCommandEntry()
{
    delete m_pCommand;
}

void CCommandManager::SetHost(CCommandHost* host)
{
    g_pHost = host;
}

CCommandHost* GetCommandHost()
{
    return g_pHost;
}

void SetCommandSettings(const ICommandSettings* settings)
{
    g_pSettings = settings;
}

const ICommandSettings* GetCommandSettings()
{
    return g_pSettings;
}

ICommandDocument* DocumentFace(CModelerDoc* document)
{
    return g_pHost && document ? g_pHost->DocumentFace(document) : nullptr;
}

ICommandView* ViewFace(CModelerView* view)
{
    return g_pHost && view ? g_pHost->ViewFace(view) : nullptr;
}

// With restart nonzero no command is created: the one on the stack receives the start event again.
// Returns 0 without a main window or when creation is refused.
int CCommandManager::Execute(UINT id, int restart)
{
    if (!HasMainFrame()) return 0;
    if (!restart && !CreateCommand(id)) return 0;
    // CreateCommand has already made the new command current, so this is the new command's mode
    // and not that of the one it interrupted.
    const int mode = GetCurrentMode();
    CModelCommand* main = GetCommand(0);
    if (mode == 1) {
        // The main command's sheet stays disabled while a transparent command runs;
        // EndTransparentCommand enables it again.
        if (main) main->EnableSheet(0, int(id));
    } else if (main) {
        main->SetRestarted(restart);
        if (g_pHost) g_pHost->RebuildSearchBar(main->GetKind() == 2 ? 0 : 1);
    }
    DispatchViewEvent(ActiveView(), kStartEvent, 0, 0, 0);
    return 1;
}

// Takes ownership of the command in every case. For a mode other than 0 or 1 the entry is deleted,
// and the command with it.
int CCommandManager::Push(UINT id, CModelCommand* command)
{
    CommandStack& stack = Stack();
    auto* entry = new CCommandEntry(int(id), command);
    const int mode = GetCommandStackMode(int(id));
    // With no command in charge, whatever is left on the stack has ended. It is cleared back to
    // the single empty main slot before the new entry goes in.
    if (stack.current < 0 && stack.entries.GetSize() > 0 && (mode == 0 || mode == 1)) {
        for (int i = stack.entries.GetUpperBound(); i >= 0; --i) Retire(stack.At(i));
        stack.entries.RemoveAll();
        stack.entries.Add(nullptr);
    }
    if (mode == 0) {
        Retire(stack.At(0));
        stack.entries.SetFirst(entry);
        stack.current = 0;
        return 1;
    }
    if (mode == 1) {
        // The new entry goes one above the current one, and ended entries from that index up are
        // retired first. If a transparent command at index 1 has ended, current is 0 and the size
        // 2: current becomes 1, entry 1 is retired and the new one takes its place. If the command
        // at index 1 still runs, current becomes 2 and nothing is retired.
        stack.current = stack.current > 0 ? stack.current + 1 : 1;
        while (stack.entries.GetSize() > stack.current) {
            const int top = stack.entries.GetUpperBound();
            Retire(stack.At(top));
            stack.entries.RemoveAt(top);
        }
        while (stack.entries.GetSize() < stack.current) stack.entries.Add(nullptr);
        stack.entries.Add(entry);
        return 1;
    }
    delete entry;
    return 0;
}

// Removes an entry but leaves the current index alone, so callers must adjust it themselves.
void CCommandManager::Pop(int mode)
{
    CommandStack& stack = Stack();
    if (mode == 0) {
        if (stack.entries.GetSize() == 0) return;
        Retire(stack.At(0));
        // The main slot is emptied, not removed, because the entries above are addressed by index.
        stack.entries.ElementAt(0) = nullptr;
    } else if (mode == 1) {
        // Slot 0 must survive, so a stack holding only that slot is left as it is.
        if (stack.entries.GetSize() < 2) return;
        const int top = stack.entries.GetUpperBound();
        Retire(stack.At(top));
        stack.entries.RemoveAt(top);
    }
}

// Mode 0 gives the main command, 1 the running transparent one, -1 whichever is in charge. With
// nothing running the result for 1 and -1 is null, so GetCommand(GetCurrentMode()) can be called
// at any time.
CModelCommand* CCommandManager::GetCommand(int mode)
{
    CommandStack& stack = Stack();
    CCommandEntry* entry = nullptr;
    if (mode == 0) entry = stack.At(0);
    else if (mode == 1) entry = stack.current > 0 ? stack.At(stack.current) : nullptr;
    else if (mode == -1) entry = stack.current >= 0 ? stack.At(stack.current) : nullptr;
    return entry ? entry->m_pCommand : nullptr;
}

void CCommandManager::EndCommand()
{
    const int mode = GetCurrentMode();
    if (mode == 0) EndMainCommand();
    else if (mode == 1) EndTransparentCommand();
}

void CCommandManager::EndMainCommand()
{
    Pop(0);
    if (HasMainFrame()) {
        ShowCommandName(0);
        ShowPrompt(kReadyPrompt);
    }
    // Transparent entries above the main slot are not removed here; the next Push finds current at
    // -1 and clears them.
    Stack().current = -1;
}

void CCommandManager::EndTransparentCommand()
{
    CommandStack& stack = Stack();
    // Both commands are fetched before the index drops, because GetCommand(1) reads the current
    // index. The ended entry stays on the stack, so its command can still be asked for its id
    // below.
    CModelCommand* transparent = GetCommand(1);
    CModelCommand* main = GetCommand(0);
    if (stack.current >= 0) --stack.current;
    const UINT mainId = GetCurrentId();
    if (mainId) DrawViewFeedback(ActiveView(), 1);
    const UINT transparentId = transparent ? UINT(transparent->GetCommandId()) : 0;
    const int mode = GetCurrentMode();
    // The sheet comes back only once the main command is in charge again. A transparent command
    // ended above another one leaves it disabled.
    if (mode != 1 && main) main->EnableSheet(1, int(transparentId));
    // After an undo or redo the main command does not simply carry on: the same object gets the
    // start event again through Execute with restart 1. Part placement is cancelled and ended
    // instead.
    if ((transparentId == ID_EDIT_UNDO || transparentId == ID_EDIT_REDO) && main && mode == 0) {
        if (mainId == ID_PART_PLACE_ROTATE) {
            DispatchViewEvent(ActiveView(), kCancelEvent, 0, 0, 0);
            // Does nothing more if the cancel event has already ended the command, since the mode
            // is then -1.
            EndCommand();
            return;
        }
        ShowNameAndPrompt(mainId, GetEntryPrompt(mode));
        Execute(mainId, 1);
        return;
    }
    ShowNameAndPrompt(mainId, GetEntryPrompt(mode));
}

// Clears the way for a new main command: returns 1 when it may start, 0 when the running one
// refuses. Commands are ended from the top down, each with a cancel event first.
int CCommandManager::CanStartAll()
{
    CommandStack& stack = Stack();
    // The template and drawing commands close the documents they open for a while themselves and go on.
    const UINT current = GetCurrentId();
    // The part placement and modification close their own part document and go on; another document's close
    // ends them.
    if (current == ID_PART_PLACE_ROTATE || current == ID_PART_MODIFY) {
        CModelCommand* main = GetCommand(0);
        // When these two cannot suspend, control falls through to the loop that ends them, whereas
        // the group below refuses the new command.
        if (main && main->CanSuspend()) return 1;
    } else if (current == ID_STONE_TEMPLATE_EDIT || current == ID_FILE_NEW ||
               current == ID_STONE_PRESENTATION_DRAWING || current == ID_STONE_PARTS_DRAWING) {
        CModelCommand* main = GetCommand(0);
        return main && main->CanSuspend() ? 1 : 0;
    }
    for (int n = stack.entries.GetUpperBound(); n >= 0; --n) {
        CCommandEntry* entry = stack.At(n);
        if (!entry) continue;
        // The mode is read before the cancel event, because ending the command can delete the
        // entry.
        const int mode = GetCommandStackMode(entry->m_nID);
        if (CModelerView* view = ActiveView()) DispatchViewEvent(view, kCancelEvent, 0, 0, 0);
        EndCommand();
        // EndCommand only lowers the index for a transparent command, so its entry is removed
        // here. For a main command the slot is already null and Retire ignores it.
        Pop(mode);
    }
    return 1;
}

// Drops the commands without cancel events or prompts. Going from the top down keeps Pop(1), which
// removes the last entry, in step with the loop.
void CCommandManager::DeleteAll()
{
    CommandStack& stack = Stack();
    for (int n = stack.entries.GetUpperBound(); n >= 0; --n) {
        CCommandEntry* entry = stack.At(n);
        if (entry) Pop(GetCommandStackMode(entry->m_nID));
    }
    stack.current = -1;
}

UINT CCommandManager::GetCurrentId()
{
    CommandStack& stack = Stack();
    CCommandEntry* entry = stack.current >= 0 ? stack.At(stack.current) : nullptr;
    return entry ? UINT(entry->m_nID) : 0;
}

int CCommandManager::GetCurrentMode()
{
    const int current = Stack().current;
    // Any index above 0 counts as mode 1, so nested transparent commands at 1, 2 or 3 look alike
    // to callers.
    return current < 0 ? -1 : current == 0 ? 0 : 1;
}

int CCommandManager::GetCurrentKind()
{
    CModelCommand* main = GetCommand(0);
    return main ? main->GetKind() : 0;
}

void CCommandManager::DispatchEvent(CWnd* window, UINT code, WPARAM a, LPARAM b, LPARAM c)
{
    DispatchViewEvent(ModelerViewOf(window), code, a, b, c);
}

void CCommandManager::DispatchViewEvent(CModelerView* view, UINT code, WPARAM a, LPARAM b, LPARAM c)
{
    // Declared before the guard and so destroyed after it: pending pane refills run once a retired
    // command has been deleted. An event dispatched from within a handler only deepens the fold,
    // and the outermost one runs the work.
    const CRepaintFold fold;
    CModelCommand* command = GetCommand(GetCurrentMode());
    if (view && ViewFace(view)->IsInPrintPreview()) return;
    if (!command) {
        HandleIdleEvent(view, code, a, b, c);
        return;
    }
    // Stands outside the try block, so the command also outlives the catch handlers and their
    // message boxes.
    const HandlingGuard handling(command);
    try {
        if (code == kPaintEvent) {
            // For a paint event the first parameter is the show flag, and the active view is
            // drawn, not the view passed in.
            DrawViewFeedback(ActiveView(), int(a));
        } else if (code == kCancelModeEvent) {
            return;
        } else if (HidesFeedback(code)) {
            const UINT before = GetCurrentId();
            DrawViewFeedback(ActiveView(), 0);
            command->HandleEvent(view, code, long(a), long(b), long(c));
            // Feedback returns only if the same command id is still current. A command that ended
            // or was interrupted during the event must not be drawn again, nor one that was just
            // cancelled.
            if (code != kCancelEvent && GetCurrentId() == before) DrawViewFeedback(view, 1);
        } else {
            command->HandleEvent(view, code, long(a), long(b), long(c));
        }
    } catch (CMemoryException* e) {
        e->Delete();
        AfxMessageBox("MemoryException");
    } catch (const std::bad_alloc&) {
        AfxMessageBox("MemoryException");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("UnknownException");
    }
}

void CCommandManager::DrawFeedback(CWnd* window, int show)
{
    DrawViewFeedback(ModelerViewOf(window), show);
}

void CCommandManager::DrawViewFeedback(CModelerView* view, int show)
{
    CModelCommand* command = GetCommand(GetCurrentMode());
    if (!view || !command) return;
    command->DrawFeedback(view, show);
    // Hidden for sure by taking the figures off the views, whatever the command's state became since it
    // drew them.
    if (show) return;
    if (ICommandDocument* document = DocumentFace(ViewFace(view)->GetDocument()))
        document->GetDisplayList()->ClearOverlays();
}

void CCommandManager::SendOptionCommand(UINT id)
{
    if (CModelCommand* command = GetCommand(GetCurrentMode())) command->OnOptionCommand(int(id));
}

void CCommandManager::OnViewActivated(CWnd* newWindow, CWnd* oldWindow)
{
    CModelerView* newView = ModelerViewOf(newWindow);
    CModelerView* oldView = ModelerViewOf(oldWindow);
    // Views of the same document need no change. Without an old modeler view, the new one counts
    // as a change of document.
    if (!newView || (oldView && ViewFace(oldView)->GetDocument() == ViewFace(newView)->GetDocument())) return;
    CModelCommand* command = GetCommand(GetCurrentMode());
    if (!command || !command->CanSuspend() || !command->CanResume()) return;
    CWinApp* app = AfxGetApp();
    // Starts the current command afresh by its own id. The message is posted, not sent, so it is
    // handled after the activation has returned.
    if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, GetCurrentId(), 0);
}

int CCommandManager::GetEntryPrompt(int mode)
{
    CCommandEntry* entry = PromptEntry(mode);
    return entry ? entry->m_nPrompt : kReadyPrompt;
}

// Returns the previous prompt so that the caller can restore it. Without an entry nothing is
// stored and the ready prompt is returned.
int CCommandManager::SetEntryPrompt(int mode, int id)
{
    CCommandEntry* entry = PromptEntry(mode);
    if (!entry) return kReadyPrompt;
    const int previous = entry->m_nPrompt;
    entry->m_nPrompt = id;
    return previous;
}

int CCommandManager::GetEntryInputPrompt(int mode)
{
    CCommandEntry* entry = PromptEntry(mode);
    return entry ? entry->m_nInputPrompt : 0;
}

int CCommandManager::SetEntryInputPrompt(int mode, int id)
{
    CCommandEntry* entry = PromptEntry(mode);
    if (!entry) return 0;
    const int previous = entry->m_nInputPrompt;
    entry->m_nInputPrompt = id;
    return previous;
}

void CCommandManager::ShowPrompt(UINT id)
{
    if (HasMainFrame() && g_pHost) g_pHost->ShowCommandPrompt(id);
}

void CCommandManager::ShowCommandName(UINT id)
{
    if (HasMainFrame() && g_pHost) g_pHost->ShowCommandName(id);
}

// The main command answers even while a transparent one is in charge; the host's filter serves
// only when there is no main command.
int CCommandManager::GetPickFilter()
{
    if (CModelCommand* main = GetCommand(0)) return main->GetPickFilter();
    return g_pHost ? g_pHost->GetPickFilter(0) : 0;
}

void CCommandManager::SetPickFlags(int flags)
{
    if (CModelCommand* main = GetCommand(0)) main->SetPickFlags(flags);
}

void CCommandManager::GetPickState(int& faceset, int& edgeseq, int& loopAuto, int& edgeAuto, int& navigator)
{
    if (CModelCommand* main = GetCommand(0)) {
        main->GetPickState(faceset, edgeseq, loopAuto, edgeAuto, navigator);
        return;
    }
    // Zeroed first, so without a host all five outputs are 0.
    int options[5] = {};
    if (g_pHost) g_pHost->GetPickOptions(options);
    faceset = options[0];
    edgeseq = options[1];
    loopAuto = options[2];
    edgeAuto = options[3];
    navigator = options[4];
}

void CCommandManager::SetPickMode(int faceset, int edgeseq, int loopAuto, int edgeAuto, int navigator)
{
    if (CModelCommand* main = GetCommand(0)) main->SetPickMode(faceset, edgeseq, loopAuto, edgeAuto, navigator);
}

int CCommandManager::GetContextMenuRow()
{
    CModelCommand* command = GetCommand(GetCurrentMode());
    if (!command) return 0;
    const int row = command->GetContextMenuRow();
    // A row of -1 means the command has no row of its own, and the table's row for its id is used.
    return row == -1 ? GetCommandMenuRow(int(GetCurrentId())) : row;
}

namespace {

// The menu text of a string id: its first line.
CString MenuText(int id)
{
    CString text;
    LoadStringFirstLine(UINT(id), text);
    return text;
}

int BuildRange(CMenu* menu, const int* row, int start, int end);

// The index of the entry that ends the submenu opened at start, counting nested submenus; -1 when
// it does not end within the range.
int SubmenuEnd(const int* row, int start, int end)
{
    int depth = 0;
    for (int i = start; i < end; ++i) {
        if (row[i] == 1) {
            ++depth;
            // The caption is skipped so that its value is not taken for a marker. In 1, 500, 10,
            // 1, 600, 20, 2, 2 from start 0, depth rises to 2, the first 2 lowers it to 1 and the
            // last gives index 7.
            ++i;   // the caption
        } else if (row[i] == 2 && --depth == 0) {
            return i;
        }
    }
    return -1;
}

void AppendCommandItem(CMenu* menu, int id, CModelCommand* command)
{
    // Only the text can change: the item keeps its own id, so the same command is sent whatever
    // caption it shows.
    int caption = id;
    if (command) {
        if (id == 39300) caption = command->GetEnterCaption();
        else if (id == 39301) caption = command->GetExecuteCaption();
        else if (id == 39302) caption = command->GetSheetCaption();
        else if (id >= 39316 && id <= 39319) caption = command->GetVariantCaption(id);
    }
    bool checked = false;
    if (command) {
        switch (id) {
        // Items 39310 and 39311 test opposite conditions, as do 39312 and 39313, so one of each
        // pair is ticked.
        case 39310: checked = command->GetRemovalMode() == 0; break;
        case 39311: checked = command->GetRemovalMode() != 0; break;
        case 39312: checked = command->GetPickOption() == 0; break;
        case 39313: checked = command->GetPickOption() != 0; break;
        case 39314: checked = command->GetItem1Check() != 0; break;
        case 39315: checked = command->GetItem2Check() != 0; break;
        case 39301:
            // The tick follows the caption shown. For these three it is inverted: a check value of
            // 0 ticks the item.
            if (caption == 23024 || caption == 23025 || caption == 23029) checked = command->GetExecuteCheck() == 0;
            else if (caption == 23026) {
                const UINT current = CCommandManager::GetCurrentId();
                int copy = 0;
                if (current == 32722 || current == 32911) {
                    CString key;
                    // The id is written in lower-case hexadecimal, so 32722 reads the section
                    // Tools\Command-7fd2.
                    key.Format("Tools\\Command-%04lx", long(current));
                    copy = AfxGetApp() ? int(AfxGetApp()->GetProfileInt(key.c_str(), "bCopy", 0)) : 0;
                }
                checked = copy != 0;
            }
            break;
        default:
            if (id >= 39316 && id <= 39319) checked = command->GetVariantCheck(id) != 0;
            break;
        }
    }
    menu->AppendMenu(MF_STRING | (checked ? MF_CHECKED : 0), UINT_PTR(id), MenuText(caption).c_str());
}

// Appends the entries from start up to but not including end, calling itself for submenus. Returns
// 0 when a submenu does not close or cannot be created; items appended before that stay in the
// menu.
int BuildRange(CMenu* menu, const int* row, int start, int end)
{
    CModelCommand* command = CCommandManager::GetCommand(CCommandManager::GetCurrentMode());
    for (int i = start; i < end; ++i) {
        const int entry = row[i];
        if (entry == -1 || entry == 2) continue;
        if (entry == 0) {
            menu->AppendMenu(MF_SEPARATOR);
            continue;
        }
        if (entry == 1) {
            const int close = SubmenuEnd(row, i, end);
            auto popup = std::make_unique<CMenu>();
            if (close < 0 || !popup->CreatePopupMenu()) return 0;
            // The inner range starts after the marker and caption and stops before the closing 2.
            if (!BuildRange(popup.get(), row, i + 2, close)) return 0;
            const CString caption = MenuText(i + 1 < end ? row[i + 1] : 0);
            menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup->GetSafeHmenu()), caption.c_str());
            // Once appended, the popup's handle is destroyed with its parent menu. Detaching keeps
            // the wrapper from destroying it a second time.
            popup->Detach();
            Stack().popups.push_back(std::move(popup));
            // Resumes at the closing marker; the loop's increment then moves past it.
            i = close;
            continue;
        }
        AppendCommandItem(menu, entry, command);
    }
    return 1;
}

}  // namespace

int CCommandManager::BuildContextMenu(CMenu* menu, int row, int start, int count)
{
    const int* entries = nullptr;
    if (!menu || !GetContextMenuTable(row, &entries)) return 0;
    // The range is clipped to the row: a count running past its length stops at the end, and a
    // negative start is raised to 0.
    const int end = std::min(start + count, kContextMenuRowLength);
    return BuildRange(menu, entries, std::max(start, 0), end);
}

void CCommandManager::FreeContextMenus()
{
    // The wrappers were detached from their handles, so clearing them destroys no menu.
    Stack().popups.clear();
}
