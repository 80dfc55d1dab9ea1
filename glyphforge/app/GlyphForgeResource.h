// Resource set "GlyphForge": ids of its menus, bars, templates and strings.
#pragma once

#include "AfxTypes.h"

constexpr const char* kGlyphForgeResourceSet = "GlyphForge";

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_GLYPHFORGE_TYPE = 129;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_IMAGE_SIZE = 130;
// The text-frame toolbar, the font bar and the picture window's zoom bar (templates 101 and 103).
constexpr UINT IDR_FRAME_TOOLBAR = 141;
constexpr UINT IDB_CHECKER = 134;   // 8 x 8: squares of 4, white and light grey, painted outside the picture
constexpr UINT IDD_FONT_BAR = 101;
constexpr UINT IDD_ZOOM_BAR = 103;
constexpr UINT ID_FONT_BAR = 143;
constexpr UINT ID_ZOOM_BAR = 143;
constexpr UINT IDS_APPLICATION_NAME = 57344;
// A picture that does not read: its path takes the place of %s.
constexpr UINT IDS_PICTURE_UNREADABLE = 61;

constexpr UINT IDC_IMAGE_WIDTH = 1000;
constexpr UINT IDC_IMAGE_HEIGHT = 1001;
constexpr UINT IDC_IMAGE_UNIT = 1004;

// Controls of the font bar and the zoom bar.
constexpr UINT IDC_FACE_NAME = 1005;
constexpr UINT IDC_ZOOM = 1006;
constexpr UINT IDC_BOLD = 1007;
constexpr UINT IDC_ITALIC = 1008;
constexpr UINT IDC_SHADOW = 1009;
constexpr UINT IDC_EDGE = 1010;
constexpr UINT IDC_TEXT_COLOR = 1011;
constexpr UINT IDC_EDGE_COLOR = 1012;
constexpr UINT IDC_SHADOW_COLOR = 1013;
constexpr UINT IDC_TEXT_COLOR_PLACE = 1014;
constexpr UINT IDC_EDGE_COLOR_PLACE = 1015;
constexpr UINT IDC_SHADOW_COLOR_PLACE = 1016;

// Show or hide the font bar and the text-frame toolbar.
constexpr UINT ID_VIEW_FONT_BAR = 32789;
constexpr UINT ID_VIEW_FRAME_BAR = 32790;
// The font bar tells the active view of a change.
constexpr UINT WM_FONT_BAR_CHANGED = 0x1400;

// Commands of the view.
constexpr UINT ID_IMAGE_SIZE = 32772;
constexpr UINT ID_BACKGROUND_COLOR = 32774;
constexpr UINT ID_BURN_FRAMES = 32775;
constexpr UINT ID_SELECT_MODE = 32786;
constexpr UINT ID_FRAME_ADD = 37001;
constexpr UINT ID_FRAME_SIZE = 37003;
constexpr UINT ID_FRAME_DELETE = 37004;
constexpr UINT ID_FRAME_FONT = 37005;
constexpr UINT ID_FRAME_FORMAT = 37006;
constexpr UINT ID_SELECT_NONE = 37009;
constexpr UINT ID_FRAME_DELETE_ALL = 37010;
