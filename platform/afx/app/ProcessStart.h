// Starting another program by argument vector, never through a shell, and finding the program the
// desktop's MIME database associates with a document.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

// Starts arguments[0] (a path, or a name looked up on PATH) with the rest as its arguments, in a process
// group of its own; it is not waited for and leaves no zombie. FALSE when it could not be started.
BOOL AfxStartProcess(const std::vector<CString>& arguments);

// The program that the MIME database's default application for the document's type runs: the first word
// of its desktop entry's Exec line, as a path when found on PATH. Empty when the type has none.
CString AfxFindAssociatedProgram(const char* documentPath);
