// The messages by which command panels and the keyboard reach the current command through a frame:
// parameter input (0x1401), finish the list (0x1407), enter (0x1408) and cancel and end (0x1412).
#pragma once

#include "WinMessages.h"

class CView;

// Hands the message to the current command as an event of the view; 0.
LRESULT RelayCommandMessage(CView* pView, UINT message, WPARAM wParam);
