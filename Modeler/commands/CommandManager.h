// CCommandManager: the stack of running 3D commands, one program-wide object reached through
// static operations. Its command table and factory are not built yet, so no command starts: the
// stack stays empty, Execute answers that no command runs, and CanStartAll always lets a new one
// start.
#pragma once

#include "AfxTypes.h"

class CCommandManager {
public:
    // Starts command id (restart 0) or runs the current main command again (restart 1); 1 when a
    // command runs.
    static int Execute(UINT id, int restart = 0);
    // Ends the running commands so that a main command may start; 0 refuses.
    static int CanStartAll();
    // Ends and deletes every stacked command.
    static void DeleteAll();
    // The id of the current command, 0 when none runs.
    static UINT GetCurrentId();
    // The kind of the current main command, 0 when none runs.
    static int GetCurrentKind();
};
