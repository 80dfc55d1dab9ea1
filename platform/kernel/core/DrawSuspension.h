// Spans in which the kit's drawing hooks are suspended ($strdis ... $enddis).
#pragma once

#include <functional>

namespace kit {

// Opens a span: the first one saves the installed hooks and leaves them null, so the kit draws nothing.
void suspendDrawing();
// Closes a span; the last one puts the saved hooks back. False when no span is open.
bool resumeDrawing();
// Closes every open span (a command that failed inside one, a cleared stack, coTerm); drawings waiting for the
// span to end are dropped.
void endDrawingSuspension();

// Whether a span is open.
bool drawingSuspended();
// Keeps a drawing call for the end of the open span.
void drawAtResume(std::function<void()> draw);

}  // namespace kit
