// The messages by which command panels and the keyboard reach the current command through a frame:
// parameter input, finish the list, enter, and cancel and end; and those by which a command shows
// its name and prompt in the frame.
#pragma once

#include "WinMessages.h"

class CView;

// Relayed to the current command.
inline constexpr UINT kParamInput = 0x1401;
inline constexpr UINT kFinishList = 0x1407;
inline constexpr UINT kEnterKey = 0x1408;
inline constexpr UINT kCancelCommand = 0x1412;
// A command shows its name (wParam the command id) and its prompt (wParam the string id).
inline constexpr UINT kCommandName = 0x1410;
inline constexpr UINT kPromptId = 0x1411;

// Hands the message to the current command as an event of the view; 0.
LRESULT RelayCommandMessage(CView* pView, UINT message, WPARAM wParam);
