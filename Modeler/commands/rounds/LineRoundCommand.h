// CLineRoundCommand (32703 rounds, 32704 chamfers): rounds or chamfers one edge or an edge chain in one kernel
// command, with a constant or linearly varying size, optionally measured against an axis of a frame (the
// control line). The sizes come from the edge round panel, which opens at every start on a constant size of 0.
#pragma once

#include "ChainRoundCommand.h"
#include "commands/RoundSupport.h"

class CLineRoundCommand : public CChainRoundCommand {
public:
    explicit CLineRoundCommand(int id);
    ~CLineRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    int Execute() override;
    int OnCommand() override;
    int ToggleParamSheet() override;

    // The text of the picks.
    CString RoundText();
    RoundValues m_values;
    // The control line: measured against it or not, an axis of the world frame or of the work frame, the axis.
    int m_nLineOptions[3] = {0, 0, 2};

private:
    bool IsRound() const { return m_nID == 32703; }
};
