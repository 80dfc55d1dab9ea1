// CRepaintFold: the views' repaints and the panes' refills asked while one event is handled fold into one of
// each after it.
#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

// Lives while one event is handled: the views' repaints asked meanwhile only invalidate, and each view paints
// once when the event loop runs again (a grab of the window paints what is pending first); the panes' refills
// asked meanwhile run once, when the outermost fold ends.
class CRepaintFold {
public:
    CRepaintFold() { ++s_depth; }
    ~CRepaintFold()
    {
        if (--s_depth == 0 && std::uncaught_exceptions() == 0) RunPending();
    }
    CRepaintFold(const CRepaintFold&) = delete;
    CRepaintFold& operator=(const CRepaintFold&) = delete;
    static bool IsFolding() { return s_depth > 0; }
    // The owner's work runs when the outermost fold ends, once however often it was asked (the last ask's work),
    // or at once while no fold lives.
    static void AtEnd(const void* owner, std::function<void()> work)
    {
        if (!IsFolding()) {
            work();
            return;
        }
        for (auto& [asker, pending] : Pending())
            if (asker == owner) {
                pending = std::move(work);
                return;
            }
        Pending().emplace_back(owner, std::move(work));
    }
    // The owner's pending work is dropped (it goes).
    static void Forget(const void* owner)
    {
        std::erase_if(Pending(), [owner](const auto& entry) { return entry.first == owner; });
    }

private:
    static std::vector<std::pair<const void*, std::function<void()>>>& Pending()
    {
        static std::vector<std::pair<const void*, std::function<void()>>> s_pending;
        return s_pending;
    }
    static void RunPending()
    {
        std::vector<std::pair<const void*, std::function<void()>>> due;
        due.swap(Pending());
        for (auto& entry : due) entry.second();
    }
    static inline int s_depth = 0;
};
