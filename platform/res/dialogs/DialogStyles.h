// The styles the program's dialog templates use, by the part a control plays.
#pragma once

#include "Controls.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "Wnd.h"

constexpr const char* kPanelFont = "ＭＳ Ｐゴシック";

// Dialogs: modal panels, the progress panel and the navigation pad (modeless), property pages.
constexpr DWORD kPanel = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kProgressPanel = WS_POPUP | WS_CAPTION;
constexpr DWORD kTool = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPage = WS_CHILD;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kStatic = kControl | SS_LEFT;
constexpr DWORD kBar = kControl | SS_LEFT | SS_SUNKEN;
constexpr DWORD kEdit = kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kReadOnlyEdit = kControl | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD kResultEdit = kControl | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_READONLY;
constexpr DWORD kButton = kControl | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kButtonGroup = kButton | WS_GROUP;
constexpr DWORD kDefault = kControl | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON;
constexpr DWORD kPadButton = kControl | BS_PUSHBUTTON;
constexpr DWORD kCheck = kControl | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kCheckGroup = kCheck | WS_GROUP;
constexpr DWORD kRadioFirst = kControl | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = kControl | BS_AUTORADIOBUTTON;
constexpr DWORD kGroupBox = kControl | WS_GROUP | BS_GROUPBOX;
constexpr DWORD kCombo = kControl | WS_TABSTOP | WS_GROUP | CBS_DROPDOWN;
constexpr DWORD kComboList = kControl | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;
constexpr DWORD kReport = kControl | WS_TABSTOP | WS_BORDER | LVS_REPORT;
constexpr DWORD kLayerList = kReport | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
