// CCommandManager: the program's one stack of running 3D commands, reached through static operations.
// Element 0 of the stack is the main command (or null), elements 1 and up transparent commands run on
// top of it; entries above the current one ended and wait to be deleted by the next push. The manager
// creates commands through the factory, starts, ends and restarts them, hands them the views' events,
// builds the 3D views' context menus from the context-menu table and forwards the pick state.
//
// The command names and prompts, the views and the pick state without a main command are the
// program's (CCommandHost).
#pragma once

#include "AfxTypes.h"
#include "framework/CommandHost.h"
#include "framework/CommandTable.h"
#include "WinMessages.h"

class CMenu;
class CModelCommand;
class CModelerView;
class CWnd;

// One stacked command: its id, the command (owned), the status prompt it showed last and the prompt of
// the value input window.
struct CCommandEntry {
    CCommandEntry(int id, CModelCommand* command) : m_nID(id), m_pCommand(command) {}
    ~CCommandEntry();
    CCommandEntry(const CCommandEntry&) = delete;
    CCommandEntry& operator=(const CCommandEntry&) = delete;

    int m_nID;
    CModelCommand* m_pCommand;
    int m_nPrompt = 20700;
    int m_nInputPrompt = 0;
};

class CCommandManager {
public:
    // The program the commands run in; null before the application object exists.
    static void SetHost(CCommandHost* host);

    // Starts command id (restart 0) or runs the current main command again (restart 1); 1 when a
    // command runs. Nothing starts without a main frame.
    static int Execute(UINT id, int restart = 0);
    // The factory: makes the command object of the id and pushes it; 1 when one was pushed.
    static int CreateCommand(UINT id);
    // Stacks the command under the id by the id's stack mode; 0, deleting the command, for an id
    // without a row.
    static int Push(UINT id, CModelCommand* command);
    // Deletes the main entry (mode 0) or the top entry (mode 1).
    static void Pop(int mode);
    // The main command (mode 0), the current transparent command (1) or the current one (-1).
    static CModelCommand* GetCommand(int mode);
    // Ends the running commands so that a main command may start; 0 refuses.
    static int CanStartAll();
    // Ends and deletes every stacked command without cancelling them.
    static void DeleteAll();
    // Ends the current command, main or transparent.
    static void EndCommand();
    static void EndMainCommand();
    static void EndTransparentCommand();
    // The id of the current command, 0 when none runs.
    static UINT GetCurrentId();
    // 0 when the current command is a main command, 1 a transparent one, -1 when none runs.
    static int GetCurrentMode();
    // The kind of the main command, 0 without one.
    static int GetCurrentKind();

    // Hands one event (a code of the views, frames and panels with its three values) to the current
    // command; dropped when none runs or the view is in print preview. A command's exception is shown
    // and the command stays.
    static void DispatchEvent(CWnd* view, UINT code, WPARAM a, LPARAM b, LPARAM c);
    // The current command shows (1) or hides (0) its feedback in the view; hiding then takes every figure
    // off the views of the view's document.
    static void DrawFeedback(CWnd* view, int show);
    // The current command, if any, takes an option item of the context menu (39310 to 39313).
    static void SendOptionCommand(UINT id);
    // The views' activation moved from the old view to the new one.
    static void OnViewActivated(CWnd* newView, CWnd* oldView);

    // The prompts of the main entry (mode 0) or of the current transparent entry (mode 1); the setters
    // return the previous value and change nothing without such an entry.
    static int GetEntryPrompt(int mode);
    static int SetEntryPrompt(int mode, int id);
    static int GetEntryInputPrompt(int mode);
    static int SetEntryInputPrompt(int mode, int id);
    // The active toolbar manager shows the prompt (recording it with the running commands' entries) or
    // the command's name; nothing without a main frame.
    static void ShowPrompt(UINT id);
    static void ShowCommandName(UINT id);

    // The main command's pick filter, the program's of side 0 without one.
    static int GetPickFilter();
    static void SetPickFlags(int flags);
    // The main command's pick options, the program's without one; the setter changes nothing
    // without a main command.
    static void GetPickState(int& faceset, int& edgeseq, int& loopAuto, int& edgeAuto, int& navigator);
    static void SetPickMode(int faceset, int edgeseq, int loopAuto, int edgeAuto, int navigator);

    // The context-menu row of the current command, 0 when none runs.
    static int GetContextMenuRow();
    // Fills the menu from count entries of the context-menu row from start; 0 when it cannot.
    static int BuildContextMenu(CMenu* menu, int row, int start, int count);
    // Frees the submenus made for the last context menu.
    static void FreeContextMenus();

    // The command table (CommandTable.h) as the main frame and the toolbars read it.
    static int GetCommandCount() { return GetCommandTableSize(); }
    static tagCommandInfo GetCommandInfoAt(int index) { return ::GetCommandInfoAt(index); }
    static void SetCommandImageIndex(int index, int image) { ::SetCommandImageIndex(index, image); }
    static tagCommandInfo GetCommandInfo(UINT id) { return FindCommandInfo(int(id)); }

private:
    // DispatchEvent and DrawFeedback for a 3D view (or none).
    static void DispatchViewEvent(CModelerView* view, UINT code, WPARAM a, LPARAM b, LPARAM c);
    static void DrawViewFeedback(CModelerView* view, int show);
};
