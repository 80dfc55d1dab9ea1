// The framework's command ids and its own strings.
#pragma once

#include "AfxTypes.h"

// Commands are told apart by number alone, so every id here has to keep a value of its own.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
// The ids from here to ID_FILE_MRU_FILE16 are 16 consecutive numbers, 57616 to 57631, so the place
// of an entry is its id less this one. Nothing else may be numbered in between.
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;
// Ends the block begun by ID_FILE_MRU_FILE1, although it is listed after the edit commands.
constexpr UINT ID_FILE_MRU_FILE16 = 57631;
constexpr UINT ID_WINDOW_NEW = 57648;
constexpr UINT ID_WINDOW_ARRANGE = 57649;
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
constexpr UINT ID_WINDOW_TILE_VERT = 57652;
constexpr UINT ID_WINDOW_SPLIT = 57653;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_INDEX = 57666;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP = 57670;

// Strings of the framework (set "Framework").
constexpr UINT AFX_IDS_UNTITLED = 0xE001;
// The save dialog's titles: saving under a new name, and a copy.
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_SAVEFILECOPY = 0xF004;
// The string ids from 0xF001 up lie above the command ids, which end at 57670 (0xE146).
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF102;
constexpr UINT AFX_IDP_NO_TEMPLATE_CHOICE = 0xF103;
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF105;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF106;
