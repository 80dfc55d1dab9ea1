// The model checks (36350 topology, 36351 geometry): one-shot commands that check every body of the current
// model, ask whether to repair and repair on Yes; and the removal of self-intersections from a picked body
// (32603).
#pragma once

#include "CommandFactory.h"
#include "ModelCommand.h"
#include "PickArgument.h"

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

class CRemoveSelfIntersectionCommand : public CModelCommand {
public:
    explicit CRemoveSelfIntersectionCommand(int id = 32603);
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;

private:
    CPickArgument m_body;
};

void RegisterModelCommands(std::map<int, CommandCreator>& classes);
