// The help commands (36011, 57666, 57670) and the readme command (38003): each opens a file with the
// desktop's handler, shows the reason when none took it, and ends.
#pragma once

#include "AfxString.h"
#include "framework/ModelCommand.h"

// The message for a failed shell open (result 32 or less).
const char* ShellResultMessage(int result);

// The help file of the program at programPath ("KORDRAW" while the 2D side is active): "HELP/<name>.CHM"
// in the user data folder, else the same file in the program's folder when the first is missing.
CString HelpFilePath(const CString& userFolder, const CString& programPath, bool drafting);

class CHelpCommand : public CModelCommand {
public:
    explicit CHelpCommand(int id = 57666);
    int OnCommand() override;
};

class CReadmeCommand : public CModelCommand {
public:
    explicit CReadmeCommand(int id = 38003);
    // Opens "Korven.txt" in the user data folder.
    int OnCommand() override;
};
