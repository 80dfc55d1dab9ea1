// The model checks (36350 topology, 36351 geometry): one-shot commands that check every body of the current
// model, ask whether to repair and repair on Yes; and the commands on picked bodies, which repeat for every
// pick: the removal of self-intersections (32603), the selection of a body's first frame (36301) and the
// deletion of bodies (36302).
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>

class CModelCheckCommand : public CModelCommand {
public:
    explicit CModelCheckCommand(int id);
    // Runs the check, asks and repairs, then ends the command; 0.
    int OnCommand() override;

    // The check and repair texts for the model.
    static CString CheckText(int id, int model);
    static CString RepairText(int id, int model);
};

// A command that acts on picked bodies, again for every pick.
class CBodyPickCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;

protected:
    CBodyPickCommand(int id, int multiple);
    CPickArgument m_body;
};

class CRemoveSelfIntersectionCommand : public CBodyPickCommand {
public:
    explicit CRemoveSelfIntersectionCommand(int id = 32603);
    int Execute() override;
    int GetContextMenuRow() override;
};

class CBodySelectCommand : public CBodyPickCommand {
public:
    explicit CBodySelectCommand(int id = 36301);
    int Execute() override;
};

// Stones selected before it starts are deleted at once.
class CBodyDeleteCommand : public CBodyPickCommand {
public:
    explicit CBodyDeleteCommand(int id = 36302);
    int OnCommand() override;
    int Execute() override;
};

void RegisterModelCommands(std::map<int, CommandCreator>& classes);
