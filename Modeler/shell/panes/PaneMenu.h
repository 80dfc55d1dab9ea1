// The popup menus of the workspace's panes: the first submenu of a menu resource at the cursor, its items
// chosen with the left button, the pane as owner.
#pragma once

#include "Menu.h"

#include <functional>

// FALSE when the menu resource is not there; prepare may check and enable the items first.
BOOL TrackPaneMenu(UINT menuId, CWnd* owner, const std::function<void(CMenu&)>& prepare = {});
