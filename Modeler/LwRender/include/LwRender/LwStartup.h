// Starting and stopping the rendering kit with the program.
#pragma once

// Starts the kit's core and its OpenGL render style with the program's controls and creates the render
// image buffer; 0 on success, nonzero when a start step failed.
int InitializeLightWorks();
// Deletes the render image buffer and stops the kit, freeing everything it still holds.
void TerminateLightWorks();
