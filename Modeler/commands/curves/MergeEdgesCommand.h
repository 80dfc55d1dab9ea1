// CMergeEdgesCommand: the merge (31021) in the edge selection mode: edge chains, completed by Enter, merged into
// one edge each. Switching to the face mode hands the command to the face merge.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CMergeEdgesCommand : public CModelCommand {
public:
    explicit CMergeEdgesCommand(int id);

    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;

private:
    CPickArgument m_chains;
};
