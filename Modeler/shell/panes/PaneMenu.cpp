/*
 * Loads a menu resource, lets the caller prepare its first submenu and tracks that at the cursor,
 * returning FALSE when either is missing.
 */
#include "PaneMenu.h"

#include "Screens.h"

namespace {

constexpr UINT kTrackWithLeftButton = 0;

}  // namespace

BOOL TrackPaneMenu(UINT menuId, CWnd* owner, const std::function<void(CMenu&)>& prepare)
{
    CMenu menu;
    if (!menu.LoadMenu(menuId)) return FALSE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return FALSE;
    if (prepare) prepare(*popup);
    CPoint cursor;
    GetCursorPos(&cursor);
    return popup->TrackPopupMenu(kTrackWithLeftButton, cursor.x, cursor.y, owner);
}
