// Resource set "GlyphForge": ids of its menus, bars, templates and strings.
#pragma once

#include "AfxTypes.h"

constexpr const char* kGlyphForgeResourceSet = "GlyphForge";

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_GLYPHFORGE_TYPE = 129;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_IMAGE_SIZE = 130;
constexpr UINT IDS_APPLICATION_NAME = 57344;

constexpr UINT IDC_IMAGE_WIDTH = 1000;
constexpr UINT IDC_IMAGE_HEIGHT = 1001;
constexpr UINT IDC_IMAGE_UNIT = 1004;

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
