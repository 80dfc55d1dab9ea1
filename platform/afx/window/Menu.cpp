/*
 * Holds menus as trees of items, together with accelerator tables and the modifier state they are
 * matched against. CMenu is a thin handle holder: its methods find an item by position or command
 * id and read or change the AfxMenu behind it. Destroying an AfxMenu deletes its popups in turn
 * and drops its entry from two process-wide tables, one of live menus and one of the CMenu
 * wrappers FromHandle gives out. TranslateAccelerator depends on AfxNoteKeyboardModifiers having
 * been called with the current modifiers, because GetKeyState reads only that record.
 */
#include "Menu.h"

#include "MenuBar.h"
#include "WindowWidget.h"
#include "Resources.h"

#include <QGuiApplication>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

struct AfxMenu {
    struct Item {
        UINT id = 0;
        CString text;
        UINT flags = 0;
        HMENU popup = nullptr;   // owned
    };
    std::vector<Item> items;
    // The resource set the menu was loaded from, where its commands' strings are looked up; empty for
    // menus made in code.
    CString resourceSet;

    AfxMenu();
    ~AfxMenu();
};

struct AfxAcceleratorTable {
    std::vector<AfxAccelerator> entries;
};

namespace {

// Both tables last as long as the process: menus of static objects go after the tables would.
std::set<const AfxMenu*>& LiveMenus()
{
    static auto* s_menus = new std::set<const AfxMenu*>;
    return *s_menus;
}

// The CMenu objects FromHandle hands out, one per live menu; they never own it.
std::map<HMENU, std::unique_ptr<CMenu>>& HandleMenus()
{
    static auto* s_menus = new std::map<HMENU, std::unique_ptr<CMenu>>;
    return *s_menus;
}

// The name of a command: its string up to the first line break.
CString CommandName(UINT id)
{
    CString text;
    AfxLoadString(id, text);
    return CString(text.substr(0, text.find('\n')));
}

// Builds the menu of entries[at...] up to the end entry that closes it (or the end of the list), in the
// resource set whose strings name its items.
HMENU BuildMenu(std::span<const AfxMenuEntry> entries, std::size_t& at, const CString& set)
{
    // Makes the set current while CommandName loads strings; a nested popup opens its own scope on
    // the same set.
    const AfxResourceSetScope scope(set.c_str());
    auto* menu = new AfxMenu;
    menu->resourceSet = set;
    while (at < entries.size()) {
        // The index is shared by reference with nested calls. For popup, item, end, item, the
        // inner call starts at 1 and returns with it at 3, so this loop goes on with the last
        // item.
        const AfxMenuEntry& entry = entries[at++];
        switch (entry.kind) {
        case AfxMenuEntryKind::end: return menu;
        case AfxMenuEntryKind::separator: menu->items.push_back({0, {}, MF_SEPARATOR, nullptr}); break;
        case AfxMenuEntryKind::item:
            menu->items.push_back({entry.id, entry.text ? CString(entry.text) : CommandName(entry.id), MF_STRING, nullptr});
            break;
        case AfxMenuEntryKind::popup: {
            HMENU popup = BuildMenu(entries, at, set);
            menu->items.push_back({0, entry.text, MF_POPUP, popup});
            break;
        }
        }
    }
    return menu;
}

// The item with the id in the menu or its popups, and the menu that holds it.
std::pair<AfxMenu*, std::size_t> FindById(AfxMenu* menu, UINT id)
{
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        AfxMenu::Item& item = menu->items[i];
        // A popup is searched but not matched itself. The search goes depth first, so an item
        // inside an earlier popup wins over a later one with the same id at this level.
        if (item.popup) {
            if (auto found = FindById(item.popup, id); found.first) return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return {menu, i};
        }
    }
    return {nullptr, 0};
}

// A position looks only at this menu's own items, while a command id reaches into popups. A null
// first member means not found, which also covers a null menu.
std::pair<AfxMenu*, std::size_t> Locate(AfxMenu* menu, UINT position, UINT flags)
{
    if (!menu) return {nullptr, 0};
    if (flags & MF_BYPOSITION) {
        if (position >= menu->items.size()) return {nullptr, 0};
        return {menu, position};
    }
    return FindById(menu, position);
}

UINT ChangeFlag(HMENU menu, UINT id, UINT how, UINT mask)
{
    auto [owner, index] = Locate(menu, id, how);
    if (!owner) return UINT(-1);
    UINT& flags = owner->items[index].flags;
    const UINT previous = flags & mask;
    // Only the bits in the mask change, so graying a checked item leaves it checked. MF_BYPOSITION
    // in how lies outside the callers' masks and is not stored.
    flags = (flags & ~mask) | (how & mask);
    return previous;
}

}  // namespace

AfxMenu::AfxMenu()
{
    LiveMenus().insert(this);
}

AfxMenu::~AfxMenu()
{
    LiveMenus().erase(this);
    for (Item& item : items) delete item.popup;
    auto& wrappers = HandleMenus();
    if (auto found = wrappers.find(this); found != wrappers.end()) {
        // The wrapper must let go of the handle before it is erased, or its destructor would
        // delete this menu a second time.
        found->second->m_hMenu = nullptr;
        wrappers.erase(found);
    }
}

bool AfxIsLiveMenu(HMENU menu)
{
    // Only compares the address, so a handle whose menu is already deleted can be asked about
    // without reading it.
    return LiveMenus().count(menu) != 0;
}

AfxMenuItemView AfxMenuItemAt(HMENU menu, int index)
{
    const AfxMenu::Item& item = menu->items[std::size_t(index)];
    CString toolTip;
    if (item.id && !(item.flags & (MF_POPUP | MF_SEPARATOR))) {
        // A menu loaded from a set of its own reads its tool tips there.
        std::optional<AfxResourceSetScope> scope;
        // The optional keeps the scope open until the string is loaded; with no set recorded,
        // whichever set is current serves.
        if (!menu->resourceSet.empty()) scope.emplace(menu->resourceSet.c_str());
        toolTip = AfxLoadStringLine(item.id, 1);
    }
    return {item.id, item.text, item.flags, item.popup, toolTip};
}

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const AfxMenuResource* resource = AfxFindMenuResource(nIDResource);
    if (m_hMenu || !resource) return FALSE;
    std::size_t at = 0;
    m_hMenu = BuildMenu(resource->entries, at, AfxGetResourceHandle());
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource, const char* setName)
{
    const AfxMenuResource* resource = AfxFindMenuResourceIn(setName, nIDResource);
    if (m_hMenu || !resource) return FALSE;
    std::size_t at = 0;
    m_hMenu = BuildMenu(resource->entries, at, setName);
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu) return FALSE;
    m_hMenu = new AfxMenu;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu) return FALSE;
    // The member is cleared first. If this object is a FromHandle wrapper, deleting the menu also
    // deletes the wrapper, so nothing here may use a member after this line.
    delete std::exchange(m_hMenu, nullptr);
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !menu) return FALSE;
    // From here on this object's destructor deletes the menu unless Detach is called first.
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    return std::exchange(m_hMenu, nullptr);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!menu) return nullptr;
    // The wrapper is made once and kept until the menu is destroyed, so repeated calls give the
    // same pointer.
    auto& wrapper = HandleMenus()[menu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = menu;
    }
    return wrapper.get();
}

int CMenu::GetMenuItemCount() const
{
    return m_hMenu ? int(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!m_hMenu || nPos < 0 || std::size_t(nPos) >= m_hMenu->items.size()) return 0;
    const AfxMenu::Item& item = m_hMenu->items[std::size_t(nPos)];
    // A popup answers UINT(-1) and a separator 0, the same value as a position out of range.
    if (item.popup) return UINT(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!m_hMenu || nPos < 0 || std::size_t(nPos) >= m_hMenu->items.size()) return nullptr;
    return FromHandle(m_hMenu->items[std::size_t(nPos)].popup);
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const
{
    auto [owner, index] = Locate(m_hMenu, nIDItem, nFlags);
    text = owner ? owner->items[index].text : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    auto [owner, index] = Locate(m_hMenu, nID, nFlags);
    return owner ? owner->items[index].flags : UINT(-1);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* text)
{
    if (!m_hMenu) return FALSE;
    AfxMenu* owner = m_hMenu;
    std::size_t index = owner->items.size();
    if (nFlags & MF_BYPOSITION) {
        // UINT(-1) appends, and a position past the end does too: with 3 items, 7 becomes 3.
        if (nPosition != UINT(-1)) index = std::min<std::size_t>(nPosition, owner->items.size());
    } else {
        auto found = FindById(m_hMenu, nPosition);
        if (!found.first) return FALSE;
        // By command, the new item goes before the one found, in whichever popup holds that one.
        std::tie(owner, index) = found;
    }
    AfxMenu::Item item;
    item.flags = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    item.text = CString(text);
    // For a popup the id argument is the handle itself, and this menu deletes it on destruction.
    if (nFlags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(nIDNewItem);
    else if (!(nFlags & MF_SEPARATOR)) item.id = UINT(nIDNewItem);
    owner->items.insert(owner->items.begin() + std::ptrdiff_t(index), std::move(item));
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* text)
{
    return InsertMenu(UINT(-1), nFlags | MF_BYPOSITION, nIDNewItem, text);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    auto [owner, index] = Locate(m_hMenu, nPosition, nFlags);
    if (!owner) return FALSE;
    // A popup of the item is not deleted, so its handle stays live without this menu owning it.
    owner->items.erase(owner->items.begin() + std::ptrdiff_t(index));
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ChangeFlag(m_hMenu, nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ChangeFlag(m_hMenu, nIDCheckItem, nCheck, MF_CHECKED);
}

HACCEL LoadAccelerators(UINT nIDResource)
{
    static std::map<UINT, std::unique_ptr<AfxAcceleratorTable>> s_tables;
    const AfxAcceleratorResource* resource = AfxFindAcceleratorResource(nIDResource);
    if (!resource) return nullptr;
    auto& table = s_tables[nIDResource];
    if (!table) {
        table = std::make_unique<AfxAcceleratorTable>();
        table->entries.assign(resource->entries.begin(), resource->entries.end());
    }
    return table.get();
}

HACCEL CreateAcceleratorTable(const AfxAccelerator* entries, int count)
{
    // Keeps the tables for the rest of the run; growing the vector moves only the pointers, so
    // earlier handles remain valid.
    static std::vector<std::unique_ptr<AfxAcceleratorTable>> s_made;
    if (!entries || count <= 0) return nullptr;
    auto table = std::make_unique<AfxAcceleratorTable>();
    table->entries.assign(entries, entries + count);
    s_made.push_back(std::move(table));
    return s_made.back().get();
}

int CopyAcceleratorTable(HACCEL table, AfxAccelerator* entries, int count)
{
    if (!table) return 0;
    // With no buffer the call asks for the number of entries, which lets a caller size one first.
    if (!entries) return int(table->entries.size());
    const int copied = std::min(count, int(table->entries.size()));
    std::copy_n(table->entries.begin(), copied, entries);
    return copied;
}

BOOL TranslateAccelerator(HWND window, HACCEL table, const MSG* msg)
{
    if (!window || !table || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const AfxAccelerator& entry : table->entries) {
        // Modifiers must match exactly: an entry with FCONTROL alone does not fire while Shift is
        // also down.
        if (entry.key != msg->wParam || ((entry.fVirt & FSHIFT) != 0) != shift ||
            ((entry.fVirt & FCONTROL) != 0) != control || ((entry.fVirt & FALT) != 0) != alt)
            continue;
        // The high word 1 marks the command as coming from an accelerator. The result is TRUE
        // whether or not a handler took it, and the first matching entry wins.
        SendMessage(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}

namespace {
// The modifiers of the last input event the program saw: the key state as the messages have it.
Qt::KeyboardModifiers g_modifiers;
}  // namespace

void AfxNoteKeyboardModifiers(int modifiers)
{
    g_modifiers = Qt::KeyboardModifiers(modifiers);
}

short GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers modifiers = g_modifiers;
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT: down = modifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: down = modifiers & Qt::ControlModifier; break;
    case VK_MENU: down = modifiers & Qt::AltModifier; break;
    default: break;
    }
    // Callers test the sign: 0x8000 as a short is negative. Keys other than the three modifiers
    // always read as up.
    return down ? short(0x8000) : short(0);
}
