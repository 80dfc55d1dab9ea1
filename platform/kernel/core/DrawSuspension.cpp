/*
 * Switches the drawing hooks off for nested spans by swapping the global pointers for nulls, and
 * replays the queued calls when the outermost span closes. The depth counter decides which call
 * saves and which restores; the saved set and the queue are shared by all functions here.
 */
#include "DrawSuspension.h"

#include <vector>

#include "KitCore.h"

namespace kit {

namespace {

struct Hooks {
    decltype(dr_Draw) draw = nullptr;
    decltype(dr_Line) line = nullptr;
    decltype(dr_Polyline) polyline = nullptr;
    decltype(dr_Curve) curve = nullptr;
    decltype(dr_Marker) marker = nullptr;
    decltype(dr_Text) text = nullptr;
    decltype(dr_Erase) erase = nullptr;
    decltype(dr_IsAlive) isAlive = nullptr;
};

int depth = 0;
Hooks saved;
std::vector<std::function<void()>> waiting;

Hooks installedHooks()
{
    // The order must match the members of Hooks, which are filled by position.
    return {dr_Draw, dr_Line, dr_Polyline, dr_Curve, dr_Marker, dr_Text, dr_Erase, dr_IsAlive};
}

void install(const Hooks& hooks)
{
    dr_Draw = hooks.draw;
    dr_Line = hooks.line;
    dr_Polyline = hooks.polyline;
    dr_Curve = hooks.curve;
    dr_Marker = hooks.marker;
    dr_Text = hooks.text;
    dr_Erase = hooks.erase;
    dr_IsAlive = hooks.isAlive;
}

}  // namespace

void suspendDrawing()
{
    // Only the outermost span saves: a nested one would save the nulls and lose the real hooks.
    if (depth++ > 0)
        return;
    saved = installedHooks();
    install(Hooks{});
}

bool resumeDrawing()
{
    if (depth == 0)
        return false;
    if (--depth == 0) {
        // The hooks go back before the replay, or the waiting calls would find them null. The
        // queue is swapped out first, so a call that queues another does not change the list being
        // walked.
        install(saved);
        std::vector<std::function<void()>> calls;
        calls.swap(waiting);
        for (const auto& draw : calls)
            draw();
    }
    return true;
}

void endDrawingSuspension()
{
    waiting.clear();
    if (depth > 0) {
        // Whatever the nesting, say 3, a depth of 1 makes resumeDrawing take its last-span path
        // and restore the hooks.
        depth = 1;
        resumeDrawing();
    }
}

bool drawingSuspended()
{
    return depth > 0;
}

void drawAtResume(std::function<void()> draw)
{
    waiting.push_back(std::move(draw));
}

}  // namespace kit
