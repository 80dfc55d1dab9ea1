// Menu helpers of the plug-in merges: popups found by their caption string, items by command id,
// popups copied so a target menu never takes over a plug-in's own menu.
#pragma once

#include "Menu.h"

// The position of the first top-level item of the menu that opens a popup and whose text equals the
// caption string byte for byte (at most 255 bytes compared); -1 when none or the string does not exist.
int FindPopup(HMENU menu, UINT captionId);
// The popup at FindPopup's position, null when none.
HMENU FindPopupMenu(HMENU menu, UINT captionId);
// The position of the first item of the menu (top level only) with the command id; -1 when none.
int FindItem(HMENU menu, UINT id);
// A deep copy of the menu.
HMENU CopyMenu(HMENU menu);
// Removes every item with the command id from the menu and its popups.
void RemoveCommand(HMENU menu, UINT id);
// The text of the item at the position, cut at 255 bytes.
CString MenuItemText(HMENU menu, int position);
