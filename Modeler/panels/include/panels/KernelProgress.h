// The kit's progress callbacks: a long kit operation shows a progress panel of its own on the owner
// window, from its first step after a short delay -- unless a progress panel is already up (a command's own),
// which then is not doubled. Only the thread that installed the callbacks shows, moves or closes the panel:
// what the kit's worker threads report is left out.
#pragma once

#include "AfxTypes.h"

class CWnd;

// Points the kit's progress display at the window (null: the main window) and installs the callbacks.
void InstallKernelProgressCallbacks(CWnd* owner);

// The callbacks: start (the total and the first value), a step, the end.
void OnKernelProgressStart(int total, int first);
void OnKernelProgressStep(int value);
void OnKernelProgressEnd();
