/*
 * Sends commands, update queries and messages to handlers by searching tables that each class
 * chains to its base class. OnCmdMsg finds the entry and calls its thunk, or with a handler info
 * only reports the match; FindMessageEntry and FindNotifyEntry just return the entry to their
 * caller. CCmdUI travels the same route as the extra argument of an update query, and its two
 * flags carry the handler's answer back to OnCmdMsg and DoUpdate.
 */
#include "CmdTarget.h"

#include "Menu.h"

#include <QCursor>
#include <QGuiApplication>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

const AFX_MSGMAP_ENTRY* FindCommandEntry(const AFX_MSGMAP* map, UINT nID, int nCode)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
            if (entry->nMessage == WM_COMMAND && entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID)
                return entry;
    return nullptr;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The lone terminator lets a search pass through this table without a match, and the null base
    // map below ends the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* entry = FindCommandEntry(GetMessageMap(), nID, nCode);
    if (!entry) return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    AfxMessageCall call;
    call.message = WM_COMMAND;
    call.id = nID;
    call.extra = pExtra;
    // Starts as TRUE because only the CommandEx thunk writes it; a plain command handler therefore
    // counts as having consumed the command.
    BOOL consumed = TRUE;
    // Cleared before the call, so that a TRUE found afterwards comes from this handler's
    // ContinueRouting, which turns the result into FALSE.
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra) static_cast<CCmdUI*>(pExtra)->m_bContinueRouting = FALSE;
    entry->pfn(this, call, consumed);
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra) return !static_cast<CCmdUI*>(pExtra)->m_bContinueRouting;
    return consumed;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
            // A registered number that is still 0 must not match message 0. Command and notify
            // entries are passed over because they also need an id and a code to match.
            if (entry->pRegistered ? *entry->pRegistered == message && message != 0
                                   : entry->nMessage == message && message != WM_COMMAND && message != WM_NOTIFY)
                return entry;
        }
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindNotifyEntry(UINT nID, int nCode) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
            if (entry->nMessage == WM_NOTIFY && entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID)
                return entry;
    return nullptr;
}

void CCmdTarget::BeginWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CCmdTarget::EndWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    // Set even without a menu, so DoUpdate can tell that a handler has decided the state.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(const char* text)
{
    if (!m_pMenu) return;
    // Keeps the item's place, id and state; only the caption changes.
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->RemoveMenu(m_nIndex, MF_BYPOSITION);
    m_pMenu->InsertMenu(m_nIndex, MF_BYPOSITION | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)), m_nID, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler that ran without calling Enable also gets this default. Passing info makes the
    // second call a query, so the command itself is not run.
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
