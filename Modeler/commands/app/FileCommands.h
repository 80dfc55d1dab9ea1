// Open, Save and Save As of 3D documents; studio files read into and written from them.
#pragma once

#include "framework/ModelCommand.h"

// The open dialog for 3D documents; every chosen file opens in a window of its own.
void OpenModelDocumentsByDialog();

class COpenCommand : public CModelCommand {
public:
    explicit COpenCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The command's document saves itself: a project under its path, any other document under a name asked for.
class CSaveCommand : public CModelCommand {
public:
    explicit CSaveCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The command's document is saved under a name asked for, which becomes its path.
class CSaveAsCommand : public CModelCommand {
public:
    explicit CSaveAsCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// A studio file chosen in the studio folder: its lights, environments and model come beside the document's.
class CLoadStudioCommand : public CModelCommand {
public:
    explicit CLoadStudioCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// The document saved as a studio file under a name asked for; it keeps its own name and modified state.
class CSaveStudioCommand : public CModelCommand {
public:
    explicit CSaveStudioCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
