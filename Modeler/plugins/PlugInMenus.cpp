/*
 * Searches, copies and prunes menus for the plug-in merges. Popups are matched by text, since they
 * have no command id to go by, while plain items are matched by id. Both sides of a text
 * comparison are cut to the same length first. A copied menu belongs to the caller until it is
 * inserted into another menu or attached to an owner.
 */
#include "PlugInMenus.h"

#include "Helper.h"
#include "Resources.h"

namespace {

constexpr std::size_t kMaxCaption = 255;

CString Cut(const CString& text)
{
    return text.size() > kMaxCaption ? CString(text.substr(0, kMaxCaption)) : text;
}

// A plug-in's menu is built before the resource library is loaded, so an item it leaves to the command's
// name has no text yet: the copy takes the name, known by the time menus are merged.
CString CommandText(const CString& text, UINT id)
{
    CString name = text;
    if (name.IsEmpty() && id) LoadStringFirstLine(id, name);
    return Cut(name);
}

}  // namespace

CString MenuItemText(HMENU menu, int position)
{
    CString text;
    CMenu::FromHandle(menu)->GetMenuString(UINT(position), text, MF_BYPOSITION);
    return Cut(text);
}

int FindPopup(HMENU menu, UINT captionId)
{
    CString caption;
    if (!menu || !AfxLoadString(captionId, caption)) return -1;
    // The item text is cut too, so a 300-byte caption still matches its item on the first 255
    // bytes.
    caption = Cut(caption);
    const CMenu* wrapper = CMenu::FromHandle(menu);
    for (int position = 0; position < wrapper->GetMenuItemCount(); ++position)
        if (wrapper->GetSubMenu(position) && MenuItemText(menu, position) == caption) return position;
    return -1;
}

HMENU FindPopupMenu(HMENU menu, UINT captionId)
{
    // A null menu gives null, so calls can be nested to walk down a path of popups without a check
    // at each level.
    const int position = FindPopup(menu, captionId);
    return position < 0 ? nullptr : CMenu::FromHandle(menu)->GetSubMenu(position)->GetSafeHmenu();
}

int FindItem(HMENU menu, UINT id)
{
    if (!menu) return -1;
    const CMenu* wrapper = CMenu::FromHandle(menu);
    for (int position = 0; position < wrapper->GetMenuItemCount(); ++position)
        if (!wrapper->GetSubMenu(position) && wrapper->GetMenuItemID(position) == id &&
            !(wrapper->GetMenuState(UINT(position), MF_BYPOSITION) & MF_SEPARATOR))
            return position;
    return -1;
}

HMENU CopyMenu(HMENU menu)
{
    // The menu must be a real handle; the callers check theirs before calling.
    CMenu copy;
    copy.CreateMenu();
    const CMenu* source = CMenu::FromHandle(menu);
    for (int position = 0; position < source->GetMenuItemCount(); ++position) {
        const UINT state = source->GetMenuState(UINT(position), MF_BYPOSITION);
        const CString text = MenuItemText(menu, position);
        // Popups are tested before separators: by Win32 rules the state of a popup holds its item
        // count in the high byte, so eight items would read as MF_SEPARATOR.
        if (const CMenu* popup = source->GetSubMenu(position))
            copy.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(CopyMenu(popup->GetSafeHmenu())), text.c_str());
        else if (state & MF_SEPARATOR)
            copy.AppendMenu(MF_SEPARATOR);
        else
            copy.AppendMenu(MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                            source->GetMenuItemID(position), CommandText(text, source->GetMenuItemID(position)).c_str());
    }
    // Without Detach the local CMenu would destroy the copy on return.
    return copy.Detach();
}

void RemoveCommand(HMENU menu, UINT id)
{
    if (!menu) return;
    CMenu* wrapper = CMenu::FromHandle(menu);
    // Each call removes one item, so a command present twice takes two passes and a third that
    // fails and ends the loop.
    while (wrapper->RemoveMenu(id, MF_BYCOMMAND)) {
    }
}
