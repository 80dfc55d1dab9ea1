// The library's own resource set and the ids of its dialogs and controls.
#pragma once

#include "AfxTypes.h"

constexpr const char* kShelfbookResourceSet = "Shelfbook";

constexpr UINT IDD_SHELFBOOK_FIND = 2004;
constexpr UINT IDD_SHELFBOOK_RENAME = 2010;
constexpr UINT IDC_SHELFBOOK_NAME = 2100;       // the current name; the find dialog's text
constexpr UINT IDC_SHELFBOOK_NEW_NAME = 2101;
