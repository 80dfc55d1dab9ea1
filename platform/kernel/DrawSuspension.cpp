/*
 * Switches drawing off by setting the dr_ hooks to null and puts them back when the outermost
 * suspension ends. A depth counter pairs each suspendDrawing with a resumeDrawing, and
 * endDrawingSuspension closes all open levels at once.
 */
#include "DrawSuspension.h"

#include "KitCore.h"

namespace kit {

namespace {

struct SavedHooks {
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
SavedHooks saved;

}  // namespace

void suspendDrawing()
{
    // Only the outermost call saves the hooks; a nested one would overwrite the saved pointers
    // with nulls.
    if (depth++ > 0)
        return;
    saved = {dr_Draw, dr_Line, dr_Polyline, dr_Curve, dr_Marker, dr_Text, dr_Erase, dr_IsAlive};
    dr_Draw = nullptr;
    dr_Line = nullptr;
    dr_Polyline = nullptr;
    dr_Curve = nullptr;
    dr_Marker = nullptr;
    dr_Text = nullptr;
    dr_Erase = nullptr;
    dr_IsAlive = nullptr;
}

bool resumeDrawing()
{
    if (depth == 0)
        return false;
    if (--depth == 0) {
        dr_Draw = saved.draw;
        dr_Line = saved.line;
        dr_Polyline = saved.polyline;
        dr_Curve = saved.curve;
        dr_Marker = saved.marker;
        dr_Text = saved.text;
        dr_Erase = saved.erase;
        dr_IsAlive = saved.isAlive;
    }
    return true;
}

void endDrawingSuspension()
{
    if (depth > 0) {
        // Dropping to one level makes the next resume the last, so the hooks return whatever the
        // nesting was.
        depth = 1;
        resumeDrawing();
    }
}

bool drawingSuspended()
{
    return depth > 0;
}

}  // namespace kit
