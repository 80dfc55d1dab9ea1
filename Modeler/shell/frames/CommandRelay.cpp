/*
 * Turns frame messages into events of the current command; for cancel, the command gets its event
 * first and is ended only afterwards.
 */
#include "CommandRelay.h"

#include "framework/CommandManager.h"
#include "View.h"

namespace {
constexpr UINT kCancelEvent = 0x1403;
}  // namespace

LRESULT RelayCommandMessage(CView* pView, UINT message, WPARAM wParam)
{
    if (message == kCancelCommand) {
        CCommandManager::DispatchEvent(pView, kCancelEvent, wParam, 0, 0);
        CCommandManager::EndCommand();
        return 0;
    }
    CCommandManager::DispatchEvent(pView, message, wParam, 0, 0);
    return 0;
}
