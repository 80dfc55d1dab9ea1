// Starting and stopping the rendering kit with the program.
#pragma once

// Starts the kit's core and its OpenGL render style; 0 on success, nonzero when a step failed.
int InitializeLightWorks();
// Stops the kit, freeing everything it still holds.
void TerminateLightWorks();
