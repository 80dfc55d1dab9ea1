// CEdgeChainRoundCommand (32705 rounds, 32706 chamfers): an edge or an edge chain rounded or chamfered in one kernel
// command with a size that follows a law along the chain, the law edited in its panel after every chain is picked.
#pragma once

#include "Collections.h"
#include "Lib/Coord.h"
#include "ChainRoundCommand.h"

struct CurveSeq;

class CEdgeChainRoundCommand : public CChainRoundCommand {
public:
    explicit CEdgeChainRoundCommand(int id);
    ~CEdgeChainRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    int Execute() override;
    int OnCommand() override;

    // The picked edges as one curve sequence running end to end, then the law panel on it: 1 when the law was
    // confirmed; 0 with the message when the edges make no chain, or when the panel was cancelled.
    int EditLaw();
    // Turns the curves of the sequence so that each starts where the one before ends; false when two neighbours
    // do not meet.
    static bool JoinOrder(CurveSeq& chain);
    // The text of the picks and the law; empty when a law value cannot be written.
    CString RoundText();

    int m_nMode = 2;
    // The law: x the position along the chain (0 to 1), y the size there.
    CArray<CCoord, const CCoord&> m_law;

private:
    bool AskValues() override { return EditLaw() != 0; }
    bool IsRound() const { return m_nID == 32705; }
};
