// The library's own resource set and the ids of its dialogs and controls.
#pragma once

#include "AfxTypes.h"

constexpr const char* kShelfbookResourceSet = "Shelfbook";

constexpr UINT IDD_SHELFBOOK_FIND = 2004;
constexpr UINT IDD_SHELFBOOK_RENAME = 2010;
constexpr UINT IDC_SHELFBOOK_NAME = 2100;       // the current name; the find dialog's text
constexpr UINT IDC_SHELFBOOK_NEW_NAME = 2101;

// The folder tree's pictures: eight 16 × 15 pictures on magenta.
constexpr UINT IDB_SHELFBOOK_TREE = 2001;
constexpr COLORREF kShelfbookTreeMask = RGB(255, 0, 255);

// The menu of the folder tree (first popup) and of the parts lists (second popup).
constexpr UINT IDR_SHELFBOOK_MENU = 2000;
constexpr UINT ID_SHELFBOOK_ADD_FOLDER = 32771;
constexpr UINT ID_SHELFBOOK_REMOVE_FOLDER = 32772;
constexpr UINT ID_SHELFBOOK_ICON_LARGE = 32773;
constexpr UINT ID_SHELFBOOK_ICON_MEDIUM = 32774;
constexpr UINT ID_SHELFBOOK_ICON_SMALL = 32775;
// The sort orders: by name ascending and descending, by date ascending and descending.
constexpr UINT ID_SHELFBOOK_SORT_NAME_UP = 32776;
constexpr UINT ID_SHELFBOOK_SORT_DATE_DOWN = 32779;
constexpr UINT ID_SHELFBOOK_RENAME_FOLDER = 32780;
constexpr UINT ID_SHELFBOOK_ADD_PART = 32781;
constexpr UINT ID_SHELFBOOK_RENAME_PART = 32782;
constexpr UINT ID_SHELFBOOK_REMOVE_PART = 32783;
constexpr UINT ID_SHELFBOOK_MOVE_PART = 32784;
constexpr UINT ID_SHELFBOOK_FIND_PART = 32785;
