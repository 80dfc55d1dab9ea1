// What the round commands share: the rounding error messages and the erasing of the kernel's round marks.
#pragma once

#include "AfxString.h"

class CModelerDoc;

// The message of a rounding error number under the command (32700 rounds, any other chamfers).
CString RoundingErrorMessage(int errorNumber, int commandId);
// Beeps, shows the message of the document's kernel error and clears the kernel stack.
void ShowRoundingError(CModelerDoc* document, int commandId);
// Erases the kernel's temporary drawings of the round marks.
void EraseRoundMarks();
