// Inside the window layer: menus shown by Qt. A frame's menu bar mirrors one HMENU; each popup is
// filled from the menu when it opens, after the frame's route has run the items' update handlers.
#pragma once

#include "Menu.h"

class CWnd;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

bool AfxIsLiveMenu(HMENU menu);

// One item of a menu, as the menu bar reads it.
struct AfxMenuItemView {
    UINT id;
    CString text;
    UINT flags;
    HMENU popup;
    CString toolTip;   // the second line of the command's string in the menu's resource set
};
// The item at an index inside the menu's item count.
AfxMenuItemView AfxMenuItemAt(HMENU menu, int index);

// Shows the menu as the window's menu bar (none for null); chosen items post WM_COMMAND to target,
// whose route also updates the items.
void AfxShowMenuBar(QMainWindow* window, HMENU menu, CWnd* target);
// A popup of the menu: filled (after the update handlers ran) when it opens, its commands posted
// to the target as WM_COMMAND.
QMenu* AfxMakePopupMenu(QWidget* parent, HMENU menu, CWnd* target);
// Runs the update handlers of the menu's items through the target's route, as a popup does when
// it opens.
void AfxUpdateMenuItems(HMENU menu, CWnd* target);

// What a popup lists after its own items when it opens (a frame's window list under the window commands): set
// once by the document layer, called with the popup, its menu and the target of its commands.
using AfxPopupExtension = void (*)(QMenu* popup, HMENU menu, CWnd* target);
void AfxSetPopupExtension(AfxPopupExtension extension);

// The one action of a command id that every menu item and bar button of the id shares: its enabled
// and checked states are the command's. Menus set its caption when they show it; what triggering
// it does is up to the menu or button that shows it. Lives for the run.
QAction* AfxCommandAction(UINT id);
