// Starting and stopping the rendering kit with the program.
#pragma once

// Starts the kit's core and its OpenGL render style; 0 on success, nonzero when a step failed.
int InitializeLightWorks();
// Stops the kit, freeing everything it still holds.
void TerminateLightWorks();
// Nonzero while an output driver of the render image buffer is open, that is while a colour
// perspective is being made. The render image buffer comes with the render bridge; until then no
// output driver is ever open.
int IsRenderOutputOpen();
