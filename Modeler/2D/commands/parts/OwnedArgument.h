// The argument a command of this room asks for next.
#pragma once

#include "AfxTypes.h"

class CComArgment;
class CRegCommand;

// Pushes the argument over the command, which owns it, and starts it; FALSE, the argument deleted, when the
// switchboard does not take it.
BOOL PushOwnedArgument(CRegCommand& command, CComArgment* pArgument);
