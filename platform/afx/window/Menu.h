// Menus and accelerator tables. A menu (HMENU) is a list of items -- commands, separators and
// popups that hold a menu of their own -- made from a menu resource or built by the program; a
// frame shows one as its menu bar. Choosing an item posts WM_COMMAND with its id to the frame;
// before a popup opens, the frame's route runs the update handlers of its items (CCmdUI), and an
// item no target handles is greyed.
//
// An accelerator table (HACCEL) maps keys to command ids; frames translate key presses through
// their table before the windows see them.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Resources.h"
#include "WinMessages.h"

class CWnd;
struct AfxMenu;
using HMENU = AfxMenu*;
struct AfxAcceleratorTable;
using HACCEL = AfxAcceleratorTable*;

// Item flags.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYPOSITION = 0x0400;

// Popup tracking: the right button chooses items too.
constexpr UINT TPM_RIGHTBUTTON = 0x0002;

class CMenu {
public:
    CMenu() = default;
    ~CMenu();   // destroys a menu it holds
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu of the resource id; FALSE when there is none or this object holds one.
    BOOL LoadMenu(UINT nIDResource);
    // The menu of the resource id registered under that set only.
    BOOL LoadMenu(UINT nIDResource, const char* setName);
    BOOL CreateMenu();
    BOOL CreatePopupMenu() { return CreateMenu(); }
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // A CMenu for a handle that lives as long as the handle; null for null.
    static CMenu* FromHandle(HMENU menu);

    int GetMenuItemCount() const;
    // The id of the item at the position: -1 for a popup, 0 for a separator and out of range.
    UINT GetMenuItemID(int nPos) const;
    // The popup at the position, null when there is none.
    CMenu* GetSubMenu(int nPos) const;
    // The caption of the item (MF_BYCOMMAND: the first item with that id, popups searched too).
    int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // Inserts before the item at a position (MF_BYPOSITION; -1 appends) or before the item with an
    // id; with MF_POPUP nIDNewItem is the popup's HMENU, which this menu takes over.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    // Takes the item out; a popup taken out by position is handed back, not destroyed.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // Shows the menu as a popup with its top-left corner at the screen point until an item is chosen
    // or the popup is dismissed (the item's update handlers run on the owner's route first); the
    // chosen item's WM_COMMAND is posted to the owner. FALSE without a menu or owner. A scripted
    // chooser (PopupMenuChooser.h) chooses when there is one; else in a batch run or on the offscreen
    // platform nobody can choose: the popup is dismissed at once.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) const;

    HMENU m_hMenu = nullptr;
};

// The accelerator table of the resource id; null when there is none. Tables live for the run.
HACCEL LoadAccelerators(UINT nIDResource);
// A table of the entries; it lives for the run. Null for no entries.
HACCEL CreateAcceleratorTable(const AfxAccelerator* entries, int count);
// Copies up to count entries of the table; the number of entries the table holds when entries is
// null.
int CopyAcceleratorTable(HACCEL table, AfxAccelerator* entries, int count);
// A key press (WM_KEYDOWN, WM_SYSKEYDOWN) that the table maps becomes WM_COMMAND (high word 1)
// sent to the window; TRUE then.
BOOL TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);

// Whether the key was down at the input message being handled: the high bit of the result. Known
// for VK_SHIFT, VK_CONTROL and VK_MENU.
short GetKeyState(int virtualKey);
