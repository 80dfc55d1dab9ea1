// Temporary drawings the kit keeps up until something ends them ($getproc, $delproc): the interactive drag of a
// curve and the highlight of what a history step made. A new process of a kind replaces the one running.
#pragma once

#include <functional>

namespace kit {

enum ProcessKind : int {
    kDragProcess = 1,
    kStepHighlightProcess = 2,
};

// The process of the kind starts; end is how it ends.
void startProcess(int kind, std::function<void()> end);
bool processRunning(int kind);
// Ends the process of the kind (erases what it shows); nothing when none runs.
void endProcess(int kind);
// The process of the kind ended by other means.
void forgetProcess(int kind);

}  // namespace kit
