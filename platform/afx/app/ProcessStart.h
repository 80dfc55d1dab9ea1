// Starting another program by argument vector, never through a shell, and finding the program the
// desktop's MIME database associates with a document.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

// Starts arguments[0] (a path, or a name looked up on PATH) with the rest as its arguments, in a process
// group of its own; it is not waited for and leaves no zombie. FALSE when it could not be started.
BOOL AfxStartProcess(const std::vector<CString>& arguments);

// How a program run to its end ended.
enum class AfxProcessEnd { notStarted, exited, crashed };

// Runs arguments[0] with the rest as its arguments, without a terminal (standard input from /dev/null), and
// waits for it on the calling thread without processing any event. With exited, exitCode holds its exit
// status; a program ended by a signal has crashed.
AfxProcessEnd AfxRunProcess(const std::vector<CString>& arguments, int& exitCode);

// The program that the MIME database's default application for the document's type runs: the first word
// of its desktop entry's Exec line, as a path when found on PATH. Empty when the type has none.
CString AfxFindAssociatedProgram(const char* documentPath);
