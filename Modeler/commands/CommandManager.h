// CCommandManager: the stack of running 3D commands, one program-wide object reached through
// static operations, and the command table (CommandTable.h). Its factory is not built yet, so no
// command starts: the stack stays empty, Execute answers that no command runs, CanStartAll always
// lets a new one start, events find no command to go to and prompts no entry to be kept in.
#pragma once

#include "AfxTypes.h"
#include "CommandTable.h"
#include "WinMessages.h"

class CView;

class CCommandManager {
public:
    // Starts command id (restart 0) or runs the current main command again (restart 1); 1 when a
    // command runs.
    static int Execute(UINT id, int restart = 0);
    // Ends the running commands so that a main command may start; 0 refuses.
    static int CanStartAll();
    // Ends and deletes every stacked command.
    static void DeleteAll();
    // Ends the current command.
    static void EndCommand();
    // Hands an event to the current command; 0 when no command takes it.
    static int DispatchEvent(CView* pView, UINT code, UINT_PTR a, UINT_PTR b, UINT_PTR c);
    // The id of the current command, 0 when none runs.
    static UINT GetCurrentId();
    // The kind of the current main command, 0 when none runs.
    static int GetCurrentKind();
    // 0 while a main command is current, 1 a transparent one, -1 none.
    static int GetCurrentMode();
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
