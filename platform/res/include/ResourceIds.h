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
// The image strips of the panes and bars: the panes' images, large and small images.
constexpr unsigned IDB_PANE_IMAGES = 12005;
constexpr unsigned IDB_LARGE_IMAGES = 12001;
constexpr unsigned IDB_SMALL_IMAGES = 12008;
// The tab images of the workspace's panes.
constexpr unsigned IDB_TAB_MODEL = 10640;
constexpr unsigned IDB_TAB_HISTORY = 10102;
constexpr unsigned IDB_TAB_COLOUR = 10534;
constexpr unsigned IDB_TAB_VIEWPOINT = 10532;

// Dialog templates: the status bar.
constexpr unsigned IDD_STATUS_BAR = 1607;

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
