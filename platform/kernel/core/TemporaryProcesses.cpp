/*
 * Keeps one end callback per process kind in the kit state; an entry's presence means running.
 */
#include "TemporaryProcesses.h"

#include "Model.h"

namespace kit {

void startProcess(int kind, std::function<void()> end)
{
    // Replacing an entry drops the earlier callback without calling it.
    state().processes[kind] = std::move(end);
}

bool processRunning(int kind)
{
    return state().processes.count(kind) != 0;
}

void endProcess(int kind)
{
    auto& processes = state().processes;
    auto it = processes.find(kind);
    if (it == processes.end())
        return;
    // Taken out and erased first, so end() sees the kind as not running and may start it again.
    const std::function<void()> end = std::move(it->second);
    processes.erase(it);
    end();
}

void forgetProcess(int kind)
{
    state().processes.erase(kind);
}

}  // namespace kit
