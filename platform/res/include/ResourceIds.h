// Ids of the program's resources that code and the resource library both name.
#pragma once

// Frames and document templates: title and document strings, menus, accelerator tables.
constexpr unsigned IDR_MAINFRAME = 128;
constexpr unsigned IDR_MODELTYPE = 129;
// Context menus: a toolbar's (sub-menu 0 of 7) and the main frame's list of bars (sub-menu 0 of 8).
constexpr unsigned IDR_POPUP_TOOLBAR = 7;
constexpr unsigned IDR_POPUP_BARS = 8;

// The start-up picture.
constexpr unsigned IDB_SPLASH = 12004;

// Cursors of the application's cursor kinds.
constexpr unsigned IDC_PICK = 20;
constexpr unsigned IDC_POINT = 21;
constexpr unsigned IDC_PANEL2_PICK = 22;
constexpr unsigned IDC_KEYS_PICK = 23;
constexpr unsigned IDC_VIEW_PAN = 24;
constexpr unsigned IDC_VIEW_ROTATE = 25;
constexpr unsigned IDC_VIEW_ZOOM = 26;
constexpr unsigned IDC_VIEW_ZOOM_WINDOW = 27;
constexpr unsigned IDC_RENDER_BUSY = 28;
constexpr unsigned IDC_GUIDE = 30;

// Strings.
constexpr unsigned IDP_OLE_INIT_FAILED = 100;
constexpr unsigned IDS_STARTUP_FIRST = 20450;
constexpr unsigned IDS_STARTUP_LAST = 20485;
constexpr unsigned IDS_PROMPT_READY = 20700;
constexpr unsigned IDS_DEFAULT_BODY = 36300;
