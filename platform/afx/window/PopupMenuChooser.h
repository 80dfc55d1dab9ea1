// The scripted choice of popup menus. A test installs one; every popup a window tracks while it exists
// takes the next queued item, chosen by command id as a user's click would: the item's WM_COMMAND is
// posted to the popup's owner. An item that the popup does not show, or shows greyed, is not chosen:
// the popup is dismissed and the miss is kept for the test to see.
//
//   CPopupMenuChooser chooser;
//   chooser.Then(39305);
//   view->SendMessage(WM_CONTEXTMENU, WPARAM(view->m_hWnd), MAKELPARAM(x, y));
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <deque>
#include <utility>
#include <vector>

class CPopupMenuChooser {
public:
    CPopupMenuChooser();
    ~CPopupMenuChooser();
    CPopupMenuChooser(const CPopupMenuChooser&) = delete;
    CPopupMenuChooser& operator=(const CPopupMenuChooser&) = delete;

    // Queues the item the next popup is to choose.
    CPopupMenuChooser& Then(UINT id);
    int Pending() const { return int(m_queued.size()); }
    // The queued items that their popups did not offer enabled, in order.
    const std::vector<UINT>& Missed() const { return m_missed; }

    // An item as the last popup showed it: its command, whether it was enabled, its caption and tool tip.
    struct ShownItem {
        UINT id;
        bool enabled;
        CString text;
        CString toolTip;
    };
    const std::vector<ShownItem>& Shown() const { return m_shown; }

    // The chooser of the next popup, or null.
    static CPopupMenuChooser* Current();

    // The layer's call for a popup that shows the items: the id to choose, or 0 to dismiss it.
    UINT Choose(const std::vector<std::pair<UINT, bool>>& enabledById);
    // The layer's record of the items of the popup about to choose.
    void Offered(std::vector<ShownItem> items) { m_shown = std::move(items); }

private:
    std::deque<UINT> m_queued;
    std::vector<UINT> m_missed;
    std::vector<ShownItem> m_shown;
    CPopupMenuChooser* m_previous = nullptr;
};
