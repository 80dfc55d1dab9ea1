// The view's input while no command runs: a click selects the stone (body) under the cursor as the
// document's selection (a click on nothing clears it), Esc clears the selection, and Delete starts the
// body deletion, which takes the selected stones as its picks.
#pragma once

#include "AfxTypes.h"
#include "WinMessages.h"

class CModelerView;

// The event as the view dispatches it (the button's flags and point, or the key in b); 1 when it was
// taken.
int HandleIdleEvent(CModelerView* view, UINT code, WPARAM a, LPARAM b, LPARAM c);
