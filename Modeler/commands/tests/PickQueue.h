// A command under test that takes its clicks from queues instead of the view: elements first, then free points;
// with both queues empty a click goes to the view as usual.
#pragma once

#include "framework/ElementRef.h"
#include "framework/PickArgument.h"

#include <deque>

template <class Member>
class QueuedPicks : public Member {
public:
    explicit QueuedPicks(int id) : Member(id) {}

    int AcceptPick(int x, int y, int action) override
    {
        if (!this->m_pArg) return 0;
        if (!elements.empty()) {
            this->m_pArg->AddPick(elements.front());
            elements.pop_front();
            return 1;
        }
        if (clicks.empty()) return Member::AcceptPick(x, y, action);
        this->m_pArg->AddPoint(clicks.front());
        clicks.pop_front();
        return 1;
    }

    std::deque<CElementRef> elements;
    std::deque<CCoord> clicks;
};
