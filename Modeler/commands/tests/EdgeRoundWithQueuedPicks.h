// The edge round command taking its picks from a queue, as the pick of an edge under the pointer hands them on:
// what a test or a benchmark queues is picked without the view's hit test.
#pragma once

#include "commands/EdgeRoundCommand.h"
#include "framework/ElementRef.h"

#include <deque>

class QueuedRound : public CEdgeRoundCommand {
public:
    QueuedRound() : CEdgeRoundCommand(32700) { SetPickMode(0, 0, 0, 0, 0); }
    int AcceptPick(int x, int y, int action) override
    {
        if (picks.empty() || !m_pArg) return CEdgeRoundCommand::AcceptPick(x, y, action);
        CElementRef pick = picks.front();
        pick.m_nPickType = m_pArg->GetPickType();
        m_pArg->AddPick(pick);
        picks.pop_front();
        return 1;
    }
    std::deque<CElementRef> picks;
};
