/*
 * Keeps the installed choosers as a stack linked through m_previous: construction pushes one,
 * destruction restores the one before, so they must go in reverse order of construction.
 */
#include "PopupMenuChooser.h"

#include <algorithm>

namespace {

CPopupMenuChooser* g_current = nullptr;

}  // namespace

CPopupMenuChooser::CPopupMenuChooser() : m_previous(g_current)
{
    g_current = this;
}

CPopupMenuChooser::~CPopupMenuChooser()
{
    g_current = m_previous;
}

CPopupMenuChooser* CPopupMenuChooser::Current()
{
    return g_current;
}

CPopupMenuChooser& CPopupMenuChooser::Then(UINT id)
{
    m_queued.push_back(id);
    return *this;
}

UINT CPopupMenuChooser::Choose(const std::vector<std::pair<UINT, bool>>& enabledById)
{
    if (m_queued.empty()) return 0;
    const UINT id = m_queued.front();
    // Taken off before the lookup, so a missed id is not tried again on the next popup.
    m_queued.pop_front();
    const auto item = std::find_if(enabledById.begin(), enabledById.end(), [id](const auto& entry) {
        return entry.first == id && entry.second;
    });
    if (item != enabledById.end()) return id;
    m_missed.push_back(id);
    return 0;
}
