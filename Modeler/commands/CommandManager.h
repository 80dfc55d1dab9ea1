// CCommandManager: the stack of running 3D commands, one program-wide object reached through
// static operations, and the command table (CommandTable.h). Its factory is not built yet, so no
// command starts: the stack stays empty, Execute answers that no command runs, CanStartAll always
// lets a new one start, events find no command to take them, prompts no entry to be kept in, and
// the pick state is the program's (CCommandHost).
#pragma once

#include "AfxTypes.h"
#include "CommandTable.h"
#include "WinMessages.h"

class CMenu;
class CWnd;

// What the command manager reads of the program while no main command runs.
class CCommandHost {
public:
    virtual ~CCommandHost() = default;
    // The program's pick filter of the side (0: the side of the running command's kind).
    virtual int GetPickFilter(int side) const = 0;
    // The program's pick options: face set, edge sequence, loop auto, edge auto, navigator.
    virtual void GetPickOptions(int options[5]) const = 0;
};

class CCommandManager {
public:
    // The program's side of the pick state; null before the application object exists.
    static void SetHost(CCommandHost* host);

    // Starts command id (restart 0) or runs the current main command again (restart 1); 1 when a
    // command runs.
    static int Execute(UINT id, int restart = 0);
    // Ends the running commands so that a main command may start; 0 refuses.
    static int CanStartAll();
    // Ends and deletes every stacked command.
    static void DeleteAll();
    // Ends the current command, main or transparent.
    static void EndCommand();
    // The id of the current command, 0 when none runs.
    static UINT GetCurrentId();
    // 0 when the current command is a main command, 1 a transparent one, -1 when none runs.
    static int GetCurrentMode();
    // The kind of the current main command, 0 when none runs.
    static int GetCurrentKind();

    // Hands one event (a code of the views, frames and panels with its three values) to the current
    // command; dropped when none runs or the view is in print preview.
    static void DispatchEvent(CWnd* view, UINT code, WPARAM a, LPARAM b, LPARAM c);
    // The current command, if any, takes an option item of its panel (39310 to 39313).
    static void SendOptionCommand(UINT id);
    // The views' activation moved from the old view to the new one.
    static void OnViewActivated(CWnd* newView, CWnd* oldView);

    // The main command's pick filter, the program's of side 0 without one.
    static int GetPickFilter();
    static void SetPickFlags(int flags);
    // The main command's pick options, the program's without one; the setter changes nothing
    // without a main command.
    static void GetPickState(int& faceset, int& edgeseq, int& loopAuto, int& edgeAuto, int& navigator);
    static void SetPickMode(int faceset, int edgeseq, int loopAuto, int edgeAuto, int navigator);

    // The context-menu row of the current command, 0 when none runs.
    static int GetContextMenuRow();
    // Fills the menu from count entries of the context-menu row from start; 0 when it cannot. The
    // context-menu table is not built yet, so no row can be built.
    static int BuildContextMenu(CMenu* menu, int row, int start, int count);
    // Frees the submenus made for the last context menu.
    static void FreeContextMenus();
    // Replaces the status prompt kept for the main (mode 0) or the current transparent (mode 1)
    // entry; the previous one, 20700 when there is no such entry, which then changes nothing.
    static int SetEntryPrompt(int mode, int id);

    // The command table.
    static int GetCommandCount();
    // A copy of the row; row 0 for an index outside the table.
    static tagCommandInfo GetCommandInfoAt(int index);
    static void SetCommandImageIndex(int index, int image);
    // The first row of the id, else row 0.
    static tagCommandInfo GetCommandInfo(UINT id);
};
