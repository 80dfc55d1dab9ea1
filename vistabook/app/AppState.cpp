/*
 * Holds the shared state, built on first use, and titles message boxes.
 */
#include "AppState.h"

#include "MessageService.h"

VistabookState& AppState()
{
    static VistabookState state;
    return state;
}

int VistabookMessage(const char* text, UINT type)
{
    return ShowMessageBox(text, kVistabookTitle, type);
}
